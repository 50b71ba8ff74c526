/*
 * Tests the note the register gives when its inbreeding coefficient is computed over a limited
 * number of generations. The note should appear for a sire and dam only when both are known and
 * some line above their offspring runs deeper than the limit. A table of fixed pedigrees pins the
 * exact text, including a custom limit and "all generations". A second test follows the note as
 * parent links, the limit and deletions change. A randomised pedigree checks every pair against an
 * independent walk up the lines.
 */
#include "bioregtesting.h"
#include "pedigreetesting.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

const QString kEightGenerationsNote = QStringLiteral("Computed over 8 generations (File > Preferences > Inbreeding).");

// Reads the current settings and writes back only the generation count, so any other inbreeding
// settings are kept.
void SetLimit(CBioReg &reg, int generations)
{
    CBioInbreedingSettings settings = reg.GetInbreedingSettings();
    settings.m_Generations = generations;
    reg.SetInbreedingSettings(settings);
}

// A sire and a dam whose offspring has a line of `lines` generations above
// it: the sire's sire's ... sire, a founder. The pair's ids.
std::pair<int, int> AddLine(CBioReg &reg, int lines)
{
    // Zero means no parent. The loop builds the line from the oldest animal down, each taking the
    // previous one as its sire. For lines = 3: "Sire 3" is a founder, "Sire 2" has "Sire 3" as
    // sire, and "Sire 1" has "Sire 2" as sire. "Sire 1" is returned, so its offspring has three
    // generations above it.
    int sire = 0;
    for (int generation = lines; generation >= 1; --generation)
        sire = AddAnimal(reg, QStringLiteral("Sire %1").arg(generation), 1, sire, 0);
    const int dam = AddAnimal(reg, QStringLiteral("Dam"), 2);
    return {sire, dam};
}

// Whether a line of `generations` generations of known parents runs above the
// animal: walked line by line, sharing nothing with the register's depths.
bool LineRunsAbove(const CBioPedigree &pedigree, int id, int generations)
{
    // No generations are left to find, so the walk has already reached the wanted depth.
    if (generations == 0)
        return true;
    const CBioParents parents = pedigree.ParentsOf(id);
    for (const int parent : {parents.sire, parents.dam}) {
        // A zero parent is unknown and ends that branch. A line through either parent is enough.
        if (parent != 0 && LineRunsAbove(pedigree, parent, generations - 1))
            return true;
    }
    return false;
}

} // namespace

class TestBioRegInbreedingNote : public QObject
{
    Q_OBJECT
private slots:
    void notedWhereTheLimitCuts_data();
    void notedWhereTheLimitCuts();
    void followsParentChangesAndTheLimit();
    void notedExactlyWhereALineRunsBeyondTheLimit_data();
    void notedExactlyWhereALineRunsBeyondTheLimit();
};

void TestBioRegInbreedingNote::notedWhereTheLimitCuts_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("damKnown");
    QTest::addColumn<QString>("note");
    // With a limit of 8, a line of 9 generations is cut but a line of exactly 8 is not. The note
    // marks only lines that run beyond the limit.
    QTest::newRow("deeper than the limit") << 9 << 8 << true << kEightGenerationsNote;
    QTest::newRow("as deep as the limit") << 8 << 8 << true << QString();
    QTest::newRow("shallower") << 3 << 8 << true << QString();
    QTest::newRow("all generations") << 30 << int(CBioInbreedingSettings::kAllGenerations) << true << QString();
    QTest::newRow("deeper, another limit") << 4 << 3 << true
                                           << "Computed over 3 generations (File > Preferences > Inbreeding).";
    // Without both parents the coefficient is 0 whatever the limit.
    QTest::newRow("deeper, dam unknown") << 12 << 8 << false << QString();
}

void TestBioRegInbreedingNote::notedWhereTheLimitCuts()
{
    QFETCH(int, lines);
    QFETCH(int, limit);
    QFETCH(bool, damKnown);
    QFETCH(QString, note);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    SetLimit(reg, limit);
    const auto [sire, dam] = AddLine(reg, lines);
    AddAnimal(reg, "Smith & Jones <UK>", 1, sire, damKnown ? dam : 0);

    // The offspring is the register's only animal with two parents, so the pair's note and the
    // register-wide note agree.
    QCOMPARE(reg.InbreedingLimitNote(sire, damKnown ? dam : 0), note);
    QCOMPARE(reg.InbreedingLimitNoteForAll(), note);
    // The value stays the one computed over the limit, whatever is said beside it.
    double coefficient = -1.0;
    QVERIFY(reg.OffspringInbreeding(sire, damKnown ? dam : 0, coefficient));
    // The dam is a founder with no link to the sire's line, so no ancestor is shared and the
    // coefficient is 0.
    QCOMPARE(coefficient, 0.0);
}

void TestBioRegInbreedingNote::followsParentChangesAndTheLimit()
{
    CBioReg reg{BioTestDefaultFieldsSettings()};
    // No limit is set here. The later expectation of the eight-generation note shows that 8 is the
    // default.
    const auto [sire, dam] = AddLine(reg, 8);
    const int offspring = AddAnimal(reg, "Foal", 2, sire, dam);
    QCOMPARE(reg.InbreedingLimitNoteForAll(), QString());

    // The dam gains a line of nine generations: now the limit cuts.
    const int oldest = AddAnimal(reg, "Oldest", 1);
    // Builds "Oldest" and seven "Between" animals above it, then makes "Between 7" the dam's sire.
    // From the foal, the path runs dam (1), "Between 7" (2) … "Between 1" (8), "Oldest" (9): nine
    // generations.
    int above = oldest;
    for (int generation = 1; generation < 8; ++generation)
        above = AddAnimal(reg, QStringLiteral("Between %1").arg(generation), 1, above, 0);
    ReplaceWith(reg, dam, [above](CBioRegRecord &record) { record.m_Sire = above; });
    QCOMPARE(reg.InbreedingLimitNote(sire, dam), kEightGenerationsNote);
    QCOMPARE(reg.InbreedingLimitNoteForAll(), kEightGenerationsNote);

    // A limit of 10 covers all nine generations, so nothing is cut.
    SetLimit(reg, 10);
    QCOMPARE(reg.InbreedingLimitNote(sire, dam), QString());

    SetLimit(reg, 8);
    // Removing "Oldest" shortens the dam's line back to eight generations. The foal must survive
    // the deletion for the note to still be about its parents.
    QVERIFY(reg.DeleteRecord(oldest, true));
    QVERIFY(reg.HasRecNo(offspring));
    QCOMPARE(reg.InbreedingLimitNote(sire, dam), QString());
    QCOMPARE(reg.InbreedingLimitNoteForAll(), QString());
}

void TestBioRegInbreedingNote::notedExactlyWhereALineRunsBeyondTheLimit_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {7u, 1966u, 40'000u, 777'777u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestBioRegInbreedingNote::notedExactlyWhereALineRunsBeyondTheLimit()
{
    QFETCH(quint32, seed);
    // Fixed seeds make each row reproducible.
    QRandomGenerator random(seed);
    // Generations with matings across them, so that lines of one animal differ
    // in length, and some parents cleared.
    CBioPedigree pedigree = GenerationsPedigree(random, 9, 12, 3);
    for (int id = 1; id <= pedigree.Highest(); ++id) {
        // About one animal in ten loses its sire but keeps its dam. Some lines then stop early,
        // and some pairs have only one known parent.
        if (random.bounded(10) == 0)
            pedigree.SetParents(id, 0, pedigree.ParentsOf(id).dam);
    }
    CBioReg reg{BioTestDefaultFieldsSettings()};
    for (int id = 1; id <= pedigree.Highest(); ++id) {
        const CBioParents parents = pedigree.ParentsOf(id);
        // The register's ids must match the pedigree's, so the pairs below name the same animals
        // in both.
        QCOMPARE(AddAnimal(reg, QStringLiteral("Animal %1").arg(id), 1 + id % 2, parents.sire, parents.dam), id);
    }
    // The limit falls between 2 and 7 generations.
    const int limit = 2 + int(random.bounded(6));
    SetLimit(reg, limit);

    bool anyCut = false;
    for (int id = 1; id <= pedigree.Highest(); ++id) {
        const CBioParents parents = pedigree.ParentsOf(id);
        const bool bothKnown = parents.sire != 0 && parents.dam != 0;
        // A pair is cut when some line of limit + 1 generations runs above its offspring. For
        // limit 3, a line of 4 is needed.
        const bool cut = bothKnown && LineRunsAbove(pedigree, id, limit + 1);
        anyCut = anyCut || cut;
        QCOMPARE(reg.InbreedingLimitNote(parents.sire, parents.dam).isEmpty(), !cut);
    }
    // The register-wide note appears exactly when at least one pair is cut.
    QCOMPARE(reg.InbreedingLimitNoteForAll().isEmpty(), !anyCut);
}

QTEST_GUILESS_MAIN(TestBioRegInbreedingNote)
#include "tst_bioreginbreedingnote.moc"
