#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

// Sorts a long list of messages into kinds, so that a list shown to the user
// can show the first few of each kind and count the rest: a hundred thousand
// lines that each say the same about another row would bury the one line that
// says something else. A kind is the message's wording with its numbers and
// quoted values left out, so two messages made from one sentence with other
// lines, counts or values are of one kind, and messages worded otherwise never
// are. Only the shown list is shortened; the messages themselves stay whole
// with whoever keeps them.
class CCmnMessageKinds
{
public:
    static constexpr qsizetype kShownPerKind = 50;

    // What became of a message taken.
    struct STaken
    {
        // Shown in the list, else only counted.
        bool m_Shown = true;
        // The kind's number, in the order kinds were first met.
        qsizetype m_Kind = 0;
        // How many of the kind were only counted, this one included.
        qsizetype m_Held = 0;
    };

    explicit CCmnMessageKinds(qsizetype shownPerKind = kShownPerKind);

    // Takes the next message of the list.
    STaken Take(QStringView message);
    // Starts a new list: no kind met yet.
    void Clear();

    // The wording that tells the message's kind: each number (digits of any
    // script, with its thousands and decimal marks) and each quoted value
    // stands as a mark of its own; everything else is kept.
    static QString KindOf(QStringView message);

private:
    struct SKind
    {
        qsizetype m_Index = 0;
        qsizetype m_Seen = 0;
    };

    qsizetype m_ShownPerKind;
    QHash<QString, SKind> m_Kinds;
};
