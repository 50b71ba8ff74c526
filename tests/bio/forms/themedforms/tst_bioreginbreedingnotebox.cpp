/*
 * Checks the hover note that a pedigree or trial-mating title box gets when its text shows the
 * inbreeding coefficient. The fixture holds a register and a one-box form on a scene, and
 * AddParents builds a sire line of a given depth, a dam and a foal of the two. Each row sets the
 * register's inbreeding generation limit, fills the matching grab from the foal or from the sire
 * and dam, applies it to the box and compares the note. The same grab is then bound to a founder
 * and applied again, and the note must be gone.
 */
#include "bioregpairingthemedformboxgrab.h"
#include "bioregthemedformindividualboxgrab.h"

#include "../../reg/bioregtesting.h"
#include "cmnform.h"
#include "cmnformbox.h"
#include "cmntheme.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxnames.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

namespace {

const QString kData = QStringLiteral("PEDIGREE-TITLE-DATA");
const QString kWithCoefficient = QStringLiteral("[#Name]\n[#Inbreeding]");

// A form of one box on a scene, for a grab to fill.
struct CNoteBoxFixture
{
    CNoteBoxFixture()
        : m_Reg(BioTestDefaultFieldsSettings())
        , m_Form(QPointF(0, 0), QSizeF(400, 300), QSizeF(96, 96))
    {
        // Terminology is created before any animal is added; the page joins the scene, which then
        // owns it, before the form roots its one box on it.
        BioCreateTerminology();
        m_Scene.addItem(m_Page);
        m_Form.AddRootBox(m_BoxId, m_Page, 1.0, 1.0, 0.0);
    }

    void TakeText(CCmnThemedFormBoxGrab &grab, const QString &text)
    {
        CCmnTheme theme;
        // The theme holds a single data element under kData, and the grab reads it against an
        // empty default theme; the pixel size is then set by hand.
        auto *data = new CCmnThemedFormBoxGenericDataElt(kData);
        data->m_Payload.SetText(text, false);
        theme.AddElt(data);
        grab.GrabDataElt(theme, CCmnTheme(), kData, m_Names, &m_Params);
        grab.m_TextPixelSize = 12;
    }

    // A sire whose line runs `lines` generations above their offspring, and a dam.
    void AddParents(int lines)
    {
        // Worked for lines = 2: Sire 2 is added with no sire, then Sire 1 with Sire 2 as its sire,
        // so m_Sire ends as Sire 1 and the foal's paternal line runs two generations up.
        m_Sire = 0;
        for (int generation = lines; generation >= 1; --generation)
            m_Sire = AddAnimal(m_Reg, QStringLiteral("Sire %1").arg(generation), 1, m_Sire, 0);
        m_Dam = AddAnimal(m_Reg, QStringLiteral("Lady of the Long Meadow"), 2);
        m_Foal = AddAnimal(m_Reg, QStringLiteral("Smith & Jones <UK>"), 2, m_Sire, m_Dam);
    }

    CBioReg m_Reg;
    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem;
    CCmnForm m_Form;
    const qint32 m_BoxId = 1;
    CCmnThemedFormBoxNames m_Names;
    CCmnThemedFormAutoParams m_Params;
    int m_Sire = 0;
    int m_Dam = 0;
    int m_Foal = 0;
};

} // namespace

// What a chart's box says, when pointed at, of the coefficient of inbreeding it
// shows: that the generation limit cut the ancestry, where it did.
class TestBioRegInbreedingNoteBox : public QObject
{
    Q_OBJECT
private slots:
    void boxSaysWhereTheLimitCuts_data();
    void boxSaysWhereTheLimitCuts();
};

void TestBioRegInbreedingNoteBox::boxSaysWhereTheLimitCuts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("note");
    const QString note = QStringLiteral(
        "<p style='white-space:nowrap'>Computed over 8 generations (File &gt; Preferences &gt; Inbreeding).</p>");
    for (const QString &kind : {QStringLiteral("pedigree"), QStringLiteral("trial mating")}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, QLatin1StringView(name))));
        };
        // Nine generations against a limit of 8 cut the ancestry, so this row, which has the
        // coefficient in its text, is the only one that expects the note.
        row("deeper than the limit") << kind << kWithCoefficient << 9 << 8 << note;
        row("shallower") << kind << kWithCoefficient << 5 << 8 << QString();
        row("all generations") << kind << kWithCoefficient << 30 << int(CBioInbreedingSettings::kAllGenerations)
                               << QString();
        // The note goes with the figure only.
        row("deeper, no coefficient shown") << kind << QStringLiteral("[#Name]") << 9 << 8 << QString();
    }
}

void TestBioRegInbreedingNoteBox::boxSaysWhereTheLimitCuts()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, limit);
    QFETCH(QString, note);
    CNoteBoxFixture fixture;
    CBioInbreedingSettings settings;
    settings.m_Generations = limit;
    fixture.m_Reg.SetInbreedingSettings(settings);
    fixture.AddParents(lines);

    CBioRegPedigreeTitleBoxGrab pedigree(33);
    CBioRegTrialMatingTitleBoxGrab trialMating(39);
    // The two grabs are of different types, so one is cast to the base reference to give the
    // conditional a common type; the reference stays bound to the local it names.
    CCmnThemedFormBoxGrab &grab = kind == u"pedigree" ? static_cast<CCmnThemedFormBoxGrab &>(pedigree) : trialMating;
    fixture.TakeText(grab, text);
    if (kind == u"pedigree")
        pedigree.GrabIndividual(fixture.m_Reg, fixture.m_Foal);
    else
        trialMating.GrabPairing(fixture.m_Reg, fixture.m_Sire, fixture.m_Dam);
    QVERIFY(grab.m_Filled);
    QVERIFY(grab.ApplyToBox(fixture.m_Form, fixture.m_BoxId));
    QCOMPARE(fixture.m_Form.GetBox(fixture.m_BoxId)->HoverNote(), note);

    // Bound to a founder the box says nothing: the note is not left behind.
    if (kind == u"pedigree")
        pedigree.GrabIndividual(fixture.m_Reg, fixture.m_Dam);
    else
        trialMating.GrabPairing(fixture.m_Reg, fixture.m_Dam, 0);
    QVERIFY(grab.ApplyToBox(fixture.m_Form, fixture.m_BoxId));
    // ApplyToBox has to clear the note that the earlier apply set, not merely skip setting a new
    // one.
    QCOMPARE(fixture.m_Form.GetBox(fixture.m_BoxId)->HoverNote(), QString());
}

QTEST_MAIN(TestBioRegInbreedingNoteBox)
#include "tst_bioreginbreedingnotebox.moc"
