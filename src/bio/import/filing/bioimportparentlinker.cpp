#include "bioimportparentlinker.h"

#include "bioimportcols.h"
#include "bioimportkeys.h"
#include "bioimportkeyvariants.h"
#include "bioimportlinelist.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnprogress.h"
#include "cmnbackgroundjob.h"
#include "cmnprogressticker.h"
#include "cmnreglookuplists.h"
#include "cmnnumbertext.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <climits>

namespace {

constexpr qsizetype kLinkerPassRows = 2000;

// Entries filled between two ticks: a few dozen kilobytes of fresh memory.
constexpr size_t kFillSliceEntries = 2048;

// Fills the array with `count` copies of the value a slice at a time, ticking
// between slices: a million animals' arrays filled at once hold the events for
// a fifth of a second, most of it the first touch of each fresh page. False
// when cancelled.
template <class T>
bool FillInSlices(std::vector<T> &array, size_t count, const T &value, CCmnProgressTicker &ticker)
{
    array.clear();
    array.reserve(count);
    while (array.size() < count) {
        array.resize(std::min(count, array.size() + kFillSliceEntries), value);
        if (ticker.Tick())
            return false;
    }
    return true;
}

QString LinkerAnimalWord()
{
    return GetBioTerm(kBioTermAnimal, BioTermLowerCase);
}

QString LinkerRoleWord(bool sire)
{
    return GetBioTerm(sire ? kBioTermSire : kBioTermDam, BioTermLowerCase);
}

QString LinkerSexWord(int sex)
{
    return GetBioSexText(sex, BioTermLowerCase);
}

// Where a parent's name names several animals that may be it: the message says
// which one was taken and by what rule. One pass over the text, so that a name
// holding "%5" stays as it is.
QString SharedNameMessage(int line, const QString &name, const CBioImportLineList &lines, bool sire, int chosenLine)
{
    return QStringLiteral("Line %1, more than one %2 is named %3 (%4): the %5 is the one on line %6 (the first %7 "
                          "of that name, else the first of unknown sex)")
        .arg(QString::number(line), LinkerAnimalWord(), name, lines.Text(), LinkerRoleWord(sire),
             QString::number(chosenLine), LinkerSexWord(sire ? 1 : 2));
}

// Where the only animals of a parent's name are of the other sex.
QString OtherSexMessage(int line, const QString &name, const CBioImportLineList &lines, bool sire)
{
    return QStringLiteral("Line %1, the %2 %3 is not the %4 of that name (%5): a new %6 %3 was added as the %2")
        .arg(QString::number(line), LinkerRoleWord(sire), name, LinkerSexWord(sire ? 2 : 1), lines.Text(),
             LinkerSexWord(sire ? 1 : 2));
}

// Where a parent without a row of its own is named as a sire and as a dam: it is
// one animal, of the sex of the role it is first named in.
QString BothRolesMessage(const CBioImportParentLinker::SPlaceholder &placeholder)
{
    const bool sire = placeholder.m_Sex == 1;
    // Quoted: an ID's zeros and a name's commas stay plain to see.
    return QStringLiteral("Line %1, \"%2\" is named as a %3 and as a %4 but has no line of its own: one %5 was "
                          "added for both, %6 as the %7 on line %8")
        .arg(QString::number(placeholder.m_OtherRoleLine), placeholder.m_Name, LinkerRoleWord(true),
             LinkerRoleWord(false), LinkerAnimalWord(), LinkerSexWord(placeholder.m_Sex), LinkerRoleWord(sire),
             QString::number(placeholder.m_Line));
}

QString OwnParentMessage(int line, const QString &name, bool sire)
{
    return QStringLiteral("Line %1, %2 is named as its own %3: the %3 was left empty")
        .arg(QString::number(line), name, LinkerRoleWord(sire));
}

} // namespace

CBioImportParentLinker::CBioImportParentLinker(CBioReg &reg, CBioImportRowReader &rows, CBioImportKeys &keys,
                                               CBioImportReport &report, const CBioImportCols &cols)
    : m_Reg(reg), m_Reader(rows), m_Rows(rows.Rows()), m_Keys(keys), m_Report(report), m_Cols(cols)
{
}

bool CBioImportParentLinker::Link(CCmnProgress *progress)
{
    LinkParentsWrittenOtherwise();
    SeparateNamesBySex();
    DropRowsWithoutId();
    if (!DropDuplicates(progress))
        return false;
    StartPass(progress, QStringLiteral("Linking parents"));
    if (!Pass(progress, 0))
        return false;
    CCmnProgressTicker ticker(progress, 0);
    if (!AddAndLink(ticker) || !SexesFromRoles(ticker))
        return false;
    NoteNamesGivenAsIds();
    return ReportLoops(ticker);
}

bool CBioImportParentLinker::Cancelled(CCmnProgress *progress) const
{
    return progress && progress->WasCanceled();
}

// Every so many rows of a pass: the progress, and whether to go on.
bool CBioImportParentLinker::Pass(CCmnProgress *progress, qsizetype index) const
{
    if (!progress || index % kLinkerPassRows != 0)
        return true;
    progress->SetProgress(int(std::min<qsizetype>(index, INT_MAX)));
    return !Cancelled(progress);
}

void CBioImportParentLinker::StartPass(CCmnProgress *progress, const QString &phase) const
{
    if (!progress)
        return;
    progress->NextPhase(phase);
    progress->SetMaximum(int(std::min<size_t>(m_Rows.size(), INT_MAX)));
}

// A parent's value that is no key of a row as written may name one written
// otherwise: pandas writes a column of whole numbers with gaps as decimals
// ("100049.0"), a spreadsheet drops a tag's leading zeros, a club writes the name
// before the registry number. Where exactly one row's key is so named, the parent
// is that row's animal; where several are, none is taken and the report names
// them. A key as written always comes first: a value that is a row's key is
// never looked up. A key inside the cell counts only where the file writes its
// parents so: most of the parents of that shape without a row name a key.
void CBioImportParentLinker::LinkParentsWrittenOtherwise()
{
    // By key: whether a row has it, and whether a sire's or a dam's cell without a row names it.
    enum : quint8 { OwnRow = 1, RowlessSire = 2, RowlessDam = 4 };
    std::vector<quint8> marks(size_t(m_Keys.Count()), 0);
    for (const CBioImportRow &row : m_Rows) {
        if (row.m_Id != CBioImportKeys::kNone)
            marks[size_t(row.m_Id)] |= OwnRow;
    }
    const auto rowless = [&marks](int key) { return key != CBioImportKeys::kNone && !(marks[size_t(key)] & OwnRow); };
    bool anyRowless = false;
    for (const CBioImportRow &row : m_Rows) {
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            if (rowless(row.Parent(role))) {
                marks[size_t(row.Parent(role))] |= role == BioImportSire ? RowlessSire : RowlessDam;
                anyRowless = true;
            }
        }
    }
    // Where every parent has a row nothing is looked up: the keys are hashed
    // only where some parent has none.
    if (!anyRowless)
        return;
    CBioImportKeyVariants variants(m_Reader.KeysAreNames(), [this](int key) { return m_Keys.Folded(key); });
    variants.Reserve(qsizetype(m_Rows.size()));
    for (size_t key = 0; key < marks.size(); ++key) {
        if (marks[key] & OwnRow)
            variants.Add(int(key), m_Keys.Folded(int(key)));
    }
    QHash<int, CBioImportKeyVariants::SFound> found;
    qsizetype shaped = 0;
    qsizetype named = 0;
    for (size_t key = 0; key < marks.size(); ++key) {
        if (!(marks[key] & (RowlessSire | RowlessDam)))
            continue;
        const CBioImportKeyVariants::SFound &keys = *found.insert(int(key), variants.Find(m_Keys.Letters(int(key))));
        // Counted for each column that names it.
        const int columns = ((marks[key] & RowlessSire) ? 1 : 0) + ((marks[key] & RowlessDam) ? 1 : 0);
        shaped += keys.m_InsideShape ? columns : 0;
        named += keys.m_Inside && keys.m_Keys.size() == 1 ? columns : 0;
    }
    const bool insideProven = named * 2 > shaped;
    // Each form a column writes is named, the first few of many with their count,
    // so that every cell is named as written.
    constexpr qsizetype kNamedForms = 5;
    struct SColumnLinks
    {
        qsizetype m_Count = 0;
        QSet<int> m_Written;
        QList<std::pair<int, int>> m_Forms; // the parent as written, the key it names
        CBioImportLineList m_Lines;
    };
    SColumnLinks links[BioImportRoles];
    QSet<int> told;
    QHash<int, int> keyLines;
    for (CBioImportRow &row : m_Rows) {
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            int &parent = row.Parent(role);
            if (!rowless(parent))
                continue;
            const CBioImportKeyVariants::SFound &keys = *found.constFind(parent);
            if (keys.m_Keys.isEmpty() || (keys.m_Inside && !insideProven))
                continue;
            if (keys.m_Keys.size() > 1) {
                if (!told.contains(parent)) {
                    told.insert(parent);
                    ReportKeysWrittenAlike(row.m_Line, parent, keys.m_Keys, role, keyLines);
                }
                continue;
            }
            const int key = keys.m_Keys.front();
            // Named as its own parent, written otherwise: the check of own parents says so.
            if (key != row.m_Id) {
                SColumnLinks &column = links[role];
                ++column.m_Count;
                column.m_Lines.Add(row.m_Line);
                if (!column.m_Written.contains(parent)) {
                    column.m_Written.insert(parent);
                    if (column.m_Forms.size() < kNamedForms)
                        column.m_Forms.append({parent, key});
                }
                // The register gives the key back as the key column writes it.
                m_Report.NamedCells().Expect(row.m_Line,
                                             m_Cols.IndexOfField(role == BioImportSire ? BioImportFieldSireId
                                                                                       : BioImportFieldDamId),
                                             m_Keys.Letters(key));
            }
            parent = key;
        }
    }
    for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
        const SColumnLinks &column = links[role];
        if (column.m_Count == 0)
            continue;
        const qint32 field = role == BioImportSire ? BioImportFieldSireId : BioImportFieldDamId;
        const qint32 index = m_Cols.IndexOfField(field);
        const QString label = index >= 0 ? m_Cols.m_Cols.at(index).m_Label.trimmed() : QString();
        const QString heading = label.isEmpty() ? BioImportFieldCaption(field) : label;
        const QString count = CmnInt64WithThousands(column.m_Count);
        QString text;
        if (column.m_Written.size() == 1) {
            const QString written = m_Keys.Letters(column.m_Forms.front().first);
            const QString parentsWritten = column.m_Count == 1
                                               ? QStringLiteral("1 parent written as %1 was").arg(written)
                                               : QStringLiteral("%1 parents written as %2 were").arg(count, written);
            text = QStringLiteral("In the \"%1\" column, %2 linked to %3, each to the one key of the file it names "
                                  "written otherwise")
                       .arg(heading, parentsWritten, m_Keys.Letters(column.m_Forms.front().second));
        } else {
            QStringList forms;
            for (const auto &[parent, key] : column.m_Forms)
                forms.append(QStringLiteral("%1 to %2").arg(m_Keys.Letters(parent), m_Keys.Letters(key)));
            const qsizetype written = column.m_Written.size();
            text = QStringLiteral("In the \"%1\" column, %2 parents written in %3 forms were linked, each to the one "
                                  "key of the file it names written otherwise%4 %5")
                       .arg(heading, count, CmnInt64WithThousands(written),
                            written > forms.size() ? QStringLiteral(", e.g.") : QStringLiteral(":"),
                            forms.join(QStringLiteral(", ")));
        }
        m_Report.Notice(CBioImportReport::NoticeReading, column.m_Lines.WithLines(text));
    }
}

// A parent's value that names several keys written otherwise: which, and on what lines.
void CBioImportParentLinker::ReportKeysWrittenAlike(int line, int parent, const QList<int> &keys,
                                                    EBioImportRole role, QHash<int, int> &keyLines)
{
    if (keyLines.isEmpty()) {
        for (const CBioImportRow &row : m_Rows) {
            if (row.m_Id != CBioImportKeys::kNone && !keyLines.contains(row.m_Id))
                keyLines.insert(row.m_Id, row.m_Line);
        }
    }
    QStringList named;
    for (const int key : keys)
        named.append(QStringLiteral("%1 (line %2)").arg(m_Keys.Letters(key), QString::number(keyLines.value(key))));
    const QString last = named.takeLast();
    const bool sire = role == BioImportSire;
    m_Report.Notice(CBioImportReport::NoticeParent, line,
                    QStringLiteral("Line %1, the %2 \"%3\" is no key of the file as written but could be %4 or %5: "
                                   "none was taken, and a new %6 \"%3\" was added as the %2")
                        .arg(QString::number(line), LinkerRoleWord(sire), m_Keys.Letters(parent),
                             named.join(QStringLiteral(", ")), last, LinkerAnimalWord()));
}

// Where the names are the keys, a name is a key only together with the sex: rows
// that differ in sex are different animals, a sire is looked for among the males
// and those of unknown sex, a dam among the females and those of unknown sex.
// Such a name's rows and parents move to a key for each sex; the sex of its first
// row keeps the name's own key.
void CBioImportParentLinker::SeparateNamesBySex()
{
    if (!m_Reader.KeysAreNames())
        return;
    struct SName
    {
        quint8 m_Sexes = 0;
        qint8 m_First = -1;
        quint8 m_Roles = 0;
        int m_Lines[3] = {0, 0, 0};
    };
    const auto bit = [](int sex) { return quint8(1U << sex); };
    std::vector<SName> names(size_t(m_Keys.Count()));
    for (const CBioImportRow &row : m_Rows) {
        if (row.m_Id == CBioImportKeys::kNone)
            continue;
        SName &name = names[size_t(row.m_Id)];
        const int sex = std::clamp(row.m_Record->m_Sex, 0, 2);
        if (!(name.m_Sexes & bit(sex)))
            name.m_Lines[sex] = row.m_Line;
        if (name.m_First < 0)
            name.m_First = qint8(sex);
        name.m_Sexes |= bit(sex);
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            if (const int parent = row.Parent(role); parent != CBioImportKeys::kNone)
                names[size_t(parent)].m_Roles |= role == BioImportSire ? 1 : 2;
        }
    }
    // Most files name each animal once, as parents of their own sex: nothing to move.
    bool shared = false;
    for (const SName &name : names) {
        const int sexes = std::popcount(unsigned(name.m_Sexes));
        const int fittingSire = std::popcount(unsigned(name.m_Sexes & (bit(0) | bit(1))));
        const int fittingDam = std::popcount(unsigned(name.m_Sexes & (bit(0) | bit(2))));
        shared = shared || sexes > 1 || ((name.m_Roles & 1) && sexes == 1 && fittingSire == 0)
                 || ((name.m_Roles & 2) && sexes == 1 && fittingDam == 0);
    }
    if (!shared)
        return;
    const QString animals = GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase);
    const auto keyOf = [&](int key, int sex) {
        return sex == names[size_t(key)].m_First ? key : m_Keys.SexVariant(key, sex);
    };
    for (CBioImportRow &row : m_Rows) {
        if (row.m_Id == CBioImportKeys::kNone)
            continue;
        const int key = row.m_Id;
        const int sex = std::clamp(row.m_Record->m_Sex, 0, 2);
        const SName &name = names[size_t(key)];
        if (sex != name.m_First) {
            if (row.m_Line == name.m_Lines[sex])
                m_Report.Notice(CBioImportReport::NoticeName, row.m_Line,
                                QStringLiteral("Line %1, %2 (%3) and %2 on line %4 (%5) differ in sex: they are two %6")
                                    .arg(QString::number(row.m_Line), m_Keys.Letters(key), LinkerSexWord(sex),
                                         QString::number(name.m_Lines[name.m_First]), LinkerSexWord(name.m_First),
                                         animals));
            row.m_Id = keyOf(key, sex);
        }
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            int &parent = row.Parent(role);
            if (parent == CBioImportKeys::kNone || size_t(parent) >= names.size())
                continue;
            SName &named = names[size_t(parent)];
            const bool sire = role == BioImportSire;
            const int roleSex = sire ? 1 : 2;
            // Without a row the name is one animal, whichever roles name it.
            if (named.m_Sexes == 0)
                continue;
            const quint8 fitting = named.m_Sexes & (bit(0) | bit(roleSex));
            if (!fitting) {
                CBioImportLineList lines;
                lines.Add(named.m_Lines[3 - roleSex]);
                m_Report.Notice(CBioImportReport::NoticeName, row.m_Line,
                                OtherSexMessage(row.m_Line, m_Keys.Letters(parent), lines, sire));
                parent = m_Keys.SexVariant(parent, roleSex);
                continue;
            }
            const int chosen = (fitting & bit(roleSex)) ? roleSex : 0;
            if (fitting == (bit(0) | bit(roleSex))) {
                CBioImportLineList lines;
                lines.Add(std::min(named.m_Lines[0], named.m_Lines[roleSex]));
                lines.Add(std::max(named.m_Lines[0], named.m_Lines[roleSex]));
                m_Report.Notice(
                    CBioImportReport::NoticeName, row.m_Line,
                    SharedNameMessage(row.m_Line, m_Keys.Letters(parent), lines, sire, named.m_Lines[chosen]));
            }
            parent = keyOf(parent, chosen);
        }
    }
}

// A row without an ID is left out unless a name names it: an animal kept so
// cannot be named as a parent by ID, which the report says.
void CBioImportParentLinker::DropRowsWithoutId()
{
    const QString animal = LinkerAnimalWord();
    // Where no row has an ID, the ID column is the wrong one: none is imported.
    const bool anyId = std::any_of(m_Rows.cbegin(), m_Rows.cend(),
                                   [](const CBioImportRow &row) { return row.m_Id != CBioImportKeys::kNone; });
    for (CBioImportRow &row : m_Rows) {
        if (row.m_Id != CBioImportKeys::kNone) {
            ++m_KeptRows;
            continue;
        }
        if (anyId && !m_Reader.NamesAreIds() && !row.m_Name.isEmpty()) {
            ++m_KeptRows;
            // Its ID cell may hold the null ID, which reads as none.
            m_Report.NamedCells().Mark(row.m_Line, m_Cols.IndexOfField(BioImportFieldId));
            m_Report.Notice(CBioImportReport::NoticeNoId, row.m_Line,
                            QStringLiteral("Line %1, %2 has no ID: the %3 was imported, but no line can name it as "
                                           "a parent by its ID")
                                .arg(QString::number(row.m_Line), row.m_Name, animal));
            continue;
        }
        m_Report.LineLeftOut(row.m_Line,
                             QStringLiteral("Line %1, %2 with no ID, ignored").arg(row.m_Line).arg(animal));
        row.m_Record.reset();
    }
}

QString CBioImportParentLinker::RowName(const CBioImportRow &row) const
{
    if (m_Reader.NamesAreIds() || row.m_Name.isEmpty())
        return row.m_Id == CBioImportKeys::kNone ? row.m_Name : m_Keys.Letters(row.m_Id);
    return row.m_Name;
}

bool CBioImportParentLinker::DropDuplicates(CCmnProgress *progress)
{
    StartPass(progress, QStringLiteral("Finding duplicate IDs"));
    // By key, the index of the row that has it first; -1 for none yet.
    std::vector<int> firstRows(size_t(m_Keys.Count()), -1);
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        CBioImportRow &row = m_Rows[i];
        if (!row.m_Record)
            continue;
        if (row.m_Id != CBioImportKeys::kNone) {
            if (const int first = firstRows[size_t(row.m_Id)]; first >= 0) {
                ReportDuplicate(i, size_t(first));
                row.m_Record.reset();
                --m_KeptRows;
                m_DroppedListedRows = true;
                continue;
            }
            firstRows[size_t(row.m_Id)] = int(std::min<size_t>(i, INT_MAX));
        }
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            int &parent = row.Parent(role);
            if (parent != CBioImportKeys::kNone && parent == row.m_Id) {
                m_Report.Change(OwnParentMessage(row.m_Line, RowName(row), role == BioImportSire));
                m_Report.NamedCells().Mark(row.m_Line, m_Cols.IndexOfField(role == BioImportSire
                                                                                ? BioImportFieldSireId
                                                                                : BioImportFieldDamId));
                parent = CBioImportKeys::kNone;
            }
        }
        if (!Pass(progress, qsizetype(i)))
            return false;
    }
    return true;
}

// A row whose ID a row before it has is left out, and the first row's values
// kept. Where it repeats that row it is a copy; where it gives another name, sex,
// date of birth or parents, it is another animal whose ID was mistyped, and the
// breeder is told what went with it; where it gives the same animal with other
// values (a test day's yields), the breeder is told in which columns.
void CBioImportParentLinker::ReportDuplicate(size_t index, size_t firstIndex)
{
    const CBioImportRow &row = m_Rows[index];
    const CBioImportRow &first = m_Rows[firstIndex];
    // Where the names are the IDs, the name as this line gives it.
    const QString id = m_Reader.NamesAreIds() && !row.m_Name.isEmpty() ? row.m_Name : m_Keys.Letters(row.m_Id);
    const QString sire = ParentAsWritten(index, BioImportSire);
    const QString dam = ParentAsWritten(index, BioImportDam);
    const bool sameName = m_Reader.NamesAreIds() || FoldedName(row.m_Name) == FoldedName(first.m_Name);
    if (sameName && row.m_Record->m_Sex == first.m_Record->m_Sex
        && row.m_Record->DateOfBirth() == first.m_Record->DateOfBirth()
        && FoldedName(sire) == FoldedName(ParentAsWritten(firstIndex, BioImportSire))
        && FoldedName(dam) == FoldedName(ParentAsWritten(firstIndex, BioImportDam))) {
        const QStringList differing = m_Reader.OtherValuesDiffering(index, firstIndex);
        if (differing.isEmpty()) {
            m_Report.LineLeftOut(row.m_Line, QStringLiteral("Line %1 repeats line %2 (%3): it was left out")
                                                 .arg(QString::number(row.m_Line), QString::number(first.m_Line), id));
            return;
        }
        m_Report.LineLeftOut(row.m_Line,
                             QStringLiteral("Line %1 gives the %2 of line %3 (%4) with other values in %5 of its %6 "
                                            "columns (\"%7\"): it was left out, and line %3's values were kept")
                                 .arg(QString::number(row.m_Line), LinkerAnimalWord(), QString::number(first.m_Line),
                                      id, QString::number(differing.size()), QString::number(m_Reader.ValueColumns()),
                                      differing.join(QStringLiteral("\", \""))));
        return;
    }
    QString message = QStringLiteral("Line %1, %2 has the ID %3 of %4 on line %5, a different %6: it was left out")
                          .arg(QString::number(row.m_Line), RowName(row), id, RowName(first),
                               QString::number(first.m_Line), LinkerAnimalWord());
    if (!sire.isEmpty() || !dam.isEmpty()) {
        const QString none = QStringLiteral("none");
        message = QStringLiteral("%1, with its sire %2 and dam %3")
                      .arg(message, sire.isEmpty() ? none : sire, dam.isEmpty() ? none : dam);
    }
    m_Report.LineLeftOut(row.m_Line, message);
}

// A row's parent of the role as the row gives it, by its ID or by its name;
// empty for none. A row named as its own parent has none, as it keeps none.
QString CBioImportParentLinker::ParentAsWritten(size_t index, EBioImportRole role) const
{
    const CBioImportRow &row = m_Rows[index];
    if (m_Reader.ParentsByName(role)) {
        const auto &names = m_Reader.ParentNames(role);
        const auto found = std::lower_bound(names.cbegin(), names.cend(), index,
                                            [](const auto &named, size_t i) { return named.first < i; });
        return found != names.cend() && found->first == index ? found->second : QString();
    }
    const int parent = row.Parent(role);
    return parent == CBioImportKeys::kNone || parent == row.m_Id ? QString() : m_Keys.Letters(parent);
}

bool CBioImportParentLinker::AddAndLink(CCmnProgressTicker &ticker)
{
    if (!FillInSlices(m_Entries, size_t(m_Keys.Count()), SEntry(), ticker)
        || !FillInSlices(m_PlaceholderOf, size_t(m_Keys.Count()), -1, ticker)
        || !FillInSlices(m_RowRecords, m_Rows.size(), 0, ticker))
        return false;
    // Reserved, not filled: the rows below touch these pages one by one.
    m_RecordLines.reserve(size_t(m_KeptRows));
    m_Links.reserve(size_t(m_KeptRows));
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const CBioImportRow &row = m_Rows[i];
        if (!row.m_Record)
            continue;
        const int id = m_Reg.AddRecord(row.m_Record, false);
        m_RowRecords[i] = id;
        if (row.m_Id != CBioImportKeys::kNone)
            m_Entries[size_t(row.m_Id)].m_RecordId = id;
        m_RecordLines.emplace_back(id, row.m_Line);
        ++m_AnimalsFromRows;
        if (ticker.Tick())
            return false;
    }
    // A parent without a row of its own takes the sex of the role it is first met in.
    std::vector<std::pair<int, CBioRegRecord *>> placeholders;
    for (const CBioImportRow &row : m_Rows) {
        if (!row.m_Record)
            continue;
        AddPlaceholder(row.m_Sire, 1, row.m_Line, placeholders);
        AddPlaceholder(row.m_Dam, 2, row.m_Line, placeholders);
        if (ticker.Tick())
            return false;
    }
    if (!NameEntries(ticker))
        return false;
    LinkByName();
    // Each entry names one record: its row's or its placeholder. Walking those in
    // the order they were made touches the records in memory order, where the
    // keys' order would jump around a large register.
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        CBioImportRow &row = m_Rows[i];
        if (!row.m_Record)
            continue;
        CBioRegRecord &record = *row.m_Record;
        if (row.m_Sire != CBioImportKeys::kNone)
            record.m_Sire = m_Entries[size_t(row.m_Sire)].m_RecordId;
        if (row.m_Dam != CBioImportKeys::kNone)
            record.m_Dam = m_Entries[size_t(row.m_Dam)].m_RecordId;
        m_ParentsLinked += (record.m_Sire > 0 ? 1 : 0) + (record.m_Dam > 0 ? 1 : 0);
        if (row.m_Id != CBioImportKeys::kNone)
            record.m_Name = std::move(m_Entries[size_t(row.m_Id)].m_Name);
        else
            record.m_Name = std::move(row.m_Name);
        m_Links.push_back(CBioParentLoops::SLinks{m_RowRecords[i], record.m_Sire, record.m_Dam});
        // The row lets go of the record while it is in the caches: left to the
        // rows' destructor, that would be one more visit to every record.
        row.m_Record.reset();
        if (ticker.Tick())
            return false;
    }
    for (const auto &[key, record] : placeholders) {
        record->m_Name = std::move(m_Entries[size_t(key)].m_Name);
        m_Placeholders[m_PlaceholderOf[size_t(key)]].m_Name = record->m_Name;
        m_Reader.StoreOutsideId(*record, m_Keys.Letters(key));
    }
    // Named now, the parents met in both roles are told of.
    for (const SPlaceholder &placeholder : std::as_const(m_Placeholders)) {
        if (placeholder.m_OtherRoleLine)
            m_Report.Notice(CBioImportReport::NoticeName, placeholder.m_OtherRoleLine, BothRolesMessage(placeholder));
    }
    return !ticker.TickNow();
}

// Without a column of the sex, the file still says it where it names an animal
// as a parent: one named only as a sire is male, only as a dam female. One it
// names in both roles stays of unknown sex. A column of the sex, even an empty
// cell of it, decides alone.
bool CBioImportParentLinker::SexesFromRoles(CCmnProgressTicker &ticker)
{
    if (m_Cols.IndexOfField(BioImportFieldSex) >= 0)
        return true;
    // The records were added in row order, so their ids rise with the rows.
    const auto rowOf = [this](int id) -> qsizetype {
        const auto it = std::lower_bound(m_RecordLines.cbegin(), m_RecordLines.cend(), std::make_pair(id, 0));
        return it != m_RecordLines.cend() && it->first == id ? it - m_RecordLines.cbegin() : -1;
    };
    std::vector<quint8> roles(m_RecordLines.size(), 0);
    for (const CBioParentLoops::SLinks &links : m_Links) {
        if (const qsizetype sire = links.m_Sire > 0 ? rowOf(links.m_Sire) : -1; sire >= 0)
            roles[size_t(sire)] |= 1;
        if (const qsizetype dam = links.m_Dam > 0 ? rowOf(links.m_Dam) : -1; dam >= 0)
            roles[size_t(dam)] |= 2;
        if (ticker.Tick())
            return false;
    }
    for (size_t i = 0; i < roles.size(); ++i) {
        const auto &[id, line] = m_RecordLines[i];
        if (roles[i] == 1 || roles[i] == 2) {
            m_Reg.GetBioRecord(id)->m_Sex = roles[i];
            ++(roles[i] == 1 ? m_RoleSexes.m_Males : m_RoleSexes.m_Females);
        } else {
            m_RoleSexes.m_Unknown.Add(line);
            if (roles[i] == 3)
                m_RoleSexes.m_Both.Add(line);
        }
        if (ticker.Tick())
            return false;
    }
    return true;
}

void CBioImportParentLinker::AddPlaceholder(int key, int sex, int line,
                                            std::vector<std::pair<int, CBioRegRecord *>> &placeholders)
{
    if (key == CBioImportKeys::kNone)
        return;
    SEntry &entry = m_Entries[size_t(key)];
    if (entry.m_RecordId) {
        if (const int index = m_PlaceholderOf[size_t(key)]; index >= 0)
            MeetPlaceholder(m_Placeholders[index], sex, line);
        return;
    }
    CBioRegRecord *placeholder = nullptr;
    entry.m_RecordId = AddPlaceholderRecord(sex, QString(), &placeholder);
    placeholders.emplace_back(key, placeholder);
    m_PlaceholderOf[size_t(key)] = int(m_Placeholders.size());
    m_Placeholders.append(SPlaceholder{QString(), sex, line});
}

// A placeholder met again, in a role of the other sex: it stays one animal.
void CBioImportParentLinker::MeetPlaceholder(SPlaceholder &placeholder, int sex, int line)
{
    if (placeholder.m_Sex != sex && !placeholder.m_OtherRoleLine)
        placeholder.m_OtherRoleLine = line;
}

// A parent that has no row of its own; its record id.
int CBioImportParentLinker::AddPlaceholderRecord(int sex, const QString &name, CBioRegRecord **record)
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

// Each animal's name: its row's name; without a name column, or where the row
// gives none, its ID as written; for a parent without a row, the name a column
// of the parents' names gives it, else its ID as written.
bool CBioImportParentLinker::NameEntries(CCmnProgressTicker &ticker)
{
    if (!m_Reader.NamesAreIds()) {
        // Moved, not copied: the rows' destructor then leaves the names alone
        // instead of visiting every one of them again.
        for (CBioImportRow &row : m_Rows) {
            if (row.m_Record && row.m_Id != CBioImportKeys::kNone && !row.m_Name.isEmpty())
                m_Entries[size_t(row.m_Id)].m_Name = std::move(row.m_Name);
            if (ticker.Tick())
                return false;
        }
        // By placeholder's key, the line whose name it took.
        QHash<int, int> namedOn;
        const auto lineOf = [this](int recordId) {
            const auto it = std::lower_bound(m_RecordLines.cbegin(), m_RecordLines.cend(),
                                             std::make_pair(recordId, 0));
            return it != m_RecordLines.cend() && it->first == recordId ? it->second : 0;
        };
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            if (m_Reader.ParentsByName(role))
                continue;
            const bool sire = role == BioImportSire;
            const qsizetype column = m_Cols.IndexOfField(sire ? BioImportFieldSireName : BioImportFieldDamName);
            if (column < 0)
                continue;
            // A parent's name cell left empty beside its ID leaves the name to
            // its own line, or to the ID the summary names it by.
            const auto &names = m_Reader.ParentNames(role);
            for (size_t i = 0, named = 0; i < m_Rows.size(); ++i) {
                for (; named < names.size() && names[named].first < i; ++named) {
                }
                if (m_Rows[i].Parent(role) != CBioImportKeys::kNone
                    && (named == names.size() || names[named].first != i))
                    m_Report.NamedCells().Mark(m_Rows[i].m_Line, column);
            }
            for (const auto &[i, name] : names) {
                const CBioImportRow &row = m_Rows[i];
                const int parent = row.Parent(role);
                if (!row.m_Record || parent == CBioImportKeys::kNone)
                    continue;
                // A parent with a row of its own is named by that row alone, even where it gives no name.
                SEntry &entry = m_Entries[size_t(parent)];
                const bool placeholder = m_PlaceholderOf[size_t(parent)] >= 0;
                if (entry.m_Name.isEmpty() && placeholder) {
                    entry.m_Name = name;
                    namedOn.insert(parent, row.m_Line);
                    continue;
                }
                const QString &kept = entry.m_Name.isEmpty() ? m_Keys.Letters(parent) : entry.m_Name;
                if (FoldedName(kept) == FoldedName(name))
                    continue;
                // The name a later line gives the parent is not the one it keeps.
                m_Report.NamedCells().Mark(row.m_Line, column);
                m_Report.Notice(CBioImportReport::NoticeName, row.m_Line,
                                QStringLiteral("Line %1, the %2 %3 is named \"%4\" here but \"%5\" on line %6: it "
                                               "keeps the name \"%5\"")
                                    .arg(QString::number(row.m_Line), LinkerRoleWord(sire), m_Keys.Letters(parent),
                                         name, kept,
                                         QString::number(placeholder ? namedOn.value(parent)
                                                                     : lineOf(entry.m_RecordId))));
            }
        }
    }
    // A name made for each of a million entries takes a good part of a second.
    for (size_t key = 0; key < m_Entries.size(); ++key) {
        SEntry &entry = m_Entries[key];
        if (entry.m_RecordId && entry.m_Name.isEmpty())
            entry.m_Name = m_Keys.Letters(int(key));
        if (ticker.Tick())
            return false;
    }
    return true;
}

QString CBioImportParentLinker::FoldedName(const QString &name) const
{
    return m_Cols.m_CaseSensitiveIds ? name : name.toUpper();
}

// Parents that the file gives by name alone, with no column of their IDs (as the
// program's own exports do). A sire is the first kept row of that name that is
// male, else the first of unknown sex; a dam likewise with the females; never the
// row itself. Without one, a placeholder of that name and the role's sex, one for
// each name and role. Runs while the rows still hold their records and the
// entries their names.
void CBioImportParentLinker::LinkByName()
{
    if (!m_Reader.ParentsByName(BioImportSire) && !m_Reader.ParentsByName(BioImportDam))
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
        const CBioImportRow &row = m_Rows[i];
        if (!row.m_Record)
            continue;
        const QString &name =
            row.m_Id != CBioImportKeys::kNone ? m_Entries[size_t(row.m_Id)].m_Name : row.m_Name;
        if (!name.isEmpty())
            named[FoldedName(name)].append(SNamed{m_RowRecords[i], row.m_Line, row.m_Record->m_Sex});
    }
    // The placeholders made for names, each its record and its index among the
    // placeholders: one for both roles where no row has the name, one for the
    // role where its rows are all of the other sex.
    QHash<QString, std::pair<int, int>> rowless;
    QHash<QString, std::pair<int, int>> otherSex[BioImportRoles];
    // A parent without a line that one role's column writes by its ID and the
    // other's by name is one animal too: the name meets the ID's placeholder.
    for (size_t key = 0; key < m_PlaceholderOf.size(); ++key) {
        if (const int index = m_PlaceholderOf[key]; index >= 0)
            rowless.insert(FoldedName(m_Keys.Letters(int(key))), {m_Entries[key].m_RecordId, index});
    }
    // Both roles' names in line order, so that the messages come in that order.
    size_t next[BioImportRoles] = {};
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        for (const EBioImportRole role : {BioImportSire, BioImportDam}) {
            const auto &names = m_Reader.ParentNames(role);
            for (; m_Reader.ParentsByName(role) && next[role] < names.size() && names[next[role]].first == i;
                 ++next[role]) {
                CBioImportRow &row = m_Rows[i];
                if (!row.m_Record)
                    continue;
                const bool sire = role == BioImportSire;
                const int roleSex = sire ? 1 : 2;
                const QString &name = names[next[role]].second;
                const QString key = FoldedName(name);
                const int own = m_RowRecords[i];
                const QList<SNamed> candidates = named.value(key);
                CBioImportLineList lines;
                CBioImportLineList otherSexLines;
                const SNamed *chosen = nullptr;
                bool ownName = false;
                for (const SNamed &candidate : candidates) {
                    if (candidate.m_RecordId == own) {
                        ownName = true;
                        continue;
                    }
                    if (candidate.m_Sex != 0 && candidate.m_Sex != roleSex) {
                        otherSexLines.Add(candidate.m_Line);
                        continue;
                    }
                    lines.Add(candidate.m_Line);
                    if (!chosen || (chosen->m_Sex != roleSex && candidate.m_Sex == roleSex))
                        chosen = &candidate;
                }
                int parent = 0;
                if (chosen) {
                    parent = chosen->m_RecordId;
                    if (lines.Count() > 1)
                        m_Report.Notice(CBioImportReport::NoticeName, row.m_Line,
                                        SharedNameMessage(row.m_Line, name, lines, sire, chosen->m_Line));
                } else if (ownName && otherSexLines.IsEmpty()) {
                    m_Report.Change(OwnParentMessage(row.m_Line, name, sire));
                    m_Report.NamedCells().Mark(
                        row.m_Line, m_Cols.IndexOfField(sire ? BioImportFieldSireName : BioImportFieldDamName));
                } else {
                    if (!otherSexLines.IsEmpty())
                        m_Report.Notice(CBioImportReport::NoticeName, row.m_Line,
                                        OtherSexMessage(row.m_Line, name, otherSexLines, sire));
                    auto &[placeholder, index] = otherSexLines.IsEmpty() ? rowless[key] : otherSex[role][key];
                    if (!placeholder) {
                        placeholder = AddPlaceholderRecord(roleSex, name, nullptr);
                        index = int(m_Placeholders.size());
                        m_Placeholders.append(SPlaceholder{name, roleSex, row.m_Line});
                    } else {
                        MeetPlaceholder(m_Placeholders[index], roleSex, row.m_Line);
                    }
                    parent = placeholder;
                }
                (sire ? row.m_Record->m_Sire : row.m_Record->m_Dam) = parent;
            }
        }
    }
}

// A parent's ID that is no ID of the file but the name of one of its animals was
// most likely written by name in a column of IDs: the placeholder stays, as the
// file gives no ID for it, and the report says where to look.
void CBioImportParentLinker::NoteNamesGivenAsIds()
{
    if (m_Reader.NamesAreIds() || m_Placeholders.isEmpty())
        return;
    QHash<QString, int> rowNames;
    for (const auto &[recordId, line] : m_RecordLines) {
        const CBioRegRecord *record = m_Reg.GetBioRecord(recordId);
        if (record && !record->m_Name.isEmpty())
            rowNames.insert(FoldedName(record->m_Name), line);
    }
    for (size_t key = 0; key < m_PlaceholderOf.size(); ++key) {
        const int index = m_PlaceholderOf[key];
        if (index < 0)
            continue;
        const SPlaceholder &placeholder = m_Placeholders.at(index);
        const auto found = rowNames.constFind(FoldedName(placeholder.m_Name));
        if (found == rowNames.cend())
            continue;
        const bool sire = placeholder.m_Sex == 1;
        m_Report.Notice(CBioImportReport::NoticeParent, placeholder.m_Line,
                        QStringLiteral("Line %1, the %2 \"%3\" is no ID of the file but the name of the %4 on line "
                                       "%5: a new %4 \"%3\" was added as the %2; write the %2's ID to link the two")
                            .arg(QString::number(placeholder.m_Line), LinkerRoleWord(sire), placeholder.m_Name,
                                 LinkerAnimalWord(), QString::number(*found)));
    }
}

// A loop of parents is the file's own data and stays as written; the report
// names the animals in it, so that the breeder can find and mend it.
bool CBioImportParentLinker::ReportLoops(CCmnProgressTicker &ticker)
{
    // The records were added in row order, so their ids rise with the rows.
    const auto lineOf = [this](int id) {
        const auto it = std::lower_bound(m_RecordLines.cbegin(), m_RecordLines.cend(), std::make_pair(id, 0));
        return it != m_RecordLines.cend() && it->first == id ? it->second : 0;
    };
    // Placeholders have no parents, so no loop goes through them. The search
    // fills arrays for every animal, steps of fresh memory too large to slice
    // finely; it runs on a thread of its own over the links it is handed, which
    // nothing else reads, while this one tells the progress.
    QList<QVector<int>> loops;
    {
        CCmnBackgroundJob search([this, &loops](CCmnProgress &job) {
            const auto step = [&job](qsizetype, qsizetype) { return job.WasCanceled(); };
            return CBioParentLoops::FindAll(std::move(m_Links), step, loops) ? CCmnOutcome()
                                                                             : CCmnOutcome::Cancelled();
        });
        while (!search.Wait(int(CCmnProgressTicker::kIntervalMs))) {
            if (ticker.TickNow())
                search.Cancel();
        }
        if (!search.Result().IsDone())
            return false;
    }
    for (const QVector<int> &loop : std::as_const(loops)) {
        QStringList members;
        for (const int id : loop) {
            const QString name = m_Reg.GetBioRecord(id)->m_Name;
            const int line = lineOf(id);
            members.append(line ? QStringLiteral("%1 (line %2)").arg(name, QString::number(line)) : name);
        }
        m_Report.Notice(CBioImportReport::NoticeParent,
                        QStringLiteral("Self-parenting loop, imported as the file gives it: %1")
                            .arg(members.join(QStringLiteral(" -> "))));
    }
    return true;
}
