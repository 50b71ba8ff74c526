/*
 * Tests the themed form's box skeleton. BuildBoxes turns the box names and shared settings into
 * root, header, content, footer and ornament boxes, numbered from 1 in a fixed order and skipping
 * any part that has no name or is switched off. ApplyTheme and ApplyGrabs then bring theme
 * elements into those boxes, and LayoutFormBoxes places them. Divider drags are written back to
 * the settings through StoreSplitSettings. A fixture holds the scene, page, both themes, the
 * shared settings and the form, and each test adjusts names or ornament switches before calling
 * Build.
 */
#include "cmnthemedform.h"

#include "cmngraphicsrectitemex.h"
#include "cmngraphicstextitem.h"

#include "cmntheme.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformstickystate.h"

#include "../formtesting.h"
#include "themedformtesting.h"

#include <QDir>
#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// The root's data element, named on its own to show that ApplyTheme with one name defers content
// until ApplyGrabs.
const QString kRootData = QStringLiteral("PEDIGREE-ROOT-DATA");

// The elements a pedigree-like form asks for, all inheriting and empty.
CCmnTheme DefaultTheme()
{
    return OrvTestSkeletonTheme({QStringLiteral("PEDIGREE-ROOT"), QStringLiteral("CMN-LEFTHEADERORNAMENT"),
                                 QStringLiteral("CMN-RIGHTHEADERORNAMENT"),
                                 QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT")});
}

// A 1000 x 700 page at 100 dots per inch with a themed form on it; the box
// names are those of a pedigree chart unless the test clears them.
class CThemedFormFixture
{
public:
    // The settings' 0.38 and 0.07 are the header and footer proportions that the divider test
    // measures, leaving 0.55 for the content.
    CThemedFormFixture()
        : m_Settings(QSharedPointer<CCmnThemedFormSettings>::create(true, 0.38, 0.07))
        , m_Form(QPointF(0, 0), QSizeF(1000, 700), QSizeF(100, 100), m_Settings,
                 QSharedPointer<CCmnThemedFormStickyState>::create(), nullptr)
    {
        m_Scene.setSceneRect(0, 0, 1000, 700);
        // The scene takes ownership of the page, and members are destroyed in reverse order, so
        // the form goes before the scene deletes the page.
        m_Scene.addItem(m_Page);
        CCmnThemedFormBoxNames &names = m_Form.BoxNames();
        names.m_Root = OrvTestBoxName(QStringLiteral("Background"), QStringLiteral("PEDIGREE-ROOT"));
        names.m_HasHeader = true;
        names.m_LeftHeaderOrnament =
            OrvTestBoxName(QStringLiteral("Logo"), QStringLiteral("CMN-LEFTHEADERORNAMENT"));
        names.m_RightHeaderOrnament =
            OrvTestBoxName(QStringLiteral("Smith & Jones <UK>"), QStringLiteral("CMN-RIGHTHEADERORNAMENT"));
        names.m_LeftFooterOrnament =
            OrvTestBoxName(QStringLiteral("Signature"), QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT"));
    }

    // These switches are read when boxes are built, so tests call this before Build.
    void ShowOrnaments(bool left, bool right, bool footer)
    {
        m_Settings->m_ShowLeftHeaderOrnament = left;
        m_Settings->m_ShowRightHeaderOrnament = right;
        m_Settings->m_ShowLeftFooterOrnament = footer;
    }

    // The page item becomes the parent of the built boxes, and m_Default supplies whatever m_Theme
    // does not set.
    void Build() { m_Form.BuildBoxes(m_Theme, m_Default, &m_Params, m_Page); }

    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem;
    CCmnTheme m_Default = DefaultTheme();
    CCmnTheme m_Theme;
    CCmnThemedFormAutoParams m_Params;
    QSharedPointer<CCmnThemedFormSettings> m_Settings;
    CCmnThemedForm m_Form;
};

} // namespace

class TestCmnThemedForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unnamedFormHasRootAndContentOnly();
    void buildsTheSkeletonWithConsecutiveIds();
    void onePartHeaderGetsDefaultSplitSettings();
    void switchedOffFooterOrnamentMakesNoFooter();
    void themeChangesWaitForApplyGrabs();
    void headerElementReachesOnlyFormsWithAHeader();
    void draggedDividersAreStoredInTheSettings();
    void rendersASkeleton();
};

void TestCmnThemedForm::unnamedFormHasRootAndContentOnly()
{
    CThemedFormFixture fixture;
    // With every name cleared, turning all ornaments on still gives only root 1 and content 2.
    fixture.m_Form.BoxNames() = CCmnThemedFormBoxNames();
    fixture.ShowOrnaments(true, true, true);
    fixture.Build();
    QCOMPARE(fixture.m_Form.Boxes().keys(), (QList<qint32>{1, 2}));
    QCOMPARE(fixture.m_Form.ContentId(), 2);
    QCOMPARE(fixture.m_Settings->GetRootLayout(fixture.m_Form.BoxNames()), QStringLiteral("M"));
    const QSharedPointer<CCmnFormBox> root = fixture.m_Form.GetBox(1);
    QVERIFY(root->HasContextMenu());
    QCOMPARE(root->ActiveMode(), 0);
    // A gap of 0.15 is the 15 that the divider test gets at 100 dots per inch.
    QCOMPARE(root->GetSplitSettings().m_Gap, CCmnMetric(0, 0.15));
}

void TestCmnThemedForm::buildsTheSkeletonWithConsecutiveIds()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, true, true);
    fixture.Build();
    const CCmnThemedForm &form = fixture.m_Form;
    // Ids follow the order root, header, content, footer, then ornaments, and the right footer
    // ornament has no name, so it gets 0 and no box, leaving 7.
    QCOMPARE((QList<qint32>{form.RootId(), form.HeaderId(), form.ContentId(), form.FooterId(),
                            form.LeftHeaderOrnamentId(), form.RightHeaderOrnamentId(), form.LeftFooterOrnamentId(),
                            form.RightFooterOrnamentId()}),
             (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 0}));
    QCOMPARE(form.Boxes().size(), 7);
    const QSharedPointer<CCmnFormBox> header = form.GetBox(2);
    QCOMPARE(header->Parent(), form.GetBox(1).data());
    QCOMPARE(header->ActiveMode(), 0);
    // The header holds the left ornament with order -1 and the right one with order 1.
    QCOMPARE(header->Children().at(0).m_Box, form.GetBox(5));
    QCOMPARE(header->Children().at(0).m_Order, -1);
    QCOMPARE(header->Children().at(1).m_Order, 1);
    QCOMPARE(form.GetBox(7)->Parent(), form.GetBox(4).data());
    QCOMPARE(form.GetBox(5)->ToolTip(), QStringLiteral("Click to set logo"));
    // The tooltip lowercases the name and escapes it: "Smith & Jones <UK>" becomes "smith &amp;
    // jones &lt;uk&gt;".
    QCOMPARE(form.GetBox(6)->ToolTip(), QStringLiteral("Click to set smith &amp; jones &lt;uk&gt;"));
    QVERIFY(form.GetBox(6)->IsClickable());
    QCOMPARE(form.GetBox(6)->ActiveMode(), 1);
    // Three proportions for the root: header, content and footer.
    QCOMPARE(form.GetBox(1)->GetSplitSettings().m_Proportions.size(), 3);
    QCOMPARE(header->GetSplitSettings().m_Proportions, (QList<double>{0.5, 0.5}));
}

void TestCmnThemedForm::onePartHeaderGetsDefaultSplitSettings()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, false, false);
    fixture.Build();
    // With one ornament the header layout is that ornament alone, so it gets default split
    // settings and storing them writes nothing.
    QCOMPARE(fixture.m_Settings->GetHeaderLayout(fixture.m_Form.BoxNames()),
             QStringLiteral("CCmnThemedForm-Leftheaderornament"));
    CCmnFormBoxSplitSettings expected;
    expected.m_Gap = CCmnMetric(0, 0.15);
    QCOMPARE(fixture.m_Form.GetBox(fixture.m_Form.HeaderId())->GetSplitSettings(), expected);
    fixture.m_Form.StoreSplitSettings(fixture.m_Form.HeaderId());
    QVERIFY(fixture.m_Settings->m_HeaderGroup.m_Settings.isEmpty());
    // The footer ornament is off, so the root stacks only header and content.
    QCOMPARE(fixture.m_Settings->GetRootLayout(fixture.m_Form.BoxNames()), QStringLiteral("H;M"));
}

void TestCmnThemedForm::switchedOffFooterOrnamentMakesNoFooter()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, true, false);
    fixture.Build();
    // A footer whose only ornament is switched off is not built, which leaves root, header,
    // content and the two header ornaments: 5 boxes.
    QCOMPARE(fixture.m_Form.FooterId(), 0);
    QCOMPARE(fixture.m_Form.LeftFooterOrnamentId(), 0);
    QCOMPARE(fixture.m_Form.Boxes().size(), 5);
}

void TestCmnThemedForm::themeChangesWaitForApplyGrabs()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, false, false);
    fixture.Build();
    auto *data = static_cast<CCmnThemedFormBoxGenericDataElt *>(
        fixture.m_Theme.GetEltForWrite(kRootData, fixture.m_Default));
    data->m_Payload.SetText(QStringLiteral("Smith & Jones <UK>"), false);
    auto *logo = static_cast<CCmnThemedFormBoxGenericLayoutElt *>(
        fixture.m_Theme.GetEltForWrite(QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT"), fixture.m_Default));
    logo->m_Payload.m_FillColor = {false, Qt::yellow};

    // With an element named, only the grabs are updated, so the box text stays empty until
    // ApplyGrabs.
    QVERIFY(!fixture.m_Form.ApplyTheme(kRootData, fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0));
    const QSharedPointer<CCmnFormBox> root = fixture.m_Form.GetBox(1);
    const QSharedPointer<CCmnFormBox> ornament = fixture.m_Form.GetBox(fixture.m_Form.LeftHeaderOrnamentId());
    QCOMPARE(root->Text(), QString());
    QCOMPARE(ornament->PropertyMode(CmnFormBoxFillColor), 0); // only the data element was named
    fixture.m_Form.ApplyGrabs();
    // The text arrives HTML-escaped.
    QVERIFY(root->Text().contains(QStringLiteral("Smith &amp; Jones &lt;UK&gt;")));

    // An empty name applies every element, which brings in the layout element's yellow fill.
    QVERIFY(!fixture.m_Form.ApplyTheme(QString(), fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0));
    QCOMPARE(ornament->GetFillColor(), QColor(Qt::yellow));
    fixture.m_Form.SetOnScreen(true);
    fixture.m_Form.RefreshBoxes(0);
    fixture.m_Form.LayoutFormBoxes();
    // The logo has no data text of its own, so after layout its text item shows a placeholder.
    QVERIFY(ornament->TextItem()->isVisible()); // the placeholder of an empty logo
}

void TestCmnThemedForm::headerElementReachesOnlyFormsWithAHeader()
{
    // The same header element is applied with and without a header, to show that the ornament
    // inherits from it only when the header exists.
    for (const bool hasHeader : {false, true}) {
        CThemedFormFixture fixture;
        fixture.m_Form.BoxNames().m_HasHeader = hasHeader;
        fixture.ShowOrnaments(true, false, false);
        fixture.Build();
        fixture.m_Form.ApplyTheme(QStringLiteral("CMN-HEADER"), fixture.m_Theme, fixture.m_Default,
                                  &fixture.m_Params, 0);
        const QSharedPointer<CCmnFormBox> ornament = fixture.m_Form.GetBox(fixture.m_Form.LeftHeaderOrnamentId());
        // The root never takes the header's fill, whichever case runs.
        QCOMPARE(ornament->PropertyMode(CmnFormBoxFillColor), hasHeader ? 2 : 0);
        QCOMPARE(fixture.m_Form.GetBox(1)->PropertyMode(CmnFormBoxFillColor), 0);
    }
}

void TestCmnThemedForm::draggedDividersAreStoredInTheSettings()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, true, true);
    fixture.Build();
    CCmnThemedForm &form = fixture.m_Form;
    // Stores the split settings on each divider move, so a drag persists into m_Settings.
    connect(&form, &CCmnForm::SignalDividerMoved, &form, [&form](int boxId, int) { form.StoreSplitSettings(boxId); });
    // Design mode is set before layout so that the dividers exist to be read.
    form.SetDesignMode(true);
    form.LayoutFormBoxes();
    // Stacked header, content and footer of 0.38, 0.55 and 0.07 of 670 (700
    // less two gaps of 15): the first divider sits in the middle of the gap.
    const CCmnGraphicsRectItemEx *divider = form.Dividers().at(0).m_Item;
    QCOMPARE(form.Dividers().at(0).m_BoxId, 1);
    // 0.38 × 670 = 254.6, plus half a gap of 7.5, puts the divider at y 262.1.
    QCOMPARE(divider->pos(), QPointF(0, 0.38 * 670 + 7.5));

    QSignalSpy moved(&form, &CCmnForm::SignalDividerMoved);
    // Grabs the divider at x 500 and drops it at y 300.
    OrvDragInScene(fixture.m_Scene, divider->pos() + QPointF(500, 0), QPointF(500, 300));
    QCOMPARE(moved.count(), 1);
    const QList<double> stored =
        fixture.m_Settings->m_RootGroup.m_Settings.value(QStringLiteral("P-H;M;F")).m_Proportions;
    // The new first proportion is (300 − 7.5) / 670 ≈ 0.4366.
    QVERIFY2(qFuzzyCompare(stored.at(0), (300 - 7.5) / 670), qPrintable(QString::number(stored.at(0))));
    // The content proportion gives up what the header gains, so header and content still total
    // 0.93 and the footer keeps 0.07.
    QVERIFY(qFuzzyCompare(stored.at(0) + stored.at(1), 0.38 + 0.55));
    QVERIFY(qFuzzyCompare(stored.at(2), 0.07));
    // The landscape arrangement keeps its own.
    QVERIFY(qFuzzyCompare(fixture.m_Settings->m_RootGroup.m_Settings.value(QStringLiteral("L-H;M;F"))
                              .m_Proportions.at(0), 0.38));
}

void TestCmnThemedForm::rendersASkeleton()
{
    CThemedFormFixture fixture;
    fixture.ShowOrnaments(true, true, true);
    auto *header = static_cast<CCmnThemedFormBoxGenericLayoutElt *>(
        fixture.m_Theme.GetEltForWrite(QStringLiteral("CMN-HEADER"), fixture.m_Default));
    // Header fill set in the document theme before Build, to check that the left ornament, which
    // sets no fill of its own, shows it.
    header->m_Payload.m_FillColor = {false, QColor(0xE8, 0xF0, 0xE0)};
    header->m_Payload.m_FillStyle = {false, {Qt::SolidPattern, 100}};
    auto *data = static_cast<CCmnThemedFormBoxGenericDataElt *>(fixture.m_Theme.GetEltForWrite(
        QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA"), fixture.m_Default));
    // A two-line logo text with characters that need escaping.
    data->m_Payload.SetText(QStringLiteral("Smith & Jones <UK>\nBrackenfield Kennels"), false);
    fixture.Build();
    fixture.m_Form.ApplyTheme(QString(), fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form.ApplyGrabs();
    fixture.m_Form.SetOnScreen(true);
    fixture.m_Form.SetDesignMode(true);
    fixture.m_Form.LayoutFormBoxes();
    QImage image(1000, 700, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        fixture.m_Scene.render(&painter);
    }
    const QSharedPointer<CCmnFormBox> logo = fixture.m_Form.GetBox(fixture.m_Form.LeftHeaderOrnamentId());
    const QPoint inside = (logo->Position() + QPointF(30, 30)).toPoint();
    // A point 30 px inside the logo shows the header fill, so the ornament drew the inherited
    // colour.
    QCOMPARE(image.pixelColor(inside), QColor(0xE8, 0xF0, 0xE0));
    // A picture to look at only where asked for: a test leaves nothing behind.
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("orvanta-themed-skeleton.png"))));
}

// QTEST_MAIN supplies main() and runs each private slot in turn.
QTEST_MAIN(TestCmnThemedForm)
#include "tst_cmnthemedform.moc"
