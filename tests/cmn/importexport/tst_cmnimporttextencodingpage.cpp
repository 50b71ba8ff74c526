/*
 * Tests the text-encoding page used by CSV import, and its export counterpart. CImportPage owns
 * the choice, sample bytes, decoded text and preview lines that the wizard would share with the
 * page. Exchange(false) loads the panel, deducing codec, line ending and mark from the bytes;
 * Exchange(true) saves the panel into the choice and refreshes the decoded text and the preview.
 * Shown reads the panel's three controls in the codec,line ending,mark form that ToText uses. The
 * tests cover deduction, the customize tick box, unlisted values, cut samples, reuse of an earlier
 * decoding, export defaults and help texts.
 */
#include "cmnappdescriptor.h"
#include "cmnautomaticorcustomtextencoding.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmnexporttextencodingpage.h"
#include "cmnframework.h"
#include "cmnimporttextencodingpage.h"
#include "cmnlabel.h"
#include "cmnwhatsthistexts.h"

#include <QTest>

namespace {

// The names a breeder's club exports: Windows-1252 without a byte-order mark.
const QByteArray kWindows1252Sample("Name;Owner\r\nM\xFCller;Brandt\r\nRex;Smith & Jones <UK>\r\n");

// An import page over a choice and sample of its own, driven as the wizard does.
struct CImportPage
{
    // m_Page is declared last, so the choice, sample, decoded text and preview it is given
    // pointers to are constructed before it.
    explicit CImportPage(const QByteArray &bytes)
        : m_SampleBytes(bytes)
        , m_Page(0, &m_Choice, &m_SampleBytes, &m_DecodedSample, &m_PreviewLines)
    {
    }

    CCmnImportTextEncodingPanel *Panel() const { return m_Page.ChoicePanel(); }
    // With save false the panel is loaded from the choice; with true the panel is written back and
    // the decoded sample and preview are rebuilt; returns DataExchange's success.
    bool Exchange(bool save)
    {
        CCmnDataExchange context(save);
        return m_Page.DataExchange(&context);
    }
    void SelectCodec(const QString &name)
    {
        CCmnComboBox *combo = Panel()->CodecComboBox();
        // Fixed-string matching ignores case, so a name finds its item whatever case the item data
        // uses; an unlisted name gives -1, which clears the selection.
        combo->setCurrentIndex(combo->findData(name, Qt::UserRole, Qt::MatchFixedString));
    }

    CCmnAutomaticOrCustomTextEncoding m_Choice;
    QByteArray m_SampleBytes;
    QString m_DecodedSample;
    QStringList m_PreviewLines;
    CCmnImportTextEncodingPage m_Page;
};

// Uses the items' data, not their display text, so "System (UTF-8)" reads as LOCALE and compares
// directly with ToText strings.
QString Shown(const CCmnImportExportTextEncodingBasePanel *panel)
{
    return QStringLiteral("%1,%2,%3")
        .arg(panel->CodecComboBox()->currentData().toString(), panel->LineEndingComboBox()->currentData().toString())
        .arg(panel->ByteOrderMarkCheckBox()->isChecked() ? 1 : 0);
}

} // namespace

class TestCmnImportTextEncodingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deducesFromTheSample_data();
    void deducesFromTheSample();
    void customCodecDecodesThePreview();
    void previewsTheSampleWholeLines_data();
    void previewsTheSampleWholeLines();
    void editsSurviveCustomizeToggle();
    void followingCustomTakesEachDeduction();
    void choicesNotOfferedComeBackUnchanged();
    void unknownCodecGivesNoPreview();
    void takesTheSampleDecodedBeforeOnlyForItsBytes_data();
    void takesTheSampleDecodedBeforeOnlyForItsBytes();
    void exportPageStartsWithDefaults();
    void controlsHaveHelp();
};

void TestCmnImportTextEncodingPage::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta"));
    CmnInitFramework(descriptor);
}

void TestCmnImportTextEncodingPage::deducesFromTheSample_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("itemText");

    // A byte-order mark decides the codec and sets the mark flag to 1; line ends are read from the
    // text after it.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "ID;Name\r\n1;Rex\r\n") << "UTF-8,CRLF,1" << "UTF-8";
    // Explicit lengths are needed because the embedded NULs would otherwise end the literal early.
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\x00" "a\x00\n", 6) << "UTF-16BE,LF,1" << "UTF-16BE";
    // A little-endian mark gives plain UTF-16, not UTF-16LE, and a lone CR gives CR line ends.
    QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE" "a\x00\r\x00" "b\x00", 8) << "UTF-16,CR,1" << "UTF-16";
    // A NUL at every other byte: UTF-16 saved without a mark, read without one.
    QTest::newRow("no mark, UTF-16LE") << QByteArray("I\0D\0;\0R\0e\0x\0\r\0\n\0", 16) << "UTF-16LE,CRLF,0"
                                       << "UTF-16LE";
    QTest::newRow("no mark, UTF-16BE") << QByteArray("\0I\0D\0;\0R\0e\0x\0\n", 14) << "UTF-16BE,LF,0"
                                       << "UTF-16BE";
    QTest::newRow("no mark, no UTF-8") << kWindows1252Sample << "windows-1252,CRLF,0" << "windows-1252";
    // Valid UTF-8 without a mark is left to the system codec, stored as LOCALE and shown as
    // "System (UTF-8)".
    QTest::newRow("no mark, UTF-8") << QByteArray("Name\nM\xC3\xBCller\n") << "LOCALE,LF,0" << "System (UTF-8)";
    // With no bytes nothing can be deduced: locale codec and line ending, no mark.
    QTest::newRow("nothing") << QByteArray() << "LOCALE,LOCALE,0" << "System (UTF-8)";
}

void TestCmnImportTextEncodingPage::deducesFromTheSample()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QString, itemText);
    CImportPage page(bytes);
    QVERIFY(page.Exchange(false));
    QCOMPARE(Shown(page.Panel()), shown);
    QCOMPARE(page.Panel()->CodecComboBox()->currentText(), itemText);
    QVERIFY(!page.Panel()->CheckBox()->isChecked());
    QVERIFY(!page.Panel()->CodecComboBox()->isEnabled());
    QCOMPARE(page.m_Choice.m_Deduced.ToText(), shown);
    // Before any tick the custom value copies the deduction, so ticking starts from what was
    // shown.
    QCOMPARE(page.m_Choice.m_Custom.ToText(), shown);
}

void TestCmnImportTextEncodingPage::customCodecDecodesThePreview()
{
    CImportPage page(kWindows1252Sample);
    // Saving with the box unticked decodes with the deduced windows-1252: preview lines lose their
    // CRLF ends, while the decoded sample keeps them.
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_PreviewLines, (QStringList{"Name;Owner", u"M\u00FCller;Brandt"_qs, "Rex;Smith & Jones <UK>"}));
    QVERIFY(page.m_DecodedSample.startsWith(u"Name;Owner\r\nM\u00FCller"_qs));

    QVERIFY(page.Exchange(false));
    page.Panel()->CheckBox()->click();
    page.SelectCodec("UTF-8");
    QVERIFY(page.Exchange(true));
    QVERIFY(!page.m_Choice.m_Automatic);
    // The byte that is no UTF-8 shows as the import will read it, not as U+FFFD.
    QCOMPARE(page.m_PreviewLines.value(1), u"M\u00FCller;Brandt"_qs);
}

void TestCmnImportTextEncodingPage::previewsTheSampleWholeLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The file goes on past the sample.
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QStringList>("lines");

    // The sample ends mid-record at "Max;Sm"; the cut flag decides whether that partial last line
    // is shown.
    const QByteArray cutShort("Name;Owner\r\nRex;Brandt\r\nMax;Sm");
    QTest::newRow("a cut sample's last line left out") << cutShort << true << QStringList{"Name;Owner", "Rex;Brandt"};
    QTest::newRow("a whole file's last line without an end kept")
        << cutShort << false << QStringList{"Name;Owner", "Rex;Brandt", "Max;Sm"};
    QTest::newRow("a cut sample ending at a line's end")
        << QByteArray("Name;Owner\nRex;Brandt\nMax;Smith\n") << true
        << QStringList{"Name;Owner", "Rex;Brandt", "Max;Smith"};
    // An open quote at the cut drops the whole quoted record, including its lines that end before
    // the cut.
    QTest::newRow("a cut sample ending inside a quoted value")
        << QByteArray("ID;Note\n1;a\n2;b\n3;\"first\nsecond\nthi") << true << QStringList{"ID;Note", "1;a", "2;b"};
    // No line end occurs at all, yet the only line is kept, so the heading still shows.
    QTest::newRow("a heading wider than the sample") << QByteArray("ID;Name;Sire;Da") << true
                                                    << QStringList{"ID;Name;Sire;Da"};
}

void TestCmnImportTextEncodingPage::previewsTheSampleWholeLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(QStringList, lines);
    CImportPage page(bytes);
    page.Panel()->SetSampleCut(cut);
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_PreviewLines, lines);
}

void TestCmnImportTextEncodingPage::editsSurviveCustomizeToggle()
{
    CImportPage page(kWindows1252Sample);
    QVERIFY(page.Exchange(false));
    CCmnImportTextEncodingPanel *panel = page.Panel();
    panel->CheckBox()->click();
    page.SelectCodec("UTF-8");
    panel->LineEndingComboBox()->setCurrentIndex(panel->LineEndingComboBox()->findData("CR"));
    panel->ByteOrderMarkCheckBox()->click();

    // Unticking shows the deduction again and disables the controls, but the custom edits are held
    // and return on the next tick, and saving stores them.
    panel->CheckBox()->click();
    QCOMPARE(Shown(panel), QStringLiteral("windows-1252,CRLF,0"));
    QVERIFY(!panel->CodecComboBox()->isEnabled());

    panel->CheckBox()->click();
    QCOMPARE(Shown(panel), QStringLiteral("UTF-8,CR,1"));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom.m_LineEndingName, QStringLiteral("CR"));
}

void TestCmnImportTextEncodingPage::followingCustomTakesEachDeduction()
{
    CImportPage page(kWindows1252Sample);
    QVERIFY(page.Exchange(false));
    // Ticked but left as deduced, the custom value follows: going back to the
    // page deduces again, and it takes the new deduction.
    page.Panel()->CheckBox()->click();
    // Saved with the tick but the deduced values untouched, the choice is marked as following.
    QVERIFY(page.Exchange(true));
    QVERIFY(page.Exchange(false));
    QCOMPARE(Shown(page.Panel()), QStringLiteral("windows-1252,CRLF,0"));
    QVERIFY(page.m_Choice.m_Follow);

    // A pick of the user's own is no guess: it stays when the page deduces again.
    page.SelectCodec("UTF-8");
    QVERIFY(page.Exchange(true));
    QVERIFY(page.Exchange(false));
    QCOMPARE(Shown(page.Panel()), QStringLiteral("UTF-8,CRLF,0"));
    QVERIFY(page.Panel()->CheckBox()->isChecked());

    // A custom value set directly on the choice with FixCustom is shown unchanged by the next
    // load.
    page.m_Choice.FixCustom(CCmnTextEncoding("UTF-8", "CRLF", 0));
    QVERIFY(page.Exchange(false));
    QCOMPARE(Shown(page.Panel()), QStringLiteral("UTF-8,CRLF,0"));
}

void TestCmnImportTextEncodingPage::choicesNotOfferedComeBackUnchanged()
{
    CImportPage page(kWindows1252Sample);
    // "cp1252" and "SYSTEM" are spellings the combo boxes do not list; the load still shows the
    // codec name, the save returns the value unchanged, and the codec still decodes the 0xFC byte.
    const CCmnTextEncoding given("cp1252", "SYSTEM", 1);
    page.m_Choice.FixCustom(given);
    QVERIFY(page.Exchange(false));
    QCOMPARE(page.Panel()->CodecComboBox()->currentText(), QStringLiteral("cp1252"));
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_Choice.m_Custom, given);
    QCOMPARE(page.m_PreviewLines.value(1), u"M\u00FCller;Brandt"_qs);
}

void TestCmnImportTextEncodingPage::unknownCodecGivesNoPreview()
{
    CImportPage page(kWindows1252Sample);
    // A codec name no decoder knows makes the save empty the preview and decoded text rather than
    // keep the stale lines set below.
    page.m_Choice.FixCustom(CCmnTextEncoding("x-no-such-codec", "LF", 0));
    page.m_PreviewLines = {"stale"};
    QVERIFY(page.Exchange(false));
    QVERIFY(page.Exchange(true));
    QVERIFY(page.m_PreviewLines.isEmpty());
    QVERIFY(page.m_DecodedSample.isEmpty());
}

void TestCmnImportTextEncodingPage::takesTheSampleDecodedBeforeOnlyForItsBytes_data()
{
    QTest::addColumn<QString>("differs"); // what the sample decoded before was for
    QTest::addColumn<bool>("taken");

    // differs names what the earlier decoding was made from that the page would not use; an empty
    // value means bytes and encoding both match.
    QTest::newRow("the same bytes and encoding") << "" << true;
    QTest::newRow("other bytes") << "bytes" << false;
    QTest::newRow("another encoding") << "encoding" << false;
}

// The sample decoded off the GUI thread before the wizard stands for the page's
// own decoding only where it was decoded from what the page would decode.
void TestCmnImportTextEncodingPage::takesTheSampleDecodedBeforeOnlyForItsBytes()
{
    QFETCH(QString, differs);
    QFETCH(bool, taken);
    CImportPage page(kWindows1252Sample);
    QVERIFY(page.Exchange(false));
    CCmnImportTextEncodingPanel::SDecodedSample before;
    before.m_Bytes = differs == QLatin1String("bytes") ? QByteArray("Name;Owner\r\n") : kWindows1252Sample;
    // Starting from the page's own effective encoding, only the difference under test remains.
    before.m_Encoding = page.m_Choice.Effective();
    if (differs == QLatin1String("encoding"))
        before.m_Encoding.m_CodecName = QStringLiteral("UTF-8");
    // Marked, to tell it from the page's own decoding.
    before.m_Text = QStringLiteral("decoded before");
    before.m_Lines = QStringList{before.m_Text};
    // The save takes this earlier result only when its bytes and encoding equal the page's own;
    // otherwise it decodes the sample itself.
    page.Panel()->SetDecodedFor(before);
    QVERIFY(page.Exchange(true));
    QCOMPARE(page.m_DecodedSample == before.m_Text, taken);
    QCOMPARE(page.m_PreviewLines,
             taken ? before.m_Lines
                   : QStringList({"Name;Owner", u"M\u00FCller;Brandt"_qs, "Rex;Smith & Jones <UK>"}));
}

void TestCmnImportTextEncodingPage::exportPageStartsWithDefaults()
{
    CCmnAutomaticOrCustomTextEncoding choice;
    // A default-constructed choice, so the page shows the defaults.
    CCmnExportTextEncodingPage page(0, &choice);
    CCmnDataExchange load(false);
    QVERIFY(page.DataExchange(&load));
    // The system codec has no mark of its own, so none is written and none shows,
    // while the stored flag comes back as it was.
    QCOMPARE(Shown(page.ChoicePanel()), QStringLiteral("LOCALE,LOCALE,0"));
    QVERIFY(!page.ChoicePanel()->ByteOrderMarkCheckBox()->isEnabled());
    QVERIFY(!page.ChoicePanel()->CheckBox()->isChecked());
    // Ticking customize enables the codec controls, but the mark box stays off while the codec is
    // the system one.
    page.ChoicePanel()->CheckBox()->click();
    QVERIFY(!page.ChoicePanel()->ByteOrderMarkCheckBox()->isEnabled());
    CCmnDataExchange save(true);
    QVERIFY(page.DataExchange(&save));
    QCOMPARE(choice.m_Custom.ToText(), QStringLiteral("LOCALE,LOCALE,1"));
    // The help page name is the page's class name with ".html".
    QCOMPARE(page.ChoicePanel()->HelpPage(), QStringLiteral("CCmnExportTextEncodingPage.html"));
    QCOMPARE(page.title(), QStringLiteral("Character Encoding"));
}

void TestCmnImportTextEncodingPage::controlsHaveHelp()
{
    // The what's-this table is loaded only while the pages are built and then restored, so the
    // texts are attached at construction and the global table is left as it was.
    const TCmnWhatsThisTable previous = CmnSetWhatsThisTexts({});
    CmnLoadWhatsThisTexts();
    CImportPage page(kWindows1252Sample);
    CCmnAutomaticOrCustomTextEncoding choice;
    const CCmnExportTextEncodingPage exportPage(0, &choice);
    CmnSetWhatsThisTexts(previous);

    for (const CCmnImportExportTextEncodingBasePanel *panel :
         {static_cast<CCmnImportExportTextEncodingBasePanel *>(page.Panel()),
          static_cast<CCmnImportExportTextEncodingBasePanel *>(exportPage.ChoicePanel())}) {
        for (const QWidget *widget : QList<const QWidget *>{panel->CheckBox(), panel->CodecComboBox(),
                                                           panel->LineEndingComboBox(),
                                                           panel->ByteOrderMarkCheckBox()})
            QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(panel->HelpPage() + widget->objectName()));
    }
    QCOMPARE(page.m_Page.title(), QStringLiteral("Character Encoding"));
    // The explanation begins with the product name set in initTestCase.
    QVERIFY(page.Panel()->ExplanationLabel()->text().startsWith("<p>Orvanta has deduced the encoding"));
}

QTEST_MAIN(TestCmnImportTextEncodingPage)
#include "tst_cmnimporttextencodingpage.moc"
