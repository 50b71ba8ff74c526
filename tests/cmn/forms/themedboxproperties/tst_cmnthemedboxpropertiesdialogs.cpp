/*
 * Checks the themed form's box property dialogs: form defaults, header, footer, background root
 * and two ornaments. Each test builds a CFixture, may write theme elements through Layout or Data,
 * and opens a dialog on m_Theme with m_Default as fallback. OrvAnswerDialog then inspects and
 * edits the panels while the dialog is shown, and accepts or cancels it by its bool. After the
 * Exec call returns, the test checks what was written to m_Theme. Where boxes were built, it
 * re-applies the names from EltNames and checks the form's boxes for the new style. The last test
 * walks each page of each dialog and expects OrvWidgetsWithoutHelp to report nothing.
 */
#include "cmnthemedformdefaultboxpropertiesdialog.h"
#include "cmnthemedformfooterboxpropertiesdialog.h"
#include "cmnthemedformfooterornamentboxpropertiesdialog.h"
#include "cmnthemedformheaderboxpropertiesdialog.h"
#include "cmnthemedformheaderornamentboxpropertiesdialog.h"
#include "cmnthemedformrootboxpropertiesdialog.h"

#include "cmncolorbutton.h"
#include "cmndialogbuttonbox.h"
#include "cmncombobox.h"
#include "cmnformbox.h"
#include "cmnmetricwidget.h"
#include "cmnsystemsettings.h"
#include "cmntabwidget.h"
#include "cmntext.h"
#include "cmntheme.h"
#include "cmnthemeaccessors.h"
#include "cmnthemedform.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformstickystate.h"
#include "cmnwhatsthistexts.h"
#include "helptesting.h"
#include "testdialogrunnerscope.h"
#include "themedformtesting.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>
#include <QPushButton>
#include <QTextEdit>

#include <functional>
#include <type_traits>

namespace {

// Layout and data elements are named separately because the root and ornament dialogs take both
// names.
const QString kHeaderOrnamentLayout = QStringLiteral("CMN-LEFTHEADERORNAMENT-LAYOUT");
const QString kHeaderOrnamentData = QStringLiteral("CMN-LEFTHEADERORNAMENT-DATA");
const QString kRootLayout = QStringLiteral("PEDIGREE-ROOT-LAYOUT");
const QString kRootData = QStringLiteral("PEDIGREE-ROOT-DATA");
const QString kFooterOrnamentLayout = QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT");
const QString kFooterOrnamentData = QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT-DATA");

// The elements a pedigree-like form asks for, all inheriting and empty.
CCmnTheme DefaultTheme()
{
    // The skeleton serves as m_Default. Lookups in the empty m_Theme fall back to these
    // inheriting, empty elements for the three box kinds.
    return OrvTestSkeletonTheme({QStringLiteral("PEDIGREE-ROOT"), QStringLiteral("CMN-LEFTHEADERORNAMENT"),
                                 QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT")});
}

// A themed form with a header and a footer, each with a left ornament, on a
// 1000 x 700 page, its theme copy empty, and the user's unit millimetres.
class CFixture
{
public:
    CFixture()
        : m_Form(QPointF(0, 0), QSizeF(1000, 700), QSizeF(100, 100),
                 QSharedPointer<CCmnThemedFormSettings>::create(true, 0.38, 0.07),
                 QSharedPointer<CCmnThemedFormStickyState>::create(), nullptr)
    {
        // System settings live exactly as long as the fixture, which destroys them in its
        // destructor. Millimetres make the dialogs show lengths in mm, so 0.1 inch appears as
        // "2.5mm".
        CmnCreateSystemSettings();
        CmnGetSystemSettings()->m_MeasurementUnits = CmnLengthUnitMillimeters;
        // addItem gives the scene ownership of m_Page, so it is deleted with m_Scene and never by
        // the fixture.
        m_Scene.addItem(m_Page);
        CCmnThemedFormBoxNames &names = m_Form.BoxNames();
        names.m_Root = OrvTestBoxName(QStringLiteral("Background"), QStringLiteral("PEDIGREE-ROOT"));
        // The header and footer are switched on and named before any BuildBoxes call, so their
        // left ornament boxes exist once the form is built.
        names.m_HasHeader = true;
        names.m_LeftHeaderOrnament =
            OrvTestBoxName(QStringLiteral("Smith & Jones <UK>"), QStringLiteral("CMN-LEFTHEADERORNAMENT"));
        names.m_HasFooter = true;
        names.m_LeftFooterOrnament =
            OrvTestBoxName(QStringLiteral("Signature"), QStringLiteral("PEDIGREE-LEFTFOOTERORNAMENT"));
        // The ornaments are shown in the settings as well as named; GetBox on LeftHeaderOrnamentId
        // relies on that box existing.
        m_Form.Settings()->m_ShowLeftHeaderOrnament = true;
        m_Form.Settings()->m_ShowLeftFooterOrnament = true;
    }
    ~CFixture() { CmnDestroySystemSettings(); }

    CCmnThemedFormBoxGenericLayout &Layout(const QString &name)
    {
        // GetEltForWrite returns the element inside m_Theme, with m_Default as its fallback.
        // static_cast checks nothing, so Layout must only get layout element names, and Data only
        // data element names. Writes through the returned reference are seen by dialogs opened
        // afterwards.
        return static_cast<CCmnThemedFormBoxGenericLayoutElt *>(m_Theme.GetEltForWrite(name, m_Default))->m_Payload;
    }
    CCmnThemedFormBoxGenericData &Data(const QString &name)
    {
        return static_cast<CCmnThemedFormBoxGenericDataElt *>(m_Theme.GetEltForWrite(name, m_Default))->m_Payload;
    }
    const CCmnThemedFormBoxNames &Names() { return m_Form.BoxNames(); }

    // m_Scene, m_Page and m_Form are declared in this order. The scene therefore exists before
    // m_Page is given to it, and outlives m_Form when members are destroyed in reverse order.
    CCmnTheme m_Default = DefaultTheme();
    CCmnTheme m_Theme;
    CCmnThemedFormAutoParams m_Params;
    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem(0, 0, 1000, 700);
    CCmnThemedForm m_Form;
};


QStringList GroupBoxTitles(const QWidget &window)
{
    QStringList titles;
    // findChildren searches recursively, so group boxes nested inside tabs and panels are
    // included.
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        titles << box->title();
    return titles;
}

// Set ORV_RENDER_DIR to keep a picture of the dialog for a look.
void SaveRendering(QWidget &dialog, const QString &name)
{
    const QString folder = qEnvironmentVariable("ORV_RENDER_DIR");
    // Without the variable nothing is rendered and the test does not depend on a folder.
    if (folder.isEmpty())
        return;
    // Sized to its hint so the picture shows the dialog's preferred layout rather than its current
    // geometry. A failed QVERIFY here ends only this helper, but QTest still records the failure.
    dialog.resize(dialog.sizeHint());
    QVERIFY(dialog.grab().save(folder + QStringLiteral("/%1.png").arg(name)));
}

// The built-in padding. At millimetres, 0.1 inch is 2.54 mm and is shown as "2.5mm".
const CCmnMetric kTenthInch(CmnLengthUnitInches, 0.1);

} // namespace

class TestCmnThemedBoxPropertiesDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void formDefaultsOnAnEmptyElementShowTheBuiltInValues();
    void untouchedLengthsKeepTheirUnitOnOk();
    void headerSettingsFallBackToTheFormDefaults();
    void cancelWritesNothing();
    void ornamentSwitchedToAutomaticReachesTheForm();
    void rootTextAlignmentAndPaddingHaveNoFormDefault();
    void everyControlHasItsHelp_data();
    void everyControlHasItsHelp();

private:
    TCmnWhatsThisTable m_PreviousTexts;
};

void TestCmnThemedBoxPropertiesDialogs::initTestCase()
{
    // An empty table goes in first so that only CmnLoadWhatsThisTexts supplies the texts. The
    // previous table is kept for cleanupTestCase to put back.
    m_PreviousTexts = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    // A control added without its label would warn; every dialog names its own.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("without a label")));
}

void TestCmnThemedBoxPropertiesDialogs::cleanupTestCase()
{
    CmnSetWhatsThisTexts(m_PreviousTexts);
}

void TestCmnThemedBoxPropertiesDialogs::formDefaultsOnAnEmptyElementShowTheBuiltInValues()
{
    CFixture fixture;
    CCmnThemedFormDefaultBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                    fixture.m_Params);
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            // With CMN-DEFAULT empty, every checked property is automatic and shows the built-in
            // value: 0.1 inch on all four padding sides, a 0.15 inch extent, black border and
            // text, transparent fill and fill style 0.
            const CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
            QVERIFY(panel.IsPaddingAutomatic());
            QVERIFY(panel.IsFillStyleAutomatic());
            QVERIFY(panel.IsSingleExtentAutomatic());
            QVERIFY(panel.IsBorderColorAutomatic());
            QVERIFY(panel.IsFillColorAutomatic());
            QVERIFY(panel.IsTextColorAutomatic());
            for (int side = 0; side < 4; ++side)
                QCOMPARE(panel.PaddingCtrl()->SideWidget(side)->ShownMetric(), kTenthInch);
            QCOMPARE(panel.SingleExtentCtrl()->MetricWidget()->ShownMetric(), CCmnMetric(CmnLengthUnitInches, 0.15));
            QCOMPARE(panel.BorderColorCtrl()->ColorButton()->Value(), QColor(Qt::black));
            QCOMPARE(panel.FillColorCtrl()->ColorButton()->Value(), QColor(Qt::transparent));
            QCOMPARE(panel.TextColorCtrl()->ColorButton()->Value(), QColor(Qt::black));
            QCOMPARE(panel.FillStyleCtrl()->StyleComboBox()->currentData().toInt(), 0);
            QVERIFY(GroupBoxTitles(dialog).contains("Box Gap"));
        },
        true);
    // Accepting with no edits still returns 1, and CMN-DEFAULT is the only name reported as
    // written.
    QCOMPARE(dialog.ExecAndApply(), 1);
    QCOMPARE(dialog.EltNames(), QStringList{"CMN-DEFAULT"});
    QCOMPARE(fixture.Layout("CMN-DEFAULT"), CCmnThemedFormBoxGenericLayout()); // every flag still inherits
}

// 0.1 inch shows as 2.5 mm; a plain OK must not store 2.5 mm.
void TestCmnThemedBoxPropertiesDialogs::untouchedLengthsKeepTheirUnitOnOk()
{
    CFixture fixture;
    CCmnThemedFormBoxGenericLayout &defaults = fixture.Layout("CMN-DEFAULT");
    // The bottom side is 0.333 cm, which mm display would round. Storing what is shown would
    // change both the unit and the number, so OK must keep all four sides and the extent exactly
    // as stored.
    defaults.m_Padding = {false, {kTenthInch, kTenthInch, kTenthInch, CCmnMetric(CmnLengthUnitCentimeters, 0.333)}};
    defaults.m_SingleExtent = {false, kTenthInch};
    const CCmnThemedFormBoxGenericLayout before = defaults;
    CCmnThemedFormDefaultBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                    fixture.m_Params);
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog, [&] { QCOMPARE(dialog.Panel()->SingleExtentCtrl()->MetricWidget()->text(), QString("2.5mm")); },
        true);
    QCOMPARE(dialog.ExecAndApply(), 1);
    QCOMPARE(fixture.Layout("CMN-DEFAULT"), before);
}

void TestCmnThemedBoxPropertiesDialogs::headerSettingsFallBackToTheFormDefaults()
{
    CFixture fixture;
    CCmnThemedFormBoxGenericLayout &defaults = fixture.Layout("CMN-DEFAULT");
    // The form defaults get their own fill colour, and the header must show it while its own fill
    // stays automatic.
    defaults.m_FillColor = {false, QColor(0xE8, 0xF0, 0xE0)};
    CCmnFormBoxBorderStyle ownStyle;
    ownStyle.m_LineStyle = Qt::DotLine;
    defaults.m_BorderStyle = {false, ownStyle};
    // builtIn holds what the header's border panel must show: 0.01 inch, corner 2, line style 1.
    // That differs from ownStyle's Qt::DotLine, so the header's border style does not come from
    // CMN-DEFAULT the way its fill colour does.
    CCmnFormBoxBorderStyle builtIn;
    builtIn.m_Thickness = CCmnMetric(CmnLengthUnitInches, 0.01);
    builtIn.m_CornerStyle = 2;
    builtIn.m_LineStyle = 1;
    // Build, ApplyTheme and ApplyGrabs run in this order before any box style is read, and again
    // after each dialog.
    fixture.m_Form.BuildBoxes(fixture.m_Theme, fixture.m_Default, &fixture.m_Params, fixture.m_Page);
    fixture.m_Form.ApplyTheme(QString(), fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form.ApplyGrabs();
    const QSharedPointer<CCmnFormBox> ornament = fixture.m_Form.GetBox(fixture.m_Form.LeftHeaderOrnamentId());
    QCOMPARE(ornament->GetTextColor(), QColor(Qt::black));

    CCmnThemedFormHeaderBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                   fixture.m_Params);
    QCOMPARE(dialog.windowTitle(), QString("Header Settings"));
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
            QVERIFY(panel.IsFillColorAutomatic());
            QCOMPARE(panel.FillColorCtrl()->ColorButton()->Value(), QColor(0xE8, 0xF0, 0xE0));
            QVERIFY(panel.IsBorderStyleAutomatic());
            QCOMPARE(panel.BorderStyleCtrl()->LineStyleComboBox()->currentData().toInt(), 1);
            QCOMPARE(panel.BorderStyleCtrl()->CornerComboBox()->currentData().toInt(), 2);
            QCOMPARE(panel.BorderStyleCtrl()->ThicknessWidget()->ShownMetric(), builtIn.m_Thickness);

            // The click takes the text colour off automatic, so the colour set next is stored as
            // the header's own, with m_Inherit false.
            panel.TextColorCtrl()->AutomaticButton()->click();
            panel.TextColorCtrl()->ColorButton()->SetColor(Qt::darkBlue);
        },
        true);
    // Header and footer dialogs run through ExecHeaderOrFooter rather than ExecAndApply.
    QCOMPARE(dialog.ExecHeaderOrFooter(), 1);
    const CCmnThemedFormBoxGenericLayout &header = fixture.Layout("CMN-HEADER");
    QCOMPARE(header.m_TextColor.m_Inherit, false);
    QCOMPARE(header.m_TextColor.m_Value, QColor(Qt::darkBlue));
    // Properties left automatic are stored as inheriting, even though the panel showed values for
    // them.
    QVERIFY(header.m_FillColor.m_Inherit);
    QVERIFY(header.m_BorderStyle.m_Inherit);

    // The header's ornaments fall back to it: re-applying its name restyles them.
    QCOMPARE(dialog.EltNames(), QStringList{"CMN-HEADER"});
    for (const QString &name : dialog.EltNames())
        fixture.m_Form.ApplyTheme(name, fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form.ApplyGrabs();
    // The ornament has no own text colour in m_Theme, so after the re-apply it shows the header's
    // darkBlue.
    QCOMPARE(ornament->GetTextColor(), QColor(Qt::darkBlue));
}

void TestCmnThemedBoxPropertiesDialogs::cancelWritesNothing()
{
    CFixture fixture;
    fixture.Layout(kHeaderOrnamentLayout).m_FillColor = {false, QColor(Qt::green)};
    fixture.Data(kHeaderOrnamentData).SetText("Brackenfield Kennels", false);
    // Snapshots taken before the dialog, so the cancel can be checked against them.
    const CCmnThemedFormBoxGenericLayout layoutBefore = fixture.Layout(kHeaderOrnamentLayout);
    const CCmnThemedFormBoxGenericData dataBefore = fixture.Data(kHeaderOrnamentData);
    CCmnThemedFormHeaderOrnamentBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, kHeaderOrnamentLayout,
                                                          kHeaderOrnamentData, fixture.Names(), fixture.m_Params);
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            // Edits on two different tabs, both of which the cancel must throw away.
            dialog.LayoutTab()->Panel()->FillColorCtrl()->ColorButton()->SetColor(Qt::red);
            dialog.TextTab()->Panel()->TextEdit()->setPlainText("Smith & Jones <UK>");
        },
        false);
    // A cancelled dialog returns something other than 1, and neither element is written.
    QVERIFY(dialog.ExecAndApply() != 1);
    QCOMPARE(fixture.Layout(kHeaderOrnamentLayout), layoutBefore);
    QCOMPARE(fixture.Data(kHeaderOrnamentData), dataBefore);
}

void TestCmnThemedBoxPropertiesDialogs::ornamentSwitchedToAutomaticReachesTheForm()
{
    CFixture fixture;
    // The header's yellow differs from the ornament's own green, so switching the ornament to
    // automatic must reveal the header's colour.
    fixture.Layout("CMN-HEADER").m_FillColor = {false, QColor(Qt::yellow)};
    fixture.Layout(kHeaderOrnamentLayout).m_FillColor = {false, QColor(Qt::green)};
    fixture.Data(kHeaderOrnamentData).SetText("Brackenfield Kennels", false);
    fixture.m_Form.BuildBoxes(fixture.m_Theme, fixture.m_Default, &fixture.m_Params, fixture.m_Page);
    fixture.m_Form.ApplyTheme(QString(), fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form.ApplyGrabs();
    const QSharedPointer<CCmnFormBox> ornament = fixture.m_Form.GetBox(fixture.m_Form.LeftHeaderOrnamentId());
    QCOMPARE(ornament->GetFillColor(), QColor(Qt::green));

    CCmnThemedFormHeaderOrnamentBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, kHeaderOrnamentLayout,
                                                          kHeaderOrnamentData, fixture.Names(), fixture.m_Params);
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            // Photo, text and layout tabs.
            QCOMPARE(dialog.TabWidget()->count(), 3);
            CCmnFormBoxPropertiesPanel &layout = *dialog.LayoutTab()->Panel();
            QVERIFY(!layout.IsFillColorAutomatic());
            layout.FillColorCtrl()->AutomaticButton()->click();
            // Once automatic, the button shows the inherited yellow straight away, before anything
            // is stored.
            QCOMPARE(layout.FillColorCtrl()->ColorButton()->Value(), QColor(Qt::yellow));
            QCOMPARE(dialog.TextTab()->Panel()->TextEdit()->toPlainText(), QString("Brackenfield Kennels"));
        },
        true);
    QCOMPARE(dialog.ExecAndApply(), 1);
    // OK sets the fill to inherit but does not clear the old green value.
    QVERIFY(fixture.Layout(kHeaderOrnamentLayout).m_FillColor.m_Inherit);
    QCOMPARE(fixture.Layout(kHeaderOrnamentLayout).m_FillColor.m_Value, QColor(Qt::green)); // kept, unused
    QCOMPARE(fixture.Data(kHeaderOrnamentData).m_Text.m_Text, QString("Brackenfield Kennels"));
    // No picture was chosen on the photo tab.
    QVERIFY(!dialog.HasPicture());

    // Both names come back, layout first. Re-applying them restyles the live ornament box, which
    // then fills yellow.
    QCOMPARE(dialog.EltNames(), (QStringList{kHeaderOrnamentLayout, kHeaderOrnamentData}));
    for (const QString &name : dialog.EltNames())
        fixture.m_Form.ApplyTheme(name, fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form.ApplyGrabs();
    QCOMPARE(ornament->GetFillColor(), QColor(Qt::yellow));
}

void TestCmnThemedBoxPropertiesDialogs::rootTextAlignmentAndPaddingHaveNoFormDefault()
{
    CFixture fixture;
    CCmnThemedFormBoxGenericLayout &defaults = fixture.Layout("CMN-DEFAULT");
    // The form defaults get their own padding and text alignment, which the root dialog must not
    // show.
    defaults.m_Padding = {false, {kTenthInch, kTenthInch, kTenthInch, kTenthInch}};
    defaults.m_TextAlign = {false, {1, 1}};
    CCmnThemedFormRootBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, kRootLayout, kRootData,
                                                fixture.Names(), fixture.m_Params);
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            CCmnFormBoxPropertiesPanel &text = *dialog.TextTab()->Panel();
            // The root shows alignment 0 and padding 0, not the defaults' 1 and 0.1 inch, so it
            // does not fall back to CMN-DEFAULT for these.
            QCOMPARE(text.TextAlignCtrl()->HorizontalComboBox()->currentData().toInt(), 0);
            QCOMPARE(text.TextAlignCtrl()->VerticalComboBox()->currentData().toInt(), 0);
            CCmnFormBoxPropertiesPanel &layout = *dialog.LayoutTab()->Panel();
            QCOMPARE(layout.PaddingCtrl()->SideWidget(0)->value(), 0.0);
            // The spaces around the text are trimmed when stored, as the check after OK shows.
            text.TextEdit()->setPlainText("  Smith & Jones <UK>  ");
        },
        true);
    QCOMPARE(dialog.ExecAndApply(), 1);
    QCOMPARE(fixture.Data(kRootData).m_Text.m_Text, QString("Smith & Jones <UK>"));
    // Alignment was left untouched, so it is still stored as inheriting.
    QVERIFY(fixture.Layout(kRootLayout).m_TextAlign.m_Inherit);
}

namespace {

// One value per dialog class, used to pick which dialog a data row builds.
enum class EThemedDialog { FormDefaults, HeaderSettings, FooterSettings, Root, HeaderOrnament, FooterOrnament };

// Every page of the dialog: the dialog itself, or each of its tabs made current.
template <typename TDialog>
QList<QWidget *> Pages(TDialog &dialog)
{
    // The discarded if constexpr branch is never instantiated, so dialogs without the tabs mixin
    // compile even though they have no PhotoTab.
    if constexpr (std::is_base_of_v<CCmnThemedFormBoxGenericPropertiesTabsMixin, TDialog>)
        return {dialog.PhotoTab(), dialog.TextTab(), dialog.LayoutTab()};
    else
        return {&dialog};
}

// Prepares the dialog on the fixture's theme and hands each page to `visit`
// (a tab made current first), then cancels.
template <typename TDialog>
void VisitPages(TDialog &dialog, const std::function<int()> &run,
                const std::function<void(QWidget &dialog, QWidget &page, const QString &name)> &visit)
{
    // Passing false cancels the dialog, so walking the pages writes nothing. run's return value is
    // not checked.
    const CTestDialogRunnerScope answer = OrvAnswerDialog(
        dialog,
        [&] {
            for (QWidget *page : Pages(dialog)) {
                QString name;
                if constexpr (std::is_base_of_v<CCmnThemedFormBoxGenericPropertiesTabsMixin, TDialog>) {
                    // The tab is made current before the visit so it is laid out and grabbed as
                    // seen. Its tab text names the picture; for untabbed dialogs the name stays
                    // empty.
                    dialog.TabWidget()->setCurrentWidget(page);
                    name = dialog.TabWidget()->tabText(dialog.TabWidget()->currentIndex());
                }
                visit(dialog, *page, name);
            }
        },
        false);
    run();
}

} // namespace

void TestCmnThemedBoxPropertiesDialogs::everyControlHasItsHelp_data()
{
    QTest::addColumn<EThemedDialog>("kind");
    // file is the base name for the rendered pictures.
    QTest::addColumn<QString>("file");

    QTest::newRow("Form Defaults") << EThemedDialog::FormDefaults << "form-defaults";
    QTest::newRow("Header Settings") << EThemedDialog::HeaderSettings << "header-settings";
    QTest::newRow("Footer Settings") << EThemedDialog::FooterSettings << "footer-settings";
    QTest::newRow("background") << EThemedDialog::Root << "root";
    QTest::newRow("header ornament") << EThemedDialog::HeaderOrnament << "header-ornament";
    QTest::newRow("footer ornament") << EThemedDialog::FooterOrnament << "footer-ornament";
}

// Also keeps a picture of every page when ORV_RENDER_DIR is set, with a user's
// text in the boxes.
void TestCmnThemedBoxPropertiesDialogs::everyControlHasItsHelp()
{
    QFETCH(EThemedDialog, kind);
    QFETCH(QString, file);
    CFixture fixture;
    const QString text = QStringLiteral("Smith & Jones <UK>\nBrackenfield Kennels of the Northern Moors and Dales");
    // A two-line text with a long second line goes into all three data elements, so text boxes
    // hold real content when rendered.
    for (const QString &name : {kRootData, kHeaderOrnamentData, kFooterOrnamentData})
        fixture.Data(name).SetText(text, false);
    // Counting the visits proves the answer callback ran. Without the count, a dialog whose pages
    // were never reached would pass unnoticed.
    int pages = 0;
    const auto visit = [&](QWidget &dialog, QWidget &page, const QString &tab) {
        ++pages;
        // OrvWidgetsWithoutHelp lists the page's controls that lack help; the list must be empty.
        QCOMPARE(OrvWidgetsWithoutHelp(page), QStringList());
        // Tabbed dialogs add "-" and the tab text to the base name, so each tab gets its own
        // picture.
        SaveRendering(dialog, tab.isEmpty() ? file : file + "-" + tab);
    };
    // Each case builds its own dialog class, because the constructors and Exec methods differ.
    // VisitPages is a template, so each class gets its own pages.
    switch (kind) {
    case EThemedDialog::FormDefaults: {
        CCmnThemedFormDefaultBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                        fixture.m_Params);
        VisitPages(dialog, [&] { return dialog.ExecAndApply(); }, visit);
        break;
    }
    case EThemedDialog::HeaderSettings: {
        CCmnThemedFormHeaderBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                       fixture.m_Params);
        VisitPages(dialog, [&] { return dialog.ExecHeaderOrFooter(); }, visit);
        break;
    }
    case EThemedDialog::FooterSettings: {
        CCmnThemedFormFooterBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, fixture.Names(),
                                                       fixture.m_Params);
        VisitPages(dialog, [&] { return dialog.ExecHeaderOrFooter(); }, visit);
        break;
    }
    case EThemedDialog::Root: {
        CCmnThemedFormRootBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default, kRootLayout, kRootData,
                                                    fixture.Names(), fixture.m_Params);
        // The root and ornament dialogs get their window titles here, so the renderings carry a
        // title.
        dialog.setWindowTitle("Background Settings");
        VisitPages(dialog, [&] { return dialog.ExecAndApply(); }, visit);
        break;
    }
    case EThemedDialog::HeaderOrnament: {
        CCmnThemedFormHeaderOrnamentBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default,
                                                              kHeaderOrnamentLayout, kHeaderOrnamentData,
                                                              fixture.Names(), fixture.m_Params);
        dialog.setWindowTitle("Smith & Jones <UK> Settings");
        VisitPages(dialog, [&] { return dialog.ExecAndApply(); }, visit);
        break;
    }
    case EThemedDialog::FooterOrnament: {
        CCmnThemedFormFooterOrnamentBoxPropertiesDialog dialog(fixture.m_Theme, fixture.m_Default,
                                                              kFooterOrnamentLayout, kFooterOrnamentData,
                                                              fixture.Names(), fixture.m_Params);
        dialog.setWindowTitle("Signature Settings");
        VisitPages(dialog, [&] { return dialog.ExecAndApply(); }, visit);
        break;
    }
    }
    QVERIFY(pages > 0);
}

// QTEST_MAIN creates a full QApplication, which these widgets need; the page set-up tests use
// QTEST_GUILESS_MAIN.
QTEST_MAIN(TestCmnThemedBoxPropertiesDialogs)
#include "tst_cmnthemedboxpropertiesdialogs.moc"
