#include "cmngraphicstextitem.h"
#include "cmnhtmlescape.h"
#include "testfont.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>

#include <functional>

// The text of a form box: a text far longer than its box shows costs no more
// to fit than what the box shows, and its cut changes nothing that shows.
class TestCmnGraphicsTextItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fittingWorkDoesNotGrowWithTheText_data();
    void fittingWorkDoesNotGrowWithTheText();
    void textThatCanShowWholeIsSetAsItIs_data();
    void textThatCanShowWholeIsSetAsItIs();
    void cutShowsWhatTheWholeTextShows_data();
    void cutShowsWhatTheWholeTextShows();

private:
    QFont m_Font;
};

namespace {

using TText = std::function<QString(qsizetype)>;

// Words of a kennel name, repeated to the length.
QString Words(qsizetype length)
{
    const QString words = QStringLiteral("Bella vom Hause der Langen Wiesen und der Alten Muehle ");
    return words.repeated(length / words.size() + 1).left(length);
}

// The font given, then the item ready for a text.
struct SItem
{
    explicit SItem(const QFont &font) { m_Item.setFont(font); }
    CCmnGraphicsTextItem m_Item;
};

} // namespace

void TestCmnGraphicsTextItem::initTestCase()
{
    const QString family = OrvAddTestFont();
    QVERIFY(!family.isEmpty());
    m_Font = QFont(family);
    m_Font.setPixelSize(16);
}

void TestCmnGraphicsTextItem::fittingWorkDoesNotGrowWithTheText_data()
{
    QTest::addColumn<TText>("text");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("minimumScale");

    const TText words = [](qsizetype length) { return CmnHtmlEscape(Words(length)); };
    const TText oneWord = [](qsizetype length) { return QString(length, QLatin1Char('W')); };
    const TText narrow = [](qsizetype length) { return QString(length, QLatin1Char('i')); };
    const TText escaped = [](qsizetype length) { return QStringLiteral("&lt;").repeated(length); };
    const TText lines = [](qsizetype length) { return QStringLiteral("Rex<br>").repeated(length / 4); };
    QTest::newRow("words in a chart cell") << words << QSizeF(120, 30) << 0.5;
    QTest::newRow("one long word in a chart cell") << oneWord << QSizeF(120, 30) << 0.5;
    QTest::newRow("narrow letters in a cover sheet's box") << narrow << QSizeF(400, 200) << 0.5;
    QTest::newRow("markup-heavy text in a chart cell") << escaped << QSizeF(120, 30) << 0.5;
    QTest::newRow("line after line in a chart cell") << lines << QSizeF(120, 30) << 0.5;
    QTest::newRow("words in a cell lower than a line") << words << QSizeF(150, 4) << 0.5;
}

void TestCmnGraphicsTextItem::fittingWorkDoesNotGrowWithTheText()
{
    QFETCH(TText, text);
    QFETCH(QSizeF, area);
    QFETCH(double, minimumScale);

    const auto fit = [&](qsizetype length) {
        SItem item(m_Font);
        item.m_Item.SetHtmlWithin(text(length), area, minimumScale);
        const QRectF lines = item.m_Item.FitInto(area, minimumScale);
        [&] { QVERIFY2(lines.height() <= area.height(), qPrintable(QString::number(lines.height()))); }();
        return std::pair(item.m_Item.LastFitWork(), item.m_Item.toPlainText());
    };
    const auto [work, shown] = fit(100 * 1024);
    const auto [hugeWork, hugeShown] = fit(16 * 1024 * 1024);
    QCOMPARE(hugeWork.m_Layouts, work.m_Layouts);
    QCOMPARE(hugeWork.m_Characters, work.m_Characters);
    QCOMPARE(hugeShown, shown);
    QVERIFY2(shown.endsWith(QStringLiteral("...")), qPrintable(shown));
    // A few layouts of what the area shows.
    const qint64 most = CCmnGraphicsTextItem::ShownCharactersAtMost(m_Font, area, minimumScale);
    QVERIFY2(work.m_Layouts <= 40, qPrintable(QString::number(work.m_Layouts)));
    QVERIFY2(work.m_Characters <= work.m_Layouts * (most + 4), qPrintable(QString::number(work.m_Characters)));
}

void TestCmnGraphicsTextItem::textThatCanShowWholeIsSetAsItIs_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QSizeF>("area");

    const qsizetype most = CCmnGraphicsTextItem::ShownCharactersAtMost(m_Font, QSizeF(120, 30), 0.5);
    QTest::newRow("a user's name") << QStringLiteral("Smith & Jones <UK>") << QSizeF(120, 30);
    QTest::newRow("escaped letters as many as the area shows") << QString(most, QLatin1Char('<')) << QSizeF(120, 30);
    QTest::newRow("words as many as the area shows") << Words(most) << QSizeF(120, 30);
    QTest::newRow("a name in an area of no width") << QStringLiteral("Smith & Jones <UK>") << QSizeF(0, 30);
}

void TestCmnGraphicsTextItem::textThatCanShowWholeIsSetAsItIs()
{
    QFETCH(QString, plain);
    QFETCH(QSizeF, area);

    SItem item(m_Font);
    item.m_Item.SetHtmlWithin(CmnHtmlEscape(plain), area, 0.5);
    QCOMPARE(item.m_Item.toPlainText(), plain);
}

void TestCmnGraphicsTextItem::cutShowsWhatTheWholeTextShows_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("minimumScale");

    // Texts beyond what their areas show, but short enough to fit whole in a
    // test's time.
    QRandomGenerator random(1601);
    for (int round = 0; round < 60; ++round) {
        const QSizeF area(20 + random.bounded(300), 2 + random.bounded(120));
        const double minimumScale = 0.2 + random.bounded(0.8);
        const qsizetype most = CCmnGraphicsTextItem::ShownCharactersAtMost(m_Font, area, minimumScale);
        const qsizetype length = most + 1 + random.bounded(int(most));
        QString plain;
        while (plain.size() < length) {
            const int letters = 1 + random.bounded(random.bounded(4) == 0 ? 30 : 8);
            for (int i = 0; i < letters; ++i)
                plain += QChar(u"aeilmnoWw&<"[random.bounded(11)]);
            plain += QChar(u"  \n"[random.bounded(3)]);
        }
        QTest::addRow("%d: %gx%g at %.2f", round, area.width(), area.height(), minimumScale)
            << CmnHtmlEscape(plain).replace(QLatin1Char('\n'), QStringLiteral("<br>")) << area << minimumScale;
    }
}

void TestCmnGraphicsTextItem::cutShowsWhatTheWholeTextShows()
{
    QFETCH(QString, html);
    QFETCH(QSizeF, area);
    QFETCH(double, minimumScale);

    SItem cut(m_Font);
    cut.m_Item.SetHtmlWithin(html, area, minimumScale);
    QVERIFY(cut.m_Item.toPlainText().endsWith(QStringLiteral("...")));
    const QRectF cutLines = cut.m_Item.FitInto(area, minimumScale);
    SItem whole(m_Font);
    whole.m_Item.setHtml(html);
    const QRectF wholeLines = whole.m_Item.FitInto(area, minimumScale);
    QCOMPARE(cut.m_Item.toPlainText(), whole.m_Item.toPlainText());
    QCOMPARE(cutLines, wholeLines);
    QCOMPARE(cut.m_Item.scale(), whole.m_Item.scale());
}

QTEST_MAIN(TestCmnGraphicsTextItem)
#include "tst_cmngraphicstextitem.moc"
