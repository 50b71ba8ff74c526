/*
 * Holds a register field's definition: its type, its flags and the settings of every type at once,
 * with the defaults that Reset gives. It turns a stored value into the text, HTML or lines that
 * forms and pages show, and it makes a table export's two cell texts through makers.
 * ExportTextsMaker picks a maker once per column from the type and the texts wanted, and that
 * maker is then called for each cell with a CCmnRegExportCellTexts. Write and Read keep the
 * settings in a tagged, versioned stream and must list them in the same order; Read fills in
 * defaults for settings that older versions lack.
 */
#include "cmnregfielddef.h"

#include "cmndatastream.h"
#include "cmndatebox.h"
#include "cmnexporttablecontroller.h"
#include "cmnframework.h"
#include "cmnhtmlescape.h"
#include "cmnnumbertext.h"
#include "cmnregexportcelltexts.h"
#include "cmnregrecord.h"
#include "cmnregstreamhelpers.h"
#include "cmnregvaluekind.h"
#include "cmnstringlist.h"
#include "cmntext.h"

#include <QDataStream>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Read refuses a stream whose first byte is not this tag or whose version is higher than
// kFieldDefVersion; versions 1 and 2 each added settings that Read skips for older streams.
constexpr quint8 kFieldDefTag = 39;
constexpr quint8 kFieldDefVersion = 2;
// Reset sets both bits, so the percentage limits of 0 and 1 count as given.
constexpr quint32 kPercentLimitsSet = CmnRegFieldPercentMinSet | CmnRegFieldPercentMaxSet;
// A one-line Multiline text longer than this is cut for the key-field panel.
constexpr qsizetype kOneLineLimit = 50;

// One row per field type, holding the value kind its values are stored under and the column kind
// CmnRegFieldColumnKind hands out.
struct STypeInfo
{
    const char *m_Name;
    int m_ValueKind;
    int m_ColumnKind;
};

// Indexed by the type number, so the order of the rows is that of the field types.
constexpr STypeInfo kTypes[] = {
    {"Text", CmnRegValueText, 0},
    {"Boolean", CmnRegValueBoolean, 1},
    {"Choice", CmnRegValueText, 0},
    {"Integer", CmnRegValueInteger, 4},
    {"Number", CmnRegValueNumber, 7},
    {"Percentage", CmnRegValueFraction, 7},
    {"Date", CmnRegValueDate, 8},
    {"Multiline Text", CmnRegValueText, 0},
};

const STypeInfo *TypeInfo(int type)
{
    if (type < 0 || type >= int(std::size(kTypes)))
        return nullptr;
    return &kTypes[type];
}

// Used on text that is already escaped, so the '&' of each inserted entity is not escaped again;
// the line then cannot wrap at its blanks.
QString NonBreakingBlanks(QString html)
{
    return html.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// Integers are shown whole even when an import stored them as 64-bit values.
QString IntegerText(const QVariant &value)
{
    // Read through toLongLong, so an int and a qlonglong holding 5 both give "5".
    return QString::number(value.toLongLong());
}

QString WithSuffix(const QString &text, const QString &suffix)
{
    // Joins with one space only when both parts are non-empty: "12" with "kg" gives "12 kg", and
    // an empty text stays empty, without a lone suffix.
    return text.isEmpty() || suffix.isEmpty() ? text : text + QLatin1Char(' ') + suffix;
}

// The display text of a number: its value text, and its suffix when it has one.
void AppendDisplayWithSuffix(CCmnRegExportCellTexts &texts, const QString &suffix)
{
    // Without a suffix the display text points at the value text, so nothing is copied.
    if (suffix.isEmpty()) {
        texts.DisplayValue();
        return;
    }
    // Reads texts.Value(), so the value text must already be made; NewDisplay empties only the
    // display buffer.
    QString &display = texts.NewDisplay();
    display += texts.Value();
    display += QLatin1Char(' ');
    display += suffix;
}

// The export's readings of a stored value. The toolkit's conversions dispatch
// through the meta-type system for every value, and even asking a value's type
// through metaType() is a call into the toolkit: the type is read inline from
// the variant's data, the types a register stores are read directly, and
// anything else is left to the toolkit.
QMetaType StoredType(const QVariant &value)
{
    // Reads the type from the variant's private data without a call into the toolkit.
    return value.data_ptr().type();
}

int StoredTypeId(const QVariant &value)
{
    return StoredType(value).id();
}

template <class T>
bool Holds(const QVariant &value)
{
    return StoredType(value) == QMetaType::fromType<T>();
}

qint64 IntegerOf(const QVariant &value)
{
    // Int and LongLong are read in place; any other type goes through toLongLong, which gives 0
    // when it cannot convert.
    switch (StoredTypeId(value)) {
    case QMetaType::Int: return value.data_ptr().get<int>();
    case QMetaType::LongLong: return value.data_ptr().get<qlonglong>();
    default: return value.toLongLong();
    }
}

double NumberOf(const QVariant &value)
{
    switch (StoredTypeId(value)) {
    case QMetaType::Double: return value.data_ptr().get<double>();
    // A held float is widened to double.
    case QMetaType::Float: return value.data_ptr().get<float>();
    default: return value.toDouble();
    }
}

bool BoolOf(const QVariant &value)
{
    return StoredTypeId(value) == QMetaType::Bool ? value.data_ptr().get<bool>() : value.toBool();
}

CCmnDate DateOf(const QVariant &value)
{
    // A held CCmnDate is read in place; any other type is left to the toolkit's conversion.
    return Holds<CCmnDate>(value) ? value.data_ptr().get<CCmnDate>() : value.value<CCmnDate>();
}

QString DateText(const QVariant &value, const QString &format)
{
    // Always formats in the Gregorian calendar.
    return value.value<CCmnDate>().Format(format, CmnDateCalendarGregorian);
}

// The lines of a text cut into paragraphs: empty lines (after trimming) separate
// paragraphs, and runs of them count as one.
QList<QStringList> Paragraphs(const QString &text)
{
    // Example: "a\n \n\nb\n" gives [["a"], ["b"]]. Blank lines before the first paragraph add
    // nothing, since current is still empty.
    QList<QStringList> paragraphs;
    QStringList current;
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        const QString line = part.trimmed();
        if (!line.isEmpty()) {
            current.append(line);
        } else if (!current.isEmpty()) {
            paragraphs.append(current);
            current.clear();
        }
    }
    if (!current.isEmpty())
        paragraphs.append(current);
    return paragraphs;
}

qint16 ToInt16(int value)
{
    // Saturates before the 16-bit write instead of wrapping: 40000 is written as 32767.
    return qint16(qBound(-32768, value, 32767));
}

qint8 ToInt8(int value)
{
    return qint8(qBound(-128, value, 127));
}

// A stored choice the program does not know reads as the first one (Text, no letter
// case, pulldown menu), as the field dialog's combo boxes show it. Text and an
// unknown type keep their values under the same kind, so none is lost.
int KnownOrFirst(int value, int last)
{
    // The last value is included; a byte of 200 read as the type gives 0.
    return value >= 0 && value <= last ? value : 0;
}

// Widths and heights are at least one character or line; the program never stores less.
int AtLeastOne(int value)
{
    return std::max(value, 1);
}

int ValidDecimals(int value)
{
    // A negative decimals byte becomes 0, and one too large becomes CmnRegFieldMaxDecimals.
    return std::clamp(value, 0, CmnRegFieldMaxDecimals);
}

} // namespace

CCmnRegFieldDef::CCmnRegFieldDef()
{
    Reset();
}

CCmnRegFieldDef::CCmnRegFieldDef(int type, quint32 flags)
    : m_Type(type)
    , m_Flags(flags)
{
    // Reset ORs the percentage-limit bits into the given flags, so every field built here has
    // them.
    Reset();
}

void CCmnRegFieldDef::Reset()
{
    // ORed in, not assigned, so any flags already held are kept.
    m_Flags |= kPercentLimitsSet;
    m_TextDefault.clear();
    m_TextLetterCase = 0;
    m_TextWidth = 15;
    m_SharedListName.clear();
    m_TrueText = QStringLiteral("Yes");
    m_FalseText = QStringLiteral("No");
    m_NotGivenText = QStringLiteral("Not Given");
    m_ChoiceDefault.clear();
    m_Choices.clear();
    m_ChoiceStyle = CmnRegChoicePulldown;
    m_IntSuffix.clear();
    m_IntMin = m_IntMax = m_IntDefault = 0;
    m_NumberSuffix.clear();
    m_NumberDecimals = 3;
    m_NumberMin = m_NumberMax = m_NumberDefault = 0.0;
    m_PercentDecimals = 2;
    m_PercentMin = 0.0f;
    m_PercentMax = 1.0f;
    m_PercentDefault = 0.0f;
    m_DateDefault = CCmnDate();
    m_MultilineDefault.clear();
    m_MultilineLetterCase = 0;
    m_MultilineWidth = 30;
    m_MultilineLines = 3;
}

// An unknown type is stored as text.
int CCmnRegFieldDef::ValueKind() const
{
    const STypeInfo *info = TypeInfo(m_Type);
    return info ? info->m_ValueKind : CmnRegValueText;
}

void CCmnRegFieldDef::SetSharedLookupListName(const QString &name)
{
    // Trimmed, so " List " and "List" name the same shared list.
    m_SharedListName = name.trimmed();
}

void CCmnRegFieldDef::ApplyDefaultValue(CCmnRegRecord &record, int fieldId) const
{
    // A field without the default flag leaves the record untouched.
    if (!(m_Flags & CmnRegFieldHasDefault))
        return;
    QVariant value;
    switch (m_Type) {
    case CmnRegFieldText: value = m_TextDefault; break;
    // The Boolean default lives in a flag bit, not in a member.
    case CmnRegFieldBoolean: value = bool(m_Flags & CmnRegFieldBoolDefaultTrue); break;
    case CmnRegFieldChoice: value = m_ChoiceDefault; break;
    case CmnRegFieldInteger: value = m_IntDefault; break;
    case CmnRegFieldNumber: value = m_NumberDefault; break;
    case CmnRegFieldPercentage: value = m_PercentDefault; break;
    case CmnRegFieldDate: value = QVariant::fromValue(m_DateDefault); break;
    case CmnRegFieldMultilineText: value = m_MultilineDefault; break;
    default: return;
    }
    // Stored under ValueKind, so the value's kind matches the type's table row.
    record.SetValue(fieldId, ValueKind(), value);
}

int CCmnRegFieldDef::GetLayoutRows(bool forLayout) const
{
    if (!forLayout)
        return 1;
    if (m_Type == CmnRegFieldChoice && m_ChoiceStyle != CmnRegChoicePulldown) {
        const int choices = int(m_Choices.size());
        // One row per choice, plus one more row when the field is not required.
        if (m_ChoiceStyle == CmnRegChoiceRadio1)
            return choices + ((m_Flags & CmnRegFieldRequired) ? 0 : 1);
        const int perRow = m_ChoiceStyle == CmnRegChoiceRadio3 ? 3 : 2;
        // Rounds up: 5 choices in 3 columns take 2 rows.
        return (choices + perRow - 1) / perRow;
    }
    if (m_Type == CmnRegFieldMultilineText)
        return int(std::max(m_MultilineLines, 1) * 0.8 + 0.3);
    return 1;
}

int CCmnRegFieldDef::LabelAboveRows() const
{
    switch (m_Type) {
    // Only Text, Choice and Multiline fields can add a row for a label above.
    case CmnRegFieldText: return (m_Flags & CmnRegFieldTextLabelAbove) ? 1 : 0;
    case CmnRegFieldChoice: return (m_Flags & CmnRegFieldChoiceLabelAbove) ? 1 : 0;
    case CmnRegFieldMultilineText: return (m_Flags & CmnRegFieldMultilineLabelAbove) ? 1 : 0;
    default: return 0;
    }
}

CCmnRegSubstitution CCmnRegFieldDef::FormatValue(const QVariant &value, int forms, int mode) const
{
    CCmnRegSubstitution result;
    // An invalid value gives a substitution with no forms set.
    if (!value.isValid())
        return result;
    const bool wantHtml = forms & CCmnRegSubstitution::FormHtml;
    const bool wantLines = forms & CCmnRegSubstitution::FormLines;
    // Multiline text is laid out as paragraphs, except in mode 2, where it goes through
    // OneLineText and is cut at kOneLineLimit.
    if (m_Type == CmnRegFieldMultilineText && mode != 2)
        return FormatParagraphs(value, forms);

    const QString text = m_Type == CmnRegFieldText ? CmnApplyLetterCase(value.toString(), m_TextLetterCase)
                                                   : OneLineText(value);
    // Only when asked: exports and lists ask for the text of every cell.
    QString html;
    if (wantHtml || wantLines) {
        html = CmnHtmlEscape(text);
        // A Text field without word wrap keeps its blanks non-breaking in both the HTML and the
        // lines form.
        if (m_Type == CmnRegFieldText && !(m_Flags & CmnRegFieldWordWrap))
            html = NonBreakingBlanks(html);
    }
    if (forms & CCmnRegSubstitution::FormText) {
        result.m_Text = text;
        result.m_Forms |= CCmnRegSubstitution::FormText;
    }
    if (wantHtml) {
        result.m_Html = html;
        result.m_Forms |= CCmnRegSubstitution::FormHtml;
    }
    if (wantLines) {
        // The lines form of a one-line value is a single line holding its HTML.
        result.m_Lines = QStringList{html};
        result.m_Forms |= CCmnRegSubstitution::FormLines;
    }
    return result;
}

QString CCmnRegFieldDef::OneLineText(const QVariant &value) const
{
    QString text;
    QString suffix;
    switch (m_Type) {
    case CmnRegFieldBoolean:
        text = value.toBool() ? m_TrueText : m_FalseText;
        break;
    case CmnRegFieldInteger:
        text = IntegerText(value);
        suffix = m_IntSuffix;
        break;
    case CmnRegFieldNumber:
        text = CmnDoubleToString(value.toDouble(), m_NumberDecimals);
        suffix = m_NumberSuffix;
        break;
    case CmnRegFieldPercentage:
        text = CmnPercentToString(value.toDouble(), m_PercentDecimals);
        break;
    case CmnRegFieldDate:
        text = DateText(value, CmnDateBoxFormat(QString()));
        break;
    case CmnRegFieldMultilineText:
        text = CmnApplyLetterCase(value.toString(), m_MultilineLetterCase)
                   .split(QLatin1Char('\n'))
                   .join(QLatin1Char(' '));
        // Cut to 50 characters in all: a 60-character text keeps its first 47 and gets "...".
        if (text.size() > kOneLineLimit)
            text = text.left(kOneLineLimit - 3) + QStringLiteral("...");
        break;
    default:
        text = value.toString();
        break;
    }
    return WithSuffix(text, suffix);
}

CCmnRegSubstitution CCmnRegFieldDef::FormatParagraphs(const QVariant &value, int forms) const
{
    CCmnRegSubstitution result;
    // The text form keeps the line breaks and applies only the letter case.
    const QString text = CmnApplyLetterCase(value.toString(), m_MultilineLetterCase);
    if (forms & CCmnRegSubstitution::FormText) {
        result.m_Text = text;
        result.m_Forms |= CCmnRegSubstitution::FormText;
    }
    // When only text is wanted, the paragraph work is skipped.
    if (!(forms & (CCmnRegSubstitution::FormHtml | CCmnRegSubstitution::FormLines)))
        return result;

    const bool reflow = m_Flags & CmnRegFieldFormatParagraphs;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QStringList lines;
    // Paragraphs are cut from the raw value and the letter case is applied to each one afterwards.
    // With reflow, a paragraph's lines and runs of white space collapse into one line: "a  b\nc"
    // gives "a b c".
    for (QStringList paragraph : Paragraphs(value.toString())) {
        if (reflow)
            paragraph = QStringList{
                paragraph.join(QLatin1Char(' ')).split(whiteSpace, Qt::SkipEmptyParts).join(QLatin1Char(' '))};
        if (m_MultilineLetterCase != 0)
            paragraph = CmnApplyLetterCaseToList(paragraph, m_MultilineLetterCase);
        for (const QString &line : paragraph)
            lines.append(reflow ? CmnHtmlEscape(line) : NonBreakingBlanks(CmnHtmlEscape(line)));
    }
    if (forms & CCmnRegSubstitution::FormLines) {
        result.m_Lines = lines;
        result.m_Forms |= CCmnRegSubstitution::FormLines;
    }
    if (forms & CCmnRegSubstitution::FormHtml) {
        // Rich text would run the lines together; keep them apart as the lines form does.
        result.m_Html = CmnJoinNonEmpty(lines, QStringLiteral("<br/>"));
        result.m_Forms |= CCmnRegSubstitution::FormHtml;
    }
    return result;
}

QPair<QString, QString> CCmnRegFieldDef::GetExportTexts(const QVariant &value,
                                                         const CCmnExportCellFormat &format) const
{
    // A fresh texts object that does not remember dates; both texts are copied into the pair
    // before it goes, since they may point into its buffers.
    CCmnRegExportCellTexts texts;
    MakeExportTexts(value, format, texts);
    return {texts.Value(), texts.Display()};
}

void CCmnRegFieldDef::MakeExportTexts(const QVariant &value, const CCmnExportCellFormat &format,
                                      CCmnRegExportCellTexts &texts) const
{
    // Asks for both texts, whatever the type.
    ExportTextsMaker(CmnExportCellBothTexts)(*this, value, format, texts);
}

namespace {

// The makers of a cell's export texts, one for each type, each asked only of
// a stored value. The display text is what FormatValue gives as text. Exports
// ask this of every cell, so numbers are written straight into the buffers,
// the display text reuses the value text where it can, stored texts are not
// copied, and a text the format does not write is not made.
using TExportTexts = CCmnRegExportCellTexts;

void MakeDateTexts(const CCmnRegFieldDef &, const QVariant &value, const CCmnExportCellFormat &format,
                   TExportTexts &texts)
{
    // An empty date gives two empty texts. Without memory the date is formatted anew for each
    // cell. With memory a remembered text is reused, or else the text is formatted once through
    // the cached formatter and stored under DateKey.
    const CCmnDate date = DateOf(value);
    if (date.IsEmpty()) {
        texts.SetEmpty();
    } else if (!texts.RemembersDates()) {
        texts.NewValue() = DateText(value, format.m_Text);
        texts.DisplayValue();
    } else {
        const quint64 key = CCmnRegExportCellTexts::DateKey(date);
        if (!texts.SetRememberedDate(key))
            texts.SetDate(key, texts.DateFormatter(format.m_Text).Format(date, CmnDateCalendarGregorian));
    }
}

void MakeBooleanTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                      TExportTexts &texts)
{
    // Static, so the shared pointers outlive the cell. The display points at the definition's own
    // true or false text, so the definition must outlive the use of the texts.
    static const QString kTrue = QStringLiteral("1");
    static const QString kFalse = QStringLiteral("0");
    const bool yes = BoolOf(value);
    texts.SetShared(yes ? kTrue : kFalse, yes ? def.m_TrueText : def.m_FalseText);
}

// The display text of a number after its value text: with its suffix when it
// has one, else the value text itself.
template <int Texts>
void FinishNumberTexts(TExportTexts &texts, const QString &suffix)
{
    // When only the value is wanted, the display stays empty; otherwise it is built from the value
    // text.
    if constexpr (Texts == CmnExportCellValueText)
        texts.SetDisplayEmpty();
    else
        AppendDisplayWithSuffix(texts, suffix);
}

template <int Texts>
void MakeIntegerTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                      TExportTexts &texts)
{
    // The value is written even when only the display is wanted, as AppendDisplayWithSuffix reads
    // it.
    CmnSetInt64Text(texts.ValueBuffer(), IntegerOf(value));
    FinishNumberTexts<Texts>(texts, def.m_IntSuffix);
}

// The value text of a number or fraction: the number as the register holds it,
// every digit, for the files that programs read back. A number the field shows
// with 3 decimals must not come back rounded to them.
template <int Texts>
void MakeHeldNumberText(const QVariant &value, TExportTexts &texts)
{
    // A held float goes to the float writer rather than being widened first; any other value is
    // read as a double.
    if constexpr ((Texts & CmnExportCellValueText) == 0)
        texts.SetValueEmpty();
    else if (Holds<float>(value))
        CmnSetExactFloatText(texts.ValueBuffer(), value.data_ptr().get<float>());
    else
        CmnSetExactDoubleText(texts.ValueBuffer(), NumberOf(value));
}

// A number's two texts are written apart, each only when asked for: the value
// as held, and the display with the field's decimals and suffix, for pages.
template <int Texts>
void MakeNumberTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                     TExportTexts &texts)
{
    MakeHeldNumberText<Texts>(value, texts);
    if constexpr ((Texts & CmnExportCellDisplayText) != 0) {
        QString &display = texts.DisplayBuffer();
        // Written in the display buffer with the field's decimals; the suffix follows after a
        // space only when it is non-empty.
        CmnSetDoubleText(display, NumberOf(value), def.m_NumberDecimals);
        if (!def.m_NumberSuffix.isEmpty()) {
            display += QLatin1Char(' ');
            display += def.m_NumberSuffix;
        }
    } else {
        texts.SetDisplayEmpty();
    }
}

// A percentage's value is the fraction as held; its display the percentage
// with the field's decimals.
template <int Texts>
void MakePercentageTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                         TExportTexts &texts)
{
    MakeHeldNumberText<Texts>(value, texts);
    if constexpr ((Texts & CmnExportCellDisplayText) != 0)
        CmnSetPercentText(texts.DisplayBuffer(), NumberOf(value), def.m_PercentDecimals);
    else
        texts.SetDisplayEmpty();
}

void MakeTextTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                   TExportTexts &texts)
{
    // Only an unconverted stored QString is shared: the texts then point into the variant, which
    // must stay alive while they are used. Any other text goes to the value buffer with the letter
    // case applied.
    if (def.m_TextLetterCase == CmnLetterCaseNone && StoredTypeId(value) == QMetaType::QString) {
        const QString &text = value.data_ptr().get<QString>();
        texts.SetShared(text, text);
    } else {
        texts.NewValue() = CmnApplyLetterCase(value.toString(), def.m_TextLetterCase);
        texts.DisplayValue();
    }
}

void MakeFormattedTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &,
                        TExportTexts &texts)
{
    // Choice, Multiline and unknown types go through FormatValue's text form in mode 0, so
    // Multiline text keeps its line breaks.
    texts.NewValue() = def.FormatValue(value, CCmnRegSubstitution::FormText, 0).m_Text;
    texts.DisplayValue();
}

// The number makers as class templates, so that StoredMakerFor can choose
// among a type's three.
template <int Texts>
struct SIntegerMaker
{
    // A function pointer as a static member, so that StoredMakerFor can take the maker as a
    // template template parameter.
    static constexpr CCmnRegFieldDef::TExportTextsMaker Make = MakeIntegerTexts<Texts>;
};
template <int Texts>
struct SNumberMaker
{
    static constexpr CCmnRegFieldDef::TExportTextsMaker Make = MakeNumberTexts<Texts>;
};
template <int Texts>
struct SPercentageMaker
{
    static constexpr CCmnRegFieldDef::TExportTextsMaker Make = MakePercentageTexts<Texts>;
};

// A maker that first sets the texts of a cell without a value.
template <CCmnRegFieldDef::TExportTextsMaker Maker>
void MakeStoredTexts(const CCmnRegFieldDef &def, const QVariant &value, const CCmnExportCellFormat &format,
                     TExportTexts &texts)
{
    // An invalid value gets empty texts before any maker runs, so the makers may assume a stored
    // value.
    if (!value.isValid())
        texts.SetEmpty();
    else
        Maker(def, value, format, texts);
}

template <template <int> class TMaker>
CCmnRegFieldDef::TExportTextsMaker StoredMakerFor(int which)
{
    // Value only, display only, and anything else as both: three instantiations per number type.
    switch (which) {
    case CmnExportCellValueText: return MakeStoredTexts<TMaker<CmnExportCellValueText>::Make>;
    case CmnExportCellDisplayText: return MakeStoredTexts<TMaker<CmnExportCellDisplayText>::Make>;
    default: return MakeStoredTexts<TMaker<CmnExportCellBothTexts>::Make>;
    }
}

} // namespace

// Chosen once per column. `texts` matters only for number types; every other type always sets both
// texts.
CCmnRegFieldDef::TExportTextsMaker CCmnRegFieldDef::ExportTextsMaker(int texts) const
{
    switch (m_Type) {
    case CmnRegFieldDate: return MakeStoredTexts<MakeDateTexts>;
    case CmnRegFieldBoolean: return MakeStoredTexts<MakeBooleanTexts>;
    case CmnRegFieldInteger: return StoredMakerFor<SIntegerMaker>(texts);
    case CmnRegFieldNumber: return StoredMakerFor<SNumberMaker>(texts);
    case CmnRegFieldPercentage: return StoredMakerFor<SPercentageMaker>(texts);
    case CmnRegFieldText: return MakeStoredTexts<MakeTextTexts>;
    default: return MakeStoredTexts<MakeFormattedTexts>;
    }
}

namespace {

void PrefetchDateTexts(const QVariant &value, const CCmnRegExportCellTexts &texts)
{
    // Only when dates are remembered and the value holds a CCmnDate itself; the same DateKey as
    // MakeDateTexts, so it touches the slot that is looked in first.
    if (texts.RemembersDates() && Holds<CCmnDate>(value))
        texts.PrefetchDate(CCmnRegExportCellTexts::DateKey(value.data_ptr().get<CCmnDate>()));
}

void PrefetchTextTexts(const QVariant &value, const CCmnRegExportCellTexts &)
{
#if defined(__GNUC__)
    // Only a directly held QString has its characters fetched ahead of the maker that shares them.
    if (StoredTypeId(value) == QMetaType::QString)
        __builtin_prefetch(value.data_ptr().get<QString>().constData());
#else
    Q_UNUSED(value);
#endif
}

} // namespace

CCmnRegFieldDef::TExportTextsPrefetcher CCmnRegFieldDef::ExportTextsPrefetcher() const
{
    switch (m_Type) {
    case CmnRegFieldDate: return PrefetchDateTexts;
    case CmnRegFieldText: return PrefetchTextTexts;
    // Null means nothing to prefetch, so a caller must test it before calling.
    default: return nullptr;
    }
}

CCmnExportCellFormat CCmnRegFieldDef::GetColumnType() const
{
    return CCmnExportCellFormat{CmnRegFieldColumnKind(m_Type), 0, -1, CmnDefaultDateInputFormat()};
}

void CCmnRegFieldDef::Write(QDataStream &stream) const
{
    // The order of these writes is the stream format, and Read reads them in the same order; the
    // type is written in 8 bits and the flags in 32.
    stream << kFieldDefTag << kFieldDefVersion << quint8(m_Type) << quint32(m_Flags);
    stream << m_TextDefault << quint8(m_TextLetterCase) << ToInt16(m_TextWidth) << m_SharedListName;
    stream << m_TrueText << m_FalseText << m_NotGivenText;
    stream << m_Choices << m_ChoiceDefault << quint8(m_ChoiceStyle);
    stream << m_IntMin << m_IntMax << m_IntDefault << m_IntSuffix;
    stream << m_NumberMin << m_NumberMax << m_NumberDefault << m_NumberSuffix << ToInt8(m_NumberDecimals);
    stream << m_PercentMin << m_PercentMax << m_PercentDefault << ToInt8(m_PercentDecimals);
    m_DateDefault.Write(stream);
    stream << m_MultilineDefault << quint8(m_MultilineLetterCase) << ToInt16(m_MultilineWidth)
           << ToInt16(m_MultilineLines);
}

bool CCmnRegFieldDef::Read(QDataStream &stream)
{
    quint8 tag = 0;
    quint8 version = 0;
    stream >> tag >> version;
    // Older versions are accepted and newer ones refused, as is a stream that failed on the
    // header.
    if (stream.status() != QDataStream::Ok || tag != kFieldDefTag || version > kFieldDefVersion)
        return false;

    quint8 type = 0;
    quint8 letterCase = 0;
    quint8 style = 0;
    qint16 width = 15;
    qint8 decimals = 0;
    // The stream's flags replace the held ones, percentage-limit bits included, as Reset is not
    // called.
    stream >> type >> m_Flags;
    m_Type = KnownOrFirst(type, CmnRegFieldMultilineText);
    CmnReadString(stream, m_TextDefault);
    stream >> letterCase;
    m_TextLetterCase = KnownOrFirst(letterCase, CmnLetterCaseSentence);
    // Version 0 has no width, so Reset's 15 stands.
    m_TextWidth = 15;
    if (version >= 1) {
        stream >> width;
        m_TextWidth = AtLeastOne(width);
    }
    m_SharedListName.clear();
    // The shared list name exists only from version 2.
    if (version >= 2)
        CmnReadString(stream, m_SharedListName);
    CmnReadString(stream, m_TrueText);
    CmnReadString(stream, m_FalseText);
    CmnReadString(stream, m_NotGivenText);
    CmnRegReadStringList(stream, m_Choices);
    CmnReadString(stream, m_ChoiceDefault);
    // Version 0 has no style, so it reads as a pulldown menu.
    m_ChoiceStyle = CmnRegChoicePulldown;
    if (version >= 1) {
        stream >> style;
        m_ChoiceStyle = KnownOrFirst(style, CmnRegChoiceRadio3);
    }
    stream >> m_IntMin >> m_IntMax >> m_IntDefault;
    CmnReadString(stream, m_IntSuffix);
    stream >> m_NumberMin >> m_NumberMax >> m_NumberDefault;
    CmnReadString(stream, m_NumberSuffix);
    // Read as a signed byte, then clamped by ValidDecimals.
    stream >> decimals;
    m_NumberDecimals = ValidDecimals(decimals);
    stream >> m_PercentMin >> m_PercentMax >> m_PercentDefault >> decimals;
    m_PercentDecimals = ValidDecimals(decimals);
    // The date is read only from a sound stream, and a date that fails to read marks the stream as
    // corrupt.
    if (stream.status() == QDataStream::Ok && !m_DateDefault.Read(stream))
        stream.setStatus(QDataStream::ReadCorruptData);
    // Reset to Reset's values first, so a version-0 stream gets them.
    m_MultilineDefault.clear();
    m_MultilineLetterCase = 0;
    m_MultilineWidth = 30;
    m_MultilineLines = 3;
    if (version >= 1) {
        qint16 lines = 3;
        CmnReadString(stream, m_MultilineDefault);
        stream >> letterCase >> width >> lines;
        m_MultilineLetterCase = KnownOrFirst(letterCase, CmnLetterCaseSentence);
        m_MultilineWidth = AtLeastOne(width);
        m_MultilineLines = AtLeastOne(lines);
    }
    // True says only that the header matched; a short or corrupt body shows in the stream's
    // status.
    return true;
}

QString CmnRegFieldTypeName(int type)
{
    const STypeInfo *info = TypeInfo(type);
    return info ? QString::fromLatin1(info->m_Name) : QStringLiteral("??");
}

QString CmnRegChoiceStyleName(int style)
{
    switch (style) {
    case CmnRegChoicePulldown: return QStringLiteral("Pulldown Menu");
    case CmnRegChoiceRadio1: return QStringLiteral("Radio Buttons (1 Column)");
    case CmnRegChoiceRadio2: return QStringLiteral("Radio Buttons (2 Columns)");
    case CmnRegChoiceRadio3: return QStringLiteral("Radio Buttons (3 Columns)");
    default: return QStringLiteral("??");
    }
}

int CmnRegFieldColumnKind(int type)
{
    const STypeInfo *info = TypeInfo(type);
    // An unknown type gets column kind 0, the same as Text.
    return info ? info->m_ColumnKind : 0;
}
