/*
 * Checks CCmnElidedLabel by painting it into a CPaintRecorder and comparing the text runs it
 * draws: which lines appear, which one ends in the ellipsis, when elisionChanged fires, and how
 * the label sizes itself inside layouts. init sets a fixed 12-pixel font before each test, and
 * every height or width comes from that font's metrics, because those metrics decide how many
 * lines fit. Whether the label is elided is settled only by painting, so each test renders or
 * grabs the label before it reads IsElided or counts signals.
 */
#include "cmnelidedlabel.h"

#include "../paintrecorder.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The single-character ellipsis that the label must put at the end of the last line when it cuts
// the text.
const QChar kEllipsis(0x2026);
// The first test relies on this text wrapping to more than two lines at 160 pixels wide.
const QString kText = QStringLiteral(
    "Bred from a line of sound working dogs, this bitch has placed at three shows "
    "and produced two litters, both registered with complete health records.");

// Paints the label at its current size and returns one entry per text run the recorder captured.
// Line separators are removed and the ends trimmed so that each entry can be compared with a slice
// of the source text.
QStringList Render(CCmnElidedLabel &label)
{
    CPaintRecorder recorder(label.size());
    label.render(&recorder);
    QStringList texts;
    for (const CPaintRecorder::SText &text : recorder.Texts())
        texts.append(QString(text.m_Text).remove(QChar::LineSeparator).trimmed());
    return texts;
}

// Integer line spacing of the label's own font. Heights are built from it: for example, with a
// spacing of 15, 15 * 5 / 2 = 37 pixels holds two whole lines but not a third.
int LineSpacing(const CCmnElidedLabel &label)
{
    return QFontMetrics(label.font()).lineSpacing();
}

} // namespace

class TestCmnElidedLabel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void elidesTheLastLineThatFits();
    void showsTheFullTextWhenLargeEnough();
    void breaksAtNewlines();
    void megabyteShowsAsItsStartDoes();
    void keepsOneLineInACrowdedLayout();
    void asksForItsWidestLineAndKeepsAFewWords();

private:
    QFont m_Font;
};

// This runs before every test, so each test starts from the same 12-pixel font whatever the
// platform's default font is.
void TestCmnElidedLabel::init()
{
    m_Font = QFont(QStringLiteral("DejaVu Sans"));
    m_Font.setPixelSize(12);
}

void TestCmnElidedLabel::elidesTheLastLineThatFits()
{
    CCmnElidedLabel label;
    label.setFont(m_Font);
    label.SetText(kText);
    QCOMPARE(label.Text(), kText);
    QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // Two and a half lines high: a third line cannot fit, so the second line is the last one and
    // must carry the ellipsis.
    label.resize(160, LineSpacing(label) * 5 / 2);
    // The spy is created after SetText and resize, so it counts only the changes that the renders
    // below find.
    QSignalSpy elisionChanged(&label, &CCmnElidedLabel::elisionChanged);

    const QStringList lines = Render(label);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(!lines.at(0).endsWith(kEllipsis), qPrintable(lines.at(0)));
    QVERIFY2(kText.startsWith(lines.at(0)), qPrintable(lines.at(0)));
    QVERIFY2(lines.at(1).endsWith(kEllipsis), qPrintable(lines.at(1)));
    QCOMPARE(elisionChanged.count(), 1);
    QCOMPARE(elisionChanged.at(0).at(0).toBool(), true);
    QVERIFY(label.IsElided());

    // Painting again changes nothing, so nothing is reported.
    Render(label);
    QCOMPARE(elisionChanged.count(), 1);

    // Twenty lines is more than the text needs, so the label stops cutting and reports false
    // exactly once.
    label.resize(160, LineSpacing(label) * 20);
    const QStringList all = Render(label);
    QCOMPARE(elisionChanged.count(), 2);
    QCOMPARE(elisionChanged.at(1).at(0).toBool(), false);
    QVERIFY(!label.IsElided());
    // The lines were trimmed at their breaks and kText has only single spaces, so joining the
    // lines with one space rebuilds the text exactly.
    QCOMPARE(all.join(QLatin1Char(' ')), kText);
}

void TestCmnElidedLabel::showsTheFullTextWhenLargeEnough()
{
    CCmnElidedLabel label;
    label.setFont(m_Font);
    label.SetText(kText);
    QSignalSpy elisionChanged(&label, &CCmnElidedLabel::elisionChanged);

    // One line high and wide enough: the whole text, nothing cut.
    label.resize(QFontMetrics(m_Font).horizontalAdvance(kText) + 20, LineSpacing(label));
    // The 20 pixels leave slack over the measured advance, so the whole text stays on one line.
    QCOMPARE(Render(label), QStringList{kText});
    // elisionChanged fires only on a change, and this size cuts nothing.
    QCOMPARE(elisionChanged.count(), 0);

    // One line high and too narrow: that line is the last and ends the text.
    label.resize(200, LineSpacing(label));
    const QStringList lines = Render(label);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().endsWith(kEllipsis), qPrintable(lines.front()));
    QCOMPARE(elisionChanged.count(), 1);
}

void TestCmnElidedLabel::breaksAtNewlines()
{
    CCmnElidedLabel label;
    label.setFont(m_Font);
    label.SetText(QStringLiteral("Sire: Ardent\nDam: Bramble"));
    label.resize(300, LineSpacing(label) * 10);
    QCOMPARE(Render(label), (QStringList{QStringLiteral("Sire: Ardent"), QStringLiteral("Dam: Bramble")}));
    QVERIFY(!label.IsElided());
}

void TestCmnElidedLabel::megabyteShowsAsItsStartDoes()
{
    // A damaged file's name: the label lays out only its start, which shows
    // what the whole would.
    const QString huge = kText.repeated(8000);
    CCmnElidedLabel start;
    start.setFont(m_Font);
    // 2000 characters are far more than three 300-pixel lines can hold, so this reference label
    // cuts its text just as the huge one must.
    start.SetText(huge.left(2000));
    start.resize(300, LineSpacing(start) * 3);
    CCmnElidedLabel label;
    label.setFont(m_Font);
    label.SetText(huge);
    label.resize(start.size());
    QCOMPARE(Render(label), Render(start));
    QVERIFY(label.IsElided());
    QCOMPARE(label.Text(), huge);
    // The huge label's hint must be at least as wide as the hint of its start.
    QVERIFY(label.sizeHint().width() >= start.sizeHint().width());
}

void TestCmnElidedLabel::keepsOneLineInACrowdedLayout()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new CCmnElidedLabel;
    label->setFont(m_Font);
    label->SetText(kText);
    auto *greedy = new QWidget;
    greedy->setMinimumHeight(40);
    greedy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(label);
    layout->addWidget(greedy);
    // Ten pixels is below the greedy sibling's 40-pixel minimum alone, so the layout is
    // overcommitted and the label's minimum height is what keeps one line for it.
    window.resize(200, 10);
    layout->activate();
    QVERIFY2(label->height() >= LineSpacing(*label), qPrintable(QString::number(label->height())));
    QCOMPARE(Render(*label).size(), 1);
}

void TestCmnElidedLabel::asksForItsWidestLineAndKeepsAFewWords()
{
    // Beside a label in a row, as a value beside its field's name.
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    auto *name = new QLabel(QStringLiteral("Sire:"));
    auto *value = new CCmnElidedLabel;
    value->setFont(m_Font);
    const QString longest = QStringLiteral("Ch. Brackenfield Midnight Rambler");
    value->SetText(QStringLiteral("Sire: Ardent\n") + longest);
    row->addWidget(name);
    row->addWidget(value);
    const QFontMetrics metrics(m_Font);
    const int widest = qCeil(QFontMetricsF(m_Font).horizontalAdvance(longest));
    // The hint is the widest line, rounded up from its fractional advance, plus the frame on both
    // sides. The shorter "Sire: Ardent" line plays no part in it.
    QCOMPARE(value->sizeHint().width(), widest + 2 * value->frameWidth());

    // Given its hint, nothing is cut.
    value->SetText(longest);
    window.resize(window.sizeHint());
    row->activate();
    // Painting finds whether it had to cut.
    QVERIFY(!value->grab().isNull());
    QVERIFY(!value->IsElided());

    // Squeezed, it keeps room for a few words rather than leave the name alone.
    window.resize(10, window.height());
    row->activate();
    // Twelve average characters: even with the window squeezed to 10 pixels, the value keeps room
    // for a few words.
    QVERIFY2(value->width() >= metrics.averageCharWidth() * 12,
             qPrintable(QString::number(value->width())));
    // The window's own minimum width also keeps that room beside the name label.
    QVERIFY(window.minimumSizeHint().width() > name->width() + metrics.averageCharWidth() * 12);
}

QTEST_MAIN(TestCmnElidedLabel)
#include "tst_cmnelidedlabel.moc"
