#include "biofoldedwords.h"

#include "cmntext.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

// A table of words folded for letter case and accents: the quick look that
// turns most cells away never turns away a word written in another case or
// with its accents apart.
class TestBioFoldedWords : public QObject
{
    Q_OBJECT
private slots:
    void turnsAwayNoWordItFinds_data();
    void turnsAwayNoWordItFinds();
};

namespace {

// A made-up word of letters from the alphabet, one to eight long.
QString FoldedMadeUpWord(QRandomGenerator &random, const QString &alphabet)
{
    QString word;
    for (int i = 1 + random.bounded(8); i > 0; --i)
        word += alphabet.at(random.bounded(alphabet.size()));
    return word;
}

// The word as a file may write it: letters in other case, an accent apart,
// blanks around.
QString FoldedVariant(QRandomGenerator &random, const QString &word)
{
    QString variant;
    for (const QChar c : word) {
        variant += random.bounded(2) ? c.toLower() : c.toUpper();
        if (random.bounded(6) == 0)
            variant += QChar(0x0301);
    }
    return random.bounded(4) == 0 ? QStringLiteral(" %1 ").arg(variant) : variant;
}

} // namespace

void TestBioFoldedWords::turnsAwayNoWordItFinds_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("ASCII letters and digits") << 1u << QStringLiteral("abcdefgXYZ0129-?");
    QTest::newRow("accented Latin, ligatures") << 2u << QStringLiteral("a\u00e6\u00df\u00e9\u00f8\u0153E\u00c5");
    QTest::newRow("Cyrillic and Greek beside ASCII") << 3u << QStringLiteral("\u0430\u0431\u03b1\u03b2mfMF");
    QTest::newRow("ideographs beside ASCII") << 4u << QStringLiteral("\u4e00\u4e8cab");
}

void TestBioFoldedWords::turnsAwayNoWordItFinds()
{
    QFETCH(quint32, seed);
    QFETCH(QString, alphabet);
    QRandomGenerator random(seed);
    CBioFoldedWords words;
    QStringList added;
    QSet<QString> folds;
    while (added.size() < 60) {
        // Words of one fold are one word: each kept once, so that each finds its own value.
        const QString word = FoldedMadeUpWord(random, alphabet);
        CBioFoldedWords::CFoldBuffer folded;
        QVERIFY(CBioFoldedWords::Fold(word, 4 * word.size(), &folded));
        if (folds.contains(QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size())))
            continue;
        folds.insert(QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size()));
        added.append(word);
        words.Add(word, int(added.size()), 0);
    }
    words.Finish();
    for (int n = 0; n < 5000; ++n) {
        const int index = int(random.bounded(added.size()));
        const QString variant = FoldedVariant(random, added.at(index));
        QVERIFY2(words.Find(variant) == index + 1, qPrintable(variant + QStringLiteral(" / ") + added.at(index)));
    }
}

QTEST_GUILESS_MAIN(TestBioFoldedWords)
#include "tst_biofoldedwords.moc"
