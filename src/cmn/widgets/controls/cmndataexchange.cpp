/*
 * Carries one load or save pass between a host's widgets and its data, with m_Save choosing the
 * direction in every Exchange method. On load the value is written into the widget and the method
 * returns true. On save, buttons, spin boxes, sliders, pickers and by-data combo boxes copy the
 * widget's state back. Text-based boxes hand their text to a CmnRead* routine, which returns a
 * verdict, and Conclude or ConcludeLineEdit turns that verdict into a pass, a warning or a
 * question. The float and 32-bit methods widen their value, delegate to the double or 64-bit
 * routine and narrow it back only on save.
 */
#include "cmndataexchange.h"

#include "cmnappdescriptor.h"
#include "cmncolorbutton.h"
#include "cmndatebox.h"
#include "cmndialogex.h"
#include "cmnexchangeflags.h"
#include "cmnexchangeverdict.h"
#include "cmnhtmlescape.h"
#include "cmnmessageboxes.h"
#include "cmnnumberboxes.h"
#include "cmnnumbertext.h"
#include "cmnpixmapbutton.h"
#include "cmntabdialog.h"
#include "cmntextboxes.h"
#include "cmnwizardex.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <limits>

namespace {

// Selects the whole text after a load when the flags ask for it.
void SetLineEditText(QLineEdit *lineEdit, const QString &text, qint32 flags)
{
    // The selection is made after setText so that it covers the text just loaded.
    lineEdit->setText(text);
    if (flags & CmnExchangeSelectAll)
        lineEdit->selectAll();
}

// Checks one button and then explicitly unchecks every other one, so the group ends with exactly
// one button checked whatever state it had before.
void CheckOnly(QAbstractButton *checked, std::initializer_list<QAbstractButton *> others)
{
    checked->setChecked(true);
    for (QAbstractButton *button : others)
        button->setChecked(false);
}

// A fraction held as float, widened for the double routine. A number beyond the
// float's range (only a box without limits lets one through) is narrowed to its
// largest value: converting it as it is would be undefined.
float NarrowToFloat(double value)
{
    // Example: 1e40 is above the float maximum, so it is clamped to that maximum before the
    // conversion. Values already in range pass through unchanged.
    const double largest = std::numeric_limits<float>::max();
    return float(std::clamp(value, -largest, largest));
}

} // namespace

// Each constructor sets only the host fields it is given; the other host pointers keep their null
// defaults, which PointAt and MessageParent test.
CCmnDataExchange::CCmnDataExchange(bool save)
    : m_Save(save)
{
}

CCmnDataExchange::CCmnDataExchange(bool save, CCmnDialogEx *dialog)
    : m_Save(save), m_Dialog(dialog)
{
}

CCmnDataExchange::CCmnDataExchange(bool save, CCmnTabDialog *tabDialog, QWidget *tabPage)
    : m_Save(save), m_TabDialog(tabDialog), m_TabPage(tabPage)
{
}

CCmnDataExchange::CCmnDataExchange(bool save, CCmnWizardEx *wizard, QWizardPage *wizardPage)
    : m_Save(save), m_Wizard(wizard), m_WizardPage(wizardPage)
{
}

bool CCmnDataExchange::ExchangeCheckBox(bool *value, QAbstractButton *button, const QString &) const
{
    if (m_Save)
        *value = button->isChecked();
    else
        button->setChecked(*value);
    return true;
}

bool CCmnDataExchange::ExchangeCheckState(qint32 *value, QCheckBox *checkBox, const QString &) const
{
    if (m_Save)
        *value = checkBox->checkState();
    else
        checkBox->setCheckState(Qt::CheckState(*value));
    return true;
}

bool CCmnDataExchange::ExchangeFlagCheckBox(qint32 *mask, qint32 bit, QAbstractButton *button,
                                            const QString &) const
{
    // On load the button is checked if any bit of bit is set in the mask. On save only bit is set
    // or cleared. Example: mask 0b0101, bit 0b0100 and an unchecked button give 0b0001.
    if (!m_Save)
        button->setChecked(*mask & bit);
    else if (button->isChecked())
        *mask |= bit;
    else
        *mask &= ~bit;
    return true;
}

bool CCmnDataExchange::ExchangeRadioPair(bool *value, QAbstractButton *first, QAbstractButton *second,
                                         const QString &) const
{
    // Saving stores only whether the second button is checked, so a pair with neither button
    // checked saves false.
    if (m_Save)
        *value = second->isChecked();
    else if (*value)
        CheckOnly(second, {first});
    else
        CheckOnly(first, {second});
    return true;
}

bool CCmnDataExchange::ExchangeRadio3(qint32 *value, QAbstractButton *first, QAbstractButton *second,
                                      QAbstractButton *third, const QString &) const
{
    // On save, the first button gives 0, the second gives 2, and anything else (the third button,
    // or none checked) gives 1. On load, every value other than 0 or 2 checks the third button.
    // Example: 5 selects the third.
    if (m_Save)
        *value = first->isChecked() ? 0 : second->isChecked() ? 2 : 1;
    else if (*value == 0)
        CheckOnly(first, {second, third});
    else if (*value == 2)
        CheckOnly(second, {first, third});
    else
        CheckOnly(third, {first, second});
    return true;
}

bool CCmnDataExchange::ExchangeSpinBox(qint32 *value, QSpinBox *spinBox, const QString &) const
{
    if (m_Save)
        *value = spinBox->value();
    else
        spinBox->setValue(*value);
    return true;
}

bool CCmnDataExchange::ExchangeSlider(qint32 *value, QAbstractSlider *slider, const QString &) const
{
    if (m_Save)
        *value = slider->value();
    else
        slider->setValue(*value);
    return true;
}

bool CCmnDataExchange::ExchangeDoubleSpinBox(double *value, QDoubleSpinBox *spinBox, const QString &,
                                             qint32 decimals) const
{
    if (m_Save) {
        *value = spinBox->value();
        return true;
    }
    // The decimals are set before the value because the spin box rounds to its current decimals.
    // Example: with 2 decimals in place, setting 0.1234 first would keep 0.12 even if 3 decimals
    // were applied afterwards.
    if (decimals >= 0)
        spinBox->setDecimals(decimals);
    spinBox->setValue(*value);
    return true;
}

bool CCmnDataExchange::ExchangePercentSpinBox(float *value, QDoubleSpinBox *spinBox, const QString &label,
                                              qint32 decimals) const
{
    // The float is widened so that one double routine serves both types. On load *value is only
    // read, so it is written back only on save.
    double fraction = *value;
    const bool result = ExchangePercentSpinBoxDouble(&fraction, spinBox, label, decimals);
    if (m_Save)
        *value = NarrowToFloat(fraction);
    return result;
}

bool CCmnDataExchange::ExchangePercentSpinBoxDouble(double *value, QDoubleSpinBox *spinBox, const QString &,
                                                    qint32 decimals) const
{
    if (m_Save) {
        *value = spinBox->value() / 100;
        return true;
    }
    if (decimals >= 0)
        spinBox->setDecimals(decimals);
    spinBox->setValue(*value * 100);
    return true;
}

bool CCmnDataExchange::ExchangeComboBox(qint32 *value, QComboBox *comboBox, qint32 flags, const QString &) const
{
    const bool byData = flags & CmnExchangeByItemData;
    if (m_Save) {
        if (!byData)
            *value = comboBox->currentIndex();
        else
            *value = comboBox->currentIndex() < 0 ? 0 : comboBox->currentData().toInt();
        return true;
    }
    if (!byData) {
        comboBox->setCurrentIndex(*value);
        return true;
    }
    // findData returns -1 for a value no item holds; max turns that into 0, the first item.
    // Example: items with data 10 and 20 and a value of 30 select the first item. An empty combo
    // box fails the count test and is left alone.
    const int index = std::max(comboBox->findData(*value, Qt::UserRole, Qt::MatchExactly), 0);
    if (index < comboBox->count())
        comboBox->setCurrentIndex(index);
    return true;
}

bool CCmnDataExchange::ExchangeComboText(QString *value, QComboBox *comboBox, qint32 flags,
                                         const QString &label) const
{
    if (flags & CmnExchangeByItemData) {
        if (m_Save) {
            *value = comboBox->currentData().toString();
            return true;
        }
        // Matches each item's data by its text form and stops at the first hit. With no hit, found
        // stays -1, and setCurrentIndex(-1) leaves no item current.
        qint32 found = -1;
        for (qint32 i = 0; i < comboBox->count() && found < 0; ++i) {
            if (comboBox->itemData(i).toString() == *value)
                found = i;
        }
        comboBox->setCurrentIndex(found);
        return true;
    }
    if (m_Save)
        return Conclude(CmnReadTextBox(comboBox->currentText(), EffectiveFlags(flags), value), label, comboBox);

    // Loading needs an exact, case-sensitive match. Without one, an editable combo box shows the
    // text in its line edit. A non-editable combo box keeps whatever item was current.
    const int index = comboBox->findText(*value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        comboBox->setCurrentIndex(index);
    } else if (comboBox->isEditable()) {
        comboBox->setEditText(*value);
        // lineEdit() is tested because it can be null even after isEditable() has said yes.
        if ((flags & CmnExchangeSelectAll) && comboBox->lineEdit())
            comboBox->lineEdit()->selectAll();
    }
    return true;
}

bool CCmnDataExchange::ExchangeColorButton(QColor *value, CCmnColorButton *button, const QString &) const
{
    if (m_Save)
        *value = button->Value();
    else
        button->SetColor(*value);
    return true;
}

bool CCmnDataExchange::ExchangePixmapButton(QString *value, CCmnPixmapButton *button, const QString &) const
{
    if (m_Save)
        *value = button->Value();
    else
        button->SetFilename(*value);
    return true;
}

bool CCmnDataExchange::ExchangeTextEdit(QString *value, QTextEdit *textEdit, qint32 flags,
                                        const QString &label) const
{
    if (!m_Save) {
        // The load is not validated; the text is checked only when it is read back on save.
        textEdit->setPlainText(*value);
        return true;
    }
    return Conclude(CmnReadTextBox(textEdit->toPlainText(), EffectiveFlags(flags), value), label, textEdit);
}

bool CCmnDataExchange::ExchangeCharLineEdit(QChar *value, QLineEdit *lineEdit, qint32 flags,
                                            const QString &label) const
{
    if (!m_Save) {
        // The character is formatted by CmnCharBoxText under the same flags that also control
        // select-all.
        SetLineEditText(lineEdit, CmnCharBoxText(*value, flags), flags);
        return true;
    }
    // The line-edit form of Conclude selects the box's text before a warning or a question, so the
    // user can retype at once.
    return ConcludeLineEdit(CmnReadCharBox(lineEdit->text(), EffectiveFlags(flags), value), label, lineEdit);
}

bool CCmnDataExchange::ExchangePathLineEdit(QString *value, QLineEdit *lineEdit, qint32 flags,
                                            const QString &label) const
{
    if (!m_Save) {
        SetLineEditText(lineEdit, CmnPathBoxText(*value, flags), flags);
        return true;
    }
    return ConcludeLineEdit(CmnReadPathBox(lineEdit->text(), EffectiveFlags(flags), value), label, lineEdit);
}

bool CCmnDataExchange::ExchangeDateLineEdit(CCmnDate *value, QLineEdit *lineEdit, qint32 flags,
                                            const QString &format, const QString &label) const
{
    if (!m_Save) {
        // The same format string is used to show the date on load and to parse it on save, so a
        // loaded date reads back in the same form.
        SetLineEditText(lineEdit, CmnDateBoxText(*value, format), flags);
        return true;
    }
    return ConcludeLineEdit(CmnReadDateBox(lineEdit->text(), EffectiveFlags(flags), format, value), label,
                            lineEdit);
}

bool CCmnDataExchange::ExchangeDoubleLineEdit(double *value, QLineEdit *lineEdit, qint32 flags,
                                              double defaultValue, double minimum, double maximum,
                                              const QString &label, qint32 decimals) const
{
    // The rule bundles the default, the limits and the decimals; the last field marks it as a
    // plain number rather than a percentage.
    return ExchangeRealLineEdit(value, lineEdit, flags, {defaultValue, minimum, maximum, decimals, false}, label);
}

bool CCmnDataExchange::ExchangeFloatLineEdit(float *value, QLineEdit *lineEdit, qint32 flags,
                                             float defaultValue, float minimum, float maximum,
                                             const QString &label, qint32 decimals) const
{
    double fraction = *value;
    // The float is widened to double and the rule's last field marks it as a percentage. On save
    // the result is narrowed back through NarrowToFloat.
    const bool result =
        ExchangeRealLineEdit(&fraction, lineEdit, flags, {defaultValue, minimum, maximum, decimals, true}, label);
    if (m_Save)
        *value = NarrowToFloat(fraction);
    return result;
}

bool CCmnDataExchange::ExchangeIntLineEdit(qint32 *value, QLineEdit *lineEdit, qint32 flags,
                                           qint32 defaultValue, qint32 minimum, qint32 maximum,
                                           const QString &label) const
{
    // The int and long forms differ only in the rule they build. Both go through the qint32
    // overload, which reads the text as a 64-bit number.
    return ExchangeIntegerLineEdit(value, lineEdit, flags, CmnIntBoxRule(defaultValue, minimum, maximum), label);
}

bool CCmnDataExchange::ExchangeLongLineEdit(qint32 *value, QLineEdit *lineEdit, qint32 flags,
                                            qint32 defaultValue, qint32 minimum, qint32 maximum,
                                            const QString &label) const
{
    return ExchangeIntegerLineEdit(value, lineEdit, flags, CmnLongBoxRule(defaultValue, minimum, maximum), label);
}

bool CCmnDataExchange::ExchangeInt64LineEdit(qint64 *value, QLineEdit *lineEdit, qint32 flags,
                                             qint64 defaultValue, qint64 minimum, qint64 maximum,
                                             const QString &label) const
{
    return ExchangeIntegerLineEdit(value, lineEdit, flags, CmnInt64BoxRule(defaultValue, minimum, maximum), label);
}

bool CCmnDataExchange::ExchangeRealLineEdit(double *value, QLineEdit *lineEdit, qint32 flags,
                                            const CCmnRealBoxRule &rule, const QString &label) const
{
    if (!m_Save) {
        SetLineEditText(lineEdit, CmnRealBoxText(*value, rule.m_Decimals, rule.m_Percent), flags);
        return true;
    }
    return ConcludeLineEdit(CmnReadRealBox(lineEdit->text(), EffectiveFlags(flags), rule, value), label, lineEdit);
}

bool CCmnDataExchange::ExchangeIntegerLineEdit(qint32 *value, QLineEdit *lineEdit, qint32 flags,
                                               const CCmnIntegerBoxRule &rule, const QString &label) const
{
    // Widening lets one 64-bit reader serve all three integer widths. *value is written only after
    // a successful exchange, so a refused entry leaves it as it was.
    qint64 number = *value;
    if (!ExchangeIntegerLineEdit(&number, lineEdit, flags, rule, label))
        return false;
    // The default or a number clamped into the rule's 32-bit type range.
    *value = qint32(number);
    return true;
}

bool CCmnDataExchange::ExchangeIntegerLineEdit(qint64 *value, QLineEdit *lineEdit, qint32 flags,
                                               const CCmnIntegerBoxRule &rule, const QString &label) const
{
    if (!m_Save) {
        // The number is shown as a plain integer string; the flags here control only select-all.
        SetLineEditText(lineEdit, CmnInt64ToString(*value), flags);
        return true;
    }
    return ConcludeLineEdit(CmnReadIntegerBox(lineEdit->text(), EffectiveFlags(flags), rule, value), label,
                            lineEdit);
}

bool CCmnDataExchange::ShowInvalid(const QString &hereMessage, const QString &inBoxMessage, const QString &label,
                                   const QString &note, QWidget *widget) const
{
    // Focus and the tab are set before the modal warning, so the bad widget is already in view
    // while the warning shows.
    PointAt(widget);
    ShowRememberedMessage(QMessageBox::Warning, MessageParent(), CmnGetAppDescriptor().m_ProductDisplayName,
                          FormatMessage(hereMessage, inBoxMessage, label, note));
    // Always false, so callers can return the result directly to stop the pass.
    return false;
}

bool CCmnDataExchange::ShowInvalidLineEdit(const QString &hereMessage, const QString &inBoxMessage,
                                           const QString &label, const QString &note, QLineEdit *lineEdit) const
{
    // A null line edit is allowed: nothing is selected, and PointAt then skips the focus.
    if (lineEdit)
        lineEdit->selectAll();
    return ShowInvalid(hereMessage, inBoxMessage, label, note, lineEdit);
}

bool CCmnDataExchange::ShowInvalidWidget(const QString &hereMessage, const QString &inBoxMessage,
                                         const QString &label, const QString &note, QWidget *widget) const
{
    return ShowInvalid(hereMessage, inBoxMessage, label, note, widget);
}

bool CCmnDataExchange::Confirm(const QString &hereMessage, const QString &inBoxMessage, const QString &label,
                               const QString &note, QWidget *widget) const
{
    PointAt(widget);
    QWidget *parent = MessageParent();
    // The formatted message is followed by a fixed paragraph asking whether to continue.
    const QString text = QStringLiteral("<p>%1</p><p>Do you wish to continue anyway?</p>")
                             .arg(FormatMessage(hereMessage, inBoxMessage, label, note));
    // The dialog is titled with the parent's window title, or left untitled when no parent is
    // found.
    return AskYesNo(QMessageBox::Question, true, parent, parent ? parent->windowTitle() : QString(), text)
        == QMessageBox::Yes;
}

bool CCmnDataExchange::ConfirmLineEdit(const QString &hereMessage, const QString &inBoxMessage,
                                       const QString &label, const QString &note, QLineEdit *lineEdit) const
{
    if (lineEdit)
        lineEdit->selectAll();
    return Confirm(hereMessage, inBoxMessage, label, note, lineEdit);
}

bool CCmnDataExchange::ConfirmWidget(const QString &hereMessage, const QString &inBoxMessage,
                                     const QString &label, const QString &note, QWidget *widget) const
{
    return Confirm(hereMessage, inBoxMessage, label, note, widget);
}

QString CCmnDataExchange::FormatMessage(const QString &hereMessage, const QString &inBoxMessage,
                                        const QString &label, const QString &note)
{
    // Messages and labels are plain text that may quote what the user typed (a name,
    // a path); only the note is HTML.
    QString text = QStringLiteral("<p>");
    // The in-box form is used only when both it and the label are present. Both are escaped before
    // the substitution, so the label is escaped exactly once. Example: "Enter a number in %1."
    // with the label "Litters" gives "Enter a number in Litters.".
    if (label.isEmpty() || inBoxMessage.isEmpty())
        text += CmnHtmlEscapeChars(hereMessage, false);
    else
        text += CmnHtmlEscapeChars(inBoxMessage, false).replace(QLatin1String("%1"), CmnHtmlEscapeChars(label, false));
    text += QStringLiteral("</p>");
    // A note that already starts with a paragraph tag is appended as it is; any other non-empty
    // note is wrapped in a paragraph.
    if (note.startsWith(QLatin1String("<p>")))
        text += note;
    else if (!note.isEmpty())
        text += QStringLiteral("<p>") + note + QStringLiteral("</p>");
    return text;
}

qint32 CCmnDataExchange::EffectiveFlags(qint32 flags) const
{
    // Adding the flag lets every CmnRead* routine accept its input without each Exchange method
    // checking m_SkipValidation itself.
    return m_SkipValidation ? (flags | CmnExchangeNoValidation) : flags;
}

void CCmnDataExchange::PointAt(QWidget *widget) const
{
    // The tab and the row come first: a tab shown for the first time gives its own
    // initial focus, which would otherwise take the focus from the bad value.
    if (m_TabDialog)
        m_TabDialog->ShowTab(m_TabPage);
    // The list row is selected before the focus is set, so the focused widget shows the row that
    // holds the bad value.
    if (m_ListWidget)
        m_ListWidget->setCurrentRow(m_ListRow);
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

QWidget *CCmnDataExchange::MessageParent() const
{
    // The parent is chosen in this order: owner widget, dialog, wizard, then tab dialog. With none
    // of them set, the result is null.
    if (m_OwnerWidget)
        return m_OwnerWidget;
    if (m_Dialog)
        return m_Dialog;
    if (m_Wizard)
        return m_Wizard;
    return m_TabDialog;
}

bool CCmnDataExchange::Conclude(const CCmnExchangeVerdict &verdict, const QString &label, QWidget *widget) const
{
    // Accepted falls through to true. Refused shows a warning with the label and the verdict's
    // note.
    switch (verdict.Kind()) {
    case CCmnExchangeVerdict::Accepted:
        break;
    case CCmnExchangeVerdict::Refused:
        return ShowInvalidWidget(verdict.HereMessage(), verdict.InBoxMessage(), label, verdict.Note(), widget);
    case CCmnExchangeVerdict::Question:
        // A question passes only its here message. With no label and no in-box message,
        // FormatMessage falls back to the here form, and no note is shown.
        return ConfirmWidget(verdict.HereMessage(), QString(), QString(), QString(), widget);
    }
    return true;
}

bool CCmnDataExchange::ConcludeLineEdit(const CCmnExchangeVerdict &verdict, const QString &label,
                                        QLineEdit *lineEdit) const
{
    switch (verdict.Kind()) {
    case CCmnExchangeVerdict::Accepted:
        break;
    case CCmnExchangeVerdict::Refused:
        return ShowInvalidLineEdit(verdict.HereMessage(), verdict.InBoxMessage(), label, verdict.Note(), lineEdit);
    case CCmnExchangeVerdict::Question:
        // As in Conclude, a question is built from the here message alone.
        return ConfirmLineEdit(verdict.HereMessage(), QString(), QString(), QString(), lineEdit);
    }
    return true;
}

bool CmnExchangeComboByData(const CCmnDataExchange *context, qint32 *value, QComboBox *comboBox,
                            const QString &label)
{
    // The exchange works on a copy, so *value is overwritten only when the exchange returns true.
    qint32 copy = *value;
    if (!context->ExchangeComboBox(&copy, comboBox, CmnExchangeByItemData, label))
        return false;
    *value = copy;
    return true;
}
