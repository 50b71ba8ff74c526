/*
 * Tests how CCmnGraphicsTextItem fits HTML into an area. SetHtmlWithin cuts a text down to what
 * the area can show. FitInto sets the scale and the text width and returns the rectangle of the
 * lines shown, and LastFitWork counts the layouts and characters the last fit laid out. Results
 * are held against the reference rules in fitintoreference, against the same text left uncut, and,
 * for painting, against QGraphicsTextItem's own paint. Random rows come from fixed seeds, so every
 * run tests the same rows, and all tests use the font added in initTestCase.
 */
#include "cmnform.h"
#include "cmnformbox.h"
#include "cmngraphicsrectitemex.h"
#include "cmngraphicstextitem.h"
#include "cmnhtmlescape.h"
#include "cmnhtmltags.h"
#include "fitintoreference.h"
#include "testfont.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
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
    void fitIsTheReferenceRulesFit_data();
    void fitIsTheReferenceRulesFit();
    void roomAroundLettersIsTheReferenceRulesRoom();
    void scaledTextPaintsAsTheToolkitPaintsIt_data();
    void scaledTextPaintsAsTheToolkitPaintsIt();
    void chartOfNamesShowsEveryName();

private:
    // Set in initTestCase at 16 px; tests copy it and change the pixel size.
    QFont m_Font;
};

namespace {

using TText = std::function<QString(qsizetype)>;

// Words of a kennel name, repeated to the length.
QString Words(qsizetype length)
{
    // The phrase is 55 characters long. For a length of 100 it is repeated 100 / 55 + 1 = 2 times,
    // 110 characters, and cut to 100.
    const QString words = QStringLiteral("Bella vom Hause der Langen Wiesen und der Alten Muehle ");
    return words.repeated(length / words.size() + 1).left(length);
}

// A kennel-like name of about the length: words of a few letters to a
// dozen, with the letters that are hard to typeset (ampersand, brackets).
QString GeneratedName(QRandomGenerator &random, qsizetype length)
{
    static constexpr char16_t kLetters[] = u"aeinorstlmWwiIjJgyQ&<>'";
    QString name;
    while (name.size() < length) {
        if (!name.isEmpty())
            name += QLatin1Char(' ');
        // One word in five has 1 to 24 letters and the others 1 to 10, so a few words are too wide
        // for a narrow line.
        const int letters = 1 + random.bounded(random.bounded(5) == 0 ? 24 : 10);
        for (int i = 0; i < letters; ++i)
            name += QChar(kLetters[random.bounded(int(std::size(kLetters)) - 1)]);
    }
    return name.left(length);
}

// Paints with the toolkit's own painting of a text item, for comparison.
class CToolkitPaintedTextItem : public CCmnGraphicsTextItem
{
public:
    using CCmnGraphicsTextItem::CCmnGraphicsTextItem;
    // Goes past CCmnGraphicsTextItem's paint to the base class, so the same item with the same
    // font and layout paints as the toolkit does.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        QGraphicsTextItem::paint(painter, option, widget);
    }
};

// The font given, then the item ready for a text.
struct SItem
{
    explicit SItem(const QFont &font) { m_Item.setFont(font); }
    CCmnGraphicsTextItem m_Item;
};

} // namespace

void TestCmnGraphicsTextItem::initTestCase()
{
    // An empty family means the font could not be added. A failure in initTestCase stops the whole
    // run.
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

    // Each row builds its text from a length. The escaped text repeats "&lt;", so its HTML is four
    // times as long as its plain text, and the lines text gives one "Rex<br>" for every four
    // characters.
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

    // Every length gets an item of its own. The check sits in an inner lambda because QVERIFY2
    // returns from the function it is in, and that function must return void, while this one
    // returns a pair.
    const auto fit = [&](qsizetype length) {
        SItem item(m_Font);
        item.m_Item.SetHtmlWithin(text(length), area, minimumScale);
        const QRectF lines = item.m_Item.FitInto(area, minimumScale);
        [&] { QVERIFY2(lines.height() <= area.height(), qPrintable(QString::number(lines.height()))); }();
        return std::pair(item.m_Item.LastFitWork(), item.m_Item.toPlainText());
    };
    // The lengths are 100 Ki and 16 Mi characters. Equal layouts, characters and shown text mean
    // the work does not grow with what lies past the area.
    const auto [work, shown] = fit(100 * 1024);
    const auto [hugeWork, hugeShown] = fit(16 * 1024 * 1024);
    QCOMPARE(hugeWork.m_Layouts, work.m_Layouts);
    QCOMPARE(hugeWork.m_Characters, work.m_Characters);
    QCOMPARE(hugeShown, shown);
    // Both texts are far longer than the area shows, so what shows must end with the marker.
    QVERIFY2(shown.endsWith(QStringLiteral("...")), qPrintable(shown));
    // A few layouts of what the area shows.
    const qint64 most = CCmnGraphicsTextItem::ShownCharactersAtMost(m_Font, area, minimumScale);
    // At most 40 layouts, each of no more characters than the area can show plus four.
    QVERIFY2(work.m_Layouts <= 40, qPrintable(QString::number(work.m_Layouts)));
    QVERIFY2(work.m_Characters <= work.m_Layouts * (most + 4), qPrintable(QString::number(work.m_Characters)));
}

void TestCmnGraphicsTextItem::textThatCanShowWholeIsSetAsItIs_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QSizeF>("area");

    // Rows cut to exactly this many characters must still show whole in 120 by 30 at scale 0.5.
    const qsizetype most = CCmnGraphicsTextItem::ShownCharactersAtMost(m_Font, QSizeF(120, 30), 0.5);
    QTest::newRow("a user's name") << QStringLiteral("Smith & Jones <UK>") << QSizeF(120, 30);
    QTest::newRow("escaped letters as many as the area shows") << QString(most, QLatin1Char('<')) << QSizeF(120, 30);
    QTest::newRow("words as many as the area shows") << Words(most) << QSizeF(120, 30);
    // In an area of no width the text is kept whole too.
    QTest::newRow("a name in an area of no width") << QStringLiteral("Smith & Jones <UK>") << QSizeF(0, 30);
}

void TestCmnGraphicsTextItem::textThatCanShowWholeIsSetAsItIs()
{
    QFETCH(QString, plain);
    QFETCH(QSizeF, area);

    SItem item(m_Font);
    // The plain text is escaped to HTML, and toPlainText returns it unescaped, so it is compared
    // with plain.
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
    // 60 rows from seed 1601. Each length lies between most + 1 and about twice most, so it always
    // passes what the area shows and SetHtmlWithin must cut it, as checked in the test.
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
            // Words are separated by a space two times in three and by a newline one time in
            // three; newlines become <br>.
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

    // One item gets the text cut by SetHtmlWithin, the other the whole text through setHtml. After
    // FitInto both must show the same text, lines and scale.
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

void TestCmnGraphicsTextItem::fitIsTheReferenceRulesFit_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<double>("minimumScale");

    // Chart cells and cover sheet boxes: a name of any length, a kennel, a
    // date, centred or not, in areas from a sliver to a page's quarter.
    QRandomGenerator random(7907);
    // 400 rows from seed 7907 in four shapes: a name alone; a bold name over a second name; a bold
    // name over fixed lines and an italic date; or a name, a blank line and another name. Half the
    // rows are centred.
    for (int round = 0; round < 400; ++round) {
        const QString name = GeneratedName(random, 1 + random.bounded(random.bounded(4) == 0 ? 160 : 40));
        QString html = CmnHtmlEscape(name);
        switch (random.bounded(4)) {
        case 0:
            break;
        case 1:
            html = QStringLiteral("<b>%1</b><br/>%2")
                       .arg(html, CmnHtmlEscape(GeneratedName(random, 3 + random.bounded(80))));
            break;
        case 2:
            html = QStringLiteral("<b>%1</b><br/>Smith &amp; Jones &lt;UK&gt;<br/><i>12/04/2019</i>").arg(html);
            break;
        default:
            html = QStringLiteral("%1<br/><br/>%2")
                       .arg(html, CmnHtmlEscape(GeneratedName(random, 1 + random.bounded(30))));
            break;
        }
        if (random.bounded(2))
            html = CmnHtmlCentre(html);
        // Pixel sizes 6 to 25. Widths are 5 to 44 in one row of four and 40 to 339 otherwise;
        // heights are 2 to 13 in one row of three and 8 to 157 otherwise. The minimum scale is 1.0
        // in one row of five and 0.15 to 1.0 otherwise.
        const int pixelSize = 6 + random.bounded(20);
        const QSizeF area(random.bounded(4) == 0 ? 5 + random.bounded(40) : 40 + random.bounded(300),
                          random.bounded(3) == 0 ? 2 + random.bounded(12) : 8 + random.bounded(150));
        const double minimumScale = random.bounded(5) == 0 ? 1.0 : 0.15 + random.bounded(0.85);
        QTest::addRow("%d: %d px, %gx%g at %.2f", round, pixelSize, area.width(), area.height(), minimumScale)
            << html << pixelSize << area << minimumScale;
    }
    // The names a user types.
    for (const QString &name :
         {QStringLiteral("Smith & Jones <UK>"),
          QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow Kennels (Imp)")}) {
        // Two fixed names, centred at 12 px with minimum scale 0.59, each in four areas from a
        // thin strip to a large box.
        for (const QSizeF area : {QSizeF(178, 10), QSizeF(178, 20), QSizeF(60, 40), QSizeF(300, 90)})
            QTest::addRow("%s in %gx%g", qPrintable(name.left(20)), area.width(), area.height())
                << CmnHtmlCentre(CmnHtmlEscape(name)) << 12 << area << 0.59;
    }
}

void TestCmnGraphicsTextItem::fitIsTheReferenceRulesFit()
{
    QFETCH(QString, html);
    QFETCH(int, pixelSize);
    QFETCH(QSizeF, area);
    QFETCH(double, minimumScale);

    QFont font = m_Font;
    font.setPixelSize(pixelSize);
    const auto fit = [&](bool reference) {
        SItem item(font);
        // Both runs set the width before SetHtmlWithin, so they start from the same item.
        item.m_Item.setTextWidth(area.width());
        item.m_Item.SetHtmlWithin(html, area, minimumScale);
        // The same preparation goes through either the reference rules or the item's own FitInto.
        // Scale, shown text, lines and width must agree.
        const QRectF lines = reference ? OrvReferenceFitInto(item.m_Item, area, minimumScale)
                                       : item.m_Item.FitInto(area, minimumScale);
        return std::tuple(lines, item.m_Item.scale(), item.m_Item.toPlainText(), item.m_Item.textWidth());
    };
    const auto [lines, scale, shown, width] = fit(false);
    const auto [referenceLines, referenceScale, referenceShown, referenceWidth] = fit(true);
    QCOMPARE(scale, referenceScale);
    QCOMPARE(shown, referenceShown);
    QCOMPARE(lines, referenceLines);
    QCOMPARE(width, referenceWidth);
    // However the text is cut or scaled, its lines never rise above the area's height.
    QVERIFY2(lines.height() <= area.height(), qPrintable(QString::number(lines.height())));
}

void TestCmnGraphicsTextItem::roomAroundLettersIsTheReferenceRulesRoom()
{
    // Generated names in fonts of many sizes, bold, slanted and smaller,
    // before and after they were fitted.
    for (int row = 0; row < 400; row += 7) {
        QRandomGenerator random(row);
        QFont font = m_Font;
        font.setPixelSize(6 + random.bounded(20));
        SItem item(font);
        item.m_Item.setTextWidth(40 + random.bounded(300));
        // The three-string arg fills %1 to %3, and the two later arg calls fill %4 and %5. The
        // generated names hold no '%', so nothing inside them is taken as a marker.
        item.m_Item.setHtml(QStringLiteral("<b>%1</b><br/>%2<br/><i>%3</i> <span style=\"font-size:%4px\">%5</span>")
                                .arg(CmnHtmlEscape(GeneratedName(random, 1 + random.bounded(60))),
                                     CmnHtmlEscape(GeneratedName(random, 1 + random.bounded(40))),
                                     CmnHtmlEscape(GeneratedName(random, 1 + random.bounded(20))))
                                .arg(4 + random.bounded(30))
                                .arg(CmnHtmlEscape(GeneratedName(random, 1 + random.bounded(20)))));
        // The first pass measures the text as set, and the second measures it after FitInto has
        // changed its scale and width and may have cut it.
        for (int pass = 0; pass < 2; ++pass) {
            const CCmnGraphicsTextItem::SLetterRoom room = item.m_Item.RoomAroundLetters();
            const CCmnGraphicsTextItem::SLetterRoom reference = OrvReferenceRoomAroundLetters(item.m_Item);
            QCOMPARE(room.m_LineHeight, reference.m_LineHeight);
            QCOMPARE(room.m_Above, reference.m_Above);
            QCOMPARE(room.m_Below, reference.m_Below);
            item.m_Item.FitInto(QSizeF(30 + random.bounded(100), 3 + random.bounded(30)), 0.3);
        }
    }
}

void TestCmnGraphicsTextItem::scaledTextPaintsAsTheToolkitPaintsIt_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("roundness");

    const QString name = QStringLiteral("<b>Ch. Brackenfield Silver Whisper</b><br/>Smith &amp; Jones &lt;UK&gt;<br/>"
                                        "<i>12/04/2019</i>");
    // The first rows vary the scale and the roundness of the clipping box; the rest add underline,
    // strike-through, background, link, rule, list and table.
    QTest::newRow("whole size in a rounded box") << name << 1.0 << 6;
    QTest::newRow("made smaller in a rounded box") << name << 0.63 << 6;
    QTest::newRow("made much smaller in a rounded box") << name << 0.31 << 4;
    QTest::newRow("made smaller in a square box") << name << 0.63 << 0;
    QTest::newRow("underlined") << QStringLiteral("Rex <u>of the Meadow</u>") << 0.63 << 6;
    QTest::newRow("struck through") << QStringLiteral("Rex <s>of the Meadow</s>") << 0.63 << 6;
    QTest::newRow("on a coloured ground")
        << QStringLiteral("Rex <span style=\"background-color:#fc0\">of the Meadow</span>") << 0.63 << 6;
    QTest::newRow("a link") << QStringLiteral("Rex <a href=\"x\">of the Meadow</a>") << 0.63 << 6;
    QTest::newRow("a rule") << QStringLiteral("Rex<hr/>of the Meadow") << 0.63 << 6;
    QTest::newRow("a list") << QStringLiteral("<ul><li>Rex</li><li>of the Meadow</li></ul>") << 0.63 << 6;
    QTest::newRow("a table") << QStringLiteral("<table border=\"1\"><tr><td>Rex</td><td>Meadow</td></tr></table>")
                             << 0.63 << 6;
}

void TestCmnGraphicsTextItem::scaledTextPaintsAsTheToolkitPaintsIt()
{
    QFETCH(QString, html);
    QFETCH(double, scale);
    QFETCH(int, roundness);

    // The clipping box and the text sit at fractional positions, and the text width is 180 /
    // scale, so once scaled the text spans 180: at 0.63 the width is about 285.7.
    const auto render = [&](CCmnGraphicsTextItem *text) {
        QGraphicsScene scene(0, 0, 200, 60);
        auto *clip = new CCmnGraphicsRectItemEx;
        clip->setRect(0, 0, 180, 50);
        clip->setRoundness(roundness);
        clip->setPen(Qt::NoPen);
        clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        clip->setPos(7.3, 4.6);
        scene.addItem(clip);
        text->setParentItem(clip);
        text->setFont(m_Font);
        text->setHtml(CmnHtmlCentre(html));
        text->setTextWidth(180 / scale);
        text->setScale(scale);
        text->setPos(-3.2, -1.7);
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        scene.render(&painter);
        painter.end();
        return image;
    };
    // The item is created with new and parented to the clip item, so it goes when the lambda's
    // scene is destroyed.
    const QImage ours = render(new CCmnGraphicsTextItem);
    const QImage toolkit = render(new CToolkitPaintedTextItem);
    QVERIFY(ours != QImage(ours.size(), ours.format()));
    QCOMPARE(ours, toolkit);
}

// A chart's column of cells with the names users type, laid out as a form
// does; set ORV_RENDER_DIR to keep a picture of it for a look.
void TestCmnGraphicsTextItem::chartOfNamesShowsEveryName()
{
    const QSizeF page(1123, 794);
    QGraphicsScene scene(QRectF(QPointF(0, 0), page));
    auto *pageItem = new QGraphicsRectItem;
    scene.addItem(pageItem);
    CCmnForm form(QPointF(0, 0), page, QSizeF(96, 96));
    const QSharedPointer<CCmnFormBox> root = form.AddRootBox(1, pageItem, 0.95, 0.95, 0);
    root->SetTextFace(OrvTestFontFace(7));
    CCmnFormBoxSplitSettings split;
    split.m_Horizontal = true;
    split.m_Gap = CCmnMetric(0, 0.02);
    root->SetSplitSettings(split);
    const QStringList names = {
        QStringLiteral("Smith & Jones <UK>"),
        QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow Kennels (Imp)")};
    // Ids start at 10 and go up by one for every column and every cell.
    qint32 id = 10;
    QList<QSharedPointer<CCmnFormBox>> cells;
    // Six columns with 2, 4, ..., 64 cells, 126 in all, the last splitting the page height among
    // 64 boxes. Long and short names swap between the first and second line from cell to cell.
    for (int generation = 1; generation <= 6; ++generation) {
        const QSharedPointer<CCmnFormBox> column = form.AddChildBox(root, id++, generation, 0);
        CCmnFormBoxSplitSettings cellSplit = split;
        cellSplit.m_Horizontal = false;
        column->SetSplitSettings(cellSplit);
        for (int i = 0; i < (1 << generation); ++i) {
            const QSharedPointer<CCmnFormBox> box = form.AddChildBox(column, id++, i, CCmnForm::ChildClickable);
            box->SetInherited(CmnFormBoxTextFace);
            box->SetBorderStyle({CCmnMetric(0, 0.01), 1, Qt::SolidLine});
            box->SetText(QStringLiteral("<b>%1</b><br/>%2<br/><i>12/04/2019</i>")
                             .arg(CmnHtmlEscape(names.at(i % 2)), CmnHtmlEscape(names.at((i + 1) % 2))));
            cells.append(box);
        }
    }
    form.SetOnScreen(true);
    form.SetDesignMode(false);
    form.LayoutFormBoxes();
    QImage image(page.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    // Unlike the panel test, this one creates the folder before saving.
    if (const QString folder = qEnvironmentVariable("ORV_RENDER_DIR"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(image.save(folder + QStringLiteral("/chart-of-names.png")));
    }
    // Every cell shows the start of its name, however small the cell.
    for (const QSharedPointer<CCmnFormBox> &box : cells) {
        // A cell passes when any visible text item among the scene's items in its rectangle has
        // text.
        const QList<QGraphicsItem *> items = scene.items(QRectF(box->Position(), box->Size()));
        bool shown = false;
        for (const QGraphicsItem *item : items) {
            if (const auto *text = dynamic_cast<const CCmnGraphicsTextItem *>(item))
                shown = shown || (text->isVisible() && !text->toPlainText().isEmpty());
        }
        QVERIFY2(shown, qPrintable(box->Text()));
    }
}

// QTEST_MAIN supplies main, and the moc include is needed for the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestCmnGraphicsTextItem)
#include "tst_cmngraphicstextitem.moc"
