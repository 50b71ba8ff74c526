#include "bioimportparentcells.h"

#include "bioimportcols.h"
#include "bioimportkeys.h"
#include "bioimportreport.h"
#include "biomissingvaluewords.h"
#include "bionoparentwords.h"
#include "cmncomposedtext.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// Whether the text writes an accent apart from its letter, which the composed
// form joins.
bool ParentCellsIsDecomposed(QStringView text)
{
    return CmnMayChangeWhenComposed(text) && CmnComposed(text) != text;
}

bool ParentCellsHasNonAscii(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; });
}

} // namespace

CBioImportParentCells::CBioImportParentCells(const CBioImportCols &cols, CBioImportKeys &keys,
                                             CBioImportReport &report, const CBioNoParentWords &noParent,
                                             const QString &nullId)
    : m_Cols(cols), m_Keys(keys), m_Report(report), m_NoParent(noParent), m_NullId(nullId)
{
}

int CBioImportParentCells::Key(size_t row, qsizetype column, QStringView cell, int line)
{
    if (cell.isEmpty())
        return CBioImportKeys::kNone;
    if (SaysNoParent(cell)) {
        const bool sire = m_Cols.m_Cols.at(column).m_Field == BioImportFieldSireId;
        HoldWord(row, column, cell, line, sire ? BioImportSire : BioImportDam, false);
        return CBioImportKeys::kNone;
    }
    const int key = m_Keys.Key(cell);
    if (ParentCellsHasNonAscii(cell))
        m_ParentForms.push_back(SParentForm{line, key, column, ParentCellsIsDecomposed(cell)});
    if (m_Keys.LastKeyWasNew())
        m_Keys.KeepLetters(key, cell, false);
    return key;
}

void CBioImportParentCells::ReportParentsInAnotherForm()
{
    QMap<qsizetype, CBioImportLineList> byColumn;
    for (const SParentForm &form : m_ParentForms) {
        if (form.m_Decomposed == ParentCellsIsDecomposed(m_Keys.Letters(form.m_Key)))
            continue;
        byColumn[form.m_Column].Add(form.m_Line);
        m_Report.NamedCells().Mark(form.m_Line, form.m_Column);
    }
    m_ParentForms = {};
    for (auto it = byColumn.cbegin(); it != byColumn.cend(); ++it) {
        const qsizetype count = it.value().Count();
        m_Report.Notice(CBioImportReport::NoticeParent,
                        it.value().WithLines(
                            QStringLiteral("%1 in the \"%2\" column %3 written with accents apart from the letters "
                                           "where the animal's own name has them whole, or the other way round (as "
                                           "Mac programs write them): linked to that animal all the same")
                                .arg(count == 1 ? QStringLiteral("1 parent")
                                                : QStringLiteral("%1 parents").arg(CmnInt64WithThousands(count)),
                                     BioImportColumnLabel(m_Cols, it.key()),
                                     count == 1 ? QStringLiteral("is") : QStringLiteral("are"))));
    }
}

// A writer's word for a missing value ("NaN", "#N/A") in a parent's cell is no
// parent either. It is no word of a parent column to the deduction, where a
// column of numbers holds it as often. So is a word the deduction found the
// file writes for no parent, in letters no list knows.
bool CBioImportParentCells::SaysNoParent(QStringView cell) const
{
    return m_NoParent.IsNoParent(cell) || BioIsMissingValueWord(cell)
           || (!m_Cols.m_NoParentWords.isEmpty() && m_Cols.m_NoParentWords.contains(CmnTrimmedView(cell)));
}

void CBioImportParentCells::HoldWord(size_t row, qsizetype column, QStringView cell, int line, EBioImportRole role,
                                     bool byName)
{
    // The words are few ("NA", "unknown"), though the cells that hold them may be most of a file's.
    qsizetype word = 0;
    while (word < m_ParentWords.size() && m_ParentWords.at(word) != cell)
        ++word;
    if (word == m_ParentWords.size())
        m_ParentWords.append(cell.toString());
    m_ParentWordCells.push_back(SParentWordCell{row, line, column, int(word), role, byName});
}

// A word for no parent that is the key or the name of an animal with a line of
// its own, written as that line writes it, names that animal: a dam named "Nan"
// is no missing value. The column
// set's null ID is no parent whatever the file holds.
void CBioImportParentCells::SettleWords(std::vector<CBioImportRow> &rows,
                                        std::vector<std::pair<size_t, QString>> (&parentNames)[BioImportRoles])
{
    if (m_ParentWordCells.empty())
        return;
    QSet<int> ownKeys;
    QSet<QString> ownNames;
    for (const CBioImportRow &row : rows) {
        if (row.m_Id != CBioImportKeys::kNone)
            ownKeys.insert(row.m_Id);
        if (!row.m_Name.isEmpty())
            ownNames.insert(row.m_Name);
    }
    std::vector<int> keyOf(size_t(m_ParentWords.size()), CBioImportKeys::kNone);
    std::vector<bool> nameOf(size_t(m_ParentWords.size()), false);
    for (qsizetype word = 0; word < m_ParentWords.size(); ++word) {
        const QString &text = m_ParentWords.at(word);
        // Marks and "0" say no parent whatever the file holds; only a word can be a name.
        if ((!m_NullId.isEmpty() && m_Keys.FoldedText(text) == m_NullId)
            || std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }))
            continue;
        // Written exactly as the animal's own line writes it: "NaN" beside a dam
        // "Nan" is still pandas' missing value.
        if (const int key = m_Keys.Key(text); ownKeys.contains(key) && m_Keys.Letters(key) == text)
            keyOf[size_t(word)] = key;
        nameOf[size_t(word)] = ownNames.contains(text);
    }
    bool namesAdded = false;
    for (const SParentWordCell &cell : m_ParentWordCells) {
        if (!cell.m_ByName && keyOf[size_t(cell.m_Word)] != CBioImportKeys::kNone) {
            rows[cell.m_Row].Parent(cell.m_Role) = keyOf[size_t(cell.m_Word)];
        } else if (cell.m_ByName && nameOf[size_t(cell.m_Word)]) {
            parentNames[cell.m_Role].emplace_back(cell.m_Row, m_ParentWords.at(cell.m_Word));
            namesAdded = true;
        } else {
            NoteNoParent(cell.m_Line, cell.m_Column);
        }
    }
    // The names stay in row order, as the linker takes them.
    if (namesAdded) {
        for (auto &names : parentNames)
            std::stable_sort(names.begin(), names.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
    }
    m_ParentWords.clear();
    m_ParentWordCells = {};
}

void CBioImportParentCells::NoteNoParent(int line, qsizetype column)
{
    m_Report.NamedCells().Expect(line, column, QString());
    ++m_NoParentCells;
    m_NoParentLines.Add(line);
}
