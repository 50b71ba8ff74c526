/*
 * Tests the presenter that turns a CCmnMessageBoxRequest into a configured CCmnMessageBoxEx
 * without running it, along with the CCmnMessageBox and CCmnMessageBoxEx boxes themselves. Most
 * tests build a request from SaveQuestion, construct a CCmnPreparedMessageBox, and then read the
 * box's title, texts, buttons, modality or geometry. Others click a button and read the resulting
 * Answer. initTestCase sets the product name in the app descriptor, which a box with an empty
 * title shows instead. A few tests show the box and wait until it is exposed, so that real window
 * geometry applies.
 */
#include "cmnappdescriptor.h"
#include "cmngeometrykeeper.h"
#include "cmnpreparedmessagebox.h"
#include "rendertesting.h"
#include "testmessageboxscope.h"
#include "testurlopenerscope.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// Lets data rows carry a Qt::WindowModality column for QFETCH.
Q_DECLARE_METATYPE(Qt::WindowModality)

namespace {

// Installed as the product name in initTestCase. Boxes with an empty title must show it.
const QString kProductName = QStringLiteral("Orvanta Test");

// A request that uses every option: informative text, a check box, a message id and four buttons.
// Three of the buttons are standard, and one is custom with 0 as its standard value.
CCmnMessageBoxRequest SaveQuestion()
{
    CCmnMessageBoxRequest request;
    request.m_Icon = QMessageBox::Warning;
    request.m_Title = QStringLiteral("Closing");
    request.m_Text = QStringLiteral("Save the changes?");
    request.m_Options.m_InformativeText = QStringLiteral("They are lost otherwise.");
    request.m_Options.m_CheckBoxText = QStringLiteral("Don't ask next time");
    request.m_Options.m_MessageId = 5;
    // Positions 0 to 3 are the indexes that Button, m_DefaultButton, m_EscapeButton and Answer
    // use. Discard is placed in NoRole rather than its usual role.
    request.m_Buttons = {
        CCmnMessageBoxButton(QString(), QMessageBox::Save, QMessageBox::AcceptRole),
        CCmnMessageBoxButton(QString(), QMessageBox::Discard, QMessageBox::NoRole),
        CCmnMessageBoxButton(QStringLiteral("Keep Both"), 0, QMessageBox::ActionRole),
        CCmnMessageBoxButton(QString(), QMessageBox::Cancel, QMessageBox::RejectRole),
    };
    // The custom "Keep Both" is the default button, and Cancel is the escape button.
    request.m_DefaultButton = 2;
    request.m_EscapeButton = 3;
    return request;
}

} // namespace

// The real presenter, prepared but never run: no test waits on a modal box.
class TestCmnPreparedMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void preparesTheRequestedBox();
    void noCheckBoxOrInformativeTextWhenEmpty();
    void clickAndCheckBoxMakeTheAnswer();
    void emptyTitleShowsProductName_data();
    void emptyTitleShowsProductName();
    void modalityFollowsPositionAndFlags_data();
    void modalityFollowsPositionAndFlags();
    void iconPixmapReplacesStandardIcon();
    void shownBoxIsCentredOnPosition();
    void oneWordMessageShowsItsWholeTitle_data();
    void oneWordMessageShowsItsWholeTitle();
    void boxDeletedWithItsParentGivesNoAnswer();
    void standardButtonTextLeavesTheBoxAlone();
    void linkNothingOpensIsNamed();
};

void TestCmnPreparedMessageBox::initTestCase()
{
    CmnGetAppDescriptor().SetProductName(kProductName);
}

void TestCmnPreparedMessageBox::preparesTheRequestedBox()
{
    const CCmnMessageBoxRequest request = SaveQuestion();
    const CCmnPreparedMessageBox prepared(request);
    const CCmnMessageBoxEx *box = prepared.Box();
    QVERIFY(box);

    QCOMPARE(box->windowTitle(), QStringLiteral("Closing"));
    QCOMPARE(box->text(), request.m_Text);
    QCOMPARE(box->informativeText(), request.m_Options.m_InformativeText);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QVERIFY(box->checkBox());
    QCOMPARE(box->checkBox()->text(), QStringLiteral("Don't ask next time"));
    QVERIFY(!box->IsDontAskAgainChecked());
    QCOMPARE(box->Options().m_MessageId, 5);
    // The prepared box carries the fixed-size hint and is a plain Dialog window.
    QVERIFY(box->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(box->windowType(), Qt::Dialog);

    QCOMPARE(box->buttons().size(), 4);
    // Index 4 is past the four buttons, so Button returns null.
    QVERIFY(!prepared.Button(4));
    // A standard button in its own role is the box's own; in another role it keeps
    // its standard text.
    QCOMPARE(prepared.Button(0), box->button(QMessageBox::Save));
    QCOMPARE(box->buttonRole(prepared.Button(0)), QMessageBox::AcceptRole);
    // Discard in NoRole becomes a separate button carrying Discard's standard text, which must not
    // be empty.
    QCOMPARE(prepared.Button(1)->text(), box->standardButtonText(QMessageBox::Discard));
    QVERIFY(!prepared.Button(1)->text().isEmpty());
    QCOMPARE(box->buttonRole(prepared.Button(1)), QMessageBox::NoRole);
    QCOMPARE(prepared.Button(2)->text(), QStringLiteral("Keep Both"));
    QCOMPARE(box->buttonRole(prepared.Button(2)), QMessageBox::ActionRole);
    QCOMPARE(prepared.Button(3), box->button(QMessageBox::Cancel));

    QCOMPARE(box->defaultButton(), prepared.Button(2));
    QCOMPARE(box->escapeButton(), prepared.Button(3));
}

void TestCmnPreparedMessageBox::noCheckBoxOrInformativeTextWhenEmpty()
{
    CCmnMessageBoxRequest request = SaveQuestion();
    request.m_Options.m_CheckBoxText.clear();
    request.m_Options.m_InformativeText.clear();
    // -1 asks for no escape button.
    request.m_EscapeButton = -1;
    const CCmnPreparedMessageBox prepared(request);

    QVERIFY(!prepared.Box()->checkBox());
    QVERIFY(!prepared.Box()->IsDontAskAgainChecked());
    QVERIFY(prepared.Box()->informativeText().isEmpty());
    QVERIFY(!prepared.Box()->escapeButton());
}

void TestCmnPreparedMessageBox::clickAndCheckBoxMakeTheAnswer()
{
    CCmnPreparedMessageBox prepared(SaveQuestion());
    // Before any click, the answer is -1 with the check box unchecked.
    QCOMPARE(prepared.Answer().m_Button, -1);
    QVERIFY(!prepared.Answer().m_DontAskAgain);

    prepared.Box()->checkBox()->setChecked(true);
    // The answer records the clicked button's index together with the check box state.
    prepared.Button(1)->click();
    QCOMPARE(prepared.Answer().m_Button, 1);
    QVERIFY(prepared.Answer().m_DontAskAgain);
}

void TestCmnPreparedMessageBox::emptyTitleShowsProductName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    // A null title falls back to kProductName.
    QTest::newRow("empty") << QString() << kProductName;
    QTest::newRow("own") << QStringLiteral("Import") << QStringLiteral("Import");
}

void TestCmnPreparedMessageBox::emptyTitleShowsProductName()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);

    // Built directly rather than from a request, so it has default options.
    const CCmnMessageBoxEx box(QMessageBox::Information, title, QStringLiteral("Done."));
    QCOMPARE(box.windowTitle(), shown);
    QVERIFY(!box.checkBox());   // no options, no check box
    // (-1, -1) is the same "no position" value the modality rows use.
    QCOMPARE(box.Options().m_Position, QPoint(-1, -1));
}

void TestCmnPreparedMessageBox::modalityFollowsPositionAndFlags_data()
{
    // Over a parent; a box without one is application-modal in any case.
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<Qt::WindowModality>("modality");

    // Per these rows, (0, 0) counts as a position but (-1, 5) does not. Flags value 1 makes the
    // box application-modal, while 6 leaves it window-modal.
    QTest::newRow("no position") << QPoint(-1, -1) << 0 << Qt::WindowModal;
    QTest::newRow("position") << QPoint(100, 200) << 0 << Qt::ApplicationModal;
    QTest::newRow("position at 0") << QPoint(0, 0) << 0 << Qt::ApplicationModal;
    QTest::newRow("half a position") << QPoint(-1, 5) << 0 << Qt::WindowModal;
    QTest::newRow("modal flag") << QPoint(-1, -1) << 1 << Qt::ApplicationModal;
    QTest::newRow("other flags") << QPoint(-1, -1) << 6 << Qt::WindowModal;
}

void TestCmnPreparedMessageBox::modalityFollowsPositionAndFlags()
{
    QFETCH(QPoint, position);
    QFETCH(qint32, flags);
    QFETCH(Qt::WindowModality, modality);

    // A parent is needed for WindowModal to be the expected result at all.
    QWidget parent;
    CCmnMessageBoxRequest request = SaveQuestion();
    request.m_Parent = &parent;
    request.m_Options.m_Position = position;
    request.m_Options.m_Flags = flags;
    const CCmnPreparedMessageBox prepared(request);
    QCOMPARE(prepared.Box()->windowModality(), modality);
}

void TestCmnPreparedMessageBox::iconPixmapReplacesStandardIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    CCmnMessageBoxRequest request = SaveQuestion();
    request.m_Options.m_IconPixmap = pixmap;
    const CCmnPreparedMessageBox prepared(request);
    // Compared as images, because QPixmap has no equality operator.
    QCOMPARE(prepared.Box()->iconPixmap().toImage(), pixmap.toImage());

    const CCmnPreparedMessageBox standard(SaveQuestion());
    // Without the option, the standard warning icon stays.
    QVERIFY(standard.Box()->iconPixmap().toImage() != pixmap.toImage());
}

void TestCmnPreparedMessageBox::shownBoxIsCentredOnPosition()
{
    CCmnMessageBoxRequest request = SaveQuestion();
    const QPoint position(330, 260);
    request.m_Options.m_Position = position;
    const CCmnPreparedMessageBox prepared(request);
    prepared.Box()->show();   // shown, not run: nothing waits for an answer
    QVERIFY(QTest::qWaitForWindowExposed(prepared.Box()));

    const QRect frame = prepared.Box()->frameGeometry();
    // The frame's centre may be 1 px off the position, because an odd width or height cannot be
    // halved exactly.
    QVERIFY2(qAbs(frame.center().x() - position.x()) <= 1 && qAbs(frame.center().y() - position.y()) <= 1,
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
}

void TestCmnPreparedMessageBox::oneWordMessageShowsItsWholeTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // One row has no title, so the product name sits over a one-word message. The other has a long
    // title of its own over short text.
    QTest::newRow("cancelled export") << QString() << "<p>Cancelled</p>";
    QTest::newRow("long title") << "Export Data to a Spreadsheet of the Whole Register" << "Done.";
}

// A box sizes itself to its text: a one-word message under the product's name
// showed "O..." in the title bar.
void TestCmnPreparedMessageBox::oneWordMessageShowsItsWholeTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);

    CCmnMessageBoxRequest request;
    request.m_Icon = QMessageBox::Warning;
    request.m_Title = title;
    request.m_Text = text;
    const CCmnPreparedMessageBox prepared(request);
    QMessageBox *box = prepared.Box();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    // The box sizes itself anew whenever its layout, font or style changes, as
    // a desktop's theme makes it do after it is shown.
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(box, &layout);
    QEvent style(QEvent::StyleChange);
    QCoreApplication::sendEvent(box, &style);

    // The width the title bar needs for the title. Over 128 px shows the title is long enough for
    // the check to matter.
    const int needed = CmnWindowTitleWidth(*box);
    QVERIFY(needed > 128);
    const QRect frame = CmnFrameGeometryOrAssumed(box->geometry(), box->frameGeometry(), CmnAssumedFrameMargins(*box));
    QVERIFY2(frame.width() >= needed,
             qPrintable(QStringLiteral("%1 px for '%2', which needs %3")
                            .arg(frame.width())
                            .arg(box->windowTitle())
                            .arg(needed)));
    (void)OrvRenderForReview(*box, QSize(), QStringLiteral("message-%1.png").arg(QTest::currentDataTag()));
}

void TestCmnPreparedMessageBox::boxDeletedWithItsParentGivesNoAnswer()
{
    // Made with new, so the test decides when the parent, and with it the box, is destroyed.
    auto *parent = new QWidget;
    CCmnMessageBoxRequest request = SaveQuestion();
    request.m_Parent = parent;
    CCmnPreparedMessageBox prepared(request);
    prepared.Button(0)->click();
    QCOMPARE(prepared.Answer().m_Button, 0);

    // Deleting the parent deletes the box. The presenter then returns a null Box, reports no
    // answer even though a button was clicked, and Run also gives -1.
    delete parent;
    QVERIFY(!prepared.Box());
    QCOMPARE(prepared.Answer().m_Button, -1);
    QCOMPARE(prepared.Run().m_Button, -1);
}

void TestCmnPreparedMessageBox::standardButtonTextLeavesTheBoxAlone()
{
    CCmnMessageBox box(QMessageBox::Question, QStringLiteral("Title"), QStringLiteral("Text"),
                       QMessageBox::Ok);
    // standardButtonText matches the button the box has. For Retry, which the box lacks, it still
    // gives text, and the button count of one shows nothing was added.
    QCOMPARE(box.standardButtonText(QMessageBox::Ok), box.button(QMessageBox::Ok)->text());
    QVERIFY(!box.standardButtonText(QMessageBox::Retry).isEmpty());
    QVERIFY(box.standardButtonText(QMessageBox::NoButton).isEmpty());
    QCOMPARE(box.buttons().size(), 1);
}

void TestCmnPreparedMessageBox::linkNothingOpensIsNamed()
{
    CTestUrlOpenerScope opener;
    // The scope records each URL and reports that nothing opened it.
    opener.m_Opens = false;
    CTestMessageBoxScope boxes;
    const QUrl page = QUrl::fromLocalFile(QStringLiteral("/tmp/Smith & Jones <UK>/design_croppingpics.html"));
    CCmnMessageBox box(QMessageBox::Information, QStringLiteral("Photo"),
                       QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>")
                           .arg(page.toString()),
                       QMessageBox::Ok);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    // The toolkit would hand the link on and never hear that nothing opened it.
    QVERIFY(!label->openExternalLinks());

    // Emitting linkActivated acts as the user's click on the link.
    Q_EMIT label->linkActivated(page.toString());
    QCOMPARE(opener.m_Urls, QList<QUrl>{page});
    // The fallback message names the local file with its markup characters escaped, and it is
    // parented to the box whose link was clicked.
    QCOMPARE(boxes.Texts(),
             QStringList{"<p>No program was found to open the help page. It was written to /tmp/Smith &amp; Jones "
                         "&lt;UK&gt;/design_croppingpics.html: open it with a web browser.</p>"});
    QCOMPARE(boxes.Requests().first().m_Parent, &box);
}

QTEST_MAIN(TestCmnPreparedMessageBox)
#include "tst_cmnpreparedmessagebox.moc"
