/*
 * Tests the photo control: a preview that also acts as a click target, Add and Remove buttons, and
 * sliders, flip boxes and a rotation box that adjust the picture. Each case gets a fresh settings
 * scope and a temporary folder holding photos/rex.png; init builds both and cleanup tears them
 * down. The file chooser and message boxes are replaced by scripted versions that record each
 * request. Pictures enter the control through a load exchange or through the chooser, and leave it
 * through a save exchange; Load and Save wrap those exchange calls. The last cases check the crop
 * warning's text and its don't-show-again setting.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnframework.h"
#include "cmnhelplocator.h"
#include "cmnhtmlescape.h"
#include "cmnlabel.h"
#include "cmnmappedfoldersstore.h"
#include "cmnpicctrl.h"
#include "cmnpixmapwidget.h"
#include "cmnpushbutton.h"
#include "cmnshellvalues.h"
#include "cmnslider.h"
#include "cmnsystemsettings.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// initTestCase sets this as the product name, and the crop warning uses it as its title.
const QString kProductName = QStringLiteral("Orvanta Test");
// Settings key under which the control stores the folder of the last chosen photo.
const QString kLastFolder = QStringLiteral("CmnLastPicFolder");

// A 4 x 2 photo, so that a quarter turn shows in the preview's size.
QByteArray PhotoBytes()
{
    // The image is encoded as PNG in memory; with embedding on, the control must hold exactly
    // these bytes.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Fails when the file cannot be opened or when fewer bytes are written than were given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers every file chooser with one path and keeps what it was asked.
class CChooserScript
{
public:
    // Installs a chooser that records each request and returns the answer, keeping the chooser it
    // replaced; the lambda captures this, so the object must not move while it is installed.
    explicit CChooserScript(const QString &answer)
        : m_Previous(CmnSetFileChooser([this, answer](const CCmnFileChooserRequest &request) {
              m_Requests << request;
              return answer;
          }))
    {
    }
    // Restores the previous chooser when the scope ends, so later cases find it unchanged.
    ~CChooserScript() { CmnSetFileChooser(m_Previous); }
    // Copying is deleted: a copy would restore the chooser a second time, and the installed lambda
    // would still point at the original.
    CChooserScript(const CChooserScript &) = delete;
    CChooserScript &operator=(const CChooserScript &) = delete;

    QList<CCmnFileChooserRequest> m_Requests;

private:
    TCmnFileChooser m_Previous;
};

// The smallest host that attaches What's This texts.
class CHelpHost : public QWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
};

// The owner window with the control placed in it, as a tab would place it.
struct CControlWindow
{
    // The control gets the window as its parent and a preview size of 45 x 15; m_Window is
    // declared first, so it already exists at this point.
    CControlWindow()
        : m_Control(&m_Window, QSize(45, 15))
    {
        // The window's own layout takes the control's layout, which makes the control's widgets
        // children of the window, the parent that chooser and message box requests are expected to
        // name.
        auto *layout = new QVBoxLayout(&m_Window);
        layout->addLayout(m_Control.Layout());
    }

    QList<QWidget *> Adjusters() const
    {
        // Every widget that can only be used with a picture; Add and Remove are left out, because
        // their enabled states follow other rules.
        return {m_Control.BrightnessLabel(), m_Control.BrightnessSlider(), m_Control.ContrastLabel(),
                m_Control.ContrastSlider(),  m_Control.GammaLabel(),       m_Control.GammaSlider(),
                m_Control.FlipVerticalBox(), m_Control.FlipHorizontalBox(), m_Control.RotationBox()};
    }

    // The names of the adjusting widgets whose enabled state differs from the one wanted.
    QStringList AdjustersNotEnabled(bool enabled) const
    {
        // An empty list means every adjuster matches; otherwise each mismatch is named by its
        // class, so two sliders may appear under one name.
        QStringList wrong;
        for (QWidget *widget : Adjusters()) {
            if (widget->isEnabled() != enabled)
                wrong << QString::fromLatin1(widget->metaObject()->className());
        }
        return wrong;
    }

    QWidget m_Window;
    CCmnPicCtrl m_Control;
};

void Load(CCmnPicCtrl &control, CCmnPicture picture)
{
    // A copy of the caller's picture is passed, so the exchange never writes into the caller's
    // object; a failed check returns from this helper only, and Qt Test still records it against
    // the running case.
    const CCmnDataExchange load(false);
    QVERIFY(control.ExchangePicture(&load, &picture));
}

CCmnPicture Save(CCmnPicCtrl &control)
{
    CCmnPicture picture;
    const CCmnDataExchange save(true);
    // QVERIFY returns from the enclosing function on failure, which a function returning a picture
    // cannot do; the lambda takes that return instead, so the failure is recorded and an empty
    // picture comes back.
    [&] { QVERIFY(control.ExchangePicture(&save, &picture)); }();
    return picture;
}

} // namespace

class TestCmnPicCtrl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newControlShowsPromptAndNothingToAdjust();
    void promptNamesTheSelectText_data();
    void promptNamesTheSelectText();
    void choosingEmbedsOrLinks_data();
    void choosingEmbedsOrLinks();
    void choosingStartsInLastFolder();
    void choosingNothingUsableChangesNothing_data();
    void choosingNothingUsableChangesNothing();
    void undecodableFileWarnsAndKeepsPicture();
    void loadShowsAdjustmentsWithoutChangingThem();
    void adjustingChangesPictureAndPreview();
    void removeResetsAdjustments();
    void removeEnabledWhilePictureCannotShow_data();
    void removeEnabledWhilePictureCannotShow();
    void exchangeTellsWhetherPhotoWasNewlySet();
    void builtInHelpCoversEveryWidget();
    void cropWarningText_data();
    void cropWarningText();
    void cropWarningSuppressedOnceTicked();

private:
    // Path of the photo that init writes into the temporary folder.
    QString PhotoPath() const { return m_Folder->filePath(QStringLiteral("photos/rex.png")); }

    // Both are rebuilt for each case in init and released in cleanup, the settings last.
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
    QByteArray m_PhotoBytes;
};

void TestCmnPicCtrl::initTestCase()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnGetAppDescriptor().SetProductName(kProductName);
    m_PhotoBytes = PhotoBytes();
}

void TestCmnPicCtrl::init()
{
    // A new settings scope for each case, so the last folder and any don't-show-again answer start
    // out empty.
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    QVERIFY(QDir(m_Folder->path()).mkdir(QStringLiteral("photos")));
    QVERIFY(WriteFile(PhotoPath(), m_PhotoBytes));
    // The system settings must exist before a control reads or writes the last folder.
    CmnCreateSystemSettings();
    // Linking is the default; only the cases that need embedding turn it on.
    CmnEmbedPictures = false;
}

void TestCmnPicCtrl::cleanup()
{
    CmnEmbedPictures = false;
    // Removes the mapped folder store that choosingEmbedsOrLinks may have created, so later cases
    // find none.
    CmnDestroyMappedFoldersStore();
    CmnDestroySystemSettings();
    m_Folder.reset();
    m_Settings.reset();
}

void TestCmnPicCtrl::newControlShowsPromptAndNothingToAdjust()
{
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;

    // An empty control shows only the prompt, with no error line and no image.
    QCOMPARE(control.Preview()->SecondLine(), QString("Click to select\na photo"));
    QCOMPARE(control.Preview()->FirstLine(), QString());
    QVERIFY(control.Preview()->Pixmap().isNull());
    QCOMPARE(control.SelectButton()->text(), QString("Add Photo"));
    QCOMPARE(control.RemoveButton()->text(), QString("Remove Photo"));
    QVERIFY(control.SelectButton()->isEnabled());
    QVERIFY(!control.RemoveButton()->isEnabled());
    // Every adjuster starts disabled, since nothing is loaded.
    QCOMPARE(window.AdjustersNotEnabled(false), QStringList());
    // The neutral values, not the ends of the ranges.
    QCOMPARE(control.BrightnessSlider()->value(), 0);
    QCOMPARE(control.ContrastSlider()->value(), 100);
    QCOMPARE(control.GammaSlider()->value(), 100);
    QCOMPARE(control.RotationBox()->currentText(), QString("No Rotation"));
    QVERIFY(control.Picture().IsEmpty());
    // FirstWidget names the select button, the first widget that is usable without a picture.
    QCOMPARE(control.FirstWidget(), control.SelectButton());
}

void TestCmnPicCtrl::promptNamesTheSelectText_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("shown");

    // The %1 in a prompt is replaced by the select text; a prompt without it is shown as it
    // stands. UpdateTexts is called after both setters, before the preview is read.
    QTest::newRow("with %1") << "Click to choose\n%1" << "Click to choose\nAdd";
    QTest::newRow("without %1") << "Click here" << "Click here";
}

void TestCmnPicCtrl::promptNamesTheSelectText()
{
    QFETCH(QString, prompt);
    QFETCH(QString, shown);

    CControlWindow window;
    window.m_Control.SetSelectText(QStringLiteral("Add"));
    window.m_Control.SetPrompt(prompt);
    window.m_Control.UpdateTexts();
    QCOMPARE(window.m_Control.Preview()->SecondLine(), shown);
}

void TestCmnPicCtrl::choosingEmbedsOrLinks_data()
{
    QTest::addColumn<bool>("embed");
    QTest::addColumn<bool>("byPreview");
    QTest::addColumn<bool>("mapped");

    QTest::newRow("linked, Select button") << false << false << false;
    QTest::newRow("embedded, Select button") << true << false << false;
    QTest::newRow("linked, preview clicked") << false << true << false;
    QTest::newRow("embedded, preview clicked") << true << true << false;
    QTest::newRow("linked through a moved folder") << false << false << true;
    QTest::newRow("embedded through a moved folder") << true << false << true;
}

void TestCmnPicCtrl::choosingEmbedsOrLinks()
{
    QFETCH(bool, embed);
    QFETCH(bool, byPreview);
    QFETCH(bool, mapped);

    // Through a moved folder the user names the old place; the file is read from
    // the new one, but a link keeps the name the user chose.
    QString chosen = PhotoPath();
    if (mapped) {
        const QString oldFolder = m_Folder->filePath(QStringLiteral("old"));
        CmnCreateMappedFoldersStore();
        // Maps the old folder, which never exists on disk, onto photos, so a chosen old/rex.png is
        // read from photos/rex.png.
        CmnGetMappedFoldersStore()->AddMapping(oldFolder, m_Folder->filePath(QStringLiteral("photos")));
        chosen = oldFolder + QStringLiteral("/rex.png");
    }
    CmnEmbedPictures = embed;
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    // Both scopes restore the real chooser and message boxes when the case returns, even after a
    // failed check.
    CChooserScript chooser(chosen);
    CTestMessageBoxScope boxes;

    if (byPreview)
        QTest::mouseClick(control.Preview(), Qt::LeftButton);
    else
        control.SelectButton()->click();

    QCOMPARE(chooser.m_Requests.size(), 1);
    const CCmnFileChooserRequest &request = chooser.m_Requests.first();
    QCOMPARE(request.m_Kind, CCmnFileChooserRequest::OpenFile);
    QCOMPARE(request.m_Parent, &window.m_Window);
    QCOMPARE(request.m_Caption, QString("Select Photo"));
    // The fresh settings hold no last folder yet, so the chooser opens in the default picture
    // folder.
    QCOMPARE(request.m_Folder, CmnDefaultPictureFolder());
    QCOMPARE(request.m_Filter, CmnImageOpenFilter());
    // A readable photo raises no message box.
    QCOMPARE(boxes.Requests().size(), 0);

    const CCmnPicture &picture = control.Picture();
    // Embedding keeps the file's bytes and no path; linking keeps the path as chosen, which is the
    // old folder's name when mapped, and no bytes.
    QCOMPARE(picture.ImageBytes(), embed ? m_PhotoBytes : QByteArray());
    QCOMPARE(picture.FilePath(), embed ? QString() : chosen);
    QCOMPARE(control.Preview()->Pixmap().size(), QSize(4, 2));
    // The caption shows the file name only for a linked picture.
    QCOMPARE(control.Preview()->Caption(), embed ? QString() : QString("rex.png"));
    QVERIFY(control.RemoveButton()->isEnabled());
    QCOMPARE(window.AdjustersNotEnabled(true), QStringList());
    // The stored folder is the real one the file was read from, photos, even when the user named
    // the old folder.
    QCOMPARE(CmnGetSystemSettings()->StringValue(kLastFolder), m_Folder->filePath(QStringLiteral("photos")));
}

void TestCmnPicCtrl::choosingStartsInLastFolder()
{
    // m_Strings is written directly so that the last folder is set before the control reads it.
    CmnGetSystemSettings()->m_Strings.insert(kLastFolder, m_Folder->path());
    CControlWindow window;
    CChooserScript chooser(PhotoPath());

    window.m_Control.SelectButton()->click();
    window.m_Control.SelectButton()->click();

    QCOMPARE(chooser.m_Requests.size(), 2);
    // The first request opens in the seeded root; that choice then stores photos, where the second
    // request opens.
    QCOMPARE(chooser.m_Requests.at(0).m_Folder, m_Folder->path());
    QCOMPARE(chooser.m_Requests.at(1).m_Folder, m_Folder->filePath(QStringLiteral("photos")));
}

void TestCmnPicCtrl::choosingNothingUsableChangesNothing_data()
{
    QTest::addColumn<QString>("answer");   // relative to the temporary folder; "" cancels

    // None of these is usable: cancelling gives an empty path, and the other two name nothing that
    // can be read as an image.
    QTest::newRow("cancelled") << "";
    QTest::newRow("missing file") << "photos/gone.png";
    QTest::newRow("a folder") << "photos";
}

void TestCmnPicCtrl::choosingNothingUsableChangesNothing()
{
    QFETCH(QString, answer);

    CControlWindow window;
    CCmnPicture photo;
    photo.SetFilePath(PhotoPath());
    photo.SetBrightness(20);
    Load(window.m_Control, photo);
    // An empty answer stays empty rather than being joined to the folder path, matching what a
    // cancelled chooser returns.
    CChooserScript chooser(answer.isEmpty() ? QString() : m_Folder->filePath(answer));
    CTestMessageBoxScope boxes;

    window.m_Control.SelectButton()->click();

    QCOMPARE(chooser.m_Requests.size(), 1);
    // An unusable choice passes silently: no warning, the loaded picture kept with its brightness,
    // and no folder remembered.
    QCOMPARE(boxes.Requests().size(), 0);
    QVERIFY(window.m_Control.Picture() == photo);
    QCOMPARE(CmnGetSystemSettings()->StringValue(kLastFolder), QString());
}

void TestCmnPicCtrl::undecodableFileWarnsAndKeepsPicture()
{
    // The name holds an ampersand and angle brackets, so the warning must escape it for rich text.
    const QString broken = m_Folder->filePath(QStringLiteral("photos/Smith & Jones <UK>.png"));
    QVERIFY(WriteFile(broken, "not an image"));
    // With embedding turned on, the chosen file's bytes must be decoded, which fails because they
    // are no image.
    CmnEmbedPictures = true;
    CControlWindow window;
    CChooserScript chooser(broken);
    CTestMessageBoxScope boxes;

    window.m_Control.SelectButton()->click();

    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Parent, &window.m_Window);
    // The warning takes the chooser's caption as its title.
    QCOMPARE(request.m_Title, QString("Select Photo"));
    // The reason follows the file's name, which is shown as typed.
    QCOMPARE(request.m_Text, QStringLiteral("<p>Failed to load (%1), Unsupported image format</p>")
                                 .arg(CmnHtmlEscape(QDir::toNativeSeparators(broken))));
    // The failed choice leaves the control empty and Remove disabled.
    QVERIFY(window.m_Control.Picture().IsEmpty());
    QVERIFY(!window.m_Control.RemoveButton()->isEnabled());
    // The folder is remembered all the same: the user will look there again.
    QCOMPARE(CmnGetSystemSettings()->StringValue(kLastFolder), m_Folder->filePath(QStringLiteral("photos")));
}

void TestCmnPicCtrl::loadShowsAdjustmentsWithoutChangingThem()
{
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    CCmnPicture photo;
    // Every adjustment is set away from its neutral value, so each widget shows a loaded value
    // rather than a default.
    photo.SetImageBytes(m_PhotoBytes);
    photo.SetBrightness(-30);
    photo.SetContrast(250);
    photo.SetGamma(40);
    photo.SetFlipVertical(true);
    photo.SetRotation(3);

    Load(control, photo);

    QCOMPARE(control.BrightnessSlider()->value(), -30);
    QCOMPARE(control.ContrastSlider()->value(), 250);
    QCOMPARE(control.GammaSlider()->value(), 40);
    QVERIFY(control.FlipVerticalBox()->isChecked());
    QVERIFY(!control.FlipHorizontalBox()->isChecked());
    // Rotation 3 is shown as 270 degrees.
    QCOMPARE(control.RotationBox()->currentText(), QString("Rotate 270 Degrees"));
    // Loading only sets the widgets; both the held picture and a save must still equal what was
    // loaded.
    QVERIFY(control.Picture() == photo);
    QVERIFY(Save(control) == photo);
}

void TestCmnPicCtrl::adjustingChangesPictureAndPreview()
{
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    CCmnPicture photo;
    photo.SetFilePath(PhotoPath());
    Load(control, photo);

    // Each widget change is applied to the held picture at once, with no save needed.
    control.BrightnessSlider()->setValue(40);
    control.ContrastSlider()->setValue(300);
    control.GammaSlider()->setValue(60);
    control.FlipVerticalBox()->setChecked(true);
    control.FlipHorizontalBox()->setChecked(true);
    // Row 1 of the rotation box gives rotation 1.
    control.RotationBox()->setCurrentIndex(1);

    CCmnPicture expected = photo;
    expected.SetBrightness(40);
    expected.SetContrast(300);
    expected.SetGamma(60);
    expected.SetFlipVertical(true);
    expected.SetFlipHorizontal(true);
    expected.SetRotation(1);
    QVERIFY(control.Picture() == expected);
    // The preview follows at once: the quarter turn stands the photo upright.
    QCOMPARE(control.Preview()->Pixmap().size(), QSize(2, 4));

    // Unticking a box is applied too, not only ticking it.
    control.FlipVerticalBox()->setChecked(false);
    QVERIFY(!control.Picture().FlipVertical());
}

void TestCmnPicCtrl::removeResetsAdjustments()
{
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    CCmnPicture photo;
    photo.SetFilePath(PhotoPath());
    photo.SetBrightness(50);
    photo.SetContrast(20);
    photo.SetGamma(300);
    photo.SetFlipVertical(true);
    photo.SetFlipHorizontal(true);
    photo.SetRotation(2);
    Load(control, photo);

    // Remove puts every adjuster back to its neutral value and disables it, and empties the
    // picture, the preview and the caption.
    control.RemoveButton()->click();

    QCOMPARE(control.BrightnessSlider()->value(), 0);
    QCOMPARE(control.ContrastSlider()->value(), 100);
    QCOMPARE(control.GammaSlider()->value(), 100);
    QVERIFY(!control.FlipVerticalBox()->isChecked());
    QVERIFY(!control.FlipHorizontalBox()->isChecked());
    QCOMPARE(control.RotationBox()->currentText(), QString("No Rotation"));
    QCOMPARE(window.AdjustersNotEnabled(false), QStringList());
    QVERIFY(!control.RemoveButton()->isEnabled());
    // The picture equals a default one, so no adjustment survives removal.
    QVERIFY(control.Picture() == CCmnPicture());
    QVERIFY(control.Preview()->Pixmap().isNull());
    QCOMPARE(control.Preview()->Caption(), QString());
    QVERIFY(Save(control) == CCmnPicture());
}

void TestCmnPicCtrl::removeEnabledWhilePictureCannotShow_data()
{
    QTest::addColumn<bool>("brokenLink");

    QTest::newRow("linked file gone") << true;
    QTest::newRow("embedded bytes undecodable") << false;
}

void TestCmnPicCtrl::removeEnabledWhilePictureCannotShow()
{
    QFETCH(bool, brokenLink);

    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    const QString gone = m_Folder->filePath(QStringLiteral("photos/gone.png"));
    CCmnPicture picture;
    if (brokenLink)
        picture.SetFilePath(gone);
    else
        picture.SetImageBytes("\x89PNG damaged");
    Load(control, picture);

    QVERIFY(control.Preview()->Pixmap().isNull());
    // In red: the user sees why nothing shows.
    QCOMPARE(control.Preview()->FirstLine(),
             brokenLink ? QStringLiteral("cannot load image (%1), File not found").arg(QDir::toNativeSeparators(gone))
                        : QStringLiteral("cannot load image, Unsupported image format"));
    // A picture that cannot be shown leaves the adjusters disabled, yet Remove stays enabled so
    // the picture can still be cleared.
    QCOMPARE(window.AdjustersNotEnabled(false), QStringList());
    QVERIFY(control.RemoveButton()->isEnabled());

    control.RemoveButton()->click();

    QVERIFY(control.Picture().IsEmpty());
    // Removing the picture also clears the error line.
    QCOMPARE(control.Preview()->FirstLine(), QString());
    QVERIFY(!control.RemoveButton()->isEnabled());
    QVERIFY(Save(control).IsEmpty());
}

void TestCmnPicCtrl::exchangeTellsWhetherPhotoWasNewlySet()
{
    CControlWindow window;
    CCmnPicCtrl &control = window.m_Control;
    CChooserScript chooser(PhotoPath());

    Load(control, CCmnPicture());
    // EmptyAtLoad tells whether the last load held no picture; PictureAtSave tells whether the
    // last save had one.
    QVERIFY(control.EmptyAtLoad());
    control.SelectButton()->click();
    const CCmnPicture saved = Save(control);
    QVERIFY(control.PictureAtSave());
    QCOMPARE(saved.FilePath(), PhotoPath());
    // A photo linked through the chooser is saved with its path and carries a decoded pixmap.
    QVERIFY(saved.HasPixmap());

    Load(control, saved);
    // Loading the saved picture back means the control was not empty at load.
    QVERIFY(!control.EmptyAtLoad());
    control.RemoveButton()->click();
    QVERIFY(Save(control).IsEmpty());
    QVERIFY(!control.PictureAtSave());

    // A save without a picture to fill still tells what the control holds.
    control.SelectButton()->click();
    const CCmnDataExchange save(true);
    // Null is accepted as the target, and PictureAtSave becomes true after the new choice.
    QVERIFY(control.ExchangePicture(&save, nullptr));
    QVERIFY(control.PictureAtSave());
}

void TestCmnPicCtrl::builtInHelpCoversEveryWidget()
{
    CmnLoadWhatsThisTexts();
    CHelpHost host;
    host.SetHelpPage(QStringLiteral("CBioRegRecordPicTab.html"));
    // Built directly with the host as its parent; no layout is needed to register help.
    CCmnPicCtrl control(&host, QSize(45, 15));

    // The key selects the control's help entries; each button and adjuster listed below must
    // receive a non-empty text.
    control.RegisterWhatsThis(&host, QStringLiteral("PicCtrl"));

    QStringList withoutHelp;
    const QList<QWidget *> helped{control.SelectButton(),      control.RemoveButton(),
                                  control.BrightnessSlider(),  control.ContrastSlider(),
                                  control.GammaSlider(),       control.FlipVerticalBox(),
                                  control.FlipHorizontalBox(), control.RotationBox()};
    for (QWidget *widget : helped) {
        if (widget->whatsThis().isEmpty())
            withoutHelp << QString::fromLatin1(widget->metaObject()->className());
    }
    QCOMPARE(withoutHelp, QStringList());
    QVERIFY(host.HasWhatsThis());
    // Add and Remove each get their own text rather than one shared text.
    QVERIFY(control.SelectButton()->whatsThis() != control.RemoveButton()->whatsThis());
}

void TestCmnPicCtrl::cropWarningText_data()
{
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<QString>("whatWasSet");
    QTest::addColumn<QString>("firstParagraph");
    QTest::addColumn<QString>("lastParagraph");

    // Used when no help page is given: the text points the user to the help menu instead of giving
    // a link.
    const QString noPage = "<p>Please refer to the program help for further information (use <b>Help Topics</b> "
                           "from the <b>Help</b> menu.</p>";
    QTest::newRow("no help page") << "" << "a photo for the dog" << "<p>You have set a photo for the dog.</p>"
                                  << noPage;
    // The page's address (%1) depends on the names and folders of the test's own
    // settings, which only the test function runs under.
    QTest::newRow("help page") << "design_croppingpics.html"
                               << "a photo for the dog"
                               << "<p>You have set a photo for the dog.</p>"
                               << "<p>For details of how to fix this please <a href='%1'>click here</a>.</p>";
    // The caller's words are HTML-escaped, so tags and ampersands show literally.
    QTest::newRow("user's word is not markup")
        << "" << "a photo for the <b>sire</b> & dam" << "<p>You have set a photo for the &lt;b&gt;sire&lt;/b&gt; "
                                                       "&amp; dam.</p>"
        << noPage;
}

void TestCmnPicCtrl::cropWarningText()
{
    QFETCH(QString, helpPage);
    QFETCH(QString, whatWasSet);
    QFETCH(QString, firstParagraph);
    QFETCH(QString, lastParagraph);

    // The %1 in the expected link is filled here with the URL that the help page resolves to.
    if (!helpPage.isEmpty())
        lastParagraph = lastParagraph.arg(CmnHelpPageUrl(helpPage));

    CTestMessageBoxScope boxes;
    QWidget parent;
    // The last argument names where the photo is shown; it appears in the middle paragraph.
    CmnShowPhotoCropWarning(&parent, QPoint(120, 80), helpPage, whatWasSet, "the box in which it is displayed");

    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    // The message is the first paragraph naming what was set, then two fixed paragraphs on
    // cropping, then the help paragraph.
    QCOMPARE(request.m_Text,
             firstParagraph
                 + "<p>You may find that when the photo is displayed parts of it are cropped - i.e. the left+right "
                   "sides or top+bottom have been 'chopped off'.</p>"
                   "<p>This happens when the aspect ratio of the photo does not match that of the box in which it "
                   "is displayed.</p>"
                 + lastParagraph);
    QCOMPARE(request.m_Icon, QMessageBox::Information);
    QCOMPARE(request.m_Parent, &parent);
    QCOMPARE(request.m_Title, kProductName);
    // The id under which the don't-show-again answer is stored; the last case reads the same id.
    QCOMPARE(request.m_Options.m_MessageId, 101);
    // The position given is passed to the box unchanged.
    QCOMPARE(request.m_Options.m_Position, QPoint(120, 80));
    QCOMPARE(request.m_Options.m_CheckBoxText, QString("Don't display this message again"));
}

void TestCmnPicCtrl::cropWarningSuppressedOnceTicked()
{
    CTestMessageBoxScope boxes;
    const auto warn = [] {
        // No parent, no position and no help page.
        CmnShowPhotoCropWarning(nullptr, QPoint(-1, -1), QString(), "a pedigree photo",
                                "the box in which it is displayed");
    };

    warn();
    QCOMPARE(boxes.Requests().size(), 1);
    // Later boxes will be answered OK with the don't-show-again box ticked; the first box was
    // shown before this answer was set.
    boxes.Answer(QMessageBox::Ok, true);
    warn();
    QCOMPARE(boxes.Requests().size(), 2);
    // Once the box has been ticked, the warning is not shown and no request is made.
    warn();
    QCOMPARE(boxes.Requests().size(), 2);
    // The stored answer for message 101 is the OK that was given together with the tick.
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(101), qint32(QMessageBox::Ok));
}

// QTEST_MAIN builds the application object and runs every slot; the moc include supplies the
// meta-object for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(TestCmnPicCtrl)
#include "tst_cmnpicctrl.moc"
