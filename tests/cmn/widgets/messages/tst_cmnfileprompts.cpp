/*
 * Tests the file prompts: the check of an extension against a chooser filter, the offer to view a
 * file just written, the remembered answer to that offer, the warning when no program opens the
 * file, and the save chooser that adds a suffix and asks before replacing a file. Message boxes,
 * the file chooser and the URL opener are replaced by test scopes and a recording lambda, so each
 * test reads the requests made and scripts the answers. init creates a temporary folder holding a
 * small PDF, makes it the current directory, creates the system settings and installs the opener;
 * cleanup undoes these steps in reverse order.
 */
#include "cmnappdescriptor.h"
#include "cmndesktopopener.h"
#include "cmnfileprompts.h"
#include "cmnhtmlescape.h"
#include "cmnsystemsettings.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// The standard button values are stored as qint32 so they fit the test columns and compare
// directly with the recorded buttons.
constexpr qint32 kYes = QMessageBox::Yes;
constexpr qint32 kNo = QMessageBox::No;
constexpr qint32 kCancel = QMessageBox::Cancel;
// A row whose click is zero makes the message-box scope close the box instead of clicking, which
// the branch in offerToView picks up.
constexpr qint32 kClose = 0;   // a script that closes the box without a click

const QString kProductName = QStringLiteral("Orvanta Test");
const QString kViewQuestion = QStringLiteral("Would you like to view the file you just created?");

// The kinds of path handed to the offer; RelativePath depends on init making the temporary folder
// the current directory.
enum EPath { EmptyPath, MissingFile, Folder, WrittenFile, RelativePath };

// Reduces a request's buttons to their standard values, in order, so a whole row of buttons
// compares in one QCOMPARE.
QList<qint32> StandardButtons(const CCmnMessageBoxRequest &request)
{
    QList<qint32> buttons;
    for (const CCmnMessageBoxButton &button : request.m_Buttons)
        buttons << button.m_StandardButton;
    return buttons;
}

} // namespace

class TestCmnFilePrompts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void extensionCheck_data();
    void extensionCheck();
    void offerToView_data();
    void offerToView();
    void rememberedAnswerIsGivenAndUsed();
    void fileNothingOpensIsNamed();
    void suffixAddedAfterTheChooserIsAskedAbout_data();
    void suffixAddedAfterTheChooserIsAskedAbout();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
    QList<QUrl> m_Opened;
    // The opener that was in place before init, put back in cleanup.
    TCmnUrlOpener m_PreviousOpener;
    // False plays a desktop whose launcher finds no program for the file.
    bool m_Opens = true;
    // The current directory before init, restored in cleanup.
    QString m_PreviousCurrent;
};

void TestCmnFilePrompts::initTestCase()
{
    // Every box takes this product name as its title, and the tests compare titles against
    // kProductName.
    CmnGetAppDescriptor().SetProductName(kProductName);
}

void TestCmnFilePrompts::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    m_Folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Folder->isValid());
    QFile file(m_Folder->filePath(QStringLiteral("pedigree.pdf")));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.write("%PDF");
    file.close();
    m_PreviousCurrent = QDir::currentPath();
    // With the folder as the current directory, the bare name "pedigree.pdf" resolves to the PDF
    // written above.
    QVERIFY(QDir::setCurrent(m_Folder->path()));
    CmnCreateSystemSettings();
    m_Opened.clear();
    m_Opens = true;
    // Records each URL instead of launching anything, and returns m_Opens as the opener's result.
    m_PreviousOpener = CmnSetUrlOpener([this](const QUrl &url) {
        m_Opened << url;
        return m_Opens;
    });
}

void TestCmnFilePrompts::cleanup()
{
    CmnSetUrlOpener(m_PreviousOpener);
    CmnDestroySystemSettings();
    QDir::setCurrent(m_PreviousCurrent);
    m_Folder.reset();
    m_Settings.reset();
}

void TestCmnFilePrompts::extensionCheck_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("message");   // empty: accepted without a word

    // The extension's case differs from the filter's, and the row is still accepted.
    QTest::newRow("accepted") << "PDF" << "PDF files (*.pdf)" << "";
    QTest::newRow("star accepts anything") << "" << "All files (*)" << "";
    // A refusal names the filter's extensions, here both of them, each quoted and joined with
    // "or".
    QTest::newRow("refused")
        << "doc" << "Text files (*.txt);;CSV files (*.csv)"
        << "The filename does not have a valid extension. Please choose a filename with "
           "extension 'txt' or 'csv'.";
    QTest::newRow("refused, none given")
        << "" << "PDF files (*.pdf)"
        << "The filename has no extension. Please choose a filename with extension 'pdf'.";
}

void TestCmnFilePrompts::extensionCheck()
{
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    QFETCH(QString, message);

    CTestMessageBoxScope boxes;
    QWidget parent;
    // The check returns true exactly when no warning is expected; a warning is a single OK box
    // with no id and no check box text.
    QCOMPARE(CmnCheckFileExtension(extension, filter, &parent), message.isEmpty());
    QCOMPARE(boxes.Requests().size(), message.isEmpty() ? 0 : 1);
    if (message.isEmpty())
        return;
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Text, message);
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Parent, &parent);
    QCOMPARE(request.m_Title, kProductName);
    QCOMPARE(StandardButtons(request), QList<qint32>{QMessageBox::Ok});
    QCOMPARE(request.m_Options.m_MessageId, 0);
    QCOMPARE(request.m_Options.m_CheckBoxText, QString());
}

void TestCmnFilePrompts::offerToView_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<qint32>("messageId");
    QTest::addColumn<qint32>("click");
    QTest::addColumn<QList<qint32>>("buttons");   // empty: nothing asked
    QTest::addColumn<bool>("opened");

    const QList<qint32> yesNo{kYes, kNo};
    const QList<qint32> yesNoCancel{kYes, kNo, kCancel};
    // Rows with no buttons expect no question at all: nothing is asked for an empty path, a
    // missing file or a folder.
    QTest::newRow("empty path") << int(EmptyPath) << 0 << kYes << QList<qint32>() << false;
    QTest::newRow("no file there") << int(MissingFile) << 0 << kYes << QList<qint32>() << false;
    QTest::newRow("a folder") << int(Folder) << 0 << kYes << QList<qint32>() << false;
    QTest::newRow("declined") << int(WrittenFile) << 0 << kNo << yesNo << false;
    // Closing the box without a click counts as declining, so nothing opens.
    QTest::newRow("closed") << int(WrittenFile) << 0 << kClose << yesNo << false;
    QTest::newRow("accepted") << int(WrittenFile) << 0 << kYes << yesNo << true;
    QTest::newRow("relative path, accepted") << int(RelativePath) << 0 << kYes << yesNo << true;
    // A positive id adds Cancel to the buttons, and the question gets a check box for remembering
    // the answer.
    QTest::newRow("with id, declined") << int(WrittenFile) << 57 << kNo << yesNoCancel << false;
    QTest::newRow("with id, cancelled") << int(WrittenFile) << 57 << kCancel << yesNoCancel << false;
    QTest::newRow("with id, accepted") << int(WrittenFile) << 57 << kYes << yesNoCancel << true;
}

void TestCmnFilePrompts::offerToView()
{
    QFETCH(int, path);
    QFETCH(qint32, messageId);
    QFETCH(qint32, click);
    QFETCH(QList<qint32>, buttons);
    QFETCH(bool, opened);

    const QString written = m_Folder->filePath(QStringLiteral("pedigree.pdf"));
    QString given;
    switch (EPath(path)) {
    case EmptyPath:
        break;
    case MissingFile:
        given = m_Folder->filePath(QStringLiteral("never-written.pdf"));
        break;
    case Folder:
        given = m_Folder->path();
        break;
    case WrittenFile:
        given = written;
        break;
    case RelativePath:
        given = QStringLiteral("pedigree.pdf");
        break;
    }

    CTestMessageBoxScope boxes;
    if (click == kClose)
        boxes.AnswerByClosing();
    else
        boxes.Answer(click);
    QWidget parent;
    const QPoint position(120, 80);
    CmnOfferToViewCreatedFile(&parent, given, messageId, position);

    QCOMPARE(boxes.Requests().size(), buttons.isEmpty() ? 0 : 1);
    // Whenever a row is accepted, the opener gets the local file URL of the written PDF, even when
    // the path was given relative.
    QCOMPARE(m_Opened, opened ? QList<QUrl>{QUrl::fromLocalFile(written)} : QList<QUrl>());
    if (buttons.isEmpty())
        return;
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Text, kViewQuestion);
    QCOMPARE(request.m_Icon, QMessageBox::Question);
    QCOMPARE(request.m_Title, kProductName);
    QCOMPARE(request.m_Parent, &parent);
    QCOMPARE(StandardButtons(request), buttons);
    // No is the default button in every row, looked up through the request's index into its
    // buttons.
    QCOMPARE(request.m_Buttons.at(request.m_DefaultButton).m_StandardButton, kNo);
    QCOMPARE(request.m_Options.m_MessageId, messageId);
    QCOMPARE(request.m_Options.m_Position, position);
    // Only a question with an id can be remembered, so only it has the check box.
    QCOMPARE(request.m_Options.m_CheckBoxText.isEmpty(), messageId <= 0);
}

void TestCmnFilePrompts::rememberedAnswerIsGivenAndUsed()
{
    const QString written = m_Folder->filePath(QStringLiteral("pedigree.pdf"));
    const QList<QUrl> once{QUrl::fromLocalFile(written)};
    // All the steps share one message-box scope, so the request count accumulates: 1, then 2, then
    // 4.
    CTestMessageBoxScope boxes;

    // Declined with the box ticked: never asked again, never opened.
    boxes.Answer(kNo, true);
    CmnOfferToViewCreatedFile(nullptr, written, 57);
    CmnOfferToViewCreatedFile(nullptr, written, 57);
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(m_Opened, QList<QUrl>());
    // The declined answer is kept in the system settings under id 57, which is why the second call
    // asked nothing.
    QCOMPARE(CmnGetSystemSettings()->GetDontAskAgainResult(57), kNo);

    // Another id is asked for itself; accepted and ticked, later files open at once.
    boxes.Answer(kYes, true);
    CmnOfferToViewCreatedFile(nullptr, written, 58);
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(m_Opened, once);
    // This second call with id 58 asks nothing and opens at once, adding a second URL.
    CmnOfferToViewCreatedFile(nullptr, written, 58);
    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(m_Opened, once + once);

    // Without an id nothing is remembered, ticked or not.
    boxes.Answer(kYes, true);
    boxes.Answer(kNo);
    CmnOfferToViewCreatedFile(nullptr, written, 0);
    CmnOfferToViewCreatedFile(nullptr, written, 0);
    QCOMPARE(boxes.Requests().size(), 4);
    QCOMPARE(m_Opened, once + once + once);
}

void TestCmnFilePrompts::fileNothingOpensIsNamed()
{
    // The folder name holds characters that HTML treats specially, so the expected warning text
    // must carry the escaped native path.
    QVERIFY(QDir().mkpath(m_Folder->filePath(QStringLiteral("Smith & Jones <UK>"))));
    const QString written = m_Folder->filePath(QStringLiteral("Smith & Jones <UK>/herd.pdf"));
    QVERIFY(QFile::copy(m_Folder->filePath(QStringLiteral("pedigree.pdf")), written));
    m_Opens = false;
    CTestMessageBoxScope boxes;
    boxes.Answer(kYes);
    QWidget parent;

    CmnOfferToViewCreatedFile(&parent, written, 0);
    QCOMPARE(m_Opened, QList<QUrl>{QUrl::fromLocalFile(written)});
    // Two boxes: the question, answered Yes, and then the warning that nothing opened the file.
    QCOMPARE(boxes.Requests().size(), 2);
    const CCmnMessageBoxRequest &told = boxes.Requests().at(1);
    QCOMPARE(told.m_Text, QStringLiteral("<p>No program was found to open the file you just created. It was "
                                         "written to %1.</p>")
                              .arg(CmnHtmlEscape(QDir::toNativeSeparators(written))));
    QCOMPARE(told.m_Icon, QMessageBox::Warning);
    QCOMPARE(told.m_Parent, &parent);
}

void TestCmnFilePrompts::suffixAddedAfterTheChooserIsAskedAbout_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("path");
    // The folder holds "pedigree.pdf".
    QTest::newRow("cancelled") << "" << kClose << false << "";
    QTest::newRow("with its suffix") << "pedigree.pdf" << kClose << false << "pedigree.pdf";
    // A name that already has a suffix, even a different one, comes back unchanged and without a
    // question.
    QTest::newRow("other suffix") << "pedigree.jpg" << kClose << false << "pedigree.jpg";
    // Only a name with no suffix gets ".pdf" added, and the result is a new file, so nothing is
    // asked.
    QTest::newRow("new name without suffix") << "Smith & Jones <UK>" << kClose << false << "Smith & Jones <UK>.pdf";
    // "pedigree" becomes "pedigree.pdf", which already exists, so the replace question is asked:
    // No returns an empty path and Yes returns the path.
    QTest::newRow("existing file kept") << "pedigree" << kNo << true << "";
    QTest::newRow("existing file replaced") << "pedigree" << kYes << true << "pedigree.pdf";
}

void TestCmnFilePrompts::suffixAddedAfterTheChooserIsAskedAbout()
{
    QFETCH(QString, chosen);
    QFETCH(qint32, answer);
    QFETCH(bool, asked);
    QFETCH(QString, path);
    const QString folder = m_Folder->path() + QLatin1Char('/');
    // The chooser returns the full path in the folder, or an empty string for the cancelled row.
    CTestFileChooserScope chooser(chosen.isEmpty() ? QString() : folder + chosen);
    CTestMessageBoxScope boxes;
    if (asked)
        boxes.Answer(answer);
    QCOMPARE(CmnGetSaveFileNameWithSuffix(nullptr, QStringLiteral("Export Pedigree"), QStringLiteral("Orvanta.pdf"),
                                          QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf")),
             path.isEmpty() ? QString() : folder + path);
    QCOMPARE(chooser.Requests().size(), 1);
    // The chooser is asked exactly once, with "pdf" as its default suffix, whatever the outcome.
    QCOMPARE(chooser.Requests().constFirst().m_DefaultSuffix, QStringLiteral("pdf"));
    QCOMPARE(boxes.Requests().size(), asked ? 1 : 0);
    if (asked) {
        const CCmnMessageBoxRequest &question = boxes.Requests().constFirst();
        // The question names the existing file, with its native path escaped for HTML, and offers
        // Yes and No.
        QCOMPARE(question.m_Text,
                 QStringLiteral("<p>The file '%1' already exists.</p><p>Do you want to replace it?</p>")
                     .arg(CmnHtmlEscape(QDir::toNativeSeparators(folder + QStringLiteral("pedigree.pdf")))));
        QCOMPARE(StandardButtons(question), (QList<qint32>{kYes, kNo}));
    }
}

QTEST_MAIN(TestCmnFilePrompts)
#include "tst_cmnfileprompts.moc"
