// The import of delimited text into the animal register.
#include "biodelimitedtextimport.h"

#include "bioreg.h"

#include "biobuiltinfields.h"
#include "bioimportcols.h"
#include "bioparentloops.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmnappdescriptor.h"
#include "cmncsvformat.h"
#include "cmncsvrecordreader.h"
#include "cmndate.h"
#include "cmndateparser.h"
#include "cmnmessagelist.h"
#include "cmnprogress.h"
#include "cmnreglayoutitems.h"
#include "cmnreglookuplists.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"
#include "cmntextnumbering.h"
#include "cmntextreader.h"

#include <QBitArray>
#include <QHash>
#include <QIODevice>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <climits>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Over a range of IDs up to this wide the seen IDs are bits; wider, a hash set.
constexpr quint64 kBitArrayRange = 99999999;
constexpr qsizetype kScanLines = 500;
constexpr qsizetype kPassRows = 2000;
constexpr int kPerMille = 1000;

const QString &Cancelled()
{
    static const QString text = QStringLiteral("Cancelled");
    return text;
}

QString AnimalWord()
{
    return GetBioTerm(BioTermAnimal, BioTermLowerCase);
}

QString RoleWord(bool sire)
{
    return GetBioTerm(sire ? BioTermSire : BioTermDam, BioTermLowerCase);
}

QString SexWord(int sex)
{
    return GetBioSexText(sex, BioTermLowerCase);
}

// "line 4" or "lines 1, 2, 7": a name that many rows share names the first few.
QString LinesText(const QList<int> &lines)
{
    constexpr qsizetype kMostLines = 5;
    if (lines.size() == 1)
        return QStringLiteral("line %1").arg(lines.front());
    QStringList texts;
    for (qsizetype i = 0; i < std::min(lines.size(), kMostLines); ++i)
        texts.append(QString::number(lines.at(i)));
    if (lines.size() > kMostLines)
        texts.append(QStringLiteral("%1 more").arg(lines.size() - kMostLines));
    return QStringLiteral("lines %1").arg(texts.join(QStringLiteral(", ")));
}

// Where a parent's name names several animals that may be it: the message says
// which one was taken and by what rule. One pass over the text, so that a name
// holding "%5" stays as it is.
QString SharedNameMessage(int line, const QString &name, const QList<int> &lines, bool sire, int chosenLine)
{
    return QStringLiteral("Line %1, more than one %2 is named %3 (%4): the %5 is the one on line %6 (the first %7 "
                          "of that name, else the first of unknown sex)")
        .arg(QString::number(line), AnimalWord(), name, LinesText(lines), RoleWord(sire),
             QString::number(chosenLine), SexWord(sire ? 1 : 2));
}

// Where the only animals of a parent's name are of the other sex.
QString OtherSexMessage(int line, const QString &name, const QList<int> &lines, bool sire)
{
    return QStringLiteral("Line %1, the %2 %3 is not the %4 of that name (%5): a new %6 %3 was added as the %2")
        .arg(QString::number(line), RoleWord(sire), name, SexWord(sire ? 2 : 1), LinesText(lines),
             SexWord(sire ? 1 : 2));
}

// Where a name without a row of its own names a sire and a dam.
QString BothRolesMessage(int line, const QString &name)
{
    return QStringLiteral("Line %1, %2 is named as a %3 and as a %4 but has no line of its own: a %5 and a %6 of "
                          "that name were added")
        .arg(QString::number(line), name, RoleWord(true), RoleWord(false), SexWord(1), SexWord(2));
}

QString OwnParentMessage(int line, const QString &name, bool sire)
{
    return QStringLiteral("Line %1, %2 is named as its own %3: the %3 was left empty")
        .arg(QString::number(line), name, RoleWord(sire));
}

// IDs as whole numbers: the null ID is the null-ID text's number, 0 when it has none.
struct CNumericIds
{
    using TKey = qint64;
    // Whole numbers are sorted into the ID list; texts are numbered as met.
    static constexpr bool kNumbered = false;

    explicit CNumericIds(const CBioImportCols &cols)
    {
        bool ok = false;
        m_Null = cols.m_NullId.toLongLong(&ok, 10);
        if (!ok)
            m_Null = 0;
    }

    // An empty cell or one that is no whole number is no ID: taking it for 0 would
    // make one record of every such cell, the parent of all their rows.
    qint64 Key(const QString &cell, bool *bad)
    {
        if (cell.isEmpty())
            return m_Null;
        bool ok = false;
        const qint64 id = cell.toLongLong(&ok, 10);
        if (!ok) {
            *bad = true;
            return m_Null;
        }
        return id;
    }
    bool IsNull(qint64 key) const { return key == m_Null; }
    QString Text(qint64 key) const { return QString::number(key); }
    void KeepLetters(qint64, const QString &, bool) {}
    static bool LastKeyWasNew() { return false; }
    QString Letters(qint64 key) const { return Text(key); }
    static bool Less(qint64 a, qint64 b) { return a < b; }
    void Reserve(size_t) {}
    void StoreInputId(CBioRegRecord &record, int fieldId, const QString &, qint64 key) const
    {
        record.SetValue(fieldId, CmnRegValueInteger64, key);
    }

    qint64 m_Null = 0;
};

// IDs as texts: the trimmed cell, upper-cased unless letter case counts. Each
// distinct text gets a number as it is first met, and that number is its place
// in the ID list. Rows then hold and check small integers, and the list needs no
// sort: sorting three string copies per row misses the caches in large files.
// Only the parents that end up unnamed are put in text order, for their names.
struct CTextIds
{
    using TKey = int;
    static constexpr bool kNumbered = true;
    static constexpr int kNone = -1;

    explicit CTextIds(const CBioImportCols &cols)
        : m_Numbers(cols.m_CaseSensitiveIds),
          m_Null(m_Numbers.Folded(cols.m_NullId))
    {
    }

    // An empty cell is no ID whatever the null-ID text, as with numbers: otherwise
    // one record with an empty ID would become the parent of every row whose
    // parent cell is empty.
    int Key(const QString &cell, bool *)
    {
        const QString text = m_Numbers.Folded(cell);
        m_LastWasNew = false;
        if (text.isEmpty() || text == m_Null)
            return kNone;
        const qsizetype before = m_Numbers.Count();
        const int number = m_Numbers.Number(text);
        m_LastWasNew = m_Numbers.Count() != before;
        return number;
    }
    // Whether the last key was met for the first time.
    bool LastKeyWasNew() const { return m_LastWasNew; }
    bool IsNull(int key) const { return key == kNone; }
    const QString &Text(int key) const { return m_Numbers.Text(key); }
    // Where the IDs are the names, the names keep the letters the file gives
    // them; the upper case is only for telling the IDs apart. An animal's own
    // row gives them before a mention as a parent.
    void KeepLetters(int key, const QString &cell, bool own)
    {
        if (key == kNone)
            return;
        if (size_t(key) >= m_Letters.size())
            m_Letters.resize(size_t(key) + 1);
        SLetters &letters = m_Letters[size_t(key)];
        if (letters.m_Text.isNull() || (own && !letters.m_Own))
            letters = SLetters{cell, own};
    }
    const QString &Letters(int key) const
    {
        const size_t index = size_t(key);
        return index < m_Letters.size() && !m_Letters[index].m_Text.isNull() ? m_Letters[index].m_Text : Text(key);
    }
    bool Less(int a, int b) const { return Text(a) < Text(b); }
    // The key of the animal of that name and sex where a name is shared by
    // animals of different sexes; it keeps the name's letters. The text is one no
    // cell can give, as cells are trimmed and it begins with a space.
    int SexVariant(int key, int sex)
    {
        const QString text = QLatin1Char(' ') + Text(key) + QLatin1Char(' ') + QString::number(sex);
        const QString letters = Letters(key);
        const int variant = m_Numbers.Number(text);
        KeepLetters(variant, letters, true);
        return variant;
    }
    void Reserve(size_t texts) { m_Numbers.Reserve(qsizetype(std::min<size_t>(texts, INT_MAX))); }
    size_t Count() const { return size_t(m_Numbers.Count()); }
    void StoreInputId(CBioRegRecord &record, int fieldId, const QString &cell, int) const
    {
        record.SetValue(fieldId, CmnRegValueText, cell);
    }

    struct SLetters
    {
        QString m_Text;
        bool m_Own = false;
    };

    CCmnTextNumbering m_Numbers;
    QString m_Null;
    std::vector<SLetters> m_Letters;
    bool m_LastWasNew = false;
};

// The IDs already met in one pass: bits over a narrow range of whole numbers,
// otherwise a hash set sized for the rows.
class CSeenIds
{
public:
    CSeenIds(qint64 lowest, qint64 highest, qsizetype rows)
        : m_Lowest(lowest)
    {
        m_Bits = quint64(highest) - quint64(lowest) <= kBitArrayRange;
        if (m_Bits)
            m_Array.resize(qsizetype(quint64(highest) - quint64(lowest) + 1));
        else
            m_Hash.reserve(rows);
    }
    // True when the ID was not there yet.
    bool Insert(qint64 id)
    {
        if (!m_Bits) {
            const qsizetype before = m_Hash.size();
            m_Hash.insert(id);
            return m_Hash.size() != before;
        }
        const qsizetype bit = qsizetype(quint64(id) - quint64(m_Lowest));
        if (m_Array.testBit(bit))
            return false;
        m_Array.setBit(bit);
        return true;
    }

private:
    qint64 m_Lowest;
    bool m_Bits;
    QBitArray m_Array;
    QSet<qint64> m_Hash;
};

template <class TKey>
struct TImportRow
{
    int m_Line = 0;
    QSharedPointer<CBioRegRecord> m_Record;
    TKey m_Id{};
    TKey m_Sire{};
    TKey m_Dam{};
    QString m_Name;
};

// The roles in which a row names an ID: each row has one slot per role for
// where that ID is in the ID list.
enum EImportRole { ImportOwnId, ImportSire, ImportDam, ImportRoles };

// One ID a row names, and in which slot: while the ID list is sorted together,
// each row learns where its IDs ended up, instead of searching the list for
// them in every later pass (a search that misses the caches in large files).
template <class TKey>
struct TImportIdRef
{
    TKey m_Key;
    qsizetype m_Slot;
};

// Sorts the references by key. Over keys no wider apart than a few times their
// number, as IDs numbered from 1 are, a count of each key places every reference
// in two linear passes, where a comparison sort grows as n log n.
template <class TKey>
void SortByKey(std::vector<TImportIdRef<TKey>> &refs)
{
    using TRef = TImportIdRef<TKey>;
    constexpr quint64 kMostKeysPerRef = 4;
    if (refs.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(
        refs.cbegin(), refs.cend(), [](const TRef &a, const TRef &b) { return a.m_Key < b.m_Key; });
    const TKey low = lowest->m_Key;
    const quint64 range = quint64(highest->m_Key) - quint64(low);
    if (range >= quint64(refs.size()) * kMostKeysPerRef) {
        std::sort(refs.begin(), refs.end(), [](const TRef &a, const TRef &b) { return a.m_Key < b.m_Key; });
        return;
    }
    // starts[k + 1] counts key k's references, then starts[k] is where they go.
    std::vector<size_t> starts(size_t(range) + 2, 0);
    for (const TRef &ref : refs)
        ++starts[size_t(quint64(ref.m_Key) - quint64(low)) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<TRef> sorted(refs.size());
    for (const TRef &ref : refs)
        sorted[starts[size_t(quint64(ref.m_Key) - quint64(low))]++] = ref;
    refs = std::move(sorted);
}

template <class TKey>
struct TImportIdEntry
{
    TKey m_Key;
    int m_RecordId = 0;
    QString m_Name;
};

// The fields the import made, by column, and the two extra fields; 0 for none.
struct CImportFields
{
    QList<int> m_ColumnFields;
    QList<int> m_ColumnTypes;
    int m_InputIdField = 0;
    int m_LineNumberField = 0;
    // User columns without a field as the register was full, and the extra
    // fields asked for that were not created for that reason.
    int m_Discarded = 0;
    QStringList m_NotCreated;
};

// The widest row of the file: its number of values and its line.
struct CImportWidth
{
    qsizetype m_Values = 0;
    int m_Line = 0;
};

// The comparison words of a sex: upper-cased, split at commas. Empty words never
// match, so a trailing comma does not make empty cells male.
QStringList SexWords(const QString &text)
{
    return text.toUpper().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// A row with nothing in it: no cells, or cells of only spaces and NUL characters
// (a file of NUL bytes reads as one such row).
bool IsBlankRow(const QStringList &cells)
{
    return std::all_of(cells.cbegin(), cells.cend(), [](const QString &cell) {
        return std::all_of(cell.cbegin(), cell.cend(), [](QChar c) { return c.isNull() || c.isSpace(); });
    });
}

// What the file holds before any row is read: the heading's number of columns
// (0 without one) and whether a row follows it.
struct CImportFileStart
{
    qsizetype m_HeadingColumns = 0;
    bool m_HasRows = false;
};

// Values kept beyond a file's columns, enough to tell empty values that
// spreadsheets leave after the last one from a row that is wider.
constexpr qsizetype kImportFieldsKeptBeyondColumns = 4096;

CImportFileStart ReadFileStart(const CCmnCsvFormat &format, CCmnTextReader &reader)
{
    CImportFileStart start;
    CCmnCsvRecordReader records(format, &reader);
    bool header = format.HeaderFlag();
    while (!records.AtEnd() && !reader.HasFailed()) {
        const QStringList cells = records.Next(kImportFieldsKeptBeyondColumns);
        if (IsBlankRow(cells))
            continue;
        if (header) {
            header = false;
            start.m_HeadingColumns = records.LastFieldCount();
            continue;
        }
        start.m_HasRows = true;
        break;
    }
    return start;
}

// Reads the rows, checks their IDs and fills the register: one import in one ID mode.
template <class TIds>
class TDelimitedTextImport
{
public:
    using TKey = typename TIds::TKey;
    using TRow = TImportRow<TKey>;
    using TEntry = TImportIdEntry<TKey>;
    using TRef = TImportIdRef<TKey>;

    TDelimitedTextImport(CBioReg &reg, CCmnProgress *progress, CCmnMessageList &messages, const CBioImportCols &cols,
                         const CImportFields &fields, qsizetype fileColumns)
        : m_Reg(reg), m_Progress(progress), m_Messages(messages), m_Cols(cols), m_Fields(fields), m_Ids(cols),
          m_FileColumns(fileColumns > 0 ? std::max(fileColumns, cols.m_Cols.size()) : kNoHeading),
          m_FieldsKept((m_FileColumns == kNoHeading ? cols.m_Cols.size() : m_FileColumns) + kImportFieldsKeptBeyondColumns),
          m_MaleWords(SexWords(cols.m_MaleWords)), m_FemaleWords(SexWords(cols.m_FemaleWords)),
          m_DateParser(cols.m_DateFormat),
          m_LastTexts(size_t(cols.m_Cols.size())), m_ValuesPerRow(ValuesPerRow(cols, fields)),
          m_NamesFromIds(cols.IndexOfField(BioImportFieldName) < 0),
          m_ByName{false, ByName(cols, BioImportFieldSireId, BioImportFieldSireName),
                   ByName(cols, BioImportFieldDamId, BioImportFieldDamName)},
          m_IdsMayBeNames{false, IdsMayBeNames(cols, BioImportFieldSireId, BioImportFieldSireName),
                          IdsMayBeNames(cols, BioImportFieldDamId, BioImportFieldDamName)}
    {
    }

    // Also fills the lookup lists, or leaves them empty when it fails. Gives the widest row.
    QString Run(const CCmnCsvFormat &format, CCmnTextReader &reader, QIODevice *device, CImportWidth *widest)
    {
        const QScopeGuard giveWidest([&] { *widest = m_Widest; });
        // Each row's values go into the lookup lists as it is read, while its
        // record is in the caches: a pass over a large register afterwards would
        // miss them at every record. Rows dropped later, and every row when none
        // becomes a record, make the lists start again from the register.
        m_Reg.RebuildLookupLists();
        QString result = Import(format, reader, device);
        if (!result.isEmpty() || m_ListedDroppedRows)
            m_Reg.RebuildLookupLists();
        return result;
    }

private:
    QString Import(const CCmnCsvFormat &format, CCmnTextReader &reader, QIODevice *device)
    {
        if (!Scan(format, reader, device))
            return Cancelled();
        if (reader.HasFailed())
            return reader.ErrorText();
        for (const EImportRole role : {ImportSire, ImportDam})
            FindParentsGivenByName(role);
        SeparateNamesBySex();
        DropRowsWithoutId();
        if (!DropDuplicates() || !BuildIdList())
            return Cancelled();
        AddAndLink();
        ReportLoops();
        return QString();
    }

    // A loop of parents is the file's own data and stays as written; the messages
    // name the animals in it, so that the breeder can find and mend it.
    void ReportLoops()
    {
        // The records were added in row order, so their ids rise with the rows.
        const auto lineOf = [this](int id) {
            const auto it = std::lower_bound(m_RecordLines.cbegin(), m_RecordLines.cend(), std::make_pair(id, 0));
            return it != m_RecordLines.cend() && it->first == id ? it->second : 0;
        };
        // Placeholders have no parents, so no loop goes through them.
        for (const QVector<int> &loop : CBioParentLoops::FindAll(std::move(m_Links))) {
            QStringList members;
            for (const int id : loop) {
                const QString name = m_Reg.GetBioRecord(id)->m_Name;
                const int line = lineOf(id);
                members.append(line ? QStringLiteral("%1 (line %2)").arg(name, QString::number(line)) : name);
            }
            m_Messages.Append(QStringLiteral("Self-parenting loop, imported as the file gives it: %1")
                                  .arg(members.join(QStringLiteral(" -> "))));
        }
    }

    bool Cancel() const { return m_Progress && m_Progress->WasCanceled(); }

    static bool ByName(const CBioImportCols &cols, qint32 idField, qint32 nameField)
    {
        return cols.IndexOfField(idField) < 0 && cols.IndexOfField(nameField) >= 0;
    }

    static bool IdsMayBeNames(const CBioImportCols &cols, qint32 idField, qint32 nameField)
    {
        return cols.IndexOfField(BioImportFieldName) >= 0 && cols.IndexOfField(idField) >= 0
               && cols.IndexOfField(nameField) < 0;
    }

    bool IsNameGivenAsId(qint32 field) const
    {
        return (field == BioImportFieldSireId && m_ByName[ImportSire])
               || (field == BioImportFieldDamId && m_ByName[ImportDam]);
    }

    static qint32 IdField(EImportRole role) { return role == ImportSire ? BioImportFieldSireId : BioImportFieldDamId; }

    static TKey &ParentKey(TRow &row, EImportRole role) { return role == ImportSire ? row.m_Sire : row.m_Dam; }
    static TKey ParentKey(const TRow &row, EImportRole role) { return role == ImportSire ? row.m_Sire : row.m_Dam; }

    // An ID column of parents beside a name column may hold the parents' names, as
    // the program's own exports give them: the column is read as names when more
    // of its cells are names of the file's rows than IDs of them. The wizard's
    // sample may not tell, as a file often begins with the animals whose parents
    // are unknown. Most files give IDs that are the rows' own, which is settled
    // without looking at the names.
    void FindParentsGivenByName(EImportRole role)
    {
        if (!m_IdsMayBeNames[role])
            return;
        const qint32 field = IdField(role);
        qsizetype references = 0;
        qsizetype idHits = 0;
        std::vector<bool> ownKeys;
        if constexpr (TIds::kNumbered) {
            ownKeys.assign(m_Ids.Count(), false);
            for (const TRow &row : m_Rows) {
                if (!m_Ids.IsNull(row.m_Id))
                    ownKeys[size_t(row.m_Id)] = true;
            }
        }
        for (const TRow &row : m_Rows) {
            const TKey key = ParentKey(row, role);
            if (m_Ids.IsNull(key))
                continue;
            ++references;
            if constexpr (TIds::kNumbered)
                idHits += ownKeys[size_t(key)] ? 1 : 0;
        }
        qsizetype badCells = 0;
        for (const SBadId &bad : m_BadIds)
            badCells += bad.m_Field == field ? 1 : 0;
        references += badCells;
        // Whole numbers name rows by their IDs; only the cells that are none
        // could be names, so at most the others are IDs.
        if constexpr (!TIds::kNumbered)
            idHits = references - badCells;
        if (references == 0 || idHits * 2 >= references)
            return;

        QSet<QString> names;
        names.reserve(qsizetype(m_Rows.size()));
        for (const TRow &row : m_Rows) {
            if (!m_Ids.IsNull(row.m_Id) && !row.m_Name.isEmpty())
                names.insert(FoldedName(row.m_Name));
        }
        qsizetype nameHits = 0;
        for (const TRow &row : m_Rows) {
            const TKey key = ParentKey(row, role);
            if (!m_Ids.IsNull(key) && names.contains(FoldedName(m_Ids.Text(key))))
                ++nameHits;
        }
        for (const SBadId &bad : m_BadIds) {
            if (bad.m_Field == field && names.contains(FoldedName(bad.m_Cell)))
                ++nameHits;
        }
        if (nameHits <= idHits)
            return;

        // The names take the place of the IDs, in row order, with their letters.
        m_ByName[role] = true;
        std::vector<std::pair<size_t, QString>> &given = m_ParentNames[role];
        given.clear();
        auto bad = m_BadIds.cbegin();
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            TKey &key = ParentKey(m_Rows[i], role);
            if (!m_Ids.IsNull(key))
                given.emplace_back(i, m_Ids.Letters(key));
            key = m_Ids.Key(QString(), nullptr);
            for (; bad != m_BadIds.cend() && bad->m_Row <= i; ++bad) {
                if (bad->m_Row == i && bad->m_Field == field)
                    given.emplace_back(i, bad->m_Cell);
            }
        }
        const qsizetype column = m_Cols.IndexOfField(field);
        const QString label = m_Cols.m_Cols.at(column).m_Label.isEmpty() ? BioImportFieldCaption(field)
                                                                         : m_Cols.m_Cols.at(column).m_Label;
        m_Messages.Append(QStringLiteral("The \"%1\" column holds names, not IDs: each %2 is the %3 of that name")
                              .arg(label, GetBioTerm(role == ImportSire ? BioTermSire : BioTermDam, BioTermLowerCase),
                                   AnimalWord()));
    }

    // Where the names are the IDs, a name is a key only together with the sex:
    // rows that differ in sex are different animals, a sire is looked for among
    // the males and those of unknown sex, a dam among the females and those of
    // unknown sex. Such a name's rows and parents move to a key for each sex;
    // the sex of its first row keeps the name's own key.
    void SeparateNamesBySex()
    {
        if constexpr (TIds::kNumbered) {
            if (!m_NamesFromIds)
                return;
            struct SName
            {
                quint8 m_Sexes = 0;
                qint8 m_First = -1;
                quint8 m_Roles = 0;
                bool m_Told = false;
                int m_Lines[3] = {0, 0, 0};
            };
            const auto bit = [](int sex) { return quint8(1U << sex); };
            std::vector<SName> names(m_Ids.Count());
            bool shared = false;
            for (const TRow &row : m_Rows) {
                if (m_Ids.IsNull(row.m_Id))
                    continue;
                SName &name = names[size_t(row.m_Id)];
                const int sex = std::clamp(row.m_Record->m_Sex, 0, 2);
                if (!(name.m_Sexes & bit(sex)))
                    name.m_Lines[sex] = row.m_Line;
                if (name.m_First < 0)
                    name.m_First = qint8(sex);
                name.m_Sexes |= bit(sex);
                for (const EImportRole role : {ImportSire, ImportDam}) {
                    if (const TKey parent = ParentKey(row, role); !m_Ids.IsNull(parent))
                        names[size_t(parent)].m_Roles |= role == ImportSire ? 1 : 2;
                }
            }
            // Most files name each animal once, as parents of their own sex: nothing to move.
            for (const SName &name : names) {
                const int sexes = std::popcount(unsigned(name.m_Sexes));
                const int fitting = std::popcount(unsigned(name.m_Sexes & (bit(0) | bit(1))));
                const int fittingDam = std::popcount(unsigned(name.m_Sexes & (bit(0) | bit(2))));
                shared = shared || sexes > 1 || (sexes == 0 && name.m_Roles == 3)
                         || ((name.m_Roles & 1) && sexes == 1 && fitting == 0)
                         || ((name.m_Roles & 2) && sexes == 1 && fittingDam == 0);
            }
            if (!shared)
                return;
            const QString animals = GetBioTerm(BioTermAnimal, BioTermPlural | BioTermLowerCase);
            const auto keyOf = [&](int key, int sex) {
                return sex == names[size_t(key)].m_First ? key : m_Ids.SexVariant(key, sex);
            };
            for (TRow &row : m_Rows) {
                if (m_Ids.IsNull(row.m_Id))
                    continue;
                const int key = row.m_Id;
                const int sex = std::clamp(row.m_Record->m_Sex, 0, 2);
                const SName &name = names[size_t(key)];
                if (sex != name.m_First) {
                    if (row.m_Line == name.m_Lines[sex])
                        m_Messages.Append(QStringLiteral("Line %1, %2 (%3) and %2 on line %4 (%5) differ in sex: "
                                                         "they are two %6")
                                              .arg(QString::number(row.m_Line), m_Ids.Letters(key), SexWord(sex),
                                                   QString::number(name.m_Lines[name.m_First]),
                                                   SexWord(name.m_First), animals));
                    row.m_Id = keyOf(key, sex);
                }
                for (const EImportRole role : {ImportSire, ImportDam}) {
                    TKey &parent = ParentKey(row, role);
                    if (m_Ids.IsNull(parent))
                        continue;
                    SName &named = names[size_t(parent)];
                    const bool sire = role == ImportSire;
                    const int roleSex = sire ? 1 : 2;
                    if (named.m_Sexes == 0) {
                        // Without a row, a sire's name and a dam's name are two animals.
                        if (named.m_Roles == 3 && !sire) {
                            if (!named.m_Told)
                                m_Messages.Append(BothRolesMessage(row.m_Line, m_Ids.Letters(parent)));
                            named.m_Told = true;
                            parent = m_Ids.SexVariant(parent, roleSex);
                        }
                        continue;
                    }
                    const quint8 fitting = named.m_Sexes & (bit(0) | bit(roleSex));
                    if (!fitting) {
                        m_Messages.Append(OtherSexMessage(row.m_Line, m_Ids.Letters(parent),
                                                          {named.m_Lines[3 - roleSex]}, sire));
                        parent = m_Ids.SexVariant(parent, roleSex);
                        continue;
                    }
                    const int chosen = (fitting & bit(roleSex)) ? roleSex : 0;
                    if (fitting == (bit(0) | bit(roleSex))) {
                        QList<int> lines{named.m_Lines[0], named.m_Lines[roleSex]};
                        std::sort(lines.begin(), lines.end());
                        m_Messages.Append(SharedNameMessage(row.m_Line, m_Ids.Letters(parent), lines, sire,
                                                            named.m_Lines[chosen]));
                    }
                    parent = keyOf(parent, chosen);
                }
            }
        }
    }

    // The most values a row stores besides the fields' defaults.
    static qsizetype ValuesPerRow(const CBioImportCols &cols, const CImportFields &fields)
    {
        qsizetype count = (fields.m_InputIdField ? 1 : 0) + (fields.m_LineNumberField ? 1 : 0);
        for (qsizetype i = 0; i < cols.m_Cols.size(); ++i) {
            switch (cols.m_Cols.at(i).m_Field) {
            case BioImportFieldDateOfBirth:
            case BioImportFieldDateOfDeath:
            case BioImportFieldTitle:
            case BioImportFieldSuffix:
                ++count;
                break;
            case BioImportFieldUser:
                count += fields.m_ColumnFields.at(i) ? 1 : 0;
                break;
            default:
                break;
            }
        }
        return count;
    }

    bool Scan(const CCmnCsvFormat &format, CCmnTextReader &reader, QIODevice *device)
    {
        // The bar counts per mille of the file, so that files above 2 GiB fit an int.
        const qint64 size = device->size();
        const auto show = [&] {
            if (size > 0)
                m_Progress->SetProgress(int(std::min<qint64>(kPerMille, device->pos() * kPerMille / size)));
        };
        if (m_Progress) {
            m_Progress->NextPhase(QStringLiteral("Scanning file..."));
            m_Progress->SetMaximum(size > 0 ? kPerMille : 0);
        }
        CCmnCsvRecordReader records(format, &reader);
        bool header = format.HeaderFlag();
        qsizetype shownAt = 0;
        while (!records.AtEnd()) {
            const int line = int(std::min<qsizetype>(records.LineIndex() + 1, INT_MAX));
            const QStringList cells = records.Next(m_FieldsKept);
            m_RowValues = records.LastFieldCount();
            if (IsBlankRow(cells))
                continue;
            if (header) {
                header = false;
                continue;
            }
            if (m_Rows.size() == m_Rows.capacity())
                ReserveRows(device->pos(), size);
            ReadRow(line, cells);
            if (m_Progress && records.LineIndex() / kScanLines != shownAt) {
                shownAt = records.LineIndex() / kScanLines;
                show();
                if (Cancel())
                    return false;
            }
        }
        return true;
    }

    // Once some rows are read, room for as many as the rest of the file holds at
    // that rate, so that the rows are not copied into fresh memory at every
    // doubling. The reader is ahead of the rows read, so the guess errs low. A
    // step grows the rows at most eightfold: short rows before one huge field
    // must not make the guess ask for far more memory than the file needs.
    void ReserveRows(qint64 pos, qint64 size)
    {
        constexpr size_t kRowsBeforeGuessing = 4096;
        constexpr double kMostGrowth = 8;
        size_t wanted = std::max<size_t>(m_Rows.size() * 2, 64);
        if (m_Rows.size() >= kRowsBeforeGuessing && pos > 0 && size > pos) {
            const double rows = double(m_Rows.size());
            const double guess = std::min(rows * double(size) / double(pos) * 1.05, rows * kMostGrowth);
            wanted = std::max(wanted, size_t(guess));
        }
        m_Rows.reserve(wanted);
        m_Ids.Reserve(wanted);
    }

    void ReadRow(int line, const QStringList &cells)
    {
        TRow row;
        row.m_Line = line;
        // One allocation for the record and its count instead of two.
        row.m_Record = QSharedPointer<CBioRegRecord>::create(&m_Reg);
        CBioRegRecord &record = *row.m_Record;
        record.ReserveValues(record.GetValues().size() + m_ValuesPerRow);
        if (m_Fields.m_LineNumberField)
            record.SetValue(m_Fields.m_LineNumberField, CmnRegValueInteger, line);
        row.m_Id = row.m_Sire = row.m_Dam = m_Ids.Key(QString(), nullptr);
        if (m_RowValues > m_Widest.m_Values)
            NoteWidth(line, cells);
        if (m_RowValues > m_FileColumns)
            ReportValuesBeyondColumns(line, cells);
        const qsizetype count = std::min(cells.size(), m_Cols.m_Cols.size());
        for (qsizetype i = 0; i < count; ++i) {
            const QString cell = cells.at(i).trimmed();
            bool bad = false;
            switch (m_Cols.m_Cols.at(i).m_Field) {
            case BioImportFieldId:
                row.m_Id = m_Ids.Key(cell, &bad);
                if (m_NamesFromIds) {
                    m_Ids.KeepLetters(row.m_Id, cell, true);
                    // A name met before may be a duplicate, whose message gives it as this line does.
                    if (TIds::kNumbered && !m_Ids.LastKeyWasNew())
                        row.m_Name = cell;
                }
                if (m_Fields.m_InputIdField && !bad && !m_Ids.IsNull(row.m_Id))
                    m_Ids.StoreInputId(record, m_Fields.m_InputIdField, cell, row.m_Id);
                break;
            case BioImportFieldSireId:
                row.m_Sire = m_Ids.Key(cell, &bad);
                KeepParentLetters(ImportSire, row.m_Sire, cell);
                break;
            case BioImportFieldDamId:
                row.m_Dam = m_Ids.Key(cell, &bad);
                KeepParentLetters(ImportDam, row.m_Dam, cell);
                break;
            case BioImportFieldSex: {
                const QString upper = cell.toUpper();
                if (m_MaleWords.contains(upper))
                    record.m_Sex = 1;
                else if (m_FemaleWords.contains(upper))
                    record.m_Sex = 2;
                break;
            }
            case BioImportFieldDateOfBirth:
                StoreDate(record, CBioRegRecord::kDateOfBirthField, i, cell);
                break;
            case BioImportFieldDateOfDeath:
                StoreDate(record, CBioRegRecord::kDateOfDeathField, i, cell);
                break;
            case BioImportFieldName:
                row.m_Name = cell;
                break;
            case BioImportFieldSireName:
                if (!cell.isEmpty())
                    m_ParentNames[ImportSire].emplace_back(m_Rows.size(), cell);
                break;
            case BioImportFieldDamName:
                if (!cell.isEmpty())
                    m_ParentNames[ImportDam].emplace_back(m_Rows.size(), cell);
                break;
            case BioImportFieldUser:
                StoreUserValue(record, i, cell);
                break;
            case BioImportFieldTitle:
                if (!cell.isEmpty())
                    record.SetValue(CBioRegRecord::kTitleField, CmnRegValueText, Repeated(i, cell));
                break;
            case BioImportFieldSuffix:
                if (!cell.isEmpty())
                    record.SetValue(CBioRegRecord::kNameSuffixField, CmnRegValueText, Repeated(i, cell));
                break;
            default:
                break;
            }
            if (bad)
                m_BadIds.push_back(SBadId{m_Rows.size(), m_Cols.m_Cols.at(i).m_Field, cell});
        }
        if (!m_Unread.empty())
            ReportUnreadValues(row);
        if (!m_Ids.IsNull(row.m_Id))
            m_Reg.GetLookupLists().Update(&record, nullptr, CCmnRegLookupLists::RecordAdded);
        m_Rows.push_back(std::move(row));
    }

    // Empty values after the last one, as spreadsheets leave, make no column.
    void NoteWidth(int line, const QStringList &cells)
    {
        // Values past those kept are counted as they are.
        const bool allKept = m_RowValues == cells.size();
        qsizetype width = m_RowValues;
        while (allKept && width > m_Widest.m_Values && IsBlankRow({cells.at(width - 1)}))
            --width;
        if (width > m_Widest.m_Values)
            m_Widest = CImportWidth{width, line};
    }

    // A row with more values than the file has columns loses the rest; empty
    // values after the last one, as spreadsheets leave, carry nothing to lose.
    void ReportValuesBeyondColumns(int line, const QStringList &cells)
    {
        const bool allKept = m_RowValues == cells.size();
        qsizetype last = m_RowValues - 1;
        while (allKept && last >= m_FileColumns && IsBlankRow({cells.at(last)}))
            --last;
        const qsizetype beyond = last + 1 - m_FileColumns;
        if (beyond <= 0)
            return;
        m_Messages.Append(beyond == 1 ? QStringLiteral("Line %1, 1 value beyond the file's %2 columns was left out")
                                            .arg(line)
                                            .arg(m_FileColumns)
                                      : QStringLiteral("Line %1, %2 values beyond the file's %3 columns were left out")
                                            .arg(line)
                                            .arg(beyond)
                                            .arg(m_FileColumns));
    }

    // The letters of a parent's name where it may become one: every one where the
    // IDs are the names, else those first met as a parent where the parents may be
    // given by name (found, they are rows with names of their own).
    void KeepParentLetters(EImportRole role, TKey key, const QString &cell)
    {
        if (m_NamesFromIds || (m_IdsMayBeNames[role] && m_Ids.LastKeyWasNew()))
            m_Ids.KeepLetters(key, cell, false);
    }

    // The cell's text, shared with the same column's text of the row before when
    // the two are equal: owners, colours and titles repeat from row to row, and
    // one shared text is one allocation fewer to keep and to free.
    const QString &Repeated(qsizetype column, const QString &cell)
    {
        QString &last = m_LastTexts[size_t(column)];
        if (last != cell)
            last = cell;
        return last;
    }

    void StoreDate(CBioRegRecord &record, int fieldId, qsizetype column, const QString &cell)
    {
        const CCmnDate date = m_DateParser.Parse(cell, CmnDateCalendarGregorian);
        if (!date.IsEmpty())
            record.SetValue(fieldId, CmnRegValueDate, QVariant::fromValue(date));
        else if (!cell.isEmpty())
            m_Unread.emplace_back(column, cell);
    }

    // The values of the row that did not read as their column's type, named with
    // the row's animal once the row is read: nothing is dropped without a word.
    void ReportUnreadValues(const TRow &row)
    {
        for (const auto &[column, cell] : m_Unread) {
            const CBioImportCol &col = m_Cols.m_Cols.at(column);
            const qint32 type = col.m_Field == BioImportFieldUser ? m_Fields.m_ColumnTypes.at(column)
                                                                  : qint32(BioImportTypeDate);
            const QString what = type == BioImportTypeInteger ? QStringLiteral("a whole number")
                                 : type == BioImportTypeNumber
                                     ? QStringLiteral("a number")
                                     : QStringLiteral("a date in the format %1").arg(m_Cols.m_DateFormat);
            const QString animal = !row.m_Name.isEmpty() ? row.m_Name
                                   : m_Ids.IsNull(row.m_Id) ? QString()
                                                            : QString(m_Ids.Letters(row.m_Id));
            const QString label = col.m_Label.isEmpty() ? BioImportFieldCaption(col.m_Field) : col.m_Label;
            // One pass over the text, so that a value holding "%1" stays as it is.
            m_Messages.Append(QStringLiteral("Line %1, %2: \"%3\" in the \"%4\" column is not %5 and was left out")
                                  .arg(QString::number(row.m_Line), animal, cell, label, what));
        }
        m_Unread.clear();
    }

    void StoreUserValue(CBioRegRecord &record, qsizetype column, const QString &cell)
    {
        const int fieldId = m_Fields.m_ColumnFields.at(column);
        if (!fieldId)
            return;
        bool ok = false;
        switch (m_Fields.m_ColumnTypes.at(column)) {
        case BioImportTypeDate:
            StoreDate(record, fieldId, column, cell);
            break;
        case BioImportTypeInteger:
            if (const int value = cell.toInt(&ok, 10); ok)
                record.SetValue(fieldId, CmnRegValueInteger, value);
            else if (!cell.isEmpty())
                m_Unread.emplace_back(column, cell);
            break;
        case BioImportTypeNumber:
            if (const double value = cell.toDouble(&ok); ok)
                record.SetValue(fieldId, CmnRegValueNumber, value);
            else if (!cell.isEmpty())
                m_Unread.emplace_back(column, cell);
            break;
        default:
            if (!cell.isEmpty())
                record.SetValue(fieldId, CmnRegValueText, Repeated(column, cell));
            break;
        }
    }

    void DropRowsWithoutId()
    {
        const QString animal = AnimalWord();
        auto bad = m_BadIds.cbegin();
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            TRow &row = m_Rows[i];
            // The row's cells that are no whole numbers, but for names given in an ID column.
            QStringList badIds;
            for (; bad != m_BadIds.cend() && bad->m_Row == i; ++bad) {
                if (!IsNameGivenAsId(bad->m_Field))
                    badIds.append(bad->m_Cell);
            }
            if (m_Ids.IsNull(row.m_Id)) {
                m_Messages.Append(QStringLiteral("Line %1, %2 with no ID, ignored").arg(row.m_Line).arg(animal));
                row.m_Record.reset();
            } else {
                if (!badIds.isEmpty())
                    m_Messages.Append(QStringLiteral("Line %1, IDs that are not whole numbers were taken as no ID: %2")
                                          .arg(row.m_Line)
                                          .arg(badIds.join(QStringLiteral(", "))));
                if (m_KeptRows++ == 0)
                    m_Lowest = m_Highest = row.m_Id;
                m_Lowest = std::min(m_Lowest, row.m_Id);
                m_Highest = std::max(m_Highest, row.m_Id);
            }
        }
        m_BadIds = {};
    }

    // The row's animal as the messages name it.
    QString RowName(const TRow &row) const
    {
        if (m_NamesFromIds)
            return m_Ids.Letters(row.m_Id);
        return row.m_Name.isEmpty() ? m_Ids.Text(row.m_Id) : row.m_Name;
    }

    // Every so many rows of a pass: the progress, and whether to go on.
    bool Pass(qsizetype index)
    {
        if (!m_Progress || index % kPassRows != 0)
            return true;
        m_Progress->SetProgress(int(std::min<qsizetype>(index, INT_MAX)));
        return !Cancel();
    }

    void StartPass(const QString &phase)
    {
        if (!m_Progress)
            return;
        m_Progress->NextPhase(phase);
        m_Progress->SetMaximum(int(std::min<size_t>(m_Rows.size(), INT_MAX)));
    }

    bool DropDuplicates()
    {
        StartPass(QStringLiteral("Detecting duplicate IDs..."));
        // Files are often in ID order: while every ID is above the one before,
        // none can be a duplicate and the IDs need no set, which in a large file
        // of wide IDs misses the caches at every row. The set is made, holding
        // the IDs before, at the first ID out of order.
        std::optional<CSeenIds> seen;
        std::optional<TKey> last;
        const QString animal = AnimalWord();
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            TRow &row = m_Rows[i];
            if (!row.m_Record)
                continue;
            if (!seen && (!last || *last < row.m_Id)) {
                last = row.m_Id;
            } else if (!seen) {
                seen.emplace(m_Lowest, m_Highest, m_KeptRows);
                for (size_t before = 0; before < i; ++before) {
                    if (m_Rows[before].m_Record)
                        seen->Insert(m_Rows[before].m_Id);
                }
            }
            if (seen && !seen->Insert(row.m_Id)) {
                // Where the names are the IDs, the name as this line gives it.
                const QString id = m_NamesFromIds && !row.m_Name.isEmpty() ? row.m_Name : m_Ids.Text(row.m_Id);
                m_Messages.Append(QStringLiteral("Line %1, %2 with duplicate ID (%3), ignored")
                                      .arg(row.m_Line)
                                      .arg(animal, id));
                row.m_Record.reset();
                m_ListedDroppedRows = true;
                continue;
            }
            for (const EImportRole role : {ImportSire, ImportDam}) {
                TKey &parent = ParentKey(row, role);
                if (!m_Ids.IsNull(parent) && parent == row.m_Id) {
                    m_Messages.Append(OwnParentMessage(row.m_Line, RowName(row), role == ImportSire));
                    parent = m_Ids.Key(QString(), nullptr);
                }
            }
            if (!Pass(qsizetype(i)))
                return false;
        }
        return true;
    }

    // Every ID a kept row names, its own and its parents', once, sorted; each
    // row learns where its IDs are in the list.
    bool BuildIdList()
    {
        StartPass(QStringLiteral("Building ID list..."));
        if constexpr (TIds::kNumbered) {
            // The numbers are the places already; texts met only in dropped rows
            // get no record, as no kept row asks for them.
            if (!Pass(0))
                return false;
            if (m_Progress)
                m_Progress->NextPhase(QStringLiteral("Sorting IDs..."));
            m_Entries.resize(m_Ids.Count());
            for (size_t i = 0; i < m_Entries.size(); ++i)
                m_Entries[i].m_Key = TKey(i);
            return true;
        }
        std::vector<TRef> refs;
        refs.reserve(size_t(m_KeptRows) * ImportRoles);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const TRow &row = m_Rows[i];
            if (!row.m_Record)
                continue;
            const qsizetype slot = qsizetype(i) * ImportRoles;
            refs.push_back(TRef{row.m_Id, slot + ImportOwnId});
            if (!m_Ids.IsNull(row.m_Sire))
                refs.push_back(TRef{row.m_Sire, slot + ImportSire});
            if (!m_Ids.IsNull(row.m_Dam))
                refs.push_back(TRef{row.m_Dam, slot + ImportDam});
            if (!Pass(qsizetype(i)))
                return false;
        }
        if (m_Progress)
            m_Progress->NextPhase(QStringLiteral("Sorting IDs..."));
        SortByKey(refs);
        size_t distinct = 0;
        for (size_t i = 0; i < refs.size(); ++i)
            distinct += i == 0 || refs[i].m_Key != refs[i - 1].m_Key ? 1 : 0;
        m_Entries.reserve(distinct);
        // The slots are apart from the rows: written in key order they land all
        // over, and a small array of them stays in the caches where the rows do not.
        m_EntryOf.assign(m_Rows.size() * ImportRoles, -1);
        for (const TRef &ref : refs) {
            if (m_Entries.empty() || m_Entries.back().m_Key != ref.m_Key)
                m_Entries.push_back(TEntry{ref.m_Key, 0, QString()});
            m_EntryOf[size_t(ref.m_Slot)] = int(m_Entries.size() - 1);
        }
        return true;
    }

    int EntryOf(size_t row, EImportRole role) const
    {
        if constexpr (TIds::kNumbered) {
            const TRow &r = m_Rows[row];
            const TKey key = role == ImportOwnId ? r.m_Id : role == ImportSire ? r.m_Sire : r.m_Dam;
            return m_Ids.IsNull(key) ? -1 : int(key);
        }
        return m_EntryOf[row * ImportRoles + role];
    }

    void AddAndLink()
    {
        m_RecordLines.reserve(size_t(m_KeptRows));
        m_Links.reserve(size_t(m_KeptRows));
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            if (!m_Rows[i].m_Record)
                continue;
            const int id = m_Reg.AddRecord(m_Rows[i].m_Record, false);
            m_Entries[size_t(EntryOf(i, ImportOwnId))].m_RecordId = id;
            m_RecordLines.emplace_back(id, m_Rows[i].m_Line);
        }
        // A parent without a row of its own takes the sex of the role it is first met in.
        std::vector<std::pair<int, CBioRegRecord *>> placeholders;
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            if (!m_Rows[i].m_Record)
                continue;
            AddPlaceholder(EntryOf(i, ImportSire), 1, placeholders);
            AddPlaceholder(EntryOf(i, ImportDam), 2, placeholders);
        }
        NameEntries();
        LinkByName();
        // Each entry names one record: its row's or its placeholder. Walking those
        // in the order they were made touches the records in memory order, where
        // the ID list's order would jump around a large register.
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            TRow &row = m_Rows[i];
            if (!row.m_Record)
                continue;
            if (const int sire = EntryOf(i, ImportSire); sire >= 0)
                row.m_Record->m_Sire = m_Entries[size_t(sire)].m_RecordId;
            if (const int dam = EntryOf(i, ImportDam); dam >= 0)
                row.m_Record->m_Dam = m_Entries[size_t(dam)].m_RecordId;
            row.m_Record->m_Name = std::move(m_Entries[size_t(EntryOf(i, ImportOwnId))].m_Name);
            m_Links.push_back(CBioParentLoops::SLinks{m_Entries[size_t(EntryOf(i, ImportOwnId))].m_RecordId,
                                                      row.m_Record->m_Sire, row.m_Record->m_Dam});
            // The row lets go of the record while it is in the caches: left to the
            // rows' destructor, that would be one more visit to every record.
            row.m_Record.reset();
        }
        for (const auto &[entry, record] : placeholders)
            record->m_Name = std::move(m_Entries[size_t(entry)].m_Name);
    }

    void AddPlaceholder(int entryIndex, int sex, std::vector<std::pair<int, CBioRegRecord *>> &placeholders)
    {
        if (entryIndex < 0)
            return;
        TEntry &entry = m_Entries[size_t(entryIndex)];
        if (entry.m_RecordId)
            return;
        CBioRegRecord *placeholder = nullptr;
        entry.m_RecordId = AddPlaceholderRecord(sex, QString(), &placeholder);
        placeholders.emplace_back(entryIndex, placeholder);
    }

    // A parent that has no row of its own; its record id.
    int AddPlaceholderRecord(int sex, const QString &name, CBioRegRecord **record)
    {
        auto placeholder = QSharedPointer<CBioRegRecord>::create(&m_Reg);
        placeholder->m_Sex = sex;
        placeholder->m_Name = name;
        const int id = m_Reg.AddRecord(placeholder, false);
        m_Reg.GetLookupLists().Update(placeholder.data(), nullptr, CCmnRegLookupLists::RecordAdded);
        if (record)
            *record = placeholder.data();
        return id;
    }

    QString FoldedName(const QString &name) const { return m_Cols.m_CaseSensitiveIds ? name : name.toUpper(); }

    // Parents that the file gives by name alone, with no column of their IDs (as
    // the program's own exports do). A sire is the first kept row of that name
    // that is male, else the first of unknown sex; a dam likewise with the
    // females; never the row itself. Without one, a placeholder of that name and
    // the role's sex, one for each name and role. Runs while the rows still hold
    // their records and the entries their names.
    void LinkByName()
    {
        if (!m_ByName[ImportSire] && !m_ByName[ImportDam])
            return;
        struct SNamed
        {
            int m_RecordId;
            int m_Line;
            int m_Sex;
        };
        // Most names have one row: the list holds more only for shared names.
        QHash<QString, QList<SNamed>> named;
        named.reserve(m_KeptRows);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const TRow &row = m_Rows[i];
            if (!row.m_Record)
                continue;
            const TEntry &entry = m_Entries[size_t(EntryOf(i, ImportOwnId))];
            if (!entry.m_Name.isEmpty())
                named[FoldedName(entry.m_Name)].append(SNamed{entry.m_RecordId, row.m_Line, row.m_Record->m_Sex});
        }
        // By role, the placeholders made for names, and the names met in each role without a row.
        QHash<QString, int> placeholders[ImportRoles];
        QSet<QString> bothRolesTold;
        QSet<QString> rolesMet[ImportRoles];
        for (const EImportRole role : {ImportSire, ImportDam}) {
            for (const auto &[i, name] : m_ParentNames[role]) {
                if (m_Rows[i].m_Record)
                    rolesMet[role].insert(FoldedName(name));
            }
        }
        // Both roles' names in line order, so that the messages come in that order.
        size_t next[ImportRoles] = {};
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            for (const EImportRole role : {ImportSire, ImportDam}) {
                const auto &names = m_ParentNames[role];
                for (; m_ByName[role] && next[role] < names.size() && names[next[role]].first == i; ++next[role]) {
                    TRow &row = m_Rows[i];
                    if (!row.m_Record)
                        continue;
                    const bool sire = role == ImportSire;
                    const int roleSex = sire ? 1 : 2;
                    const QString &name = names[next[role]].second;
                    const QString key = FoldedName(name);
                    const int own = m_Entries[size_t(EntryOf(i, ImportOwnId))].m_RecordId;
                    const QList<SNamed> candidates = named.value(key);
                    QList<int> lines;
                    QList<int> otherSexLines;
                    const SNamed *chosen = nullptr;
                    bool ownName = false;
                    for (const SNamed &candidate : candidates) {
                        if (candidate.m_RecordId == own) {
                            ownName = true;
                            continue;
                        }
                        if (candidate.m_Sex != 0 && candidate.m_Sex != roleSex) {
                            otherSexLines.append(candidate.m_Line);
                            continue;
                        }
                        lines.append(candidate.m_Line);
                        if (!chosen || (chosen->m_Sex != roleSex && candidate.m_Sex == roleSex))
                            chosen = &candidate;
                    }
                    int parent = 0;
                    if (chosen) {
                        parent = chosen->m_RecordId;
                        if (lines.size() > 1)
                            m_Messages.Append(SharedNameMessage(row.m_Line, name, lines, sire, chosen->m_Line));
                    } else if (ownName && otherSexLines.isEmpty()) {
                        m_Messages.Append(OwnParentMessage(row.m_Line, name, sire));
                    } else {
                        if (!otherSexLines.isEmpty()) {
                            m_Messages.Append(OtherSexMessage(row.m_Line, name, otherSexLines, sire));
                        } else if (!sire && rolesMet[ImportSire].contains(key) && !bothRolesTold.contains(key)) {
                            m_Messages.Append(BothRolesMessage(row.m_Line, name));
                            bothRolesTold.insert(key);
                        }
                        int &placeholder = placeholders[role][key];
                        if (!placeholder)
                            placeholder = AddPlaceholderRecord(roleSex, name, nullptr);
                        parent = placeholder;
                    }
                    (sire ? row.m_Record->m_Sire : row.m_Record->m_Dam) = parent;
                }
            }
        }
    }

    void NameEntries()
    {
        if (m_NamesFromIds) {
            for (TEntry &entry : m_Entries)
                entry.m_Name = m_Ids.Letters(entry.m_Key);
            return;
        }
        // Moved, not copied: the rows' destructor then leaves the names alone
        // instead of visiting every one of them again.
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            TRow &row = m_Rows[i];
            if (row.m_Record && !row.m_Name.isEmpty())
                m_Entries[size_t(EntryOf(i, ImportOwnId))].m_Name = std::move(row.m_Name);
        }
        for (const EImportRole role : {ImportSire, ImportDam}) {
            for (const auto &[i, name] : m_ParentNames[role]) {
                const int parent = EntryOf(i, role);
                if (!m_Rows[i].m_Record || parent < 0)
                    continue;
                TEntry &entry = m_Entries[size_t(parent)];
                if (entry.m_Name.isEmpty())
                    entry.m_Name = name;
            }
        }
        // Entries without a record are texts that only dropped rows named.
        std::vector<size_t> unnamed;
        for (size_t i = 0; i < m_Entries.size(); ++i) {
            if (m_Entries[i].m_RecordId && m_Entries[i].m_Name.isEmpty())
                unnamed.push_back(i);
        }
        std::sort(unnamed.begin(), unnamed.end(),
                  [this](size_t a, size_t b) { return m_Ids.Less(m_Entries[a].m_Key, m_Entries[b].m_Key); });
        int unknown = 0;
        for (const size_t i : unnamed)
            m_Entries[i].m_Name = QStringLiteral("Unknown-%1").arg(++unknown);
    }

    CBioReg &m_Reg;
    CCmnProgress *m_Progress;
    CCmnMessageList &m_Messages;
    const CBioImportCols &m_Cols;
    const CImportFields &m_Fields;
    TIds m_Ids;
    // The columns of the heading, or of the column set where it has more:
    // values beyond them are reported as left out. Without a heading the
    // file's widest row is reported instead, once.
    static constexpr qsizetype kNoHeading = std::numeric_limits<qsizetype>::max();
    const qsizetype m_FileColumns;
    // A row's values past those the import can use are counted, not kept: one
    // line of millions of values must not take memory by the value.
    const qsizetype m_FieldsKept;
    qsizetype m_RowValues = 0;
    CImportWidth m_Widest;
    const QStringList m_MaleWords;
    const QStringList m_FemaleWords;
    // The date format taken apart once for every date of the import.
    const CCmnDateParser m_DateParser;
    std::vector<QString> m_LastTexts;
    const qsizetype m_ValuesPerRow;
    // Without a name column the IDs name the animals.
    const bool m_NamesFromIds;
    // By role: the parents are given by name alone, by the columns or, for an ID
    // column that holds names, by the rows.
    bool m_ByName[ImportRoles];
    // By role: an ID column beside a name column, with no column of the parents' names.
    const bool m_IdsMayBeNames[ImportRoles];
    std::vector<TRow> m_Rows;
    // ID cells that were no whole numbers, in row order: few, so kept apart from the rows.
    struct SBadId
    {
        size_t m_Row;
        qint32 m_Field;
        QString m_Cell;
    };
    std::vector<SBadId> m_BadIds;
    // The sire and dam names given, by row; most files have none.
    std::vector<std::pair<size_t, QString>> m_ParentNames[ImportRoles];
    std::vector<int> m_EntryOf;
    std::vector<TEntry> m_Entries;
    qsizetype m_KeptRows = 0;
    // The values of the row being read that did not read: column and text.
    std::vector<std::pair<qsizetype, QString>> m_Unread;
    // Each record made from a row, with the row's line, and with its parents.
    std::vector<std::pair<int, int>> m_RecordLines;
    std::vector<CBioParentLoops::SLinks> m_Links;
    // Whether the lookup lists were given rows that were then dropped.
    bool m_ListedDroppedRows = false;
    TKey m_Lowest{};
    TKey m_Highest{};
};

CCmnRegFieldDef ImportFieldDef(int type)
{
    return CCmnRegFieldDef(type, CCmnRegFieldDef::kDefaultFlags);
}

int FieldTypeOf(qint32 importType)
{
    switch (importType) {
    case BioImportTypeDate:
        return CmnRegFieldDate;
    case BioImportTypeInteger:
        return CmnRegFieldInteger;
    case BioImportTypeNumber:
        return CmnRegFieldNumber;
    default:
        return CmnRegFieldText;
    }
}

// Adds a user field under the name made unique; its id, or 0 when no unique name
// was left.
int AddUserField(CCmnRegFieldsSettings &settings, CCmnRegUserFieldSet &set, int &nextId, const QString &wanted,
                 int type, const CCmnRegFieldContextMask &mask)
{
    const QString name = settings.MakeUniqueUserFieldName(wanted);
    if (name.isEmpty() || set.AddField(name, CCmnRegUserField(nextId, ImportFieldDef(type), mask)) < 0)
        return 0;
    // Later names must be unique against this one too.
    settings.SetUserFields(set);
    return nextId++;
}

// The user fields of the import: one per User Field column while the register
// has room, then the ID and line-number fields. All of them count towards the
// limit, so the register never holds more user fields than it may.
CImportFields CreateImportFields(CBioReg &reg, QStringList &notes, const CCmnRegFieldContextMask &usageMask,
                                 const CBioImportCols &cols, bool numeric, int maxUserFields)
{
    CImportFields fields;
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    CCmnRegUserFieldSet set = settings.GetUserFields();
    int nextId = settings.GetMaxUserFieldId() + 1;
    const int extra = (cols.m_CreateIdField ? 1 : 0) + (cols.m_CreateLineNumberField ? 1 : 0);
    CCmnRegFieldContextMask columnMask = usageMask;
    columnMask.SetWord(0, columnMask.Word(0) | 6);
    CCmnRegFieldContextMask extraMask;
    extraMask.SetWord(0, 2);

    // The program's own computed columns, as its exports head them: the chart
    // computes them again, and a field of that name would show them twice.
    const QStringList computed{reg.GetFieldLabel(kBioInbreedingFieldId, false),
                               reg.GetFieldLabel(kBioInbreedingFieldId, true)};
    int unnamed = 0;
    QList<CCmnRegNewFieldPlacement> placements;
    for (const CBioImportCol &col : cols.m_Cols) {
        int fieldId = 0;
        if (col.m_Field == BioImportFieldUser
            && computed.contains(col.m_Label.trimmed(), Qt::CaseInsensitive)) {
            notes.append(QStringLiteral("The \"%1\" column was left out: %2 computes it from the parents")
                             .arg(col.m_Label.trimmed(), CmnGetAppDescriptor().m_ProductDisplayName));
        } else if (col.m_Field == BioImportFieldUser) {
            if (set.m_Items.size() < maxUserFields - extra) {
                const QString label =
                    col.m_Label.isEmpty() ? QStringLiteral("User%1").arg(++unnamed) : col.m_Label;
                fieldId = AddUserField(settings, set, nextId, label, FieldTypeOf(col.m_Type), columnMask);
            } else {
                ++fields.m_Discarded;
            }
        }
        fields.m_ColumnFields.append(fieldId);
        fields.m_ColumnTypes.append(col.m_Type);
    }
    const auto addExtra = [&](bool asked, const QString &name, int type) {
        if (!asked)
            return 0;
        if (set.m_Items.size() >= maxUserFields) {
            fields.m_NotCreated.append(name);
            return 0;
        }
        return AddUserField(settings, set, nextId, name, type, extraMask);
    };
    fields.m_InputIdField = addExtra(cols.m_CreateIdField, QStringLiteral("Input ID"),
                                     numeric ? CmnRegFieldInteger : CmnRegFieldText);
    fields.m_LineNumberField =
        addExtra(cols.m_CreateLineNumberField, QStringLiteral("Input Line Number"), CmnRegFieldInteger);

    settings.SetUserFields(set);
    for (const int id : fields.m_ColumnFields + QList<int>{fields.m_InputIdField, fields.m_LineNumberField}) {
        if (id)
            placements.append(CCmnRegNewFieldPlacement{0, 0, id, 0});
    }
    settings.PlaceNewFields(placements);
    reg.SetFieldsSettings(settings, false);
    return fields;
}

// The columns of the file that no field took. They are known only once every
// row is read: a heading or rows wider than the wizard's sample have columns
// the column set does not cover. Where the register's user fields are full,
// they count among the discarded columns.
void ReportColumnsLeftOut(QStringList &notes, const CImportFields &fields, qsizetype setColumns,
                          qsizetype headingColumns, const CImportWidth &widest, const QString &limitNote)
{
    // With a heading, rows wider than it are named line by line as they are read.
    const qsizetype fileColumns = headingColumns > 0 ? headingColumns : widest.m_Values;
    const qsizetype uncovered = std::max<qsizetype>(0, fileColumns - setColumns);
    const QString limitText = QStringLiteral("The number of user defined fields exceeded the maximum allowed with %1;  %2.")
                                  .arg(CmnGetAppDescriptor().m_ProductDisplayName);
    const auto report = [&](const QString &what) {
        QString message = limitText.arg(what);
        if (!limitNote.isEmpty())
            message += QLatin1Char(' ') + limitNote;
        notes.append(message);
    };
    if (fields.m_Discarded > 0) {
        const qsizetype all = fields.m_Discarded + uncovered;
        report(all == 1 ? QStringLiteral("1 input column was discarded")
                        : QStringLiteral("%1 input columns were discarded").arg(all));
    } else if (uncovered > 0) {
        const QString where = headingColumns > 0 ? QStringLiteral("The heading has %1 columns").arg(fileColumns)
                                                 : QStringLiteral("The file has %1 columns (line %2)")
                                                       .arg(fileColumns)
                                                       .arg(widest.m_Line);
        notes.append(QStringLiteral("%1, %2 more than the import was set up with: they were left out")
                         .arg(where)
                         .arg(uncovered));
    }
    for (const QString &name : fields.m_NotCreated)
        report(QStringLiteral("the \"%1\" field was not created").arg(name));
}

} // namespace

QString BioImportDelimitedText(CBioReg &reg, CCmnProgress *progress, QString &warning, QStringList &messages,
                               const CCmnRegFieldContextMask &usageMask, const CCmnTextEncoding &encoding,
                               const CCmnCsvFormat &format, const CBioImportCols &cols, QIODevice *device,
                               int maxUserFields, const QString &limitNote)
{
    Q_UNUSED(warning);
    if (QString message = BioValidateImportCols(cols.m_Cols); !message.isEmpty())
        return message;
    // A file without a row of animals says so before anything changes.
    const qint64 startPos = device->pos();
    CCmnTextReader reader;
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return error;
    const CImportFileStart start = ReadFileStart(format, reader);
    if (reader.HasFailed())
        return reader.ErrorText();
    if (!start.m_HasRows)
        return QStringLiteral("There are no %1 in this file: it is empty or holds only a heading.")
            .arg(GetBioTerm(BioTermAnimal, BioTermPlural | BioTermLowerCase));
    if (!device->seek(startPos))
        return device->errorString();
    if (QString error = reader.Open(encoding, device); !error.isEmpty())
        return error;

    reg.BeginBulkImport();

    const bool numeric = cols.m_Cols.at(cols.IndexOfField(BioImportFieldId)).m_Type == BioImportTypeInteger;
    // What concerns the whole file comes before what concerns its lines.
    QStringList notes;
    const CImportFields fields = CreateImportFields(reg, notes, usageMask, cols, numeric, maxUserFields);

    // A damaged file can give a message for every line: only the first ones are kept.
    QStringList lineMessages;
    CImportWidth widest;
    QString result;
    {
        CCmnMessageList list(lineMessages);
        if (numeric)
            result = TDelimitedTextImport<CNumericIds>(reg, progress, list, cols, fields, start.m_HeadingColumns)
                         .Run(format, reader, device, &widest);
        else
            result = TDelimitedTextImport<CTextIds>(reg, progress, list, cols, fields, start.m_HeadingColumns)
                         .Run(format, reader, device, &widest);
    }
    ReportColumnsLeftOut(notes, fields, cols.m_Cols.size(), start.m_HeadingColumns, widest, limitNote);
    messages += notes + lineMessages;
    if (!result.isEmpty())
        return result;
    if (reg.GetRecordCount() == 0) {
        // Every row was left out: the reasons are the messages, of which the first few say enough.
        constexpr qsizetype kReasons = 5;
        return QStringLiteral("No %1 could be read from this file:\n%2")
            .arg(AnimalWord(), QStringList(messages.mid(0, kReasons)).join(QLatin1Char('\n')));
    }

    reg.EndBulkImport();
    return QString();
}
