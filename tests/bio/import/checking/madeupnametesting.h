#pragma once

#include <QRandomGenerator>
#include <QString>

// A name of made-up syllables in a script of its own, so that no word of a list
// or of the dates' shapes helps the reading or the check; the row makes it unique.
inline QString OrvMadeUpName(QRandomGenerator &random, int row)
{
    static const char16_t kScripts[][2] = {
        {u'a', u'z'}, {u'\u03b1', u'\u03c9'}, {u'\u0430', u'\u044f'}, {u'\u3041', u'\u3093'}};
    const auto &script = kScripts[random.bounded(4)];
    QString name;
    for (int syllable = 1 + random.bounded(3); syllable > 0; --syllable)
        name += QChar(char16_t(script[0] + random.bounded(script[1] - script[0] + 1)));
    return name + QString::number(row);
}
