/*
 * Tests the settings commands that open one property dialog for each skeleton box of a themed form
 * view: form defaults, background, header, footer and the ornaments. Each test builds a CFixture
 * view and sets up scopes that record dialog titles, message-box requests and file choices. It
 * then runs a command through RunSettingsCommand or a side-panel action. It checks the titles
 * recorded, the theme set before and after, the count of SettingsModified and any warnings. The
 * scopes are created before the command runs, so the command's dialogs and messages reach them
 * rather than the screen.
 */
#include "cmnthemedforminterface.h"

#include "cmncombobox.h"
#include "cmnformboxevent.h"
#include "cmnformbox.h"
#include "cmnformboxpropertiespanel.h"
#include "cmnformboxpropertiestab.h"
#include "cmnmenu.h"
#include "cmnmessageboxpresenter.h"
#include "cmnpicctrl.h"
#include "cmnpushbutton.h"
#include "cmnthemedform.h"
#include "cmnthemedformboxgenericpropertiestabsmixin.h"
#include "cmnthemeset.h"
#include "cmnthemesnamescombobox.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"
#include "themedforminterfacetesting.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Runs one of the settings commands by its name in the tables.
bool RunSettingsCommand(CTestInterface &view, const QString &command, const QPoint &position)
{
    // Built alone on the view, as the box commands build theirs.
    CCmnThemedFormBoxSettingsCommands commands(view);
    // Each string matches a command name used in the data tables. Any string not matched,
    // including "right footer ornament", falls through to the footer ornament command for the
    // view's right footer ornament.
    if (command == QStringLiteral("defaults"))
        return commands.EditFormDefaults(position);
    if (command == QStringLiteral("root"))
        return commands.EditRootSettings(position);
    if (command == QStringLiteral("header"))
        return commands.EditHeaderSettings(position);
    if (command == QStringLiteral("footer"))
        return commands.EditFooterSettings(position);
    // The ornament commands also take their box name from view.m_Names, so clearing
    // m_LeftHeaderOrnament leaves this command without a box.
    if (command == QStringLiteral("left header ornament"))
        return commands.EditHeaderOrnamentSettings(position, view.m_Names.m_LeftHeaderOrnament);
    return commands.EditFooterOrnamentSettings(position, view.m_Names.m_RightFooterOrnament);
}

} // namespace

// The settings commands of the skeleton's boxes (form defaults, background, header,
// footer, ornaments): each needs its box, titles its dialog, stores an edited copy
// of the theme on OK and keeps it on Cancel, and warns once of a new picture's cropping.
class TestCmnThemedFormBoxSettingsCommands : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Calls the shared set-up for themed-form view tests once, before any test function runs.
    void initTestCase();
    void init();
    void cleanup();

    void formDefaultsTitleFollowsKindLabel_data();
    void formDefaultsTitleFollowsKindLabel();
    void settingsCommandsNeedTheirBox_data();
    void settingsCommandsNeedTheirBox();
    void settingsDialogOkStoresCancelKeeps_data();
    void settingsDialogOkStoresCancelKeeps();
    void newPictureWarnsOfCropping_data();
    void newPictureWarnsOfCropping();
    void rendersSettingsDialogsAndMenus();

private:
    // A new settings scope is made in init and dropped in cleanup, so each test function runs
    // inside its own scope.
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestCmnThemedFormBoxSettingsCommands::initTestCase()
{
    OrvInitThemedFormInterfaceTests();
}

void TestCmnThemedFormBoxSettingsCommands::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
}

void TestCmnThemedFormBoxSettingsCommands::cleanup()
{
    m_Settings.reset();
}

void TestCmnThemedFormBoxSettingsCommands::formDefaultsTitleFollowsKindLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<QString>("title");
    // The action text keeps the label as the menu shows it, with the ampersand doubled so it is
    // not read as a mnemonic. The dialog title shows a single ampersand. An empty label falls back
    // to "Form Defaults".
    QTest::newRow("pedigree") << "Pedigree" << "Pedigree Defaults" << "Pedigree Defaults";
    QTest::newRow("no label") << "" << "Form Defaults" << "Form Defaults";
    QTest::newRow("user's label") << kUserName << "Smith && Jones <UK> Defaults" << "Smith & Jones <UK> Defaults";
}

void TestCmnThemedFormBoxSettingsCommands::formDefaultsTitleFollowsKindLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, actionText);
    QFETCH(QString, title);
    CFixture fixture;
    fixture.Show(label);
    CTestInterface &view = fixture.m_Interface;
    CCmnThemedFormSidePanel &panel = view.SidePanel();
    CTestDialogRunnerScope dialogs;

    // Triggering the side-panel action runs the same defaults command as
    // RunSettingsCommand("defaults"), and the dialog runner scope records the title.
    panel.PropsAction(CCmnThemedFormSidePanel::PropsDefault)->trigger();

    QCOMPARE(panel.PropsAction(CCmnThemedFormSidePanel::PropsDefault)->text(), actionText);
    QCOMPARE(dialogs.Titles(), QStringList{title});
}

void TestCmnThemedFormBoxSettingsCommands::settingsCommandsNeedTheirBox_data()
{
    // When missing is "box", the root and left header ornament names are cleared and the header
    // and footer flags are turned off. When it is "form", no form is shown. In either case the
    // command must return false and open no dialog.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("title");

    QTest::newRow("form defaults") << "defaults" << "" << "Pedigree Defaults";
    QTest::newRow("form defaults, no form") << "defaults" << "form" << "";
    QTest::newRow("root") << "root" << "" << "Background Settings";
    QTest::newRow("root, unnamed") << "root" << "box" << "";
    QTest::newRow("header") << "header" << "" << "Header Settings";
    QTest::newRow("header, no header flag") << "header" << "box" << "";
    QTest::newRow("footer") << "footer" << "" << "Footer Settings";
    QTest::newRow("footer, no footer flag") << "footer" << "box" << "";
    QTest::newRow("header ornament") << "left header ornament" << "" << "Smith & Jones <UK> Settings";
    QTest::newRow("header ornament, unnamed") << "left header ornament" << "box" << "";
    QTest::newRow("footer ornament") << "right footer ornament" << "" << "Stamp Settings";
    QTest::newRow("footer ornament, no form") << "right footer ornament" << "form" << "";
}

void TestCmnThemedFormBoxSettingsCommands::settingsCommandsNeedTheirBox()
{
    QFETCH(QString, command);
    QFETCH(QString, missing);
    QFETCH(QString, title);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    // The names are cleared before Show, so the form is built without these boxes.
    if (missing == QStringLiteral("box")) {
        view.m_Names.m_Root = CCmnThemedFormBoxName();
        view.m_Names.m_HasHeader = false;
        view.m_Names.m_HasFooter = false;
        view.m_Names.m_LeftHeaderOrnament = CCmnThemedFormBoxName();
    }
    // Without Show there is no form, so the defaults and footer ornament commands have nothing to
    // edit.
    if (missing != QStringLiteral("form"))
        fixture.Show();
    // A copy of the theme set, taken before the command, is compared afterwards to show that
    // nothing was stored.
    const CCmnThemeSet before = *view.ThemeApplier().Themes();
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);
    CTestMessageBoxScope messages;
    CTestDialogRunnerScope dialogs;

    // The command returns true exactly when a title is expected, meaning it found its box and ran
    // its dialog.
    QCOMPARE(RunSettingsCommand(view, command, QPoint(-1, -1)), !title.isEmpty());

    QCOMPARE(dialogs.Titles(), title.isEmpty() ? QStringList() : QStringList{title});
    // Cancelled or not shown: nothing changes and nobody is told.
    QCOMPARE(*view.ThemeApplier().Themes(), before);
    QCOMPARE(modified.count(), 0);
    QVERIFY(messages.Requests().isEmpty());
}

void TestCmnThemedFormBoxSettingsCommands::settingsDialogOkStoresCancelKeeps_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("elements");

    // elements lists the theme element names the form is told to apply after OK. The header and
    // the defaults each apply one element, and an ornament applies a layout element and a data
    // element. Cancel applies nothing.
    QTest::newRow("header, OK") << "header" << true << QStringList{"CMN-HEADER"};
    QTest::newRow("header, Cancel") << "header" << false << QStringList();
    QTest::newRow("form defaults, OK") << "defaults" << true << QStringList{"CMN-DEFAULT"};
    QTest::newRow("ornament, OK") << "left header ornament" << true
                                  << QStringList{"TEST-LEFTHEADER-LAYOUT", "TEST-LEFTHEADER-DATA"};
    QTest::newRow("ornament, Cancel") << "left header ornament" << false << QStringList();
}

void TestCmnThemedFormBoxSettingsCommands::settingsDialogOkStoresCancelKeeps()
{
    QFETCH(QString, command);
    QFETCH(bool, accept);
    QFETCH(QStringList, elements);
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    // A named theme "Show" is made current, so an edit lands in m_NamedThemes and the base theme
    // stays empty, as the last check requires.
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    themes->m_NamedThemes.insert(QStringLiteral("Show"), CCmnTheme());
    themes->SelectTheme(QStringLiteral("Show"));
    view.SetThemes(themes);
    fixture.Show();
    // Clears the applications the form recorded during Show, so only those made by the command are
    // compared.
    view.Form()->m_Applied.clear();
    const CCmnThemeSet before = *themes;
    QSignalSpy modified(&view, &CCmnThemedFormInterface::SettingsModified);
    // Each dialog is either accepted through OrvAcceptDialog or rejected, as the row says.
    CTestDialogRunnerScope dialogs([accept](QDialog &dialog) {
        return accept ? OrvAcceptDialog(dialog) : int(QDialog::Rejected);
    });

    QVERIFY(RunSettingsCommand(view, command, QPoint(-1, -1)));

    QCOMPARE(view.Form()->m_Applied, elements);
    QCOMPARE(modified.count(), accept ? 1 : 0);
    if (!accept) {
        QCOMPARE(*themes, before);
        return;
    }
    // The dialog edited a copy of the current theme, which now holds its elements.
    QStringList stored = themes->m_NamedThemes.value(QStringLiteral("Show")).Elements().keys();
    // Both lists are sorted before they are compared, so only which names are stored matters, not
    // their order.
    stored.sort();
    QStringList expected = elements;
    expected.sort();
    QCOMPARE(stored, expected);
    // While a named theme is current, an edit never reaches the base theme.
    QVERIFY(themes->m_BaseTheme.Elements().isEmpty());
}

void TestCmnThemedFormBoxSettingsCommands::newPictureWarnsOfCropping_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("whatWasSet");
    QTest::addColumn<QString>("whatItMustMatch");
    // whatWasSet is looked for inside the message's HTML, so the ornament's name appears escaped
    // there. whatItMustMatch names what the picture has to fit.
    QTest::newRow("root") << "root" << "a background photo" << "the paper";
    QTest::newRow("ornament") << "left header ornament" << "a smith &amp; jones &lt;uk&gt; photo"
                              << "the box in which it is displayed";
}

void TestCmnThemedFormBoxSettingsCommands::newPictureWarnsOfCropping()
{
    QFETCH(QString, command);
    QFETCH(QString, whatWasSet);
    QFETCH(QString, whatItMustMatch);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    // A 40x20 picture saved in a temporary folder gives the file chooser a real file to return.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(photo));
    CFixture fixture;
    fixture.Show();
    CTestInterface &view = fixture.m_Interface;
    view.SetHelpPageName(QStringLiteral("design_croppingpics.html"));
    // The chooser scope answers each file request with the photo's path.
    CTestFileChooserScope chooser(photo);
    CTestDialogRunnerScope dialogs([](QDialog &dialog) {
        // Only dialogs with the generic properties tabs get the picture, and any other dialog is
        // rejected. Clicking the photo panel's select button fetches the photo through the chooser
        // before OK.
        auto *tabs = dynamic_cast<CCmnThemedFormBoxGenericPropertiesTabsMixin *>(&dialog);
        if (!tabs)
            return int(QDialog::Rejected);
        tabs->PhotoTab()->Panel()->PicCtrl()->SelectButton()->click();
        return OrvAcceptDialog(dialog);
    });
    CTestMessageBoxScope messages;
    // A set position lets the test check that the warning is placed at the point the command was
    // given.
    const QPoint position(210, 160);

    QVERIFY(RunSettingsCommand(view, command, position));

    QCOMPARE(messages.Requests().size(), 1);
    const CCmnMessageBoxRequest &notice = messages.Requests().first();
    // The warning carries its own message id, which the message scope uses to tell it apart.
    QCOMPARE(notice.m_Options.m_MessageId, CmnPhotoCropWarningMessageId);
    QCOMPARE(notice.m_Options.m_Position, position);
    QVERIFY2(notice.m_Text.contains(QStringLiteral("<p>You have set %1.</p>").arg(whatWasSet)),
             qPrintable(notice.m_Text));
    QVERIFY2(notice.m_Text.contains(whatItMustMatch), qPrintable(notice.m_Text));

    // A second OK with the picture already there says nothing.
    QVERIFY(RunSettingsCommand(view, command, position));
    // Still one request: on the second run the picture was already set, so no warning was given.
    QCOMPARE(messages.Requests().size(), 1);
}

void TestCmnThemedFormBoxSettingsCommands::rendersSettingsDialogsAndMenus()
{
    CFixture fixture;
    CTestInterface &view = fixture.m_Interface;
    // Two named themes, one of them with a long name, make the themes list drawn later hold more
    // than the base entry.
    auto themes = QSharedPointer<CCmnThemeSet>::create();
    themes->m_NamedThemes.insert(kUserName, CCmnTheme());
    themes->m_NamedThemes.insert(kLongName, CCmnTheme());
    themes->SelectTheme(kUserName);
    view.SetThemes(themes);
    fixture.Show(kUserName);
    QStringList drawn;
    // Each dialog is rendered to a numbered file and then rejected. A title is collected only when
    // the render succeeded, so the comparison below also shows that every dialog was drawn.
    CTestDialogRunnerScope dialogs([&drawn](QDialog &dialog) {
        const QString file = QStringLiteral("themedform-dialog-%1.png").arg(drawn.size());
        if (OrvRenderForReview(dialog, QSize(), file))
            drawn << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    for (const QString &command :
         QStringList{"defaults", "root", "header", "left header ornament", "right footer ornament"})
        QVERIFY(RunSettingsCommand(view, command, QPoint(-1, -1)));
    // The titles follow the order of the command list. The defaults dialog takes the label passed
    // to Show.
    QCOMPARE(drawn, (QStringList{"Smith & Jones <UK> Defaults", "Background Settings", "Header Settings",
                                 "Smith & Jones <UK> Settings", "Stamp Settings"}));

    int menus = 0;
    // The menu runner is replaced so each context menu is grabbed to a numbered file. Returning no
    // action leaves the menu's commands unrun.
    const TCmnMenuRunner previous = CmnSetMenuRunner([&menus](CCmnMenu &menu, const std::optional<QPoint> &) {
        menu.adjustSize();
        if (OrvKeepForReview(menu.grab().toImage(), QStringLiteral("themedform-menu-%1.png").arg(menus)))
            ++menus;
        return static_cast<QAction *>(nullptr);
    });
    // One context-menu event is sent through the view's box handler, first for the left header
    // ornament and then for the footer.
    QGraphicsSceneContextMenuEvent context(QEvent::GraphicsSceneContextMenu);
    CCmnFormBoxEvent event;
    event.m_Kind = CCmnFormBoxEvent::ContextMenu;
    event.m_ContextEvent = &context;
    for (const qint32 id : {view.Form()->LeftHeaderOrnamentId(), view.Form()->FooterId()}) {
        event.m_BoxId = id;
        QVERIFY(view.HandleBoxEvent(&event));
    }
    // The previous runner is restored before the comparison, so a failing check does not leave the
    // replacement installed.
    CmnSetMenuRunner(previous);
    QCOMPARE(menus, 2);

    CCmnComboBox *combo = view.SidePanel().ThemesComboBox()->ComboBox();
    // The popup has to be open for the window of its list view to be grabbed.
    combo->showPopup();
    QVERIFY(OrvKeepForReview(combo->view()->window()->grab().toImage(), QStringLiteral("themedform-themes.png")));
    combo->hidePopup();
}

QTEST_MAIN(TestCmnThemedFormBoxSettingsCommands)
#include "tst_cmnthemedformboxsettingscommands.moc"
