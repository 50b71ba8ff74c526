/*
 * Helpers that set up Qt stock widgets: a length spin box, and combo boxes that are selected,
 * read, divided, greyed, emptied and refilled. The size and style fillers follow one order: note
 * the current text, refill, then take the wanted value, else the old text, else a fallback index,
 * and select it only if the list is not empty. The font fillers resolve the family through
 * InstalledFamily before asking the font database.
 */
#include "cmnwidgetsetup.h"

#include "cmncomboboxreadonlylineedit.h"
#include "cmnfontdescriptor.h"
#include "cmntext.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

// The font's family as the font database knows it: a family that is not
// installed would have no sizes and no styles, so it stands for the family the
// font matcher puts in its place.
QString InstalledFamily(const QFont &font)
{
    if (QFontDatabase::hasFamily(font.family()))
        return font.family();
    // QFontInfo names the family the matcher actually resolved the font to.
    return QFontInfo(font).family();
}

int FindExactText(const QComboBox *comboBox, const QString &text)
{
    // Case-sensitive, so a style such as "bold" does not stand for "Bold".
    return comboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// An empty list keeps its index of -1: asked for an item it lacks, the combo
// box would report a change from -1 to -1.
void SelectIfOffered(QComboBox *comboBox, int index)
{
    // Callers pass 0 or more, so this fails only for an empty list, where count / 3 and 0 both
    // equal count.
    if (index < comboBox->count())
        comboBox->setCurrentIndex(index);
}

} // namespace

void CmnSetupLengthSpinBox(QDoubleSpinBox *spinBox, qint32 unit, double minimum, double maximum,
                           double singleStep, int decimals)
{
    if (minimum < 0) {
        minimum = 0;
        switch (unit) {
        case CmnLengthUnitCentimeters:
            maximum = 100;
            singleStep = 0.25;
            decimals = 2;
            break;
        case CmnLengthUnitMillimeters:
            maximum = 1000;
            singleStep = 2.5;
            decimals = 1;
            break;
        default:
            maximum = 50;
            singleStep = 0.1;
            decimals = 3;
            break;
        }
    }
    spinBox->setMinimum(minimum);
    spinBox->setMaximum(maximum);
    spinBox->setSingleStep(singleStep);
    spinBox->setDecimals(decimals);
    spinBox->setSuffix(CmnLengthUnitName(unit, 1));
}

void CmnSetComboCurrentIndex(QComboBox *comboBox, int index)
{
    if (comboBox && index >= 0 && index < comboBox->count())
        comboBox->setCurrentIndex(index);
}

int CmnComboCurrentIntData(const QComboBox *comboBox)
{
    if (comboBox->currentIndex() < 0)
        return 0;
    return comboBox->currentData(Qt::UserRole).toInt();
}

void CmnComboAddSeparator(QComboBox *comboBox)
{
    // The item just appended is the last one, so count - 1 addresses it.
    comboBox->addItem(QStringLiteral("--"));
    CmnComboDisableItem(comboBox, comboBox->count() - 1);
}

void CmnComboDisableItem(QComboBox *comboBox, int index)
{
    auto *model = qobject_cast<QStandardItemModel *>(comboBox->model());
    if (!model)
        return;
    QStandardItem *item = model->item(index, 0);
    if (!item)
        return;
    // Clearing both flags keeps the item from being highlighted or chosen; the grey is stored as
    // item data from the palette at this moment, so it does not follow a later palette change.
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    item->setData(comboBox->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
}

void CmnComboRemoveAllItems(QComboBox *comboBox)
{
    // Taking the last item each time means no remaining item shifts its index during the loop.
    while (comboBox->count() > 0)
        comboBox->removeItem(comboBox->count() - 1);
}

void CmnComboFillSizes(QComboBox *comboBox, const QList<int> &sizes, bool editable, int wantedSize)
{
    // Read before the list is cleared, so the old choice can be looked for in the new list.
    const QString previousText = comboBox->currentText();
    {
        // The scope closes before selecting, because clear() and the first addItem would otherwise
        // each report a change of current index.
        const QSignalBlocker blocker(comboBox);
        comboBox->clear();
        for (const int size : sizes)
            comboBox->addItem(QString::number(size));
        comboBox->setEditable(editable);
    }
    // A wanted size of 0 or less skips straight to the previous text.
    int index = wantedSize > 0 ? FindExactText(comboBox, QString::number(wantedSize)) : -1;
    if (index < 0)
        index = FindExactText(comboBox, previousText);
    // Sizes 8, 9, 10, 11, 12 and 14 with neither match give 6 / 3 = 2, which selects "10".
    if (index < 0)
        index = comboBox->count() / 3;
    SelectIfOffered(comboBox, index);
}

void CmnComboFillFontSizes(QComboBox *comboBox, const QFont &font, int wantedSize)
{
    const QString family = InstalledFamily(font);
    const QString style = CmnFontFaceStyleName(font);
    // The face's style name narrows both checks to that face rather than the whole family.
    if (QFontDatabase::isSmoothlyScalable(family, style))
        CmnComboFillSizes(comboBox, QFontDatabase::standardSizes(), true, wantedSize);
    else
        CmnComboFillSizes(comboBox, QFontDatabase::smoothSizes(family, style), false, wantedSize);
}

void CmnComboFillFontStyles(QComboBox *comboBox, const QFont &font, const QString &wantedStyle)
{
    const QString previousText = comboBox->currentText();
    comboBox->clear();
    comboBox->addItems(QFontDatabase::styles(InstalledFamily(font)));
    int index = wantedStyle.isEmpty() ? -1 : FindExactText(comboBox, wantedStyle);
    if (index < 0)
        index = FindExactText(comboBox, previousText);
    // With styles Regular and Bold and neither name found, index 0 selects "Regular".
    if (index < 0)
        index = 0;
    SelectIfOffered(comboBox, index);
}

void CmnComboUseReadOnlyLineEdit(QComboBox *comboBox)
{
    comboBox->setEditable(true);
    auto *lineEdit = new CCmnComboBoxReadOnlyLineEdit(comboBox);
    // The combo box takes ownership of the line edit, which replaces the one setEditable created.
    comboBox->setLineEdit(lineEdit);
    lineEdit->setReadOnly(true);
}
