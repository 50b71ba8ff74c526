/*
 * Qt Test cases for the pedigree form. They cover its settings block on a byte stream, its sticky
 * state in remembered values, the header boxes it builds, and how register records bind to
 * ancestry cells and follow later register changes. They also check the images it renders. Most
 * tests set up a CPedigreeFixture, change its settings, sticky state or register, call Build, and
 * then inspect the form's boxes or a rendered image. init recreates the terminology before every
 * test, so tests that expect dog wording call UseDogWords after that. Photo, WithTail and CFamily
 * supply a picture, a prefixed settings stream and a small family shared by several tests.
 */
#include "bioregpedigree.h"
#include "bioregpedigreesettings.h"
#include "bioregpedigreestickystate.h"

#include "../ancestryformtesting.h"
#include "bioancestorhighlight.h"
#include "bioancestoroccurrences.h"
#include "biopedigree.h"
#include "bioterminologysettings.h"
#include "cmndatastream.h"
#include "cmngraphicsrectitemex.h"
#include "cmngraphicstextitem.h"
#include "cmnrememberedvalues.h"
#include "rendertesting.h"
#include "testfont.h"
#include "testherd.h"
#include "../../reg/bioregtesting.h"
#include "themedformtesting.h"

#include <QDataStream>
#include <QTextDocument>
#include <QTest>

namespace {

// A photo that loads, held as bytes.
CCmnPicture Photo()
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(0x8B, 0x5A, 0x2B));
    // The painter draws straight onto the image. end() releases it before the image is handed to
    // OrvTestPicture, so the ellipse is complete in the picture that comes back.
    QPainter painter(&image);
    painter.setBrush(QColor(0xF5, 0xDE, 0xB3));
    painter.drawEllipse(QRect(30, 15, 60, 60));
    painter.end();
    return OrvTestPicture(image);
}

void UseDogWords()
{
    // The terminology is process-wide and init() rebuilds it before each test. This must therefore
    // run after init and before Build, so that texts such as the photo tooltip use the dog
    // wording.
    CBioTerminologySettings terminology;
    terminology.ApplySpeciesDefaults(BioSpeciesDogs);
    BioSetTerminology(terminology);
}

// The ancestry block of default settings followed by the pedigree's own bytes.
QByteArray WithTail(const QByteArray &tail)
{
    const CBioRegThemedFormWithAncestryPanelsSettings settings(true, 0.38, 0.07);
    // CmnStreamBytes collects what Write puts on the stream, and the tail is appended unchanged. A
    // truncated or altered tail therefore reaches the pedigree reader exactly as the row gives it.
    return CmnStreamBytes([&](QDataStream &out) { settings.Write(out); }) + tail;
}

// A subject with two named parents and grandparents.
struct CFamily
{
    explicit CFamily(CPedigreeFixture &fixture)
    {
        // The grandsire is added first because a parent's id must exist before it can be linked.
        // The same holds for sire and dam before the subject.
        grandSire = fixture.Add(QStringLiteral("Grandsire"), 1);
        sire = fixture.Add(QStringLiteral("Smith & Jones <UK>"), 1, grandSire);
        dam = fixture.Add(QStringLiteral("Dam"), 2);
        subject = fixture.Add(QStringLiteral("Subject"), 2, sire, dam);
        // The form reads the subject from the sticky state during Build, so the subject has to be
        // set here, before any Build call.
        fixture.m_StickyState->m_SubjectRecNo = subject;
    }
    // The ids start at 0, the value the tests use for no record, until the constructor fills them
    // in.
    int grandSire = 0;
    int sire = 0;
    int dam = 0;
    int subject = 0;
};

} // namespace

// QTest runs each private slot as a test, with init before every one and initTestCase once before
// all. A slot ending in _data supplies the rows for the slot of the same name.
class TestBioRegPedigree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { BioCreateTerminology(); }

    void headerLayoutNamesTheShownParts_data();
    void headerLayoutNamesTheShownParts();
    void buildsHeaderBoxesThatAreShown();
    void settingsBlockFollowsTheAncestryBlock();
    void readsOlderAndDamagedBlocks_data();
    void readsOlderAndDamagedBlocks();
    void refusesEveryCutOfAGoodBlock();
    void stickyStateKeepsItsSubject();
    void emptyRegisterGivesAnEmptyChart();
    void bindsTheSubjectAndItsAncestors();
    void followsParentChangesOfTheSubject();
    void deletedSubjectIsNoSubject();
    void generationZeroCellsReportTheSubject();
    void rendersFourGenerations();
    void namesStayWholeInTheirCells_data();
    void namesStayWholeInTheirCells();
    void rendersSixGenerationsWithRepeatsHighlighted();
};

void TestBioRegPedigree::initTestCase()
{
    // Remembered values must exist before any sticky state exchanges values with them. If the test
    // font is refused, the whole run stops here instead of failing later in the rendering tests.
    CmnCreateRememberedValues();
    QVERIFY2(!OrvAddTestFont().isEmpty(), "the test font was refused");
}

void TestBioRegPedigree::headerLayoutNamesTheShownParts_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<QString>("layout");
    // The expected layout joins the names of the shown header parts with semicolons, in the order
    // logo, title, details, picture. When nothing is shown it is an empty string.
    QTest::newRow("default") << true << true << true << true
                             << QStringLiteral("CCmnThemedForm-Leftheaderornament;CBioRegRecordAnipedFormconf-Title;"
                                               "CBioRegRecordAnipedFormconf-Details;"
                                               "CBioRegRecordAnipedFormconf-Subjectpic");
    QTest::newRow("title only") << false << true << false << false
                                << QStringLiteral("CBioRegRecordAnipedFormconf-Title");
    QTest::newRow("logo and photo") << true << false << false << true
                                    << QStringLiteral("CCmnThemedForm-Leftheaderornament;"
                                                      "CBioRegRecordAnipedFormconf-Subjectpic");
    QTest::newRow("nothing") << false << false << false << false << QString();
}

void TestBioRegPedigree::headerLayoutNamesTheShownParts()
{
    QFETCH(bool, logo);
    QFETCH(bool, title);
    QFETCH(bool, details);
    QFETCH(bool, picture);
    QFETCH(QString, layout);
    CPedigreeFixture fixture;
    // Defaults: landscape, the left logo, four generations, every box.
    QCOMPARE(fixture.m_Settings->m_Orientation, 1u);
    QVERIFY(fixture.m_Settings->m_ShowLeftHeaderOrnament);
    QVERIFY(!fixture.m_Settings->m_ShowRightHeaderOrnament);
    QVERIFY(!fixture.m_Settings->m_ShowLeftFooterOrnament);
    fixture.m_Settings->m_ShowLeftHeaderOrnament = logo;
    fixture.m_Settings->m_ShowTitleBox = title;
    fixture.m_Settings->m_ShowDetailsBox = details;
    fixture.m_Settings->m_ShowPictureBox = picture;
    // The right footer ornament is switched on deliberately, to show that even then it gets no
    // box.
    fixture.m_Settings->m_ShowRightFooterOrnament = true;
    fixture.Build();
    QCOMPARE(fixture.m_Settings->GetHeaderLayout(fixture.m_Form->BoxNames()), layout);
    // The header box exists exactly when the layout names at least one part. In the nothing row
    // HeaderId is 0.
    QCOMPARE(fixture.m_Form->HeaderId() == 0, layout.isEmpty());
    // The right footer ornament is unnamed: never a box, whatever its switch.
    QCOMPARE(fixture.m_Form->RightFooterOrnamentId(), 0);
    // The left footer ornament is off by default and the right one is never a box, so no footer
    // box is built either.
    QCOMPARE(fixture.m_Form->FooterId(), 0);
}

void TestBioRegPedigree::buildsHeaderBoxesThatAreShown()
{
    CPedigreeFixture fixture;
    fixture.m_Settings->m_ShowDetailsBox = false;
    fixture.Build();
    const CBioRegPedigree &form = *fixture.m_Form;
    // A hidden details box gets no id at all. Its id reads 0 and no number is reserved for it.
    QCOMPARE(form.DetailsBoxId(), 0);
    // After the skeleton (root, header, content, logo) in the order title, picture.
    QCOMPARE((QList<qint32>{form.TitleBoxId(), form.PictureBoxId()}), (QList<qint32>{5, 6}));
    QCOMPARE(form.GetBox(form.TitleBoxId())->Name(), QStringLiteral("title"));
    QCOMPARE(form.GetBox(form.PictureBoxId())->Name(), QStringLiteral("pic"));
    QCOMPARE(form.GetBox(form.PictureBoxId())->Parent()->Id(), form.HeaderId());
    // The header holds three children here: the logo, the title and the picture.
    QCOMPARE(form.GetBox(form.HeaderId())->Children().size(), 3);
    // The first generation box takes the next id after the picture, 7, which confirms that ids are
    // handed out in build order.
    QCOMPARE(fixture.Panel().GenerationBoxId(0), 7);
    QCOMPARE(form.CellLayoutEltName(), QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT"));
    QCOMPARE(fixture.m_Form->BoxNames().m_LeftFooterOrnament.m_DisplayName, QStringLiteral("Signature"));
    fixture.m_Form->SetTitleToolTip(QStringLiteral("Smith & Jones <UK>"));
    // The tooltip is stored as HTML, so the ampersand and the angle brackets come back as
    // entities.
    QCOMPARE(form.GetBox(form.TitleBoxId())->ToolTip(), QStringLiteral("Smith &amp; Jones &lt;UK&gt;"));
}

void TestBioRegPedigree::settingsBlockFollowsTheAncestryBlock()
{
    CBioRegPedigreeSettings settings;
    const QByteArray ancestry =
        CmnStreamBytes([&](QDataStream &out) { settings.CBioRegThemedFormWithAncestryPanelsSettings::Write(out); });
    const QByteArray bytes = settings.ToByteArray();
    QCOMPARE(bytes.left(ancestry.size()), ancestry);
    // The exact bytes for default settings are pinned here, so any change to the written format
    // fails this comparison.
    QCOMPARE(bytes.mid(ancestry.size()).toHex(' '), QByteArray("66 01 01 01 01 01 01"));

    settings.m_ShowTitleBox = false;
    settings.m_ShowDetailsBox = false;
    settings.m_Generations = 6;
    CBioRegPedigreeSettings read;
    QVERIFY(read.FromByteArray(settings.ToByteArray()));
    // Changing title, details and generations makes the round trip meaningful. The next line
    // confirms these changes make the result differ from a default object.
    QVERIFY(read == settings);
    QVERIFY(!(read == CBioRegPedigreeSettings()));
    CBioRegPedigreeSettings copy;
    // Assignment must carry every field that operator== compares, or this check fails.
    copy = read;
    QVERIFY(copy == settings);
}

void TestBioRegPedigree::readsOlderAndDamagedBlocks_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("title");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("details");
    // The first three rows must be accepted, with the flags taken from their tails. In the last
    // three the read fails and every flag keeps its default of true.
    QTest::newRow("version 0: no details") << QByteArray::fromHex("6600010101") << true << true << true << false;
    QTest::newRow("picture left out") << QByteArray::fromHex("660100000100") << true << false << true << false;
    QTest::newRow("details left out") << QByteArray::fromHex("660101010100") << true << true << true << false;
    QTest::newRow("another tag") << QByteArray::fromHex("65010101010101") << false << true << true << true;
    QTest::newRow("version 2") << QByteArray::fromHex("66020101010101") << false << true << true << true;
    QTest::newRow("ends early") << QByteArray::fromHex("6601010101") << false << true << true << true;
}

void TestBioRegPedigree::readsOlderAndDamagedBlocks()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, ok);
    QFETCH(bool, title);
    QFETCH(bool, picture);
    QFETCH(bool, details);
    CBioRegPedigreeSettings settings;
    // Five differs from the 4 a successful read leaves behind. The last check can therefore tell
    // whether a failed read left the object untouched.
    settings.m_Generations = 5;
    QCOMPARE(settings.FromByteArray(WithTail(tail)), ok);
    QCOMPARE(settings.m_ShowTitleBox, title);
    QCOMPARE(settings.m_ShowPictureBox, picture);
    QCOMPARE(settings.m_ShowDetailsBox, details);
    // A failed read changes nothing.
    QCOMPARE(settings.m_Generations, ok ? 4 : 5);
}

void TestBioRegPedigree::refusesEveryCutOfAGoodBlock()
{
    CBioRegPedigreeSettings good;
    good.m_Generations = 6;
    const QByteArray bytes = good.ToByteArray();
    // Every prefix shorter than the full block is tried, from the empty array up to one byte
    // short. Each must be refused, and each leaves a fresh object's generation count at its
    // default of 4.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        CBioRegPedigreeSettings settings;
        QVERIFY2(!settings.FromByteArray(bytes.left(length)), qPrintable(QString::number(length)));
        QCOMPARE(settings.m_Generations, 4);
    }
}

void TestBioRegPedigree::stickyStateKeepsItsSubject()
{
    const QString prefix = QStringLiteral("doc1_aniped");
    CBioRegPedigreeStickyState state;
    state.m_SubjectRecNo = 7;
    state.m_HighlightMode = 2;
    // With false the state is written into the remembered values under the prefix. The load below
    // passes true to read it back.
    state.ExchangeRememberedValues(false, prefix);
    CCmnRememberedValues &values = *CmnGetRememberedValues();
    QCOMPARE(values.Value(prefix + QStringLiteral("_subjectrecno")).toInt(), 7);
    // The highlight key repeats the prefix around "_b", giving
    // "doc1_aniped_bdoc1_aniped_b_anchighlight" for this prefix.
    QCOMPARE(values.Value(prefix + "_b" + prefix + "_b_anchighlight").toInt(), 2);
    CBioRegPedigreeStickyState loaded;
    loaded.ExchangeRememberedValues(true, prefix);
    QCOMPARE(loaded.m_SubjectRecNo, 7);
    QCOMPARE(loaded.m_HighlightMode, 2);
    // Nothing was stored under this prefix, so loading from it leaves the subject at -1.
    loaded.ExchangeRememberedValues(true, QStringLiteral("other"));
    QCOMPARE(loaded.m_SubjectRecNo, -1);
    loaded = state;
    QCOMPARE(loaded.m_SubjectRecNo, 7);
    loaded.Reset();
    QCOMPARE((QList<qint32>{loaded.m_SubjectRecNo, loaded.m_HighlightMode}), (QList<qint32>{-1, 0}));
    // Reset and SetDefaults differ. Reset gives subject -1 and highlight 0, while SetDefaults
    // points the subject at record 1.
    loaded.SetDefaults();
    QCOMPARE(loaded.m_SubjectRecNo, 1);
}

void TestBioRegPedigree::emptyRegisterGivesAnEmptyChart()
{
    CPedigreeFixture fixture;
    UseDogWords();
    // In an empty register ValidateRecNo settles the subject on 0, and Build then finds no animal
    // to show.
    fixture.m_StickyState->ValidateRecNo(*fixture.m_Reg);
    QCOMPARE(fixture.m_StickyState->m_SubjectRecNo, 0);
    fixture.Build();
    const CBioRegPedigree &form = *fixture.m_Form;
    QCOMPARE(form.SubjectRecNo(), 0);
    QVERIFY(form.GetBox(form.TitleBoxId())->Text().isEmpty());
    QVERIFY(form.GetBox(form.DetailsBoxId())->Text().isEmpty());
    QVERIFY(form.GetBox(form.PictureBoxId())->ToolTip().isEmpty());
    QVERIFY(form.GetBox(form.PictureBoxId())->Picture().IsEmpty());
    // Without a subject the panel cannot be edited.
    QVERIFY(!fixture.Panel().IsEditable());
    QCOMPARE(fixture.Placeholders(), QStringList());
    // Four generations give 2 + 4 + 8 + 16 = 30 cells, and with no subject all 30 hold record 0.
    QCOMPARE(fixture.PositionsOf(0).size(), 30);
}

void TestBioRegPedigree::bindsTheSubjectAndItsAncestors()
{
    CPedigreeFixture fixture;
    UseDogWords();
    const CFamily family(fixture);
    fixture.Build();
    const CBioRegPedigree &form = *fixture.m_Form;
    QVERIFY(form.GetBox(form.TitleBoxId())->Text().contains(QStringLiteral("Subject")));
    QCOMPARE(form.GetBox(form.PictureBoxId())->ToolTip(), QStringLiteral("Click to set dog's photo"));
    // Cell(g, i) is slot i of generation g, and generation 0 holds the subject's parents: slot 0
    // the sire, slot 1 the dam.
    QCOMPARE(fixture.Cell(0, 0).m_Record, family.sire);
    QCOMPARE(fixture.Cell(0, 1).m_Record, family.dam);
    QCOMPARE(fixture.Cell(1, 0).m_Record, family.grandSire);
    QVERIFY(fixture.CellBox(0, 0)->Text().contains(QStringLiteral("Smith &amp; Jones &lt;UK&gt;")));
    // Placeholders where the child is known: the grandsire's parents, the
    // sire's dam and both of the dam's parents.
    QCOMPARE(fixture.Placeholders(), (QStringList{"1-1", "1-2", "1-3", "2-0", "2-1"}));
}

void TestBioRegPedigree::followsParentChangesOfTheSubject()
{
    CPedigreeFixture fixture;
    const CFamily family(fixture);
    const int other = fixture.Add(QStringLiteral("Other Sire"), 1);
    const int unrelated = fixture.Add(QStringLiteral("Unrelated"), 2);
    fixture.Build();
    // SetParent notifies the form, so the cells change without another Build.
    QVERIFY(fixture.m_Reg->SetParent(family.subject, 1, other));
    QCOMPARE(fixture.Cell(0, 0).m_Record, other);
    // The new sire has no parents, so the old grandsire's slot empties and shows a placeholder.
    QCOMPARE(fixture.Cell(1, 0).m_Record, 0);
    QVERIFY(fixture.CellBox(1, 0)->ShowPlaceholder());
    // The sire of an animal that is not in the chart leaves the root alone.
    QVERIFY(fixture.m_Reg->SetParent(unrelated, 1, family.sire));
    QCOMPARE(fixture.Cell(0, 0).m_Record, other);
    // The old sire's link to an unrelated animal must not bring him back into any cell.
    QCOMPARE(fixture.PositionsOf(family.sire), QList<qint32>());
}

void TestBioRegPedigree::deletedSubjectIsNoSubject()
{
    CPedigreeFixture fixture;
    const CFamily family(fixture);
    fixture.Build();
    // Removing the sire clears the subject's link to him, without a sire notification.
    QVERIFY(fixture.m_Reg->DeleteRecordAndNotify(family.sire));
    QCOMPARE(fixture.Cell(0, 0).m_Record, 0);
    // The grandsire is reachable only through the deleted sire, so he disappears with him.
    QCOMPARE(fixture.PositionsOf(family.grandSire), QList<qint32>());
    QVERIFY(fixture.CellBox(0, 0)->ShowPlaceholder());

    QVERIFY(fixture.m_Reg->DeleteRecordAndNotify(family.subject));
    // Deleting the subject clears the sticky subject to 0.
    QCOMPARE(fixture.m_StickyState->m_SubjectRecNo, 0);
    // The subject's id comes back for another animal, which the chart must not take up.
    const int newcomer = fixture.Add(QStringLiteral("Newcomer"), 2, family.grandSire, family.dam);
    // The register reuses the freed id, so the newcomer has exactly the subject's old id.
    QCOMPARE(newcomer, family.subject);
    // RefreshBoxes forces the boxes to be rebuilt. The title and all 30 cells must still be empty,
    // because the form no longer has a subject to bind that reused id to.
    fixture.m_Form->RefreshBoxes(0);
    const CBioRegPedigree &form = *fixture.m_Form;
    QVERIFY(form.GetBox(form.TitleBoxId())->Text().isEmpty());
    QCOMPARE(fixture.PositionsOf(0).size(), 30);
    QCOMPARE(fixture.Placeholders(), QStringList());
}

void TestBioRegPedigree::generationZeroCellsReportTheSubject()
{
    CPedigreeFixture fixture;
    const CFamily family(fixture);
    fixture.Build();
    qint32 child = -1;
    qint32 panelBox = -1;
    // Only the child and the panel box are wanted, so the other out-parameters are passed as null.
    // For a generation 0 cell the child is the subject and the panel is the content box.
    QVERIFY(fixture.m_Form->FindAncestryCell(fixture.Cell(0, 1).m_BoxId, &child, nullptr, nullptr, nullptr,
                                             &panelBox));
    QCOMPARE(child, family.subject);
    QCOMPARE(panelBox, fixture.m_Form->ContentId());
    // Cell(1, 1) is the sire's dam slot, whose child is the sire.
    QVERIFY(fixture.m_Form->FindAncestryCell(fixture.Cell(1, 1).m_BoxId, &child, nullptr, nullptr, nullptr,
                                             nullptr));
    QCOMPARE(child, family.sire);
}

void TestBioRegPedigree::rendersFourGenerations()
{
    CPedigreeFixture fixture;
    UseDogWords();
    const CFamily family(fixture);
    // ReplaceWith edits the subject's record in the register before Build, giving it a long name
    // and a photo.
    ReplaceWith(*fixture.m_Reg, family.subject, [](CBioRegRecord &record) {
        record.m_Name = QStringLiteral("Champion Brackenfield Midnight Rambler of the Long Meadow");
        record.m_Photo = Photo();
    });
    const int grandDam = fixture.Add(QStringLiteral("Lady of the Long Meadow and the Far Hills"), 2);
    // Giving the sire a dam fills a second slot in generation 1, which also exercises a long name
    // there.
    QVERIFY(fixture.m_Reg->SetParent(family.sire, 2, grandDam));
    fixture.Build(138);
    const QImage image = fixture.Render(true);
    // The rendered page must be at least 1600 pixels wide.
    QVERIFY(image.width() >= 1600);
    QVERIFY(OrvKeepForReview(image, QStringLiteral("pedigree-4.png")));
    // The columns from the root out take 0.16, 0.22, 0.27 and 0.35 of the panel.
    const double first = fixture.m_Form->GetBox(fixture.Panel().GenerationBoxId(0))->Size().width();
    const double last = fixture.m_Form->GetBox(fixture.Panel().GenerationBoxId(3))->Size().width();
    // 0.35 / 0.16 is about 2.19, so with the 0.1 tolerance the width ratio of the last column to
    // the first must lie between about 2.09 and 2.29.
    QVERIFY2(qAbs(last / first - 0.35 / 0.16) < 0.1, qPrintable(QString::number(last / first)));
}

// The test font measures the same on every machine; the family the built-in
// theme names (a serif) and "Arial" are what this machine puts in their place,
// as a breeder's would: Liberation, DejaVu or the URW fonts.
void TestBioRegPedigree::namesStayWholeInTheirCells_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("onScreen");
    QTest::addColumn<int>("generations");
    QTest::addColumn<QString>("family");
    // Adding the test font again returns its family name for the rows. An empty family leaves the
    // fixture on the theme's font.
    const QString test = OrvAddTestFont();
    QTest::newRow("short names, printed") << 12 << false << 4 << test;
    QTest::newRow("80-character names, printed") << 80 << false << 4 << test;
    QTest::newRow("80-character names, on screen") << 80 << true << 4 << test;
    QTest::newRow("80-character names, six generations") << 80 << false << 6 << test;
    QTest::newRow("short names, six generations, the theme's font as installed") << 12 << false << 6 << QString();
    QTest::newRow("80-character names, six generations, Arial as installed")
        << 80 << false << 6 << QStringLiteral("Arial");
}

// Every ancestor named as long as a kennel's registered names run: each name
// is laid out smaller where it must be, never cut off at a cell's top or
// bottom, never gone; short names keep their size where the cells hold them.
void TestBioRegPedigree::namesStayWholeInTheirCells()
{
    QFETCH(int, length);
    QFETCH(bool, onScreen);
    QFETCH(int, generations);
    QFETCH(QString, family);
    CPedigreeFixture fixture(generations);
    if (!family.isEmpty())
        fixture.UseFamily(family);
    UseDogWords();
    // Each name is the animal's number followed by this suffix, cut to the row's length. With
    // length 12, animal 3 gets "3" and the first eleven characters of the suffix.
    const QString kennel =
        QStringLiteral(" Smith & Jones <UK> Brackenfield Midnight Rambler of the Long Meadow and the Far Hills");
    // AddFullPedigree fills every generation and returns the subject's id, which becomes the
    // chart's subject.
    fixture.m_StickyState->m_SubjectRecNo = AddFullPedigree(
        *fixture.m_Reg, generations, [&](int n) { return (QString::number(n) + kennel).left(length); });
    fixture.Build(96);
    const QImage image = fixture.Render(onScreen);
    QVERIFY(OrvKeepForReview(image, QStringLiteral("pedigree-%1-names-%2%3%4.png")
                                        .arg(generations)
                                        .arg(length)
                                        .arg(onScreen ? "-screen" : "")
                                        .arg(family.isEmpty() ? QStringLiteral("-theme") : QLatin1Char('-') + family)));

    int shown = 0;
    int smaller = 0;
    // Every box of the form is checked, header boxes included. Only boxes whose text item is
    // visible count as shown, and a scale below 1.0 counts as shrunk.
    for (const QSharedPointer<CCmnFormBox> &box : fixture.m_Form->Boxes()) {
        const CCmnGraphicsTextItem &text = *box->TextItem();
        if (!text.isVisible())
            continue;
        ++shown;
        if (text.scale() < 1.0)
            ++smaller;
        // The clip item's rectangle mapped to the scene is the room the text has, and the text's
        // lines must fit within it.
        const QRectF cell = box->ClipItem()->mapRectToScene(box->ClipItem()->rect());
        // The outermost cells of six generations are lower than a legible
        // line: there the line's empty room may stand over the frame, never
        // its letters.
        const bool tooLow = generations == 6 && box->Name().startsWith(QLatin1String("ancestrypanel-cell-5-"));
        const QRectF lines = tooLow ? OrvTextLettersOnScene(text) : OrvTextLinesOnScene(text);
        QVERIFY2(!text.document()->isEmpty(), qPrintable(box->Text()));
        // The 0.01 margin absorbs rounding in the scene coordinates.
        QVERIFY2(lines.top() >= cell.top() - 0.01 && lines.bottom() <= cell.bottom() + 0.01,
                 qPrintable(QStringLiteral("%1: %2 %3 to %4 in a cell of %5 to %6")
                                .arg(text.document()->toPlainText().left(20))
                                .arg(tooLow ? "letters" : "lines")
                                .arg(lines.top())
                                .arg(lines.bottom())
                                .arg(cell.top())
                                .arg(cell.bottom())));
    }
    // At least one visible text per ancestry cell is required. Header boxes can only push the
    // count higher.
    QVERIFY(shown >= CBioRegAncestryPanel::CellCount(generations));
    // Only short names in four generations may keep full size everywhere. Every other row must
    // shrink at least one name.
    if (length < 20 && generations == 4)
        QCOMPARE(smaller, 0);
    else
        QVERIFY(smaller > 0);
}

void TestBioRegPedigree::rendersSixGenerationsWithRepeatsHighlighted()
{
    // A closed herd bred from few sires: ancestors repeat within six generations.
    const CTestPedigreeFile file = MakeTestHerd(1000, 10, 6);
    CPedigreeFixture fixture(6);
    CBioReg &reg = *fixture.m_Reg;
    QVERIFY(AddPedigreeAnimals(reg, file, file.Count()));
    // The index lists and the parent index are rebuilt after the bulk add, because the parent
    // lookups below rely on them.
    reg.RebuildIndexLists();
    reg.RebuildParentIndex();
    // The animal with the most repeated ancestors within six generations.
    int subject = 0;
    int most = 0;
    // Each animal's six generations are scanned, and the count of highlight colours measures how
    // many ancestors repeat. The comparison uses >, so a tie keeps the earlier animal.
    for (int n = 1; n <= file.Count(); ++n) {
        QVector<CBioAncestorOccurrences> occurrences;
        QVector<int> ids;
        const CBioParents parents = reg.GetParentIndex().ParentsOf(n);
        QVERIFY(reg.GetParentIndex().CollectAncestors(6, parents.sire, parents.dam, &occurrences, &ids, nullptr));
        // Highlight mode 1 here matches the HighlightMode the sticky state gets below, so the
        // panel should assign the same number of colours.
        const qsizetype repeated = BioAssignAncestorHighlightColours(1, occurrences, ids).size();
        if (repeated > most) {
            most = int(repeated);
            subject = n;
        }
    }
    QVERIFY(most > 0);
    // Names as breeders type them, on the subject and on an ancestor of each side.
    const auto rename = [&reg](int id, const QString &name) {
        // An id of 0 means the parent is unknown, and then nothing is renamed.
        if (id > 0)
            reg.GetBioRecord(id)->m_Name = name;
    };
    const CBioRegRecord &animal = *reg.GetBioRecord(subject);
    rename(animal.m_Sire, QStringLiteral("Smith & Jones <UK>"));
    rename(animal.m_Dam, QStringLiteral("Lady of the Long Meadow and the Far Hills of Brackenfield"));
    reg.GetBioRecord(subject)->m_Photo = Photo();
    fixture.m_StickyState->m_SubjectRecNo = subject;
    fixture.m_StickyState->m_HighlightMode = 1;
    fixture.Build(138);
    // The panel must end up with exactly as many colours as the scan found for this subject.
    QCOMPARE(fixture.Panel().HighlightColours().size(), most);
    const QImage image = fixture.Render(false);
    QVERIFY(OrvKeepForReview(image, QStringLiteral("pedigree-6-highlighted.png")));
    // A highlighted cell shows its colour, blended at 0.7 over the page.
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(6); ++p) {
        const CBioRegAncestryPanelCell &cell = *fixture.Panel().Cell(p);
        if (!cell.m_Grab.m_FillOverride)
            continue;
        const QSharedPointer<CCmnFormBox> box = fixture.m_Form->GetBox(cell.m_BoxId);
        const QColor colour(cell.m_Grab.m_FillOverrideColor);
        // The sample point sits 5% of the width plus 4 pixels in from the left, at half the
        // height.
        const QColor painted = image.pixelColor(
            (box->Position() + QPointF(box->Size().width() * 0.05 + 4, box->Size().height() / 2)).toPoint());
        // The expected red is 0.7 of the colour over 0.3 of white. A red of 100 gives 70 + 76.5 =
        // 146.5, and the painted value may be off by less than 12.
        QVERIFY2(qAbs(painted.red() - (0.7 * colour.red() + 0.3 * 255)) < 12, qPrintable(painted.name()));
        break;
    }
}

// QTEST_MAIN supplies main. Because the test class is declared in this .cpp file, its moc output
// has to be included at the end.
QTEST_MAIN(TestBioRegPedigree)
#include "tst_bioregpedigree.moc"
