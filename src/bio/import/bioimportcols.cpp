/*
 * Holds a text import's column set and its options, and turns them to and from a single text form.
 * SetDefaults seeds the options: sex words from the terminology plus one species' words, and the
 * default date format. ToString writes a version item, one numbered item per column and the
 * options, joined by ';'. FromString resets to the defaults, then reads items in any order. The
 * free functions validate a column list, name fields and types for display, and build the message
 * for a column choice the file does not prove.
 */
#include "bioimportcols.h"

#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnframework.h"

#include <QStringList>
#include <algorithm>

namespace {

// Column numbers FromString accepts run from 1 to this; any larger number is skipped, so a column
// list read back never exceeds 255 entries.
constexpr qint32 kMaxColumns = 255;

// Individual word (upper case), male word, female word, male letter, female letter.
constexpr const char *kSexWordRows[] = {
    "DOG,DOG,BITCH,D,B",      "COW,BULL,COW,B,C",  "RABBIT,BUCK,DOE,B,D",
    "HORSE,STALLION,MARE,S,M", "SHEEP,RAM,EWE,R,E", "PIG,BOAR,SOW,B,S",
};

// The first item of the text form. FromString refuses any text whose first item is not exactly
// this.
const QString kVersionItem = QStringLiteral("0");

QString Flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// A value of the text form cannot hold the item separator, nor a ":" that a
// reader could take for the end of the key.
QString StrippedValue(QString value)
{
    // For example, "N/A;x:y" becomes "N/Axy".
    value.remove(QLatin1Char(':'));
    value.remove(QLatin1Char(';'));
    return value;
}

// Any nonzero base-10 integer is true; text that does not parse reads as 0, so "yes" is false.
bool FlagValue(const QString &value)
{
    return value.toLongLong(nullptr, 10) != 0;
}

// "field,type,label" with both numbers in range; otherwise an Ignore column.
CBioImportCol ColumnFromText(const QString &text)
{
    // The label is everything after the second comma, so it may hold commas. For example, " 5 , 2
    // ,Born" gives field 5, type 2 and label "Born" when both numbers lie in range.
    const qsizetype first = text.indexOf(QLatin1Char(','));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char(','), first + 1);
    // Fewer than two commas, including the empty text of a column number never given, yields a
    // default-constructed column.
    if (second < 0)
        return CBioImportCol();
    bool fieldOk = false;
    bool typeOk = false;
    // The numbers are trimmed, so spaces around them are allowed; the label is kept untrimmed.
    const qint32 field = QStringView(text).left(first).trimmed().toInt(&fieldOk, 10);
    const qint32 type = QStringView(text).mid(first + 1, second - first - 1).trimmed().toInt(&typeOk, 10);
    if (!fieldOk || !typeOk || field < BioImportFieldId || field > BioImportFieldSuffix || type < BioImportTypeText
        || type > BioImportTypeNumber)
        return CBioImportCol();
    return CBioImportCol{field, type, text.mid(second + 1)};
}

} // namespace

CBioImportCols::CBioImportCols()
{
    SetDefaults();
}

void CBioImportCols::SetDefaults()
{
    // Every option is reset here, and FromString relies on that: options absent from the text keep
    // these defaults.
    m_Cols.clear();
    m_CaseSensitiveIds = false;
    m_CreateIdField = false;
    m_CreateLineNumberField = false;
    m_NullId.clear();

    // Each list starts with the terminology's upper-case one-letter and full words. The words of
    // the row whose first item equals the animal term are then appended.
    QStringList male{GetBioTerm(BioTermMale, BioTermUpperCase | BioTermOneLetter),
                     GetBioTerm(BioTermMale, BioTermUpperCase)};
    QStringList female{GetBioTerm(BioTermFemale, BioTermUpperCase | BioTermOneLetter),
                       GetBioTerm(BioTermFemale, BioTermUpperCase)};
    const QString individual = GetBioTerm(BioTermAnimal, BioTermUpperCase);
    // Only the first matching row is used. If no row matches, the lists hold the terminology's
    // words alone.
    for (const char *row : kSexWordRows) {
        const QStringList items = QString::fromLatin1(row).split(QLatin1Char(','));
        if (items.at(0) != individual)
            continue;
        male.append(items.at(1));
        female.append(items.at(2));
        const QString &maleLetter = items.at(3);
        const QString &femaleLetter = items.at(4);
        const auto taken = [&](const QString &letter) { return male.contains(letter) || female.contains(letter); };
        // A letter that already means something would make the sex column ambiguous.
        if (!maleLetter.isEmpty() && !femaleLetter.isEmpty() && !taken(maleLetter) && !taken(femaleLetter)) {
            // For "PIG,BOAR,SOW,B,S", B and S are added only when neither is already in either
            // list; were the terminology's female letter "S", both would be left out.
            male.append(maleLetter);
            female.append(femaleLetter);
        }
        break;
    }
    // The options hold the words as comma-separated text.
    m_MaleWords = male.join(QLatin1Char(','));
    m_FemaleWords = female.join(QLatin1Char(','));
    m_DateFormat = CmnDefaultDateInputFormat();
    m_TiedDateFormats.clear();
    m_NoParentWords.clear();
}

QString CBioImportCols::ToString() const
{
    // Layout: "0", then "n:field,type,label" with n counted from 1, then seven option items. A
    // column of field 1, type 1, label "Tag, no" gives "0;1:1,1,Tag no;cs:0;…". Commas are removed
    // from the label, and colons and semicolons from the whole item. The tied date formats and
    // no-parent words are not part of the text form.
    QStringList items{kVersionItem};
    for (qsizetype i = 0; i < m_Cols.size(); ++i) {
        const CBioImportCol &col = m_Cols.at(i);
        QString label = col.m_Label;
        label.remove(QLatin1Char(','));
        items.append(QString::number(i + 1) + QLatin1Char(':')
                     + StrippedValue(QStringLiteral("%1,%2,").arg(col.m_Field).arg(col.m_Type) + label));
    }
    // Values are stripped like column items, so a word list holding ':' or ';' cannot split an
    // item or end a key early.
    const auto option = [&items](const char *key, const QString &value) {
        items.append(QLatin1String(key) + QLatin1Char(':') + StrippedValue(value));
    };
    option("cs", Flag(m_CaseSensitiveIds));
    option("addidfield", Flag(m_CreateIdField));
    option("addlinenumberfield", Flag(m_CreateLineNumberField));
    option("nullid", m_NullId);
    option("male", m_MaleWords);
    option("female", m_FemaleWords);
    option("dateformat", m_DateFormat);
    return items.join(QLatin1Char(';'));
}

bool CBioImportCols::FromString(const QString &text)
{
    // Because of the reset, a false return leaves the defaults in place.
    SetDefaults();
    const QList<QStringView> items = QStringView(text).split(QLatin1Char(';'));
    // Splitting empty text gives one empty item, which is not "0", so empty text is refused.
    if (items.isEmpty() || items.first() != kVersionItem)
        return false;

    QStringList columnTexts;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QStringView item = items.at(i).trimmed();
        const qsizetype colon = item.indexOf(QLatin1Char(':'));
        // Items with no colon, or with an empty key, are skipped. Where a key repeats, the later
        // item wins.
        if (colon <= 0)
            continue;
        // Keys match regardless of case; values are trimmed.
        const QString key = item.left(colon).toString().toLower();
        const QString value = item.mid(colon + 1).trimmed().toString();
        if (key == QLatin1String("cs")) {
            m_CaseSensitiveIds = FlagValue(value);
        } else if (key == QLatin1String("addidfield")) {
            m_CreateIdField = FlagValue(value);
        } else if (key == QLatin1String("addlinenumberfield")) {
            m_CreateLineNumberField = FlagValue(value);
        } else if (key == QLatin1String("nullid")) {
            m_NullId = value;
        } else if (key == QLatin1String("male")) {
            m_MaleWords = value;
        } else if (key == QLatin1String("female")) {
            m_FemaleWords = value;
        } else if (key == QLatin1String("dateformat")) {
            m_DateFormat = value;
        } else if (key.at(0).isDigit()) {
            bool ok = false;
            const qint32 index = key.toInt(&ok, 10) - 1;
            if (!ok || index < 0 || index >= kMaxColumns)
                continue;
            // Padding lets column numbers arrive out of order or with gaps. Keys 3 and 1 alone
            // give three entries; the empty second one becomes a default column.
            while (columnTexts.size() <= index)
                columnTexts.append(QString());
            columnTexts[index] = value;
        }
    }
    // Columns are built only after every item is read, so the order of the numbered items does not
    // matter.
    for (const QString &columnText : std::as_const(columnTexts))
        m_Cols.append(ColumnFromText(columnText));
    return true;
}

qint32 CBioImportCols::IndexOfField(qint32 field, qint32 start) const
{
    // A negative start counts as 0. Returns the first match at or after start, or -1 if there is
    // none; pass the last match plus one to find the next.
    for (qint32 i = qMax(start, 0); i < m_Cols.size(); ++i) {
        if (m_Cols.at(i).m_Field == field)
            return i;
    }
    return -1;
}

bool BioImportKeepsGuessedValues(qint32 field)
{
    switch (field) {
    case BioImportFieldSex:
    case BioImportFieldDateOfBirth:
    case BioImportFieldDateOfDeath:
    case BioImportFieldSireId:
    case BioImportFieldDamId:
    case BioImportFieldSireName:
    case BioImportFieldDamName:
    case BioImportFieldName:
        return true;
    default:
        return false;
    }
}

// Codes not listed give an empty caption. The ID fields add " ID" to the term.
QString BioImportFieldCaption(qint32 field)
{
    const QString id = QStringLiteral(" ID");
    switch (field) {
    case BioImportFieldId:
        return GetBioTerm(BioTermAnimal) + id;
    case BioImportFieldSireId:
        return GetBioTerm(BioTermSire) + id;
    case BioImportFieldDamId:
        return GetBioTerm(BioTermDam) + id;
    case BioImportFieldSex:
        return GetBioTerm(BioTermSex);
    case BioImportFieldDateOfBirth:
        return GetBioTerm(BioTermDateOfBirth);
    case BioImportFieldName:
        return GetBioTerm(BioTermName);
    case BioImportFieldSireName:
        return GetBioTerm(BioTermSire) + QLatin1Char(' ') + GetBioTerm(BioTermName);
    case BioImportFieldDamName:
        return GetBioTerm(BioTermDam) + QLatin1Char(' ') + GetBioTerm(BioTermName);
    case BioImportFieldDateOfDeath:
        return GetBioTerm(BioTermDateOfDeath);
    case BioImportFieldUser:
        return QStringLiteral("User Field");
    case BioImportFieldIgnore:
        return QStringLiteral("Ignore");
    case BioImportFieldTitle:
        return GetBioTerm(BioTermTitle);
    case BioImportFieldSuffix:
        return GetBioTerm(BioTermSuffix);
    default:
        return QString();
    }
}

QString BioImportTypeName(qint32 type)
{
    switch (type) {
    case BioImportTypeText:
        return QStringLiteral("Text");
    case BioImportTypeDate:
        return QStringLiteral("Date");
    case BioImportTypeInteger:
        return QStringLiteral("Integer");
    case BioImportTypeNumber:
        return QStringLiteral("Number");
    default:
        return QString();
    }
}

// Codes not listed allow no type at all.
QList<qint32> BioImportAllowedTypes(qint32 field)
{
    switch (field) {
    case BioImportFieldId:
    case BioImportFieldSireId:
    case BioImportFieldDamId:
    case BioImportFieldSex:
        return {BioImportTypeText, BioImportTypeInteger};
    case BioImportFieldDateOfBirth:
    case BioImportFieldDateOfDeath:
        return {BioImportTypeDate};
    case BioImportFieldName:
    case BioImportFieldSireName:
    case BioImportFieldDamName:
    case BioImportFieldTitle:
    case BioImportFieldSuffix:
        return {BioImportTypeText};
    case BioImportFieldUser:
    case BioImportFieldIgnore:
        return {BioImportTypeText, BioImportTypeDate, BioImportTypeInteger, BioImportTypeNumber};
    default:
        return {};
    }
}

// Every code other than User and Ignore counts as one-column, unknown codes included.
bool BioImportFieldTakesOneColumn(qint32 field)
{
    return field != BioImportFieldUser && field != BioImportFieldIgnore;
}

QString BioValidateImportCols(const QList<CBioImportCol> &cols)
{
    // The type of the first column with each code; a code missing has none.
    constexpr qint32 kCodes = BioImportFieldSuffix + 1;
    // Both arrays are indexed by field code. Codes outside 1..Suffix are skipped. types keeps the
    // type of the first column with each code.
    qint32 counts[kCodes] = {};
    qint32 types[kCodes] = {};
    for (const CBioImportCol &col : cols) {
        if (col.m_Field < 1 || col.m_Field >= kCodes)
            continue;
        if (counts[col.m_Field]++ == 0)
            types[col.m_Field] = col.m_Type;
    }
    const auto caption = [](qint32 field) { return BioImportFieldCaption(field); };
    // Types as the drop-down of the columns page names them.
    const auto type = [](qint32 code) { return QStringLiteral("\"%1\"").arg(BioImportTypeName(code)); };

    // The parents' columns may be missing: a file of animals alone is a list of them.
    if (counts[BioImportFieldId] == 0)
        return QStringLiteral("No column is marked \"%1\": one must be, as it tells the animals apart.")
            .arg(caption(BioImportFieldId));
    // Checks run in a fixed order and only the first failure is returned. For example, with no key
    // column the message is about the key even if other checks would fail too.
    for (qint32 field = 1; field < kCodes; ++field) {
        if (BioImportFieldTakesOneColumn(field) && counts[field] > 1)
            return QStringLiteral("More than one column is marked \"%1\": only one can be.").arg(caption(field));
    }
    // The key's type comes from its first column. A Date or Number key is refused here.
    const qint32 idType = types[BioImportFieldId];
    if (idType != BioImportTypeText && idType != BioImportTypeInteger)
        return QStringLiteral("The \"%1\" column's type must be %2 or %3.")
            .arg(caption(BioImportFieldId), type(BioImportTypeText), type(BioImportTypeInteger));
    // A sire or dam column whose type differs from the key's is refused; for example, an Integer
    // key with a Text sire column.
    for (const qint32 parent : {BioImportFieldSireId, BioImportFieldDamId}) {
        if (counts[parent] > 0 && types[parent] != idType)
            return QStringLiteral("The \"%1\" and \"%2\" columns must have the same type, %3 or %4.")
                .arg(caption(BioImportFieldId), caption(parent), type(BioImportTypeText), type(BioImportTypeInteger));
    }
    const auto mustBe = [&](qint32 field, qint32 type) {
        return counts[field] > 0 && types[field] != type;
    };
    const QString mustBeText = QStringLiteral("The \"%1\" column's type must be %2.");
    const QString needsName = QStringLiteral("A column marked \"%1\" needs one marked \"%2\" too.");
    if (mustBe(BioImportFieldName, BioImportTypeText))
        return mustBeText.arg(caption(BioImportFieldName), type(BioImportTypeText));
    // A parent's name column is refused unless a Name column is also present.
    for (const qint32 parentName : {BioImportFieldSireName, BioImportFieldDamName}) {
        if (mustBe(parentName, BioImportTypeText))
            return mustBeText.arg(caption(parentName), type(BioImportTypeText));
        if (counts[parentName] > 0 && counts[BioImportFieldName] == 0)
            return needsName.arg(caption(parentName), caption(BioImportFieldName));
    }
    for (const qint32 date : {BioImportFieldDateOfBirth, BioImportFieldDateOfDeath}) {
        if (mustBe(date, BioImportTypeDate))
            return mustBeText.arg(caption(date), type(BioImportTypeDate));
    }
    for (const qint32 text : {BioImportFieldTitle, BioImportFieldSuffix}) {
        if (mustBe(text, BioImportTypeText))
            return mustBeText.arg(caption(text), type(BioImportTypeText));
    }
    // An empty string means the list passed every check.
    return QString();
}

// nth counts from 1, as in BioImportUnlabelledColumnName.
QString BioImportUnnamedFieldName(qsizetype nth)
{
    return QStringLiteral("User%1").arg(nth);
}

QString BioImportColumnPlace(qsizetype column)
{
    // Takes the 0-based column, so column 0 reads "Col 1".
    return QStringLiteral("Col %1").arg(column + 1);
}

QString BioImportColumnLabel(const CBioImportCols &cols, qsizetype column)
{
    // column must be below the set's size, because at() is used.
    return BioImportColumnName(cols.m_Cols.at(column).m_Label, cols, column);
}

QString BioImportColumnName(const QString &heading, const CBioImportCols &cols, qsizetype column)
{
    // A non-blank heading wins, trimmed. A blank one falls back to the unlabelled name inside the
    // set, or to the place beyond it.
    if (!heading.trimmed().isEmpty())
        return heading.trimmed();
    return column < cols.m_Cols.size() ? BioImportUnlabelledColumnName(cols, column) : BioImportColumnPlace(column);
}

QString BioImportUnlabelledColumnName(const CBioImportCols &cols, qsizetype column)
{
    const CBioImportCol &col = cols.m_Cols.at(column);
    // Read for a field of the register's own, or left out, it has no name but
    // its place, which the Columns page heads it by.
    if (col.m_Field != BioImportFieldUser)
        return BioImportColumnPlace(column);
    if (!col.m_Label.trimmed().isEmpty())
        return col.m_Label.trimmed();
    // Kept as a field of its own, it is the field the register names "User2"
    // for the second such column, and the breeder finds it under that name.
    const auto unnamed = std::count_if(
        cols.m_Cols.cbegin(), cols.m_Cols.cbegin() + column, [](const CBioImportCol &before) {
            return before.m_Field == BioImportFieldUser && before.m_Label.trimmed().isEmpty();
        });
    // For columns [User "", Ignore, User "Colour", User ""], column 3 has one earlier unlabelled
    // User column, because column 2 is labelled, so it is named "User2".
    return BioImportUnnamedFieldName(unnamed + 1);
}

CBioImportUnprovenDecision CBioImportUnprovenDecision::Of(qint32 field, qsizetype column, const QString &heading,
                                                          const QString &why)
{
    // A sire ID and a sire name column share one phrase, and so do a dam's. Other fields are named
    // by their caption.
    QString decision;
    switch (field) {
    case BioImportFieldId:
        decision = QStringLiteral("the key");
        break;
    case BioImportFieldSireId:
    case BioImportFieldSireName:
        decision = QStringLiteral("the %1's column").arg(GetBioTerm(kBioTermSire, BioTermLowerCase));
        break;
    case BioImportFieldDamId:
    case BioImportFieldDamName:
        decision = QStringLiteral("the %1's column").arg(GetBioTerm(kBioTermDam, BioTermLowerCase));
        break;
    default:
        decision = QStringLiteral("the %1 column").arg(BioImportFieldCaption(field));
        break;
    }
    // A negative column means none was taken, so heading is not used. With column 2, heading
    // "Tag", why "as its values are unique" and the key field, the message reads: the file does
    // not prove the key: the "Tag" column was taken as its values are unique.
    if (column < 0)
        return {field, column,
                QStringLiteral("The file does not prove %1: %2. Choose it on the \"Columns\" page of the import")
                    .arg(decision, why)};
    return {field, column,
            QStringLiteral("The file does not prove %1: the \"%2\" column was taken %3. Where it is another, choose "
                           "it on the \"Columns\" page of the import")
                .arg(decision, heading, why)};
}
