/*
 * Exercises the commands that open a breeding form's box settings dialogs, reached by name through
 * Launcher, either through the view's box-settings commands or through the host's direct editors.
 * Each test shows a form through CBioFormViewFixture and answers the dialog with a
 * CTestDialogRunnerScope callback. It then compares the SettingsModified signal, the theme and the
 * form's box texts with what they were. Texts written into the theme behind the form's back show
 * whether a command re-applied the theme, and to which cells; the theme serialised with its Write
 * gives bytes to compare across a cancel.
 */
#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"
#include "bioregancestrypanel.h"
#include "bioregboxsettingscommands.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregformboxdispatcher.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioterminology.h"
#include "biothemedformwithancestrypanelscelldata.h"
#include "cmnappdescriptor.h"
#include "cmnformbox.h"
#include "cmnformboxpropertiespanel.h"
#include "cmnformboxpropertiestab.h"
#include "cmnframework.h"
#include "cmngeometrykeeper.h"
#include "cmndialog.h"
#include "cmnpicctrl.h"
#include "cmnpushbutton.h"
#include "cmnsystemsettings.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericpropertiestabsmixin.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QDataStream>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using TLauncher = std::function<bool(CBioRegThemedFormInterface &, const QPoint &)>;

// Every launcher, by a name the test tables use.
TLauncher Launcher(const QString &name)
{
    using V = CBioRegThemedFormInterface;
    using S = CBioRegBoxSettingsCommands;
    // The commands are the view's box commands' own.
    const auto command = [](bool (S::*run)(const QPoint &)) -> TLauncher {
        // Calls the member through the view's box-settings commands, so the launcher reaches the
        // same object the view dispatches to.
        return [run](V &view, const QPoint &at) { return (view.Boxes().BoxSettings().*run)(at); };
    };
    // The ones a box press opens directly, as the host hands them to the box commands.
    const auto direct = [](bool (CBioRegFormViewHost::*run)(const QPoint &)) -> TLauncher {
        // Calls the member on the view's host, as a box press would.
        return [run](V &view, const QPoint &at) { return (view.Host().*run)(at); };
    };
    // The generation editor takes the generation as a second argument, so its launcher is written
    // out with 2 fixed.
    const QHash<QString, TLauncher> launchers{
        {"cover title", command(&S::CoverSheetTitle)},
        {"cover reverse", direct(&CBioRegFormViewHost::EditCoverSheetReverseSettings)},
        {"cover flap", direct(&CBioRegFormViewHost::EditCoverSheetFlapSettings)},
        {"cover photo", command(&S::CoverSheetPic)},
        {"pedigree title", command(&S::PedigreeTitle)},
        {"pedigree details", command(&S::PedigreeDetails)},
        {"pedigree photo", command(&S::PedigreePic)},
        {"trial title", command(&S::TrialMatingTitle)},
        {"sire details", command(&S::TrialMatingSireDetails)},
        {"dam details", command(&S::TrialMatingDamDetails)},
        {"sire photo", command(&S::TrialMatingSirePic)},
        {"dam photo", command(&S::TrialMatingDamPic)},
        {"ancestors box", command(&S::AncestorsBox)},
        {"cell defaults", direct(&CBioRegFormViewHost::EditAncestorCellDefaultSettings)},
        {"chart size", command(&S::AncestorCellGens)},
        {"generation 2",
         [](V &view, const QPoint &at) { return view.Host().EditAncestorCellGenOfGensSettings(at, 2); }},
    };
    // An unknown name yields an empty std::function, and calling one throws
    // std::bad_function_call.
    return launchers.value(name);
}

// Serialising the whole theme catches any change, without comparing element by element.
QByteArray ThemeBytes(const CCmnTheme &theme)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    theme.Write(out);
    return bytes;
}

// GetEltForWrite is given the built-in theme to fall back on; the cast requires the named element
// to hold generic box data.
CCmnThemedFormBoxGenericData &DataOf(CCmnTheme &theme, const QString &name)
{
    return static_cast<CCmnThemedFormBoxGenericDataElt *>(theme.GetEltForWrite(name, BioGetDefaultTheme()))
        ->m_Payload;
}

// The same for a chart's cell texts; the named element must hold cell data.
CBioThemedFormWithAncestryPanelsCellData &CellTexts(CCmnTheme &theme, const QString &name)
{
    return static_cast<CBioThemedFormWithAncestryPanelsCellDataElt *>(
               theme.GetEltForWrite(name, BioGetDefaultTheme()))
        ->m_Payload;
}

// The text shown in the chart's first cell of the generation: the sires' line.
QString CellText(const CBioRegThemedFormWithAncestryPanels &form, qint32 generation)
{
    // Cells are read from 1 to the count for the panel's generations; the first cell of the
    // generation in that order is taken.
    const CBioRegAncestryPanel &panel = *form.Panels().first().m_Panel;
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(panel.Generations()); ++p) {
        if (panel.Cell(p)->m_Generation == generation)
            return form.GetBox(panel.Cell(p)->m_BoxId)->Text();
    }
    // Empty when the chart has no cell of that generation.
    return QString();
}

} // namespace

// Qt Test runs initTestCase once, then init, each test function and cleanup in turn; a _data
// function feeds its test one row at a time.
class TestBioRegBoxSettingsCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void launchersOpenTheirBoxDialog_data();
    void launchersOpenTheirBoxDialog();
    void acceptedDialogAppliesEvenUnchanged_data();
    void acceptedDialogAppliesEvenUnchanged();
    void cellLaunchersRethemeWhatTheyConcern_data();
    void cellLaunchersRethemeWhatTheyConcern();
    void ancestorsBoxPhotoWarnsOfCroppingUntilSilenced();
    void launcherWithoutItsFormDoesNothing();

private:
    // Lives for one test: made in init, released in cleanup.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

// The framework and the system settings are set up once for the whole run, before any init.
void TestBioRegBoxSettingsCommands::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

void TestBioRegBoxSettingsCommands::init()
{
    // Fresh settings and terminology for each test.
    m_Settings = std::make_unique<CTestSettingsScope>();
    BioCreateTerminology();
}

void TestBioRegBoxSettingsCommands::cleanup()
{
    m_Settings.reset();
}

// Each row gives the form to show, the launcher's name, the class name of the dialog expected and
// the title it must carry.
void TestBioRegBoxSettingsCommands::launchersOpenTheirBoxDialog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("title");
    QTest::newRow("cover title") << kBioFormViewCoverSheet << "cover title"
                                 << "CBioRegCoverSheetTitleBoxPropertiesDialog" << "Title Settings";
    QTest::newRow("cover reverse") << kBioFormViewCoverSheet << "cover reverse"
                                   << "CBioRegCoverSheetReverseBoxPropertiesDialog" << "Reverse (Back Page) Settings";
    QTest::newRow("cover flap") << kBioFormViewCoverSheet << "cover flap" << "CBioRegCoverSheetFlapBoxPropertiesDialog"
                                << "Inside Flap Settings";
    QTest::newRow("cover photo") << kBioFormViewCoverSheet << "cover photo"
                                 << "CBioRegThemedFormIndividualPicBoxPropertiesDialog" << "Photo Settings";
    QTest::newRow("pedigree title") << kBioFormViewPedigree << "pedigree title"
                                    << "CBioRegPedigreeTitleBoxPropertiesDialog" << "Title Settings";
    QTest::newRow("pedigree details") << kBioFormViewPedigree << "pedigree details"
                                      << "CBioRegPedigreeDetailsBoxPropertiesDialog" << "Details Settings";
    QTest::newRow("pedigree photo") << kBioFormViewPedigree << "pedigree photo"
                                    << "CBioRegThemedFormIndividualPicBoxPropertiesDialog" << "Photo Settings";
    QTest::newRow("trial title") << kBioFormViewTrialMating << "trial title"
                                 << "CBioRegTrialMatingTitleBoxPropertiesDialog" << "Title Settings";
    // The parents' words come from the terminology.
    QTest::newRow("sire details") << kBioFormViewTrialMating << "sire details"
                                  << "CBioRegTrialMatingSireDetailsBoxPropertiesDialog" << "Stud Details Settings";
    QTest::newRow("dam details") << kBioFormViewTrialMating << "dam details"
                                 << "CBioRegTrialMatingDamDetailsBoxPropertiesDialog" << "Queen Details Settings";
    QTest::newRow("sire photo") << kBioFormViewTrialMating << "sire photo"
                                << "CBioRegThemedFormIndividualPicBoxPropertiesDialog" << "Stud Photo Settings";
    QTest::newRow("dam photo") << kBioFormViewTrialMating << "dam photo"
                               << "CBioRegThemedFormIndividualPicBoxPropertiesDialog" << "Queen Photo Settings";
    QTest::newRow("ancestors box") << kBioFormViewTrialMating << "ancestors box"
                                   << "CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog"
                                   << "Ancestors Box Settings";
    // The cell dialogs keep the titles they give themselves.
    QTest::newRow("cell defaults") << kBioFormViewPedigree << "cell defaults"
                                   << "CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog"
                                   << "Ancestor Cell Settings - Default";
    // The chart has 5 generations (set in the test), hence "5G".
    QTest::newRow("chart size") << kBioFormViewPedigree << "chart size"
                                << "CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog"
                                << "Ancestor Cell Settings - 5G Specific";
    // Generation 2 is the third column of five, hence "G3/5".
    QTest::newRow("generation 2") << kBioFormViewPedigree << "generation 2"
                                  << "CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog"
                                  << "Ancestor Cell Settings - G3/5 Specific";
}

// Every launcher must open its dialog centred on the given point; cancelled, it must change
// nothing.
void TestBioRegBoxSettingsCommands::launchersOpenTheirBoxDialog()
{
    QFETCH(QString, kind);
    QFETCH(QString, launcher);
    QFETCH(QString, dialogClass);
    QFETCH(QString, title);
    BioTestUseWords({{kBioTermSire, QStringLiteral("Stud")}, {kBioTermDam, QStringLiteral("Queen")}});
    CBioFormViewFixture fixture(4);
    // Set before Show, so the pedigree is built with five generations.
    fixture.View()->Kinds().PedigreeSettings()->m_Generations = 5;
    fixture.Show(kind);
    QSignalSpy modified(fixture.View(), &CCmnThemedFormInterface::SettingsModified);
    // A copy of the theme to compare with after the cancel.
    const CCmnTheme before = fixture.m_Themes->m_BaseTheme;
    const QPoint position(320, 240);
    QString opened;
    bool placed = false;
    // Restoring a keeper anchored at the centre on the point must not move the dialog, which
    // proves it already stood there.
    CTestDialogRunnerScope dialogs([&](QDialog &dialog) {
        opened = QString::fromLatin1(dialog.metaObject()->className());
        // Where a keeper centred on the point puts the dialog is where it stands.
        const QRect geometry = dialog.geometry();
        CCmnGeometryKeeper().SetAnchor(CCmnGeometryKeeper::AnchorCentre, position).Restore(&dialog);
        placed = dialog.geometry() == geometry;
        return int(QDialog::Rejected);
    });

    // The launcher reports success even though its dialog was cancelled.
    QVERIFY(Launcher(launcher)(*fixture.View(), position));

    QCOMPARE(opened, dialogClass);
    QCOMPARE(dialogs.Titles(), QStringList{title});
    QVERIFY(placed);
    // Cancelled: the theme and the document stay as they were.
    QCOMPARE(modified.count(), 0);
    QCOMPARE(ThemeBytes(fixture.m_Themes->m_BaseTheme), ThemeBytes(before));
}

// OK must re-apply the settings although nothing in the dialog changed; Cancel must not.
void TestBioRegBoxSettingsCommands::acceptedDialogAppliesEvenUnchanged_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// The flap's text is changed in the theme without telling the form, so only a re-application
// brings it on screen.
void TestBioRegBoxSettingsCommands::acceptedDialogAppliesEvenUnchanged()
{
    QFETCH(bool, accept);
    CBioFormViewFixture fixture(2);
    // Folded twice: the cover sheet has an inside flap.
    fixture.View()->Kinds().CoverSheetSettings()->m_FoldStyle = 2;
    fixture.Show(kBioFormViewCoverSheet);
    CBioRegThemedFormInterface *view = fixture.View();
    const QSharedPointer<CBioRegCoverSheet> coverSheet = view->Kinds().CoverSheet();
    QVERIFY(coverSheet);
    // Without the flap box the flap editor would have nothing to show.
    QVERIFY(coverSheet->GetBox(coverSheet->FlapId()));
    // Written behind the form's back: only a re-application shows it.
    const QString written = QStringLiteral("Bred by the Long Meadow kennels");
    DataOf(fixture.m_Themes->m_BaseTheme, QStringLiteral("COVERSHEET-FLAP-DATA")).SetText(written, false);
    QVERIFY(!coverSheet->GetBox(coverSheet->FlapId())->Text().contains(written));
    QSignalSpy modified(view, &CCmnThemedFormInterface::SettingsModified);
    CTestDialogRunnerScope dialogs([accept](QDialog &dialog) {
        // OK is pressed with the dialog as it opened, changing nothing in it.
        return accept ? OrvAcceptDialog(dialog) : int(QDialog::Rejected);
    });

    QVERIFY(view->Host().EditCoverSheetFlapSettings(QPoint(-1, -1)));

    QCOMPARE(dialogs.Titles(), QStringList{QStringLiteral("Inside Flap Settings")});
    // SettingsModified fires once on OK and not at all on Cancel.
    QCOMPARE(modified.count(), accept ? 1 : 0);
    QCOMPARE(coverSheet->GetBox(coverSheet->FlapId())->Text().contains(written), accept);
    // The same cover sheet object: it is re-themed in place, not rebuilt.
    QCOMPARE(view->Kinds().CoverSheet(), coverSheet);
}

// Which cells each cell launcher re-themes, and whether it builds the chart again.
void TestBioRegBoxSettingsCommands::cellLaunchersRethemeWhatTheyConcern_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<bool>("generation1Rethemed");
    QTest::newRow("cell defaults: every generation") << "cell defaults" << false << true;
    QTest::newRow("chart size: built again") << "chart size" << true << true;
    QTest::newRow("generation 2 only") << "generation 2" << false << false;
}

// Each launcher's dialog is accepted unchanged; the texts written beforehand show which
// generations took the theme again.
void TestBioRegBoxSettingsCommands::cellLaunchersRethemeWhatTheyConcern()
{
    QFETCH(QString, launcher);
    QFETCH(bool, rebuilt);
    QFETCH(bool, generation1Rethemed);
    CBioFormViewFixture fixture;
    // Sires back to the third column.
    int sire = 0;
    // Each animal takes the one before as sire; the first gets 0, none, so the chain runs
    // Great-Grandsire, Grandsire, Sire.
    for (const char *name : {"Great-Grandsire", "Grandsire", "Sire"})
        sire = AddAnimal(*fixture.m_Reg, QString::fromLatin1(name), 1, sire);
    // The child's sire line fills the first sire cell of generations 0, 1 and 2.
    const int child = AddAnimal(*fixture.m_Reg, QStringLiteral("Child"), 2, sire);
    fixture.View()->Kinds().PedigreeStickyState()->m_SubjectRecNo = child;
    // Set before Show so the cell texts written below belong to the chart in use.
    fixture.View()->Kinds().PedigreeSettings()->m_Generations = 5;
    fixture.Show(kBioFormViewPedigree);
    CBioRegThemedFormInterface *view = fixture.View();
    const QSharedPointer<CBioRegPedigree> pedigree = view->Kinds().Pedigree();
    QVERIFY(pedigree);
    // Texts of a 5-generation chart, written behind the form's back.
    CBioThemedFormWithAncestryPanelsCellData &texts =
        CellTexts(fixture.m_Themes->m_BaseTheme, pedigree->CellDataEltName());
    // Entries of the 5-generation chart: generation 1 is its second column, generation 2 its
    // third.
    texts.GetEntry(5, 1).SetText(QStringLiteral("Second column"), false);
    texts.GetEntry(5, 2).SetText(QStringLiteral("Third column"), false);
    CTestDialogRunnerScope dialogs([](QDialog &dialog) { return OrvAcceptDialog(dialog); });

    QVERIFY(Launcher(launcher)(*view, QPoint(-1, -1)));

    // Only the chart-size launcher builds a new pedigree object.
    QCOMPARE(view->Kinds().Pedigree() != pedigree, rebuilt);
    QVERIFY(view->Kinds().Pedigree());
    // Generation 2 shows its new text in every row; generation 1 only for the defaults and the
    // chart size, not for the generation 2 editor.
    QVERIFY(CellText(*view->Kinds().Pedigree(), 2).contains(QStringLiteral("Third column")));
    QCOMPARE(CellText(*view->Kinds().Pedigree(), 1).contains(QStringLiteral("Second column")), generation1Rethemed);
}

// A photo chosen for the ancestors box brings a cropping warning, at the command's point; answered
// so that it is silenced, it does not come again.
void TestBioRegBoxSettingsCommands::ancestorsBoxPhotoWarnsOfCroppingUntilSilenced()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    // A 40 by 20 photo written to a temporary folder, for the file chooser to hand back.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(photo));
    CBioFormViewFixture fixture(2);
    fixture.Show(kBioFormViewPedigree);
    fixture.View()->SetHelpPageName(QStringLiteral("design_croppingpics.html"));
    CTestFileChooserScope chooser(photo);
    // The callback presses the photo tab's select button, which takes the chooser's file, then
    // accepts.
    CTestDialogRunnerScope dialogs([](QDialog &dialog) {
        dynamic_cast<CCmnThemedFormBoxGenericPropertiesTabsMixin &>(dialog)
            .PhotoTab()->Panel()->PicCtrl()->SelectButton()->click();
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope messages;
    // OK with the second argument set; the second half relies on this to silence the warning.
    messages.Answer(QMessageBox::Ok, true);
    const QPoint position(210, 160);

    QVERIFY(fixture.View()->Boxes().BoxSettings().AncestorsBox(position));

    QCOMPARE(messages.Requests().size(), 1);
    const CCmnMessageBoxRequest &notice = messages.Requests().first();
    QCOMPARE(notice.m_Options.m_MessageId, CmnPhotoCropWarningMessageId);
    QCOMPARE(notice.m_Options.m_Position, position);
    QVERIFY2(notice.m_Text.contains(QStringLiteral("a photo for the ancestor")), qPrintable(notice.m_Text));
    QVERIFY2(notice.m_Text.contains(QStringLiteral("the box in which it is displayed")), qPrintable(notice.m_Text));

    // Silenced by the user: a new photo says nothing.
    fixture.View()->SetHelpPageName(QStringLiteral("design_croppingpics.html"));
    // The ancestors box data is cleared, so the same photo is new again to the dialog.
    DataOf(fixture.m_Themes->m_BaseTheme, fixture.View()->Kinds().FormWithAncestryPanels()->DataEltName()) = {};
    QVERIFY(fixture.View()->Boxes().BoxSettings().AncestorsBox(position));
    // Still one request: the silenced warning was not shown again.
    QCOMPARE(messages.Requests().size(), 1);
}

// With the cover sheet shown, launchers for the pedigree, the trial mating and a generation report
// failure and open no dialog.
void TestBioRegBoxSettingsCommands::launcherWithoutItsFormDoesNothing()
{
    CBioFormViewFixture fixture(2);
    fixture.Show(kBioFormViewCoverSheet);
    CTestDialogRunnerScope dialogs;
    QVERIFY(!fixture.View()->Boxes().BoxSettings().PedigreeTitle(QPoint(-1, -1)));
    QVERIFY(!fixture.View()->Boxes().BoxSettings().TrialMatingDamPic(QPoint(-1, -1)));
    QVERIFY(!fixture.View()->Host().EditAncestorCellGenOfGensSettings(QPoint(-1, -1), 0));
    QCOMPARE(dialogs.Titles(), QStringList());
}

QTEST_MAIN(TestBioRegBoxSettingsCommands)
#include "tst_bioregboxsettingscommands.moc"
