#include "bioimportregistercheck.h"

#include "bioimportcellwriter.h"
#include "bioimportcheckreading.h"
#include "bioimportcols.h"
#include "bioimportkeyincellcheck.h"
#include "bioimportlinelist.h"
#include "bioimportlookalikekey.h"
#include "bioimportnamedcells.h"
#include "bioimportnoparentshapecheck.h"
#include "bioimportparentdigitscheck.h"
#include "bioimportparentsexapartcheck.h"
#include "bioimportparentsinfieldcheck.h"
#include "bioimportreport.h"
#include "bioimportrolewordscheck.h"
#include "bioimportrownumberscheck.h"
#include "bioimportrowsleftoutcheck.h"
#include "bioimportrowsplitcheck.h"
#include "bioimportsexagainstlistcheck.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnbackgroundrelease.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"
#include "cmnspreadsheettextmark.h"

#include <QDate>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr qint32 kParentFields[] = {BioImportFieldSireId, BioImportFieldDamId, BioImportFieldSireName,
                                    BioImportFieldDamName};

QString RegisterCheckAnimals(qsizetype count)
{
    return GetBioTerm(kBioTermAnimal, (count == 1 ? 0 : BioTermPlural) | BioTermLowerCase);
}

// A blank run stands where no mark does.
constexpr char16_t kBlankRun = u' ';

// A mark of ASCII's punctuation or symbols, as QChar::isPunct() or isSymbol()
// would say, without a call per character of every name.
constexpr bool IsAsciiMark(char16_t c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

// What each ASCII character is to the walk of every name, looked up once a
// character: a separator's trace (a tab, a blank, a mark).
enum EAsciiClass : quint8 { AsciiSeparatorTrace = 1 };

constexpr std::array<quint8, 128> kAsciiClasses = [] {
    std::array<quint8, 128> classes{};
    for (char16_t c = 0; c < 128; ++c) {
        if (c == u'\t' || c == u' ' || IsAsciiMark(c))
            classes[c] |= AsciiSeparatorTrace;
    }
    return classes;
}();

bool IsAsciiOfClass(char16_t c, EAsciiClass asciiClass)
{
    return c < 128 && (kAsciiClasses[c] & asciiClass) != 0;
}

bool IsDigit(QStringView name, qsizetype i)
{
    return i >= 0 && i < name.size() && name.at(i).unicode() >= u'0' && name.at(i).unicode() <= u'9';
}

// The marks of a name that belong to a larger token of it, which a separator
// the reading missed never does: a quoted or bracketed part (a spreadsheet
// formula's arguments), a web address, a date or a time of day, a file's path.
class CNameTokens
{
public:
    explicit CNameTokens(QStringView name) : m_Name(name), m_Inside(size_t(name.size()), false)
    {
        MarkEnclosures();
        MarkAddresses();
        MarkDatesAndTimes();
        MarkPaths();
    }
    bool IsInside(qsizetype i) const { return m_Inside[size_t(i)]; }

private:
    void Mark(qsizetype from, qsizetype to)
    {
        for (qsizetype i = std::max<qsizetype>(from, 0); i < to && i < m_Name.size(); ++i)
            m_Inside[size_t(i)] = true;
    }
    // Balanced pairs only: a bracket or quote left open encloses nothing.
    void MarkEnclosures()
    {
        std::vector<qsizetype> open;
        qsizetype quote = -1;
        for (qsizetype i = 0; i < m_Name.size(); ++i) {
            const char16_t c = m_Name.at(i).unicode();
            if (c == u'"') {
                if (quote >= 0)
                    Mark(quote + 1, i);
                quote = quote >= 0 ? -1 : i;
            } else if (c == u'(' || c == u'[' || c == u'{') {
                open.push_back(i);
            } else if ((c == u')' || c == u']' || c == u'}') && !open.empty()) {
                const char16_t opener = m_Name.at(open.back()).unicode();
                if ((opener == u'(' && c == u')') || (opener == u'[' && c == u']') || (opener == u'{' && c == u'}')) {
                    Mark(open.back() + 1, i);
                    open.pop_back();
                }
            }
        }
    }
    // "http://a/b?c=d": the scheme's letters, then what an address holds up to a
    // blank or a mark that parts cells.
    void MarkAddresses()
    {
        for (qsizetype at = m_Name.indexOf(u"://"); at > 0; at = m_Name.indexOf(u"://", at + 3)) {
            qsizetype from = at;
            while (from > 0 && m_Name.at(from - 1).isLetterOrNumber())
                --from;
            qsizetype to = at + 3;
            while (to < m_Name.size() && m_Name.at(to).unicode() < 128 && !m_Name.at(to).isSpace()
                   && !QStringView(u"\"\t,;|<>()").contains(m_Name.at(to)))
                ++to;
            if (from < at)
                Mark(from, to);
        }
    }
    // 21/03/1984, 1984/03/21, 12:30:00: three runs of digits parted by one mark
    // twice, of a date's or a time's lengths.
    void MarkDatesAndTimes()
    {
        for (qsizetype i = 0; i < m_Name.size(); ++i) {
            if (!IsDigit(m_Name, i) || IsDigit(m_Name, i - 1))
                continue;
            std::array<qsizetype, 3> lengths{};
            qsizetype at = i;
            char16_t mark = 0;
            qsizetype runs = 0;
            for (; runs < 3; ++runs) {
                const qsizetype start = at;
                while (IsDigit(m_Name, at))
                    ++at;
                lengths[size_t(runs)] = at - start;
                if (lengths[size_t(runs)] == 0 || runs == 2 || at >= m_Name.size())
                    break;
                const char16_t next = m_Name.at(at).unicode();
                if ((next != u'/' && next != u':') || (mark != 0 && next != mark))
                    break;
                mark = next;
                ++at;
            }
            if (runs < 2 || lengths[2] == 0)
                continue;
            const auto within = [&lengths](size_t run, qsizetype low, qsizetype high) {
                return lengths[run] >= low && lengths[run] <= high;
            };
            const bool date = mark == u'/'
                              && ((within(0, 1, 2) && within(1, 1, 2) && (lengths[2] == 2 || lengths[2] == 4))
                                  || (lengths[0] == 4 && within(1, 1, 2) && within(2, 1, 2)));
            const bool time = mark == u':' && within(0, 1, 2) && lengths[1] == 2 && lengths[2] == 2;
            if (date || time)
                Mark(i, at);
            i = at;
        }
    }
    // A token that starts as a path does: "/", "~/", "./", "../", a share's two
    // backslashes, a drive's letter.
    void MarkPaths()
    {
        qsizetype start = 0;
        while (start < m_Name.size()) {
            while (start < m_Name.size() && m_Name.at(start).isSpace())
                ++start;
            qsizetype end = start;
            while (end < m_Name.size() && !m_Name.at(end).isSpace())
                ++end;
            const QStringView token = m_Name.mid(start, end - start);
            const bool drive = token.size() >= 3 && token.at(0).isLetter() && token.at(1) == u':'
                               && (token.at(2) == u'\\' || token.at(2) == u'/');
            if (drive || token.startsWith(u'/') || token.startsWith(u"~/") || token.startsWith(u"./")
                || token.startsWith(u"../") || token.startsWith(u"\\\\"))
                Mark(start, end);
            start = end;
        }
    }

    QStringView m_Name;
    std::vector<bool> m_Inside;
};

// A mark that recurs in a name as a missed separator would, and how often.
struct SRecurringMark
{
    char16_t m_Mark;
    int m_Count;
};

// Whether the name holds what a missed separator leaves: a tab, a run of
// blanks or a mark of ASCII. Most names hold none, and are turned away in one
// plain look at each character.
bool MayHoldSeparator(QStringView name)
{
    const char16_t *data = name.utf16();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = data[i];
        if (IsAsciiOfClass(c, AsciiSeparatorTrace)
            && (c != u' ' || (i + 1 < name.size() && name.at(i + 1).isSpace())))
            return true;
    }
    return false;
}

// The marks that recur in a name as a missed separator would: a run of blanks
// or a tab (counted 0: their number follows the alignment), else each
// punctuation mark it holds twice at least outside its larger tokens. The
// marks names hold for themselves (initials, particles, hyphenated and quoted
// names) are not counted.
QVarLengthArray<SRecurringMark, 4> RecurringMarks(QStringView name)
{
    QVarLengthArray<SRecurringMark, 4> marks;
    // Most names hold no mark twice, most none at all: their marks are never
    // counted nor their tokens looked at.
    if (!MayHoldSeparator(name))
        return marks;
    std::array<quint8, 128> counts{};
    // Whether a mark recurs, or a blank run stands.
    const auto count = [&counts, name](const CNameTokens *tokens) {
        counts.fill(0);
        bool recurs = false;
        for (qsizetype i = 0; i < name.size(); ++i) {
            const char16_t c = name.at(i).unicode();
            if (c == u'\t' || (c == u' ' && i + 1 < name.size() && name.at(i + 1).isSpace())) {
                counts.fill(0);
                counts[kBlankRun] = 1;
                return true;
            }
            if (!IsAsciiMark(c) || QStringView(u".'-()\"&").contains(QChar(c)) || (tokens && tokens->IsInside(i)))
                continue;
            if (counts[c] < 255)
                ++counts[c];
            recurs = recurs || counts[c] >= 2;
        }
        return recurs;
    };
    if (!count(nullptr))
        return marks;
    if (counts[kBlankRun] == 0) {
        const CNameTokens tokens(name);
        if (!count(&tokens))
            return marks;
    }
    if (counts[kBlankRun] != 0) {
        marks.append(SRecurringMark{kBlankRun, 0});
        return marks;
    }
    for (size_t c = 0; c < counts.size(); ++c) {
        if (counts[c] >= 2)
            marks.append(SRecurringMark{char16_t(c), counts[c]});
    }
    return marks;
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

// A sign of Latin-1's upper half that another code page writes a letter with
// ("¹" for Latin-2's "š", "³" for "ł"): between two letters it
// is a letter read in the wrong code page. The feminine and masculine signs,
// the micro sign and the middle dot stand in words of their own.
bool IsLatin1SymbolForLetter(char16_t c)
{
    return c >= 0xA1 && c <= 0xBF && c != 0xAA && c != 0xB5 && c != 0xB7 && c != 0xBA;
}

// The first mark in a name of text read in the wrong code page: UTF-8's lead
// byte and a trailing one read as two characters ("Ã©" for "é"), a C1 control,
// the replacement character, or a sign of Latin-1 between letters. Empty for none.
QStringView CodePageMark(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        // Every mark is beyond ASCII, where most names' letters all are.
        if (c < 0x80)
            continue;
        if (c <= 0x9F || c == 0xFFFD)
            return name.mid(i, 1);
        // The lead byte tells how many trailing ones follow it: "óž" is two
        // letters of Polish, not the start of a four-byte sequence. A shorter
        // run of signs alone is one whose control the reading left out.
        const qsizetype trailing = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : 0;
        qsizetype met = 0;
        bool letters = false;
        while (met < trailing && i + 1 + met < name.size() && IsCp1252TrailingByte(name.at(i + 1 + met).unicode())) {
            letters = letters || name.at(i + 1 + met).isLetter();
            ++met;
        }
        if (met > 0 && (met == trailing || !letters))
            return name.mid(i, met + 1);
        if (IsLatin1SymbolForLetter(c) && i > 0 && i + 1 < name.size() && name.at(i - 1).isLetter()
            && name.at(i + 1).isLetter())
            return name.mid(i, 1);
    }
    return {};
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

// The fewest parents without a line of the file, written as the keys of
// animals that have one, that the check names.
constexpr qsizetype kFewestNumbersWritten = 2;

char16_t RegisterCheckUnit(QChar c)
{
    return c.unicode();
}

char16_t RegisterCheckUnit(char c)
{
    return uchar(c);
}

// The year of a date written with digits: its first run of four. 0 for none.
template<typename TText>
int RegisterCheckYearOf(const TText &date)
{
    int year = 0;
    qsizetype run = 0;
    int value = 0;
    for (qsizetype i = 0; i <= date.size(); ++i) {
        const char16_t c = i < date.size() ? RegisterCheckUnit(date.at(i)) : u' ';
        if (c >= u'0' && c <= u'9') {
            value = run < 5 ? value * 10 + (c - u'0') : value;
            ++run;
            continue;
        }
        if (run == 4 && year == 0)
            year = value;
        run = 0;
        value = 0;
    }
    return year;
}

// The numbers of a date written with digits, in their order; fewer than
// three where it is not one.
template<typename TText>
QVarLengthArray<int, 3> RegisterCheckDateNumbers(const TText &date)
{
    QVarLengthArray<int, 3> numbers;
    qsizetype run = 0;
    int value = 0;
    for (qsizetype i = 0; i <= date.size() && numbers.size() < 3; ++i) {
        const char16_t c = i < date.size() ? RegisterCheckUnit(date.at(i)) : u' ';
        if (c >= u'0' && c <= u'9') {
            value = run < 5 ? value * 10 + (c - u'0') : value;
            ++run;
            continue;
        }
        if (run > 0)
            numbers.append(value);
        run = 0;
        value = 0;
    }
    return numbers;
}

// Whether the digits of a date name a day of the calendar in some order of
// its day and month: a cell that names none is no date a reading could hold.
bool RegisterCheckIsCalendarDay(QByteArrayView cell)
{
    const QVarLengthArray<int, 3> n = RegisterCheckDateNumbers(cell);
    if (n.size() < 3)
        return false;
    const auto digit = [&cell](qsizetype at) { return at < cell.size() && cell.at(at) >= '0' && cell.at(at) <= '9'; };
    qsizetype start = 0;
    while (start < cell.size() && !digit(start))
        ++start;
    qsizetype end = start;
    while (digit(end))
        ++end;
    if (end - start == 4)
        return QDate::isValid(n[0], n[1], n[2]);
    // "00" is 2000, a leap year as every year of its century is that February 29 can be.
    const int year = n[2] < 100 ? 2000 + n[2] : n[2];
    return QDate::isValid(year, n[1], n[0]) || QDate::isValid(year, n[0], n[1]);
}

// Whether two years are one, the one written with two digits or both.
bool RegisterCheckSameYear(int a, int b)
{
    return a == b || (a < 100 && a == b % 100) || (b < 100 && b == a % 100);
}

// Whether the cell and the text hold the same letters of ASCII, in order,
// whatever they hold beside them.
bool SamePlainLetters(QByteArrayView cell, const QString &text)
{
    // Another code page reads each letter beyond ASCII as one character at
    // least: fewer are a mark the reading left out, not a code page.
    const auto wideInCell = std::count_if(cell.begin(), cell.end(), [](char c) { return uchar(c) >= 0xC0; });
    const auto wideInText = std::count_if(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; });
    if (wideInText < wideInCell)
        return false;
    qsizetype j = 0;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const auto c = uchar(cell.at(i));
        if (c >= 0x80)
            continue;
        while (j < text.size() && text.at(j).unicode() >= 0x80)
            ++j;
        if (j == text.size() || text.at(j).unicode() != c)
            return false;
        ++j;
    }
    while (j < text.size() && text.at(j).unicode() >= 0x80)
        ++j;
    return j == text.size();
}

QString SeparatorName(char separator)
{
    switch (separator) {
    case '\t':
        return QStringLiteral("tabs");
    case CBioImportCheckReading::kBlankRuns:
        return QStringLiteral("runs of blanks");
    default:
        return QStringLiteral("\"%1\"").arg(QLatin1Char(separator));
    }
}

// The line ends inside a record's cells, CR LF as one: the lines it runs on over.
int RegisterCheckLineBreaks(const QList<QByteArrayView> &cells)
{
    // The cells lie in order in one record: most records hold no line end, which
    // one search of their bytes tells at once.
    if (cells.isEmpty())
        return 0;
    const char *const first = cells.front().data();
    const auto size = size_t(cells.back().data() + cells.back().size() - first);
    if (!std::memchr(first, '\n', size) && !std::memchr(first, '\r', size))
        return 0;
    int breaks = 0;
    for (const QByteArrayView cell : cells) {
        // Most cells hold none: the library's search passes them whole.
        if (!cell.contains('\n') && !cell.contains('\r'))
            continue;
        for (qsizetype i = 0; i < cell.size(); ++i) {
            if (cell.at(i) == '\n' || (cell.at(i) == '\r' && (i + 1 == cell.size() || cell.at(i + 1) != '\n')))
                ++breaks;
        }
    }
    return breaks;
}

} // namespace

CBioImportRegisterCheck::CBioImportRegisterCheck(const CBioReg &reg, const CBioImportCols &cols,
                                                 CBioImportCellWriter &writer, CCmnProgressTicker &ticker,
                                                 const CBioImportDeductionFacts &deduction)
    : m_Reg(reg), m_Cols(cols), m_Writer(writer), m_KeyColumn(KeyColumn(cols, writer)), m_Deduction(deduction),
      m_Ticker(ticker)
{
    for (qsizetype c = 0; deduction.m_Deduced && c < cols.m_Cols.size(); ++c) {
        if (cols.m_Cols.at(c).m_Field == BioImportFieldIgnore)
            m_LeftOut.push_back(c);
    }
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
                                    const std::vector<CBioImportRoundTrip::SColumnValues> &values, QIODevice *file,
                                    const CBioImportNamedCells &named, CBioImportReport &report)
{
    // Sized once: grown row by row, each row cleared its new room apart.
    int lastLine = 0;
    int lastRecord = 0;
    int lastRowLine = 0;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        lastRowLine = std::max(lastRowLine, row.m_Line);
        if (row.m_RecordId > 0 && row.m_Line > 0) {
            lastLine = std::max(lastLine, row.m_Line);
            lastRecord = std::max(lastRecord, row.m_RecordId);
        }
    }
    m_LineOf.assign(lastRecord > 0 ? size_t(lastRecord) + 1 : 0, 0);
    m_AnimalAt.assign(lastLine > 0 ? size_t(lastLine) + 1 : 0, 0);
    m_RowLines.assign(lastRowLine > 0 && !m_LeftOut.empty() ? size_t(lastRowLine) + 1 : 0, false);
    for (const CBioImportRoundTrip::SRow &row : rows) {
        if (row.m_Line > 0 && !m_LeftOut.empty())
            m_RowLines[size_t(row.m_Line)] = true;
        if (row.m_RecordId <= 0 || row.m_Line <= 0)
            continue;
        m_LineOf[size_t(row.m_RecordId)] = row.m_Line;
        m_AnimalAt[size_t(row.m_Line)] = row.m_RecordId;
    }
    m_Tallies.assign(size_t(m_Cols.m_Cols.size()), SColumnTally());
    m_LeftOutRowsSplitAlike = 0;
    m_LeftOutRowsSplitOtherwise = 0;
    m_Named.assign(size_t(m_Cols.m_Cols.size()), false);
    m_MarksAsWritten.clear();
    m_StatedWeighed.clear();
    m_CellsHeld = CBioImportCellsHeldCheck();
    m_LeftOutDates = CBioImportLeftOutDateCheck(m_Cols.m_Cols.size());
    m_DateOrders = CBioImportDateOrderCheck(m_Cols.m_Cols.size());
    if (m_Ticker.TickNow())
        return false;
    CBioImportCheckReading reading;
    CBioImportRoleWordsCheck roleWords(m_Cols, m_Writer, m_Deduction);
    const bool parentsLinkRows = std::any_of(rows.cbegin(), rows.cend(), [this](const CBioImportRoundTrip::SRow &row) {
        const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
        return animal
               && ((animal->m_Sire > 0 && LineOf(animal->m_Sire) > 0)
                   || (animal->m_Dam > 0 && LineOf(animal->m_Dam) > 0));
    });
    CBioImportRowNumbersCheck rowNumbers(m_Cols, m_Writer, parentsLinkRows);
    CBioImportRowSplitCheck rowSplit(m_Cols.m_Cols.size());
    QList<QString> lineless;
    if (!LinelessParents(rows, lineless))
        return false;
    CBioImportParentsInFieldCheck parentsInField(m_Cols, lineless);
    CBioImportSexAgainstListCheck sexAgainstList(m_Cols, m_Deduction);
    int firstRow = INT_MAX;
    int lastRow = 0;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        if (row.m_Line > 0) {
            firstRow = std::min(firstRow, row.m_Line);
            lastRow = std::max(lastRow, row.m_Line);
        }
    }
    CBioImportRowsLeftOutCheck rowsLeftOut(firstRow, lastRow, named);
    if (file) {
        const auto row = [this, &named, &roleWords, &rowNumbers, &rowSplit, &parentsInField, &sexAgainstList,
                          &rowsLeftOut, &reading](int line, const QList<QByteArrayView> &cells) {
            const QList<QByteArrayView> &values = reading.Values();
            if (!m_LeftOut.empty() && line > 0 && size_t(line) < m_RowLines.size() && m_RowLines[size_t(line)])
                TallyLeftOut(line, values);
            const auto animalAt = [this](int at) {
                const int id = at > 0 && size_t(at) < m_AnimalAt.size() ? m_AnimalAt[size_t(at)] : 0;
                return id > 0 ? m_Reg.GetBioRecord(id) : nullptr;
            };
            // Most rows are a line each: the parents of the animals a line or
            // two below are asked for while this one is weighed.
            m_Writer.Prefetch(animalAt(line + 2));
            const int id = line > 0 && size_t(line) < m_AnimalAt.size() ? m_AnimalAt[size_t(line)] : 0;
            const CBioRegRecord *animal = id > 0 ? m_Reg.GetBioRecord(id) : nullptr;
            rowsLeftOut.TallyRow(line, values, animal != nullptr, named.IsLineNamed(line));
            // A record that runs on over lines the import read as rows of
            // their own (a stray quote left open to a later one) holds another
            // row's cells, however many: they say nothing of this animal.
            const int last = line + (reading.RowHoldsLineEnds() ? RegisterCheckLineBreaks(cells) : 0);
            for (int within = line + 1; animal && within <= last && size_t(within) < m_AnimalAt.size(); ++within)
                animal = m_AnimalAt[size_t(within)] > 0 ? nullptr : animal;
            rowSplit.TallyRow(line, cells, animal != nullptr);
            m_ShortRowsWeighed = reading.Separator() != ' '
                                 && reading.Separator() != CBioImportCheckReading::kBlankRuns;
            if (animal) {
                TallyRow(line, values, *animal, named);
                roleWords.TallyRow(line, values, id, *animal);
                rowNumbers.TallyRow(line, values);
                parentsInField.TallyRow(line, values);
                sexAgainstList.TallyRow(values, *animal);
            }
            return true;
        };
        if (!reading.Read(*file, m_Ticker, row))
            return false;
    }
    TallyStatedSexes(named);
    bool codePageNamed = false;
    if (!CheckShape(reading, rows, report) || !CheckParentLinks(rows, report) || !CheckParentRoles(rows, report))
        return false;
    // Parents' columns named as the other way round say it already.
    const bool parentsNamed = std::any_of(std::begin(kParentFields), std::end(kParentFields), [this](qint32 field) {
        const qsizetype column = m_Cols.IndexOfField(field);
        return column >= 0 && m_Named[size_t(column)];
    });
    if (!parentsNamed && !CBioImportParentSexApartCheck::Check(m_Reg, rows, m_LineOf, m_Ticker, report))
        return false;
    const bool rowsSplitOtherwise = rowSplit.Check(reading, m_SeparatorNamed, report)
                                    || (!m_SeparatorNamed && rowsLeftOut.Check(report));
    CheckColumnRoles(report);
    m_CellsHeld.Check(reading.Rows(),
                      rowsSplitOtherwise || m_SeparatorNamed
                          || std::find(m_Named.cbegin(), m_Named.cend(), true) != m_Named.cend(),
                      report);
    roleWords.Check(m_Named, report);
    rowNumbers.Check(reading, m_Named, parentsLinkRows, report);
    parentsInField.Check(m_Named, report);
    sexAgainstList.Check(m_Named, report);
    CheckLeftOutColumns(reading, report);
    if (!CheckUnlinkedParents(rows, report) || !CheckAnimals(report, codePageNamed))
        return false;
    if (CBioImportKeyInCellCheck keyInCell(m_Reg, m_Writer, m_KeyColumn); !keyInCell.Check(m_LineOf, m_Ticker, report))
        return false;
    CheckWideLetters(codePageNamed, report);
    CheckDroppedColumns(values, named, report);
    return true;
}

// The keys of the parents without a line, as the register writes them back, each once.
bool CBioImportRegisterCheck::LinelessParents(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                              QList<QString> &lineless)
{
    QSet<int> met;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (!animal)
            continue;
        for (const int id : {animal->m_Sire, animal->m_Dam}) {
            const CBioRegRecord *parent = id > 0 && LineOf(id) == 0 ? m_Reg.GetBioRecord(id) : nullptr;
            if (!parent || met.contains(id))
                continue;
            met.insert(id);
            const QString key = m_KeyColumn >= 0 ? m_Writer.Write(*parent, m_KeyColumn) : QString();
            lineless.append(key.isEmpty() ? parent->m_Name : key);
        }
        if (m_Ticker.Tick())
            return false;
    }
    return true;
}

// Each cell of a row weighed against what the register holds of its column.
void CBioImportRegisterCheck::TallyRow(int line, const QList<QByteArrayView> &values, const CBioRegRecord &animal,
                                       const CBioImportNamedCells &named)
{
    constexpr qsizetype kFewWords = 16;
    constexpr size_t kUnlinkedSamples = 8;
    const qsizetype columns = m_Cols.m_Cols.size();
    bool beyond = false;
    for (qsizetype c = columns; c < values.size() && !beyond; ++c) {
        const QByteArrayView value = values.at(c);
        beyond = !value.isEmpty() && !named.IsNamed(line, c);
        if (beyond && m_RowsBeyond++ == 0)
            m_Beyond = SExample{QString::fromUtf8(value), line};
    }
    // A row with values beyond the import's columns is parted otherwise, or
    // holds what the import names: its cells are not weighed. One with fewer
    // cells (a row cut short, an empty column last) is weighed for those it
    // has: left out, one reading's mismatch would silence every rule below.
    // Blanks part names and padding as well as columns: a row they part
    // short proves no column of its cells.
    if (beyond || (values.size() < columns && !m_ShortRowsWeighed))
        return;
    const Qt::CaseSensitivity keyCase = m_Cols.m_CaseSensitiveIds ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // An lvalue beside the writer's: its text is bound, not copied, on every cell.
    static const QString kNoText;
    const int sex = CBioImportCellWriter::Sex(animal);
    // Most reports name no line or cell alone: a column's mark then answers for every cell.
    const bool cellsNamed = named.NamesLinesOrCells();
    for (qsizetype c = 0; c < std::min(columns, values.size()); ++c) {
        const QByteArrayView value = values.at(c);
        const CBioImportCol &col = m_Cols.m_Cols.at(c);
        if (col.m_Field == BioImportFieldIgnore)
            continue;
        SColumnTally &tally = m_Tallies[size_t(c)];
        const CBioImportCellWriter::EKind kind = m_Writer.Kind(c);
        const QString &written = kind == CBioImportCellWriter::KindSex ? kNoText : m_Writer.Write(animal, c);
        const bool held = kind == CBioImportCellWriter::KindSex ? sex != 0 : !written.isEmpty();
        // What the register holds of a column counts on every row: a value
        // it gives where the cell is empty is one it did not lose.
        tally.m_Held += held ? 1 : 0;
        if (value.isEmpty())
            continue;
        const bool isNamed = named.IsColumnNamed(c) || (cellsNamed && named.IsNamed(line, c));
        if (tally.m_Values++ == 0)
            tally.m_First = SExample{QString::fromUtf8(value), line};
        bool twoDigitYear = false;
        // A date begins with a digit, where no blank or quote stands before
        // it: most cells are asked no further.
        const char head = value.front();
        const bool mayBeDate =
            (head >= '0' && head <= '9') || head == '"' || head == ' ' || (head >= '\t' && head <= '\r');
        if (mayBeDate && CBioImportCheckReading::IsDigitDate(value, &twoDigitYear)) {
            ++tally.m_Dates;
            // Named or not: another reading would take what has a date's shape.
            if (kind == CBioImportCellWriter::KindDate && !held && tally.m_DatesLost++ == 0)
                tally.m_DateLost = SExample{QString::fromUtf8(value), line};
            // A day of the calendar lost without a word, however few: each cell
            // is held or named, and one the report says was read as a date is held.
            const QString *said = isNamed && !held ? named.Expected(line, c) : nullptr;
            if (kind == CBioImportCellWriter::KindDate && !held && (!isNamed || (said && !said->isEmpty()))
                && RegisterCheckIsCalendarDay(value) && tally.m_DatesUnsaid++ == 0)
                tally.m_DateUnsaid = SExample{QString::fromUtf8(value), line};
            // A date with its time is a value of its own, which a date field would cut.
            const bool timed = value.contains(' ') || value.contains('T');
            if (kind == CBioImportCellWriter::KindText && held && !timed && RegisterCheckIsCalendarDay(value)
                && tally.m_DaysAsText++ == 0)
                tally.m_DayAsText = SExample{QString::fromUtf8(value), line};
            if (kind == CBioImportCellWriter::KindDate && held) {
                TallyDateOrder(value, written, line, tally);
                const CCmnDate date = m_Writer.Date(animal, c);
                m_LeftOutDates.TallyHeld(c, value, date);
                m_DateOrders.TallyHeld(c, line, value, date);
            } else if (kind == CBioImportCellWriter::KindDate && isNamed && !said && !named.IsColumnNamed(c)) {
                m_LeftOutDates.TallyLeftOut(c, line, value);
            }
            const int year = RegisterCheckYearOf(value);
            if (!twoDigitYear && year > 0) {
                m_LowYear = std::min(m_LowYear, year);
                m_HighYear = std::max(m_HighYear, year);
            } else if (twoDigitYear && kind == CBioImportCellWriter::KindDate && held) {
                // Weighed once the whole file's years are known; each year once.
                const int heldYear = RegisterCheckYearOf(written);
                if (heldYear > 0
                    && std::none_of(tally.m_TwoDigitYears.cbegin(), tally.m_TwoDigitYears.cend(),
                                    [heldYear](const STwoDigitYear &each) { return each.m_Held == heldYear; }))
                    tally.m_TwoDigitYears.push_back(STwoDigitYear{heldYear, line, QString::fromUtf8(value)});
            }
        }
        if (kind == CBioImportCellWriter::KindSex || col.m_Field == BioImportFieldName) {
            // By length first, then bytes in place.
            auto word = std::find_if(tally.m_Words.begin(), tally.m_Words.end(), [value](const SWord &each) {
                return each.m_Word.size() == value.size()
                       && std::memcmp(each.m_Word.constData(), value.data(), size_t(value.size())) == 0;
            });
            if (word == tally.m_Words.end()) {
                tally.m_ManyWords = tally.m_ManyWords || tally.m_Words.size() == kFewWords;
                if (!tally.m_ManyWords)
                    word = tally.m_Words.insert(tally.m_Words.end(), SWord{value.toByteArray()});
            }
            // The words met first are counted on: whether they recur tells
            // a vocabulary of many words from a column of keys.
            if (word != tally.m_Words.end()) {
                ++word->m_Count;
                if (!isNamed)
                    ++word->m_Sexes[size_t(std::clamp(sex, 0, 2))];
            }
        }
        // A cell the report names with the sex it was read as holds its animal to that sex.
        if (const int stated = kind == CBioImportCellWriter::KindSex && isNamed ? named.ExpectedSex(line, c) : 0) {
            m_StatedWeighed.insert({line, c});
            ++tally.m_StatedSexes;
            if (sex != stated && tally.m_AgainstStated++ == 0) {
                tally.m_AgainstExample = SExample{QString::fromUtf8(value), line};
                tally.m_StatedSex = stated;
                tally.m_HeldSex = sex;
            }
        }
        const bool parent = col.m_Field == BioImportFieldSireId || col.m_Field == BioImportFieldDamId
                            || col.m_Field == BioImportFieldSireName || col.m_Field == BioImportFieldDamName;
        if (parent && !held && !isNamed && tally.m_Unlinked++ < qsizetype(kUnlinkedSamples))
            tally.m_UnlinkedSamples.push_back(SExample{QString::fromUtf8(value), line});
        if (kind != CBioImportCellWriter::KindText && kind != CBioImportCellWriter::KindKey)
            continue;
        const Qt::CaseSensitivity cs = kind == CBioImportCellWriter::KindKey ? keyCase : Qt::CaseSensitive;
        // Most cells are ASCII written as held: one walk tells both.
        int utf8 = 0;
        int same = 1;
        if (!IsAsciiAsWritten(value, written)) {
            utf8 = CBioImportCheckReading::Utf8Kind(value);
            same = SameAsWritten(value, utf8, written, cs);
        }
        tally.m_Same += same == 1 ? 1 : 0;
        if (!isNamed)
            m_CellsHeld.Tally(same, line, value, written);
        // A name of letters beyond ASCII that the cell's UTF-8 writes as held was
        // decoded right, whatever another code page's marks its letters look like
        // ("ížš" in a made-up name): the marks are weighed against the bytes.
        if (same == 1 && utf8 == 1 && (col.m_Field == BioImportFieldName || kind == CBioImportCellWriter::KindKey)
            && !CodePageMark(written).isEmpty())
            m_MarksAsWritten.insert(written);
        // Another code page changes letters beyond ASCII only: a cell whose
        // plain letters differ was read otherwise in some other way.
        if (utf8 == 1 && same >= 0 && !isNamed && (same == 1 || SamePlainLetters(value, written))) {
            if (same == 1) {
                ++tally.m_WideSame;
            } else if (tally.m_WideOther++ == 0) {
                tally.m_WideExample = SExample{QString::fromUtf8(value), line};
                tally.m_WideHeld = written;
            }
        }
        if (same != 0 || written.isEmpty())
            continue;
        // The register's value where the file writes it a column aside: the
        // heading stands shifted against the rows.
        for (const qsizetype beside : {c - 1, c + 1}) {
            if (beside < 0 || beside >= values.size())
                continue;
            const QByteArrayView other = values.at(beside);
            if (SameAsWritten(other, CBioImportCheckReading::Utf8Kind(other), written, cs) != 1)
                continue;
            (beside < c ? tally.m_SameBefore : tally.m_SameAfter) += 1;
            if (tally.m_SameBefore + tally.m_SameAfter == 1)
                tally.m_Moved = SExample{written, line};
            break;
        }
    }
}

// What the report states a cell's animal was read as is weighed against the
// register by the import's own lines, where the check's reading parts a row
// otherwise (a stray quote, a line of another count of fields) and so did not
// weigh it: the statement and the register must agree whatever the cells hold.
void CBioImportRegisterCheck::TallyStatedSexes(const CBioImportNamedCells &named)
{
    named.ForEachExpectedSex([this](int line, qsizetype c, int stated) {
        if (c < 0 || size_t(c) >= m_Tallies.size() || m_StatedWeighed.contains({line, c}))
            return;
        const int id = line > 0 && size_t(line) < m_AnimalAt.size() ? m_AnimalAt[size_t(line)] : 0;
        const CBioRegRecord *animal = id > 0 ? m_Reg.GetBioRecord(id) : nullptr;
        if (!animal)
            return;
        SColumnTally &tally = m_Tallies[size_t(c)];
        ++tally.m_StatedSexes;
        const int sex = CBioImportCellWriter::Sex(*animal);
        if (sex != stated && tally.m_AgainstStated++ == 0) {
            tally.m_AgainstExample = SExample{QString(), line};
            tally.m_StatedSex = stated;
            tally.m_HeldSex = sex;
        }
    });
}

// The values of each column the program left out, as row numbers are written:
// counted from 0 or 1 in the order of the rows that fill it, or the file's
// line numbers (where the first row's is its line or less).
void CBioImportRegisterCheck::TallyLeftOut(int line, const QList<QByteArrayView> &values)
{
    // Where this reading splits a row otherwise than into the import's columns
    // (a ragged row, or its separator misled by titles above the heading), the
    // row's cells say nothing of the import's columns; it still counts among
    // the rows that row numbers count.
    if (values.size() != m_Cols.m_Cols.size()) {
        ++m_LeftOutRowsSplitOtherwise;
        return;
    }
    ++m_LeftOutRowsSplitAlike;
    for (const qsizetype c : m_LeftOut) {
        const QByteArrayView value = c < values.size() ? values.at(c) : QByteArrayView();
        if (value.isEmpty())
            continue;
        SColumnTally &tally = m_Tallies[size_t(c)];
        const qsizetype ordinal = tally.m_LeftOutValues++ + m_LeftOutRowsSplitOtherwise;
        bool number = false;
        const qint64 n = value.toLongLong(&number);
        tally.m_Rises = tally.m_Rises && number && (tally.m_LeftOutValues == 1 || n > tally.m_LastNumber);
        tally.m_LastNumber = n;
        if (!number) {
            tally.m_CountsRows = false;
            tally.m_NumbersLines = false;
        } else if (tally.m_LeftOutValues == 1) {
            tally.m_FirstNumber = n - ordinal;
            tally.m_LineOffset = line - n;
            tally.m_CountsRows = tally.m_FirstNumber == 0 || tally.m_FirstNumber == 1;
            tally.m_NumbersLines = n >= 0 && n <= line;
        } else {
            tally.m_CountsRows = tally.m_CountsRows && n == tally.m_FirstNumber + ordinal;
            tally.m_NumbersLines = tally.m_NumbersLines && line - n == tally.m_LineOffset;
        }
        if (!tally.m_CountsRows && !tally.m_NumbersLines && tally.m_NoRowNumber.m_Line == 0)
            tally.m_NoRowNumber = SExample{QString::fromUtf8(value), line};
    }
}

// A column under a heading that reaches no field, though the user did not
// leave it out, must be one whose values the file shows are row numbers: any
// other the program left out for want of a meaning, and its values are lost.
// Without a heading, the row labels R and pandas write are the reading's
// shapes too, which the report names: numbers that rise row by row, or any
// first column under a heading line one field short of the rows.
void CBioImportRegisterCheck::CheckLeftOutColumns(const CBioImportCheckReading &reading, CBioImportReport &report)
{
    // Where this reading splits most rows otherwise than the import, it has not
    // read the import's columns: the rule keeps silent rather than cry wolf.
    if (m_LeftOutRowsSplitOtherwise * 2 > m_LeftOutRowsSplitAlike)
        return;
    const bool rowLabels = reading.HeadingLine() > 0 && reading.Heading().size() + 1 == reading.Width();
    for (const qsizetype c : m_LeftOut) {
        const SColumnTally &tally = m_Tallies[size_t(c)];
        const QString heading = m_Cols.m_Cols.at(c).m_Label.trimmed();
        if (tally.m_LeftOutValues == 0 || tally.m_CountsRows || tally.m_NumbersLines)
            continue;
        if (heading.isEmpty() && (tally.m_Rises || (c == 0 && rowLabels)))
            continue;
        m_Named[size_t(c)] = true;
        report.Notice(
            CBioImportReport::NoticeMisreading,
            kPossibleMisreading
                + QStringLiteral("%1 is not imported, though its %2 %3 neither row numbers nor the file's "
                                 "line numbers (such as \"%4\" on line %5): the import may have left it "
                                 "out for want of a meaning. Choose its meaning on the \"Columns\" page "
                                 "of the import")
                      .arg(heading.isEmpty() ? QStringLiteral("column %1").arg(c + 1)
                                             : QStringLiteral("the \"%1\" column").arg(heading),
                           CmnInt64WithThousands(tally.m_LeftOutValues),
                           tally.m_LeftOutValues == 1 ? QStringLiteral("value is") : QStringLiteral("values are"),
                           tally.m_NoRowNumber.m_Cell, QString::number(tally.m_NoRowNumber.m_Line)));
    }
}

// A date the register writes back in the column's own format holds the cell's
// numbers in the cell's order. Where both could be a month, the two traded are
// a reading that took them the other way round from the column's format; where
// one cannot, the cell was written in the other order, and the report says so.
void CBioImportRegisterCheck::TallyDateOrder(QByteArrayView cell, const QString &held, int line,
                                             SColumnTally &tally) const
{
    const QVarLengthArray<int, 3> file = RegisterCheckDateNumbers(cell);
    const QVarLengthArray<int, 3> kept = RegisterCheckDateNumbers(held);
    if (file.size() < 3 || kept.size() < 3 || file[0] == file[1] || file[0] > 12 || file[1] > 12
        || !RegisterCheckSameYear(file[2], kept[2]))
        return;
    if (file[0] == kept[0] && file[1] == kept[1]) {
        ++tally.m_DatesInOrder;
    } else if (file[0] == kept[1] && file[1] == kept[0] && tally.m_DatesTraded++ == 0) {
        tally.m_DateTraded = SExample{QString::fromUtf8(cell), line};
        tally.m_DateTradedHeld = held;
    }
}

int CBioImportRegisterCheck::SameAsWrittenSlowly(QByteArrayView cell, int utf8, const QString &text,
                                                 Qt::CaseSensitivity cs)
{
    const int same = ComparedAsWritten(cell, utf8, text, cs);
    return same == 0 && DiffersUntold(cell) ? -1 : same;
}

// A line end inside a cell, which the register holds as LF however the file
// writes it, and a spreadsheet's mark before a formula's first character,
// which the program's own export writes and its reading drops, tell nothing
// of how the cell was read: a small file of such names is no misreading.
bool CBioImportRegisterCheck::DiffersUntold(QByteArrayView cell)
{
    if (cell.contains('\r'))
        return true;
    // Two characters tell a mark: at most two of UTF-8's longest.
    const QString head = QString::fromUtf8(cell.first(std::min<qsizetype>(cell.size(), 8)));
    return CmnWithoutSpreadsheetTextMark(head).size() != head.size();
}

int CBioImportRegisterCheck::ComparedAsWritten(QByteArrayView cell, int utf8, const QString &text,
                                               Qt::CaseSensitivity cs)
{
    if (utf8 < 0)
        return -1;
    // A quote inside a quoted cell is written twice.
    if (utf8 == 0) {
        // Most cells are the text as written, a few letters long: compared
        // here letter by letter, as Latin-1 is ASCII's widening, up to a quote.
        const QChar *units = text.constData();
        qsizetype same = 0;
        if (cell.size() == text.size()) {
            while (same < cell.size() && cell[same] != '"' && char16_t(uchar(cell[same])) == units[same].unicode())
                ++same;
            if (same == cell.size())
                return 1;
        }
        // Without a quote, only a cell of the text's length may be it.
        if (same == cell.size() || !std::memchr(cell.data() + same, '"', size_t(cell.size() - same))) {
            if (cell.size() != text.size() || cs == Qt::CaseSensitive)
                return 0;
        }
        const QChar *letters = text.constData();
        qsizetype j = 0;
        for (qsizetype i = 0; i < cell.size(); ++i, ++j) {
            if (j >= text.size())
                return 0;
            char16_t a = uchar(cell.at(i));
            char16_t b = letters[j].unicode();
            if (a == u'"' && i + 1 < cell.size() && cell.at(i + 1) == '"')
                ++i;
            if (cs == Qt::CaseInsensitive) {
                a = a >= u'A' && a <= u'Z' ? a + 32 : a;
                b = b >= u'A' && b <= u'Z' ? b + 32 : b;
            }
            if (a != b)
                return 0;
        }
        return j == text.size() ? 1 : 0;
    }
    // Into the one buffer, whose room stays from cell to cell.
    m_Decoded.resize(cell.size());
    m_Utf8.resetState();
    m_Decoded.truncate(m_Utf8.appendToBuffer(m_Decoded.data(), cell) - m_Decoded.constData());
    if (m_Decoded.contains(QLatin1String("\"\"")))
        m_Decoded.replace(QLatin1String("\"\""), QLatin1String("\""));
    if (m_Decoded.compare(text, cs) == 0)
        return 1;
    // Letters compare in their composed form, whichever form the file writes.
    return m_Decoded.normalized(QString::NormalizationForm_C)
                       .compare(text.normalized(QString::NormalizationForm_C), cs) == 0
               ? 1
               : 0;
}

// What the file's own shape says against the import's: the separator missed,
// rows beyond the import's columns, the heading line made an animal or shifted.
bool CBioImportRegisterCheck::CheckShape(const CBioImportCheckReading &reading,
                                         const std::vector<CBioImportRoundTrip::SRow> &rows,
                                         CBioImportReport &report)
{
    const qsizetype columns = m_Cols.m_Cols.size();
    m_SeparatorNamed = false;
    // The file parts its lines into more columns than the import read.
    if (reading.Separator() != 0 && reading.Width() > columns) {
        if (!CheckSeparatorInNames(rows, reading.Separator(), m_SeparatorNamed, report))
            return false;
        // Columns beyond those the import set up are its own to name; a
        // reading of one column is what a separator missed leaves.
        if (!m_SeparatorNamed && m_RowsBeyond > 0 && columns == 1) {
            m_SeparatorNamed = true;
            report.Notice(CBioImportReport::NoticeMisreading,
                          kPossibleMisreading
                              + QStringLiteral("the file's rows hold %1 fields parted by %2, but the import read "
                                               "them as one column, and %3 of the rows hold values beyond it (such "
                                               "as \"%4\" on line %5). Choose the separator on the \"Column "
                                               "Formatting\" page of the import")
                                    .arg(QString::number(reading.Width()), SeparatorName(reading.Separator()),
                                         CmnInt64WithThousands(m_RowsBeyond), m_Beyond.m_Cell,
                                         QString::number(m_Beyond.m_Line)));
        }
    }
    if (reading.HeadingLine() == 0)
        return true;
    const int headingLine = reading.HeadingLine();
    if (size_t(headingLine) < m_AnimalAt.size() && m_AnimalAt[size_t(headingLine)] > 0
        && reading.HeadingStandsOut()) {
        const CBioRegRecord *animal = m_Reg.GetBioRecord(m_AnimalAt[size_t(headingLine)]);
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("line %1 reads as the file's heading, its cells words over the figures "
                                           "of the rows below, but it became an %2 (\"%3\"). Check the heading "
                                           "line on the \"Column Formatting\" page of the import")
                                .arg(QString::number(headingLine), GetBioTerm(kBioTermAnimal, BioTermLowerCase),
                                     animal ? animal->m_Name : QString()));
    }
    return true;
}

// Each column's cells against the role the register gave them.
void CBioImportRegisterCheck::CheckColumnRoles(CBioImportReport &report)
{
    constexpr qsizetype kFewestCells = 2;
    // Sex words of a herd this big recur.
    constexpr qsizetype kFewestKeys = 8;
    const auto notice = [this, &report](qsizetype c, const QString &what) {
        m_Named[size_t(c)] = true;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column %2. Check the columns' meanings on the \"Columns\" "
                                           "page of the import")
                                .arg(BioImportColumnLabel(m_Cols, c), what));
    };
    const auto sexName = [](int sex) {
        return sex == 1 ? QStringLiteral("male") : sex == 2 ? QStringLiteral("female") : QStringLiteral("of no sex");
    };
    for (qsizetype c = 0; c < m_Cols.m_Cols.size(); ++c) {
        const SColumnTally &tally = m_Tallies[size_t(c)];
        const qint32 field = m_Cols.m_Cols.at(c).m_Field;
        // The report says what each such word was read as: one animal held
        // otherwise is a word read otherwise than said.
        if (tally.m_AgainstStated > 0) {
            // A row the check's own reading parts otherwise shows no cell: its line tells.
            const QString cell = tally.m_AgainstExample.m_Cell.isEmpty()
                                     ? QStringLiteral("its word")
                                     : QStringLiteral("\"%1\"").arg(tally.m_AgainstExample.m_Cell);
            notice(c, QStringLiteral("writes %1 on line %2, which the report says was read as %3, but the "
                                     "register holds its %4 %5, as it holds %6 of the %7 %8 the report says so "
                                     "read")
                          .arg(cell, QString::number(tally.m_AgainstExample.m_Line), sexName(tally.m_StatedSex),
                               GetBioTerm(kBioTermAnimal, BioTermLowerCase), sexName(tally.m_HeldSex),
                               CmnInt64WithThousands(tally.m_AgainstStated), CmnInt64WithThousands(tally.m_StatedSexes),
                               RegisterCheckAnimals(tally.m_StatedSexes)));
            continue;
        }
        if (tally.m_Values < kFewestCells)
            continue;
        const qsizetype moved = std::max(tally.m_SameBefore, tally.m_SameAfter);
        // The cell aside must be one the import read into a column of its
        // own: a column it left out moves the rest as the file is read.
        const qsizetype beside = tally.m_SameBefore > tally.m_SameAfter ? c - 1 : c + 1;
        const bool besideRead = beside >= 0 && beside < m_Cols.m_Cols.size()
                                && m_Cols.m_Cols.at(beside).m_Field != BioImportFieldIgnore;
        if (besideRead && moved * 2 > tally.m_Values && tally.m_Same * 2 < tally.m_Values) {
            notice(c, QStringLiteral("holds in the register, on %1 of its %2 rows, the value the file writes in the "
                                     "column %3 it (such as \"%4\" on line %5): the heading may be shifted against "
                                     "the rows")
                          .arg(CmnInt64WithThousands(moved), CmnInt64WithThousands(tally.m_Values),
                               tally.m_SameBefore > tally.m_SameAfter ? QStringLiteral("before")
                                                                      : QStringLiteral("after"),
                               tally.m_Moved.m_Cell, QString::number(tally.m_Moved.m_Line)));
            continue;
        }
        if (m_Writer.Kind(c) == CBioImportCellWriter::KindDate && tally.m_Dates >= kFewestCells
            && tally.m_DatesLost * 2 > tally.m_Dates) {
            notice(c, QStringLiteral("holds %1 dates in the file, but the register lacks %2 of them (such as \"%3\" on "
                                     "line %4): they may be read in another format")
                          .arg(CmnInt64WithThousands(tally.m_Dates), CmnInt64WithThousands(tally.m_DatesLost),
                               tally.m_DateLost.m_Cell, QString::number(tally.m_DateLost.m_Line)));
            continue;
        }
        if (tally.m_DatesUnsaid > 0) {
            notice(c, QStringLiteral("writes \"%1\" on line %2, a day of the calendar, but the register lacks it, as "
                                     "it lacks %3 of the column's %4 dates, and no message names them: they may be "
                                     "read in another format")
                          .arg(tally.m_DateUnsaid.m_Cell, QString::number(tally.m_DateUnsaid.m_Line),
                               CmnInt64WithThousands(tally.m_DatesUnsaid), CmnInt64WithThousands(tally.m_Dates)));
            continue;
        }
        if (const QString leftOut = m_LeftOutDates.Finding(c); !leftOut.isEmpty()) {
            notice(c, leftOut);
            continue;
        }
        if (tally.m_DatesTraded >= kFewestCells && tally.m_DatesTraded * 2 > tally.m_DatesTraded + tally.m_DatesInOrder) {
            notice(c, QStringLiteral("holds %1 of its dates with the day and the month the other way round from the "
                                     "file (such as \"%2\" on line %3, held as \"%4\"): they may be read in another "
                                     "order")
                          .arg(CmnInt64WithThousands(tally.m_DatesTraded), tally.m_DateTraded.m_Cell,
                               QString::number(tally.m_DateTraded.m_Line), tally.m_DateTradedHeld));
            continue;
        }
        if (const QString order = m_DateOrders.Finding(c); !order.isEmpty()) {
            notice(c, order);
            continue;
        }
        if (!tally.m_TwoDigitYears.empty() && m_LowYear <= m_HighYear) {
            // A year that lies nearer the file's own years a century away.
            const auto away = [this](int year) {
                return year < m_LowYear ? m_LowYear - year : year > m_HighYear ? year - m_HighYear : 0;
            };
            const auto off = std::find_if(tally.m_TwoDigitYears.cbegin(), tally.m_TwoDigitYears.cend(),
                                          [&away](const STwoDigitYear &year) {
                                              return std::min(away(year.m_Held - 100), away(year.m_Held + 100))
                                                     < away(year.m_Held);
                                          });
            if (off != tally.m_TwoDigitYears.cend()) {
                notice(c, QStringLiteral("holds \"%1\" on line %2 as a date of %3, but the file's years of four "
                                         "digits run from %4 to %5: the century of its two-digit years may be "
                                         "another")
                              .arg(off->m_Cell, QString::number(off->m_Line), QString::number(off->m_Held),
                                   QString::number(m_LowYear), QString::number(m_HighYear)));
                continue;
            }
        }
        if (field == BioImportFieldName && tally.m_Dates * 2 > tally.m_Values) {
            notice(c, QStringLiteral("is read as the names, but %1 of its %2 values are dates (such as \"%3\" on "
                                     "line %4)")
                          .arg(CmnInt64WithThousands(tally.m_Dates), CmnInt64WithThousands(tally.m_Values),
                               tally.m_First.m_Cell, QString::number(tally.m_First.m_Line)));
            continue;
        }
        // A reading that refuses some of a column's dates may keep the whole
        // column as text: the register then holds every cell as written. A
        // column the user set as text is the user's choice.
        if (m_Deduction.m_Deduced && m_Writer.Kind(c) == CBioImportCellWriter::KindText
            && tally.m_DaysAsText >= kFewestCells && tally.m_DaysAsText * 2 > tally.m_Values) {
            notice(c, QStringLiteral("is kept as text, but %1 of its %2 values are days of the calendar (such as "
                                     "\"%3\" on line %4): they may be dates read in another format")
                          .arg(CmnInt64WithThousands(tally.m_DaysAsText), CmnInt64WithThousands(tally.m_Values),
                               tally.m_DayAsText.m_Cell, QString::number(tally.m_DayAsText.m_Line)));
            continue;
        }
        const bool fewRecurring = !tally.m_ManyWords && !tally.m_Words.isEmpty()
                                  && std::all_of(tally.m_Words.cbegin(), tally.m_Words.cend(),
                                                 [](const SWord &word) { return word.m_Count >= 2; });
        if (field == BioImportFieldName && fewRecurring && tally.m_Words.size() <= 3
            && tally.m_Values >= 2 * tally.m_Words.size() + 2) {
            notice(c, QStringLiteral("is read as the names, but its %1 values are %2 words recurring (such as \"%3\" "
                                     "on line %4), as a sex column's are")
                          .arg(CmnInt64WithThousands(tally.m_Values), QString::number(tally.m_Words.size()),
                               tally.m_First.m_Cell, QString::number(tally.m_First.m_Line)));
            continue;
        }
        if (field != BioImportFieldSex)
            continue;
        const bool noneRecurs = std::none_of(tally.m_Words.cbegin(), tally.m_Words.cend(),
                                             [](const SWord &word) { return word.m_Count >= 2; });
        if (noneRecurs && tally.m_Values >= kFewestKeys) {
            notice(c, QStringLiteral("is read as the sexes, but its values hardly recur (such as \"%1\" on line "
                                     "%2), as keys and names do not")
                          .arg(tally.m_First.m_Cell, QString::number(tally.m_First.m_Line)));
            continue;
        }
        // One animal of the other sex than its word may be one the parents'
        // roles proved so; a word of both sexes in earnest was not read.
        const auto mixed = std::find_if(tally.m_Words.cbegin(), tally.m_Words.cend(), [](const SWord &word) {
            const qsizetype fewer = std::min(word.m_Sexes[1], word.m_Sexes[2]);
            return fewer >= 2 && fewer * 4 > word.m_Sexes[1] + word.m_Sexes[2];
        });
        // Two words that recur, yet the register knows the sex of none of
        // their animals, and no message says why: they were not read.
        const auto unread = [](const SWord &word) {
            return word.m_Sexes[0] >= 2 && word.m_Sexes[1] == 0 && word.m_Sexes[2] == 0;
        };
        if (mixed == tally.m_Words.cend() && tally.m_Words.size() >= 2
            && std::all_of(tally.m_Words.cbegin(), tally.m_Words.cend(), unread))
            notice(c, QStringLiteral("writes %1 words that recur (such as \"%2\" on line %3), but the register "
                                     "knows the sex of none of their %4, and no message says why: the sexes may be "
                                     "read from another column")
                          .arg(QString::number(tally.m_Words.size()), tally.m_First.m_Cell,
                               QString::number(tally.m_First.m_Line), RegisterCheckAnimals(tally.m_Values)));
        else if (mixed != tally.m_Words.cend())
            notice(c, QStringLiteral("writes \"%1\" for %2 %3, but the register holds %4 of them male and %5 "
                                     "female, and no message says why: the sexes may be read from another column")
                          .arg(QString::fromUtf8(mixed->m_Word), CmnInt64WithThousands(mixed->m_Count),
                               RegisterCheckAnimals(mixed->m_Count), CmnInt64WithThousands(mixed->m_Sexes[1]),
                               CmnInt64WithThousands(mixed->m_Sexes[2])));
    }
}

// A parent's column whose cells name animals of the file by their keys, while
// the register links none of them.
bool CBioImportRegisterCheck::CheckUnlinkedParents(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                                   CBioImportReport &report)
{
    QSet<QString> keys;
    bool made = false;
    for (qsizetype c = 0; c < m_Cols.m_Cols.size(); ++c) {
        const SColumnTally &tally = m_Tallies[size_t(c)];
        if (m_Named[size_t(c)] || tally.m_Unlinked < 2 || tally.m_Unlinked * 2 <= tally.m_Values)
            continue;
        if (!made) {
            made = true;
            const qsizetype keyColumn = m_KeyColumn;
            for (const CBioImportRoundTrip::SRow &row : rows) {
                const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
                if (!animal)
                    continue;
                keys.insert(animal->m_Name);
                if (keyColumn >= 0)
                    keys.insert(m_Writer.Write(*animal, keyColumn));
                if (m_Ticker.Tick())
                    return false;
            }
            keys.remove(QString());
        }
        const auto key = std::find_if(tally.m_UnlinkedSamples.cbegin(), tally.m_UnlinkedSamples.cend(),
                                      [&keys](const SExample &sample) { return keys.contains(sample.m_Cell); });
        if (key == tally.m_UnlinkedSamples.cend())
            continue;
        m_Named[size_t(c)] = true;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column links no parent on %2 of its %3 rows, and no message "
                                           "says why, though its values name %4 of the file (such as \"%5\" on line "
                                           "%6). Check the key and the parents on the \"Columns\" page of the import")
                                .arg(BioImportColumnLabel(m_Cols, c), CmnInt64WithThousands(tally.m_Unlinked),
                                     CmnInt64WithThousands(tally.m_Values), RegisterCheckAnimals(2), key->m_Cell,
                                     QString::number(key->m_Line)));
    }
    CCmnBackgroundRelease::Release(std::move(keys), keys.size());
    return true;
}

// Cells of UTF-8's letters beyond ASCII that the register holds otherwise,
// while it holds the plain ones as written: the file was read in another
// code page. Said once, where the names' marks have not said it.
void CBioImportRegisterCheck::CheckWideLetters(bool alreadyNamed, CBioImportReport &report) const
{
    if (alreadyNamed)
        return;
    // The first column most of whose such cells are held otherwise.
    const auto column = std::find_if(m_Tallies.cbegin(), m_Tallies.cend(), [](const SColumnTally &tally) {
        return tally.m_WideOther * 2 > tally.m_WideSame + tally.m_WideOther;
    });
    if (column == m_Tallies.cend())
        return;
    const SColumnTally *example = &*column;
    const qsizetype other = example->m_WideOther;
    const qsizetype same = example->m_WideSame;
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 of the %2 cells of the \"%6\" column whose letters UTF-8 writes beyond "
                                       "ASCII are held otherwise in the register, their letters of ASCII alike (such "
                                       "as \"%3\" on line %4, held as \"%5\"): the "
                                       "file's encoding may be another. Choose it on the \"Character Encoding\" page "
                                       "of the import")
                            .arg(CmnInt64WithThousands(other), CmnInt64WithThousands(same + other),
                                 example->m_WideExample.m_Cell, QString::number(example->m_WideExample.m_Line),
                                 example->m_WideHeld)
                            .arg(BioImportColumnLabel(m_Cols, column - m_Tallies.cbegin())));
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
// most of them then hold the separator, and as often as the file has columns,
// as no herd's names do.
bool CBioImportRegisterCheck::CheckSeparatorInNames(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                                    char separator, bool &named, CBioImportReport &report)
{
    // Only the mark the file's own reading parts the lines by is a separator
    // missed: a tab or a run of blanks in names of a file parted otherwise is
    // the names' own, as is any other mark they repeat.
    const char16_t missed = separator == '\t' || separator == CBioImportCheckReading::kBlankRuns
                                ? kBlankRun
                                : char16_t(uchar(separator));
    constexpr qsizetype kFewestNames = 2;
    struct SVote
    {
        qsizetype m_Names = 0;
        int m_FirstRecord = 0;
    };
    // By mark and count; few names hold a mark twice, so few votes are cast.
    QHash<quint32, SVote> votes;
    qsizetype all = 0;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        if (m_Ticker.Tick())
            return false;
        const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (!animal || animal->m_Name.isEmpty())
            continue;
        ++all;
        for (const SRecurringMark &mark : RecurringMarks(animal->m_Name)) {
            if (mark.m_Mark != missed)
                continue;
            SVote &vote = votes[quint32(mark.m_Mark) << 16 | quint32(mark.m_Count)];
            if (vote.m_Names++ == 0)
                vote.m_FirstRecord = row.m_RecordId;
        }
    }
    quint32 most = 0;
    SVote winner;
    for (auto vote = votes.cbegin(); vote != votes.cend(); ++vote) {
        // The lower key on a tie, for a notice that stays the same from run to run.
        if (vote->m_Names > winner.m_Names || (vote->m_Names == winner.m_Names && vote.key() < most)) {
            most = vote.key();
            winner = vote.value();
        }
    }
    if (all < kFewestNames || winner.m_Names * 2 <= all)
        return true;
    named = true;
    const char16_t mark = char16_t(most >> 16);
    const CBioRegRecord *example = m_Reg.GetBioRecord(winner.m_FirstRecord);
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 of the %2 names hold %3 (such as \"%4\" %5), as the lines of a file read "
                                       "as one column do: the file's separator may have been missed. Choose the "
                                       "separator on the \"Column Formatting\" page of the import")
                            .arg(CmnInt64WithThousands(winner.m_Names), CmnInt64WithThousands(all),
                                 mark == kBlankRun ? QStringLiteral("runs of blanks")
                                                   : QStringLiteral("\"%1\" more than once").arg(QChar(mark)),
                                 example->m_Name, Where(winner.m_FirstRecord)));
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
            rowWords.insert(BioImportLookAlikeKey(animal->m_Name));
            if (m_KeyColumn < 0)
                continue;
            const QString &key = m_Writer.Write(*animal, m_KeyColumn);
            rowKeys.insert(key);
            rowWords.insert(BioImportLookAlikeKey(key));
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
                || !(rowWords.contains(BioImportLookAlikeKey(parent->m_Name))
                     || rowWords.contains(BioImportLookAlikeKey(key))))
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
                                     CmnInt64WithThousands(parents.size()), RegisterCheckAnimals(parents.size()),
                                     CmnInt64WithThousands(alike), RegisterCheckAnimals(2), example));
    }
    return true;
}

// The animals each parent's column links, by their sex: a column read in the
// other parent's place links animals of the other sex, or, where the import
// keeps each of them apart as a new animal of the role's sex, animals added
// under the keys of the file's own rows. And a parent no line gives that
// stands as both sire and dam of animals is no animal, but the file's word
// for none.
bool CBioImportRegisterCheck::CheckParentRoles(const std::vector<CBioImportRoundTrip::SRow> &rows,
                                               CBioImportReport &report)
{
    // A parent or two of the other sex is an error of the file, named as such.
    constexpr qsizetype kFewestWrong = 3;
    constexpr qsizetype kFewestBothParents = 2;
    // The rows' keys, sorted, made only once a parent without a line asks: in
    // most files every parent has one.
    std::vector<QString> rowKeys;
    bool rowKeysMade = false;
    const auto makeRowKeys = [&]() {
        rowKeysMade = true;
        rowKeys.reserve(rows.size());
        for (const CBioImportRoundTrip::SRow &row : rows) {
            if (const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr) {
                if (const QString &key = m_Writer.Write(*animal, m_KeyColumn); !key.isEmpty())
                    rowKeys.push_back(key);
            }
            if (m_Ticker.Tick())
                return false;
        }
        std::sort(rowKeys.begin(), rowKeys.end());
        return true;
    };
    const auto releaseKeys = qScopeGuard([&rowKeys] {
        const auto count = qsizetype(rowKeys.size());
        CCmnBackgroundRelease::Release(std::move(rowKeys), count);
    });
    // Each parent without a line that is both parents of one animal, and how many.
    QHash<int, qsizetype> bothParents;
    // Each parent without a line by its key as written, and the animals it is
    // sire and dam of, each beside another parent.
    QHash<QString, std::array<qsizetype, 2>> lineless;
    // Whether a parent's cell links a row of the file: parents read by another
    // column than the key link none, which the links' own rule names.
    bool linksARow = false;
    // The sex of each row's animal by its record's ID, kNoRecord for none,
    // taken in the rows' order: a parent's own record lies anywhere in
    // memory, and fetching it for each parent's cell cost more than the
    // rule's own work.
    constexpr int kNoRecord = INT_MIN;
    std::vector<int> rowSexes(m_LineOf.size(), kNoRecord);
    for (const CBioImportRoundTrip::SRow &row : rows) {
        const CBioRegRecord *animal = LineOf(row.m_RecordId) > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (animal)
            rowSexes[size_t(row.m_RecordId)] = CBioImportCellWriter::Sex(*animal);
        if (m_Ticker.Tick())
            return false;
    }
    for (const bool sire : {true, false}) {
        qsizetype column = m_Cols.IndexOfField(sire ? BioImportFieldSireId : BioImportFieldDamId);
        if (column < 0)
            column = m_Cols.IndexOfField(sire ? BioImportFieldSireName : BioImportFieldDamName);
        if (column < 0)
            continue;
        const int otherSex = sire ? 2 : 1;
        qsizetype right = 0;
        qsizetype wrong = 0;
        QString example;
        int exampleLine = 0;
        for (const CBioImportRoundTrip::SRow &row : rows) {
            const CBioRegRecord *animal = row.m_RecordId > 0 ? m_Reg.GetBioRecord(row.m_RecordId) : nullptr;
            const int id = animal ? (sire ? animal->m_Sire : animal->m_Dam) : 0;
            const bool hasLine = LineOf(id) > 0;
            const CBioRegRecord *parent = id > 0 && !hasLine ? m_Reg.GetBioRecord(id) : nullptr;
            if (hasLine ? rowSexes[size_t(id)] == kNoRecord : !parent)
                continue;
            linksARow = linksARow || hasLine;
            if (!hasLine && sire && animal->m_Dam == id)
                ++bothParents[id];
            const int sex = hasLine ? rowSexes[size_t(id)] : CBioImportCellWriter::Sex(*parent);
            // The rows' keys are written before the parent's, which the next
            // key written would overwrite.
            if (!hasLine && m_KeyColumn >= 0 && !rowKeysMade && !makeRowKeys())
                return false;
            const QString key = !hasLine && m_KeyColumn >= 0 ? m_Writer.Write(*parent, m_KeyColumn) : QString();
            const bool keptApart = !key.isEmpty() && std::binary_search(rowKeys.cbegin(), rowKeys.cend(), key);
            if (!hasLine && (sire ? animal->m_Dam : animal->m_Sire) != id)
                ++lineless[key.isEmpty() ? parent->m_Name : key][sire ? 0 : 1];
            // The sex of a parent without a line is the import's guess; one kept
            // apart from a row's animal of the same key says the role was not its.
            if ((hasLine && sex == otherSex) || keptApart) {
                if (wrong++ == 0) {
                    parent = parent ? parent : m_Reg.GetBioRecord(id);
                    const QString written = key.isEmpty() && m_KeyColumn >= 0 ? m_Writer.Write(*parent, m_KeyColumn) : key;
                    example = written.isEmpty() ? parent->m_Name : written;
                    exampleLine = row.m_Line;
                }
            } else if (sex != 0) {
                ++right;
            }
        }
        if (m_Named[size_t(column)] || wrong < kFewestWrong || wrong * 2 <= wrong + right)
            continue;
        m_Named[size_t(column)] = true;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column is read as the %2s, but %3 of the %4 parents it "
                                           "links are %5s of the file, or kept apart from one (such as \"%6\" on "
                                           "line %7): the sires' and the dams' columns may be the other way round. "
                                           "Check the parents on the \"Columns\" page of the import")
                                .arg(BioImportColumnLabel(m_Cols, column),
                                     sire ? QStringLiteral("sire") : QStringLiteral("dam"),
                                     CmnInt64WithThousands(wrong), CmnInt64WithThousands(wrong + right),
                                     sire ? QStringLiteral("female") : QStringLiteral("male"), example,
                                     QString::number(exampleLine)));
    }
    // No animal is its own sire and dam: a parent so named on more than one
    // line is a word, and more than one line is no slip of the pen. In the
    // order of the records, for a notice that stays the same from run to run.
    QList<int> words;
    for (auto it = bothParents.cbegin(); it != bothParents.cend(); ++it) {
        if (it.value() >= kFewestBothParents)
            words.append(it.key());
    }
    if (words.isEmpty()) {
        // Parents named by the name columns are written as names, with digits or without.
        const auto byKey = [this](qint32 id, qint32 name) {
            return m_Cols.IndexOfField(id) >= 0 || m_Cols.IndexOfField(name) < 0;
        };
        bool named = linksARow && byKey(BioImportFieldSireId, BioImportFieldSireName)
                     && byKey(BioImportFieldDamId, BioImportFieldDamName)
                     && CBioImportParentDigitsCheck::Check(rowKeys, lineless, report);
        named = CheckParentInBothRoles(lineless, report) || named;
        // A word for no parent is named once: its shape is weighed where no
        // rule above named one, and the rows only where a parent could be so.
        CBioImportNoParentShapeCheck shapes(lineless);
        if (named || !shapes.HasCandidates())
            return true;
        for (const CBioImportRoundTrip::SRow &row : rows) {
            const CBioRegRecord *animal = row.m_RecordId > 0 && row.m_Line > 0 ? m_Reg.GetBioRecord(row.m_RecordId)
                                                                               : nullptr;
            if (animal)
                shapes.TallyRow(animal->m_Name, m_KeyColumn >= 0 ? m_Writer.Write(*animal, m_KeyColumn) : QString());
            if (m_Ticker.Tick())
                return false;
        }
        shapes.Check(report);
        return true;
    }
    std::sort(words.begin(), words.end());
    const CBioRegRecord *word = m_Reg.GetBioRecord(words.first());
    const QString written = m_KeyColumn >= 0 ? m_Writer.Write(*word, m_KeyColumn) : QString();
    const qsizetype children = bothParents.value(words.first());
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("\"%1\", which no line of the file gives, is both the sire and the dam of %2 "
                                       "%3%4: it may be the file's word for no parent. Check the parents on the "
                                       "\"Columns\" page of the import")
                            .arg(written.isEmpty() ? word->m_Name : written, CmnInt64WithThousands(children),
                                 RegisterCheckAnimals(children),
                                 words.size() > 1 ? QStringLiteral(", as %1 more such parents are")
                                                        .arg(CmnInt64WithThousands(words.size() - 1))
                                                  : QString()));
    return true;
}

// One walk of the register for what each animal's name and key show.
bool CBioImportRegisterCheck::CheckAnimals(CBioImportReport &report, bool &codePageNamed)
{
    SCodePageMarks marks;
    std::vector<SKey> keys;
    const auto releaseKeys = qScopeGuard([&keys] {
        const auto count = qsizetype(keys.size());
        CCmnBackgroundRelease::Release(std::move(keys), count);
    });
    // Keys that fold to themselves look like no other key but one written alike.
    bool allPlain = true;
    // Every key is weighed only where a key does not fold to itself or a few
    // parents have no line of the file; until then the keys of those parents
    // alone are kept, not a copy of every key of the register.
    bool allKeys = false;
    const QVector<int> ids = m_Reg.GetRecordIds();
    for (qsizetype at = 0; at < ids.size(); ++at) {
        const int id = ids.at(at);
        if (m_Ticker.Tick())
            return false;
        const CBioRegRecord *animal = m_Reg.GetBioRecord(id);
        if (!animal)
            continue;
        if (const QStringView mark = CodePageMark(animal->m_Name);
            !mark.isEmpty() && !m_MarksAsWritten.contains(animal->m_Name)) {
            if (marks.m_Count++ == 0) {
                marks.m_First = animal->m_Name;
                marks.m_FirstMark = ShownMark(mark);
                marks.m_FirstRecord = id;
            }
            if (const int line = LineOf(id))
                marks.m_Lines.Add(line);
        }
        if (m_KeyColumn < 0)
            continue;
        const QString &key = m_Writer.Write(*animal, m_KeyColumn);
        if (key.isEmpty())
            continue;
        allPlain = allPlain && BioImportIsPlainKey(key);
        const bool lineless = LineOf(id) == 0;
        if (!allKeys && (!allPlain || (lineless && qsizetype(keys.size()) + 1 >= kFewestNumbersWritten))) {
            // The keys before are taken again, in the register's order; the
            // writer's text is its own only until its next write.
            const QString current = key;
            allKeys = true;
            keys.clear();
            keys.reserve(size_t(ids.size()));
            for (qsizetype before = 0; before < at; ++before) {
                const CBioRegRecord *earlier = m_Reg.GetBioRecord(ids.at(before));
                if (!earlier)
                    continue;
                if (const QString &earlierKey = m_Writer.Write(*earlier, m_KeyColumn); !earlierKey.isEmpty())
                    keys.push_back(SKey{earlierKey, ids.at(before)});
            }
            keys.push_back(SKey{current, id});
            continue;
        }
        if (allKeys || lineless)
            keys.push_back(SKey{key, id});
    }
    ReportCodePageMarks(marks, report);
    codePageNamed = marks.m_Count > 0;
    if (!allPlain && !CheckLookAlikeKeys(keys, report))
        return false;
    return CheckParentsWrittenAsNumbers(keys, report);
}

// A parent without a line whose key is a row's written as another number
// would be ("100049.0", full-width "１０００４９"), which the look-alike keys
// do not fold: the import left it unlinked from its row's animal. A parent
// alone may be one the file writes so by chance.
bool CBioImportRegisterCheck::CheckParentsWrittenAsNumbers(const std::vector<SKey> &keys, CBioImportReport &report)
{
    constexpr qsizetype kFewestWritten = kFewestNumbersWritten;
    // The key as the number it writes, null where it writes none otherwise.
    const auto numberForm = [](const QString &key) {
        if (!key.contains(u'.') && std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0xFF00; }))
            return QString();
        QString form = key.normalized(QString::NormalizationForm_KC);
        const qsizetype point = form.indexOf(u'.');
        if (point > 0 && std::all_of(form.cbegin() + point + 1, form.cend(), [](QChar c) { return c == u'0'; })
            && std::all_of(form.cbegin(), form.cbegin() + point, [](QChar c) { return c.unicode() < 128 && c.isDigit(); }))
            form.truncate(point);
        return form == key ? QString() : BioImportLookAlikeKey(form);
    };
    std::vector<std::pair<QString, size_t>> forms;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (LineOf(keys[k].m_Record) > 0)
            continue;
        if (QString form = numberForm(keys[k].m_Key); !form.isNull())
            forms.emplace_back(std::move(form), k);
    }
    if (qsizetype(forms.size()) < kFewestWritten)
        return true;
    QHash<QString, size_t> rowKeys;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (m_Ticker.Tick())
            return false;
        if (LineOf(keys[k].m_Record) > 0)
            rowKeys.insert(BioImportLookAlikeKey(keys[k].m_Key), k);
    }
    qsizetype written = 0;
    QString example;
    for (const auto &[form, k] : forms) {
        const auto row = rowKeys.constFind(form);
        if (row == rowKeys.cend())
            continue;
        if (written++ == 0)
            example = QStringLiteral("\"%1\" for \"%2\" %3")
                          .arg(keys[k].m_Key, keys[row.value()].m_Key, Where(keys[row.value()].m_Record));
    }
    if (written < kFewestWritten)
        return true;
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 parents added without a line of the file are written as the keys of %2 "
                                       "that have one, written as another number (such as %3): they may be left "
                                       "unlinked from them. Check the key and the parents on the \"Columns\" page "
                                       "of the import")
                            .arg(CmnInt64WithThousands(written), RegisterCheckAnimals(2), example));
    return true;
}

void CBioImportRegisterCheck::ReportCodePageMarks(const SCodePageMarks &marks, CBioImportReport &report) const
{
    if (marks.m_Count == 0)
        return;
    report.Notice(CBioImportReport::NoticeMisreading,
                  marks.m_Lines.WithLines(
                      kPossibleMisreading
                      + QStringLiteral("%1 %2 the marks of text read in another code page than "
                                       "it was written in (such as \"%3\" %4, with %5): the file's "
                                       "encoding may be another. Choose it on the \"Character "
                                       "Encoding\" page of the import")
                            .arg(CmnInt64WithThousands(marks.m_Count),
                                 marks.m_Count == 1 ? QStringLiteral("name holds") : QStringLiteral("names hold"),
                                 marks.m_First, Where(marks.m_FirstRecord), marks.m_FirstMark)));
}

// Two animals whose keys differ only in how they are written are most often
// one, which the file wrote two ways. Each key is folded and hashed once.
bool CBioImportRegisterCheck::CheckLookAlikeKeys(const std::vector<SKey> &keys, CBioImportReport &report)
{
    constexpr qsizetype kExamples = 3;
    // The first key of each look-alike form, by the hash of the form: one array
    // of slots probed in turn, where a table of strings allocated a node and a
    // folded copy a key and took a tenth of a second to free at a million keys.
    // Forms of one hash are compared as texts, so that only equal forms meet.
    struct SSeen
    {
        size_t m_Hash = 0;
        size_t m_Key = 0; // 1 plus the key's place in `keys`; 0 for a free slot
    };
    size_t slotCount = 16;
    while (slotCount < keys.size() * 2)
        slotCount *= 2;
    std::vector<SSeen> seen(slotCount);
    const size_t mask = slotCount - 1;
    const size_t seed = QHashSeed::globalSeed();
    qsizetype pairs = 0;
    QStringList examples;
    for (size_t k = 0; k < keys.size(); ++k) {
        if (m_Ticker.Tick())
            return false;
        const QString &key = keys[k].m_Key;
        const int id = keys[k].m_Record;
        const CBioImportLookAlikeKeyView folded(key);
        const size_t hash = qHash(folded.View(), seed);
        const SKey *first = nullptr;
        size_t slot = hash & mask;
        for (; seen[slot].m_Key != 0; slot = (slot + 1) & mask) {
            if (seen[slot].m_Hash == hash
                && CBioImportLookAlikeKeyView(keys[seen[slot].m_Key - 1].m_Key).View() == folded.View()) {
                first = &keys[seen[slot].m_Key - 1];
                break;
            }
        }
        if (!first) {
            seen[slot] = SSeen{hash, k + 1};
            continue;
        }
        // Two lines of the file, or two parents without one, that differ only
        // in leading zeros are two animals as the file writes them; a parent
        // so written beside a line is one left unlinked.
        if (first->m_Key == key
            || ((LineOf(id) > 0) == (LineOf(first->m_Record) > 0)
                && BioImportLookAlikeKey(first->m_Key, true) != BioImportLookAlikeKey(key, true)))
            continue;
        if (pairs++ < kExamples)
            examples.append(QStringLiteral("\"%1\" %2 and \"%3\" %4")
                                .arg(first->m_Key, Where(first->m_Record), key, Where(id)));
    }
    if (pairs == 0)
        return true;
    if (pairs > kExamples)
        examples.append(QStringLiteral("%1 more").arg(CmnInt64WithThousands(pairs - kExamples)));
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("%1 of %2 have keys that differ only in letter case, blanks, the "
                                       "composition of accents or leading zeros (%3): each may be one %4 written two "
                                       "ways. Check the key and its letter case on the \"Columns\" page of the import")
                            .arg(pairs == 1 ? QStringLiteral("1 pair")
                                            : QStringLiteral("%1 pairs").arg(CmnInt64WithThousands(pairs)),
                                 GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                                 examples.join(QStringLiteral(", ")), GetBioTerm(kBioTermAnimal, BioTermLowerCase)));
    return true;
}

// A column of varied values of which the register holds none was read as
// something its values are not (dates in another format, words for nothing).
// One value repeated may well be a word for nothing; words the report named one
// by one ("spring 2011" is no date) were told, not misread.
void CBioImportRegisterCheck::CheckDroppedColumns(const std::vector<CBioImportRoundTrip::SColumnValues> &values,
                                                  const CBioImportNamedCells &named, CBioImportReport &report) const
{
    for (qsizetype c = 0; c < qsizetype(values.size()) && c < m_Cols.m_Cols.size(); ++c) {
        const CBioImportRoundTrip::SColumnValues &column = values[size_t(c)];
        if (m_Cols.m_Cols.at(c).m_Field == BioImportFieldIgnore || named.IsColumnNamed(c) || m_Named[size_t(c)]
            || !column.m_Varied || column.m_Held > 0 || column.m_Suspect == 0)
            continue;
        report.Notice(CBioImportReport::NoticeMisreading,
                      kPossibleMisreading
                          + QStringLiteral("the \"%1\" column holds %2 values in the file (such as \"%3\" on line "
                                           "%4), but the register holds none of them: they may be read as what they "
                                           "are not. Check the column's meaning and the date format on the "
                                           "\"Columns\" page of the import")
                                .arg(BioImportColumnLabel(m_Cols, c), CmnInt64WithThousands(column.m_InFile),
                                     column.m_First, QString::number(column.m_FirstLine)));
    }
}

// A parent no line gives that is the sire of some animals and the dam of
// others is no animal either, whatever sex it was added as: a word the file
// writes for no parent in both columns, each time beside another parent.
// Said where no parent was found both sire and dam of one animal.
bool CBioImportRegisterCheck::CheckParentInBothRoles(const QHash<QString, std::array<qsizetype, 2>> &lineless,
                                                     CBioImportReport &report) const
{
    // A parent written once in the other column is a slip of the pen, which
    // the import names; a word recurs in both.
    constexpr qsizetype kFewestEach = 2;
    QString first;
    std::array<qsizetype, 2> firstRoles{};
    qsizetype words = 0;
    for (auto it = lineless.cbegin(); it != lineless.cend(); ++it) {
        const std::array<qsizetype, 2> &roles = it.value();
        if (it.key().isEmpty() || std::min(roles[0], roles[1]) < kFewestEach)
            continue;
        ++words;
        // The one of most animals, then the first in letter order: the same from run to run.
        if (first.isNull() || roles[0] + roles[1] > firstRoles[0] + firstRoles[1]
            || (roles[0] + roles[1] == firstRoles[0] + firstRoles[1] && it.key() < first)) {
            first = it.key();
            firstRoles = roles;
        }
    }
    if (words == 0)
        return CheckParentOfMarks(lineless, report);
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("\"%1\", which no line of the file gives, is the sire of %2 %3 and the dam of "
                                       "%4%5: it may be the file's word for no parent. Check the parents on the "
                                       "\"Columns\" page of the import")
                            .arg(first, CmnInt64WithThousands(firstRoles[0]), RegisterCheckAnimals(firstRoles[0]),
                                 CmnInt64WithThousands(firstRoles[1]),
                                 words > 1 ? QStringLiteral(", as %1 more such parents are")
                                                 .arg(CmnInt64WithThousands(words - 1))
                                           : QString()));
    return true;
}

// A parent without a line written in marks alone ("?", "--", "*"), however
// they run, names no animal: no key or name is of marks only, and such a cell
// is the file's word for no parent, in either role, were it written once.
bool CBioImportRegisterCheck::CheckParentOfMarks(const QHash<QString, std::array<qsizetype, 2>> &lineless,
                                                 CBioImportReport &report) const
{
    constexpr qsizetype kFewestAnimals = 1;
    QString first;
    qsizetype firstAnimals = 0;
    for (auto it = lineless.cbegin(); it != lineless.cend(); ++it) {
        const qsizetype animals = it.value()[0] + it.value()[1];
        const QString &key = it.key();
        if (key.trimmed().isEmpty() || animals < kFewestAnimals
            || std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        if (first.isNull() || animals > firstAnimals || (animals == firstAnimals && key < first)) {
            first = key;
            firstAnimals = animals;
        }
    }
    if (first.isNull())
        return false;
    report.Notice(CBioImportReport::NoticeMisreading,
                  kPossibleMisreading
                      + QStringLiteral("\"%1\", which no line of the file gives and which holds no letter or digit, "
                                       "is a parent of %2 %3: it may be the file's word for no parent. Check the "
                                       "parents on the \"Columns\" page of the import")
                            .arg(first, CmnInt64WithThousands(firstAnimals), RegisterCheckAnimals(firstAnimals)));
    return true;
}
