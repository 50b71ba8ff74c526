/*
 * Builds a seeded pedigree and writes it as CSV. Animals are numbered 1..n and spread over
 * generations + 1 bands. Each animal draws its parents only from earlier bands, sorted by sex, so
 * parents come before offspring. The same seed gives the same herd.
 */
#include "testherd.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

CTestPedigreeFile MakeTestHerd(int animals, int generations, quint32 seed)
{
    QRandomGenerator random(seed);
    CTestPedigreeFile herd;
    // Each generation's sires and dams, by number.
    QList<QVector<int>> sires;
    QList<QVector<int>> dams;
    // With 100 animals and 4 generations there are 20 per band: animals 1 to 20 are founders and
    // 81 to 100 are generation 4. The min() below puts any remainder into the last band.
    const int perGeneration = std::max(1, animals / (generations + 1));
    // One of the first `popular` (or all) of each of the `back` generations
    // before, counted in place: a copy of them for each animal would make a
    // large herd's making quadratic.
    const auto pick = [&random](const QList<QVector<int>> &byGeneration, int generation, int back, int popular) {
        const int first = std::max(0, generation - back);
        const auto taken = [&](int g) {
            const int size = int(byGeneration.at(g).size());
            return popular > 0 ? std::min(popular, size) : size;
        };
        int candidates = 0;
        for (int g = first; g < generation; ++g)
            candidates += taken(g);
        if (candidates == 0)
            return 0;
        // Generation 4 choosing a sire from generations 1 to 3, which hold 5, 2 and 1 sires,
        // counts 2 + 2 + 1 = 5 candidates. Index 3 skips generation 1's two sires and lands on
        // generation 2's second.
        int index = int(random.bounded(candidates));
        for (int g = first;; ++g) {
            if (index < taken(g))
                return byGeneration.at(g).at(index);
            index -= taken(g);
        }
    };
    for (int n = 1; n <= animals; ++n) {
        const int generation = std::min(generations, (n - 1) / perGeneration);
        if (generation >= sires.size()) {
            sires.append(QVector<int>());
            dams.append(QVector<int>());
        }
        int sire = 0;
        int dam = 0;
        // A few animals come in from elsewhere, their parents unknown.
        if (generation > 0 && random.bounded(40) != 0) {
            sire = random.bounded(16) == 0 ? 0 : pick(sires, generation, 3, 2);
            dam = random.bounded(16) == 0 ? 0 : pick(dams, generation, 2, 0);
        }
        const int roll = int(random.bounded(20));
        // One roll in twenty leaves the sex unrecorded. Of the rest, odd rolls are sires and even
        // rolls are dams, and only animals with a sex enter the parent lists.
        const int sex = roll == 0 ? 0 : roll % 2 ? 1 : 2;
        if (sex == 1)
            sires.last().append(n);
        else if (sex == 2)
            dams.last().append(n);
        const QString id = QString::number(n);
        herd.ids.append(id);
        herd.numbers.insert(id, n);
        herd.sires.append(sire);
        herd.dams.append(dam);
        herd.sexes.append(sex);
        // Birth years rise by three per generation from 1970, with up to two years of scatter. One
        // in ten is left out as 0.
        herd.births.append(random.bounded(10) == 0 ? 0 : 1970 + 3 * generation + int(random.bounded(3)));
    }
    herd.rows = herd.Count();
    return herd;
}

bool WriteTestPedigree(const QString &path, const CTestPedigreeFile &herd)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "id,sire,dam,sex,birth\n";
    // Ids are stored from animal 1 at index 0, while the other lists are read by animal number. A
    // parent of 0 writes an empty field.
    const auto id = [&herd](int n) { return n > 0 ? herd.ids.at(n - 1).toUtf8() : QByteArray(); };
    for (int n = 1; n <= herd.Count(); ++n) {
        const int sex = herd.sexes.at(n);
        const int birth = herd.births.at(n);
        text += id(n) + ',' + id(herd.sires.at(n)) + ',' + id(herd.dams.at(n)) + ','
              + (sex == 1 ? "M" : sex == 2 ? "F" : "") + ',' + (birth > 0 ? QByteArray::number(birth) : QByteArray())
              + '\n';
    }
    return file.write(text) == text.size() && file.flush();
}
