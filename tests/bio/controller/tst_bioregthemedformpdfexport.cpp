#include "bioregthemedforminterface.h"

#include "bioformviewtesting.h"

#include "../reg/bioregtesting.h"
#include "biodefaulttheme.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetsettings.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingsettings.h"
#include "bioregtrialmatingstickystate.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "bioregthemedformwithancestrypanels.h"
#include "bioregthemedformwithancestrypanelssettings.h"
#include "bioregthemedformwithancestrypanelsstickystate.h"
#include "cmninterfacemenu.h"
#include "cmninterfacetoolbarentry.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnregindexlistmodel.h"
#include "cmnslotblocker.h"
#include "cmnfilenames.h"
#include "cmnformboxevent.h"
#include "cmnframework.h"
#include "cmngraphicsscene.h"
#include "cmninterfacehostwidget.h"
#include "cmnregindexlistpanel.h"
#include "cmnscenewidget.h"
#include "cmnsplitter.h"
#include "cmnstackedwidget.h"
#include "cmncombobox.h"
#include "cmnpushbutton.h"
#include "cmnwidget.h"
#include <QLabel>
#include <QLayout>
#include "cmnpagesetup.h"
#include "cmnpapersizes.h"
#include "cmnsystemsettings.h"
#include "cmnthemeset.h"
#include "rendertesting.h"
#include "themedformtesting.h"
#include "testfilechooserscope.h"
#include "testfont.h"
#include "testmenuscope.h"
#include "testmessageboxscope.h"
#include "testpdftools.h"
#include "testurlopenerscope.h"
#include "testsettingsscope.h"

#include <QGraphicsRectItem>
#include <QPainter>
#include <QSignalSpy>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>

namespace {

const QString kPedigree = kBioFormViewPedigree;
// A 6-point name of the test font from its ascent to its descent, as the PDF
// gives it, less a rounding step.
constexpr double kLegibleNameHeight = 6.9;
using CFixture = CBioFormViewFixture;

} // namespace

// The pedigree chart as it leaves the program on paper: the export's dialogs,
// its file and the names' size in it.
class TestBioRegThemedFormPdfExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void exportsAFourGenerationPedigreeAsPdf_data();
    void exportsAFourGenerationPedigreeAsPdf();
    void exportedNamesStayLegibleOnPaper_data();
    void exportedNamesStayLegibleOnPaper();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestBioRegThemedFormPdfExport::initTestCase()
{
    CCmnAppDescriptor descriptor;
    descriptor.SetProductName(QStringLiteral("Orvanta Pedigree"));
    CmnInitFramework(descriptor);
    CmnCreateSystemSettings();
}

void TestBioRegThemedFormPdfExport::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    BioCreateTerminology();
    CmnGetSystemSettings()->SetDontAskAgainResult(201, 0);
}

void TestBioRegThemedFormPdfExport::cleanup()
{
    m_Settings.reset();
}


void TestBioRegThemedFormPdfExport::exportsAFourGenerationPedigreeAsPdf_data()
{
    QTest::addColumn<bool>("longNames");
    QTest::newRow("names as typed") << false;
    QTest::newRow("80-character names") << true;
}

// A breeder's chart as it leaves the program: the export notice first, the
// subject's name suggested, made fit for a file, one A4 landscape page holding the names, each
// whole however long.
void TestBioRegThemedFormPdfExport::exportsAFourGenerationPedigreeAsPdf()
{
    QFETCH(bool, longNames);
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    CFixture fixture;
    const int subject = AddFourGenerations(*fixture.m_Reg, QStringLiteral("Brackenfield Midnight Rambler"),
                                           QStringLiteral("Smith & Jones <UK>"));
    const QString kennel =
        QStringLiteral(" Smith & Jones <UK> Champion Midnight Rambler of the Long Meadow Northumberland");
    for (int id = 1; longNames && id <= subject; ++id) {
        ReplaceWith(*fixture.m_Reg, id, [&](CBioRegRecord &record) {
            record.m_Name = (QChar(u'A' + id) + kennel).left(80);
        });
    }
    fixture.m_Host.resize(1400, 900);
    fixture.Show(kPedigree);
    fixture.View()->Host().SetPedigreeSubject(subject);

    QTemporaryDir folder;
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    CTestUrlOpenerScope opener;
    QList<CCmnFileChooserRequest> requests;
    qsizetype boxesBeforeChoosing = -1;
    const QString chosen = folder.filePath(QStringLiteral("Smith & Jones <UK>.pdf"));
    const TCmnFileChooser previous = CmnSetFileChooser([&](const CCmnFileChooserRequest &request) {
        requests << request;
        boxesBeforeChoosing = boxes.Requests().size();
        return chosen;
    });
    fixture.View()->Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PdfButton)->click();
    CmnSetFileChooser(previous);

    QCOMPARE(boxesBeforeChoosing, 1);
    QCOMPARE(boxes.Requests().constFirst().m_Options.m_MessageId, 206);
    QCOMPARE(requests.size(), 1);
    const QString proposed = CmnSafeFileName(fixture.m_Reg->GetBioRecord(subject)->m_Name, QString());
    QVERIFY(!proposed.contains(QLatin1Char('<')));
    QCOMPARE(requests.constFirst().m_Folder, QDir::home().filePath(proposed + QStringLiteral(".pdf")));
    QCOMPARE(OrvPdfInfoField(chosen, QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(OrvPdfInfoField(chosen, QStringLiteral("Page size")), QStringLiteral("842 x 595 pts (A4)"));
    QCOMPARE(OrvPdfInfoField(chosen, QStringLiteral("Creator")), QStringLiteral("Orvanta Pedigree"));
    const QImage page = OrvRenderPdfPage(
        chosen, 100, OrvReviewFilePath(QStringLiteral("pedigree-export%1.png").arg(longNames ? "-long" : "")));
    QCOMPARE(page.size(), QSize(1170, 827));
    // The subject in the title and each ancestor, every word whole.
    if (longNames) {
        const QString text = OrvPdfText(chosen);
        QVERIFY2(text.count(QStringLiteral("Northumberland")) >= subject, qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("...")), qPrintable(text));
    }
}

void TestBioRegThemedFormPdfExport::exportedNamesStayLegibleOnPaper_data()
{
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("outermost");
    const auto addRow = [](int generations, int paper, int orientation, double outermost) {
        const QString row = QStringLiteral("%1 generations, %2, %3")
                                .arg(generations)
                                .arg(paper == CmnPaperSizeA4 ? "A4" : "Letter")
                                .arg(orientation ? "landscape" : "portrait");
        QTest::newRow(qPrintable(row)) << generations << paper << orientation << outermost;
    };
    for (const int generations : {4, 5}) {
        for (const int paper : {int(CmnPaperSizeA4), int(CmnPaperSizeLetter)}) {
            for (const int orientation : {0, 1})
                addRow(generations, paper, orientation, kLegibleNameHeight);
        }
    }
    // The 64 outermost cells of six generations share the panel's height; their
    // frames and the gaps between them take 2.2 points each, which leaves 5.2
    // points inside a cell on A4 portrait, 4.7 on Letter portrait, 2.8 on A4
    // landscape and 3.0 on Letter landscape. The letters of a 6-point name
    // need 6.2, clear of the frame: there they fill the inside.
    addRow(6, CmnPaperSizeA4, 0, 5.7);
    addRow(6, CmnPaperSizeA4, 1, 2.85);
    addRow(6, CmnPaperSizeLetter, 0, 5.1);
    addRow(6, CmnPaperSizeLetter, 1, 3.0);
}

// A full pedigree of long names exported as PDF, measured in the file: the
// height of each name's first word on paper, by generation. Every name is at
// least 6 points (7 from the test font's ascent to its descent), wrapped and
// cut with "..." where its cell is too small, except in the outermost cells of
// six generations, lower than a line of 6-point text: there the name is as
// large as the cell allows, on one line, whole or cut with "...".
void TestBioRegThemedFormPdfExport::exportedNamesStayLegibleOnPaper()
{
    QFETCH(int, generations);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(double, outermost);
    if (!OrvPdfToolsInstalled())
        QSKIP("poppler's tools are not installed");
    const QString family = OrvAddTestFont();
    QVERIFY(!family.isEmpty());
    CFixture fixture;
    OrvSetThemeFamily(fixture.m_Themes->m_BaseTheme, BioGetDefaultTheme(), family);
    // Each name starts with its animal's number, which tells its generation.
    const QString kennel = QStringLiteral(
        " Smith & Jones <UK> Champion Brackenfield Midnight Rambler of the Long Meadow");
    const auto name = [&](int n) { return (QString::number(n) + kennel).left(80); };
    const int subject = AddFullPedigree(*fixture.m_Reg, generations, name);
    const auto pageSetup = QSharedPointer<CCmnPageSetup>::create();
    pageSetup->m_UseDefaultPaper = false;
    pageSetup->m_PaperSize = quint32(paper);
    fixture.View()->SetPageSetup(pageSetup);
    fixture.View()->Kinds().PedigreeSettings()->m_Generations = generations;
    fixture.View()->Kinds().PedigreeSettings()->m_Orientation = quint32(orientation);
    fixture.m_Host.resize(1400, 900);
    fixture.Show(kPedigree);
    fixture.View()->Host().SetPedigreeSubject(subject);

    QTemporaryDir folder;
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::Ok);
    boxes.Answer(QMessageBox::No);
    CTestUrlOpenerScope opener;
    const QString chosen = folder.filePath(QStringLiteral("pedigree.pdf"));
    const TCmnFileChooser previous = CmnSetFileChooser([&](const CCmnFileChooserRequest &) { return chosen; });
    fixture.View()->Screen().SceneWidget()->ActionButton(CCmnSceneWidget::PdfButton)->click();
    CmnSetFileChooser(previous);
    const QString size = OrvPdfInfoField(chosen, QStringLiteral("Page size"));
    QVERIFY2(size.contains(paper == CmnPaperSizeA4 ? QLatin1String("A4") : QLatin1String("letter")), qPrintable(size));
    OrvRenderPdfPage(chosen, 150, OrvReviewFilePath(QStringLiteral("pedigree-%1-%2-%3.png")
                                                        .arg(generations)
                                                        .arg(paper == CmnPaperSizeA4 ? "a4" : "letter")
                                                        .arg(orientation ? "landscape" : "portrait")));

    // The smallest first word of the names of each generation of cells.
    const QList<SOrvPdfWord> words = OrvPdfWords(chosen);
    QList<double> smallest(generations, 1000.0);
    QList<int> found(generations, 0);
    for (const SOrvPdfWord &word : words) {
        bool isNumber = false;
        const int n = word.m_Text.toInt(&isNumber);
        if (!isNumber || n < 2 || n >= (2 << generations))
            continue;
        const int generation = int(std::log2(n)) - 1;
        smallest[generation] = qMin(smallest[generation], word.m_Box.height());
        ++found[generation];
        // An outermost name of six generations: the words from its number
        // to the right on the same line, the outermost column being the last.
        if (generations == 6 && generation == 5) {
            QList<SOrvPdfWord> line;
            for (const SOrvPdfWord &next : words) {
                if (qAbs(next.m_Box.top() - word.m_Box.top()) < 0.05 && next.m_Box.left() >= word.m_Box.left())
                    line.append(next);
            }
            std::sort(line.begin(), line.end(),
                      [](const SOrvPdfWord &a, const SOrvPdfWord &b) { return a.m_Box.left() < b.m_Box.left(); });
            QStringList texts;
            for (const SOrvPdfWord &each : line)
                texts << each.m_Text;
            const QString shown = texts.join(QLatin1Char(' '));
            const bool cut = shown.endsWith(QLatin1String("..."));
            QVERIFY2(shown == name(n) || (cut && shown.size() > 20 && name(n).startsWith(shown.chopped(3))),
                     qPrintable(shown));
        }
    }
    QStringList heights;
    for (int g = 0; g < generations; ++g)
        heights << QString::number(smallest.at(g), 'f', 1);
    qInfo("smallest name heights by generation (pt): %s", qPrintable(heights.join(QStringLiteral(", "))));
    for (int g = 0; g < generations; ++g) {
        QCOMPARE(found.at(g), 2 << g);
        const double least = g == generations - 1 ? outermost : kLegibleNameHeight;
        QVERIFY2(smallest.at(g) >= least, qPrintable(heights.join(QStringLiteral(", "))));
    }
}


QTEST_MAIN(TestBioRegThemedFormPdfExport)
#include "tst_bioregthemedformpdfexport.moc"
