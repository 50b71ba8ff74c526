/*
 * Finds parents that the import added without a line of the file but whose written value holds
 * both the key of an animal that has a line and that animal's name, and reports them as a possible
 * misreading once enough are found. Check walks every record of the register and skips those with
 * a line. For each parent of two tokens or more, it tries each span of tokens against the keys the
 * writer gives the animals that have a line. The hash of those keys is built only when the first
 * such parent is met. Check returns false only when the ticker reports a cancel.
 */
#include "bioimportkeyincellcheck.h"

#include "bioimportcellwriter.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnnumbertext.h"
#include "cmnprogressticker.h"

#include <QHash>

namespace {

// Below this count of parents found, Check reports nothing.
constexpr qsizetype kKeyInCellFewest = 2;

// IDs of zero or less and those past the end of lineOf count as records without a line, so lineOf
// may be shorter than the highest ID.
int KeyInCellLine(const std::vector<int> &lineOf, int id)
{
    return id > 0 && size_t(id) < lineOf.size() ? lineOf[size_t(id)] : 0;
}

} // namespace

CBioImportKeyInCellCheck::CBioImportKeyInCellCheck(const CBioReg &reg, CBioImportCellWriter &writer,
                                                   qsizetype keyColumn)
    : m_Reg(reg)
    , m_Writer(writer)
    , m_KeyColumn(keyColumn)
{
}

bool CBioImportKeyInCellCheck::Check(const std::vector<int> &lineOf, CCmnProgressTicker &ticker,
                                     CBioImportReport &report)
{
    // With no key column there is no key to find inside a value, so the check passes without
    // reading the register.
    if (m_KeyColumn < 0)
        return true;
    // The rows' animals by their keys as written; made only where a parent
    // without a line holds a letter or digit beside another token.
    QHash<QString, int> rowKeys;
    bool made = false;
    qsizetype found = 0;
    QString example;
    QString exampleKey;
    int exampleLine = 0;
    for (const int id : m_Reg.GetRecordIds()) {
        if (ticker.Tick())
            return false;
        if (KeyInCellLine(lineOf, id) > 0)
            continue;
        const CBioRegRecord *parent = m_Reg.GetBioRecord(id);
        if (!parent)
            continue;
        const QString key = m_Writer.Write(*parent, m_KeyColumn);
        // A parent whose key cell the writer leaves empty is judged by its name instead.
        const QString &written = key.isEmpty() ? parent->m_Name : key;
        // Most parents without a line are one token, a key of their own.
        qsizetype tokens = 0;
        // Counting stops at two. A token begins at a letter or digit that opens the value or
        // follows anything else, so "Rex (576)" counts two tokens and "576" counts one.
        for (qsizetype i = 0; i < written.size() && tokens < 2; ++i)
            tokens += written.at(i).isLetterOrNumber() && (i == 0 || !written.at(i - 1).isLetterOrNumber()) ? 1 : 0;
        if (tokens < 2)
            continue;
        if (!made) {
            made = true;
            for (const int row : m_Reg.GetRecordIds()) {
                const CBioRegRecord *animal = KeyInCellLine(lineOf, row) > 0 ? m_Reg.GetBioRecord(row) : nullptr;
                if (!animal)
                    continue;
                // Animals whose key writes empty are left out; where two animals write the same
                // key, the later ID replaces the earlier in the hash.
                if (const QString &rowKey = m_Writer.Write(*animal, m_KeyColumn); !rowKey.isEmpty())
                    rowKeys.insert(rowKey, row);
                if (ticker.Tick())
                    return false;
            }
        }
        // Each run of the value from a token's start to a token's end that is
        // a row's key (keys hold blanks and marks: "NL 586 266"), where the
        // rest of the value holds the row's name.
        std::vector<qsizetype> starts;
        std::vector<qsizetype> ends;
        for (qsizetype i = 0; i < written.size(); ++i) {
            if (!written.at(i).isLetterOrNumber())
                continue;
            if (i == 0 || !written.at(i - 1).isLetterOrNumber())
                starts.push_back(i);
            if (i + 1 == written.size() || !written.at(i + 1).isLetterOrNumber())
                ends.push_back(i + 1);
        }
        bool met = false;
        // For "Rex (576)" the starts are 0 and 5 and the ends 3 and 8. The spans tried are "Rex"
        // and "576"; "576" matches when the rest, "Rex ( )", holds the name of the animal keyed
        // 576.
        for (size_t a = 0; a < starts.size() && !met; ++a) {
            for (size_t b = a; b < ends.size() && !met; ++b) {
                // The span from the first token's start to the last token's end is the whole
                // value, the parent's own key, so it is never tried.
                if (ends[b] <= starts[a] || (a == 0 && b + 1 == ends.size()))
                    continue;
                const auto row = rowKeys.constFind(written.mid(starts[a], ends[b] - starts[a]));
                const CBioRegRecord *animal = row == rowKeys.cend() ? nullptr : m_Reg.GetBioRecord(row.value());
                if (!animal || animal->m_Name.isEmpty())
                    continue;
                // The blank between the two sides keeps the text before and after the key from
                // joining into a name that neither side holds.
                const QString rest = written.left(starts[a]) + u' ' + written.mid(ends[b]);
                if (!rest.contains(animal->m_Name))
                    continue;
                met = true;
                // Setting met ends both loops, so each parent counts once; the first parent found
                // gives the example and its row's line.
                if (found++ == 0) {
                    example = written;
                    exampleKey = row.key();
                    exampleLine = KeyInCellLine(lineOf, row.value());
                }
            }
        }
    }
    if (found < kKeyInCellFewest)
        return true;
    report.Notice(CBioImportReport::NoticeMisreading,
                  QStringLiteral("Possible misreading: %1 parents added without a line of the file are written with "
                                 "both the key and the name of %2 that have one (such as \"%3\", beside \"%4\" on "
                                 "line %5): they may be left unlinked from them. Check the key and the parents on "
                                 "the \"Columns\" page of the import")
                      .arg(CmnInt64WithThousands(found), GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase),
                           example, exampleKey, QString::number(exampleLine)));
    // Check also returns true when it reports nothing: only a cancel makes it return false.
    return true;
}
