/*
 * Checks CCmnDataExchange, which copies values between variables and widgets: a context built with
 * false loads widgets, and one built with true saves them. The message box scope scripts the
 * warnings and questions, recording each request's text, icon, title, parent and buttons and
 * giving a set answer. A date provider scope makes the example date in date messages predictable.
 * initTestCase sets the product display name used as the warning title and a month/day/year input
 * format. SaveBox runs one kind of line edit exchange with fixed limits. The tests cover refusal
 * messages and focus, integer clamping, skipped validation, escapes, path questions, loads,
 * buttons, combos, pickers, where messages go and how they are formatted.
 */
#include "cmnappdescriptor.h"
#include "cmncolorbutton.h"
#include "cmncolorchoices.h"
#include "cmndataexchange.h"
#include "cmndate.h"
#include "cmndateprovider.h"
#include "cmndialogex.h"
#include "cmnexchangeflags.h"
#include "cmnpixmapbutton.h"
#include "cmnpixmapchoices.h"
#include "cmnsystemsettings.h"
#include "testmessageboxscope.h"
#include "usertexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <limits>

// The exchange as the user meets it: what is stored, the warning shown (through the
// scripted message boxes) and where the focus lands.
class TestCmnDataExchange : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusesWithLabelledMessage_data();
    void refusesWithLabelledMessage();
    void integerBoxes_data();
    void integerBoxes();
    void skippedValidationTakesWhatItFinds();
    void charEscapeRoundTrip();
    void pathQuestionAnswered_data();
    void pathQuestionAnswered();
    void loadsLineEdits();
    void buttonsAndSpinBoxes();
    void comboBoxes();
    void pickers();
    void messageGoesToOwnerAndShowsListRow();
    void formatsMessage_data();
    void formatsMessage();
    void messagesShowUserTextAsTyped_data();
    void messagesShowUserTextAsTyped();
};

namespace {

// Expected as the title of every warning raised without a dialog. initTestCase installs it as the
// product display name.
const QString kProduct = QStringLiteral("Orvanta");

// A window with one line edit, which a failing exchange must focus.
struct CLineEditWindow
{
    CLineEditWindow()
    {
        auto *layout = new QVBoxLayout(&m_Window);
        m_Edit = new QLineEdit;
        layout->addWidget(new QLineEdit);   // holds the focus before the exchange
        layout->addWidget(m_Edit);
    }

    QWidget m_Window;
    QLineEdit *m_Edit;
};

// Saves the named kind of box from the edit; the limits are fixed per kind.
bool SaveBox(const QString &box, const CCmnDataExchange &context, QLineEdit *edit, qint32 flags,
             const QString &label)
{
    // The limits for each kind can be read from the expected messages. Int has default 7 and range
    // 5 to 10. Real has default 9, range 5 to 10 and two decimals, shown as 5.00 and 10.00.
    // Percent runs from 0 to 1, shown as at most 100.00%.
    if (box == "int") {
        qint32 value = 0;
        return context.ExchangeIntLineEdit(&value, edit, flags, 7, 5, 10, label);
    }
    if (box == "real") {
        double value = 0;
        return context.ExchangeDoubleLineEdit(&value, edit, flags, 9, 5, 10, label, 2);
    }
    if (box == "percent") {
        float value = 0;
        return context.ExchangeFloatLineEdit(&value, edit, flags, 0, 0, 1, label, -1);
    }
    if (box == "char") {
        QChar value;
        return context.ExchangeCharLineEdit(&value, edit, flags, label);
    }
    if (box == "date") {
        CCmnDate value;
        return context.ExchangeDateLineEdit(&value, edit, flags, QString(), label);
    }
    if (box == "path") {
        QString value;
        return context.ExchangePathLineEdit(&value, edit, flags, label);
    }
    // An unknown kind fails the test. Returning true also makes the caller's refusal check fail
    // rather than pass.
    QTest::qFail(qPrintable("unknown box " + box), __FILE__, __LINE__);
    return true;
}

} // namespace

void TestCmnDataExchange::initTestCase()
{
    CmnGetAppDescriptor().m_ProductDisplayName = kProduct;
    // The settings must exist before any date exchange. With this format, month comes first, so
    // the "month 31" row is refused because 31 is no month.
    CmnCreateSystemSettings();
    CmnGetSystemSettings()->m_DateInputFormat = "[mm/[dd/]]yyyy";
}

void TestCmnDataExchange::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestCmnDataExchange::refusesWithLabelledMessage_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    // The rows cover a required value with and without a label, text that isn't a number, values
    // outside the limits, too many characters, a malformed date and a blank path. Without a label,
    // each message uses its "here" form.
    const qint32 required = CmnExchangeRequired;
    QTest::newRow("required int, labelled") << "int" << "" << required << "Litters"
                                            << "<p>A value is required in the 'Litters' box.</p>";
    QTest::newRow("required int, no label") << "int" << "" << required << ""
                                            << "<p>A value is required here.</p>";
    QTest::newRow("optional int holding letters") << "int" << "six" << 0 << "Litters"
                                                  << "<p>The text in the 'Litters' box is not a whole number.</p>";
    QTest::newRow("int below minimum") << "int" << "4" << 0 << "Litters"
                                       << "<p>Minimum value 5 expected in the 'Litters' box.</p>";
    QTest::newRow("int above maximum, no label") << "int"
                                                 << "11" << 0 << ""
                                                 << "<p>Maximum value 10 expected here.</p>";
    QTest::newRow("real below minimum") << "real" << "3" << 0 << "Weight"
                                        << "<p>Please enter at least 5.00 in the 'Weight' box.</p>";
    QTest::newRow("real above maximum, no label") << "real" << "10.5" << 0 << ""
                                                  << "<p>Please enter at most 10.00 in this box.</p>";
    QTest::newRow("optional real holding letters") << "real" << "heavy" << 0 << "Weight"
                                                   << "<p>The text in the 'Weight' box is not a number.</p>";
    QTest::newRow("percentage above maximum") << "percent" << "120%" << 0 << "Share"
                                              << "<p>Please enter at most 100.00% in the 'Share' box.</p>";
    QTest::newRow("two characters") << "char" << "ab" << 0 << "Separator"
                                    << "<p>At most a single character is required in the 'Separator' box.</p>";
    QTest::newRow("required character") << "char" << "" << required << ""
                                        << "<p>A single character is required here.</p>";
    QTest::newRow("month 31")
        << "date"
        << "31/12/2024" << 0 << "Born"
        << "<p>Please enter a correctly formatted date, e.g. '07/04/2024', in the 'Born' box.</p>"
           "<p>NOTE: To change the date input format use <b>Preferences</b> (on the <b>File</b> "
           "menu). The current date format is month/day/year, e.g. 02/01/2014 = 1 February 2014.</p>";
    // Under these flags a blank path is refused as a missing folder name.
    QTest::newRow("required folder") << "path" << " " << qint32(0x3005) << "Folder"
                                     << "<p>A folder name is required in the 'Folder' box.</p>";
}

void TestCmnDataExchange::refusesWithLabelledMessage()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(qint32, flags);
    QFETCH(QString, label);
    QFETCH(QString, message);

    // Fixes today and the C locale, so the example date in the date message does not depend on the
    // machine.
    const CCmnDateProviderScope today(CCmnDateProvider(QDate(2024, 7, 4), QLocale::c()));
    const CTestMessageBoxScope boxes;
    CLineEditWindow window;
    window.m_Edit->setText(text);
    CCmnDataExchange context(true);
    context.m_OwnerWidget = &window.m_Window;

    QVERIFY(!SaveBox(box, context, window.m_Edit, flags, label));
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Text, message);
    QCOMPARE(request.m_Icon, QMessageBox::Warning);
    QCOMPARE(request.m_Title, kProduct);
    QCOMPARE(request.m_Parent, &window.m_Window);
    // A refusal moves the focus from the first edit to the refused edit and selects all its text.
    QCOMPARE(window.m_Window.focusWidget(), window.m_Edit);
    QCOMPARE(window.m_Edit->selectedText(), window.m_Edit->text());
}

void TestCmnDataExchange::integerBoxes_data()
{
    QTest::addColumn<bool>("longBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("flags");
    QTest::addColumn<qint32>("expected");
    QTest::addColumn<bool>("refused");

    // The tests pass limits 0 and 0, and with equal limits no range is checked. Only the
    // CmnExchangeCheckMinimum row refuses -1, against the minimum 0.
    constexpr qint32 kMin = std::numeric_limits<qint32>::min();
    constexpr qint32 kMax = std::numeric_limits<qint32>::max();
    constexpr qint32 kOld = 1234;
    QTest::newRow("int keeps its lowest value") << false << "-2147483648" << 0 << kMin << false;
    // The long form never gives int's lowest value. It stops at -kMax, which is -2147483647, even
    // for text below the 64-bit range.
    QTest::newRow("long stops one above") << true << "-2147483648" << 0 << -kMax << false;
    QTest::newRow("int beyond 32 bits clamps") << false << "4294967296" << 0 << kMax << false;
    QTest::newRow("long far below clamps") << true << "-9223372036854775808" << 0 << -kMax << false;
    QTest::newRow("beyond 64 bits clamps") << true << "-9223372036854775809" << 0 << -kMax << false;
    QTest::newRow("empty optional takes default") << false << "" << 0 << 7 << false;
    // A refused entry leaves the variable at its old value, 1234, and raises one warning.
    QTest::newRow("letters refused, value untouched") << false << "x" << 0 << kOld << true;
    QTest::newRow("minimum checked on equal limits") << false << "-1" << int(CmnExchangeCheckMinimum) << kOld << true;
}

void TestCmnDataExchange::integerBoxes()
{
    QFETCH(bool, longBox);
    QFETCH(QString, text);
    QFETCH(qint32, flags);
    QFETCH(qint32, expected);
    QFETCH(bool, refused);

    const CTestMessageBoxScope boxes;
    QLineEdit edit;
    edit.setText(text);
    const CCmnDataExchange context(true);
    // Starts at kOld, so the refused rows can check that nothing was written.
    qint32 value = 1234;
    const bool taken = longBox ? context.ExchangeLongLineEdit(&value, &edit, flags, 7, 0, 0)
                               : context.ExchangeIntLineEdit(&value, &edit, flags, 7, 0, 0);
    QCOMPARE(taken, !refused);
    QCOMPARE(value, expected);
    QCOMPARE(boxes.Requests().size(), refused ? 1 : 0);
}

void TestCmnDataExchange::skippedValidationTakesWhatItFinds()
{
    const CTestMessageBoxScope boxes;
    QLineEdit edit("letters");
    CCmnDataExchange context(true);
    // With validation skipped, nothing is checked and no warning appears. The required int holding
    // letters takes the default 7, and the path to a missing file is taken as typed.
    context.m_SkipValidation = true;

    qint32 number = 0;
    QVERIFY(context.ExchangeIntLineEdit(&number, &edit, CmnExchangeRequired, 7, 5, 10));
    QCOMPARE(number, 7);
    QString path;
    edit.setText("/no/such/file");
    QVERIFY(context.ExchangePathLineEdit(&path, &edit, CmnExchangeRequired | CmnExchangeFile));
    QCOMPARE(path, QString("/no/such/file"));
    QCOMPARE(boxes.Requests().size(), 0);
}

void TestCmnDataExchange::charEscapeRoundTrip()
{
    QLineEdit edit;
    // The C++ literal holds two characters, a backslash and n. With the escape flag, saving turns
    // them into one line feed.
    edit.setText("\\n");
    QChar value;
    QVERIFY(CCmnDataExchange(true).ExchangeCharLineEdit(&value, &edit, CmnExchangeLineFeedEscape));
    QCOMPARE(value, QChar(u'\n'));

    edit.clear();
    // Loading back writes the two-character escape into the edit. With select-all added, the whole
    // text is selected.
    QVERIFY(
        CCmnDataExchange(false).ExchangeCharLineEdit(&value, &edit, CmnExchangeLineFeedEscape | CmnExchangeSelectAll));
    QCOMPARE(edit.text(), QString("\\n"));
    QCOMPARE(edit.selectedText(), QString("\\n"));
}

void TestCmnDataExchange::pathQuestionAnswered_data()
{
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<bool>("taken");
    QTest::newRow("yes accepts the file") << qint32(QMessageBox::Yes) << true;
    QTest::newRow("no keeps the dialog open") << qint32(QMessageBox::No) << false;
}

void TestCmnDataExchange::pathQuestionAnswered()
{
    QFETCH(qint32, answer);
    QFETCH(bool, taken);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath("herd.csv");
    // An empty file, so the path exists but is a file where a folder is expected, which raises the
    // question.
    QFile created(file);
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.close();

    CTestMessageBoxScope boxes;
    boxes.Answer(answer);
    CCmnDialogEx dialog;
    dialog.setWindowTitle("Export Folder");
    auto *edit = new QLineEdit(&dialog);
    edit->setText(file);
    // Given the dialog, the question takes its title and parent from it.
    const CCmnDataExchange context(true, &dialog);
    QString value;

    QCOMPARE(context.ExchangePathLineEdit(&value, edit, 0x3005, "Folder"), taken);
    // The typed path is stored whatever the answer. The answer decides only whether the exchange
    // returns true.
    QCOMPARE(value, file);
    QCOMPARE(boxes.Requests().size(), 1);
    const CCmnMessageBoxRequest &request = boxes.Requests().first();
    QCOMPARE(request.m_Text, QString("<p><p>%1 is a file, but a folder name is expected</p></p>"
                                     "<p>Do you wish to continue anyway?</p>").arg(file));
    QCOMPARE(request.m_Icon, QMessageBox::Question);
    QCOMPARE(request.m_Title, QString("Export Folder"));
    QCOMPARE(request.m_Parent, &dialog);
    // The default button is No, and the focus returns to the edit after the question.
    QCOMPARE(request.m_Buttons.at(request.m_DefaultButton).m_StandardButton, qint32(QMessageBox::No));
    QCOMPARE(dialog.focusWidget(), edit);
}

void TestCmnDataExchange::loadsLineEdits()
{
    const CCmnDataExchange load(false);
    QLineEdit edit;

    double real = 2.5;
    // Two decimals turn 2.5 into "2.50". The float 0.25 with one decimal shows as "25.0%", the
    // fraction times 100 with a "%" sign.
    QVERIFY(load.ExchangeDoubleLineEdit(&real, &edit, 0, 0, 0, 0, QString(), 2));
    QCOMPARE(edit.text(), QString("2.50"));
    float share = 0.25f;
    QVERIFY(load.ExchangeFloatLineEdit(&share, &edit, 0, 0, 0, 0, QString(), 1));
    QCOMPARE(edit.text(), QString("25.0%"));
    qint32 number = -42;
    QVERIFY(load.ExchangeIntLineEdit(&number, &edit, CmnExchangeSelectAll, 0, 0, 0));
    QCOMPARE(edit.text(), QString("-42"));
    QCOMPARE(edit.selectedText(), QString("-42"));
    CCmnDate born;
    QVERIFY(born.SetGregorianYmd(4, 7, 2024));
    // The format given here puts the day first, laid out from the numbers given to
    // SetGregorianYmd. An empty CCmnDate loads as empty text.
    QVERIFY(load.ExchangeDateLineEdit(&born, &edit, 0, "[[dd/]mm/]yyyy"));
    QCOMPARE(edit.text(), QString("04/07/2024"));
    born = CCmnDate();
    QVERIFY(load.ExchangeDateLineEdit(&born, &edit, 0, QString()));
    QCOMPARE(edit.text(), QString());

    // A float percentage is read back through the same routine, narrowed to float.
    edit.setText("12.5 %");
    // Saving reads "12.5 %", space included, and divides by 100, giving 0.125.
    QVERIFY(CCmnDataExchange(true).ExchangeFloatLineEdit(&share, &edit, 0, 0, 0, 1, QString(), 1));
    QCOMPARE(share, 0.125f);
}

void TestCmnDataExchange::buttonsAndSpinBoxes()
{
    QCheckBox check;
    QCheckBox flag;
    QWidget group;   // siblings, so that checking one unchecks the others
    QRadioButton first(&group);
    QRadioButton second(&group);
    QRadioButton third(&group);
    QSpinBox spin;
    spin.setRange(0, 100);
    QSlider slider;
    slider.setRange(0, 100);
    QDoubleSpinBox percent;
    percent.setRange(0, 100);

    bool checked = true;
    // 0x5 includes the 0x4 bit, so the flag box loads checked. Saving it unchecked clears only
    // that bit and leaves 0x1.
    qint32 mask = 0x5;
    qint32 choice = 2;
    qint32 count = 17;
    qint32 position = 33;
    // The fraction 0.25 loads as 25.0 in the percent spin box, which takes one decimal. Saving 50
    // gives back 0.5.
    double fraction = 0.25;
    const CCmnDataExchange load(false);
    QVERIFY(load.ExchangeCheckBox(&checked, &check));
    QVERIFY(load.ExchangeFlagCheckBox(&mask, 0x4, &flag));
    QVERIFY(load.ExchangeRadio3(&choice, &first, &second, &third));
    QVERIFY(load.ExchangeSpinBox(&count, &spin));
    QVERIFY(load.ExchangeSlider(&position, &slider));
    QVERIFY(load.ExchangePercentSpinBoxDouble(&fraction, &percent, QString(), 1));
    QVERIFY(check.isChecked());
    QVERIFY(flag.isChecked());
    QVERIFY(second.isChecked());   // 2 is the second button
    QCOMPARE(spin.value(), 17);
    QCOMPARE(slider.value(), 33);
    QCOMPARE(percent.value(), 25.0);
    QCOMPARE(percent.decimals(), 1);

    flag.setChecked(false);
    third.setChecked(true);
    percent.setValue(50);
    const CCmnDataExchange save(true);
    QVERIFY(save.ExchangeFlagCheckBox(&mask, 0x4, &flag));
    QVERIFY(save.ExchangeRadio3(&choice, &first, &second, &third));
    // Called without the label and decimals, which the load call above passed explicitly.
    QVERIFY(save.ExchangePercentSpinBoxDouble(&fraction, &percent));
    QCOMPARE(mask, 0x1);           // the other bit untouched
    QCOMPARE(choice, 1);           // the third button is 1
    QCOMPARE(fraction, 0.5);

    bool secondChosen = true;
    // true checks the second button of the pair and unchecks the first.
    QVERIFY(load.ExchangeRadioPair(&secondChosen, &first, &second));
    QVERIFY(second.isChecked());
    QVERIFY(!first.isChecked());
}

void TestCmnDataExchange::comboBoxes()
{
    const CTestMessageBoxScope boxes;
    QComboBox combo;
    combo.addItem("Dogs", 10);
    combo.addItem("Cats", 20);
    const CCmnDataExchange load(false);
    const CCmnDataExchange save(true);

    qint32 species = 20;
    // By data: 20 selects the item holding 20. A value no item holds selects the first item, and
    // saving then writes that item's data, 10.
    QVERIFY(CmnExchangeComboByData(&load, &species, &combo));
    QCOMPARE(combo.currentIndex(), 1);
    species = 99;   // no item holds it: the first item
    QVERIFY(CmnExchangeComboByData(&load, &species, &combo));
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(CmnExchangeComboByData(&save, &species, &combo));
    QCOMPARE(species, 10);

    QString key = "20";
    // The key string "20" matches the item whose data is the int 20. A key no item holds leaves
    // nothing selected, and saving with nothing selected gives an empty string.
    QVERIFY(load.ExchangeComboText(&key, &combo, CmnExchangeByItemData));
    QCOMPARE(combo.currentIndex(), 1);
    key = "30";
    QVERIFY(load.ExchangeComboText(&key, &combo, CmnExchangeByItemData));
    QCOMPARE(combo.currentIndex(), -1);
    QVERIFY(save.ExchangeComboText(&key, &combo, CmnExchangeByItemData));
    QCOMPARE(key, QString());

    QComboBox editable;
    editable.setEditable(true);
    editable.addItem("Dogs");
    QString breed = "dogs";   // case counts: no item matches
    // Matching is case-sensitive. In an editable combo the unmatched text is placed in the edit as
    // given.
    QVERIFY(load.ExchangeComboText(&breed, &editable, CmnExchangeSelectAll));
    QCOMPARE(editable.currentText(), QString("dogs"));
    editable.setEditText("  ");
    // Trimming reduces the spaces to nothing, so the required check refuses the text and raises
    // the labelled "must be filled in" warning.
    QVERIFY(!save.ExchangeComboText(&breed, &editable, CmnExchangeRequired | CmnExchangeTrim, "Breed"));
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().first().m_Text, QString("<p>The 'Breed' box must be filled in.</p>"));

    QTextEdit notes;
    QString text;
    // A required but empty text edit without a label gets the "may not be empty" form.
    QVERIFY(!save.ExchangeTextEdit(&text, &notes, CmnExchangeRequired, QString()));
    QCOMPARE(boxes.Requests().last().m_Text, QString("<p>This box may not be empty.</p>"));
}

void TestCmnDataExchange::pickers()
{
    // A copy of the basic colour table is passed to the button. Loading shows the last named
    // colour, and saving returns whatever colour the button holds.
    TCmnItemChoices<QColor> colors = *CmnGetBasicColors();
    CCmnColorButton colorButton(&colors, 0, QString());
    QColor color = colors.NamedChoices().last().m_Value;
    QVERIFY(CCmnDataExchange(false).ExchangeColorButton(&color, &colorButton));
    QCOMPARE(colorButton.Value(), color);
    colorButton.SetColor(Qt::darkRed);
    QVERIFY(CCmnDataExchange(true).ExchangeColorButton(&color, &colorButton));
    QCOMPARE(color, QColor(Qt::darkRed));

    // The same round trip for pixmap filenames: load the last named choice, set the first, save it
    // back.
    CCmnPixmapButton pixmapButton(CmnGetPixmapChoices(), 0, QString());
    QString image = CmnGetPixmapChoices()->NamedChoices().last().m_Value;
    QVERIFY(CCmnDataExchange(false).ExchangePixmapButton(&image, &pixmapButton));
    QCOMPARE(pixmapButton.Value(), image);
    pixmapButton.SetFilename(CmnGetPixmapChoices()->NamedChoices().first().m_Value);
    QVERIFY(CCmnDataExchange(true).ExchangePixmapButton(&image, &pixmapButton));
    QCOMPARE(image, CmnGetPixmapChoices()->NamedChoices().first().m_Value);
}

void TestCmnDataExchange::messageGoesToOwnerAndShowsListRow()
{
    const CTestMessageBoxScope boxes;
    CCmnDialogEx dialog;
    QWidget owner;
    QListWidget list;
    list.addItems({"Sire", "Dam", "Breeder"});
    QLineEdit edit;

    CCmnDataExchange context(true, &dialog);
    // With a list widget and row set, a failure selects row 2 of the list. With no owner widget,
    // the message goes to the dialog.
    context.m_ListWidget = &list;
    context.m_ListRow = 2;
    QVERIFY(!context.ShowInvalidLineEdit("Bad here", "Bad in '%1'", "Name", QString(), &edit));
    QCOMPARE(list.currentRow(), 2);
    QCOMPARE(boxes.Requests().last().m_Parent, &dialog);

    // An owner widget, once set, becomes the parent instead of the dialog. A null widget still
    // gets the message, in its "here" form because the in-box form is empty.
    context.m_OwnerWidget = &owner;
    QVERIFY(!context.ShowInvalidWidget("Bad here", QString(), "Name", QString(), nullptr));
    QCOMPARE(boxes.Requests().last().m_Parent, &owner);
    QCOMPARE(boxes.Requests().last().m_Text, QString("<p>Bad here</p>"));
}

void TestCmnDataExchange::formatsMessage_data()
{
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("expected");
    // The in-box form is used only when both it and a label are present, with %1 replaced by the
    // label; otherwise the "here" text is used. A plain note becomes its own paragraph, and a note
    // already written as paragraphs is appended unchanged.
    QTest::newRow("label fills the in-box form") << "Fill in '%1'" << "Name" << "" << "<p>Fill in 'Name'</p>";
    QTest::newRow("no label: here form") << "Fill in '%1'" << "" << "" << "<p>Fill here</p>";
    QTest::newRow("no in-box form: here form") << "" << "Name" << "" << "<p>Fill here</p>";
    QTest::newRow("note wrapped") << "" << "" << "See the preferences" << "<p>Fill here</p><p>See the preferences</p>";
    QTest::newRow("paragraph note kept") << "" << "" << "<p>A</p><p>B</p>" << "<p>Fill here</p><p>A</p><p>B</p>";
}

void TestCmnDataExchange::formatsMessage()
{
    QFETCH(QString, inBox);
    QFETCH(QString, label);
    QFETCH(QString, note);
    QFETCH(QString, expected);
    QCOMPARE(CCmnDataExchange::FormatMessage("Fill here", inBox, label, note), expected);
}

void TestCmnDataExchange::messagesShowUserTextAsTyped_data()
{
    // A shared helper adds the "typed" column of user text rows fetched below.
    OrvAddUserTextColumn();
}

// A path the user typed and a box label the user named both reach the warning as typed.
void TestCmnDataExchange::messagesShowUserTextAsTyped()
{
    QFETCH(QString, typed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(typed);

    CTestMessageBoxScope boxes;
    // Answering No makes the missing-folder question refuse the path.
    boxes.Answer(QMessageBox::No);
    CCmnDialogEx dialog;
    auto *edit = new QLineEdit(&dialog);
    edit->setText(path);
    const CCmnDataExchange context(true, &dialog);
    QString value;
    // The path points inside the temporary folder at a name that was never created, so it raises
    // the question about a missing folder. The typed text also serves as the box label.
    QVERIFY(!context.ExchangePathLineEdit(&value, edit, 0x3005, typed));
    edit->clear();
    // A cleared edit is refused as a missing folder name, and the warning carries the typed label.
    QVERIFY(!context.ExchangePathLineEdit(&value, edit, 0x3005, typed));

    QCOMPARE(boxes.Requests().size(), 2);
    QCOMPARE(OrvShownRichText(boxes.Requests().at(0).m_Text),
             QStringLiteral("Folder %1 not found (or cannot be accessed).\nDo you wish to continue anyway?").arg(path));
    QCOMPARE(OrvShownRichText(boxes.Requests().at(1).m_Text),
             QStringLiteral("A folder name is required in the '%1' box.").arg(typed));
}

QTEST_MAIN(TestCmnDataExchange)
#include "tst_cmndataexchange.moc"
