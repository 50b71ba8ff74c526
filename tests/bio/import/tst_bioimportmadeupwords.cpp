#include "../reg/bioregtesting.h"
#include "bioimportcols.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnframework.h"
#include "cmnreguserfieldset.h"
#include "cmnsystemsettings.h"
#include "importautomatically.h"
#include "sheetgenerator.h"
#include "testsettingsscope.h"
#include "testspreadsheet.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <initializer_list>

namespace {

// A herd written in made-up words of one script: headings, names (the key),
// the sexes and the word for no parent; only the file's own evidence reads
// them. Founders write the word as both parents; with oneRow, one founder
// alone does, and the others leave their parents' cells empty. With birth, a
// column of dates holds a made-up word for a missing date in some cells.
struct CMadeUpHerd
{
    QByteArray m_Bytes;
    QString m_NoParent;
    QString m_Missing;
    // By name, the sire and dam the file gives ("" for none), and the date of birth.
    QHash<QString, QPair<QString, QString>> m_Parents;
    QHash<QString, QDate> m_Born;
    qsizetype m_MissingCells = 0;
};

// Made-up names or capitalised words, none twice in any letter case.
class CFreshWords
{
public:
    explicit CFreshWords(CSheetMadeUpWords &words) : m_Words(words) {}
    QString operator()(bool name)
    {
        for (;;) {
            const QString word = name ? m_Words.Name() : m_Words.Capitalised();
            if (!m_Used.contains(word, Qt::CaseInsensitive)) {
                m_Used.append(word);
                return word;
            }
        }
    }

private:
    CSheetMadeUpWords &m_Words;
    QStringList m_Used;
};

CMadeUpHerd MakeMadeUpHerd(quint32 seed, bool oneRow, bool birth)
{
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CMadeUpHerd herd;
    CFreshWords fresh(words);
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_NoParent = fresh(false);
    herd.m_Missing = fresh(false);
    QStringList lines{(birth ? headings : headings.mid(0, 4)).join(u';')};
    QStringList males;
    QStringList females;
    constexpr int kAnimals = 36;
    constexpr int kFounders = 10;
    for (int i = 0; i < kAnimals; ++i) {
        const QString name = fresh(true);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        QString sireCell;
        QString damCell;
        if (i >= kFounders) {
            sire = males.at(random.Roll(int(males.size())));
            dam = females.at(random.Roll(int(females.size())));
            sireCell = sire;
            damCell = dam;
        } else if (!oneRow || i == 3) {
            sireCell = damCell = herd.m_NoParent;
        }
        (isMale ? males : females).append(name);
        herd.m_Parents.insert(name, {sire, dam});
        QStringList cells{name, isMale ? male : female, sireCell, damCell};
        if (birth) {
            const QDate born = QDate(2000, 1, 1).addDays(i * 40 + random.Roll(30));
            if (i % 5 == 4) {
                cells.append(herd.m_Missing);
                ++herd.m_MissingCells;
            } else {
                cells.append(born.toString(Qt::ISODate));
                herd.m_Born.insert(name, born);
            }
        }
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by numbers that fill their range, as a stud book's are, so that
// a parent's numbers name animals as densely as chance would: only the links
// that its other cells make tell a parent's column. Its headings, names and
// sexes are made-up words of the script; the founders write the word for no
// parent as both parents, and the filled parent's column holds it in that
// share of its cells, the other parent known there.
struct CFilledHerd
{
    QByteArray m_Bytes;
    QString m_NoParent;
    // By name, the sire's and dam's names the file gives by their IDs ("" for none).
    QHash<QString, QPair<QString, QString>> m_Parents;
};

CFilledHerd MakeFilledHerd(const QString &script, bool damFilled, int percent, const QString &listedWord)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    CFilledHerd herd;
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_NoParent = listedWord.isEmpty() ? fresh(false) : listedWord;
    constexpr int kAnimals = 40;
    constexpr int kFounders = 4;
    // The rows past the founders whose filled parent is the word, drawn at random.
    QList<int> unknown;
    for (int i = kFounders; i < kAnimals; ++i)
        unknown.insert(random.Roll(int(unknown.size()) + 1), i);
    unknown.resize(kAnimals * percent / 100 - kFounders);
    QStringList lines{headings.join(u',')};
    QStringList males;
    QStringList females;
    QHash<QString, QString> nameOf;
    for (int i = 0; i < kAnimals; ++i) {
        const QString id = QString::number(500 + i);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        if (i >= kFounders) {
            sire = males.at(random.Roll(int(males.size())));
            dam = females.at(random.Roll(int(females.size())));
            if (unknown.contains(i))
                (damFilled ? dam : sire).clear();
        }
        const QString sireCell = sire.isEmpty() ? herd.m_NoParent : sire;
        const QString damCell = dam.isEmpty() ? herd.m_NoParent : dam;
        const QString name = fresh(true);
        (isMale ? males : females).append(id);
        nameOf.insert(id, name);
        herd.m_Parents.insert(name, {nameOf.value(sire), nameOf.value(dam)});
        lines.append(QStringList{id, name, isMale ? male : female, sireCell, damCell}.join(u','));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd keyed by made-up names, parents by name, whose parents'
// columns name few animals of the file: most of their cells are parents
// without a line of their own and the file's word for no parent, which the
// founders write as both parents. With sireNamesMost, the sires' column names
// animals of the file in most of its cells and the dams' column in none;
// otherwise each names one.
struct CWordHerd
{
    QByteArray m_Bytes;
    QString m_NoParent;
    QStringList m_Headings;
    // By name, the sire and dam the file gives ("" for none); the parents
    // without a line among them.
    QHash<QString, QPair<QString, QString>> m_Parents;
    QStringList m_Outside;
};

CWordHerd MakeWordHerd(const QString &script, bool sireNamesMost)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    CWordHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_NoParent = fresh(false);
    constexpr int kAnimals = 9;
    constexpr int kFounders = 3;
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList males;
    QStringList females;
    // Parents without a line, some written again in the role they have.
    QStringList outsideSires;
    QStringList outsideDams;
    const auto outside = [&](QStringList &met) {
        if (!met.isEmpty() && random.Chance(40))
            return met.at(random.Roll(int(met.size())));
        met.append(fresh(true));
        herd.m_Outside.append(met.constLast());
        return met.constLast();
    };
    for (int i = 0; i < kAnimals; ++i) {
        const QString name = fresh(true);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        if (i >= kFounders) {
            const bool fileSire = sireNamesMost || i == kFounders;
            sire = fileSire ? males.at(random.Roll(int(males.size()))) : outside(outsideSires);
            dam = !sireNamesMost && i == kFounders + 1 ? females.at(random.Roll(int(females.size())))
                                                       : outside(outsideDams);
        }
        (isMale ? males : females).append(name);
        herd.m_Parents.insert(name, {sire, dam});
        const QString sireCell = sire.isEmpty() ? herd.m_NoParent : sire;
        const QString damCell = dam.isEmpty() ? herd.m_NoParent : dam;
        lines.append(QStringList{name, isMale ? male : female, sireCell, damCell}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd keyed by made-up names, parents by name, founders' parents
// left empty, beside registry numbers: the dams' column names two animals of
// the file, in fewer than half its cells, the rest dams without a line; with
// sireNamesAll the sires' column names animals of the file in all its cells,
// otherwise it names two as the dams' does. No word for no parent tells the
// columns; only the links they make, however few.
struct CFewLinksHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    // By name, the sire and dam the file gives ("" for none); the parents
    // without a line among them.
    QHash<QString, QPair<QString, QString>> m_Parents;
    QStringList m_Outside;
};

CFewLinksHerd MakeFewLinksHerd(const QString &script, bool sireNamesAll)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    CFewLinksHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    constexpr int kAnimals = 11;
    constexpr int kFounders = 4;
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList names;
    // Parents without a line, most of them met twice in the role they have.
    QStringList outsideSires;
    QStringList outsideDams;
    const auto outside = [&](QStringList &met, int i) {
        if (i % 2 == 1 || met.isEmpty()) {
            met.append(fresh(true));
            herd.m_Outside.append(met.constLast());
        }
        return met.constLast();
    };
    for (int i = 0; i < kAnimals; ++i) {
        const QString name = fresh(true);
        QString sire;
        QString dam;
        if (i >= kFounders) {
            // Founders 0 and 2 are male, 1 and 3 female.
            const bool fileSire = sireNamesAll || i == 4 || i == 7;
            sire = fileSire ? names.at(2 * random.Roll(2)) : outside(outsideSires, i);
            dam = i == 5 ? names.at(1) : i == 8 ? names.at(3) : outside(outsideDams, i);
        }
        names.append(name);
        herd.m_Parents.insert(name, {sire, dam});
        lines.append(QStringList{name, i % 2 == 0 ? male : female, sire, dam, words.RegistryNumber()}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by made-up names, parents by name, whose sires' column names
// animals of the file and whose dams are all from outside: the dams' column,
// where there is one, names no animal of the file, its few dams each in
// several rows and the founders' cells empty. Beside it a column of notes,
// phrases of three made-up words that recur, and registry numbers; with a
// breeders' column, one more column of made-up names that recur as dams do.
struct COutsideDamsHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    // By name, the sire and dam the file gives ("" for none); the dams without a line.
    QHash<QString, QPair<QString, QString>> m_Parents;
    QStringList m_Outside;
    qsizetype m_Dams = -1;
    // A column that recurs as the dams' does, or -1.
    qsizetype m_Rival = -1;
    // Columns that must stay fields of their own.
    QList<qsizetype> m_Fields;
};

// With DamsInEveryRow, two dams from outside fill every row, the founders'
// too, as the two words of a sex column would.
enum class EUnlinkedHerd { DamsOutside, DamsInEveryRow, NoDamsColumn, BreedersBeside };

COutsideDamsHerd MakeUnlinkedHerd(const QString &script, EUnlinkedHerd shape)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    COutsideDamsHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false)};
    const bool dams = shape != EUnlinkedHerd::NoDamsColumn;
    if (dams) {
        herd.m_Dams = herd.m_Headings.size();
        herd.m_Headings.append(fresh(false));
    }
    herd.m_Fields = {herd.m_Headings.size()};
    herd.m_Headings.append(fresh(false));
    if (shape == EUnlinkedHerd::BreedersBeside) {
        herd.m_Rival = herd.m_Headings.size();
        herd.m_Headings.append(fresh(false));
    }
    herd.m_Headings.append(fresh(false));
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QStringList notes{fresh(false) + u' ' + fresh(false) + u' ' + fresh(false),
                            fresh(false) + u' ' + fresh(false) + u' ' + fresh(false)};
    const QStringList breeders{fresh(true), fresh(true)};
    constexpr int kAnimals = 12;
    constexpr int kFounders = 3;
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList males;
    QStringList outside;
    for (int i = 0; i < kAnimals; ++i) {
        const QString name = fresh(true);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        const bool everyRow = shape == EUnlinkedHerd::DamsInEveryRow;
        if (i >= kFounders) {
            // The two founding sires each named once at least.
            sire = i - kFounders < 2 ? males.at(i - kFounders) : males.at(random.Roll(int(males.size())));
            // Three dams from outside, each met in several rows.
            if (outside.size() < (everyRow ? 2 : 3) && (outside.isEmpty() || random.Chance(40)))
                outside.append(fresh(true));
        } else if (everyRow && outside.size() < 2) {
            outside.append(fresh(true));
        }
        if (dams && (i >= kFounders || everyRow)) {
            // The founding sires' dams differ, as no sex column's words of one sex would.
            dam = i < kFounders ? outside.at(i / 2) : outside.at(random.Roll(int(outside.size())));
            if (!herd.m_Outside.contains(dam))
                herd.m_Outside.append(dam);
        }
        if (isMale)
            males.append(name);
        herd.m_Parents.insert(name, {sire, dam});
        QStringList cells{name, isMale ? male : female, sire};
        if (dams)
            cells.append(dam);
        cells.append(random.Chance(25) ? QString() : notes.at(random.Roll(2)));
        if (shape == EUnlinkedHerd::BreedersBeside)
            cells.append(i < kFounders ? QString() : breeders.at(random.Roll(2)));
        cells.append(words.RegistryNumber());
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by numbers under made-up headings, its sires by their numbers,
// its dams all from outside, written as another herd's registry writes them:
// letters of the script beside a number ("Ñoru/4960", "Ñoru 52"), each in
// several rows, the founders' cells empty. Beside them, notes of made-up
// words and box numbers that recur as dams do, and registry numbers, one to
// an animal. With twoTagged, pens written as letters beside a number recur
// beside the dams too, the founders' empty; without dams, the file has no dams' column at all.
enum class ETaggedHerd { DamsTagged, TwoTagged, NoDamsColumn };

COutsideDamsHerd MakeTaggedHerd(const QString &script, ETaggedHerd shape)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 2000);
    CFreshWords fresh(words);
    COutsideDamsHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false)};
    if (shape != ETaggedHerd::NoDamsColumn) {
        herd.m_Dams = herd.m_Headings.size();
        herd.m_Headings.append(fresh(false));
    }
    if (shape == ETaggedHerd::TwoTagged) {
        herd.m_Rival = herd.m_Headings.size();
        herd.m_Headings.append(fresh(false));
    }
    herd.m_Fields = {herd.m_Headings.size(), herd.m_Headings.size() + 1};
    herd.m_Headings += {fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QStringList notes{fresh(false) + u' ' + fresh(false), fresh(false)};
    const QStringList marks{QStringLiteral("/"), QStringLiteral(" "), QStringLiteral("-")};
    for (int i = 0; i < 3; ++i)
        herd.m_Outside.append(fresh(false) + marks.at(i) + QString::number(40 + random.Roll(9000)));
    const QStringList pens{fresh(false) + u'3', fresh(false) + u'7'};
    constexpr int kAnimals = 10;
    constexpr int kFounders = 3;
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList males;
    for (int i = 0; i < kAnimals; ++i) {
        const QString id = QString::number(931 + i);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        if (i >= kFounders) {
            // The founding sires each named once at least; each dam in several rows.
            sire = i - kFounders < 2 ? males.at(i - kFounders) : males.at(random.Roll(int(males.size())));
            dam = herd.m_Outside.at(i % herd.m_Outside.size());
        }
        if (isMale)
            males.append(id);
        QStringList cells{id, isMale ? male : female, sire};
        if (herd.m_Dams >= 0)
            cells.append(dam);
        if (herd.m_Rival >= 0)
            cells.append(i < kFounders ? QString() : pens.at(random.Roll(2)));
        cells += {notes.at(random.Roll(2)), QString::number(1 + random.Roll(3)), words.RegistryNumber()};
        herd.m_Parents.insert(id, {sire, herd.m_Dams >= 0 ? dam : QString()});
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by numbers under made-up headings, or none, parents by their
// numbers, beside a column of texts that are no names: weights written with a
// decimal comma over more rows than prove names by their count alone, or
// owners' names, taken in turn.
QByteArray MakeNumberedHerdBeside(const QString &script, bool weights, int animals, int ownerCount, bool headed)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList owners;
    for (int i = 0; i < ownerCount; ++i)
        owners.append(fresh(true));
    constexpr int kFounders = 4;
    QStringList lines{headings.join(u'\t')};
    QStringList males;
    QStringList females;
    for (int i = 0; i < animals; ++i) {
        const QString id = QString::number(700 + i);
        const bool isMale = i % 2 == 0;
        const QString sire = i < kFounders ? QString() : males.at(random.Roll(int(males.size())));
        const QString dam = i < kFounders ? QString() : females.at(random.Roll(int(females.size())));
        (isMale ? males : females).append(id);
        const QString beside = weights ? QStringLiteral("%1,%2").arg(20 + random.Roll(40)).arg(random.Roll(10))
                                       : owners.at(i % owners.size());
        lines.append(QStringList{id, isMale ? male : female, sire, dam, beside}.join(u'\t'));
    }
    if (!headed)
        lines.removeFirst();
    return (lines.join(u'\n') + u'\n').toUtf8();
}

// A small herd under made-up headings, or none, keyed by numbers or by
// made-up names, beside a column of box numbers and two columns of notes
// whose few words recur: the file's own word for a missing value stands in
// one box and in one note of each column, in the same script. With
// sireNamesOne, the sires' column names one animal of the file, the other
// sires without a line, too few links to prove the key; the box numbers,
// each on one animal, come first, so that only the links tell the key from
// them. Otherwise no sire has a line, and two animals share each box. With
// writtenTwice, the third line is written again at the end, whole.
struct CMarkedHerd
{
    QByteArray m_Bytes;
    QString m_Missing;
    qsizetype m_Key = 0;
    QStringList m_Keys;
    // The boxes' and the notes' columns.
    QList<qsizetype> m_Beside;
};

CMarkedHerd MakeMarkedHerd(const QString &script, bool byNames, bool headings, bool writtenTwice, bool sireNamesOne)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CSheetRandom random(seed + 1000);
    CFreshWords fresh(words);
    CMarkedHerd herd;
    const QStringList notes{fresh(false), fresh(false), fresh(false)};
    const QStringList others{fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_Missing = fresh(false);
    // Notes, boxes, key, sex, sire, notes.
    herd.m_Key = 2;
    herd.m_Beside = {0, 1, 5};
    QStringList lines;
    if (headings) {
        lines.append(
            QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)}.join(u';'));
    }
    constexpr int kAnimals = 7;
    QList<int> boxes;
    for (int box = 1; box <= kAnimals; ++box)
        boxes.insert(random.Roll(int(boxes.size()) + 1), box);
    for (int i = 0; i < kAnimals; ++i) {
        const QString key = byNames ? fresh(true) : QString::number(1310 + i);
        herd.m_Keys.append(key);
        const QString sire = i == 5 && sireNamesOne ? herd.m_Keys.at(0)
                             : byNames              ? fresh(true)
                                                    : QString::number(2040 + 7 * i);
        const QString box = i == 4 ? herd.m_Missing : QString::number(sireNamesOne ? boxes.at(i) : 1 + i / 2);
        lines.append(QStringList{i == 2 ? herd.m_Missing : notes.at(i % 3), box, key, i % 2 == 0 ? male : female,
                                 sire, i == 6 ? herd.m_Missing : others.at((i + 1) % 3)}
                         .join(u';'));
    }
    if (writtenTwice)
        lines.append(lines.at(headings ? 3 : 2));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd in made-up words, its headings made up or none, keyed by
// registry numbers beside a column of registry numbers of another book: two
// founders each write a word of their own for no parent as both parents, the
// other sires have no line, and each dam of the file has one offspring, so
// that the dams' values are the key's as much as the key's are the dams'.
// One dam's line is written again at the end, whole: counted by their cells,
// the key's values name the dams' column more than the dams name the key.
// Only the births tell which is which: parents are born first.
struct CDamsHerd
{
    QByteArray m_Bytes;
    QStringList m_Keys;
};

CDamsHerd MakeDamsHerd(const QString &script, bool headings)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CFreshWords fresh(words);
    CDamsHerd herd;
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList lines;
    if (headings)
        lines.append(QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)}
                         .join(u','));
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i) {
        QString key = words.RegistryNumber();
        while (herd.m_Keys.contains(key))
            key = words.RegistryNumber();
        herd.m_Keys.append(key);
        // Founders 0 and 1; the females 1, 3 and 5 are the dams of 2, 4 and 6.
        const QString noParent = i < 2 ? fresh(false) : QString();
        const QString sire = i < 2 ? noParent : fresh(true);
        const QString dam = i < 2 ? noParent : i % 2 == 0 ? herd.m_Keys.at(i - 1) : fresh(true);
        const QString born = QDate(2005, 3, 1).addDays(i * 200).toString(Qt::ISODate);
        lines.append(QStringList{words.RegistryNumber(), key, i % 2 == 0 ? male : female, sire, dam, born}.join(u','));
    }
    lines.append(lines.at(headings ? 4 : 3));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd in made-up words, its headings made up or none: the date of
// birth, the sire's code, the dam's word, a registry number, the animal's
// own code (the key) and its sex. Each sire is the animal two lines above,
// so that every value of the sires' column differs, as a key's do, and the
// key and the sires' column name each other's values alike; the first
// animal's sire is from outside, the second writes the file's word for no
// parent as both parents, and the dams have no line. Only the births tell
// which column is the key: parents are born first.
struct CSiresBeforeKeyHerd
{
    QByteArray m_Bytes;
    QStringList m_Keys;
};

CSiresBeforeKeyHerd MakeSiresBeforeKeyHerd(const QString &script, bool headings)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CFreshWords fresh(words);
    CSiresBeforeKeyHerd herd;
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QString noParent = fresh(false);
    QStringList lines;
    if (headings)
        lines.append(
            QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)}.join(u','));
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i) {
        QString key = words.RegistryNumber();
        while (herd.m_Keys.contains(key))
            key = words.RegistryNumber();
        herd.m_Keys.append(key);
    }
    for (int i = 0; i < kAnimals; ++i) {
        const QString sire = i == 0 ? words.RegistryNumber() : i == 1 ? noParent : herd.m_Keys.at(i - 2);
        const QString dam = i == 1 ? noParent : i % 3 == 2 ? QString() : fresh(true);
        const QString born = QDate(2005, 3, 1).addDays(i * 300).toString(Qt::ISODate);
        lines.append(
            QStringList{born, sire, dam, words.RegistryNumber(), herd.m_Keys.at(i), i % 2 == 0 ? male : female}.join(
                u','));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

QString NameOf(const CBioReg &reg, int id)
{
    return id > 0 ? reg.GetBioRecord(id)->m_Name : QString();
}

// The third and fourth columns taken as the parents, in either order, and each
// animal of the register given the parents the file gives it, or one of the
// parents outside the file; none named noParent.
void VerifyParentsAsGiven(const CBioReg &reg, const COrvAutomaticImport &run,
                          const QHash<QString, QPair<QString, QString>> &given, const QStringList &outside,
                          const QString &noParent, const QString &story)
{
    const QList<qint32> parents{run.m_Cols.m_Cols.value(2).m_Field, run.m_Cols.m_Cols.value(3).m_Field};
    QVERIFY2(parents == QList<qint32>({BioImportFieldSireId, BioImportFieldDamId})
                 || parents == QList<qint32>({BioImportFieldDamId, BioImportFieldSireId}),
             qPrintable(story));
    QCOMPARE(reg.GetRecordIds().size(), given.size() + outside.size());
    const bool swapped = parents.constFirst() == BioImportFieldDamId;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        QVERIFY2(noParent.isEmpty() || animal->m_Name != noParent, qPrintable(story));
        if (!given.contains(animal->m_Name)) {
            QVERIFY2(outside.contains(animal->m_Name), qPrintable(animal->m_Name + u'\n' + story));
            continue;
        }
        const QPair<QString, QString> its = given.value(animal->m_Name);
        QCOMPARE(NameOf(reg, swapped ? animal->m_Dam : animal->m_Sire), its.first);
        QCOMPARE(NameOf(reg, swapped ? animal->m_Sire : animal->m_Dam), its.second);
    }
}

// The doubt the pattern matches comes before all else but other doubts, and
// the dams' column's values are kept as written too.
void VerifyDoubtFirstAndKept(const COrvAutomaticImport &run, const QRegularExpression &doubt, const QString &dams,
                             const QString &story)
{
    const qsizetype stated = run.m_Messages.indexOf(doubt);
    QVERIFY2(stated >= 0, qPrintable(story));
    for (qsizetype i = 0; i < stated; ++i)
        QVERIFY2(run.m_Messages.at(i).startsWith(QStringLiteral("The file does not prove ")), qPrintable(story));
    QVERIFY2(!run.m_Messages.filter(QStringLiteral("The \"%1\" column was read as").arg(dams))
                  .filter(QStringLiteral("its values were kept as written in the field"))
                  .isEmpty(),
             qPrintable(story));
}

// The file imported with the key column taken and its rival not, and every
// key of the file one animal of the register.
void VerifyKeyOverItsRival(const QByteArray &bytes, const QStringList &keys, qsizetype key, qsizetype rival)
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + story));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == key, qPrintable(story));
    QVERIFY2(run.m_Cols.m_Cols.value(rival).m_Field != BioImportFieldId, qPrintable(story));
    QStringList names;
    for (const int id : reg.GetRecordIds())
        names.append(reg.GetBioRecord(id)->m_Name);
    for (const QString &name : keys)
        QVERIFY2(names.count(name) == 1, qPrintable(name + u'\n' + story));
}

enum class EOutsideDams { Taken, Asked, NoColumn };

// The herd imported: the dams' column taken, every parent right, the doubt
// (matched from the dams' heading on by doubtTail) stated first and the values
// kept; or, with a rival, neither taken and both named in the question; or,
// without a dams' column, no doubt said. The other columns stay fields.
void VerifyOutsideDams(const COutsideDamsHerd &herd, EOutsideDams answer, const QString &doubtTail)
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(herd.m_Bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldSireId), 2);
    for (const qsizetype field : herd.m_Fields)
        QVERIFY2(run.m_Cols.m_Cols.value(field).m_Field == BioImportFieldUser, qPrintable(story));
    if (answer == EOutsideDams::NoColumn) {
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDamId), -1);
        QVERIFY2(
            run.m_Messages.filter(QRegularExpression(QStringLiteral("^The file does not prove the dam's column: ")))
                .isEmpty(),
            qPrintable(story));
        return;
    }
    if (answer == EOutsideDams::Asked) {
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDamId), -1);
        const QString asked = QStringLiteral("The file does not prove the dam's column: the \"%1\" and \"%2\" columns "
                                             "may hold the dams")
                                  .arg(herd.m_Headings.at(herd.m_Dams), herd.m_Headings.at(herd.m_Rival));
        QVERIFY2(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the dam's column"))
                     && !run.m_Messages.filter(asked).isEmpty(),
                 qPrintable(story));
        return;
    }
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDamId), herd.m_Dams);
    QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size() + herd.m_Outside.size());
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        if (!herd.m_Parents.contains(animal->m_Name)) {
            QVERIFY2(herd.m_Outside.contains(animal->m_Name), qPrintable(animal->m_Name + u'\n' + story));
            continue;
        }
        const QPair<QString, QString> given = herd.m_Parents.value(animal->m_Name);
        QCOMPARE(NameOf(reg, animal->m_Sire), given.first);
        QCOMPARE(NameOf(reg, animal->m_Dam), given.second);
    }
    const QString dams = herd.m_Headings.at(herd.m_Dams);
    VerifyDoubtFirstAndKept(
        run,
        QRegularExpression(QStringLiteral("^The file does not prove the dam's column: the \"%1\" column was taken %2")
                               .arg(QRegularExpression::escape(dams), doubtTail)),
        dams, story);
}

// The made-up words of the script, the first seed that gives it.
CSheetMadeUpWords MadeUpWordsOf(const QString &script)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    return CSheetMadeUpWords{CSheetRandom(seed)};
}

// A small herd keyed by numbers under made-up headings, its parents by
// their numbers, whose births are few: some whole dates, others a year among
// made-up words ("Tovu 2011"), and in missing rows one made-up word where a
// birth is missing. Before the births, notes of made-up words, each
// different, some naming a year or a whole date, as notes may.
struct CFewDatesHerd
{
    QByteArray m_Bytes;
    qsizetype m_Births = -1;
    qsizetype m_Notes = -1;
    // By key, the whole date of birth the file gives.
    QHash<QString, QDate> m_Born;
};

CFewDatesHerd MakeFewDatesHerd(const QString &script, int dates, int wordedYears, int missing)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CFewDatesHerd herd;
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    herd.m_Notes = 4;
    herd.m_Births = 5;
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList lines{headings.join(u';')};
    const int animals = dates + wordedYears + missing;
    const QString none = fresh(false);
    for (int i = 0; i < animals; ++i) {
        const QString id = QString::number(401 + i);
        const QString notes[]{fresh(false) + u' ' + fresh(false), fresh(false) + u' ' + QString::number(2001 + i),
                              QDate(2019, 5, 4 + i).toString(Qt::ISODate)};
        QString birth;
        if (i < dates) {
            const QDate born = QDate(2010 + i, 1 + i, 3 + i);
            birth = born.toString(Qt::ISODate);
            herd.m_Born.insert(id, born);
        } else if (i < dates + wordedYears) {
            birth = fresh(false) + u' ' + QString::number(2012 + i);
        } else {
            birth = none;
        }
        const bool founder = i < 2;
        lines.append(QStringList{id, i % 2 == 0 ? male : female, founder ? QString() : QStringLiteral("401"),
                                 founder ? QString() : QStringLiteral("402"), notes[i % 3], birth}
                         .join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by made-up letters beside a number ("Tovu-1004"), its sires
// by their keys, the founders' cells empty. Beside them, dams written with
// digits alone ("0149"), each in several rows, as another herd's registry
// may number them; boxes numbered so too, some rows without one; or neither.
enum class EBareHerd { DamsBare, DamsAndBoxes, BoxesAlone, NeitherBeside };

struct CBareHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    // The columns of bare numbers, which no role takes.
    QList<qsizetype> m_Bare;
};

CBareHerd MakeBareHerd(const QString &script, EBareHerd shape)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CSheetRandom random(7);
    CFreshWords fresh(words);
    CBareHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false)};
    const bool dams = shape == EBareHerd::DamsBare || shape == EBareHerd::DamsAndBoxes;
    const bool boxes = shape == EBareHerd::DamsAndBoxes || shape == EBareHerd::BoxesAlone;
    if (dams) {
        herd.m_Bare.append(herd.m_Headings.size());
        herd.m_Headings.append(fresh(false));
    }
    if (boxes) {
        herd.m_Bare.append(herd.m_Headings.size());
        herd.m_Headings.append(fresh(false));
    }
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QString prefix = fresh(false);
    const QStringList notes{fresh(false), fresh(false) + u' ' + fresh(false)};
    const QStringList outside{QStringLiteral("0149"), QStringLiteral("0233")};
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList males;
    constexpr int kAnimals = 9;
    for (int i = 0; i < kAnimals; ++i) {
        const QString id = prefix + u'-' + QString::number(1001 + i);
        const bool founder = i < 2;
        QStringList cells{id, i % 2 == 0 ? male : female,
                          founder ? QString() : males.at(random.Roll(int(males.size()))), notes.at(i % 2)};
        if (dams)
            cells.append(founder ? QString() : outside.at(i % 2));
        if (boxes)
            cells.append(i % 3 == 0 ? QString() : QString::number(3 + 4 * (i % 2)));
        if (i % 2 == 0)
            males.append(id);
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd in made-up words, its headings made up or none: the dam, a date,
// the animal's own number (the key), the sire and the sex. One sire and
// four dams, each with a line of its own, have eight sons between them; the
// other animals, eight females, write the file's word for no parent as both
// parents. The parents' dates are later than their sons', as where a file
// dates each animal's coming into the herd: the births deny the key's
// links. Read as a key the other way round, the dams' column, its values
// repeated on rows of other parents, is named by the key's values on the
// dams' own lines, and the rows so named are all of one sex and dated
// before the lines naming them, as a few rows may be by chance; but each
// repeated row, with parents of its own, contradicts it.
struct CRepeatedDamsHerd
{
    QByteArray m_Bytes;
    QStringList m_Keys;
};

CRepeatedDamsHerd MakeRepeatedDamsHerd(const QString &script, bool headings)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CRepeatedDamsHerd herd;
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QString noParent = fresh(false);
    QStringList lines;
    if (headings)
        lines.append(QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)}.join(u';'));
    constexpr int kDams = 4;
    constexpr int kFemales = 8;
    constexpr int kSons = 8;
    constexpr int kAnimals = kDams + 1 + kFemales + kSons;
    while (herd.m_Keys.size() < kAnimals) {
        const QString key = words.RegistryNumber();
        if (!herd.m_Keys.contains(key))
            herd.m_Keys.append(key);
    }
    const QString sire = herd.m_Keys.at(kDams);
    for (int i = 0; i < kAnimals; ++i) {
        const int son = i - (kDams + 1 + kFemales);
        const QString dam = son < 0 ? noParent : herd.m_Keys.at(son * kDams / kSons);
        // The sons first, then the females, and the parents last.
        const int order = son >= 0 ? son : i > kDams ? kSons + i : 2 * kSons + kFemales + i;
        const QString dated = QDate(2012, 4, 1).addDays(order * 70).toString(Qt::ISODate);
        lines.append(QStringList{dam, dated, herd.m_Keys.at(i), son < 0 ? noParent : sire,
                                 son >= 0 || i == kDams ? male : female}
                         .join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd under made-up headings whose parents all come from outside it, no
// value of theirs naming an animal of the file, nor any column a parent's.
// With TaggedKeys, the animals are numbered, one of them with a registry's
// letters beside its number ("Tovu 2216"): one sire of most rows written so
// too and another by his number alone, which fill every row as a sex
// column's few words do, and dams by their numbers in two rows. With
// NamedSires, the animals are keyed by their names: two dams each in two
// rows and four sires each in one, the other rows empty, all named as the
// animals are. With NamedDams, the dams alone. With NamedBesideNumbers, as
// with NamedSires after a first column of numbers each different, which
// tells the animals apart as well as their names do. Last, the sexes in
// made-up words.
enum class EOutsideWrittenHerd { TaggedKeys, NamedSires, NamedDams, NamedBesideNumbers };

struct COutsideWrittenHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    QList<qsizetype> m_Parents;
};

COutsideWrittenHerd MakeOutsideWrittenHerd(const QString &script, EOutsideWrittenHerd shape)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    COutsideWrittenHerd herd;
    const bool sires = shape != EOutsideWrittenHerd::NamedDams;
    const bool numbers = shape == EOutsideWrittenHerd::NamedBesideNumbers;
    if (numbers)
        herd.m_Headings.append(fresh(false));
    herd.m_Headings += {fresh(false), fresh(false)};
    herd.m_Parents.append(herd.m_Headings.size() - 1);
    if (sires) {
        herd.m_Headings.append(fresh(false));
        herd.m_Parents.append(herd.m_Headings.size() - 1);
    }
    herd.m_Headings.append(fresh(false));
    // Names of one word and of two alike, as the animals' and the parents'.
    const auto name = [&fresh](int i) { return i % 2 == 0 ? fresh(false) : fresh(false) + u' ' + fresh(false); };
    const QString tag = fresh(false);
    const QStringList sexes{fresh(false), fresh(false), fresh(false)};
    const QStringList dams{name(0), name(1)};
    QStringList lines{herd.m_Headings.join(u';')};
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i) {
        QStringList cells;
        if (numbers)
            cells.append(QString::number(40213 + 379 * i));
        if (shape == EOutsideWrittenHerd::TaggedKeys) {
            cells = {i == 3 ? tag + QStringLiteral(" 2216") : QString::number(1310 + i),
                     i == 1   ? u"0666"_qs
                     : i == 4 ? u"0732"_qs
                              : QString(),
                     i == 4 ? u"0246"_qs : tag + QStringLiteral(" 4230")};
        } else {
            cells += {name(i), i < 4 ? dams.at(i / 2) : QString()};
            if (sires)
                cells.append(i % 2 == 0 ? name(i) : QString());
        }
        cells.append(sexes.at(i % 3));
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by numbers of four digits, none of its animals a parent: the
// sires and dams all from another herd, numbered as the key is ("0872"),
// each dam in several rows; beside them, boxes of fewer digits, some rows
// without one. Without parents, the boxes alone.
struct COutsideParentsHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    QList<qsizetype> m_Parents;
    qsizetype m_Boxes = -1;
};

COutsideParentsHerd MakeOutsideParentsHerd(const QString &script, bool parents)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    COutsideParentsHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false)};
    if (parents) {
        herd.m_Parents = {3, 4};
        herd.m_Headings += {fresh(false), fresh(false)};
    }
    herd.m_Boxes = herd.m_Headings.size();
    herd.m_Headings.append(fresh(false));
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QStringList notes{fresh(false), fresh(false) + u' ' + fresh(false)};
    QStringList lines{herd.m_Headings.join(u';')};
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i) {
        QStringList cells{QString::number(1310 + i), i % 2 == 0 ? male : female, notes.at(i % 2)};
        if (parents)
            cells += {i == 0 ? QString() : QStringLiteral("0872"),
                      i == 0 ? QString() : (i % 2 ? u"0746"_qs : u"0318"_qs)};
        cells.append(i % 3 == 0 ? QString() : QString::number(2 + 5 * (i % 3)));
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by the numbers 1 to 12 under made-up headings, its sexes in
// made-up words no list knows, its sires by their numbers, each born before
// its offspring, and its births whole dates. Beside them, with dams, a
// column of the dams' numbers, each born first too; otherwise pens numbered
// 1 to 9, which name animals of the file by chance, as many born after the
// animal as before it, and no dams' column at all.
struct CPensHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    // By key, the sire and dam the file gives ("" for none).
    QHash<QString, QPair<QString, QString>> m_Parents;
};

CPensHerd MakePensHerd(const QString &script, bool dams)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CSheetRandom random(11);
    CFreshWords fresh(words);
    CPensHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList lines{herd.m_Headings.join(u';')};
    constexpr int kAnimals = 12;
    constexpr int kFounders = 3;
    QStringList males;
    QStringList females;
    for (int i = 0; i < kAnimals; ++i) {
        const QString id = QString::number(1 + i);
        const bool isMale = i % 2 == 0;
        QString sire;
        QString dam;
        if (i >= kFounders) {
            sire = males.at(random.Roll(int(males.size())));
            dam = females.at(random.Roll(int(females.size())));
        }
        // A pen names the animal of its number, after this one in the first
        // rows and before it in the others; never the animal itself.
        int pen = 1 + (i * 5 + 7) % 9;
        if (pen == i + 1)
            pen = pen % 9 + 1;
        (isMale ? males : females).append(id);
        herd.m_Parents.insert(id, {sire, dams ? dam : QString()});
        const QString born = QDate(2010, 1, 3).addDays(i * 97).toString(Qt::ISODate);
        lines.append(QStringList{id, isMale ? male : female, sire, born, dams ? dam : QString::number(pen)}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd without a heading line, keyed by made-up names that its parents'
// columns name, beside a box's small numbers and a column of tags each
// different, some of them numbers too. Dated, each box names the tag of an
// animal born after its own, as the tags' numbers happen to fall; undated,
// the boxes name tags about as often as small numbers fall on the tags'.
// The tags are no names for all that: a parent is born before its
// offspring, and links chance makes prove nothing.
struct CBoxesHerd
{
    QByteArray m_Bytes;
    QStringList m_Names;
};

CBoxesHerd MakeBoxesHerd(const QString &script, bool dated)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CBoxesHerd herd;
    constexpr int kAnimals = 12;
    constexpr int kFounders = 4;
    for (int i = 0; i < kAnimals; ++i)
        herd.m_Names.append(fresh(true));
    const auto tag = [](int i) {
        return i % 2 == 0 ? QString::number(i + 1) : QStringLiteral("%1%2").arg(QChar(u'A' + i % 4)).arg(i);
    };
    QStringList lines;
    for (int i = 0; i < kAnimals; ++i) {
        const QString sire = i < kFounders ? QString() : herd.m_Names.at(i % 2 == 0 ? 0 : 2);
        const QString dam = i < kFounders ? QString() : herd.m_Names.at(i % 2 == 0 ? 1 : 3);
        // The next animal with a tag of digits alone, else the first.
        const int boxed = i + 2 - i % 2 < kAnimals ? i + 2 - i % 2 : 0;
        // Undated, boxes of 1 to 9, two in three of them a tag's number, never the row's own.
        static constexpr int kBoxes[kAnimals] = {3, 9, 5, 1, 6, 2, 9, 3, 8, 4, 7, 5};
        const int box = kBoxes[i];
        const QString born = QDate(2010, 1, 3).addDays(i * 97).toString(Qt::ISODate);
        QStringList line{QString::number(dated ? boxed + 1 : box), tag(i), herd.m_Names.at(i), sire, dam};
        if (dated)
            line.prepend(born);
        lines.append(line.join(u','));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd keyed by made-up names, its sexes in made-up words, parents
// by name: each female's one offspring is the next animal, so that the dams'
// column names the key's values as much as the key names the dams', and
// one sire of the file tells them apart; the other parents have no line.
// The first female's line is written again whole at the end, as often as
// asked: counted by their cells, the key's values would name the dams'
// column more than the parents name the key. No date tells them.
struct CRepeatedLinesHerd
{
    QByteArray m_Bytes;
    QStringList m_Keys;
};

CRepeatedLinesHerd MakeRepeatedLinesHerd(const QString &script, int repeats)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CRepeatedLinesHerd herd;
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList lines{QStringList{fresh(false), fresh(false), fresh(false), fresh(false)}.join(u';')};
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i)
        herd.m_Keys.append(fresh(true));
    for (int i = 0; i < kAnimals; ++i) {
        // The females 1, 3 and 5 are the dams of 2, 4 and 6; the male 0 the sire of 3.
        const QString sire = i == 3 ? herd.m_Keys.at(0) : fresh(true);
        const QString dam = i >= 2 && i % 2 == 0 ? herd.m_Keys.at(i - 1) : fresh(true);
        lines.append(QStringList{herd.m_Keys.at(i), i % 2 == 0 ? male : female, sire, dam}.join(u';'));
    }
    for (int i = 0; i < repeats; ++i)
        lines.append(lines.at(2));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd keyed by made-up names whose parents are all from outside,
// by name, each in a row or two; the first founders, as many as asked,
// write the file's made-up word for no parent as both parents, the others
// leave their parents' cells empty.
// Beside them, notes of made-up words. No value of the parents' columns
// names an animal of the file.
struct COutsideWordHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    QString m_NoParent;
};

COutsideWordHerd MakeOutsideWordHerd(const QString &script, int wordRows, bool headed = true)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CSheetRandom random(3);
    CFreshWords fresh(words);
    COutsideWordHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    herd.m_NoParent = fresh(false);
    const QStringList notes{fresh(false), fresh(false) + u' ' + fresh(false)};
    const QStringList sires{fresh(true), fresh(true), fresh(true)};
    const QStringList dams{fresh(true), fresh(true), fresh(true), fresh(true)};
    constexpr int kAnimals = 9;
    constexpr int kFounders = 3;
    QStringList lines;
    if (headed)
        lines.append(herd.m_Headings.join(u';'));
    for (int i = 0; i < kAnimals; ++i) {
        const QString none = i < wordRows ? herd.m_NoParent : QString();
        const QString sire = i < kFounders ? none : sires.at(random.Roll(int(sires.size())));
        const QString dam = i < kFounders ? none : dams.at(random.Roll(int(dams.size())));
        lines.append(QStringList{fresh(true), i % 2 == 0 ? male : female, sire, dam, notes.at(i % 2)}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd whose parents all come from outside, by made-up names no
// row holds, so that no parent names a row by any column; under made-up
// headings or none. Its IDs are numbers, each different, in the second
// column; with registry, registry numbers, each different too, beside them.
struct CUnlinkedKeysHerd
{
    QByteArray m_Bytes;
    qsizetype m_Ids = 1;
    qsizetype m_Registry = -1;
};

CUnlinkedKeysHerd MakeUnlinkedKeysHerd(const QString &script, bool headed, bool registry)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CSheetRandom random(5);
    CFreshWords fresh(words);
    CUnlinkedKeysHerd herd;
    const QString male = fresh(false);
    const QString female = fresh(false);
    const QStringList sires{fresh(true), fresh(true)};
    const QStringList dams{fresh(true), fresh(true), fresh(true)};
    QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    if (registry) {
        herd.m_Registry = herd.m_Ids + 1;
        headings.insert(herd.m_Registry, fresh(false));
    }
    QStringList lines;
    if (headed)
        lines.append(headings.join(u';'));
    QStringList numbers;
    constexpr int kAnimals = 7;
    for (int i = 0; i < kAnimals; ++i) {
        QStringList cells{i % 2 == 0 ? male : female, QString::number(1201 + i * 13)};
        if (registry) {
            QString number = words.RegistryNumber();
            while (numbers.contains(number))
                number = words.RegistryNumber();
            numbers.append(number);
            cells.append(number);
        }
        cells += QStringList{sires.at(random.Roll(int(sires.size()))), dams.at(random.Roll(int(dams.size()))),
                             QDate(2010, 1, 1).addDays(i * 50).toString(Qt::ISODate)};
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd of numbers no parent names, one line written again whole,
// its parents all from outside by made-up names: the dams' column fills
// every row, each dam on several, and the file's two made-up words for no
// parent stand in both parents' columns, never in one row, so that the
// sires' few cells name values of other rows of the dams' column as a
// parent's would name a key, by chance.
struct CChanceKeyHerd
{
    QByteArray m_Bytes;
    QStringList m_Ids;
    qsizetype m_IdColumn = 1;
};

CChanceKeyHerd MakeChanceKeyHerd(const QString &script)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CChanceKeyHerd herd;
    const QString none = fresh(false);
    const QString unknown = fresh(false);
    const QStringList dams{fresh(true), fresh(true)};
    const QStringList sireCells{none, {}, {}, {}, none, unknown, {}};
    const QStringList damCells{dams.at(1), none, dams.at(0), dams.at(1), unknown, dams.at(0), unknown};
    QStringList lines{QStringList{fresh(false), fresh(false), fresh(false)}.join(u';')};
    for (qsizetype i = 0; i < sireCells.size(); ++i) {
        herd.m_Ids.append(QString::number(1823 + i * 3));
        lines.append(QStringList{sireCells.at(i), herd.m_Ids.last(), damCells.at(i)}.join(u';'));
    }
    lines.insert(3, lines.at(3));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A small herd keyed by made-up names, parents by name, its sexes in two
// made-up words the parents' few animals of the file do not tell apart.
// Its first column holds the dams, its last the sires, between them the
// owners, one of whom shares an animal's name and so names an animal of the
// file in more cells than the sires' column does: its one sire of the file
// and a founder's word for none among sires from outside.
struct CByPlaceHerd
{
    QByteArray m_Bytes;
    qsizetype m_Dams = 0;
    qsizetype m_Names = 2;
    qsizetype m_Owners = 3;
    qsizetype m_Sires = 4;
    // By the name of each animal of the file, its sire and dam as written.
    QHash<QString, QPair<QString, QString>> m_Parents;
};

CByPlaceHerd MakeByPlaceHerd(const QString &script)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CByPlaceHerd herd;
    const QString none = fresh(false);
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList names;
    for (int i = 0; i < 8; ++i)
        names.append(fresh(true));
    const QString outsideDam = fresh(true);
    const QStringList outsideSires{fresh(true), fresh(true)};
    const QStringList owners{names.at(2), fresh(true), fresh(true)};
    // Per row: dam, sex, owner, sire; the animal's name is the row's own.
    const QList<QStringList> cells{{none, female, owners.at(0), none},
                                   {outsideDam, female, owners.at(0), outsideSires.at(0)},
                                   {names.at(0), female, owners.at(1), QString()},
                                   {none, female, owners.at(1), outsideSires.at(0)},
                                   {names.at(0), male, owners.at(0), none},
                                   {names.at(1), female, QString(), names.at(4)},
                                   {names.at(1), male, owners.at(2), outsideSires.at(1)},
                                   {names.at(0), female, owners.at(0), none}};
    QStringList lines{QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)}.join(u';')};
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QStringList &row = cells.at(i);
        lines.append(QStringList{row.at(0), row.at(1), names.at(i), row.at(2), row.at(3)}.join(u';'));
        herd.m_Parents.insert(names.at(i),
                              {row.at(3) == none ? QString() : row.at(3), row.at(0) == none ? QString() : row.at(0)});
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// The run's story for a failing check: its messages and the file.
QString RunStory(const COrvAutomaticImport &run, const QByteArray &bytes)
{
    return QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(bytes));
}

// Empty where the import with the automatic choices states the decision
// first; else what it said, and the file.
QString UnstatedStory(const QByteArray &bytes, const QString &decision)
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    if (!run.m_Result.IsDone())
        return run.m_Result.Message();
    return OrvStatedDecisions(run.m_Messages).contains(decision) ? QString() : RunStory(run, bytes);
}

// A small herd keyed by names of two made-up words, with no sex column, so
// that its sires' column, naming males of the file, is taken by its place.
// Beside it the dams' column: with SparseDams, one dam from outside, a single
// word unlike the animals' names, in a few rows and the others empty; with
// EmptyDams, a heading over no value at all; with NoDamsColumn, none. With
// ProvenSires, a column of the sexes under a heading and in words the lists
// know proves the sires' column, and the dams are as with SparseDams. Last,
// registry numbers, one to an animal.
enum class EPlacedSireHerd { SparseDams, EmptyDams, NoDamsColumn, ProvenSires };

struct CPlacedSireHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    QString m_OutsideDam;
    qsizetype m_Sires = -1;
    qsizetype m_Dams = -1;
};

CPlacedSireHerd MakePlacedSireHerd(const QString &script, EPlacedSireHerd shape)
{
    quint32 seed = 1;
    while (CSheetMadeUpWords(CSheetRandom(seed)).ScriptName() != script)
        ++seed;
    CSheetMadeUpWords words{CSheetRandom(seed)};
    CFreshWords fresh(words);
    CPlacedSireHerd herd;
    const bool sexes = shape == EPlacedSireHerd::ProvenSires;
    herd.m_Headings = QStringList{fresh(false)};
    if (sexes)
        herd.m_Headings.append(QStringLiteral("Sex"));
    herd.m_Sires = herd.m_Headings.size();
    herd.m_Headings.append(fresh(false));
    if (shape != EPlacedSireHerd::NoDamsColumn) {
        herd.m_Dams = herd.m_Headings.size();
        herd.m_Headings.append(fresh(false));
    }
    herd.m_Headings.append(fresh(false));
    // A word of the script, unlike the animals' names of two words.
    do
        herd.m_OutsideDam = words.Word();
    while (herd.m_OutsideDam.contains(u' '));
    constexpr int kAnimals = 8;
    QStringList lines{herd.m_Headings.join(u';')};
    QStringList names;
    for (int i = 0; i < kAnimals; ++i)
        names.append(fresh(false) + u' ' + fresh(false));
    for (int i = 0; i < kAnimals; ++i) {
        // The first two animals, males, sire the rest, three of whose dams are named.
        QStringList cells{names.at(i)};
        if (sexes)
            cells.append(i < 2 || i % 3 == 0 ? QStringLiteral("M") : QStringLiteral("F"));
        cells.append(i < 2 ? QString() : names.at(i % 2));
        if (herd.m_Dams >= 0)
            cells.append(shape != EPlacedSireHerd::EmptyDams && i >= 2 && i % 2 == 0 ? herd.m_OutsideDam : QString());
        cells.append(words.RegistryNumber());
        lines.append(cells.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd keyed by numbers under made-up headings, with no sex or birth, and
// before the key a rival column of numbers that the parents' values name as
// often. In a loop, the rival holds the parents' keys on other rows, by which
// two animals name each other as parents. Apart, the rival holds
// numbers of its own, which a column of other numbers names as often as the
// sires' column names the key's: read by the rival, that column is the
// sires', and the file tells neither.
enum class ETiedKeys { Loop, Apart };

struct CTiedKeysHerd
{
    QByteArray m_Bytes;
    qsizetype m_Rival = 0;
    qsizetype m_Key = 1;
    // By key, the sire's and dam's keys the file gives ("" for none).
    QHash<QString, QPair<QString, QString>> m_Parents;
    // Parents without a line of their own.
    QStringList m_Outside;
};

CTiedKeysHerd MakeTiedKeysHerd(const QString &script, ETiedKeys shape)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CTiedKeysHerd herd;
    const QStringList headings{fresh(false), fresh(false), fresh(false), fresh(false)};
    QStringList lines{headings.join(u';')};
    constexpr int kAnimals = 8;
    if (shape == ETiedKeys::Loop) {
        // By row: the rival, the sire's and the dam's row. The rival holds
        // the parents' keys and numbers of its own: by it, the seventh row
        // names the eighth as its sire, and the eighth the seventh.
        static constexpr int kRival[kAnimals]{11, 4, 12, 13, 14, 15, 3, 5};
        static constexpr int kSire[kAnimals]{-1, -1, 0, 0, 2, 0, 2, 0};
        static constexpr int kDam[kAnimals]{-1, -1, 1, 1, 1, 1, 1, 1};
        const auto key = [](int row) { return row < 0 ? QString() : QString::number(3 + row); };
        for (int i = 0; i < kAnimals; ++i) {
            herd.m_Parents.insert(key(i), {key(kSire[i]), key(kDam[i])});
            lines.append(QStringList{QString::number(kRival[i]), key(i), key(kSire[i]), key(kDam[i])}.join(u';'));
        }
    } else {
        // The sires name three animals by the key and one from outside; the
        // other column three by the rival and one from outside.
        static constexpr int kSire[kAnimals]{-1, -1, -1, -1, 0, 0, 1, 99};
        static constexpr int kOther[kAnimals]{-1, -1, -1, -1, 0, 0, 1, 55};
        const auto number = [](int base, int row) { return row < 0 ? QString() : QString::number(base + row); };
        herd.m_Outside.append(number(403, 99));
        for (int i = 0; i < kAnimals; ++i) {
            herd.m_Parents.insert(number(403, i), {number(403, kSire[i]), QString()});
            lines.append(
                QStringList{number(21, i), number(403, i), number(403, kSire[i]), number(21, kOther[i])}.join(u';'));
        }
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// Each animal of the register, named by its key, has the parents the file
// gives it by the key.
void VerifyParentsByKey(const CBioReg &reg, const CTiedKeysHerd &herd, const QString &story)
{
    QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size() + herd.m_Outside.size());
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        if (herd.m_Outside.contains(animal->m_Name))
            continue;
        QVERIFY2(herd.m_Parents.contains(animal->m_Name), qPrintable(animal->m_Name + u'\n' + story));
        const QPair<QString, QString> its = herd.m_Parents.value(animal->m_Name);
        QVERIFY2(NameOf(reg, animal->m_Sire) == its.first && NameOf(reg, animal->m_Dam) == its.second,
                 qPrintable(animal->m_Name + u'\n' + story));
    }
}

// A row of each script with the flag set and one without, for the cases
// that set one column of a generated herd against its absence.
// The doubts the report states first, as one text.
QString StatedDoubts(const COrvAutomaticImport &run)
{
    return run.m_Messages.mid(0, OrvStatedDecisions(run.m_Messages).size()).join(u'\n');
}

// Whether the doubts stated first name each column by its heading, and each stays a field.
QString UnnamedOrTaken(const COrvAutomaticImport &run, const QStringList &headings, const QList<qsizetype> &columns)
{
    const QString doubts = StatedDoubts(run);
    for (const qsizetype c : columns) {
        if (!doubts.contains(QStringLiteral("\"%1\"").arg(headings.at(c)))
            || run.m_Cols.m_Cols.value(c).m_Field != BioImportFieldUser)
            return headings.at(c);
    }
    return QString();
}

// A herd of five under made-up headings whose parents are nearly all
// unknown: two made-up words for no parent fill the sires' and dams'
// columns, one of them as both parents of most rows, beside a sire from
// outside; the key's first line is written again whole twice, so that no
// column's values are all different. Keyed by numbers, or by made-up
// names; a column of made-up sex words beside.
struct CWordFilledHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    qsizetype m_Sires = 2;
    qsizetype m_Dams = 3;
};

CWordFilledHerd MakeWordFilledHerd(const QString &script, bool byNames)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CWordFilledHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false)};
    const QStringList none{fresh(false).toLower(), fresh(false).toLower()};
    const QStringList sexes{fresh(false).toLower(), fresh(false).toLower()};
    // Per row: sire, dam; the sire of the third from outside.
    const QList<QStringList> parents{{none.at(0), none.at(0)},
                                     {none.at(1), none.at(0)},
                                     {fresh(true), none.at(0)},
                                     {none.at(1), none.at(1)},
                                     {none.at(0), QString()}};
    QStringList lines{herd.m_Headings.join(u';')};
    for (qsizetype i = 0; i < parents.size(); ++i) {
        const QString key = byNames ? fresh(true) : QString::number(385 + i * 1001);
        lines.append(QStringList{key, sexes.at(i % 2), parents.at(i).at(0), parents.at(i).at(1)}.join(u';'));
    }
    lines.insert(2, lines.at(1));
    lines.insert(2, lines.at(1));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd of six keyed by made-up names, with a column of made-up sex words:
// its sires' column names one male of the file, its dams' column one
// female, the other parents from outside, and an owners' column one animal
// of the file by its name beside other owners, each a row or two.
struct CThreeNamingHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    QList<qsizetype> m_Naming{2, 3, 4};
};

CThreeNamingHerd MakeThreeNamingHerd(const QString &script)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CThreeNamingHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString male = fresh(false);
    const QString female = fresh(false);
    QStringList names;
    for (int i = 0; i < 6; ++i)
        names.append(fresh(true));
    const QStringList owners{fresh(true), fresh(true), fresh(true)};
    // Per row: sex, sire, dam, owner; the first row's animal is a sire, the second's a dam.
    const QList<QStringList> cells{
        {male, QString(), fresh(true), owners.at(0)},   {female, QString(), fresh(true), QString()},
        {female, fresh(true), QString(), names.at(4)},  {male, names.at(0), QString(), owners.at(1)},
        {male, fresh(true), fresh(true), owners.at(2)}, {female, QString(), names.at(1), owners.at(0)}};
    QStringList lines{herd.m_Headings.join(u';')};
    for (qsizetype i = 0; i < cells.size(); ++i)
        lines.append((QStringList{names.at(i)} + cells.at(i)).join(u';'));
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd of five keyed by names of two made-up words, without a sex column
// that tells: its dams' column names two animals of the file, and a dam from
// outside; its sires are all from outside, named as the animals are, one
// of them on three rows, too few to recur as the half of the rows a parent
// of several offspring fills in a larger file; a column beside holds one
// word in small letters on most rows. With numbered, the animals are
// numbers, and the sires a made-up word beside a number, as another
// herd's registry writes its own.
struct COutsideSiresHerd
{
    QByteArray m_Bytes;
    QStringList m_Headings;
    qsizetype m_Sires = 3;
};

COutsideSiresHerd MakeOutsideSiresHerd(const QString &script, bool numbered)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    COutsideSiresHerd herd;
    herd.m_Headings = QStringList{fresh(false), fresh(false), fresh(false), fresh(false), fresh(false)};
    const QString word = fresh(false).toLower();
    const auto name = [&fresh] { return fresh(false) + u' ' + fresh(false); };
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names.append(numbered ? QString::number(741 + i) : name());
    // Numbered, one of them by a number alone, as another herd's may be.
    QStringList sires;
    for (int i = 0; i < 3; ++i)
        sires.append(!numbered ? name()
                     : i == 1  ? QStringLiteral("0362")
                               : fresh(false) + u' ' + QString::number(61 + i));
    // Per row: word, sire, dam.
    const QList<QStringList> cells{{QString(), sires.at(0), QString()},
                                   {word, sires.at(1), numbered ? QStringLiteral("0358") : name()},
                                   {word, sires.at(2), names.at(1)},
                                   {word, sires.at(2), names.at(1)},
                                   {word, sires.at(2), names.at(2)}};
    QStringList lines{herd.m_Headings.join(u';')};
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QStringList &row = cells.at(i);
        lines.append(QStringList{names.at(i), row.at(0), row.at(2), row.at(1), QString::number(10 + i)}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

// A herd numbered 1 to 30 without a sex column, its parents by their
// numbers, founders writing a made-up word for no parent as both parents;
// between the sires' and the dams' columns, a box's small numbers, which
// name animals of the file by chance.
struct CBoxBetweenHerd
{
    QByteArray m_Bytes;
    QString m_NoParent;
    qsizetype m_Sires = 1;
    qsizetype m_Dams = 3;
};

CBoxBetweenHerd MakeBoxBetweenHerd(const QString &script)
{
    CSheetMadeUpWords words = MadeUpWordsOf(script);
    CFreshWords fresh(words);
    CSheetRandom random(7);
    CBoxBetweenHerd herd;
    herd.m_NoParent = fresh(false);
    constexpr int kAnimals = 30;
    constexpr int kFounders = 6;
    QStringList lines{QStringList{fresh(false), fresh(false), fresh(false), fresh(false)}.join(u';')};
    for (int i = 0; i < kAnimals; ++i) {
        // The founders' odd numbers are males, the even females.
        const bool founder = i < kFounders;
        const QString sire = founder ? herd.m_NoParent : QString::number(1 + 2 * random.Roll(kFounders / 2));
        const QString dam = founder ? herd.m_NoParent : QString::number(2 + 2 * random.Roll(kFounders / 2));
        lines.append(QStringList{QString::number(i + 1), sire, QString::number(1 + random.Roll(12)), dam}.join(u';'));
    }
    herd.m_Bytes = (lines.join(u'\n') + u'\n').toUtf8();
    return herd;
}

void AddScriptFlagRows(const char *flag, std::initializer_list<const char *> scripts, const char *withFlag,
                       const char *withoutFlag)
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>(flag);
    for (const char *script : scripts) {
        QTest::addRow("%s, %s", script, withFlag) << QString::fromLatin1(script) << true;
        QTest::addRow("%s, %s", script, withoutFlag) << QString::fromLatin1(script) << false;
    }
}

} // namespace

// Files of words no list knows: the file's own word for no parent and the
// columns' roles are read from what the file shows, in any script.
class TestBioImportMadeUpWords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void readsTheFilesWordForNoParent_data();
    void readsTheFilesWordForNoParent();
    void takesDatesAmongAWordForAMissingOne();
    void takesTheParentsColumnTheFilesWordFills_data();
    void takesTheParentsColumnTheFilesWordFills();
    void takesTheParentsByTheWordTheyShare_data();
    void takesTheParentsByTheWordTheyShare();
    void takesTheParentsByTheirFewLinks_data();
    void takesTheParentsByTheirFewLinks();
    void takesTheDamsThatNameNoAnimalOfTheFile_data();
    void takesTheDamsThatNameNoAnimalOfTheFile();
    void takesTheDamsWrittenAsAnotherHerdsAnimals_data();
    void takesTheDamsWrittenAsAnotherHerdsAnimals();
    void takesFewDatesAmongYearsInWords_data();
    void takesFewDatesAmongYearsInWords();
    void tellsBareNumbersBesideLetteredAnimals_data();
    void tellsBareNumbersBesideLetteredAnimals();
    void tellsParentsNumberedAsTheKeyThatNameNoAnimal_data();
    void tellsParentsNumberedAsTheKeyThatNameNoAnimal();
    void tellsParentsFromOutsideWrittenAsTheAnimals_data();
    void tellsParentsFromOutsideWrittenAsTheAnimals();
    void keepsTextsThatProveNoNamesAsAField_data();
    void keepsTextsThatProveNoNamesAsAField();
    void takesNoKeyByTheFilesMarkForAMissingValue_data();
    void takesNoKeyByTheFilesMarkForAMissingValue();
    void takesNoKeyTheBirthsContradict_data();
    void takesNoKeyTheBirthsContradict();
    void takesNoSiresBeforeTheKeyForTheKey_data();
    void takesNoSiresBeforeTheKeyForTheKey();
    void takesNoKeyItsRepeatedRowsContradict_data();
    void takesNoKeyItsRepeatedRowsContradict();
    void takesNoParentTheBirthsDeny_data();
    void takesNoParentTheBirthsDeny();
    void takesNoNamesByLinksTheBirthsDeny_data();
    void takesNoNamesByLinksTheBirthsDeny();
    void countsALineWrittenAgainOnceForTheKey_data();
    void countsALineWrittenAgainOnceForTheKey();
    void tellsParentsFromOutsideByTheWordTheyShare_data();
    void tellsParentsFromOutsideByTheWordTheyShare();
    void saysTheDamsMayStandBesideSiresTakenByPlace_data();
    void saysTheDamsMayStandBesideSiresTakenByPlace();
    void asksTheKeyWhereNoParentNamesARow_data();
    void asksTheKeyWhereNoParentNamesARow();
    void asksTheKeyBesideOneNamedByChance_data();
    void asksTheKeyBesideOneNamedByChance();
    void asksTheParentsTakenByPlaceBesideAllThatNameAnimals_data();
    void asksTheParentsTakenByPlaceBesideAllThatNameAnimals();
    void namesTheColumnsInDoubtByTheirFields_data();
    void namesTheColumnsInDoubtByTheirFields();
    void takesTheTiedKeyWhoseRegisterContradictsLeast_data();
    void takesTheTiedKeyWhoseRegisterContradictsLeast();
    void readsTheParentsAgainByTheKeyChosen_data();
    void readsTheParentsAgainByTheKeyChosen();
    void takesNoKeyTheWordForNoParentFills_data();
    void takesNoKeyTheWordForNoParentFills();
    void namesEveryColumnThatNamesAnimalsBeyondTheRoles_data();
    void namesEveryColumnThatNamesAnimalsBeyondTheRoles();
    void namesTheParentsFromOutsideBesideTheOneTaken_data();
    void namesTheParentsFromOutsideBesideTheOneTaken();
    void takesTheParentSharingTheWordOverOneByPlace_data();
    void takesTheParentSharingTheWordOverOneByPlace();

private:
    CTestSettingsScope m_Settings;
};

void TestBioImportMadeUpWords::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    // The messages write dates in the format the program's settings hold.
    CmnCreateSystemSettings();
}

void TestBioImportMadeUpWords::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestBioImportMadeUpWords::init()
{
    BioInitTermEditableTable();
    BioCreateTerminology();
}

void TestBioImportMadeUpWords::cleanup()
{
    BioDestroyTerminology();
}

void TestBioImportMadeUpWords::readsTheFilesWordForNoParent_data()
{
    QTest::addColumn<bool>("oneRow");
    QTest::newRow("recurs over the founders") << false;
    QTest::newRow("in one row alone, stated first") << true;
}

// A word that stands as both parents of a row, and names no animal of the
// file, is no animal: every animal keeps the parents the file gives, and none
// is added for the word. Where one row alone proves it, the report says so
// before all else.
void TestBioImportMadeUpWords::readsTheFilesWordForNoParent()
{
    QFETCH(bool, oneRow);
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const CMadeUpHerd herd = MakeMadeUpHerd(seed, oneRow, false);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        const QString story = QStringLiteral("seed %1:\n%2\n%3").arg(seed).arg(run.m_Messages.join(u'\n'),
                                                                          QString::fromUtf8(herd.m_Bytes));
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size());
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *animal = reg.GetBioRecord(id);
            QVERIFY2(herd.m_Parents.contains(animal->m_Name), qPrintable(story));
            // The sire's column is told from the dam's by nothing but the sexes' words, whose meaning no
            // list gives: either order is a reading the report states.
            const QString sire = NameOf(reg, animal->m_Sire);
            const QString dam = NameOf(reg, animal->m_Dam);
            const QPair<QString, QString> given = herd.m_Parents.value(animal->m_Name);
            const bool asGiven = sire == given.first && dam == given.second;
            const bool swapped = sire == given.second && dam == given.first;
            QVERIFY2(asGiven || swapped, qPrintable(story));
        }
        const QString stated = QStringLiteral("The file does not prove that \"%1\" means no parent").arg(herd.m_NoParent);
        QCOMPARE(run.m_Messages.filter(stated).size(), oneRow ? 1 : 0);
        QVERIFY2(run.m_Messages.filter(QStringLiteral("\"%1\" was read as no parent").arg(herd.m_NoParent)).size() == 1,
                 qPrintable(story));
    }
}

// Dates under a heading no list knows, with a word no list knows in some
// cells for a missing date: the column is the date of birth all the same,
// each date read, and the word's cells named rather than lost.
void TestBioImportMadeUpWords::takesDatesAmongAWordForAMissingOne()
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        const CMadeUpHerd herd = MakeMadeUpHerd(seed, false, true);
        CBioReg reg{BioTestDefaultFieldsSettings()};
        const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
        const QString story = QStringLiteral("seed %1:\n%2").arg(seed).arg(run.m_Messages.join(u'\n'));
        QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
        QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDateOfBirth), 4);
        for (const int id : reg.GetRecordIds()) {
            const CBioRegRecord *animal = reg.GetBioRecord(id);
            const QDate born = herd.m_Born.value(animal->m_Name);
            CCmnDate expected;
            if (born.isValid())
                QVERIFY(expected.SetGregorianYmd(born.day(), born.month(), born.year()));
            QVERIFY2(animal->DateOfBirth() == expected,
                     qPrintable(QStringLiteral("%1: %2\n%3").arg(animal->m_Name, animal->DateOfBirthText(), story)));
        }
        QVERIFY2(!run.m_Messages.filter(herd.m_Missing).isEmpty(), qPrintable(story));
    }
}

void TestBioImportMadeUpWords::takesTheParentsColumnTheFilesWordFills_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("damFilled");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("listedWord");
    QTest::newRow("Latin, dam 80%") << QStringLiteral("Latin") << true << 80 << QString();
    QTest::newRow("Cyrillic, dam 55%") << QStringLiteral("Cyrillic") << true << 55 << QString();
    QTest::newRow("Georgian, dam 30%") << QStringLiteral("Georgian") << true << 30 << QString();
    QTest::newRow("Arabic, dam 70%") << QStringLiteral("Arabic") << true << 70 << QString();
    QTest::newRow("kana, sire 80%") << QStringLiteral("kana") << false << 80 << QString();
    QTest::newRow("Greek, sire 60%") << QStringLiteral("Greek") << false << 60 << QString();
    QTest::newRow("Devanagari, sire 30%") << QStringLiteral("Devanagari") << false << 30 << QString();
    QTest::newRow("Hebrew, dam 65%") << QStringLiteral("Hebrew") << true << 65 << QString();
    QTest::newRow("listed word, dam 80%") << QStringLiteral("Armenian") << true << 80 << QStringLiteral("unknown");
}

// A parent's column most of whose cells hold the file's own word for no
// parent is weighed on the animals its other cells name: it is taken, each
// animal keeps the parents the file gives, and no animal is made of the word.
// Where the word decided it, the note says so.
void TestBioImportMadeUpWords::takesTheParentsColumnTheFilesWordFills()
{
    QFETCH(QString, script);
    QFETCH(bool, damFilled);
    QFETCH(int, percent);
    QFETCH(QString, listedWord);
    const CFilledHerd herd = MakeFilledHerd(script, damFilled, percent, listedWord);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(herd.m_Bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size());
    // Nothing but the made-up sex words tells the sires' column from the dams':
    // either order is a reading the report states.
    const QList<qint32> parents{run.m_Cols.m_Cols.value(3).m_Field, run.m_Cols.m_Cols.value(4).m_Field};
    QVERIFY2(parents == QList<qint32>({BioImportFieldSireId, BioImportFieldDamId})
                 || parents == QList<qint32>({BioImportFieldDamId, BioImportFieldSireId}),
             qPrintable(story));
    const bool swapped = parents.constFirst() == BioImportFieldDamId;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        QVERIFY2(herd.m_Parents.contains(animal->m_Name), qPrintable(animal->m_Name + u'\n' + story));
        const QPair<QString, QString> given = herd.m_Parents.value(animal->m_Name);
        QCOMPARE(NameOf(reg, swapped ? animal->m_Dam : animal->m_Sire), given.first);
        QCOMPARE(NameOf(reg, swapped ? animal->m_Sire : animal->m_Dam), given.second);
    }
    if (listedWord.isEmpty())
        QVERIFY2(run.m_Messages.filter(QStringLiteral("\"%1\" was read as no parent").arg(herd.m_NoParent)).size() == 1,
                 qPrintable(story));
    // More than half the column's cells: the links alone would not have taken it.
    const QString weighed = QStringLiteral("cells of \"%1\" were weighed as no parent").arg(herd.m_NoParent);
    QCOMPARE(run.m_Messages.filter(weighed).size(), listedWord.isEmpty() && percent > 50 ? 1 : 0);
}

void TestBioImportMadeUpWords::takesTheParentsByTheWordTheyShare_data()
{
    AddScriptFlagRows("sireNamesMost",
                      {"Latin", "Cyrillic", "Armenian", "Georgian", "Arabic", "kana", "hangul", "Devanagari"},
                      "beside the sires' column", "neither column taken");
}

// Parents' columns that name too few animals of the file for their links to
// prove them, their other cells parents without a line and the file's own
// word for no parent, which the founders write as both parents: the word they
// share in a row tells them the parents' columns. The register does not prove
// it, so the report says so first and the values are kept as written too; no
// animal is made of the word, and each animal keeps the parents the file gives.
void TestBioImportMadeUpWords::takesTheParentsByTheWordTheyShare()
{
    QFETCH(QString, script);
    QFETCH(bool, sireNamesMost);
    const CWordHerd herd = MakeWordHerd(script, sireNamesMost);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(herd.m_Bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    VerifyParentsAsGiven(reg, run, herd.m_Parents, herd.m_Outside, herd.m_NoParent, story);
    if (QTest::currentTestFailed())
        return;
    // The doubt comes before all else, naming the column the word decided.
    const QString dams = herd.m_Headings.at(3);
    VerifyDoubtFirstAndKept(
        run,
        QRegularExpression(QStringLiteral("^The file does not prove the (sire|dam)'s column: the \"%1\" column was "
                                          "taken .*\"%2\".*")
                               .arg(QRegularExpression::escape(dams), QRegularExpression::escape(herd.m_NoParent))),
        dams, story);
}

void TestBioImportMadeUpWords::takesTheParentsByTheirFewLinks_data()
{
    AddScriptFlagRows("sireNamesAll", {"Latin", "Greek", "Cyrillic", "Hebrew", "Arabic", "Georgian", "hangul", "kana"},
                      "beside the sires' column", "neither column proven");
}

// Parents' columns under headings no list knows that name animals of the
// file in too few of their cells for the links to prove them, the rest
// parents without a line: where no other open column names an animal of the
// file, they are the parents all the same. The register does not prove it, so
// the report says so first, naming the column, and the values are kept as
// written too; each animal keeps the parents the file gives, the registry
// numbers stay a field of their own.
void TestBioImportMadeUpWords::takesTheParentsByTheirFewLinks()
{
    QFETCH(QString, script);
    QFETCH(bool, sireNamesAll);
    const CFewLinksHerd herd = MakeFewLinksHerd(script, sireNamesAll);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(herd.m_Bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    VerifyParentsAsGiven(reg, run, herd.m_Parents, herd.m_Outside, QString(), story);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(run.m_Cols.m_Cols.value(4).m_Field == BioImportFieldUser, qPrintable(story));
    // The doubt comes before all else, naming the column its few links decided.
    const QString dams = herd.m_Headings.at(3);
    VerifyDoubtFirstAndKept(
        run,
        QRegularExpression(QStringLiteral("^The file does not prove the (sire|dam)'s column: the \"%1\" column was "
                                          "taken .*2 animals of the file in 2 of its \\d+ cells, too few to prove it.*")
                               .arg(QRegularExpression::escape(dams))),
        dams, story);
}

void TestBioImportMadeUpWords::takesTheDamsThatNameNoAnimalOfTheFile_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shape");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Hebrew", "Arabic", "Georgian", "hangul", "kana", "CJK"}) {
        QTest::addRow("%s, dams from outside", script)
            << QString::fromLatin1(script) << int(EUnlinkedHerd::DamsOutside);
        QTest::addRow("%s, two dams in every row", script)
            << QString::fromLatin1(script) << int(EUnlinkedHerd::DamsInEveryRow);
        QTest::addRow("%s, no dams' column", script)
            << QString::fromLatin1(script) << int(EUnlinkedHerd::NoDamsColumn);
        QTest::addRow("%s, breeders beside the dams", script)
            << QString::fromLatin1(script) << int(EUnlinkedHerd::BreedersBeside);
    }
}

// Beside a sires' column that names animals of the file, a column under a
// heading no list knows whose values name none, the dams all from outside:
// written as the animals are, a few of them in several rows, the founders'
// cells empty or two dams in every row, unlike a sex column's words where the
// founding sires' dams differ, it is the dams' column all the same. No link
// proves it, so the report says so first, naming it, and the values are kept
// as written too; each animal keeps the parents the file gives. Notes that
// recur, written otherwise, are no parent's column, and with no dams' column
// they stay a field, with no doubt stated. Where breeders' names recur as
// dams do, the file cannot tell the two: neither is taken, and the breeder is
// asked.
void TestBioImportMadeUpWords::takesTheDamsThatNameNoAnimalOfTheFile()
{
    QFETCH(QString, script);
    QFETCH(int, shape);
    const EUnlinkedHerd herdShape = EUnlinkedHerd(shape);
    VerifyOutsideDams(MakeUnlinkedHerd(script, herdShape),
                      herdShape == EUnlinkedHerd::NoDamsColumn     ? EOutsideDams::NoColumn
                      : herdShape == EUnlinkedHerd::BreedersBeside ? EOutsideDams::Asked
                                                                   : EOutsideDams::Taken,
                      QStringLiteral(".*no value of it names an animal of the file.*"));
}

void TestBioImportMadeUpWords::takesTheDamsWrittenAsAnotherHerdsAnimals_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shape");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Hebrew", "Arabic", "Georgian", "hangul", "kana", "CJK",
                               "Devanagari", "Armenian"}) {
        QTest::addRow("%s, dams of another herd", script)
            << QString::fromLatin1(script) << int(ETaggedHerd::DamsTagged);
        QTest::addRow("%s, pens written so beside", script)
            << QString::fromLatin1(script) << int(ETaggedHerd::TwoTagged);
        QTest::addRow("%s, no dams' column", script) << QString::fromLatin1(script) << int(ETaggedHerd::NoDamsColumn);
    }
}

// Beside a sires' column that names animals of the file by their numbers, a
// column under a heading no list knows whose values name none, each a dam
// from another herd written with its registry's letters beside a number,
// unlike the file's animals: of the columns that recur as a parent's does
// (notes of words, box numbers), it alone is written as an animal's number
// with letters, so it is the dams' column, said first as the file does not
// prove it, its values kept as written too. Where pens are written so too,
// the file cannot tell the two: neither is taken, and the breeder is asked.
// Without a dams' column, the notes and the boxes stay fields, no doubt said.
void TestBioImportMadeUpWords::takesTheDamsWrittenAsAnotherHerdsAnimals()
{
    QFETCH(QString, script);
    QFETCH(int, shape);
    const ETaggedHerd herdShape = ETaggedHerd(shape);
    VerifyOutsideDams(MakeTaggedHerd(script, herdShape),
                      herdShape == ETaggedHerd::NoDamsColumn ? EOutsideDams::NoColumn
                      : herdShape == ETaggedHerd::TwoTagged  ? EOutsideDams::Asked
                                                             : EOutsideDams::Taken,
                      QStringLiteral(".*no value of it names an animal of the file.*letters beside a number.*"));
}

void TestBioImportMadeUpWords::keepsTextsThatProveNoNamesAsAField_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("weights");
    QTest::addColumn<int>("animals");
    QTest::addColumn<int>("owners");
    QTest::addColumn<bool>("headed");
    for (const char *script : {"Latin", "Greek", "Hebrew", "hangul", "Devanagari", "CJK", "Armenian"}) {
        QTest::addRow("%s, weights", script) << QString::fromLatin1(script) << true << 16 << 0 << true;
        QTest::addRow("%s, 6 owners over a dozen rows", script)
            << QString::fromLatin1(script) << false << 12 << 6 << true;
        QTest::addRow("%s, owners each on two of many rows", script)
            << QString::fromLatin1(script) << false << 24 << 12 << true;
        QTest::addRow("%s, owners each on one of a few rows", script)
            << QString::fromLatin1(script) << false << 8 << 8 << true;
        // Without a heading line, nothing but the file tells names from owners either.
        QTest::addRow("%s, owners each on one of a few rows, no heading line", script)
            << QString::fromLatin1(script) << false << 8 << 8 << false;
        QTest::addRow("%s, 6 owners over a dozen rows, no heading line", script)
            << QString::fromLatin1(script) << false << 12 << 6 << false;
    }
}

// Beside a key of numbers under headings no list knows, texts are the
// animals' names only where the file proves it: weights written with a
// decimal comma hold no letter, as names do; owners each on one of a few rows,
// or a few owners over a dozen rows, are as different as names would be, and
// over many rows they recur, as names seldom do, however many rows they fill. Each stays a field of its
// heading, its values as written, and the names are the keys'; where the
// texts could be names, the report says first that the file does not prove
// them so. A file without a heading line is held to the same proof.
void TestBioImportMadeUpWords::keepsTextsThatProveNoNamesAsAField()
{
    QFETCH(QString, script);
    QFETCH(bool, weights);
    QFETCH(int, animals);
    QFETCH(int, owners);
    QFETCH(bool, headed);
    const QByteArray bytes = MakeNumberedHerdBeside(script, weights, animals, owners, headed);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    QVERIFY2(run.m_Cols.m_Cols.value(4).m_Field == BioImportFieldUser, qPrintable(story));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldName), -1);
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^%1\t").arg(animal->m_Name))).size() == 1,
                 qPrintable(animal->m_Name + u'\n' + story));
    }
    QCOMPARE(reg.GetRecordIds().size(), lines.size() - (headed ? 1 : 0));
    if (!weights)
        QVERIFY2(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the Name column")), qPrintable(story));
}

void TestBioImportMadeUpWords::takesNoKeyByTheFilesMarkForAMissingValue_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("byNames");
    QTest::addColumn<bool>("headings");
    QTest::addColumn<bool>("writtenTwice");
    QTest::addColumn<bool>("sireNamesOne");
    for (const char *script : {"Latin", "Cyrillic", "Armenian", "Devanagari", "CJK", "Hebrew"}) {
        const QString name = QString::fromLatin1(script);
        QTest::addRow("%s, numbers, a line written twice", script) << name << false << true << true << true;
        QTest::addRow("%s, names, no heading line, a line written twice", script)
            << name << true << false << true << true;
        QTest::addRow("%s, names, a line written twice", script) << name << true << true << true << true;
        QTest::addRow("%s, numbers, no heading line", script) << name << false << false << false << true;
        QTest::addRow("%s, numbers, shared boxes, no sire of the file, a line written twice", script)
            << name << false << true << true << false;
    }
}

// A word that a column of boxes writes among its numbers, and columns of
// notes among their words, is the file's mark for a missing value: that the
// columns share it names no animal, and the sire the file names tells the
// key. A line written again whole is one animal, the key's numbers telling
// the animals apart all the same, where nothing else does. The boxes and
// notes stay fields of their own, and no animal is made of the mark.
void TestBioImportMadeUpWords::takesNoKeyByTheFilesMarkForAMissingValue()
{
    QFETCH(QString, script);
    QFETCH(bool, byNames);
    QFETCH(bool, headings);
    QFETCH(bool, writtenTwice);
    QFETCH(bool, sireNamesOne);
    const CMarkedHerd herd = MakeMarkedHerd(script, byNames, headings, writtenTwice, sireNamesOne);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = QStringLiteral("%1\n%2").arg(run.m_Messages.join(u'\n'), QString::fromUtf8(herd.m_Bytes));
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message() + u'\n' + story));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == herd.m_Key, qPrintable(story));
    for (const qsizetype c : herd.m_Beside)
        QVERIFY2(run.m_Cols.m_Cols.value(c).m_Field == BioImportFieldUser, qPrintable(story));
    QStringList names;
    for (const int id : reg.GetRecordIds())
        names.append(reg.GetBioRecord(id)->m_Name);
    QVERIFY2(!names.contains(herd.m_Missing), qPrintable(story));
    for (const QString &key : herd.m_Keys)
        QVERIFY2(names.count(key) == 1, qPrintable(key + u'\n' + story));
}

void TestBioImportMadeUpWords::takesNoKeyTheBirthsContradict_data()
{
    AddScriptFlagRows("headings", {"Latin", "Greek", "Cyrillic", "Georgian", "Arabic", "kana", "hangul"},
                      "made-up headings", "no heading line");
}

// Of two columns that name each other's values, neither proven by the sexes,
// the key is not the one whose links make parents born after their
// offspring, though its cells name more: the dams' column stays the dams',
// and every animal of the file is one of the register.
void TestBioImportMadeUpWords::takesNoKeyTheBirthsContradict()
{
    QFETCH(QString, script);
    QFETCH(bool, headings);
    const CDamsHerd herd = MakeDamsHerd(script, headings);
    VerifyKeyOverItsRival(herd.m_Bytes, herd.m_Keys, 1, 4);
}

void TestBioImportMadeUpWords::takesNoSiresBeforeTheKeyForTheKey_data()
{
    AddScriptFlagRows("headings", {"Latin", "Greek", "Hebrew", "Devanagari", "CJK", "Armenian", "hangul"},
                      "made-up headings", "no heading line");
}

// A sires' column of values each different, left of the key, that names the
// key's values as much as the key names its own, is no key: with it as the
// key every link would make a parent born after its offspring, however
// unlikely its links by chance. The key is the column whose links the births
// agree with, and every animal of the file is one of the register.
void TestBioImportMadeUpWords::takesNoSiresBeforeTheKeyForTheKey()
{
    QFETCH(QString, script);
    QFETCH(bool, headings);
    const CSiresBeforeKeyHerd herd = MakeSiresBeforeKeyHerd(script, headings);
    VerifyKeyOverItsRival(herd.m_Bytes, herd.m_Keys, 4, 1);
}

void TestBioImportMadeUpWords::takesNoKeyItsRepeatedRowsContradict_data()
{
    AddScriptFlagRows("headings", {"Latin", "Greek", "Hebrew", "Devanagari", "CJK", "Armenian", "hangul"},
                      "made-up headings", "no heading line");
}

// A column whose values repeat on rows of other parents is no key where
// those rows outnumber its links, however unlikely its links' sexes are by
// chance: the column of numbers each different stays the key, and every
// animal comes in once.
void TestBioImportMadeUpWords::takesNoKeyItsRepeatedRowsContradict()
{
    QFETCH(QString, script);
    QFETCH(bool, headings);
    const CRepeatedDamsHerd herd = MakeRepeatedDamsHerd(script, headings);
    VerifyKeyOverItsRival(herd.m_Bytes, herd.m_Keys, 2, 0);
}

void TestBioImportMadeUpWords::takesFewDatesAmongYearsInWords_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("dates");
    QTest::addColumn<int>("wordedYears");
    QTest::addColumn<int>("missing");
    QTest::addColumn<bool>("taken");
    for (const char *script : {"Latin", "Greek", "Hebrew", "Devanagari", "kana", "CJK", "Armenian"}) {
        QTest::addRow("%s, 2 dates, a year among words", script) << QString::fromLatin1(script) << 2 << 1 << 0 << true;
        QTest::addRow("%s, 1 date, 2 years among words", script) << QString::fromLatin1(script) << 1 << 2 << 0 << true;
        QTest::addRow("%s, 2 dates, 2 years among words, a word once", script)
            << QString::fromLatin1(script) << 2 << 2 << 1 << true;
        QTest::addRow("%s, 2 dates, 3 years among words, a word twice", script)
            << QString::fromLatin1(script) << 2 << 3 << 2 << true;
        QTest::addRow("%s, 2 dates, a word once", script) << QString::fromLatin1(script) << 2 << 0 << 1 << true;
        QTest::addRow("%s, years among words alone", script) << QString::fromLatin1(script) << 0 << 3 << 0 << false;
    }
}

// A column under a heading no list knows whose every value holds a year,
// one at least a whole date, the others a year among words ("Tovu 2011"),
// is the births of a herd too small to write many: taken so, each whole
// date kept. One made-up word of letters alone among them, once or more,
// is the file's word for a missing birth. Notes that name a year or
// a date among words that name none stay a field; years among words alone
// prove no dates.
void TestBioImportMadeUpWords::takesFewDatesAmongYearsInWords()
{
    QFETCH(QString, script);
    QFETCH(int, dates);
    QFETCH(int, wordedYears);
    QFETCH(int, missing);
    QFETCH(bool, taken);
    const CFewDatesHerd herd = MakeFewDatesHerd(script, dates, wordedYears, missing);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(run.m_Cols.m_Cols.value(herd.m_Notes).m_Field == BioImportFieldUser, qPrintable(story));
    QVERIFY2((run.m_Cols.IndexOfField(BioImportFieldDateOfBirth) == herd.m_Births) == taken, qPrintable(story));
    if (!taken)
        return;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        const QDate born = herd.m_Born.value(animal->m_Name);
        CCmnDate expected;
        if (!born.isValid())
            continue;
        QVERIFY(expected.SetGregorianYmd(born.day(), born.month(), born.year()));
        QVERIFY2(animal->DateOfBirth() == expected,
                 qPrintable(QStringLiteral("%1: %2\n%3").arg(animal->m_Name, animal->DateOfBirthText(), story)));
    }
}

void TestBioImportMadeUpWords::tellsBareNumbersBesideLetteredAnimals_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shape");
    for (const char *script : {"Latin", "Cyrillic", "Arabic", "Georgian", "hangul", "Devanagari", "CJK"}) {
        QTest::addRow("%s, dams numbered", script) << QString::fromLatin1(script) << int(EBareHerd::DamsBare);
        QTest::addRow("%s, dams and boxes numbered", script)
            << QString::fromLatin1(script) << int(EBareHerd::DamsAndBoxes);
        QTest::addRow("%s, boxes alone", script) << QString::fromLatin1(script) << int(EBareHerd::BoxesAlone);
        QTest::addRow("%s, neither", script) << QString::fromLatin1(script) << int(EBareHerd::NeitherBeside);
    }
}

// Beside a parent's column that names animals written with letters ("Tovu-
// 1004"), a column of digits alone ("0149") that names none may hold
// parents another herd numbers so, or boxes: the file cannot tell. Neither
// is taken for a parent; the report says first that the file does not prove
// the other parent's column, naming each such column, and the values stay
// as written in fields of their headings. Without one, no doubt is said.
void TestBioImportMadeUpWords::tellsBareNumbersBesideLetteredAnimals()
{
    QFETCH(QString, script);
    QFETCH(int, shape);
    const CBareHerd herd = MakeBareHerd(script, EBareHerd(shape));
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    const qint32 taken = std::max(run.m_Cols.IndexOfField(BioImportFieldSireId),
                                  run.m_Cols.IndexOfField(BioImportFieldDamId));
    QVERIFY2(taken == 2, qPrintable(story));
    QStringList bare;
    for (const qsizetype c : herd.m_Bare) {
        QVERIFY2(run.m_Cols.m_Cols.value(c).m_Field == BioImportFieldUser, qPrintable(story));
        bare.append(QStringLiteral("\"%1\"").arg(QRegularExpression::escape(herd.m_Headings.at(c))));
    }
    const QRegularExpression doubt(QStringLiteral("^The file does not prove the (sire|dam)'s column: the %1 columns? "
                                                  "may hold the (sires|dams), written with digits alone.*")
                                       .arg(bare.join(QStringLiteral(" and "))));
    const QStringList stated = OrvStatedDecisions(run.m_Messages);
    const bool said = run.m_Messages.indexOf(doubt) >= 0 && run.m_Messages.indexOf(doubt) < stated.size();
    QVERIFY2(said == !bare.isEmpty(), qPrintable(story));
}

void TestBioImportMadeUpWords::tellsParentsNumberedAsTheKeyThatNameNoAnimal_data()
{
    AddScriptFlagRows("parents", {"Latin", "Greek", "Hebrew", "Georgian", "kana", "Devanagari", "Armenian"},
                      "parents from outside", "boxes alone");
}

// Where no column names an animal of the file, columns of numbers written as
// the key's are ("0872" beside "1310"), some recurring as a parent of several
// offspring does, may be the parents of another herd, or anything numbered:
// no role is taken, the report names them first, and the values stay as
// written. Boxes of fewer digits are no such column, and without those
// columns no doubt is said.
void TestBioImportMadeUpWords::tellsParentsNumberedAsTheKeyThatNameNoAnimal()
{
    QFETCH(QString, script);
    QFETCH(bool, parents);
    const COutsideParentsHerd herd = MakeOutsideParentsHerd(script, parents);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    for (const qsizetype c : herd.m_Parents + QList<qsizetype>{herd.m_Boxes})
        QVERIFY2(run.m_Cols.m_Cols.value(c).m_Field == BioImportFieldUser, qPrintable(story));
    const QStringList stated = OrvStatedDecisions(run.m_Messages);
    if (!parents) {
        QVERIFY2(stated.isEmpty(), qPrintable(story));
        return;
    }
    const QString doubt = QStringLiteral("The file does not prove the sire's column: the \"%1\" and \"%2\" columns may "
                                         "hold the sires and dams")
                              .arg(herd.m_Headings.at(3), herd.m_Headings.at(4));
    QVERIFY2(!run.m_Messages.isEmpty() && run.m_Messages.first().startsWith(doubt), qPrintable(story));
    QVERIFY2(!run.m_Messages.first().contains(herd.m_Headings.at(herd.m_Boxes)), qPrintable(story));
}

void TestBioImportMadeUpWords::tellsParentsFromOutsideWrittenAsTheAnimals_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shape");
    for (const char *script : {"Latin", "Greek", "Armenian", "Georgian", "Hebrew", "kana", "Devanagari"}) {
        QTest::addRow("%s, tagged keys", script) << QString::fromLatin1(script) << int(EOutsideWrittenHerd::TaggedKeys);
        QTest::addRow("%s, named sires", script) << QString::fromLatin1(script) << int(EOutsideWrittenHerd::NamedSires);
        QTest::addRow("%s, named dams", script) << QString::fromLatin1(script) << int(EOutsideWrittenHerd::NamedDams);
        QTest::addRow("%s, named beside numbers", script)
            << QString::fromLatin1(script) << int(EOutsideWrittenHerd::NamedBesideNumbers);
    }
}

// Where no value names an animal of the file, columns written as its
// animals are may hold the parents from outside all the same: a sire of
// most rows beside a dam or two, both numbered as the key is, or two
// columns of names with rows left empty, of which one recurs, whether the
// names are the key or tell the animals apart no better than another
// column. No role is taken; the report names both first, and the values
// stay as written. A column of names alone is as a note's or an owner's: no
// doubt is said.
void TestBioImportMadeUpWords::tellsParentsFromOutsideWrittenAsTheAnimals()
{
    QFETCH(QString, script);
    QFETCH(int, shape);
    const COutsideWrittenHerd herd = MakeOutsideWrittenHerd(script, EOutsideWrittenHerd(shape));
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    for (const qsizetype c : herd.m_Parents)
        QVERIFY2(run.m_Cols.m_Cols.value(c).m_Field == BioImportFieldUser, qPrintable(story));
    const qsizetype doubt = run.m_Messages.indexOf(QRegularExpression(
        QStringLiteral("^The file does not prove the sire's column: .* may hold the sires and dams.*")));
    if (herd.m_Parents.size() == 1) {
        QVERIFY2(doubt < 0, qPrintable(story));
        return;
    }
    QVERIFY2(doubt >= 0 && doubt < OrvStatedDecisions(run.m_Messages).size(), qPrintable(story));
    QVERIFY2(run.m_Messages.at(doubt).contains(
                 QStringLiteral("the \"%1\" and \"%2\" columns may hold")
                     .arg(herd.m_Headings.at(herd.m_Parents.at(0)), herd.m_Headings.at(herd.m_Parents.at(1)))),
             qPrintable(story));
}

void TestBioImportMadeUpWords::takesNoParentTheBirthsDeny_data()
{
    AddScriptFlagRows("dams", {"Latin", "Greek", "Cyrillic", "Hebrew", "Georgian", "Devanagari", "kana", "hangul"},
                      "dams born first", "pens that name animals by chance");
}

// Where no sex tells a parent's column, only its links speak for it: a
// column whose links the births deny as often as a pen's numbers would, a
// quarter of them naming an animal born on or after the animal naming it,
// is no parent's, and stays a field that a note names. The dams' column,
// whose links the births agree with, is taken, and each animal keeps the
// parents the file gives.
void TestBioImportMadeUpWords::takesNoParentTheBirthsDeny()
{
    QFETCH(QString, script);
    QFETCH(bool, dams);
    const CPensHerd herd = MakePensHerd(script, dams);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldSireId) == 2, qPrintable(story));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldDamId) == (dams ? 4 : -1), qPrintable(story));
    const QString denied = QStringLiteral("The \"%1\" column names animals of the file, but was kept as a field")
                               .arg(herd.m_Headings.at(4));
    QVERIFY2(run.m_Messages.filter(denied).size() == (dams ? 0 : 1), qPrintable(story));
    QCOMPARE(reg.GetRecordIds().size(), herd.m_Parents.size());
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        const QPair<QString, QString> given = herd.m_Parents.value(animal->m_Name);
        QCOMPARE(NameOf(reg, animal->m_Sire), given.first);
        QCOMPARE(NameOf(reg, animal->m_Dam), given.second);
    }
}

void TestBioImportMadeUpWords::takesNoNamesByLinksTheBirthsDeny_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("dated");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Hebrew", "Georgian", "Devanagari", "kana", "hangul"}) {
        QTest::addRow("%s, dated", script) << QString::fromLatin1(script) << true;
        QTest::addRow("%s, undated", script) << QString::fromLatin1(script) << false;
    }
}

// Where a column's values name a column of unique texts as parents' do, the
// links must beat chance and the births must not deny them before the texts
// are taken for the names: a box's small numbers that name tags of animals
// born after their own, or no more tags than small numbers name by chance,
// are no parents, and the tags stay a field. Each animal keeps its name and
// the parents the file gives.
void TestBioImportMadeUpWords::takesNoNamesByLinksTheBirthsDeny()
{
    QFETCH(QString, script);
    QFETCH(bool, dated);
    const CBoxesHerd herd = MakeBoxesHerd(script, dated);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    const qsizetype tags = dated ? 2 : 1;
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldName) != tags, qPrintable(story));
    QStringList names;
    for (const int id : reg.GetRecordIds())
        names.append(reg.GetBioRecord(id)->m_Name);
    names.sort();
    QStringList expected = herd.m_Names;
    expected.sort();
    QCOMPARE(names, expected);
}

void TestBioImportMadeUpWords::countsALineWrittenAgainOnceForTheKey_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("repeats");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Georgian", "kana", "CJK"}) {
        for (const int repeats : {0, 2, 3})
            QTest::addRow("%s, written again %d times", script, repeats) << QString::fromLatin1(script) << repeats;
    }
}

// A line written again whole is one animal, whose parents link once: the
// dams' column, whose values the key's name only on those lines more often
// than the parents name the key, is no key, and every animal of the file is
// one of the register.
void TestBioImportMadeUpWords::countsALineWrittenAgainOnceForTheKey()
{
    QFETCH(QString, script);
    QFETCH(int, repeats);
    const CRepeatedLinesHerd herd = MakeRepeatedLinesHerd(script, repeats);
    VerifyKeyOverItsRival(herd.m_Bytes, herd.m_Keys, 0, 3);
}

void TestBioImportMadeUpWords::tellsParentsFromOutsideByTheWordTheyShare_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("wordRows");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Hebrew", "Arabic", "Georgian", "kana", "CJK"}) {
        QTest::addRow("%s, founders write a word", script) << QString::fromLatin1(script) << 3;
        QTest::addRow("%s, one founder writes a word", script) << QString::fromLatin1(script) << 1;
        QTest::addRow("%s, founders' cells empty", script) << QString::fromLatin1(script) << 0;
    }
}

// Where no column names an animal of the file, two columns that share a
// made-up word as both parents of a founder's row or more may hold the sires
// and dams, all from outside: no link proves a role, so neither is taken, the
// report names both first, and their values stay fields of their headings.
// Without the word, nothing tells them from other columns of names, and no
// doubt is said.
void TestBioImportMadeUpWords::tellsParentsFromOutsideByTheWordTheyShare()
{
    QFETCH(QString, script);
    QFETCH(int, wordRows);
    const COutsideWordHerd herd = MakeOutsideWordHerd(script, wordRows);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    for (const qsizetype c : {2, 3})
        QVERIFY2(run.m_Cols.m_Cols.value(c).m_Field == BioImportFieldUser, qPrintable(story));
    const QString doubt = QStringLiteral("The file does not prove the sire's column: the \"%1\" and \"%2\" columns "
                                         "may hold the sires and dams: they share \"%3\" as both parents of %4,")
                              .arg(herd.m_Headings.at(2), herd.m_Headings.at(3), herd.m_NoParent,
                                   wordRows == 1 ? QStringLiteral("a row") : QStringLiteral("%1 rows").arg(wordRows));
    const QStringList stated = OrvStatedDecisions(run.m_Messages);
    const bool said = std::any_of(run.m_Messages.cbegin(), run.m_Messages.cbegin() + stated.size(),
                                  [&doubt](const QString &message) { return message.startsWith(doubt); });
    QVERIFY2(said == (wordRows > 0), qPrintable(story));
}

void TestBioImportMadeUpWords::saysTheDamsMayStandBesideSiresTakenByPlace_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shape");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Devanagari", "hangul", "kana"}) {
        QTest::addRow("%s, a dam from outside in a few rows", script)
            << QString::fromLatin1(script) << int(EPlacedSireHerd::SparseDams);
        QTest::addRow("%s, a dams' heading over no value", script)
            << QString::fromLatin1(script) << int(EPlacedSireHerd::EmptyDams);
        QTest::addRow("%s, no dams' column", script)
            << QString::fromLatin1(script) << int(EPlacedSireHerd::NoDamsColumn);
        QTest::addRow("%s, sires the sexes prove", script)
            << QString::fromLatin1(script) << int(EPlacedSireHerd::ProvenSires);
    }
}

// Sires taken by their place leave the dams' column unproven too: a column
// naming no animal of the file, a dam or two from outside in a few rows or
// none known at all, may be it. None is taken, but the report names it first
// among its doubts, and its values stay as written in a field. Without such
// a column, or beside sires the file proves, no doubt of the dams is said.
void TestBioImportMadeUpWords::saysTheDamsMayStandBesideSiresTakenByPlace()
{
    QFETCH(QString, script);
    QFETCH(int, shape);
    const CPlacedSireHerd herd = MakePlacedSireHerd(script, EPlacedSireHerd(shape));
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), 0);
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldSireId), herd.m_Sires);
    const bool placed = EPlacedSireHerd(shape) != EPlacedSireHerd::ProvenSires;
    const QStringList stated = OrvStatedDecisions(run.m_Messages);
    QVERIFY2(stated.contains(QStringLiteral("the sire's column")) == placed, qPrintable(story));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldDamId), -1);
    const QString doubt = QStringLiteral("The file does not prove the dam's column: the \"%1\" column ")
                              .arg(herd.m_Headings.value(herd.m_Dams));
    const bool said = std::any_of(run.m_Messages.cbegin(), run.m_Messages.cbegin() + stated.size(),
                                  [&doubt](const QString &message) { return message.startsWith(doubt); });
    QVERIFY2(said == (placed && herd.m_Dams >= 0), qPrintable(story));
    if (herd.m_Dams < 0)
        return;
    QCOMPARE(run.m_Cols.m_Cols.value(herd.m_Dams).m_Field, qint32(BioImportFieldUser));
    // The dam from outside is no animal of the register.
    for (const int id : reg.GetRecordIds())
        QVERIFY2(reg.GetBioRecord(id)->m_Name != herd.m_OutsideDam, qPrintable(story));
    QCOMPARE(reg.GetRecordIds().size(), 8);
}

void TestBioImportMadeUpWords::asksTheKeyWhereNoParentNamesARow_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("headed");
    QTest::addColumn<bool>("registry");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "kana", "hangul"}) {
        for (const bool headed : {false, true}) {
            const char *heading = headed ? "made-up headings" : "no heading";
            QTest::addRow("%s, %s, registry numbers", script, heading) << QString::fromLatin1(script) << headed << true;
            QTest::addRow("%s, %s, IDs alone", script, heading) << QString::fromLatin1(script) << headed << false;
        }
    }
}

// Where no parent names a row by any column, nothing tells the IDs from the
// registry numbers beside them as the key: the first is taken by its place,
// the report says so first, and the breeder's choice of the other on the
// Columns page stands. IDs alone are the key without a doubt.
void TestBioImportMadeUpWords::asksTheKeyWhereNoParentNamesARow()
{
    QFETCH(QString, script);
    QFETCH(bool, headed);
    QFETCH(bool, registry);
    const CUnlinkedKeysHerd herd = MakeUnlinkedKeysHerd(script, headed, registry);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QCOMPARE(run.m_Cols.IndexOfField(BioImportFieldId), herd.m_Ids);
    QVERIFY2(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the key")) == registry, qPrintable(story));
    if (!registry)
        return;
    CBioReg chosen{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport answered = OrvImportAutomatically(chosen, herd.m_Bytes, false, {herd.m_Registry});
    QVERIFY2(answered.m_Cols.IndexOfField(BioImportFieldId) == herd.m_Registry,
             qPrintable(RunStory(answered, herd.m_Bytes)));
}

void TestBioImportMadeUpWords::asksTheKeyBesideOneNamedByChance_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "kana", "CJK"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// A key the parents' values name no more than chance would is no better a
// key than the numbers that tell the animals apart, though one line repeats
// another: the report says so first, and the breeder's choice of the numbers
// on the Columns page brings every animal in by its own.
void TestBioImportMadeUpWords::asksTheKeyBesideOneNamedByChance()
{
    QFETCH(QString, script);
    const CChanceKeyHerd herd = MakeChanceKeyHerd(script);
    const QString unstated = UnstatedStory(herd.m_Bytes, QStringLiteral("the key"));
    QVERIFY2(unstated.isEmpty(), qPrintable(unstated));
    CBioReg chosen{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport answered = OrvImportAutomatically(chosen, herd.m_Bytes, false, {herd.m_IdColumn});
    const QString answeredStory = RunStory(answered, herd.m_Bytes);
    QVERIFY2(answered.m_Cols.IndexOfField(BioImportFieldId) == herd.m_IdColumn, qPrintable(answeredStory));
    QStringList keys;
    for (const int id : chosen.GetRecordIds())
        keys.append(chosen.GetBioRecord(id)->m_Name);
    for (const QString &id : herd.m_Ids)
        QVERIFY2(keys.contains(id), qPrintable(id + u'\n' + answeredStory));
}

void TestBioImportMadeUpWords::asksTheParentsTakenByPlaceBesideAllThatNameAnimals_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "kana", "CJK"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Where no sex tells the sires' column from the dams', the parents' columns
// taken by their place are no better proven than a column kept as a field
// whose values name animals of the file too, nor than each other: the report
// says so first, the Columns page asks among them all, and the breeder's
// answers bring in each animal's parents as the file gives them.
void TestBioImportMadeUpWords::asksTheParentsTakenByPlaceBesideAllThatNameAnimals()
{
    QFETCH(QString, script);
    const CByPlaceHerd herd = MakeByPlaceHerd(script);
    const QString unstated = UnstatedStory(herd.m_Bytes, QStringLiteral("the dam's column"));
    QVERIFY2(unstated.isEmpty(), qPrintable(unstated));
    CBioReg chosen{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport answered = OrvImportAutomatically(chosen, herd.m_Bytes, false,
                                                                {herd.m_Names, herd.m_Sires, herd.m_Dams});
    const QString answeredStory = RunStory(answered, herd.m_Bytes);
    const CBioImportCols &cols = answered.m_Cols;
    QVERIFY2(std::max(cols.IndexOfField(BioImportFieldSireId), cols.IndexOfField(BioImportFieldSireName))
                 == herd.m_Sires,
             qPrintable(answeredStory));
    QVERIFY2(std::max(cols.IndexOfField(BioImportFieldDamId), cols.IndexOfField(BioImportFieldDamName)) == herd.m_Dams,
             qPrintable(answeredStory));
    QCOMPARE(cols.m_Cols.at(herd.m_Owners).m_Field, BioImportFieldUser);
    for (const int id : chosen.GetRecordIds()) {
        const CBioRegRecord *animal = chosen.GetBioRecord(id);
        const auto given = herd.m_Parents.constFind(animal->m_Name);
        if (given == herd.m_Parents.cend())
            continue;
        // A founder's word for none may stand as a parent from outside; the others are as written.
        if (!given->first.isEmpty())
            QCOMPARE(NameOf(chosen, animal->m_Sire), given->first);
        if (!given->second.isEmpty())
            QCOMPARE(NameOf(chosen, animal->m_Dam), given->second);
    }
}

void TestBioImportMadeUpWords::namesTheColumnsInDoubtByTheirFields_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Georgian", "kana", "CJK"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Without a heading line, the columns that may hold the parents from outside
// are kept as fields the register names by their order ("User2"): the doubt
// stated first names them so, as the breeder finds them.
void TestBioImportMadeUpWords::namesTheColumnsInDoubtByTheirFields()
{
    QFETCH(QString, script);
    const COutsideWordHerd herd = MakeOutsideWordHerd(script, 3, false);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    static const QRegularExpression doubt(QStringLiteral(
        "^The file does not prove the sire's column: the \"([^\"]+)\" and \"([^\"]+)\" columns may hold the sires"));
    const QRegularExpressionMatch match = doubt.match(run.m_Messages.value(0));
    QVERIFY2(match.hasMatch(), qPrintable(story));
    const CCmnRegUserFieldSet &fields = reg.GetFieldsSettings().GetUserFields();
    for (const int named : {1, 2})
        QVERIFY2(fields.FindField(match.captured(named), Qt::CaseSensitive) >= 0,
                 qPrintable(match.captured(named) + u'\n' + story));
}

void TestBioImportMadeUpWords::takesTheTiedKeyWhoseRegisterContradictsLeast_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Georgian", "kana", "CJK"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Two columns the parents name as often, neither proven by chance alone:
// read by the rival, two animals are each other's parent. The key whose
// register contradicts less is taken, whatever the order of the columns,
// and said; nothing is asked.
void TestBioImportMadeUpWords::takesTheTiedKeyWhoseRegisterContradictsLeast()
{
    QFETCH(QString, script);
    const CTiedKeysHerd herd = MakeTiedKeysHerd(script, ETiedKeys::Loop);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == herd.m_Key, qPrintable(story));
    QVERIFY2(!OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the key")), qPrintable(story));
    const QString said = QStringLiteral("The \"%1\" column was taken as the key rather than the \"%2\" column")
                             .arg(run.m_Cols.m_Cols.at(herd.m_Key).m_Label, run.m_Cols.m_Cols.at(herd.m_Rival).m_Label);
    QVERIFY2(!run.m_Messages.filter(said).isEmpty(), qPrintable(story));
    VerifyParentsByKey(reg, herd, story);
}

void TestBioImportMadeUpWords::readsTheParentsAgainByTheKeyChosen_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "kana", "hangul"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Read by either key, the file makes as sound a register, its sires by
// another column: the tie is asked, the rival taken by its place. The
// breeder's answer reads the parents again by the key chosen, not only the
// key: the sires come in by their own column.
void TestBioImportMadeUpWords::readsTheParentsAgainByTheKeyChosen()
{
    QFETCH(QString, script);
    const CTiedKeysHerd herd = MakeTiedKeysHerd(script, ETiedKeys::Apart);
    CBioReg asked{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(asked, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == herd.m_Rival, qPrintable(story));
    QVERIFY2(OrvStatedDecisions(run.m_Messages).contains(QStringLiteral("the key")), qPrintable(story));
    CBioReg chosen{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport answered = OrvImportAutomatically(chosen, herd.m_Bytes, false, {herd.m_Key});
    const QString answeredStory = RunStory(answered, herd.m_Bytes);
    QVERIFY2(answered.m_Result.IsDone(), qPrintable(answered.m_Result.Message()));
    QVERIFY2(answered.m_Cols.IndexOfField(BioImportFieldId) == herd.m_Key, qPrintable(answeredStory));
    VerifyParentsByKey(chosen, herd, answeredStory);
}

void TestBioImportMadeUpWords::takesNoKeyTheWordForNoParentFills_data()
{
    AddScriptFlagRows("byNames", {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "kana", "hangul"},
                      "keyed by names", "keyed by numbers");
}

// A column of words for no parent that the other parent's column repeats
// in the same rows names no animal: no animal is its own parent. The key
// is the column that tells the animals apart but on lines written again
// whole, and the two parents' columns are said first, kept as fields.
void TestBioImportMadeUpWords::takesNoKeyTheWordForNoParentFills()
{
    QFETCH(QString, script);
    QFETCH(bool, byNames);
    const CWordFilledHerd herd = MakeWordFilledHerd(script, byNames);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldId) == 0, qPrintable(story));
    QVERIFY2(UnnamedOrTaken(run, herd.m_Headings, {herd.m_Sires, herd.m_Dams}).isEmpty(), qPrintable(story));
}

void TestBioImportMadeUpWords::namesEveryColumnThatNamesAnimalsBeyondTheRoles_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Devanagari", "kana", "CJK"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Three columns that each name an animal of the file, too few to prove a
// parent's role, where two roles are open: none is taken, and the report
// names all three first.
void TestBioImportMadeUpWords::namesEveryColumnThatNamesAnimalsBeyondTheRoles()
{
    QFETCH(QString, script);
    const CThreeNamingHerd herd = MakeThreeNamingHerd(script);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(UnnamedOrTaken(run, herd.m_Headings, herd.m_Naming).isEmpty(), qPrintable(story));
}

void TestBioImportMadeUpWords::namesTheParentsFromOutsideBesideTheOneTaken_data()
{
    AddScriptFlagRows("numbered", {"Latin", "Greek", "Cyrillic", "Armenian", "Hebrew", "Georgian", "hangul", "CJK"},
                      "numbers, sires tagged", "names");
}

// Beside a parent's column taken by place, another written as the animals
// are, or as another herd's registry writes its own, but recurring less
// than a parent of several offspring does in a larger file may hold the
// other parents all the same: a file this small does not tell, and the
// doubt stated first names it.
void TestBioImportMadeUpWords::namesTheParentsFromOutsideBesideTheOneTaken()
{
    QFETCH(QString, script);
    QFETCH(bool, numbered);
    const COutsideSiresHerd herd = MakeOutsideSiresHerd(script, numbered);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(UnnamedOrTaken(run, herd.m_Headings, {herd.m_Sires}).isEmpty(), qPrintable(story));
}

void TestBioImportMadeUpWords::takesTheParentSharingTheWordOverOneByPlace_data()
{
    QTest::addColumn<QString>("script");
    for (const char *script : {"Latin", "Greek", "Cyrillic", "Armenian", "Arabic", "Georgian", "kana", "hangul"})
        QTest::addRow("%s", script) << QString::fromLatin1(script);
}

// Beside the sires' column taken by place, the column that shares the
// file's word for no parent with it as both parents of a row is the dams',
// not a box's numbers before it that name animals by chance; the word is
// then no parent.
void TestBioImportMadeUpWords::takesTheParentSharingTheWordOverOneByPlace()
{
    QFETCH(QString, script);
    const CBoxBetweenHerd herd = MakeBoxBetweenHerd(script);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    const COrvAutomaticImport run = OrvImportAutomatically(reg, herd.m_Bytes);
    const QString story = RunStory(run, herd.m_Bytes);
    QVERIFY2(run.m_Result.IsDone(), qPrintable(run.m_Result.Message()));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldSireId) == herd.m_Sires, qPrintable(story));
    QVERIFY2(run.m_Cols.IndexOfField(BioImportFieldDamId) == herd.m_Dams, qPrintable(story));
    QVERIFY2(reg.GetRecordCount() == 30, qPrintable(story));
}

QTEST_GUILESS_MAIN(TestBioImportMadeUpWords)
#include "tst_bioimportmadeupwords.moc"
