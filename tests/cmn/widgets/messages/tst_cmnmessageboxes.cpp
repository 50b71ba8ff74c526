/*
 * Tests the message box helpers (ShowRememberedMessage and the Ask functions) without showing real
 * dialogs. Each helper builds a CCmnMessageBoxRequest and hands it to a presenter, which
 * CTestMessageBoxScope replaces with scripted answers while it records the requests. The system
 * settings are created before every test row and destroyed after it. They hold the don't-ask-again
 * answers keyed by message id, so a row can store an answer first and then check whether a call
 * skips its box, or what a ticked check box left behind. Some tests install their own presenter
 * through CmnSetMessageBoxPresenter and restore the previous one afterwards, to watch the wait
 * cursor or to return answers no script can give.
 */
#include "cmnappdescriptor.h"
#include "cmnmessageboxes.h"
#include "cmnsystemsettings.h"
#include "cmnwaitcursor.h"
#include "testmessageboxscope.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

#include <new>

// Registering the button type as a metatype lets QList<CCmnMessageBoxButton> serve as a QTest data
// column in withButtonsChoosesDefaultAndEscape_data.
Q_DECLARE_METATYPE(CCmnMessageBoxButton)

namespace {

// Picks which helper Call invokes. Data rows carry it as an int column and the tests cast it back
// with EFunction(function).
enum EFunction {
    Message,
    OkCancel,
    YesNoCancel,
    TwoChoices,
    WithButtons,
    YesNo,
};

// These are qint32 copies of the QMessageBox values, so they stream into the qint32 data columns
// and compare directly with the helpers' qint32 results.
constexpr qint32 kOk = QMessageBox::Ok;
constexpr qint32 kCancel = QMessageBox::Cancel;
constexpr qint32 kYes = QMessageBox::Yes;
constexpr qint32 kNo = QMessageBox::No;
constexpr qint32 kSave = QMessageBox::Save;
constexpr qint32 kDiscard = QMessageBox::Discard;
// What ShowRememberedMessage "returns": it has no result.
constexpr qint32 kNoResult = -1;
// Script sends this value to AnswerByClosing rather than to Answer. The value 0 also means
// "nothing stored" when it is read back through Remembered.
constexpr qint32 kClose = 0;   // a script that closes the box without a click

// Requests get this name as their title when the caller passes an empty title, as
// requestCarriesTheCallersWords checks.
const QString kProductName = QStringLiteral("Orvanta Test");

// Calls one of the functions with a fixed title and text. `choice` is the default
// argument of the questions that have one (a flag or a choice number). The
// caller-defined buttons stand in for Yes, No and Cancel.
qint32 Call(EFunction function, const CCmnMessageBoxOptions *options, qint32 choice = 0,
            const QString &title = QStringLiteral("Question"))
{
    const QString text = QStringLiteral("Go on?");
    // Only the WithButtons case uses these three buttons. Keep and Drop carry the Yes and No
    // standard buttons, so its results compare against kYes and kNo like the other questions.
    const CCmnMessageBoxButton keep(QStringLiteral("Keep"), kYes, QMessageBox::YesRole);
    const CCmnMessageBoxButton drop(QStringLiteral("Drop"), kNo, QMessageBox::NoRole);
    // The Cancel button has empty text but a nonzero standard button. The helper is left to supply
    // its text.
    const CCmnMessageBoxButton cancel(QString(), kCancel, QMessageBox::RejectRole);
    switch (function) {
    case Message:
        // The message has no return value, so this case reports kNoResult so that rows can still
        // compare a result column.
        ShowRememberedMessage(QMessageBox::Information, nullptr, title, text, options);
        return kNoResult;
    case OkCancel:
        // Boolean-default helpers reduce choice to a flag. For example, choice 1 makes Cancel the
        // default of the OK/Cancel box, which is index 1 in buttonsAndDefaults_data.
        return AskOkCancel(QMessageBox::Question, choice != 0, nullptr, title, text, options);
    case YesNoCancel:
        // The choice number goes through unchanged. Out-of-range values such as -1 (here) or 9
        // (TwoChoices) end on the Cancel index 2, per buttonsAndDefaults_data.
        return AskYesNoCancel(QMessageBox::Question, choice, nullptr, title, text, options);
    case TwoChoices:
        return AskTwoChoicesOrCancel(QMessageBox::Question, choice, nullptr, title, text, options,
                                     QStringLiteral("Merge"), QStringLiteral("Replace"));
    case WithButtons:
        return AskWithButtons(QMessageBox::Question, nullptr, title, text, options, &keep, &drop,
                              &cancel);
    case YesNo:
        return AskYesNo(QMessageBox::Question, choice != 0, nullptr, title, text, options);
    }
    // This line is only reached for a value outside the enum.
    return kNoResult;
}

// Only the message id is set; every other option keeps its default.
CCmnMessageBoxOptions OptionsWithId(qint32 messageId)
{
    CCmnMessageBoxOptions options;
    options.m_MessageId = messageId;
    return options;
}

// This reads the stored don't-ask-again answer for the id. It is 0 when nothing was stored, which
// is how the rows with a clear check box or a Cancel click expect it.
qint32 Remembered(qint32 messageId)
{
    return CmnGetSystemSettings()->GetDontAskAgainResult(messageId);
}

// Turns a data row's click into a script. kClose closes the box, and any other value clicks the
// button with that standard button. Both paths pass the check-box state.
void Script(CTestMessageBoxScope &boxes, qint32 click, bool ticked)
{
    if (click == kClose)
        boxes.AnswerByClosing(ticked);
    else
        boxes.Answer(click, ticked);
}

// Collects each offered button's standard button, in offer order, so a whole button list compares
// against a QList<qint32> data column.
QList<qint32> StandardButtons(const CCmnMessageBoxRequest &request)
{
    QList<qint32> buttons;
    for (const CCmnMessageBoxButton &button : request.m_Buttons)
        buttons << button.m_StandardButton;
    return buttons;
}

// Returns -1 when no override cursor is set, which the wait cursor tests use to mean "no cursor
// pushed".
int CursorShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name.
class TestCmnMessageBoxes : public QObject
{
    Q_OBJECT
private slots:
    // initTestCase runs once. init and cleanup run around every test row, so each row starts with
    // empty settings.
    void initTestCase();
    void init();
    void cleanup();

    void rememberedAnswerSkipsTheBox_data();
    void rememberedAnswerSkipsTheBox();
    void tickedAnswerIsRemembered_data();
    void tickedAnswerIsRemembered();
    void checkBoxText_data();
    void checkBoxText();
    void buttonsAndDefaults_data();
    void buttonsAndDefaults();
    void requestCarriesTheCallersWords_data();
    void requestCarriesTheCallersWords();
    void twoChoicesOffersTheCallersTexts();
    void withButtonsChoosesDefaultAndEscape_data();
    void withButtonsChoosesDefaultAndEscape();
    void withButtonsAnswers_data();
    void withButtonsAnswers();
    void withButtonsHonoursRememberedAnswers_data();
    void withButtonsHonoursRememberedAnswers();
    void waitCursorIsLiftedWhileAsking_data();
    void waitCursorIsLiftedWhileAsking();
    void waitCursorComesBackAfterABoxThatThrows();
    void answerNamingNoButtonCountsAsClose();
    void unscriptedBoxTakesItsDefaultButton();
    void scriptScopesNest();
};

// The product name is set once for the whole run. It becomes the title of boxes given an empty
// title.
void TestCmnMessageBoxes::initTestCase()
{
    CmnGetAppDescriptor().SetProductName(kProductName);
}

void TestCmnMessageBoxes::init()
{
    // Fresh settings for each row keep an answer remembered in one row (many rows share id 7) from
    // skipping the box in the next.
    CmnCreateSystemSettings();
}

void TestCmnMessageBoxes::cleanup()
{
    CmnDestroySystemSettings();
}

// A stored answer is honoured only when it is one of the helper's own non-Cancel buttons. Yes-no,
// id 0 and negative ids never consult it. For example, yes-no-cancel with OK stored shows the box,
// and closing it yields kCancel.
void TestCmnMessageBoxes::rememberedAnswerSkipsTheBox_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<qint32>("messageId");
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<qint32>("expected");   // closing the box when shown

    QTest::newRow("message, OK") << int(Message) << 7 << kOk << false << kNoResult;
    QTest::newRow("message, Yes ignored") << int(Message) << 7 << kYes << true << kNoResult;
    QTest::newRow("ok-cancel, OK") << int(OkCancel) << 7 << kOk << false << kOk;
    QTest::newRow("ok-cancel, Cancel ignored") << int(OkCancel) << 7 << kCancel << true << kCancel;
    QTest::newRow("yes-no-cancel, Yes") << int(YesNoCancel) << 7 << kYes << false << kYes;
    QTest::newRow("yes-no-cancel, No") << int(YesNoCancel) << 7 << kNo << false << kNo;
    QTest::newRow("yes-no-cancel, OK ignored") << int(YesNoCancel) << 7 << kOk << true << kCancel;
    QTest::newRow("yes-no-cancel, Cancel ignored")
        << int(YesNoCancel) << 7 << kCancel << true << kCancel;
    QTest::newRow("two choices, No") << int(TwoChoices) << 7 << kNo << false << kNo;
    QTest::newRow("with buttons, Yes") << int(WithButtons) << 7 << kYes << false << kYes;
    QTest::newRow("with buttons, OK not offered")
        << int(WithButtons) << 7 << kOk << true << kCancel;
    QTest::newRow("yes-no never looks up") << int(YesNo) << 7 << kYes << true << kNo;
    QTest::newRow("id 0 never looks up") << int(YesNoCancel) << 0 << kYes << true << kCancel;
    QTest::newRow("negative id never looks up") << int(OkCancel) << -3 << kOk << true << kCancel;
}

// Stores the answer, scripts the box to be closed, then checks the result, whether a box appeared,
// and that the stored answer survived either way.
void TestCmnMessageBoxes::rememberedAnswerSkipsTheBox()
{
    QFETCH(int, function);
    QFETCH(qint32, messageId);
    QFETCH(qint32, stored);
    QFETCH(bool, shown);
    QFETCH(qint32, expected);

    // The settings keep the value even for id 0 and -3, as the last comparison reads it back. Only
    // the helpers decline to look it up.
    CmnGetSystemSettings()->SetDontAskAgainResult(messageId, stored);
    // The scope is created after the answer is stored. Any box the call raises is then recorded
    // and closed instead of being shown.
    CTestMessageBoxScope boxes;
    boxes.AnswerByClosing();
    const CCmnMessageBoxOptions options = OptionsWithId(messageId);

    QCOMPARE(Call(EFunction(function), &options), expected);
    QCOMPARE(boxes.Requests().size(), shown ? 1 : 0);
    QCOMPARE(Remembered(messageId), stored);
}

// Only a ticked click on one of the helper's non-Cancel buttons is stored. Cancel, closing, a
// clear check box, the yes-no helper and id 0 leave 0 behind. For example, "two choices, first
// ticked" stores kYes.
void TestCmnMessageBoxes::tickedAnswerIsRemembered_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<qint32>("messageId");
    QTest::addColumn<qint32>("click");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<qint32>("expected");
    QTest::addColumn<qint32>("stored");

    QTest::newRow("message, OK ticked") << int(Message) << 7 << kOk << true << kNoResult << kOk;
    QTest::newRow("message, OK clear") << int(Message) << 7 << kOk << false << kNoResult << 0;
    QTest::newRow("message, closed ticked") << int(Message) << 7 << kClose << true << kNoResult << 0;
    QTest::newRow("ok-cancel, OK ticked") << int(OkCancel) << 7 << kOk << true << kOk << kOk;
    QTest::newRow("ok-cancel, Cancel ticked") << int(OkCancel) << 7 << kCancel << true << kCancel << 0;
    QTest::newRow("ok-cancel, closed") << int(OkCancel) << 7 << kClose << true << kCancel << 0;
    QTest::newRow("yes-no-cancel, No ticked") << int(YesNoCancel) << 7 << kNo << true << kNo << kNo;
    QTest::newRow("yes-no-cancel, Yes clear") << int(YesNoCancel) << 7 << kYes << false << kYes << 0;
    QTest::newRow("yes-no-cancel, Cancel ticked")
        << int(YesNoCancel) << 7 << kCancel << true << kCancel << 0;
    QTest::newRow("yes-no-cancel, closed ticked")
        << int(YesNoCancel) << 7 << kClose << true << kCancel << 0;
    QTest::newRow("two choices, second ticked") << int(TwoChoices) << 7 << kNo << true << kNo << kNo;
    QTest::newRow("two choices, first ticked") << int(TwoChoices) << 7 << kYes << true << kYes << kYes;
    QTest::newRow("two choices, Cancel ticked")
        << int(TwoChoices) << 7 << kCancel << true << kCancel << 0;
    QTest::newRow("two choices, closed") << int(TwoChoices) << 7 << kClose << false << kCancel << 0;
    QTest::newRow("yes-no, Yes ticked") << int(YesNo) << 7 << kYes << true << kYes << 0;
    QTest::newRow("yes-no, closed") << int(YesNo) << 7 << kClose << true << kNo << 0;
    QTest::newRow("id 0, Yes ticked") << int(YesNoCancel) << 0 << kYes << true << kYes << 0;
}

// The first call is answered by the script. A second call then shows whether the stored answer
// short-circuits the next box.
void TestCmnMessageBoxes::tickedAnswerIsRemembered()
{
    QFETCH(int, function);
    QFETCH(qint32, messageId);
    QFETCH(qint32, click);
    QFETCH(bool, ticked);
    QFETCH(qint32, expected);
    QFETCH(qint32, stored);

    CTestMessageBoxScope boxes;
    Script(boxes, click, ticked);
    const CCmnMessageBoxOptions options = OptionsWithId(messageId);
    QCOMPARE(Call(EFunction(function), &options), expected);
    // The scripted answer must have raised exactly one box in every row, including those that
    // remember nothing.
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(Remembered(messageId), stored);

    // The next call with the id gives the remembered answer without a box, and
    // whatever its default choice; otherwise it asks again.
    boxes.AnswerByClosing();
    // Default choice 1 differs from the first call's 0. When an answer is stored, it comes back
    // even though the default would now point elsewhere.
    const qint32 again = Call(EFunction(function), &options, 1);
    // Requests accumulate over the scope's life, so 2 means the second call raised its own box
    // after the first.
    QCOMPARE(boxes.Requests().size(), stored != 0 ? 1 : 2);
    // The message helper returns kNoResult, so there is no remembered value to compare for it.
    if (stored != 0 && function != Message)
        QCOMPARE(again, stored);
}

// The default check-box text depends on the helper: the message says "display", while the
// questions say "ask". Yes-no and id 0 get none unless the caller supplies text, and caller text
// is shown even with id 0.
void TestCmnMessageBoxes::checkBoxText_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<qint32>("messageId");
    QTest::addColumn<QString>("callersText");
    QTest::addColumn<QString>("shown");

    const QString display = QStringLiteral("Don't display this message again");
    const QString ask = QStringLiteral("Don't ask next time");
    const QString own = QStringLiteral("Never mind");
    QTest::newRow("message") << int(Message) << 7 << QString() << display;
    QTest::newRow("ok-cancel") << int(OkCancel) << 7 << QString() << ask;
    QTest::newRow("yes-no-cancel") << int(YesNoCancel) << 7 << QString() << ask;
    QTest::newRow("two choices") << int(TwoChoices) << 7 << QString() << ask;
    QTest::newRow("with buttons") << int(WithButtons) << 7 << QString() << ask;
    QTest::newRow("yes-no has none") << int(YesNo) << 7 << QString() << QString();
    QTest::newRow("id 0 has none") << int(YesNoCancel) << 0 << QString() << QString();
    QTest::newRow("caller's text kept") << int(Message) << 7 << own << own;
    QTest::newRow("caller's text with id 0") << int(OkCancel) << 0 << own << own;
}

void TestCmnMessageBoxes::checkBoxText()
{
    QFETCH(int, function);
    QFETCH(qint32, messageId);
    QFETCH(QString, callersText);
    QFETCH(QString, shown);

    CTestMessageBoxScope boxes;
    CCmnMessageBoxOptions options = OptionsWithId(messageId);
    // An empty QString here means "no caller text", so the helper picks its default.
    options.m_CheckBoxText = callersText;
    Call(EFunction(function), &options);
    QCOMPARE(boxes.Requests().size(), 1);
    // The shown text is read from the recorded request, which holds the helper's own copy of the
    // options.
    QCOMPARE(boxes.Requests().constFirst().m_Options.m_CheckBoxText, shown);
    QCOMPARE(options.m_CheckBoxText, callersText);   // the caller's record is not touched
}

// The default and escape columns are indices into the request's button list. An escape of -1 means
// the box has no escape button, as with the single-button message.
void TestCmnMessageBoxes::buttonsAndDefaults_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<qint32>("choice");
    QTest::addColumn<QList<qint32>>("buttons");
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("escapeButton");

    const QList<qint32> okCancel{kOk, kCancel};
    const QList<qint32> yesNoCancel{kYes, kNo, kCancel};
    const QList<qint32> yesNo{kYes, kNo};
    QTest::newRow("message") << int(Message) << 0 << QList<qint32>{kOk} << 0 << -1;
    QTest::newRow("ok-cancel, OK default") << int(OkCancel) << 0 << okCancel << 0 << 1;
    QTest::newRow("ok-cancel, Cancel default") << int(OkCancel) << 1 << okCancel << 1 << 1;
    QTest::newRow("yes-no-cancel, 0") << int(YesNoCancel) << 0 << yesNoCancel << 0 << 2;
    QTest::newRow("yes-no-cancel, 1") << int(YesNoCancel) << 1 << yesNoCancel << 1 << 2;
    QTest::newRow("yes-no-cancel, 2") << int(YesNoCancel) << 2 << yesNoCancel << 2 << 2;
    QTest::newRow("yes-no-cancel, -1") << int(YesNoCancel) << -1 << yesNoCancel << 2 << 2;
    QTest::newRow("two choices, 0") << int(TwoChoices) << 0 << yesNoCancel << 0 << 2;
    QTest::newRow("two choices, 1") << int(TwoChoices) << 1 << yesNoCancel << 1 << 2;
    QTest::newRow("two choices, 9") << int(TwoChoices) << 9 << yesNoCancel << 2 << 2;
    QTest::newRow("yes-no, Yes default") << int(YesNo) << 0 << yesNo << 0 << 1;
    QTest::newRow("yes-no, No default") << int(YesNo) << 1 << yesNo << 1 << 1;
}

void TestCmnMessageBoxes::buttonsAndDefaults()
{
    QFETCH(int, function);
    QFETCH(qint32, choice);
    QFETCH(QList<qint32>, buttons);
    QFETCH(int, defaultButton);
    QFETCH(int, escapeButton);

    CTestMessageBoxScope boxes;
    // Null options give no message id, so no lookup happens and the box is always raised. The
    // unscripted scope answers it by default.
    Call(EFunction(function), nullptr, choice);
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().constFirst();
    QCOMPARE(StandardButtons(request), buttons);
    QCOMPARE(request.m_DefaultButton, qsizetype(defaultButton));
    QCOMPARE(request.m_EscapeButton, qsizetype(escapeButton));
}

// The empty title row checks the fallback to the product name. The other row checks that a
// caller's title passes through as given.
void TestCmnMessageBoxes::requestCarriesTheCallersWords_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shownTitle");

    QTest::newRow("empty title") << QString() << kProductName;
    QTest::newRow("own title") << QStringLiteral("Import") << QStringLiteral("Import");
}

void TestCmnMessageBoxes::requestCarriesTheCallersWords()
{
    QFETCH(QString, title);
    QFETCH(QString, shownTitle);

    // The request keeps the parent by address, so the stack widget only needs to outlive the call.
    QWidget parent;
    CCmnMessageBoxOptions options = OptionsWithId(12);
    options.m_InformativeText = QStringLiteral("The file is read-only.");
    options.m_Position = QPoint(100, 200);
    options.m_Flags = CCmnMessageBoxOptions::ApplicationModal;
    CTestMessageBoxScope boxes;
    // Every option field set above must reach the request unchanged, as the comparisons that
    // follow check.
    ShowRememberedMessage(QMessageBox::Warning, &parent, title, QStringLiteral("Cannot save."),
                          &options);

    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().constFirst();
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Parent, &parent);
    QCOMPARE(request.m_Title, shownTitle);
    QCOMPARE(request.m_Text, QStringLiteral("Cannot save."));
    QCOMPARE(request.m_Options.m_InformativeText, options.m_InformativeText);
    QCOMPARE(request.m_Options.m_MessageId, 12);
    QCOMPARE(request.m_Options.m_Position, QPoint(100, 200));
    // The flags are stored as a qint32, so the enum value is cast for the comparison.
    QCOMPARE(request.m_Options.m_Flags, qint32(CCmnMessageBoxOptions::ApplicationModal));
}

// Answering by the text "Replace" picks the second button. That button has the No role, so the
// helper reports kNo.
void TestCmnMessageBoxes::twoChoicesOffersTheCallersTexts()
{
    CTestMessageBoxScope boxes;
    boxes.AnswerWithText(QStringLiteral("Replace"));
    QCOMPARE(Call(TwoChoices, nullptr), kNo);

    const CCmnMessageBoxRequest &request = boxes.Requests().constFirst();
    QCOMPARE(request.m_Buttons.size(), 3);
    QCOMPARE(request.m_Buttons.at(0).m_Text, QStringLiteral("Merge"));
    QCOMPARE(request.m_Buttons.at(0).m_Role, QMessageBox::YesRole);
    QCOMPARE(request.m_Buttons.at(1).m_Text, QStringLiteral("Replace"));
    QCOMPARE(request.m_Buttons.at(1).m_Role, QMessageBox::NoRole);
    // The caller gave only two texts. The Cancel button's text comes from the helper.
    QCOMPARE(request.m_Buttons.at(2).m_Text, QStringLiteral("Cancel"));
    QCOMPARE(request.m_Buttons.at(2).m_Role, QMessageBox::RejectRole);
}

// The fourth constructor argument flags a button as a default candidate, and the first flagged
// button offered becomes the default. For example, {none, no, none, cancel, save} offers three
// buttons, and Cancel, at index 1 after the skipped entries, is both default and escape.
void TestCmnMessageBoxes::withButtonsChoosesDefaultAndEscape_data()
{
    QTest::addColumn<QList<CCmnMessageBoxButton>>("buttons");   // null entries have no text
    QTest::addColumn<qsizetype>("offered");
    QTest::addColumn<qsizetype>("defaultButton");
    QTest::addColumn<qsizetype>("escapeButton");

    // A default-constructed button has empty text and standard button 0. The test turns it into a
    // null pointer.
    const CCmnMessageBoxButton none;
    const CCmnMessageBoxButton save(QStringLiteral("Save"), kSave, QMessageBox::AcceptRole);
    const CCmnMessageBoxButton discard(QStringLiteral("Discard"), kDiscard,
                                       QMessageBox::DestructiveRole, true);
    const CCmnMessageBoxButton no(QStringLiteral("Don't save"), kNo, QMessageBox::NoRole);
    const CCmnMessageBoxButton cancel(QString(), kCancel, QMessageBox::RejectRole, true);

    QTest::newRow("first flagged is default")
        << QList<CCmnMessageBoxButton>{save, discard, cancel} << qsizetype(3) << qsizetype(1)
        << qsizetype(2);
    QTest::newRow("none flagged: the first")
        << QList<CCmnMessageBoxButton>{save, no} << qsizetype(2) << qsizetype(0)
        << qsizetype(-1);
    QTest::newRow("null pointers skipped")
        << QList<CCmnMessageBoxButton>{none, no, none, cancel, save} << qsizetype(3)
        << qsizetype(1) << qsizetype(1);
}

void TestCmnMessageBoxes::withButtonsChoosesDefaultAndEscape()
{
    QFETCH(QList<CCmnMessageBoxButton>, buttons);
    QFETCH(qsizetype, offered);
    QFETCH(qsizetype, defaultButton);
    QFETCH(qsizetype, escapeButton);

    // There are five slots, matching AskWithButtons's five button parameters. Entries not filled
    // stay null.
    const CCmnMessageBoxButton *pointers[5] = {};
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const CCmnMessageBoxButton &button = buttons.at(i);
        // The pointers aim into the fetched list, which lives until the end of the test, past the
        // call that reads them.
        if (!button.m_Text.isEmpty() || button.m_StandardButton != 0)
            pointers[i] = &button;
    }
    CTestMessageBoxScope boxes;
    AskWithButtons(QMessageBox::Question, nullptr, QString(), QStringLiteral("Save changes?"),
                   nullptr, pointers[0], pointers[1], pointers[2], pointers[3], pointers[4]);

    const CCmnMessageBoxRequest &request = boxes.Requests().constFirst();
    // Null pointers are dropped, so the offered count and both indices count only the buttons
    // actually passed.
    QCOMPARE(request.m_Buttons.size(), offered);
    QCOMPARE(request.m_DefaultButton, defaultButton);
    QCOMPARE(request.m_EscapeButton, escapeButton);
}

void TestCmnMessageBoxes::withButtonsAnswers_data()
{
    QTest::addColumn<qint32>("click");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<qint32>("expected");
    QTest::addColumn<qint32>("stored");

    // The buttons: Save (its standard text), Discard, "Don't save" (No, and so the
    // reject button, as there is no Cancel) and Help (no standard button).
    QTest::newRow("Save ticked") << kSave << true << kSave << kSave;
    // With the check box clear, the click is returned but nothing is stored, so the second call
    // raises its box again.
    QTest::newRow("Save clear") << kSave << false << kSave << 0;
    QTest::newRow("Discard ticked") << kDiscard << true << kDiscard << kDiscard;
    QTest::newRow("reject button ticked") << kNo << true << kCancel << 0;
    // Help carries no standard button, so clicking it returns 0 and stores nothing, even though
    // the box was ticked.
    QTest::newRow("no standard button ticked") << qint32(QMessageBox::Help) << true << 0 << 0;
    QTest::newRow("closed ticked") << kClose << true << kCancel << 0;
}

void TestCmnMessageBoxes::withButtonsAnswers()
{
    QFETCH(qint32, click);
    QFETCH(bool, ticked);
    QFETCH(qint32, expected);
    QFETCH(qint32, stored);

    // The empty text leaves the helper to use Save's own text.
    const CCmnMessageBoxButton save(QString(), kSave, QMessageBox::AcceptRole);
    const CCmnMessageBoxButton discard(QStringLiteral("Discard"), kDiscard,
                                       QMessageBox::DestructiveRole);
    const CCmnMessageBoxButton no(QStringLiteral("Don't save"), kNo, QMessageBox::NoRole);
    const CCmnMessageBoxButton help(QStringLiteral("Help"), 0, QMessageBox::HelpRole);
    const CCmnMessageBoxOptions options = OptionsWithId(21);
    const auto ask = [&] {
        return AskWithButtons(QMessageBox::Question, nullptr, QString(),
                              QStringLiteral("Save changes?"), &options, &save, &discard, &no,
                              &help);
    };

    CTestMessageBoxScope boxes;
    // Help has standard button 0, so it cannot be scripted by standard button and is chosen by its
    // text instead.
    if (click == qint32(QMessageBox::Help))
        boxes.AnswerWithText(QStringLiteral("Help"), ticked);
    else
        Script(boxes, click, ticked);
    // The script answers the first call's box. Remembered(21) then shows what the click left
    // behind.
    QCOMPARE(ask(), expected);
    QCOMPARE(Remembered(21), stored);

    // A remembered answer comes back without a box, whatever standard button it is.
    boxes.AnswerByClosing();
    // The second box, if raised, is closed. That is why an unremembered answer comes back as
    // kCancel.
    const qint32 again = ask();
    QCOMPARE(boxes.Requests().size(), stored != 0 ? 1 : 2);
    QCOMPARE(again, stored != 0 ? stored : kCancel);
}

// A stored answer skips the box only if some offered button other than the reject button carries
// it. Otherwise the box is raised, and here closing it yields kCancel.
void TestCmnMessageBoxes::withButtonsHonoursRememberedAnswers_data()
{
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<QList<qint32>>("offered");   // each button's standard button
    QTest::addColumn<bool>("shown");

    QTest::newRow("Save, offered") << kSave << QList<qint32>{kSave, kDiscard, kCancel} << false;
    QTest::newRow("Discard, offered") << kDiscard << QList<qint32>{kSave, kDiscard, kCancel} << false;
    QTest::newRow("Yes, offered") << kYes << QList<qint32>{kYes, kNo, kCancel} << false;
    QTest::newRow("No, offered") << kNo << QList<qint32>{kYes, kNo, kCancel} << false;
    QTest::newRow("Yes, not offered") << kYes << QList<qint32>{kSave, kCancel} << true;
    QTest::newRow("No, only as reject button") << kNo << QList<qint32>{kYes, kNo} << true;
    QTest::newRow("Cancel, the reject button") << kCancel << QList<qint32>{kOk, kCancel} << true;
}

void TestCmnMessageBoxes::withButtonsHonoursRememberedAnswers()
{
    QFETCH(qint32, stored);
    QFETCH(QList<qint32>, offered);
    QFETCH(bool, shown);

    QList<CCmnMessageBoxButton> buttons;
    for (const qint32 standardButton : offered)
        buttons << CCmnMessageBoxButton(QString(), standardButton, QMessageBox::ActionRole);
    // Padding to five adds default buttons with standard button 0, which the pointer lambda turns
    // into null arguments.
    buttons.resize(5);
    const auto pointer = [&buttons](int i) {
        return buttons.at(i).m_StandardButton != 0 ? &buttons.at(i) : nullptr;
    };
    // The answer is stored before the call, under the same id the options carry.
    CmnGetSystemSettings()->SetDontAskAgainResult(4, stored);
    const CCmnMessageBoxOptions options = OptionsWithId(4);

    CTestMessageBoxScope boxes;
    boxes.AnswerByClosing();
    const qint32 result = AskWithButtons(QMessageBox::Question, nullptr, QString(),
                                         QStringLiteral("Overwrite?"), &options, pointer(0),
                                         pointer(1), pointer(2), pointer(3), pointer(4));
    QCOMPARE(boxes.Requests().size(), shown ? 1 : 0);
    // A raised box is closed by the script, hence kCancel. A skipped box returns the stored answer
    // itself.
    QCOMPARE(result, shown ? kCancel : stored);
}

void TestCmnMessageBoxes::waitCursorIsLiftedWhileAsking_data()
{
    QTest::addColumn<bool>("waiting");
    QTest::newRow("during a long operation") << true;
    QTest::newRow("without a wait cursor") << false;
}

void TestCmnMessageBoxes::waitCursorIsLiftedWhileAsking()
{
    QFETCH(bool, waiting);

    // The value -2 cannot come from CursorShape, so it proves that the presenter really ran.
    int shapeWhileAsking = -2;
    const TCmnMessageBoxPresenter previous =
        CmnSetMessageBoxPresenter([&shapeWhileAsking](const CCmnMessageBoxRequest &) {
            shapeWhileAsking = CursorShape();
            return CCmnMessageBoxAnswer{0, false};
        });
    // This pushes a wait cursor as a long operation would. The matching -1 below pops it again.
    if (waiting)
        CmnAddWaitCursor(1);
    const int shapeBefore = CursorShape();
    const qint32 result = Call(YesNoCancel, nullptr);
    const int shapeAfter = CursorShape();
    if (waiting)
        CmnAddWaitCursor(-1);
    // Restoring the presenter before any comparison keeps a failing QCOMPARE, which returns early,
    // from leaving a lambda that captures a dead local installed.
    CmnSetMessageBoxPresenter(previous);

    QCOMPARE(result, kYes);
    QCOMPARE(shapeBefore, waiting ? int(Qt::WaitCursor) : -1);
    // No override cursor is set while asking, whether or not a wait cursor was pushed.
    QCOMPARE(shapeWhileAsking, -1);
    // The helper puts back exactly the cursor state it found, including "none".
    QCOMPARE(shapeAfter, shapeBefore);
    QCOMPARE(CursorShape(), -1);
}

void TestCmnMessageBoxes::waitCursorComesBackAfterABoxThatThrows()
{
    // The toolkit may throw out of a box (out of memory); the long operation around
    // it must still get its wait cursor back, and give it up at its end.
    const TCmnMessageBoxPresenter previous = CmnSetMessageBoxPresenter(
        [](const CCmnMessageBoxRequest &) -> CCmnMessageBoxAnswer { throw std::bad_alloc(); });
    bool thrown = false;
    {
        // The scope sets the wait cursor for the block and takes it down when the block ends.
        const CCmnWaitCursorScope busy;
        try {
            Call(Message, nullptr);
        } catch (const std::bad_alloc &) {
            thrown = true;
        }
        // The wait cursor is checked inside the scope, after the throw, so the helper must have
        // restored it while the exception passed through.
        QCOMPARE(CursorShape(), int(Qt::WaitCursor));
    }
    CmnSetMessageBoxPresenter(previous);

    QVERIFY(thrown);
    // Once the scope has ended, no override cursor remains.
    QCOMPARE(CursorShape(), -1);
}

void TestCmnMessageBoxes::answerNamingNoButtonCountsAsClose()
{
    const TCmnMessageBoxPresenter previous = CmnSetMessageBoxPresenter(
        [](const CCmnMessageBoxRequest &) { return CCmnMessageBoxAnswer{3, true}; });
    const CCmnMessageBoxOptions options = OptionsWithId(9);
    const qint32 result = Call(OkCancel, &options);
    // The previous presenter is restored before comparing, as in the other presenter tests.
    CmnSetMessageBoxPresenter(previous);

    QCOMPARE(result, kCancel);
    // Even with the tick set, nothing is stored for id 9.
    QCOMPARE(Remembered(9), 0);
}

void TestCmnMessageBoxes::unscriptedBoxTakesItsDefaultButton()
{
    // The scope has no script, so each box is answered with its default button and a clear check
    // box.
    CTestMessageBoxScope boxes;
    const CCmnMessageBoxOptions options = OptionsWithId(8);
    // Choice 1 makes No the default of this box, and the second call's flag makes Cancel the
    // default of the OK/Cancel box.
    QCOMPARE(Call(YesNoCancel, &options, 1), kNo);
    QCOMPARE(Call(OkCancel, &options, 1), kCancel);
    // The check box stays clear, so neither answer is stored for id 8 and both calls raise a box.
    QCOMPARE(Remembered(8), 0);   // the check box stays clear
    QCOMPARE(boxes.Requests().size(), 2);
}

void TestCmnMessageBoxes::scriptScopesNest()
{
    // The outer scope's No stays unanswered while the inner scope exists.
    CTestMessageBoxScope outer;
    outer.Answer(kNo);
    {
        CTestMessageBoxScope inner;
        inner.Answer(kYes);
        // The innermost scope answers, and only its request list records the box.
        QCOMPARE(Call(YesNo, nullptr), kYes);
        QCOMPARE(inner.Requests().size(), 1);
    }
    // The outer scope saw nothing while the inner one was active.
    QCOMPARE(outer.Requests().size(), 0);
    // Once the inner scope is gone, the outer script is in effect again and gives No.
    QCOMPARE(Call(YesNo, nullptr), kNo);
    QCOMPARE(outer.Requests().size(), 1);
    // Its one scripted answer has now been consumed.
    QCOMPARE(outer.PendingAnswers(), 0);
}

// Builds the test executable's main, which creates the application object that the cursor calls
// need and runs the slots. The moc include supplies the Q_OBJECT code for a class declared in a
// .cpp file.
QTEST_MAIN(TestCmnMessageBoxes)
#include "tst_cmnmessageboxes.moc"
