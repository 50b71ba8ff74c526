#pragma once

#include "bioimportlinelist.h"
#include "bioimportnamedcells.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// What an import tells the breeder, gathered while it runs and given as one list
// of lines at the end. Lines that say the register differs from the file (a row
// left out, a parent cleared, a value not read) come first and are never cut: a
// cap would hide exactly the losses. Notices of a reading taken come next, each
// kind capped on its own, so that a thousand dates read the other way round
// cannot push the notices of another kind out; what a cap holds back is counted,
// with the lines of the file it concerns where each notice held back gave its
// line ("and 1,412 more dates like these (lines 60, 61, ... 69 and 1,402 more)."). The summary of the whole import
// closes it. Every line ends as a sentence, whatever its wording: the stop is added here, once, rather than in every
// message that feeds the report.
class CBioImportReport
{
public:
    enum ENoticeKind {
        NoticeReading,   // how the file or a column was read, where it allowed another reading
        NoticeEncoding,  // lines that read differently in another encoding
        NoticeDate,      // dates read in the order their column does not follow
        NoticeName,      // names shared by several animals, and which one a parent is
        NoticeParent,    // parents given in a way the file does not prove (a loop, a name for an ID)
        NoticeNoId,      // animals of rows without an ID, which no line can name as a parent
        NoticeCheck,     // what the record check finds in the new animals
        NoticeMisreading, // what the check of the finished register finds that looks misread
        NoticeKindCount
    };
    // Notices of one kind listed before the rest of the kind are only counted.
    static constexpr qsizetype kNoticesPerKind = 50;

    // A decision of the reading the file does not prove: said before all else.
    void Unproven(const QString &line);
    void Change(const QString &line);
    void Notice(ENoticeKind kind, const QString &line);
    // A notice about one line of the file.
    void Notice(ENoticeKind kind, int line, const QString &message);
    // A change, or a notice of the kind, that says a line of the file made no
    // animal: the account of the file's lines counts each such line once.
    void LineLeftOut(int line, const QString &message);
    void LineLeftOut(ENoticeKind kind, int line, const QString &message);
    // The closing summary, in order.
    void Summary(const QString &line);
    // The cells whose reading the messages name, which every step that names
    // one marks as it reports it; the lines left out are marked whole.
    CBioImportNamedCells &NamedCells() { return m_NamedCells; }
    const CBioImportNamedCells &NamedCells() const { return m_NamedCells; }

    // Unproven decisions, changes, then notices by kind in the order they came, then the summary.
    QStringList Lines() const;
    qsizetype LinesLeftOut() const { return m_LinesLeftOut.size(); }
    const QStringList &Changes() const { return m_Changes; }

private:
    struct SKind
    {
        QStringList m_Lines;
        qsizetype m_More = 0;
        // The file's lines of the notices only counted, unless one gave none.
        CBioImportLineList m_MoreLines;
        bool m_MoreWithoutLine = false;
    };
    QStringList m_Unproven;
    QStringList m_Changes;
    QSet<int> m_LinesLeftOut;
    std::array<SKind, NoticeKindCount> m_Notices;
    // The kinds in the order of their first notice.
    QList<int> m_KindOrder;
    QStringList m_Summary;
    CBioImportNamedCells m_NamedCells;
};

// The terminology's word for one animal with its article ("a dog", "an animal"),
// as the report's sentences say it.
QString BioImportAnimalWithArticle();
