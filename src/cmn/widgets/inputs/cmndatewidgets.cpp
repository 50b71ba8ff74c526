/*
 * Builds date input widgets. One is a line edit whose placeholder shows the box's format without
 * its brackets. The other is a combo box that lists formats and keeps each format string as its
 * item data.
 */
#include "cmndatewidgets.h"

#include "cmncombobox.h"
#include "cmndate.h"
#include "cmndatebox.h"
#include "cmndateformats.h"
#include "cmndatetext.h"
#include "cmnlineedit.h"

namespace {

// The format in words with the sample written in it, and with alternatives
// the sample's month and year, which the format also takes.
QString DateFormatChoiceText(const QString &format, const CCmnDate &sampleDate, bool withAlternatives)
{
    QString text = CmnDateFormatInWords(format, sampleDate);
    if (!withAlternatives)
        return text;
    // With alternatives, the sample is widened to its month and to its year, and each is written
    // in the same format with the Gregorian calendar.
    CCmnDate month = sampleDate;
    month.WidenToMonth();
    CCmnDate year = sampleDate;
    year.WidenToYear();
    return text
           + QStringLiteral(", or %1 or %2")
                 .arg(month.Format(format, CmnDateCalendarGregorian), year.Format(format, CmnDateCalendarGregorian));
}

} // namespace

CCmnLineEdit *CmnCreateDateLineEdit(const QString &format, QWidget *parent)
{
    auto *lineEdit = new CCmnLineEdit(parent);
    lineEdit->setPlaceholderText(CmnStripDateFormatBrackets(CmnDateBoxFormat(format)));
    return lineEdit;
}

CCmnComboBox *CmnCreateDateFormatComboBox(const QStringList &formats, bool withExample, bool withAlternatives,
                                          const CCmnDate &sampleDate, QWidget *parent)
{
    auto *comboBox = new CCmnComboBox(parent);
    for (const QString &format : formats) {
        const QString text = withExample ? DateFormatChoiceText(format, sampleDate, withAlternatives)
                                         : CmnStripDateFormatBrackets(format);
        // The shown text may be words about the format; the raw format stays in the item data so
        // the choice can be read back.
        comboBox->addItem(text, format);
    }
    return comboBox;
}
