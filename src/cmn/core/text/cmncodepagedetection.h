#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CCmnUtf8Scanner;

// Whether a reader of the file knows a word as it stands (a heading of its
// table, "Père"): a reading that makes more of them is the file's.
using TCmnKnownWord = std::function<bool(const QString &word)>;

// Which code page a file that is no UTF-8 was written in. Every code page that
// ICU's detector can name and the toolkit decodes is a candidate, beside the
// ones ICU cannot tell from them (each Windows code page from its ISO twin,
// Mac Roman); the detector weighs the bytes by the languages it knows, and each
// candidate's reading of them is weighed too, by what names never hold: control
// and replacement characters, marks between letters or on no letter, a capital
// after a small letter, letters of two scripts in one word, a letter drawn
// from a plain one ("ř" from "r", "ø" from "o") between two letters that its
// plain letter is beside nowhere else in the file, and, among the
// Latin and Cyrillic letters, words whose letters no one language has together
// and letters foreign to the family of languages (Western, Central European,
// Cyrillic) of the others. A reading that places the file's letters better than
// the one taken (fewer of them where their plain letters never stand, or drawn
// from no plain letter, as "ð" and "œ" are) casts doubt on it however far the
// languages' letters leave it behind; so does one of a code page ICU cannot
// name (the Baltic ones) that reads letters none it names holds, nearly as well
// and placed no worse. Line ends of CR alone speak for Mac Roman, which ICU
// does not know. Text of two or four bytes a character (UTF-16 or UTF-32
// without a mark) is weighed from the file's first bytes, as it stands.
//
// Where none of those reads the bytes as text (each reading holds control
// characters, marks between letters, letters of two scripts in one word or of
// no family of languages), every code page the encoding page offers is tried
// on a sample of the file's first bytes as they stand, each reading weighed
// alike and by the shape its lines take (lines that one separator splits
// alike, a first line of the reader's headings): the best is taken, never as
// proven, and its doubt names the next best; where every reading holds
// control characters throughout, the bytes read as no text.
//
// The decision carries its proof: the note says which code page was taken and
// why, or, where others read the bytes otherwise and nearly as well, or its own
// reading holds what names never do, that the choice is in doubt, with a word
// as each reads it. Where the reader's own words settle such a doubt ("Père"
// against "Pčre"), the one that reads more of them is taken, and the note names
// them.
class CCmnCodePageDetection
{
public:
    // The lines of a file that hold its bytes which are no UTF-8, and whether its
    // lines end in CR alone. With mixedUtf8, where the file holds UTF-8 characters
    // too, UTF-8 with the other bytes in Windows-1252 is a candidate of its own,
    // called "UTF-8" (see CmnDecodeUtf8WithFallback).
    // With wide, the bytes are the file's first as they stand, and UTF-16 and
    // UTF-32 are candidates too.
    // head: the file's first bytes as they stand, which the trial of every
    // code page offered weighs; headIsCut where the file goes on past them.
    CCmnCodePageDetection(const QByteArray &highByteLines, bool crLineEnds, bool mixedUtf8 = false,
                          const TCmnKnownWord &known = {}, bool wide = false, const QByteArray &head = {},
                          bool headIsCut = false);
    // From the lines the scan of a file collected, or its first bytes where it
    // holds wide text, UTF-8 a candidate where it holds UTF-8 characters.
    static CCmnCodePageDetection OfScan(const CCmnUtf8Scanner &scan, const TCmnKnownWord &known = {});

    // The registry's name of the code page taken; Windows-1252's without bytes
    // beyond ASCII to weigh.
    QString CodecName() const { return m_Readings.at(m_Taken).m_CodecName; }
    // The best of the others that reads the bytes otherwise, or "" where every
    // other reads them as the one taken, or none is near.
    QString RivalName() const { return m_Rival >= 0 ? m_Readings.at(m_Rival).m_CodecName : QString(); }
    // Whether the rival reads the bytes nearly as well as the one taken, or the
    // one taken reads what names never hold.
    bool IsInDoubt() const { return m_InDoubt; }
    // The registry's names of every code page weighed: the common ones of
    // Europe and every one ICU's detector names that the toolkit decodes,
    // UTF-16 and UTF-32 among them where the bytes are wide text.
    static QStringList CandidateNames();
    // Every other that reads the bytes otherwise and nearly as well as the one
    // taken, the nearest first.
    QStringList NearNames() const;
    // The registry's names of every codec the encoding page offers, each once.
    static QStringList OfferedNames();
    // False where the trial of every code page offered found none that reads
    // the bytes as text: each reading holds control characters throughout.
    bool ReadsAsText() const { return m_ReadsAsText; }
    // Where the bytes read as no text, what the best reading holds: "windows-1252
    // reads 40 control characters among its first 300 characters"; else "".
    QString NotText() const;

    // Where in doubt, which code page was taken and which other reads the bytes
    // nearly as well, with a word as each reads it: "it was read as
    // windows-1252, but windows-1250 reads it nearly as well ("Hélène" would
    // read "Hélčne")"; else "".
    QString Doubt() const;
    // One sentence on the code page taken and why, or on the doubt and where to
    // change it; "" without bytes beyond ASCII.
    QString Note(const QString &encodingPage) const;

    // What one code page's reading of the bytes shows.
    struct SReading
    {
        QString m_CodecName;
        QString m_Text;
        qint64 m_Letters = 0;      // beyond ASCII
        qint64 m_Controls = 0;     // C1 controls and bytes the code page leaves undefined
        // Bytes the codec reports it cannot read: the import refuses the file
        // read in it, so it is taken only where every other fails too.
        qint64 m_Unreadable = 0;
        qint64 m_MarksInWords = 0; // a mark or symbol between two letters
        qint64 m_MarksBeside = 0;  // beside one letter, or a letter of its own between blanks
        qint64 m_CaseBreaks = 0;   // a capital right after a small letter
        qint64 m_FinalsInWords = 0; // a form for a word's end (final sigma) before a letter
        // A letter beside one of another script in a word; a letter several
        // scripts share (the tatweel) is of theirs.
        qint64 m_ScriptMixes = 0;
        qint64 m_Foreign = 0;      // letters outside the family of languages most of them belong to
        qint64 m_MixedWords = 0;   // words whose letters no one language has together
        // Marked letters between two letters that their plain letter is beside
        // nowhere in the file's words, its plain lines' too ("Sřren"), once a
        // distinct word.
        qint64 m_Misplaced = 0;
        // Latin letters drawn from no plain letter ("ð", "þ", the ligature "œ"),
        // once a distinct word, where the file holds pairs enough to place
        // the others: no pair can place them, so a reading that holds fewer of
        // them and of the misplaced casts doubt on the one taken.
        qint64 m_OwnLetters = 0;
        // Controls of ASCII but tabs and line ends: alike in every code page that
        // keeps ASCII; a code page that reads them as its switches (SCSU) is
        // weighed by the bytes it reads away with them.
        qint64 m_AsciiControls = 0;
        // Line ends and separators of the bytes that the reading reads away
        // (see the trial of every code page): no code page that keeps ASCII
        // takes them for parts of its characters.
        qint64 m_BytesReadAway = 0;
        // What the lines of the reading show: one separator splits them alike,
        // the first holds the reader's headings (see the trial of every code page).
        double m_Shape = 0;
        QString m_Family;
        qint64 m_Unfitting = 0; // letters of its distinct words outside the one language most belong to
        QString m_Language;
        double m_Prior = 0;
        int m_DetectorConfidence = 0;
        // Neither the table nor the detector names it: it may cast doubt on the
        // one taken, but its letters alone never take it.
        bool m_Unnamed = false;

        // What the reading's text shows against it, beside the prior and the detector.
        double Faults() const;
        double Score() const;
        // Faults no name holds as written: where the one taken has them, it is
        // in doubt, however far it leads.
        bool HoldsGarble() const { return m_Controls > 0 || m_MarksInWords > 0 || m_ScriptMixes > 0; }
        // Letters that no language it knows, or no family of them, has
        // together, or fewer letters than marks standing oddly: a reading of a
        // language it does not know proves nothing.
        bool HoldsStrangers() const
        {
            return m_MixedWords > 0 || m_Foreign > 0 || m_Letters == 0 || m_MarksBeside > m_Letters;
        }
    };

private:
    // Which others are near the one taken, whether it is in doubt, and whether
    // the reader's words settle the doubt.
    void Weigh(const TCmnKnownWord &known);
    // Every code page offered weighed on a sample of the head, where the one
    // taken reads the bytes as no text; the readings replaced by the trial's
    // where another code page reads them best.
    void TryEveryCodePage(const QByteArray &highByteLines, const QByteArray &head, bool headIsCut, bool crLineEnds,
                          bool mixedUtf8, const TCmnKnownWord &known);
    QString Faults(const SReading &reading) const;
    // The distinct words beyond ASCII of the reading that the reader knows.
    static QStringList KnownWords(const SReading &reading, const TCmnKnownWord &known);
    QString KnownWordsNote() const;
    // The first word that the two readings read otherwise, in each reading.
    bool DifferingWord(const SReading &other, QString *taken, QString *theirs) const;
    // " ("word" would read "word")" for the rival's first word read otherwise, or "".
    QString Example() const;
    const SReading &Taken() const { return m_Readings.at(m_Taken); }
    const SReading &Rival() const { return m_Readings.at(m_Rival); }

    // Every candidate the registry has, Windows-1252 first.
    QList<SReading> m_Readings;
    qsizetype m_Taken = 0;
    qsizetype m_Rival = -1;
    // The others near the one taken, the nearest first.
    QList<qsizetype> m_Near;
    bool m_InDoubt = false;
    bool m_TrialsBest = false;
    bool m_ReadsAsText = true;
    // The reader's words that settled a doubt, as the code page taken reads them.
    QStringList m_KnownWords;
};
