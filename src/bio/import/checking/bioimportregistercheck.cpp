#include "bioimportregistercheck.h"

#include "bioimportcellwriter.h"
#include "bioimportcols.h"
#include "bioimportlinelist.h"
#include "bioimportnamedcells.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnbackgroundrelease.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace {

QString RegisterCheckCount(qsizetype count)
{
    return CmnIntWithThousands(qint32(std::min<qsizetype>(count, INT_MAX)));
}

QString RegisterCheckAnimals(qsizetype count)
{
    return GetBioTerm(kBioTermAnimal, (count == 1 ? 0 : BioTermPlural) | BioTermLowerCase);
}

// A blank run stands where no mark does.
constexpr char16_t kBlankRun = u' ';

// The mark that recurs in a name as a missed separator would: a run of blanks
// or a tab, else the punctuation mark it holds most often, twice at least. The
// marks names hold for themselves (initials, particles, hyphenated and quoted
// names) are not counted. 0 for none.
char16_t RecurringMark(QStringView name)
{
    std::array<quint8, 128> counts{};
    char16_t most = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c == u'\t' || (c == u' ' && i + 1 < name.size() && name.at(i + 1).isSpace()))
            return kBlankRun;
        if (c >= 128 || !(QChar(c).isPunct() || QChar(c).isSymbol()) || QStringView(u".'-()\"&").contains(QChar(c)))
            continue;
        if (counts[c] < 255)
            ++counts[c];
        if (counts[c] >= 2 && (most == 0 || counts[c] > counts[most]))
            most = c;
    }
    return most;
}

// What a byte of 0x80 to 0xBF becomes in Windows-1252: the trailing bytes of
// UTF-8 read in a western code page.
bool IsCp1252TrailingByte(char16_t c)
{
    static constexpr char16_t kHigh[] = {u'€', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', u'Ž',
                                         u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', u'ž',
                                         u'Ÿ'};
    return (c >= 0x80 && c <= 0xBF) || std::find(std::begin(kHigh), std::end(kHigh), c) != std::end(kHigh);
}

// The first mark in a name of text read in the wrong code page: UTF-8's lead
// byte and a trailing one read as two characters ("Ã©" for "é"), a C1 control
// or the replacement character. Empty for none.
QStringView CodePageMark(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if ((c >= 0x80 && c <= 0x9F) || c == 0xFFFD)
            return name.mid(i, 1);
        if (c >= 0xC2 && c <= 0xF4 && i + 1 < name.size() && IsCp1252TrailingByte(name.at(i + 1).unicode()))
            return name.mid(i, 2);
    }
    return {};
}

// A key as a look-alike of it may write it: without blanks, in composed form,
// in folded letter case, and without leading zeros before a digit unless
// `zeros`.
QString LookAlikeKey(const QString &key, bool zeros = false)
{
    // Most keys are written one way only: kept as they are, uncopied.
    const bool plain = !key.isEmpty() && (zeros || key.front() != u'0')
                       && std::all_of(key.cbegin(), key.cend(),
                                      [](QChar c) { return c.unicode() < 0x80 && !c.isSpace() && !c.isUpper(); });
    if (plain)
        return key;
    QString folded;
    folded.reserve(key.size());
    for (const QChar c : key) {
        if (!c.isSpace())
            folded.append(c);
    }
    folded = folded.normalized(QString::NormalizationForm_C).toCaseFolded();
    qsizetype lead = 0;
    while (!zeros && lead + 1 < folded.size() && folded.at(lead) == u'0' && folded.at(lead + 1).isDigit())
        ++lead;
    return folded.mid(lead);
}

// A user's mark as the report shows it: a control or the replacement character by its code.
QString ShownMark(QStringView mark)
{
    if (mark.size() == 1
        && (mark.front().category() == QChar::Other_Control || mark.front() == QChar::ReplacementCharacter))
        return QStringLiteral("U+%1").arg(mark.front().unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("\"%1\"").arg(mark);
}

const QLatin1String kPossibleMisreading("Possible misreading: ");

} // namespace

CBioImportRegisterCheck::CBioImportRegisterCheck(const CBioReg &reg, const CBioImportCols &cols,
                                                 CBioImportCellWriter &writer, CCmnProgressTicker &ticker)
    : m_Reg(reg), m_Cols(cols), m_Writer(writer), m_Ticker(ticker), m_KeyColumn(KeyColumn(cols, writer))
{
}

// The column whose cells are the animals' keys as the register writes them
// back: the IDs where the register keeps them, else the names where they are
// the keys; -1 for none.
qsizetype CBioImportRegisterCheck::KeyColumn(const CBioImportCols &cols, const CBioImportCellWriter &writer)
{
    const qsizetype ids = cols.IndexOfField(BioImportFieldId);
    if (ids >= 0)
        return writer.Kind(ids) == CBioImportCellWriter::KindKey ? ids : -1;
    return cols.IndexOfField(BioImportFieldName);
}

bool CBioImportRegisterCheck::Check(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                    const std::vector<CBioImportRoundTrip::SColumnValues> &values,
                                    const CBioImportNamedCells &named, CBioImportReport &report)
{
    m_LineOf.clear();
    for (const CBioImportRoundTrip::SRow &row : rows) {
        if (row.m_RecordId <= 0)
            continue;
        if (size_t(row.m_RecordId) >= m_LineOf.size())
            m_LineOf.resize(size_t(row.m_RecordId) + 1, 0);
        m_LineOf[size_t(row.m_RecordId)] = row.m_Line;
    }
    if (m_Ticker.TickNow())
        return false;
    if (!CheckSeparatorInNames(rows, report) || !CheckParentLinks(rows, report) || !CheckCodePageMarks(report)
        || !CheckLookAlikeKeys(report))
        return false;
    CheckDroppedColumns(values, named, report);
    return true;
}

int CBioImportRegisterCheck::LineOf(int recordId) const
{
    return recordId > 0 && size_t(recordId) < m_LineOf.size() ? m_LineOf[size_t(recordId)] : 0;
}

QString CBioImportRegisterCheck::Where(int recordId) const
{
    const int line = LineOf(recordId);
    return line > 0 ? QStringLiteral("on line %1").arg(line) : QStringLiteral("added as a parent");
}

// A file read with the wrong separator is one column, its lines the names:
// most of them then hold the separator, as no herd's names do.
bool CBioImportRegisterCheck::CheckSeparatorInNames(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                                    CBioImportReport &report)
{
    constexpr qsizetype kFewestNames = 2;
    std::array<qsizetype, 128> names{};
    std::array<int, 128> firstRecord{};
    qsizetype all = 0;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        if (m_Ticker.Tick())
            return false;
        const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (!animal || animal->m_Name.isEmpty())
            continue;
        ++all;
        if (const char16_t mark = RecurringMark(animal->m_Name); mark != 0 && names[mark]++ == 0)
            firstRecord[mark] = row.m_RecordId;
    }
    const auto most = std::max_element(names.cbegin(), names.cend());
    if (all < kFewestNames || *most * 2 <= all)
        return true;
    const char16_t mark = char16_t(most - names.cbegin());
    const CBioRegRecord *example = m_Reg.GetBioRecord(firstRecord[mark]);
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 of the %2 names hold %3 (such as \"%4\" %5), as the lines of a file read "
                                       "as one column do: the file's separator may have been missed. Choose the "
                                       "separator on the \"Column Formatting\" page of the import")
                            .arg(RegisterCheckCount(*most), RegisterCheckCount(all),
                                 mark == kBlankRun ? QStringLiteral("runs of blanks")
                                                   : QStringLiteral("\"%1\" more than once").arg(QChar(mark)),
                                 example->m_Name, Where(firstRecord[mark])));
    return true;
}

// A column taken for a parent's whose values link no animal of the file's
// lines, though they are written as the names or keys of such animals, was
// read by another key than the one its values give. Parents that are all
// outside the file, as bought-in sires are, look like nothing of the file.
bool CBioImportRegisterCheck::CheckParentLinks(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                               CBioImportReport &report)
{
    // One parent alone may be one the file writes otherwise by chance.
    constexpr qsizetype kFewestAlike = 2;
    // Made only where a parent's column links no line: most files' do.
    QSet<QString> rowWords;
    QSet<QString> rowKeys;
    const auto releaseRowWords = qScopeGuard([&rowWords, &rowKeys] {
        const qsizetype count = rowWords.size() + rowKeys.size();
        CCmnBackgroundRelease::Release(std::pair(std::move(rowWords), std::move(rowKeys)), count);
    });
    const auto makeRowWords = [&]() {
        for (const CBioImportRoundTrip::SRow &row : rows) {
            const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
            if (!animal)
                continue;
            rowWords.insert(LookAlikeKey(animal->m_Name));
            if (m_KeyColumn < 0)
                continue;
            const QString &key = m_Writer.Write(*animal, m_KeyColumn);
            rowKeys.insert(key);
            rowWords.insert(LookAlikeKey(key));
            if (m_Ticker.Tick())
                return false;
        }
        rowWords.remove(QString());
        return true;
    };
    for (const bool sire : {true, false}) {
        qsizetype column = m_Cols.IndexOfField(sire ? BioImportFieldSireId : BioImportFieldDamId);
        if (column < 0)
            column = m_Cols.IndexOfField(sire ? BioImportFieldSireName : BioImportFieldDamName);
        if (column < 0)
            continue;
        QSet<int> parents;
        // In the order of the lines, for an example that stays the same from run to run.
        std::vector<int> inOrder;
        bool linksARow = false;
        for (const CBioImportRoundTrip::SRow &row : rows) {
            const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
            const int parent = animal ? (sire ? animal->m_Sire : animal->m_Dam) : 0;
            if (parent <= 0)
                continue;
            linksARow = LineOf(parent) > 0;
            if (linksARow)
                break;
            if (!parents.contains(parent)) {
                parents.insert(parent);
                inOrder.push_back(parent);
            }
        }
        if (linksARow || parents.isEmpty())
            continue;
        if (rowWords.isEmpty() && !makeRowWords())
            return false;
        qsizetype alike = 0;
        QString example;
        for (const int id : inOrder) {
            const CBioRegRecord *parent = m_Reg.GetBioRecord(id);
            const QString key = parent && m_KeyColumn >= 0 ? m_Writer.Write(*parent, m_KeyColumn) : QString();
            // A parent that is a row's key as written was kept apart on purpose
            // (of the other sex, or one of several), and its message says so.
            if (!parent || rowKeys.contains(key)
                || !(rowWords.contains(LookAlikeKey(parent->m_Name)) || rowWords.contains(LookAlikeKey(key))))
                continue;
            if (alike++ == 0)
                example = key.isEmpty() ? parent->m_Name : key;
        }
        if (alike < kFewestAlike || alike * 2 <= parents.size())
            continue;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column is read as the %2s, but none of the %3 %4 its values "
                                           "name has a line of the file, while %5 of them are written as the names "
                                           "or keys of %6 that have one (such as \"%7\"): its values may name them "
                                           "by another column than the key. Check the key and the parents on the "
                                           "\"Columns\" page of the import")
                                .arg(BioImportColumnLabel(m_Cols, column),
                                     sire ? QStringLiteral("sire") : QStringLiteral("dam"),
                                     RegisterCheckCount(parents.size()), RegisterCheckAnimals(parents.size()),
                                     RegisterCheckCount(alike), RegisterCheckAnimals(2), example));
    }
    return true;
}

bool CBioImportRegisterCheck::CheckCodePageMarks(CBioImportReport &report)
{
    CBioImportLineList lines;
    qsizetype count = 0;
    QString first;
    QString firstMark;
    int firstRecord = 0;
    for (const int id : m_Reg.GetRecordIds()) {
        if (m_Ticker.Tick())
            return false;
        const CBioRegRecord *animal = m_Reg.GetBioRecord(id);
        const QStringView mark = animal ? CodePageMark(animal->m_Name) : QStringView();
        if (mark.isEmpty())
            continue;
        if (count++ == 0) {
            first = animal->m_Name;
            firstMark = ShownMark(mark);
            firstRecord = id;
        }
        if (const int line = LineOf(id))
            lines.Add(line);
    }
    if (count == 0)
        return true;
    report.Notice(CBioImportReport::NoticeMisreading,
                  lines.WithLines(kPossibleMisreading
                                  + QStringLiteral("%1 %2 the marks of text read in another code page than "
                                                   "it was written in (such as \"%3\" %4, with %5): the file's "
                                                   "encoding may be another. Choose it on the \"Character "
                                                   "Encoding\" page of the import")
                                        .arg(RegisterCheckCount(count),
                                             count == 1 ? QStringLiteral("name holds") : QStringLiteral("names hold"),
                                             first,
                                             Where(firstRecord), firstMark)));
    return true;
}

// Two animals whose keys differ only in how they are written are most often
// one, which the file wrote two ways.
bool CBioImportRegisterCheck::CheckLookAlikeKeys(CBioImportReport &report)
{
    constexpr qsizetype kExamples = 3;
    if (m_KeyColumn < 0)
        return true;
    struct SFirst
    {
        QString m_Key;
        int m_Record;
    };
    QHash<QString, SFirst> seen;
    seen.reserve(m_Reg.GetRecordCount());
    // A million keys take a tenth of a second to free, in one stretch.
    const auto releaseSeen = qScopeGuard([&seen] {
        const qsizetype count = seen.size();
        CCmnBackgroundRelease::Release(std::move(seen), count);
    });
    qsizetype pairs = 0;
    QStringList examples;
    for (const int id : m_Reg.GetRecordIds()) {
        if (m_Ticker.Tick())
            return false;
        const CBioRegRecord *animal = m_Reg.GetBioRecord(id);
        const QString key = animal ? m_Writer.Write(*animal, m_KeyColumn) : QString();
        if (key.isEmpty())
            continue;
        const QString folded = LookAlikeKey(key);
        const auto at = seen.constFind(folded);
        if (at == seen.cend()) {
            seen.insert(folded, SFirst{key, id});
            continue;
        }
        // Two lines of the file, or two parents without one, that differ only
        // in leading zeros are two animals as the file writes them; a parent
        // so written beside a line is one left unlinked.
        if (at->m_Key == key
            || ((LineOf(id) > 0) == (LineOf(at->m_Record) > 0)
                && LookAlikeKey(at->m_Key, true) != LookAlikeKey(key, true)))
            continue;
        if (pairs++ < kExamples)
            examples.append(QStringLiteral("\"%1\" %2 and \"%3\" %4")
                                .arg(at->m_Key, Where(at->m_Record), key, Where(id)));
    }
    if (pairs == 0)
        return true;
    if (pairs > kExamples)
        examples.append(QStringLiteral("%1 more").arg(RegisterCheckCount(pairs - kExamples)));
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 of %2 have keys that differ only in letter case, blanks, the "
                                       "composition of accents or leading zeros (%3): each may be one %4 written two "
                                       "ways. Check the key and its letter case on the \"Columns\" page of the import")
                            .arg(pairs == 1 ? QStringLiteral("1 pair")
                                            : QStringLiteral("%1 pairs").arg(RegisterCheckCount(pairs)),
                                 GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                                 examples.join(QStringLiteral(", ")), GetBioTerm(kBioTermAnimal, BioTermLowerCase)));
    return true;
}

// A column of varied values of which the register holds none was read as
// something its values are not (dates in another format, words for nothing).
// One value repeated may well be a word for nothing.
void CBioImportRegisterCheck::CheckDroppedColumns(const std::vector<CBioImportRoundTrip::SColumnValues> &values,
                                                  const CBioImportNamedCells &named, CBioImportReport &report) const
{
    for (qsizetype c = 0; c < qsizetype(values.size()) && c < m_Cols.m_Cols.size(); ++c) {
        const CBioImportRoundTrip::SColumnValues &column = values[size_t(c)];
        if (m_Cols.m_Cols.at(c).m_Field == BioImportFieldIgnore || named.IsColumnNamed(c) || !column.m_Varied
            || column.m_Held > 0)
            continue;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column holds %2 values in the file (such as \"%3\" on line "
                                           "%4), but the register holds none of them: they may be read as what they "
                                           "are not. Check the column's meaning and the date format on the "
                                           "\"Columns\" page of the import")
                                .arg(BioImportColumnLabel(m_Cols, c), RegisterCheckCount(column.m_InFile),
                                     column.m_First, QString::number(column.m_FirstLine)));
    }
}
