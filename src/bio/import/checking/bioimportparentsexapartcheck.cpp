#include "bioimportparentsexapartcheck.h"

#include "bioimportcellwriter.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <array>

namespace {

// Fewer cells, one parent alone, or fewer than one in ten of the parents'
// cells that name a row are slips of the file's, which the import names as it
// reads them; a word read as the other sex parts every animal it stands for.
constexpr qsizetype kSexApartFewestCells = 3;
constexpr qsizetype kSexApartFewestParents = 2;
constexpr qsizetype kSexApartShare = 10;

} // namespace

bool CBioImportParentSexApartCheck::Check(const CBioReg &reg, const std::vector<CBioImportRoundTrip::SRow> &rows,
                                          const std::vector<int> &lineOf, CCmnProgressTicker &ticker,
                                          CBioImportReport &report)
{
    const auto lineOfRecord = [&lineOf](int id) {
        return id > 0 && size_t(id) < lineOf.size() ? lineOf[size_t(id)] : 0;
    };
    // The names of the parents without a line: most files have few or none,
    // and only rows of those names are looked up below.
    QSet<QString> linelessNames;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        const CBioRegRecord *animal = row.m_RecordId > 0 ? reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (!animal)
            continue;
        for (const int id : {animal->m_Sire, animal->m_Dam}) {
            const CBioRegRecord *parent = id > 0 && lineOfRecord(id) == 0 ? reg.GetBioRecord(id) : nullptr;
            if (parent && !parent->m_Name.isEmpty())
                linelessNames.insert(parent->m_Name);
        }
        if (ticker.Tick())
            return false;
    }
    if (linelessNames.isEmpty())
        return true;
    // By name, the first line of a row's animal of each sex: male, female.
    QHash<QString, std::array<int, 2>> rowsByName;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        const CBioRegRecord *animal = row.m_RecordId > 0 && row.m_Line > 0 ? reg.GetBioRecord(row.m_RecordId) : nullptr;
        const int sex = animal ? CBioImportCellWriter::Sex(*animal) : 0;
        if (sex != 0 && linelessNames.contains(animal->m_Name)) {
            int &first = rowsByName[animal->m_Name][size_t(sex - 1)];
            first = first == 0 ? row.m_Line : first;
        }
        if (ticker.Tick())
            return false;
    }
    if (rowsByName.isEmpty())
        return true;
    // Parents' cells that link a row, and those kept apart from a row of the other sex.
    qsizetype linked = 0;
    qsizetype apart = 0;
    QSet<int> apartParents;
    QString example;
    bool exampleSire = false;
    int exampleLine = 0;
    int exampleRow = 0;
    for (const CBioImportRoundTrip::SRow &row : rows) {
        const CBioRegRecord *animal = row.m_RecordId > 0 ? reg.GetBioRecord(row.m_RecordId) : nullptr;
        if (!animal)
            continue;
        for (const bool sire : {true, false}) {
            const int id = sire ? animal->m_Sire : animal->m_Dam;
            const CBioRegRecord *parent = id > 0 ? reg.GetBioRecord(id) : nullptr;
            if (!parent)
                continue;
            if (lineOfRecord(id) > 0) {
                ++linked;
                continue;
            }
            const auto namesake = rowsByName.constFind(parent->m_Name);
            if (namesake == rowsByName.cend())
                continue;
            // A row of the role's own sex of that name is another animal, which the file may well hold.
            const int otherLine = namesake.value()[sire ? 1 : 0];
            if (otherLine == 0 || namesake.value()[sire ? 0 : 1] != 0)
                continue;
            if (apart++ == 0) {
                example = parent->m_Name;
                exampleSire = sire;
                exampleLine = row.m_Line;
                exampleRow = otherLine;
            }
            apartParents.insert(id);
        }
        if (ticker.Tick())
            return false;
    }
    if (apart < kSexApartFewestCells || apartParents.size() < kSexApartFewestParents
        || apart * kSexApartShare < apart + linked)
        return true;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: %1 of the %2 parents' cells that name an animal of the file "
                                 "name one of the other sex than their role, and were kept apart from it as "
                                 "animals without a line (such as \"%3\", the %4 on line %5, whose own line %6 is "
                                 "read as %7): the words of the sexes or the sires' and the dams' columns may be "
                                 "the other way round. Check the words of \"Male sex\" and \"Female sex\" and the "
                                 "parents on the \"Columns\" page of the import")
                      .arg(CmnInt64WithThousands(apart), CmnInt64WithThousands(apart + linked), example,
                           exampleSire ? QStringLiteral("sire") : QStringLiteral("dam"), QString::number(exampleLine),
                           QString::number(exampleRow),
                           exampleSire ? QStringLiteral("a female") : QStringLiteral("a male")));
    return true;
}
