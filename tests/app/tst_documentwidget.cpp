/*
 * Tests the document widget that hosts the register's forms, with the widget placed in a test main
 * window. Each test builds a CFixture, makes a document with NewDocument and hands it over with
 * Install. It then checks what the widget and its single form controller hold: the register link,
 * the copies of the settings and sticky states, and the modified flags. Further tests cover drag
 * and drop, the table commands, terminology clashes and rendered charts. initTestCase sets up the
 * framework and the program-wide settings once. init and cleanup give every test a fresh settings
 * scope and terminology, and tear them down in reverse order.
 */
#include "documentwidget.h"

#include "../bio/document/oldthemetesting.h"
#include "../bio/reg/bioregtesting.h"
#include "bioinbreedingsettings.h"
#include "bioreg.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregthemedforminterface.h"
#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnpagesetup.h"
#include "cmnrememberedvalues.h"
#include "cmnsystemsettings.h"
#include "cmnthemeset.h"
#include "document.h"
#include "ignoreaccentssetting.h"
#include "oldthemeset.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmainwindow.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Name of the one user field that SettingsWithBreederField adds; changingSettings checks whether a
// stored value for it survives a change of settings.
const QString kBreeder = QStringLiteral("Breeder");

// Settings whose field list holds one user field. RefreshBuiltInFields is called after
// SetUserFields, just as changingSettings does when it later empties the user fields.
CDocumentSettings SettingsWithBreederField()
{
    CDocumentSettings settings;
    CCmnRegUserFieldSet fields;
    fields.AddField(kBreeder, CCmnRegUserField(1, CCmnRegFieldDef()));
    settings.m_FieldsSettings.SetUserFields(fields);
    settings.RefreshBuiltInFields();
    return settings;
}

// The animal and its ancestors over the given generations, each named after
// its place in the chart (the subject 1, the parents of n at 2n and 2n + 1) and
// long enough to be cut in the chart's cells.
int AddWithAncestors(CBioReg &reg, const QString &name, int sex, int generations, int place = 1)
{
    // At the last generation sire and dam stay 0, so the oldest animals are stored without
    // parents. For four generations the call stores 1 + 2 + 4 + 8 = 15 animals, the count
    // rendersAFourGenerationPedigree checks.
    int sire = 0;
    int dam = 0;
    if (generations > 1) {
        // Both parents are stored before the child, because AddAnimal needs their ids. Sires get
        // sex 1 and dams sex 2. The places follow 2n and 2n + 1, so the subject at 1 has its sire
        // at 2, and that sire's parents are at 4 and 5.
        sire = AddWithAncestors(reg, QStringLiteral("Brackenfield Champion %1").arg(2 * place), 1, generations - 1,
                                2 * place);
        dam = AddWithAncestors(reg, QStringLiteral("Lady Gwendolyn of the Long Meadow %1").arg(2 * place + 1), 2,
                               generations - 1, 2 * place + 1);
    }
    return AddAnimal(reg, name, sex, sire, dam);
}

// A window with the document widget as its central widget, as the program has it.
struct CFixture
{
    // m_Window is declared before m_Widget, so it is already constructed when the initializer
    // takes its address for the widget's parent.
    CFixture()
        : m_Widget(new CDocumentWidget(&m_Window, {}))
    {
        m_Window.setCentralWidget(m_Widget);
    }

    // Animals alternate sex by index: with 3 animals they get sexes 1, 2 and 1. The flag is
    // cleared at the end because storing records marks the document modified (see
    // installingShowsTheRememberedForm), and tests expect a clean start.
    QSharedPointer<CDocument> NewDocument(int animals = 0)
    {
        auto document = QSharedPointer<CDocument>::create(false);
        for (int i = 1; i <= animals; ++i)
            AddAnimal(*document->GetRegister(), QStringLiteral("Animal %1").arg(i), i % 2 ? 1 : 2);
        document->SetModified(false);
        return document;
    }

    // Default settings and sticky states stand in for a file opened with nothing remembered; the
    // first argument to InstallDocument is always null here.
    void Install(const QSharedPointer<CDocument> &document, const CDocumentSettings &settings = CDocumentSettings(),
                 const CDocumentStickyStates &states = CDocumentStickyStates())
    {
        m_Widget->InstallDocument(nullptr, document, settings, states);
    }

    // Dereferences the widget's form controller without a check; every test expects the widget to
    // create it in its constructor.
    CBioRegThemedFormInterface &Controller() const { return *m_Widget->FormController(); }

    CTestMainWindow m_Window;
    CDocumentWidget *m_Widget;
};

// Builds a list of local-file URLs as a drag would carry them. The caller owns the returned
// object, which dropsOpenOneDocumentOnly holds in a unique_ptr while both events use it.
QMimeData *FileUrls(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

class TestDocumentWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostsTheThreeFormsThroughOneController();
    void installingShowsTheRememberedForm();
    void installingNoDocumentDisablesTheForms();
    void onlyTheDocumentsRegisterMarksItModified();
    void changingSettings_data();
    void changingSettings();
    void activatedFormIsRememberedForTheFile();
    void dropsOpenOneDocumentOnly_data();
    void dropsOpenOneDocumentOnly();
    void tableCommandsNeedADocument_data();
    void tableCommandsNeedADocument();
    void reportsFieldNamesThatClashWithTheTerminology();
    void rendersAFourGenerationPedigree();
    void rendersConvertedOlderThemes();
    void paintsAHugeNameCheaply_data();
    void paintsAHugeNameCheaply();

private:
    // Recreated in init and reset in cleanup, so no test sees settings that another wrote.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

// The framework is initialised before the settings objects are created. The "orv" extension
// registered here is what the drop test relies on to tell a document from a .csv file.
void TestDocumentWidget::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    CmnInitFramework(descriptor);
    CmnGetAppDescriptor().m_DocumentExtensions = {QStringLiteral("orv")};
    CmnCreateSystemSettings();
    CmnCreateRememberedValues();
    CreateIgnoreAccentsSetting();
    BioCreateInbreedingSettings();
}

// Terminology is created per test because reportsFieldNamesThatClashWithTheTerminology renames a
// term, and cleanup destroys it again.
void TestDocumentWidget::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    BioCreateTerminology();
}

void TestDocumentWidget::cleanup()
{
    BioDestroyTerminology();
    m_Settings.reset();
}

// The three form kinds are registered in the order Pedigree, Cover Sheet, Trial Mating, and all go
// through one interface. That order is what activatedFormIsRememberedForTheFile relies on when it
// picks index 1.
void TestDocumentWidget::hostsTheThreeFormsThroughOneController()
{
    CFixture fixture;
    const QList<CCmnInterfaceKindRegistration> &kinds = fixture.m_Widget->Registrations();
    QCOMPARE(kinds.size(), 3);
    const QStringList expected{"Pedigree/PEDIGREE", "Cover Sheet/COVERSHEET", "Trial Mating/TRIALMATING"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(kinds.at(i).m_Label + QLatin1Char('/') + kinds.at(i).m_Kind, expected.at(i));
        QCOMPARE(kinds.at(i).m_InterfaceName, QStringLiteral("BIOREGTHEMEDFORMINTERFACE"));
    }
    QCOMPARE(fixture.m_Widget->Interfaces().size(), 1);
    QCOMPARE(fixture.Controller().objectName(), QStringLiteral("biothemedforminterface"));
    QCOMPARE(fixture.Controller().HelpPageName(), QStringLiteral("design_croppingpics.html"));
    QCOMPARE(fixture.m_Widget->HasDocument(), false);
    QCOMPARE(fixture.m_Widget->acceptDrops(), true);

    // The controller's report of a changed form setting reaches the window's flag.
    QCOMPARE(fixture.m_Widget->IsSettingsModified(), false);
    // The signal is emitted directly, without a real form change, to show that the widget's
    // connection alone sets its flag.
    Q_EMIT fixture.Controller().SettingsModified();
    QCOMPARE(fixture.m_Widget->IsSettingsModified(), true);
}

// Installing clears a settings-modified flag left set from before, selects the remembered form
// kind, and leaves the document open and unmodified.
void TestDocumentWidget::installingShowsTheRememberedForm()
{
    CFixture fixture;
    const QSharedPointer<CDocument> document = fixture.NewDocument(3);
    CDocumentSettings settings;
    settings.m_PedigreeSettings->m_Generations = 5;
    CDocumentStickyStates states;
    states.m_SelectedKind = QStringLiteral("COVERSHEET");
    states.m_CoverSheet->m_SubjectRecNo = 2;
    // Set beforehand so the check after Install proves that installing resets the flag.
    fixture.m_Widget->SetSettingsModified(true);

    fixture.Install(document, settings, states);

    QCOMPARE(fixture.m_Widget->HasDocument(), true);
    QCOMPARE(fixture.m_Widget->IsSettingsModified(), false);
    QCOMPARE(fixture.m_Widget->IsInterfacesEnabled(), true);
    QCOMPARE(fixture.Controller().CurrentKind(), QStringLiteral("COVERSHEET"));
    QCOMPARE(fixture.Controller().Kinds().BioReg(), document->GetRegister());
    QCOMPARE(document->IsOpen(), true);
    QCOMPARE(document->IsModified(), false);
    // The forms work on the widget's own copies, which are handed over as they are.
    QCOMPARE(fixture.Controller().Kinds().PedigreeSettings(), fixture.m_Widget->Settings().m_PedigreeSettings);
    // Pointer comparison: the controller shares the widget's own pedigree settings object, not the
    // caller's, while its value of 5 is carried over.
    QVERIFY(fixture.Controller().Kinds().PedigreeSettings() != settings.m_PedigreeSettings);
    QCOMPARE(fixture.Controller().Kinds().PedigreeSettings()->m_Generations, 5);
    QCOMPARE(fixture.Controller().Kinds().CoverSheetStickyState(), fixture.m_Widget->StickyStates().m_CoverSheet);
    QCOMPARE(fixture.Controller().Kinds().CoverSheetStickyState()->m_SubjectRecNo, 2);
    // The caller's sticky states are left as they were.
    QCOMPARE(states.m_CoverSheet->m_SubjectRecNo, 2);

    // The name contains an ampersand and angle brackets. Storing it after installation must mark
    // the document modified through the widget's link to the register.
    CBioRegRecord added(QStringLiteral("Smith & Jones <UK>"), document->GetRegister().data());
    document->GetRegister()->StoreNewRecord(added);
    QCOMPARE(document->IsModified(), true);
}

void TestDocumentWidget::installingNoDocumentDisablesTheForms()
{
    CFixture fixture;
    const QSharedPointer<CDocument> document = fixture.NewDocument(2);
    fixture.Install(document);
    QCOMPARE(fixture.m_Widget->CurrentInterfaceName(), QStringLiteral("BIOREGTHEMEDFORMINTERFACE"));

    // Installing null detaches the forms: they are disabled, no interface is current, and the
    // controller's register is cleared.
    fixture.Install(nullptr);

    QCOMPARE(fixture.m_Widget->HasDocument(), false);
    QCOMPARE(fixture.m_Widget->IsInterfacesEnabled(), false);
    QCOMPARE(fixture.m_Widget->CurrentInterfaceName(), QString());
    QVERIFY(fixture.Controller().Kinds().BioReg().isNull());
    // The register the window let go of no longer reaches the widget.
    AddAnimal(*document->GetRegister(), QStringLiteral("Late arrival"), 2);
    // The document stays unmodified because the widget no longer listens to that register.
    QCOMPARE(document->IsModified(), false);
}

void TestDocumentWidget::onlyTheDocumentsRegisterMarksItModified()
{
    CFixture fixture;
    const QSharedPointer<CDocument> document = fixture.NewDocument();
    fixture.Install(document);
    CBioReg foreign(BioTestDefaultFieldsSettings());
    // The foreign register's signal reaches the same slot as the document's register, so the slot
    // itself must tell the registers apart.
    QObject::connect(&foreign, &CCmnReg::RegModified, fixture.m_Widget, &CDocumentWidget::Slot_RegModified);
    AddAnimal(foreign, QStringLiteral("Stranger"), 1);
    // A null register must be ignored like a foreign one.
    fixture.m_Widget->Slot_RegModified(nullptr);
    QCOMPARE(document->IsModified(), false);
    fixture.m_Widget->Slot_RegModified(document->GetRegister().data());
    QCOMPARE(document->IsModified(), true);
}

// The first row hands back equal settings: nothing is flagged and the stored value stays. The
// second row drops the user field, which flags the settings and leaves the record's value empty.
void TestDocumentWidget::changingSettings_data()
{
    QTest::addColumn<bool>("keepBreederField");
    QTest::addColumn<bool>("settingsModified");
    QTest::addColumn<QString>("breederValue");
    QTest::newRow("equal settings") << true << false << QStringLiteral("Smith & Jones <UK>");
    QTest::newRow("field removed") << false << true << QString();
}

// The record's value is written after installation, so it exists only in the register and depends
// on whether the new settings still contain the field.
void TestDocumentWidget::changingSettings()
{
    QFETCH(bool, keepBreederField);
    QFETCH(bool, settingsModified);
    QFETCH(QString, breederValue);
    CFixture fixture;
    const QSharedPointer<CDocument> document = fixture.NewDocument();
    const CDocumentSettings withField = SettingsWithBreederField();
    fixture.Install(document, withField);
    const int id = AddAnimal(*document->GetRegister(), QStringLiteral("Rex"), 1);
    ReplaceWith(*document->GetRegister(), id,
                [](CBioRegRecord &record) { record.SetValue(1, 0, QStringLiteral("Smith & Jones <UK>")); });
    // The forms are made to forget their settings; a change of settings hands
    // the widget's back in any case.
    fixture.Controller().ResetComponentSettings();

    CDocumentSettings changed;
    // Starts from the widget's current settings, so the "equal settings" row passes settings that
    // compare equal to the installed ones.
    fixture.m_Widget->GetSettings(changed);
    if (!keepBreederField) {
        changed.m_FieldsSettings.SetUserFields(CCmnRegUserFieldSet());
        changed.RefreshBuiltInFields();
    }
    fixture.m_Widget->SetSettings(nullptr, changed);

    QCOMPARE(fixture.m_Widget->IsSettingsModified(), settingsModified);
    QCOMPARE(document->GetRegister()->GetBioRecord(id)->GetValue(1, 0).toString(), breederValue);
    // Even after ResetComponentSettings, the controller holds the widget's pedigree settings again
    // after SetSettings.
    QCOMPARE(fixture.Controller().Kinds().PedigreeSettings(), fixture.m_Widget->Settings().m_PedigreeSettings);
    QCOMPARE(fixture.m_Widget->IsInterfacesEnabled(), true);
}

// A new installation selects PEDIGREE; changing the selector updates both the controller's kind
// and the widget's sticky states at once.
void TestDocumentWidget::activatedFormIsRememberedForTheFile()
{
    CFixture fixture;
    fixture.Install(fixture.NewDocument(2));
    QCOMPARE(fixture.m_Widget->StickyStates().m_SelectedKind, QStringLiteral("PEDIGREE"));
    QVERIFY(fixture.m_Widget->Selector());
    fixture.m_Widget->Selector()->setCurrentIndex(1);
    QCOMPARE(fixture.Controller().CurrentKind(), QStringLiteral("COVERSHEET"));
    QCOMPARE(fixture.m_Widget->StickyStates().m_SelectedKind, QStringLiteral("COVERSHEET"));

    CDocumentStickyStates states = fixture.m_Widget->StickyStates();
    // After the exchange, the remembered values hold the selected kind under the file name with
    // "_formselect" appended.
    states.Exchange(false, QStringLiteral("Smith & Jones <UK> kennel"));
    QCOMPARE(CmnGetRememberedValues()->Value(QStringLiteral("Smith & Jones <UK> kennel_formselect")).toString(),
             QStringLiteral("COVERSHEET"));
}

// Only a single file with the document extension is accepted. A .csv file and a pair of documents
// are both refused.
void TestDocumentWidget::dropsOpenOneDocumentOnly_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("opened");
    QTest::newRow("one document") << QStringList{"/breeders/Smith & Jones <UK>.orv"}
                                  << "/breeders/Smith & Jones <UK>.orv";
    QTest::newRow("delimited text") << QStringList{"/breeders/dogs.csv"} << QString();
    QTest::newRow("two documents") << QStringList{"/a.orv", "/b.orv"} << QString();
}

// The drag-enter result and the signal must agree: an accepted drag emits the dropped path exactly
// once, and a refused drag emits nothing.
void TestDocumentWidget::dropsOpenOneDocumentOnly()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, opened);
    CFixture fixture;
    QSignalSpy dropped(fixture.m_Widget, &CDocumentWidget::SignalFileNameDropped);
    const std::unique_ptr<QMimeData> data(FileUrls(paths));

    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The flag is cleared first, so isAccepted afterwards reports only what the widget's handler
    // decided.
    enter.setAccepted(false);
    QCoreApplication::sendEvent(fixture.m_Widget, &enter);
    QCOMPARE(enter.isAccepted(), !opened.isEmpty());

    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fixture.m_Widget, &drop);
    QCOMPARE(dropped.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QCOMPARE(dropped.constFirst().constFirst().toString(), opened);
}

// The command numbers map to the switch in tableCommandsNeedADocument: 0 exports, 1 prints and 2
// previews. Export asks for a file, while both print commands open a column-selection dialog with
// its own title.
void TestDocumentWidget::tableCommandsNeedADocument_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("choosers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::newRow("export") << 0 << 1 << QStringList();
    QTest::newRow("print") << 1 << 0 << QStringList{"Print Data - Select Columns"};
    QTest::newRow("print preview") << 2 << 0 << QStringList{"Print Preview Data - Select Columns"};
}

void TestDocumentWidget::tableCommandsNeedADocument()
{
    QFETCH(int, command);
    QFETCH(int, choosers);
    QFETCH(QStringList, dialogs);
    CFixture fixture;
    // These scopes intercept message boxes, file choosers and dialogs. Each records its requests,
    // so the test sees what the widget asked for without any window appearing. The chooser answers
    // with an empty path.
    CTestMessageBoxScope boxes;
    CTestFileChooserScope chooser{QString()};
    CTestDialogRunnerScope runner;
    const auto run = [&] {
        switch (command) {
        case 0:
            fixture.m_Widget->ExportData();
            break;
        case 1:
            fixture.m_Widget->PrintData();
            break;
        default:
            fixture.m_Widget->PrintPreviewData();
            break;
        }
    };

    // Without a document, no command asks for a file or shows a dialog.
    run();
    QCOMPARE(chooser.Requests().size(), 0);
    QCOMPARE(runner.Titles(), QStringList());

    fixture.Install(fixture.NewDocument(2));
    run();
    QCOMPARE(chooser.Requests().size(), choosers);
    QCOMPARE(runner.Titles(), dialogs);
    QCOMPARE(boxes.Requests().size(), 0);
    // The export chooser is parented to the widget, and its filter offers both PostScript and XML.
    if (choosers) {
        QCOMPARE(chooser.Requests().constFirst().m_Parent, fixture.m_Widget);
        QVERIFY(chooser.Requests().constFirst().m_Filter.contains(QStringLiteral("PostScript files (*.ps)")));
        QVERIFY(chooser.Requests().constFirst().m_Filter.contains(QStringLiteral("XML files [for Excel] (*.xml)")));
    }
}

// Two OK answers are queued because the test expects exactly two clash messages, one before a
// document is installed and one after.
void TestDocumentWidget::reportsFieldNamesThatClashWithTheTerminology()
{
    CFixture fixture;
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::Ok);
    // With the default terminology, no call reports anything, whatever the flag.
    fixture.m_Widget->ApplyAppSettings(false);
    QCOMPARE(boxes.Requests().size(), 0);
    fixture.m_Widget->ApplyAppSettings(true);
    QCOMPARE(boxes.Requests().size(), 0);

    // Renaming the dam's term makes the next call report a clash, and the message names 'Sire' and
    // 'Dam'.
    BioTestUseWords({{kBioTermDam, QStringLiteral("Stud mare")}});
    fixture.m_Widget->ApplyAppSettings(true);
    QCOMPARE(boxes.Requests().size(), 1);
    QVERIFY(boxes.Texts().constFirst().contains(QStringLiteral("'Sire' and 'Dam'")));

    // A document is installed before the next call; the clash is reported once more and the forms
    // stay enabled.
    fixture.Install(fixture.NewDocument(1));
    fixture.m_Widget->ApplyAppSettings(true);
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(fixture.m_Widget->IsInterfacesEnabled(), true);
}

void TestDocumentWidget::rendersAFourGenerationPedigree()
{
    CFixture fixture;
    const QSharedPointer<CDocument> document = fixture.NewDocument();
    // Four generations give the 15 records checked next, with the subject stored last and
    // returned.
    const int subject = AddWithAncestors(*document->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 1, 4);
    QCOMPARE(document->GetRegister()->GetRecordCount(), 15);
    CDocumentStickyStates states;
    states.m_SelectedKind = QStringLiteral("PEDIGREE");
    states.m_Pedigree->m_SubjectRecNo = subject;
    fixture.Install(document, CDocumentSettings(), states);
    QCOMPARE(fixture.Controller().Kinds().PedigreeStickyState()->m_SubjectRecNo, subject);
    // The fixture's window is rendered at 1400 by 900, and the picture is kept under the given
    // name.
    QVERIFY(OrvRenderForReview(fixture.m_Window, QSize(1400, 900), QStringLiteral("documentwidget-pedigree.png")));
}

// A chart designed in an earlier release looks as it did there, not like a
// new document's.
void TestDocumentWidget::rendersConvertedOlderThemes()
{
    // One logo entry and two data entries for the old theme: a header ornament text and a title
    // with size markup around a field reference.
    CTestOldTheme older;
    older.entries = {OldThemeLogoEntry(),
                     OldThemeDataEntry(QStringLiteral("BIO-REGRECORD-LEFTHEADERORNAMENT-DATA"),
                                       QStringLiteral("Smith & Jones <UK> Kennels")),
                     OldThemeDataEntry(QStringLiteral("BIO-REGRECORDANIPED-TITLE-DATA"),
                                       QStringLiteral("{S 120}Bred by Smith & Jones <UK>{/S}\n[#Name]"))};
    CTestOldThemeSet set;
    set.current = older;
    CDocumentSettings converted;
    // The old theme set is written and passed under the "THEMES" key; FromHash must accept it for
    // the converted settings to exist.
    QVERIFY(converted.FromHash({{QStringLiteral("THEMES"), WriteTestOldThemeSet(set)}}));

    // Pass 0 uses default settings and pass 1 the converted ones. Each pass builds its own
    // fixture, which is destroyed before the next pass.
    QImage pictures[2];
    for (int i = 0; i < 2; ++i) {
        CFixture fixture;
        const QSharedPointer<CDocument> document = fixture.NewDocument();
        const int subject = AddWithAncestors(*document->GetRegister(), QStringLiteral("Smith & Jones <UK>"), 1, 4);
        CDocumentStickyStates states;
        states.m_Pedigree->m_SubjectRecNo = subject;
        fixture.Install(document, i ? converted : CDocumentSettings(), states);
        fixture.m_Window.resize(1400, 900);
        fixture.m_Window.show();
        pictures[i] = fixture.m_Window.grab().toImage();
        QVERIFY(OrvKeepForReview(pictures[i], i ? QStringLiteral("documentwidget-converted.png")
                                                : QStringLiteral("documentwidget-default.png")));
    }
    // The two pictures must differ, so the conversion has a visible effect on the chart.
    QVERIFY(pictures[0] != pictures[1]);
}

// The same cost check is run once with each form selected.
void TestDocumentWidget::paintsAHugeNameCheaply_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("the pedigree") << QStringLiteral("PEDIGREE");
    QTest::newRow("the cover sheet") << QStringLiteral("COVERSHEET");
}

// A parent named by a damaged file's cell of two million digits, as the import
// keeps it: the window's first paint of the list and the chart that hold it
// costs about what it costs for a parent of a plain name.
void TestDocumentWidget::paintsAHugeNameCheaply()
{
    QFETCH(QString, kind);
    // Builds a fresh window per call and times showing it plus one grab. Both subject fields point
    // at the pup, so either form kind shows the sire's name.
    const auto firstPaint = [&kind](const QString &sireName) {
        CFixture fixture;
        const QSharedPointer<CDocument> document = fixture.NewDocument(20);
        CBioReg &reg = *document->GetRegister();
        const int sire = AddAnimal(reg, sireName, 1);
        const int subject = AddAnimal(reg, QStringLiteral("Pup"), 1, sire);
        CDocumentStickyStates states;
        states.m_SelectedKind = kind;
        states.m_Pedigree->m_SubjectRecNo = subject;
        states.m_CoverSheet->m_SubjectRecNo = subject;
        fixture.Install(document, CDocumentSettings(), states);
        fixture.m_Window.resize(1400, 900);
        QElapsedTimer timer;
        timer.start();
        fixture.m_Window.show();
        const QImage picture = fixture.m_Window.grab().toImage();
        const qint64 spent = timer.nsecsElapsed();
        // Returns the elapsed nanoseconds and whether the grab produced no image.
        return std::pair{spent, picture.isNull()};
    };
    // The first call is discarded so that one-time start-up costs are not counted against the
    // plain name.
    firstPaint(QStringLiteral("Warm up"));
    const auto [plain, plainNull] = firstPaint(QStringLiteral("1234567890"));
    const auto [huge, hugeNull] = firstPaint(QString(2'000'000, u'7'));
    QVERIFY(!plainNull && !hugeNull);
    // The bound allows ten times the plain cost plus one second. For example, a plain paint of 40
    // ms gives a limit of 1.4 s; the message reports both times in milliseconds.
    QVERIFY2(huge < 10 * plain + 1'000'000'000LL,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(huge / 1000000).arg(plain / 1000000)));
}

QTEST_MAIN(TestDocumentWidget)
#include "tst_documentwidget.moc"
