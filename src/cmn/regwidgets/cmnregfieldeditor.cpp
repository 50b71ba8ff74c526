/*
 * Builds the editor widgets for one registry field definition and moves a field value between
 * those widgets and a QVariant. CmnRegCreateFieldEditor picks widgets by the definition's type and
 * flags and stores them in a CCmnRegFieldWidgets row. CmnRegExchangeFieldEditor later loads or
 * saves through a CCmnDataExchange, with the direction set by its m_Save. Each exchange routine
 * looks only at the widget pointers its matching create branch fills, so the row must come from
 * the same definition. An invalid QVariant stands for "no value": it loads as an empty box, a
 * partial check state or a "Not Given" choice, and an emptied optional editor saves it back.
 */
#include "cmnregfieldeditor.h"

#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndataexchange.h"
#include "cmndate.h"
#include "cmndatewidgets.h"
#include "cmndoublespinbox.h"
#include "cmnelidedlabel.h"
#include "cmnexchangeflags.h"
#include "cmngridlayoutex.h"
#include "cmnlineedit.h"
#include "cmnradiobutton.h"
#include "cmnregfielddef.h"
#include "cmnregfieldlookup.h"
#include "cmnregfieldwidgets.h"
#include "cmnreglookuplists.h"
#include "cmnspinbox.h"
#include "cmntext.h"
#include "cmntextedit.h"
#include "cmnwidgetlayout.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Text of the extra combo item or radio button that optional choice fields get; it always sits
// just past the defined choices, at index m_Choices.size(), so selecting it saves no value.
const QString kNotGiven = QStringLiteral("Not Given");
// Spin boxes of a field without limits still need a range; these hold any value
// a breeder types without making the box absurdly wide.
constexpr qint32 kIntLimit = 2147483647;
constexpr double kNumberLimit = 1e12;

// Required fields get no "not given" state in any editor: no third radio button, no tristate check
// box, no "Not Given" choice, and no clearing of number or date boxes.
bool IsRequired(const CCmnRegFieldDef &def)
{
    return def.m_Flags & CmnRegFieldRequired;
}

// The first button of a field creates the group and later ones join the first button's group.
// m_RadioButtons keeps creation order, and the exchanges address buttons by that index.
CCmnRadioButton *NewRadio(CCmnRegFieldWidgets &row, const QString &text, QWidget *parent)
{
    auto *button = new CCmnRadioButton(CmnMnemonicSafe(text), parent);
    // One group per field: buttons sharing a parent would otherwise all exclude
    // each other, and loading one field would clear the others on the page.
    QButtonGroup *group =
        row.m_RadioButtons.isEmpty() ? new QButtonGroup(parent) : row.m_RadioButtons.first()->group();
    group->addButton(button);
    row.m_RadioButtons.append(button);
    return button;
}

// A lookup's private list takes priority over a shared list, and a shared list is searched only
// when the definition carries the shared-list flag. A null result makes CreateTextEditor fall back
// to a plain line edit.
CCmnRegLookupList *TextLookupList(const CCmnRegFieldDef &def, CCmnRegLookupLists *lists, CCmnRegFieldLookup *lookup)
{
    if (lookup) {
        if (CCmnRegLookupList *own = lookup->PrivateList())
            return own;
    }
    if (lists && (def.m_Flags & CmnRegFieldSharedList))
        return lists->FindSharedList(def.m_SharedListName);
    return nullptr;
}

void CreateTextEditor(const CCmnRegFieldDef &def, CCmnRegFieldWidgets &row, CCmnRegLookupLists *lists,
                      CCmnRegFieldLookup *lookup, QWidget *parent)
{
    // A field with a lookup list gets an editable combo at least 15 characters wide, so a width of
    // 8 still gives 15. Its completer matches case-sensitively.
    if (CCmnRegLookupList *list = TextLookupList(def, lists, lookup)) {
        auto *combo = new CCmnComboBox(parent);
        combo->setEditable(true);
        combo->setMinimumContentsLength(qMax(def.m_TextWidth, 15));
        combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
        list->m_List.FillComboBox(combo);
        row.m_ComboBox = combo;
    } else {
        auto *edit = new CCmnLineEdit(parent);
        if (def.m_TextWidth >= 1)
            edit->SetMinimumWidthInChars(def.m_TextWidth);
        row.m_LineEdit = edit;
    }
    row.m_LabelAbove = def.m_Flags & CmnRegFieldTextLabelAbove;
}

void CreateBooleanEditor(const CCmnRegFieldDef &def, CCmnRegFieldWidgets &row, QWidget *parent)
{
    // Buttons are added in the order false, true, not given. ExchangeBoolean passes radios[0],
    // radios[1] and radios[2] in that order.
    if (def.m_Flags & CmnRegFieldBoolRadio) {
        auto *layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(NewRadio(row, def.m_FalseText, parent));
        layout->addWidget(NewRadio(row, def.m_TrueText, parent));
        if (!IsRequired(def))
            layout->addWidget(NewRadio(row, def.m_NotGivenText, parent));
        layout->addStretch();
        row.m_EditorLayout = layout;
        return;
    }
    // The check box carries the field label as its own text, so the row's label is cleared and
    // marked absent. Optional fields get a tristate box whose partial state means no value.
    auto *check = new CCmnCheckBox(CmnMnemonicSafe(row.m_Label), parent);
    check->setTristate(!IsRequired(def));
    row.m_CheckBox = check;
    row.m_Label.clear();
    row.m_HasLabel = false;
}

void CreateChoiceEditor(const CCmnRegFieldDef &def, CCmnRegFieldWidgets &row, QWidget *parent)
{
    row.m_LabelAbove = def.m_Flags & CmnRegFieldChoiceLabelAbove;
    const bool required = IsRequired(def);
    // A typed pulldown is editable and gets no "Not Given" item; its edit text is saved as typed.
    // A fixed optional pulldown appends "Not Given" at index count.
    if (def.m_ChoiceStyle == CmnRegChoicePulldown) {
        auto *combo = new CCmnComboBox(parent);
        combo->addItems(def.m_Choices);
        if (def.m_Flags & CmnRegFieldChoiceTyped)
            combo->setEditable(true);
        else if (!required)
            combo->addItem(kNotGiven, QString());
        row.m_ComboBox = combo;
        return;
    }
    QStringList texts = def.m_Choices;
    if (!required)
        texts.append(kNotGiven);
    // A single column spans one grid row per button, so 4 choices on an optional field span 5
    // rows.
    if (def.m_ChoiceStyle == CmnRegChoiceRadio1) {
        auto *layout = new QVBoxLayout;
        layout->setContentsMargins(0, 0, 0, 0);
        for (const QString &text : std::as_const(texts))
            layout->addWidget(NewRadio(row, text, parent));
        layout->addStretch();
        row.m_EditorLayout = layout;
        row.m_RowSpan = qMax(1, int(texts.size()));
        return;
    }
    const int columns = def.m_ChoiceStyle == CmnRegChoiceRadio3 ? 3 : 2;
    // Rows are counted from the defined choices only. With 4 choices in 2 columns, rows is 2, and
    // an optional field's "Not Given" lands at index 4, which is row 0, column 2: a column of its
    // own. With 5 choices, rows is 3 and it fits at row 2, column 1.
    const int rows = qMax(1, int((def.m_Choices.size() + columns - 1) / columns));
    auto *grid = new CCmnGridLayoutEx;
    grid->setContentsMargins(0, 0, 0, 0);
    // Column by column, so that "Not Given" may open a column of its own.
    for (int i = 0; i < texts.size(); ++i)
        grid->AddWidget(NewRadio(row, texts.at(i), parent), i % rows, i / rows);
    // The heavy stretch on the row below the last button keeps the buttons packed at the top.
    grid->setRowStretch(rows, 1000);
    row.m_EditorLayout = grid;
    row.m_RowSpan = rows;
}

// The visible height is bounded to 1 to 20 lines. The grid span is lines times 0.8 plus 0.3,
// truncated: 5 lines span 4 rows, and 1 or 0 lines span 1 row.
void CreateMultilineEditor(const CCmnRegFieldDef &def, CCmnRegFieldWidgets &row, QWidget *parent)
{
    auto *edit = new CCmnTextEdit(parent);
    edit->setAcceptRichText(false);
    if (def.m_MultilineWidth >= 1)
        CmnSetMinimumWidthInChars(edit, def.m_MultilineWidth);
    CmnSetMinimumHeightInLines(edit, qBound(1, def.m_MultilineLines, 20));
    row.m_TextEdit = edit;
    row.m_RowSpan = int(qMax(1, def.m_MultilineLines) * 0.8 + 0.3);
    row.m_LabelAbove = def.m_Flags & CmnRegFieldMultilineLabelAbove;
}

// Translates definition flags into exchange flags. The required flag becomes CmnExchangeRequired,
// and each given limit bit switches on the matching minimum or maximum check.
quint32 LimitFlags(quint32 defFlags, quint32 minimumBit, quint32 maximumBit)
{
    quint32 flags = (defFlags & CmnRegFieldRequired) ? CmnExchangeRequired : 0;
    if (defFlags & minimumBit)
        flags |= CmnExchangeCheckMinimum;
    if (defFlags & maximumBit)
        flags |= CmnExchangeCheckMaximum;
    return flags;
}

// An optional number box the user emptied removes the value; the number exchanges
// would leave the old number in place.
bool IsClearedOptionalBox(const CCmnRegFieldDef &def, const CCmnDataExchange &exchange, const QLineEdit *edit)
{
    return exchange.m_Save && !IsRequired(def) && edit->text().trimmed().isEmpty();
}

// Load of a number box: an absent value shows as an empty box, not as 0.
bool SkipsLoad(const CCmnDataExchange &exchange, const QVariant &value, QLineEdit *edit)
{
    // A save, or a load of a real value, goes on to the exchange.
    if (exchange.m_Save || value.isValid())
        return false;
    edit->clear();
    return true;
}

// Handles text, multiline text and any unknown field type. Widgets are tried in the order text
// edit, combo, line edit. The text is trimmed, and an empty result saves as no value.
bool ExchangeText(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                  const CCmnRegFieldWidgets &row)
{
    const qint32 flags = (IsRequired(def) ? CmnExchangeRequired : 0) | CmnExchangeTrim;
    QString text = value.toString();
    bool ok = true;
    if (row.m_TextEdit)
        ok = exchange.ExchangeTextEdit(&text, row.m_TextEdit, flags, row.m_Label);
    else if (row.m_ComboBox)
        ok = exchange.ExchangeComboText(&text, row.m_ComboBox, flags, row.m_Label);
    else if (row.m_LineEdit)
        ok = exchange.ExchangePathLineEdit(&text, row.m_LineEdit, flags, row.m_Label);
    if (ok && exchange.m_Save)
        value = text.isEmpty() ? QVariant() : QVariant(text);
    return ok;
}

bool ExchangeBoolean(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                     const CCmnRegFieldWidgets &row)
{
    const QList<CCmnRadioButton *> &radios = row.m_RadioButtons;
    // A required boolean is a plain bool, so an invalid value loads as false.
    if (IsRequired(def)) {
        bool state = value.toBool();
        const bool ok = radios.size() >= 2 ? exchange.ExchangeRadioPair(&state, radios[0], radios[1], row.m_Label)
                        : row.m_CheckBox ? exchange.ExchangeCheckBox(&state, row.m_CheckBox, row.m_Label)
                                         : true;
        if (ok && exchange.m_Save)
            value = state;
        return ok;
    }
    // Maps a missing value to 1, true to 2 and false to 0, the same numbering as Qt's unchecked,
    // partially checked and checked states. On save, 1 turns back into an invalid value.
    qint32 state = !value.isValid() ? 1 : value.toBool() ? 2 : 0;
    const bool ok = radios.size() >= 3
                        ? exchange.ExchangeRadio3(&state, radios[0], radios[1], radios[2], row.m_Label)
                    : row.m_CheckBox ? exchange.ExchangeCheckState(&state, row.m_CheckBox, row.m_Label)
                                     : true;
    if (ok && exchange.m_Save)
        value = state == 1 ? QVariant() : QVariant(state == 2);
    return ok;
}

// An index of -1, or any index outside the list, unchecks every button.
void CheckOnly(const QList<CCmnRadioButton *> &radios, int index)
{
    if (radios.isEmpty())
        return;
    // An exclusive group refuses to have all its buttons unchecked.
    QButtonGroup *group = radios.first()->group();
    group->setExclusive(false);
    for (int i = 0; i < radios.size(); ++i)
        radios[i]->setChecked(i == index);
    group->setExclusive(true);
}

bool ExchangeChoice(const CCmnRegFieldDef &def, const CCmnDataExchange &exchange, QVariant &value,
                    const CCmnRegFieldWidgets &row)
{
    // A field without choices leaves both widgets and value untouched.
    const int count = def.m_Choices.size();
    if (count == 0)
        return true;
    const bool required = IsRequired(def);
    CCmnComboBox *combo = row.m_ComboBox;
    if (exchange.m_Save) {
        QString text;
        if (combo) {
            // Only a fixed combo on an optional field has the "Not Given" item at index count. An
            // editable combo saves its current text, including text that matches no choice.
            const bool notGiven = !required && !combo->isEditable() && combo->currentIndex() == count;
            text = notGiven ? QString() : combo->currentText();
        } else {
            // Only the first count buttons map to choices, so a checked "Not Given" button past
            // them leaves the text empty and saves no value.
            for (int i = 0; i < count && i < row.m_RadioButtons.size(); ++i) {
                if (row.m_RadioButtons[i]->isChecked())
                    text = def.m_Choices.at(i);
            }
        }
        value = text.isEmpty() ? QVariant() : QVariant(text);
        return true;
    }
    const QString text = value.toString();
    // The match ignores case, so a stored "blue" selects the choice "Blue". A miss selects nothing
    // on a required field and selects "Not Given" (index count) on an optional one.
    const int match = CmnRegChoiceIndex(def, text);
    if (combo) {
        // A typed value that is no choice stays as typed: the combo has no item
        // past the choices to stand for it.
        if (match < 0 && combo->isEditable()) {
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        } else {
            combo->setCurrentIndex(match >= 0 ? match : required ? -1 : count);
        }
    } else {
        CheckOnly(row.m_RadioButtons, match >= 0 ? match : required ? -1 : count);
    }
    return true;
}

// Runs one exchange of a number of type T on a copy of the value and stores the
// number back when a save succeeds.
template <typename T, typename TExchange>
bool ExchangeNumberValue(const CCmnDataExchange &exchange, QVariant &value, TExchange exchangeNumber)
{
    // An invalid value gives a default-constructed T, so a missing number starts from zero.
    T number = value.value<T>();
    const bool ok = exchangeNumber(&number);
    if (ok && exchange.m_Save)
        value = number;
    return ok;
}

// A number line edit: an absent value loads as an empty box, an emptied optional
// box saves as no value, anything else goes through the exchange.
template <typename T, typename TExchange>
bool ExchangeNumberLineEdit(const CCmnRegFieldDef &def, const CCmnDataExchange &exchange, QVariant &value,
                            QLineEdit *edit, TExchange exchangeNumber)
{
    // A row without a line edit has nothing to exchange and counts as success.
    if (!edit || SkipsLoad(exchange, value, edit))
        return true;
    if (IsClearedOptionalBox(def, exchange, edit)) {
        value = QVariant();
        return true;
    }
    return ExchangeNumberValue<T>(exchange, value, exchangeNumber);
}

// An integer that fits 32 bits is stored as one, as every edit always stored it; a
// wider one, or one that was stored wide (an imported number), stays 64-bit.
QVariant StoredIntegerVariant(qint64 number, bool wide)
{
    if (!wide && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max())
        return QVariant(qint32(number));
    return QVariant(qlonglong(number));
}

bool ExchangeInteger(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                     const CCmnRegFieldWidgets &row)
{
    // Spin boxes have no empty state, so a missing value loads as 0 and saves as a number. A
    // stored 5,000,000,000 with no maximum set shows as 2147483647.
    if (row.m_SpinBox) {
        // A stored number the spin box cannot hold shows as its nearest end, not
        // as its low 32 bits; unchanged, the stored number is kept.
        qint32 number = qint32(std::clamp<qint64>(value.toLongLong(), row.m_SpinBox->minimum(),
                                                  row.m_SpinBox->maximum()));
        const bool ok = exchange.ExchangeSpinBox(&number, row.m_SpinBox, row.m_Label);
        if (ok && exchange.m_Save)
            value = number;
        return ok;
    }
    // The stored type is read before the exchange, because ExchangeNumberValue replaces the value
    // with a qint64 on save.
    const bool wide = value.typeId() == QMetaType::LongLong;
    const qint32 flags = qint32(LimitFlags(def.m_Flags, CmnRegFieldIntMinSet, CmnRegFieldIntMaxSet));
    const bool ok = ExchangeNumberLineEdit<qint64>(def, exchange, value, row.m_LineEdit, [&](qint64 *number) {
        return exchange.ExchangeInt64LineEdit(number, row.m_LineEdit, flags, def.m_IntDefault, def.m_IntMin,
                                              def.m_IntMax, row.m_Label);
    });
    // Narrows the saved qint64 back: 5 is stored as qint32, 3,000,000,000 stays qlonglong, and a
    // value loaded as qlonglong stays so. An emptied optional box stays invalid.
    if (ok && exchange.m_Save && value.isValid())
        value = StoredIntegerVariant(value.toLongLong(), wide);
    return ok;
}

// A real number goes through either the double spin box or a line edit. Only the line edit path
// can show or save an absent value.
bool ExchangeNumber(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                    const CCmnRegFieldWidgets &row)
{
    if (row.m_DoubleSpinBox) {
        return ExchangeNumberValue<double>(exchange, value, [&](double *number) {
            return exchange.ExchangeDoubleSpinBox(number, row.m_DoubleSpinBox, row.m_Label, def.m_NumberDecimals);
        });
    }
    const qint32 flags = qint32(LimitFlags(def.m_Flags, CmnRegFieldNumberMinSet, CmnRegFieldNumberMaxSet));
    return ExchangeNumberLineEdit<double>(def, exchange, value, row.m_LineEdit, [&](double *number) {
        return exchange.ExchangeDoubleLineEdit(number, row.m_LineEdit, flags, def.m_NumberDefault, def.m_NumberMin,
                                               def.m_NumberMax, row.m_Label, def.m_NumberDecimals);
    });
}

// The value is kept as a float, both in the spin box path and in the line edit path, with the
// percentage decimals and limits from the definition.
bool ExchangePercentage(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                        const CCmnRegFieldWidgets &row)
{
    if (row.m_DoubleSpinBox) {
        return ExchangeNumberValue<float>(exchange, value, [&](float *fraction) {
            return exchange.ExchangePercentSpinBox(fraction, row.m_DoubleSpinBox, row.m_Label, def.m_PercentDecimals);
        });
    }
    const qint32 flags = qint32(LimitFlags(def.m_Flags, CmnRegFieldPercentMinSet, CmnRegFieldPercentMaxSet));
    return ExchangeNumberLineEdit<float>(def, exchange, value, row.m_LineEdit, [&](float *fraction) {
        return exchange.ExchangeFloatLineEdit(fraction, row.m_LineEdit, flags, def.m_PercentDefault, def.m_PercentMin,
                                              def.m_PercentMax, row.m_Label, def.m_PercentDecimals);
    });
}

// A row without a line edit has nothing to exchange. A missing value loads as a
// default-constructed CCmnDate, and an empty date saves as no value.
bool ExchangeDate(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                  const CCmnRegFieldWidgets &row)
{
    if (!row.m_LineEdit)
        return true;
    // The date exchange leaves an optional date unchanged when its box is emptied;
    // here emptying the box is how a wrong date is deleted.
    if (IsClearedOptionalBox(def, exchange, row.m_LineEdit)) {
        value = QVariant();
        return true;
    }
    CCmnDate date = value.value<CCmnDate>();
    const qint32 flags = IsRequired(def) ? CmnExchangeRequired : 0;
    const bool ok = exchange.ExchangeDateLineEdit(&date, row.m_LineEdit, flags, QString(), row.m_Label);
    if (ok && exchange.m_Save)
        value = date.IsEmpty() ? QVariant() : QVariant::fromValue(date);
    return ok;
}

} // namespace

// Returns the index of the first choice equal to the text ignoring case, or -1 when none matches.
int CmnRegChoiceIndex(const CCmnRegFieldDef &def, const QString &text)
{
    for (int i = 0; i < def.m_Choices.size(); ++i) {
        if (def.m_Choices.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// A read-only row gets only an elided label and the read-only flag. No exchange widget is created,
// so an exchange on that row finds no widget to move data through.
void CmnRegCreateFieldEditor(const CCmnRegFieldDef &def, CCmnRegFieldWidgets &row, bool editable,
                             const QString &label, const QString &helpName, CCmnRegLookupLists *lookupLists,
                             CCmnRegFieldLookup *lookup, QWidget *parent)
{
    row.m_Label = label;
    row.m_HelpName = helpName;
    row.Reset();
    if (!editable) {
        row.m_ReadOnlyLabel = new CCmnElidedLabel(parent);
        row.m_ReadOnly = true;
        return;
    }
    switch (def.m_Type) {
    case CmnRegFieldText:
        CreateTextEditor(def, row, lookupLists, lookup, parent);
        break;
    case CmnRegFieldBoolean:
        CreateBooleanEditor(def, row, parent);
        break;
    case CmnRegFieldChoice:
        CreateChoiceEditor(def, row, parent);
        break;
    case CmnRegFieldInteger:
        if (def.m_Flags & CmnRegFieldIntSpin) {
            // Unset limits fall back to plus or minus kIntLimit. CmnNewSpinBox is not given the
            // parent, so it is set afterwards.
            row.m_SpinBox = CmnNewSpinBox((def.m_Flags & CmnRegFieldIntMinSet) ? def.m_IntMin : -kIntLimit,
                                          (def.m_Flags & CmnRegFieldIntMaxSet) ? def.m_IntMax : kIntLimit);
            row.m_SpinBox->setParent(parent);
        } else {
            row.m_LineEdit = new CCmnLineEdit(parent);
        }
        break;
    case CmnRegFieldNumber:
        if (def.m_Flags & CmnRegFieldNumberSpin) {
            auto *spin = new CCmnDoubleSpinBox(parent);
            spin->setDecimals(def.m_NumberDecimals);
            spin->setRange((def.m_Flags & CmnRegFieldNumberMinSet) ? def.m_NumberMin : -kNumberLimit,
                           (def.m_Flags & CmnRegFieldNumberMaxSet) ? def.m_NumberMax : kNumberLimit);
            row.m_DoubleSpinBox = spin;
        } else {
            row.m_LineEdit = new CCmnLineEdit(parent);
        }
        break;
    case CmnRegFieldPercentage:
        if (def.m_Flags & CmnRegFieldPercentSpin) {
            row.m_DoubleSpinBox = CmnNewPercentSpinBox(
                0.01, def.m_PercentDecimals,
                (def.m_Flags & CmnRegFieldPercentMinSet) ? def.m_PercentMin : -kNumberLimit,
                (def.m_Flags & CmnRegFieldPercentMaxSet) ? def.m_PercentMax : kNumberLimit, parent);
        } else {
            row.m_LineEdit = new CCmnLineEdit(parent);
        }
        break;
    case CmnRegFieldDate:
        row.m_LineEdit = CmnCreateDateLineEdit(QString(), parent);
        break;
    case CmnRegFieldMultilineText:
        CreateMultilineEditor(def, row, parent);
        break;
    // Unknown types get a plain line edit and are exchanged as text.
    default:
        row.m_LineEdit = new CCmnLineEdit(parent);
        break;
    }
}

// Text, multiline text and unknown types all go to ExchangeText, which picks its widget from the
// row.
bool CmnRegExchangeFieldEditor(const CCmnRegFieldDef &def, CCmnDataExchange &exchange, QVariant &value,
                               const CCmnRegFieldWidgets &row)
{
    switch (def.m_Type) {
    case CmnRegFieldBoolean: return ExchangeBoolean(def, exchange, value, row);
    case CmnRegFieldChoice: return ExchangeChoice(def, exchange, value, row);
    case CmnRegFieldInteger: return ExchangeInteger(def, exchange, value, row);
    case CmnRegFieldNumber: return ExchangeNumber(def, exchange, value, row);
    case CmnRegFieldPercentage: return ExchangePercentage(def, exchange, value, row);
    case CmnRegFieldDate: return ExchangeDate(def, exchange, value, row);
    default: return ExchangeText(def, exchange, value, row);
    }
}

// Snapshots every widget's contents in a fixed order: line edit, combo index and text, check
// state, spin boxes, text edit, then each radio button. Two snapshots of the same row are equal
// only when every widget shows the same thing.
QVariantList CmnRegFieldEditorState(const CCmnRegFieldWidgets &row)
{
    QVariantList state;
    if (row.m_LineEdit)
        state << row.m_LineEdit->text();
    if (row.m_ComboBox)
        state << row.m_ComboBox->currentIndex() << row.m_ComboBox->currentText();
    if (row.m_CheckBox)
        state << int(row.m_CheckBox->checkState());
    if (row.m_SpinBox)
        state << row.m_SpinBox->value();
    if (row.m_DoubleSpinBox)
        state << row.m_DoubleSpinBox->value();
    if (row.m_TextEdit)
        state << row.m_TextEdit->toPlainText();
    for (const CCmnRadioButton *button : row.m_RadioButtons)
        state << button->isChecked();
    return state;
}
