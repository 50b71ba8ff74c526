#include "bioimportrolewordscheck.h"

#include "bioimportcellwriter.h"
#include "bioimportcheckreading.h"
#include "bioimportcols.h"
#include "bioimportreport.h"
#include "bioimportrolewords.h"
#include "bioregrecord.h"
#include "biosexwords.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace {

// A parent or two may be written with a slip, as the reading allows too.
bool RoleWordsCheckNearlyAll(qsizetype part, qsizetype whole)
{
    return part > 0 && part * 10 >= whole * 9;
}

// Where the register knows the sex of no other animal of the two words, it
// read no sex from any column, and a column of one word for the sires and
// another for the dams and nearly every other animal has none beside it
// that tells the sexes: a split that chance makes once in a hundred files
// is proof enough there, while two values a mark draws at random part two
// sires and two dams far more often.
constexpr double kRoleWordsCheckChanceNoSex = 1e-2;
constexpr qsizetype kRoleWordsCheckFewestParentsNoSex = 2;
// Where the program chose the columns, it names a column the roles part by
// chance where nothing gives the sexes: a split it left unsaid, with no sex
// read from anything, was not weighed, and twenty to one is proof enough of that.
constexpr double kRoleWordsCheckChanceUnsaid = 5e-2;

constexpr quint8 kRoleSire = 1;
constexpr quint8 kRoleDam = 2;

// A sex is one word or code of any script ("hane", "オス", "2"); a note of
// several words and marks ("sold; co-owned") is not, whoever it falls to.
bool RoleWordsCheckIsWord(const QByteArray &value)
{
    const QList<uint> points = QString::fromUtf8(value).toUcs4();
    return !points.isEmpty() && std::all_of(points.cbegin(), points.cend(), [](uint c) {
        return QChar::isLetterOrNumber(char32_t(c)) || QChar::isMark(char32_t(c)) || c == u'.';
    });
}

} // namespace

CBioImportRoleWordsCheck::CBioImportRoleWordsCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer,
                                                   const CBioImportDeductionFacts &deduction)
    : m_SexInDoubt(
        std::any_of(deduction.m_Unproven.cbegin(), deduction.m_Unproven.cend(),
                    [](const CBioImportUnprovenDecision &doubt) { return doubt.m_Field == BioImportFieldSex; }))
    , m_Deduced(deduction.m_Deduced)
    , m_Cols(cols)
{
    const bool deduced = deduction.m_Deduced;
    for (qsizetype c = 0; c < cols.m_Cols.size() && c < writer.Columns(); ++c) {
        const qint32 field = cols.m_Cols.at(c).m_Field;
        // The sex column too, where the program took it: words the roles
        // split that the register leaves of no sex were not read as the
        // sexes. The breeder's own words for the sexes stand as set.
        if ((deduced && field == BioImportFieldSex)
            || (writer.Kind(c) == CBioImportCellWriter::KindText && field != BioImportFieldName
                && field != BioImportFieldSex)) {
            SColumn column;
            column.m_Column = c;
            m_Columns.push_back(std::move(column));
        }
    }
}

void CBioImportRoleWordsCheck::TallyRow(int line, const QList<QByteArrayView> &values, int recordId,
                                        const CBioRegRecord &animal)
{
    // Most files' text columns hold many words: once every column has shown
    // them, no row is kept.
    if (m_Columns.empty() || values.size() != m_Cols.m_Cols.size())
        return;
    const size_t row = m_Rows.size();
    bool kept = false;
    for (SColumn &column : m_Columns) {
        if (column.m_Many)
            continue;
        const QByteArrayView value = values.at(column.m_Column);
        qsizetype word = -1;
        if (!value.isEmpty()) {
            // By length first, then bytes in place: a call to compare each word cost more than the row.
            word = std::find_if(column.m_Words.cbegin(), column.m_Words.cend(),
                                [value](const QByteArray &each) {
                                    return each.size() == value.size()
                                           && std::memcmp(each.constData(), value.data(), size_t(value.size())) == 0;
                                })
                   - column.m_Words.cbegin();
            if (word == column.m_Words.size()) {
                if (word == kFewWords) {
                    column.m_Many = true;
                    column.m_WordOf = {};
                    continue;
                }
                column.m_Words.append(value.toByteArray());
            }
        }
        // Each kept row adds its word to every column not yet of many words.
        if (column.m_WordOf.size() < row)
            column.m_WordOf.resize(row, -1);
        column.m_WordOf.push_back(qint8(word));
        kept = true;
    }
    if (kept)
        m_Rows.push_back(SRow{recordId, animal.m_Sire, animal.m_Dam, CBioImportCellWriter::Sex(animal), line});
}

void CBioImportRoleWordsCheck::Check(const std::vector<bool> &named, CBioImportReport &report) const
{
    std::vector<quint8> roles;
    for (const SColumn &column : m_Columns) {
        if (column.m_Many || column.m_Words.size() < 2
            || (size_t(column.m_Column) < named.size() && named[size_t(column.m_Column)]))
            continue;
        if (roles.empty())
            roles = RolesOfRows();
        CheckColumn(column, roles, report);
    }
}

std::vector<quint8> CBioImportRoleWordsCheck::RolesOfRows() const
{
    // The register's ids are dense: a table by id is far cheaper than sets of
    // them, and only the tallied rows' own animals are asked about.
    int most = 0;
    for (const SRow &row : m_Rows)
        most = std::max(most, row.m_Record);
    std::vector<quint8> byId(size_t(most) + 1, 0);
    for (const SRow &row : m_Rows) {
        if (row.m_Sire > 0 && row.m_Sire <= most)
            byId[size_t(row.m_Sire)] |= kRoleSire;
        if (row.m_Dam > 0 && row.m_Dam <= most)
            byId[size_t(row.m_Dam)] |= kRoleDam;
    }
    std::vector<quint8> roles(m_Rows.size(), 0);
    for (size_t r = 0; r < m_Rows.size(); ++r)
        roles[r] = m_Rows[r].m_Record > 0 ? byId[size_t(m_Rows[r].m_Record)] : 0;
    return roles;
}

void CBioImportRoleWordsCheck::CheckColumn(const SColumn &column, const std::vector<quint8> &roles,
                                           CBioImportReport &report) const
{
    // By word: the rows that hold it, and of them the sires' and the dams' own.
    std::array<qsizetype, kFewWords> held{};
    std::array<qsizetype, kFewWords> ofSires{};
    std::array<qsizetype, kFewWords> ofDams{};
    qsizetype filled = 0;
    for (size_t r = 0; r < m_Rows.size() && r < column.m_WordOf.size(); ++r) {
        const qint8 word = column.m_WordOf[r];
        if (word < 0)
            continue;
        ++filled;
        ++held[size_t(word)];
        const bool sire = roles[r] & kRoleSire;
        const bool dam = roles[r] & kRoleDam;
        // An animal both sire and dam is a fault of its own, named apart.
        if (sire != dam)
            ++(sire ? ofSires : ofDams)[size_t(word)];
    }
    const auto most = [](const std::array<qsizetype, kFewWords> &counts) {
        return size_t(std::max_element(counts.cbegin(), counts.cend()) - counts.cbegin());
    };
    const auto sum = [](const std::array<qsizetype, kFewWords> &counts) {
        return std::accumulate(counts.cbegin(), counts.cend(), qsizetype(0));
    };
    const size_t male = most(ofSires);
    const size_t female = most(ofDams);
    const qsizetype sireRows = sum(ofSires);
    const qsizetype damRows = sum(ofDams);
    if (male == female || !RoleWordsCheckNearlyAll(ofSires[male], sireRows)
        || !RoleWordsCheckNearlyAll(ofDams[female], damRows) || ofDams[male] * 10 > damRows
        || ofSires[female] * 10 > sireRows)
        return;
    // How often the parents' words would split so were each drawn from the column's words as they stand.
    const double chance = CBioImportRoleWords::SplitChance(ofSires[male], double(held[male]) / double(filled),
                                                           ofDams[female], double(held[female]) / double(filled));
    // A split chance often makes proves nothing, whatever the others hold.
    if (chance > std::max(kRoleWordsCheckChanceNoSex, kRoleWordsCheckChanceUnsaid))
        return;
    const bool sexColumn = m_Cols.m_Cols.at(column.m_Column).m_Field == BioImportFieldSex;
    const bool fewestParents = ofSires[male] >= kRoleWordsCheckFewestParentsNoSex
                               && ofDams[female] >= kRoleWordsCheckFewestParentsNoSex
                               && RoleWordsCheckIsWord(column.m_Words.at(qsizetype(male)))
                               && RoleWordsCheckIsWord(column.m_Words.at(qsizetype(female)));
    // The animals that are no parent: a column of the sexes writes one of
    // the two words for nearly each of them too, where a colour the parents
    // happen to split by role writes any; and the register holds those of
    // the two words of no sex or of the other, where the sexes were not read.
    qsizetype others = 0;
    qsizetype othersOfTheWords = 0;
    // Others of a word the table of sex words reads as a sex, beside the two:
    // a gelding's ("Wallach", "castrado") or another vocabulary's ("M"), which
    // a column of the sexes writes and a colour's never does.
    qsizetype othersOfSexWords = 0;
    std::array<bool, kFewWords> sexWord{};
    const CBioSexWords table{QString(), QString()};
    for (qsizetype w = 0; w < column.m_Words.size(); ++w)
        sexWord[size_t(w)] = table.Readings(QString::fromUtf8(column.m_Words.at(w))) != 0;
    qsizetype otherwise = 0;
    qsizetype ofNoSex = 0;
    // The program's sex column: its parents of the two words too, each held of no sex.
    qsizetype ofTheWords = 0;
    qsizetype ofTheWordsNoSex = 0;
    int example = 0;
    QByteArray exampleWord;
    for (size_t r = 0; r < m_Rows.size() && r < column.m_WordOf.size(); ++r) {
        const qint8 word = column.m_WordOf[r];
        if (word >= 0 && (size_t(word) == male || size_t(word) == female)) {
            ++ofTheWords;
            ofTheWordsNoSex += m_Rows[r].m_Sex == 0 ? 1 : 0;
        }
        if (word < 0 || roles[r] != 0)
            continue;
        ++others;
        const int sex = size_t(word) == male ? 1 : size_t(word) == female ? 2 : 0;
        if (sex == 0) {
            othersOfSexWords += sexWord[size_t(word)] ? 1 : 0;
            continue;
        }
        ++othersOfTheWords;
        if (m_Rows[r].m_Sex == sex)
            continue;
        ofNoSex += m_Rows[r].m_Sex == 0 ? 1 : 0;
        if (otherwise++ == 0) {
            example = m_Rows[r].m_Line;
            exampleWord = column.m_Words.at(qsizetype(word));
        }
    }
    // The program took the column as the sexes, and said so, even where it
    // doubted it: the words its sires and dams part, held of no sex on every
    // animal, the parents' own rows among them, were not read. Whatever else
    // the column writes (geldings, a word for unknown) stands apart.
    if (sexColumn && fewestParents && chance <= kRoleWordsCheckChanceNoSex && ofTheWordsNoSex == ofTheWords) {
        NoticeUnread(column, male, female, ofSires, ofDams, ofTheWords, report);
        return;
    }
    if ((othersOfTheWords + othersOfSexWords) * 4 < others * 3 || otherwise < 2 || otherwise * 2 <= othersOfTheWords)
        return;
    const bool noSex = !m_SexInDoubt && ofNoSex == othersOfTheWords && fewestParents;
    const double mostChance = !noSex      ? CBioImportRoleWords::kMostChance
                              : m_Deduced ? kRoleWordsCheckChanceUnsaid
                                          : kRoleWordsCheckChanceNoSex;
    if (chance > mostChance)
        return;
    const auto animals = [](qsizetype count) {
        return GetBioTerm(kBioTermAnimal, (count == 1 ? 0 : BioTermPlural) | BioTermLowerCase);
    };
    report.Notice(
        CBioImportReport::NoticeMisreading,
        QStringLiteral("Possible misreading: the \"%1\" column writes \"%2\" on the rows of %3 of the %4 "
                       "sires of the file and \"%5\" on those of %6 of the %7 dams, as a column of the "
                       "sexes does, but the register holds %8 of the %9 other %10 of those words of no "
                       "sex or of the other (such as \"%11\" on line %12): the sexes may not have been read from it. "
                       "Check the columns' meanings on the \"Columns\" page of the import")
            .arg(BioImportColumnLabel(m_Cols, column.m_Column), QString::fromUtf8(column.m_Words.at(qsizetype(male))),
                 CmnInt64WithThousands(ofSires[male]), CmnInt64WithThousands(sireRows),
                 QString::fromUtf8(column.m_Words.at(qsizetype(female))), CmnInt64WithThousands(ofDams[female]),
                 CmnInt64WithThousands(damRows), CmnInt64WithThousands(otherwise),
                 CmnInt64WithThousands(othersOfTheWords))
            .arg(animals(othersOfTheWords), QString::fromUtf8(exampleWord), QString::number(example)));
}

void CBioImportRoleWordsCheck::NoticeUnread(const SColumn &column, size_t male, size_t female,
                                            const std::array<qsizetype, kFewWords> &ofSires,
                                            const std::array<qsizetype, kFewWords> &ofDams, qsizetype animals,
                                            CBioImportReport &report) const
{
    report.Notice(
        CBioImportReport::NoticeMisreading,
        QStringLiteral("Possible misreading: the \"%1\" column, taken as the sexes, writes \"%2\" on the rows of %3 "
                       "sires of the file and \"%4\" on those of %5 dams, as a column of the sexes does, but the "
                       "register knows the sex of none of the %6 %7 of those words: they may not have been read as "
                       "the sexes. Check the words of \"Male sex\" and \"Female sex\" on the \"Columns\" page of the "
                       "import")
            .arg(BioImportColumnLabel(m_Cols, column.m_Column), QString::fromUtf8(column.m_Words.at(qsizetype(male))),
                 CmnInt64WithThousands(ofSires[male]), QString::fromUtf8(column.m_Words.at(qsizetype(female))),
                 CmnInt64WithThousands(ofDams[female]), CmnInt64WithThousands(animals),
                 GetBioTerm(kBioTermAnimal, (animals == 1 ? 0 : BioTermPlural) | BioTermLowerCase)));
}
