/*
 * Feeds a reader's replay test with variants of a seed file, and can save the seed as the start of
 * a fuzz corpus. The cut-and-byte pass is exhaustive and fixed. It runs every prefix, then every
 * single-byte substitution past the protected head. The random pass draws every edit from one
 * seeded generator, so the same randomSeed replays the same inputs. Each variant goes straight to
 * the caller's run callback, which does any checking; nothing is kept between calls.
 */
#include "fuzzmutations.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

// The length is given explicitly because the leading zero byte would otherwise end the literal and
// leave the array empty.
const QByteArray kOrvFuzzBinaryBytes("\x00\xFF\x7F\x80", 4);

void OrvFuzzCutsAndByteChanges(const QByteArray &seed, int firstMutable,
                               const std::function<void(const QByteArray &)> &run, const QByteArray &values)
{
    // Cuts run from the empty array up to seed.size() - 1 bytes, so the whole seed is never passed
    // here. For example, a 3-byte seed yields lengths 0, 1 and 2.
    for (qsizetype length = 0; length < seed.size(); ++length)
        run(seed.left(length));
    // Bytes before firstMutable stay untouched. A firstMutable at or past the seed's size leaves
    // only the cuts.
    for (qsizetype i = firstMutable; i < seed.size(); ++i) {
        for (const char value : values) {
            // A fresh copy for each value, so every run differs from the seed in at most one byte;
            // a value equal to the original byte is run unchanged.
            QByteArray changed = seed;
            changed[i] = value;
            run(changed);
        }
    }
}

void OrvFuzzMutations(const QByteArray &seed, quint32 randomSeed, int rounds, int firstMutable,
                      const std::function<void(const QByteArray &)> &run)
{
    QRandomGenerator random(randomSeed);
    for (int round = 0; round < rounds; ++round) {
        QByteArray mutated = seed;
        // One to four edits a round, each applied to the result of the ones before it.
        for (int edit = 0, edits = 1 + int(random.bounded(4)); edit < edits; ++edit) {
            // Removals can shrink the array down to the protected head; then no position is left,
            // and the round runs what it has.
            if (mutated.size() <= firstMutable)
                break;
            // Positions are drawn from firstMutable up to size - 1, so an insertion never lands
            // after the last byte.
            const int at = firstMutable + int(random.bounded(quint32(mutated.size() - firstMutable)));
            switch (random.bounded(3)) {
            case 0:
                mutated[at] = char(random.bounded(256));
                break;
            case 1:
                mutated.insert(at, char(random.bounded(256)));
                break;
            default:
                // Removes one to four bytes; QByteArray::remove clips a count that runs past the
                // end.
                mutated.remove(at, 1 + int(random.bounded(4)));
                break;
            }
        }
        run(mutated);
    }
}

QString OrvFuzzWriteSeed(const QString &target, const QString &name, const QByteArray &seed)
{
    // Without the variable the call does nothing, so ordinary test runs write no files.
    const QString root = qEnvironmentVariable("ORV_FUZZ_SEED_DIR");
    if (root.isEmpty())
        return QString();
    const QString folder = root + QLatin1Char('/') + target;
    if (!QDir().mkpath(folder))
        return QStringLiteral("Cannot make %1").arg(folder);
    // Data tags hold spaces and commas; a corpus is easier to handle without them.
    QString fileName = name;
    // Each run of other characters becomes one hyphen: a tag "two commas, one space" becomes
    // "two-commas-one-space".
    fileName.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves
    // no partial seed behind.
    QSaveFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size() || !file.commit())
        return QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString());
    return QString();
}
