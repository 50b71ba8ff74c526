/*
 * Tests the box-properties panel through the dialog and tab that host it. Each test adds controls
 * to the panel, then calls PrepareRun (or the tab dialog's Prepare) to build and load the widgets.
 * It then acts on the widgets and clicks OK, and the panel writes its values back into its public
 * m_ fields and its automatic flags. init and cleanup give every test fresh system settings, which
 * the last test changes. Data-driven rows cover when a picture counts as added and how built-in
 * labels are spelt in each locale.
 */
#include "cmnformboxpropertiesdialog.h"
#include "cmnformboxpropertiespanel.h"
#include "cmnformboxpropertiestab.h"

#include "cmndialogbuttonbox.h"
#include "cmnpushbutton.h"
#include "cmnsystemsettings.h"
#include "cmntabdialog.h"
#include "cmntext.h"
#include "testfilechooserscope.h"

#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Collects the titles of every QGroupBox below the window, in the order findChildren returns them.
// The locale and label tests compare whole lists, so an extra group box or a change in creation
// order changes their outcome.
QStringList GroupBoxTitles(const QWidget &window)
{
    QStringList titles;
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        titles << box->title();
    return titles;
}

// Accepts through the dialog's own OK button rather than calling accept(), so the same path a
// user's click takes runs. It needs the button box to hold an Ok button, because button() returns
// null otherwise.
void ClickOk(CCmnDialogEx &dialog)
{
    dialog.ButtonBox()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Each private slot is a test that QTest runs with init before it and cleanup after it. A slot
// ending in _data supplies the rows for the slot of the same name without that suffix.
class TestCmnFormBoxPropertiesPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void onlyAddedControlsReportAutomatic();
    void automaticQueriesOfLengthAndScale();
    void textComesBackTrimmed();
    void hasPictureOnlyWhenAddedToAnEmptyBox_data();
    void hasPictureOnlyWhenAddedToAnEmptyBox();
    void builtInLabelsSpellByLocale_data();
    void builtInLabelsSpellByLocale();
    void lengthWithoutLabelNeverShowsAnInternalName();
    void tabLaysOutItsPanelWhenShown();
    void panelOutlivesItsDialog();
    void untouchedControlsGiveBackTheirValues();
};

// Settings are made anew for each test, so that the units set in
// untouchedControlsGiveBackTheirValues do not reach the tests that run after it.
void TestCmnFormBoxPropertiesPanel::init()
{
    CmnCreateSystemSettings();
}

void TestCmnFormBoxPropertiesPanel::cleanup()
{
    CmnDestroySystemSettings();
}

// Only the fill color control is added, and it starts automatic. After OK it must report the
// explicit color, while every control that was never added reports not automatic, no picture and
// an empty text.
void TestCmnFormBoxPropertiesPanel::onlyAddedControlsReportAutomatic()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    panel.AddFillColorCtrl(true, Qt::red, Qt::transparent);
    // Every test adds its controls before PrepareRun and queries the automatic state only after
    // it.
    dialog.PrepareRun();
    QVERIFY(panel.IsFillColorAutomatic());

    // Clicking the automatic button turns automatic off. The color then taken is the first of the
    // two given (red, not transparent), and OK stores it in m_FillColor.
    panel.FillColorCtrl()->AutomaticButton()->click();
    ClickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!panel.IsFillColorAutomatic());
    QCOMPARE(panel.m_FillColor, QColor(Qt::red));
    // Controls never added report not automatic, whatever defaults the panel holds for them.
    QVERIFY(!panel.IsBorderColorAutomatic());
    QVERIFY(!panel.IsBorderStyleAutomatic());
    QVERIFY(!panel.IsFillStyleAutomatic());
    QVERIFY(!panel.IsPaddingAutomatic());
    QVERIFY(!panel.IsPicturePosAutomatic());
    QVERIFY(!panel.IsTextAlignAutomatic());
    QVERIFY(!panel.IsTextColorAutomatic());
    QVERIFY(!panel.IsTextFaceAutomatic());
    QVERIFY(!panel.IsTextSizeAutomatic());
    QVERIFY(!panel.IsTextScaleAutomatic());
    QVERIFY(!panel.IsSingleExtentAutomatic());
    QVERIFY(!panel.HasPicture());
    QCOMPARE(panel.m_Text, QString());
}

// One control starts automatic and the other does not; a click on each automatic button flips
// both.
void TestCmnFormBoxPropertiesPanel::automaticQueriesOfLengthAndScale()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    panel.AddSingleExtentCtrl(true, CCmnMetric(0, 0.2), CCmnMetric(0, 0.15), "Box Gap");
    panel.AddTextScaleCtrl(false, 0.5, 0.0);
    dialog.PrepareRun();
    QVERIFY(panel.IsSingleExtentAutomatic());
    QVERIFY(!panel.IsTextScaleAutomatic());

    panel.SingleExtentCtrl()->AutomaticButton()->click();
    panel.TextScaleCtrl()->AutomaticButton()->click();
    ClickOk(dialog);
    QVERIFY(!panel.IsSingleExtentAutomatic());
    QVERIFY(panel.IsTextScaleAutomatic());
    // The length kept after leaving automatic is the first of the two given, the one with 0.2, not
    // the one with 0.15.
    QCOMPARE(panel.m_SingleExtent, CCmnMetric(0, 0.2));
}

// Text typed with leading spaces and a trailing newline and space comes back trimmed at both ends.
// Its ampersand and angle brackets are kept as typed, and the checked HTML box sets m_Html.
void TestCmnFormBoxPropertiesPanel::textComesBackTrimmed()
{
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    panel.AddTextCtrl("Title", 3, true, {});
    dialog.PrepareRun();
    panel.TextEdit()->setPlainText("  Smith & Jones <UK>\n ");
    panel.HtmlCheckBox()->setChecked(true);
    ClickOk(dialog);
    QCOMPARE(panel.m_Text, QString("Smith & Jones <UK>"));
    QVERIFY(panel.m_Html);
}

void TestCmnFormBoxPropertiesPanel::hasPictureOnlyWhenAddedToAnEmptyBox_data()
{
    // Rows: whether the box starts with a picture, whether a file is chosen, and what HasPicture
    // must give. Only a file chosen for a box with no picture gives true; replacing, keeping or
    // staying empty all give false.
    QTest::addColumn<bool>("photoAtStart");
    QTest::addColumn<bool>("choosePhoto");
    QTest::addColumn<bool>("hasPicture");

    QTest::newRow("added to an empty box") << false << true << true;
    QTest::newRow("replaced") << true << true << false;
    QTest::newRow("kept") << true << false << false;
    QTest::newRow("left empty") << false << false << false;
}

void TestCmnFormBoxPropertiesPanel::hasPictureOnlyWhenAddedToAnEmptyBox()
{
    QFETCH(bool, photoAtStart);
    QFETCH(bool, choosePhoto);
    QFETCH(bool, hasPicture);
    // A 4 by 2 image is saved as a file in a temporary folder for the chooser, and for rows that
    // start with a picture it is also saved as PNG bytes in memory.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    QTemporaryDir folder;
    // The file name holds an ampersand and angle brackets, so such characters must pass through
    // the chooser path.
    const QString path = folder.filePath("Smith & Jones <UK>.png");
    QVERIFY(image.save(path, "PNG"));

    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    if (photoAtStart) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The picture is set before AddPictureCtrl, so the control starts from a box that already
        // has one.
        panel.m_Picture.SetImageBytes(buffer.data());
    }
    panel.AddPictureCtrl("Photo", {});
    dialog.PrepareRun();
    if (choosePhoto) {
        // The chooser scope is built from the image's path and lives only until the click on the
        // select button has run.
        const CTestFileChooserScope chooser(path);
        panel.PicCtrl()->SelectButton()->click();
    }
    ClickOk(dialog);
    QCOMPARE(panel.HasPicture(), hasPicture);
}

void TestCmnFormBoxPropertiesPanel::builtInLabelsSpellByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("titles");

    // The French Canadian row expects the same spelling as the United States; only the United
    // Kingdom row expects "Colour". Titles come in the order the controls are added: border, fill,
    // text.
    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates)
                                   << QStringList{"Border Color", "Fill Color", "Text Color"};
    QTest::newRow("Canada") << QLocale(QLocale::French, QLocale::Canada)
                            << QStringList{"Border Color", "Fill Color", "Text Color"};
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                                    << QStringList{"Border Colour", "Fill Colour", "Text Colour"};
}

void TestCmnFormBoxPropertiesPanel::builtInLabelsSpellByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, titles);
    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    // The locale is set first, before any control is added.
    panel.SetLocale(locale);
    panel.AddBorderColorCtrl(true, Qt::black, Qt::black);
    panel.AddFillColorCtrl(true, Qt::black, Qt::black);
    panel.AddTextColorCtrl(true, Qt::black, Qt::black, QString(), CCmnGridCell(3, 0));
    dialog.PrepareRun();
    QCOMPARE(GroupBoxTitles(dialog), titles);
}

void TestCmnFormBoxPropertiesPanel::lengthWithoutLabelNeverShowsAnInternalName()
{
    CCmnFormBoxPropertiesDialog dialog;
    // QTest fails the test if this exact warning is not emitted, and ignoring it keeps it out of
    // the output.
    QTest::ignoreMessage(QtWarningMsg, "CCmnFormBoxPropertiesPanel: a single length was added without a label");
    dialog.Panel()->AddSingleExtentCtrl(true, {}, {}, QString());
    dialog.PrepareRun();
    // A length added with an empty label is titled "Spacing" rather than anything taken from
    // inside the panel.
    QCOMPARE(GroupBoxTitles(dialog), QStringList{"Spacing"});
}

// Prepare on a tab dialog loads the panels of its tabs. The text set in m_Text shows in the edit,
// the border style control reports loaded, and the text edit sits inside the tab.
void TestCmnFormBoxPropertiesPanel::tabLaysOutItsPanelWhenShown()
{
    CCmnTabDialog dialog;
    auto *tab = new CCmnFormBoxPropertiesTab;
    dialog.AddTab(tab, "Layout");
    tab->Panel()->AddBorderStyleCtrl(false, {}, {});
    tab->AddTextCtrl(QString(), 0, false, CCmnGridCell(1, 0));
    // m_Text is set after the controls are added but before Prepare, and the edit still shows it,
    // so the widgets are filled from the fields at Prepare.
    tab->Panel()->m_Text = "Champion line";
    dialog.Prepare();
    QCOMPARE(tab->Panel()->TextEdit()->toPlainText(), QString("Champion line"));
    QVERIFY(tab->Panel()->BorderStyleCtrl()->IsLoaded());
    // The text control, added with no label, adds no group box, so the border style's title is the
    // only one found.
    QCOMPARE(GroupBoxTitles(*tab), QStringList{"Border Style"});
    QVERIFY(tab->isAncestorOf(tab->Panel()->TextEdit()));
}

// The owner may keep the panel after the dialog has gone with its widgets.
void TestCmnFormBoxPropertiesPanel::panelOutlivesItsDialog()
{
    // Panel() gives a shared pointer, so the panel lives on after the dialog's scope ends.
    QSharedPointer<CCmnFormBoxPropertiesPanel> panel;
    {
        CCmnFormBoxPropertiesDialog dialog;
        panel = dialog.Panel();
        panel->AddTextCtrl("Title", 0, false, {});
        panel->AddFillColorCtrl(false, Qt::red, Qt::transparent);
        dialog.PrepareRun();
        panel->TextEdit()->setPlainText("Smith & Jones <UK>");
        ClickOk(dialog);
    }
    QCOMPARE(panel->m_Text, QString("Smith & Jones <UK>"));
    QCOMPARE(panel->m_FillColor, QColor(Qt::red));
    // Grid() returns null once the dialog and its widgets are gone.
    QCOMPARE(panel->Grid(), nullptr);
}

// Every control set by hand to values the widgets cannot show exactly (other
// units, finer lengths and scales, a font not installed here): a plain OK gives
// them back unchanged. Set ORV_RENDER_DIR to keep a picture of the dialog.
void TestCmnFormBoxPropertiesPanel::untouchedControlsGiveBackTheirValues()
{
    // The settings were made fresh by init, and this change goes with them at cleanup.
    CmnGetSystemSettings()->m_MeasurementUnits = CmnLengthUnitMillimeters;
    CCmnFormBoxBorderStyle border;
    border.m_Thickness = CCmnMetric(CmnLengthUnitCentimeters, 0.0333);
    border.m_CornerStyle = 3;
    border.m_LineStyle = Qt::DashDotLine;
    CCmnFormBoxFillStyle fill;
    fill.m_Style = Qt::Dense4Pattern;
    fill.m_Opacity = 35;
    // Four extents, each in a different unit, the last a default metric.
    const CCmnFormBoxRectExtents padding{CCmnMetric(CmnLengthUnitMillimeters, 1.234),
                                         CCmnMetric(CmnLengthUnitInches, 0.1),
                                         CCmnMetric(CmnLengthUnitCentimeters, 0.5), CCmnMetric()};
    CCmnFormBoxPicturePos picturePos;
    picturePos.m_Gap = CCmnMetric(CmnLengthUnitCentimeters, 0.21);
    picturePos.m_Mode = 2;
    picturePos.m_Alignment = 3;
    picturePos.m_Scaling = 45;
    CCmnFormBoxTextAlign align;
    align.m_Vertical = 2;
    align.m_Horizontal = 1;
    const QString face = QStringLiteral("Smith & Jones Serif;;Bold");
    const CCmnMetric gap(CmnLengthUnitInches, 0.15);

    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel &panel = *dialog.Panel();
    panel.m_Text = QStringLiteral("Smith & Jones <UK>");
    panel.AddTextCtrl(QStringLiteral("Text"), 3, true, {});
    panel.AddBorderColorCtrl(false, QColor(10, 20, 30), Qt::black);
    panel.AddBorderStyleCtrl(false, border, {});
    panel.AddFillColorCtrl(false, QColor(Qt::darkCyan), Qt::transparent);
    panel.AddFillStyleCtrl(false, fill, {});
    panel.AddPaddingCtrl(false, padding, {});
    panel.AddPicturePosCtrl(false, picturePos, {});
    panel.AddTextAlignCtrl(false, align, {});
    panel.AddTextColorCtrl(false, QColor(Qt::darkGreen), Qt::black);
    panel.AddTextFaceCtrl(false, face, {});
    panel.AddTextSizeCtrl(false, QStringLiteral(";13;"), QStringLiteral(";11;"));
    panel.AddTextScaleCtrl(false, 0.123456, 0.0);
    panel.AddSingleExtentCtrl(false, gap, {}, QStringLiteral("Box Gap"));
    dialog.PrepareRun();
    // The picture is taken only when the variable names a folder. The folder is not created here,
    // so the save fails, and with it the test, if the folder does not exist.
    const QString folder = qEnvironmentVariable("ORV_RENDER_DIR");
    if (!folder.isEmpty()) {
        // The dialog is resized to its size hint, so the grab has the dialog's laid-out size.
        dialog.resize(dialog.sizeHint());
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/box-properties.png")));
    }
    ClickOk(dialog);

    // Every value must return equal to what was set. A value that went through a widget and came
    // back rounded, 0.123456 read back as 0.12 for example, fails here.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(panel.m_Text, QString("Smith & Jones <UK>"));
    QCOMPARE(panel.m_BorderColor, QColor(10, 20, 30));
    QCOMPARE(panel.m_BorderStyle, border);
    QCOMPARE(panel.m_FillColor, QColor(Qt::darkCyan));
    QCOMPARE(panel.m_FillStyle, fill);
    QCOMPARE(panel.m_Padding, padding);
    QCOMPARE(panel.m_PicturePos, picturePos);
    QCOMPARE(panel.m_TextAlign, align);
    QCOMPARE(panel.m_TextColor, QColor(Qt::darkGreen));
    QCOMPARE(panel.m_TextFace, face);
    QCOMPARE(panel.m_TextSize, QString(";13;"));
    QCOMPARE(panel.m_TextScale, 0.123456);
    QCOMPARE(panel.m_SingleExtent, gap);
}

// QTEST_MAIN supplies main, which makes the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestCmnFormBoxPropertiesPanel)
#include "tst_cmnformboxpropertiespanel.moc"
