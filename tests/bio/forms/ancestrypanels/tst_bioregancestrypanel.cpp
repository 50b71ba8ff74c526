/*
 * Exercises the pedigree ancestry panel through CAncestryFormFixture. Each case adds animals to
 * the register, builds the form, sets the root's parents and then checks the cells the panel laid
 * out. Cells are numbered from 1, column by column, and generation g holds 2<<g cells; a cell at
 * index i has its sire at index 2i and its dam at 2i+1 in the next generation. The cases cover the
 * box tree and its ids, lookups from a box back to its cell or column, placeholders, register
 * edits and deletions, looping links, highlight colouring, theme change marks and stored column
 * proportions. Every case sets its register, sticky state and settings before Build and sets the
 * root's parents after it.
 */
#include "bioregancestrypanel.h"
#include "bioregthemedformwithancestrypanels.h"

#include "../ancestryformtesting.h"

#include <QTest>

namespace {

// Names of panel 0's cell layout and cell data theme elements, passed to ApplyTheme in the
// theme-change case.
const QString kCellLayout = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT");
const QString kCellData = QStringLiteral("PEDIGREE-ANCESTORSPANEL0-CELLDATA");

// A root whose sire is also its dam's sire: the sire shows at (0,0) and (1,2).
struct CRepeatedSire
{
    // Adds the grand-dam first, then the sire, then the dam with both of them as parents. The
    // sire's name carries &, < and > so that cases can check HTML escaping in the cell text.
    explicit CRepeatedSire(CAncestryFormFixture &fixture)
    {
        grandDam = fixture.Add(QStringLiteral("Lady of the Long Meadow and the Far Hills"), 2);
        sire = fixture.Add(QStringLiteral("Smith & Jones <UK>"), 1);
        dam = fixture.Add(QStringLiteral("Daughter"), 2, sire, grandDam);
    }
    // Register ids returned by fixture.Add; they are 0 only until the constructor runs.
    int grandDam = 0;
    int sire = 0;
    int dam = 0;
};

} // namespace

class TestBioRegAncestryPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsACellPerAncestor_data();
    void buildsACellPerAncestor();
    void twoGenerationsNumberTheirCells_data();
    void twoGenerationsNumberTheirCells();
    void findsCellsAndColumnsByBox();
    void placeholdersOnlyWhereTheChildIsKnown_data();
    void placeholdersOnlyWhereTheChildIsKnown();
    void repeatedAncestorFollowsTheRegister();
    void deletedAncestorLeavesNoTrace();
    void badLinksGiveABoundedChart();
    void highlightColoursRepeatedOrCommonAncestors_data();
    void highlightColoursRepeatedOrCommonAncestors();
    void highlightRunsOutOfPaletteColours();
    void switchingHighlightOffRemovesEveryFill();
    void themeChangesReachTheCellsConcerned();
    void draggedColumnsAreStoredPerSizeAndOrientation_data();
    void draggedColumnsAreStoredPerSizeAndOrientation();
};

// Each row gives the generation count, the total number of cells (2^(g+1) - 2) and the name of the
// last cell. For 3 generations that is 2 + 4 + 8 = 14 cells, and the last one is cell-2-7, since
// generation 2 has 8 cells.
void TestBioRegAncestryPanel::buildsACellPerAncestor_data()
{
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("1") << 1 << 2 << QStringLiteral("ancestrypanel-cell-0-1");
    QTest::newRow("2") << 2 << 6 << QStringLiteral("ancestrypanel-cell-1-3");
    QTest::newRow("3") << 3 << 14 << QStringLiteral("ancestrypanel-cell-2-7");
    QTest::newRow("4") << 4 << 30 << QStringLiteral("ancestrypanel-cell-3-15");
    QTest::newRow("5") << 5 << 62 << QStringLiteral("ancestrypanel-cell-4-31");
    QTest::newRow("6") << 6 << 126 << QStringLiteral("ancestrypanel-cell-5-63");
}

void TestBioRegAncestryPanel::buildsACellPerAncestor()
{
    QFETCH(int, generations);
    QFETCH(int, cells);
    QFETCH(QString, lastName);
    CAncestryFormFixture fixture(generations);
    fixture.Build();
    const CBioRegAncestryPanel &panel = fixture.Panel();
    // Positions run from 1 to cells, so Cell(0) and Cell(cells + 1) are null and Cell(cells) is
    // the last generation's last cell.
    QCOMPARE(CBioRegAncestryPanel::CellCount(generations), cells);
    QVERIFY(panel.Cell(cells));
    QVERIFY(!panel.Cell(cells + 1));
    QVERIFY(!panel.Cell(0));
    QCOMPARE(fixture.m_Form->GetBox(panel.Cell(cells)->m_BoxId)->Name(), lastName);

    // Ids column by column: the column of a generation, then its cells top to bottom.
    QList<qint32> expected;
    QList<qint32> built;
    // Box ids are handed out consecutively from the first column. For 2 generations the order is
    // column 0, cells 0-0 and 0-1, column 1, then cells 1-0 to 1-3.
    qint32 next = panel.GenerationBoxId(0);
    for (qint32 g = 0; g < generations; ++g) {
        const QSharedPointer<CCmnFormBox> column = fixture.m_Form->GetBox(panel.GenerationBoxId(g));
        QCOMPARE(column->Name(), QStringLiteral("ancestrypanel-gen-%1").arg(g));
        QCOMPARE(column->Parent()->Id(), fixture.m_Form->ContentId());
        QCOMPARE(column->ActiveMode(), qint32(CmnFormBoxNeverFilled));
        expected.append(next++);
        built.append(column->Id());
        // 2 << g is generation g's cell count: 2, 4, 8 and so on.
        for (qint32 i = 0; i < (2 << g); ++i) {
            expected.append(next++);
            built.append(fixture.Cell(g, i).m_BoxId);
            QCOMPARE(fixture.CellBox(g, i)->Parent(), column.data());
        }
    }
    QCOMPARE(built, expected);
    // There is no column past the last generation, and GenerationBoxId answers 0 for it.
    QCOMPARE(panel.GenerationBoxId(generations), 0);
    const QSharedPointer<CCmnFormBox> cell = fixture.CellBox(generations - 1, 0);
    // Cells are clickable and filled with content, unlike their columns, which are never filled.
    QVERIFY(cell->IsClickable());
    QCOMPARE(cell->ActiveMode(), qint32(CmnFormBoxFilledWithContent));
    // The columns share the cell gap; cells always share a column's height.
    const QSharedPointer<CCmnFormBox> content = fixture.m_Form->GetBox(fixture.m_Form->ContentId());
    // One column needs no division: the default split, with no stored proportions.
    QCOMPARE(content->GetSplitSettings().m_Horizontal, generations > 1);
    QCOMPARE(fixture.m_Form->GetBox(panel.GenerationBoxId(0))->GetSplitSettings().m_Gap,
             content->GetSplitSettings().m_Gap);
    QVERIFY(fixture.m_Form->GetBox(panel.GenerationBoxId(0))->GetSplitSettings().m_EqualSplit);
}

void TestBioRegAncestryPanel::twoGenerationsNumberTheirCells_data()
{
    // Position is 1-based and column-major, Position(g, i) = 2^(g+1) - 1 + i, so (1, 2) is 5. In
    // the path bits, bit k is 1 when step k+1 from the root goes to a sire: 0b01 at (1, 1) is the
    // sire's dam, and 0b10 at (1, 2) is the dam's sire. In these rows the key is generation ×
    // 65536 plus the path bits, for example 65539 = 65536 + 0b11. Sex is 1 for a sire cell and 2
    // for a dam cell. Child, sire and dam are positions, with 0 where there is none: the
    // generation-0 cells have the root as their child, and generation 1 is the last one on a
    // 2-generation chart.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("sex");
    QTest::addColumn<int>("pathBits");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("sire");
    QTest::addColumn<int>("dam");
    QTest::newRow("1") << 1 << 0 << 0 << 1 << 0b1 << 1 << 0 << 3 << 4;
    QTest::newRow("2") << 2 << 0 << 1 << 2 << 0b0 << 0 << 0 << 5 << 6;
    QTest::newRow("3") << 3 << 1 << 0 << 1 << 0b11 << 65539 << 1 << 0 << 0;
    QTest::newRow("4") << 4 << 1 << 1 << 2 << 0b01 << 65537 << 1 << 0 << 0;
    QTest::newRow("5") << 5 << 1 << 2 << 1 << 0b10 << 65538 << 2 << 0 << 0;
    QTest::newRow("6") << 6 << 1 << 3 << 2 << 0b00 << 65536 << 2 << 0 << 0;
}

void TestBioRegAncestryPanel::twoGenerationsNumberTheirCells()
{
    QFETCH(int, position);
    QFETCH(int, generation);
    QFETCH(int, index);
    QFETCH(int, sex);
    QFETCH(int, pathBits);
    QFETCH(int, key);
    QFETCH(int, child);
    QFETCH(int, sire);
    QFETCH(int, dam);
    CAncestryFormFixture fixture(2);
    fixture.Build();
    const CBioRegAncestryPanel &panel = fixture.Panel();
    const CBioRegAncestryPanelCell &cell = *panel.Cell(position);
    // Every route from generation and index, from key or from box id must lead back to the same
    // position.
    QCOMPARE(CBioRegAncestryPanel::Position(generation, index), position);
    QCOMPARE(panel.PositionOfGenerationIndex(generation, index), position);
    QCOMPARE(panel.PositionOfKey(key), position);
    QCOMPARE(CBioRegAncestryPanel::Key(generation, pathBits), key);
    QCOMPARE(cell.m_Generation, generation);
    QCOMPARE(cell.m_Index, index);
    QCOMPARE(cell.m_Sex, sex);
    QCOMPARE(cell.m_PathBits, pathBits);
    QCOMPARE(cell.m_ChildPosition, child);
    QCOMPARE(cell.m_SirePosition, sire);
    QCOMPARE(cell.m_DamPosition, dam);
    QCOMPARE(panel.PositionOfBox(cell.m_BoxId), position);
    QCOMPARE(fixture.m_Form->GetBox(cell.m_BoxId)->Name(),
             QStringLiteral("ancestrypanel-cell-%1-%2").arg(generation).arg(index));
}

void TestBioRegAncestryPanel::findsCellsAndColumnsByBox()
{
    CAncestryFormFixture fixture(3);
    const int grandSire = fixture.Add(QStringLiteral("Grandsire"), 1);
    const int sire = fixture.Add(QStringLiteral("Sire"), 1, grandSire);
    fixture.Build();
    // Only the sire's side is known: the sire and his own sire, grandSire. The dam is 0.
    fixture.Panel().SetRootParents(*fixture.m_Reg, sire, 0, true);
    CBioRegThemedFormWithAncestryPanels &form = *fixture.m_Form;
    const qint32 content = form.ContentId();

    // -7 marks any out that the call leaves untouched.
    qint32 child = -7, sex = -7, generation = -7, bits = -7, panelBox = -7;
    QVERIFY(form.FindAncestryCell(fixture.Cell(2, 1).m_BoxId, &child, &sex, &generation, &bits, &panelBox));
    // Cell (2, 1) has bits 0b011: sire, sire, then dam, so it is grandSire's dam. Its child is
    // grandSire, its sex is 2, and its panel box is the content box.
    QCOMPARE((QList<qint32>{child, sex, generation, bits, panelBox}),
             (QList<qint32>{grandSire, 2, 2, 0b011, content}));
    // Null outs are accepted. The child of a generation-0 cell is the root, which has no record id
    // here, so the child comes back as 0.
    QVERIFY(form.FindAncestryCell(fixture.Cell(0, 1).m_BoxId, &child, nullptr, nullptr, nullptr, nullptr));
    QCOMPARE(child, 0);

    // A column, the panel box, no box: not a cell, and the outs say so.
    for (const qint32 box : {fixture.Panel().GenerationBoxId(1), content, 0, -1, 9999}) {
        child = sex = generation = bits = -7;
        panelBox = -7;
        QVERIFY(!form.FindAncestryCell(box, &child, &sex, &generation, &bits, &panelBox));
        // On failure the four cell outs keep -7, but panelBox is reset to 0.
        QCOMPARE((QList<qint32>{child, sex, generation, bits, panelBox}), (QList<qint32>{-7, -7, -7, -7, 0}));
    }
    QVERIFY(form.FindGenerationBox(fixture.Panel().GenerationBoxId(2), &generation, &panelBox));
    QCOMPARE(generation, 2);
    QCOMPARE(panelBox, content);
    // A cell is not a column: generation is set to -1 and panelBox to 0.
    QVERIFY(!form.FindGenerationBox(fixture.Cell(1, 0).m_BoxId, &generation, &panelBox));
    QCOMPARE(generation, -1);
    QCOMPARE(panelBox, 0);
    QVERIFY(form.IsPanelBox(content));
    QVERIFY(!form.IsPanelBox(form.RootId()));
    // The content box is the panel's box and has a record root; the form's root box is not a
    // panel, so GetPanel returns null for it.
    QVERIFY(form.PanelHasRecordRoot(content));
    QVERIFY(!form.PanelHasRecordRoot(form.RootId()));
    QVERIFY(!form.GetPanel(form.RootId()));
}

void TestBioRegAncestryPanel::placeholdersOnlyWhereTheChildIsKnown_data()
{
    // The root is always known, so an editable chart offers both parent cells. A real sire adds
    // his two parent cells but nothing above the unknown dam. A negative sire id fills the sire
    // cell without making it or anything above it a placeholder, so only the dam's cell is
    // offered. A chart that is not editable offers none.
    QTest::addColumn<QString>("sires");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStringList>("placeholders");
    QTest::newRow("no parents, editable") << QString() << true << QStringList{"0-0", "0-1"};
    QTest::newRow("no parents, not editable") << QString() << false << QStringList();
    QTest::newRow("sire without a sire") << QStringLiteral("sire") << true << QStringList{"0-1", "1-0", "1-1"};
    QTest::newRow("negative sire id") << QStringLiteral("-5") << true << QStringList{"0-1"};
}

void TestBioRegAncestryPanel::placeholdersOnlyWhereTheChildIsKnown()
{
    QFETCH(QString, sires);
    QFETCH(bool, editable);
    QFETCH(QStringList, placeholders);
    CAncestryFormFixture fixture(3);
    const int sire = sires == QLatin1String("sire") ? fixture.Add(QStringLiteral("Sire"), 1)
                                                    : sires.toInt();
    fixture.Build();
    // Editability is set before the parents, so the placeholders are laid out under the chosen
    // setting.
    fixture.Panel().SetEditable(*fixture.m_Reg, editable, false);
    fixture.Panel().SetRootParents(*fixture.m_Reg, sire, 0, true);
    QCOMPARE(fixture.Placeholders(), placeholders);
    // The sire cell keeps what the link says; nothing above an unknown animal.
    QCOMPARE(fixture.Cell(0, 0).m_Record, sire);
    QCOMPARE(fixture.Cell(1, 0).m_Record, 0);
    QCOMPARE(fixture.Cell(2, 0).m_Record, 0);
    // The text is empty exactly when the id is 0 or -5. Tooltips name the relation whatever the
    // cell holds: (1, 1) is the sire's dam and (2, 2) is the sire's dam's sire.
    QCOMPARE(fixture.CellBox(0, 0)->Text().isEmpty(), sire <= 0);
    QCOMPARE(fixture.CellBox(0, 0)->ToolTip(), QStringLiteral("Click to set Sire"));
    QCOMPARE(fixture.CellBox(1, 1)->ToolTip(), QStringLiteral("Click to set Granddam"));
    QCOMPARE(fixture.CellBox(2, 2)->ToolTip(), QStringLiteral("Click to set GG-Sire"));
}

void TestBioRegAncestryPanel::repeatedAncestorFollowsTheRegister()
{
    CAncestryFormFixture fixture(4);
    const CRepeatedSire animals(fixture);
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, animals.sire, animals.dam, true);
    // (1, 2) is the dam's sire, so the shared sire fills positions 1 and 5.
    const qint32 asSire = CBioRegAncestryPanel::Position(0, 0);
    const qint32 asGrandSire = CBioRegAncestryPanel::Position(1, 2);
    QCOMPARE(fixture.PositionsOf(animals.sire), (QList<qint32>{asSire, asGrandSire}));
    // Names are HTML-escaped in the cell text: & becomes &amp;, and < and > become &lt; and &gt;.
    QVERIFY(fixture.CellBox(1, 2)->Text().contains(QStringLiteral("Smith &amp; Jones &lt;UK&gt;")));

    // A change of the record (code 2) shows in both cells.
    CBioRegRecord renamed(*fixture.m_Reg->GetBioRecord(animals.sire));
    renamed.m_Name = QStringLiteral("Renamed <Sire>");
    fixture.m_Reg->StoreChangedRecord(animals.sire, renamed);
    QVERIFY(fixture.CellBox(0, 0)->Text().contains(QStringLiteral("Renamed &lt;Sire&gt;")));
    QVERIFY(fixture.CellBox(1, 2)->Text().contains(QStringLiteral("Renamed &lt;Sire&gt;")));

    // Setting its dam fills the dam side above both cells, with her own parents.
    const int granny = fixture.Add(QStringLiteral("Granny"), 2);
    const int newDam = fixture.Add(QStringLiteral("New Dam"), 2, 0, granny);
    // Slot 2 of SetParent is the dam. Her cell is index 2i+1 above each copy of the sire: (0,0)
    // leads to (1,1) and then (2,3), and (1,2) leads to (2,5) and then (3,11), with granny one
    // step further on each line.
    QVERIFY(fixture.m_Reg->SetParent(animals.sire, 2, newDam));
    QCOMPARE(fixture.Cell(1, 1).m_Record, newDam);
    QCOMPARE(fixture.Cell(2, 3).m_Record, granny);
    QCOMPARE(fixture.Cell(2, 5).m_Record, newDam);
    QCOMPARE(fixture.Cell(3, 11).m_Record, granny);
    QVERIFY(fixture.CellBox(2, 5)->Text().contains(QStringLiteral("New Dam")));
    QVERIFY(fixture.CellBox(3, 11)->Text().contains(QStringLiteral("Granny")));
    // The new dam's unknown sire is now a place to set.
    QVERIFY(fixture.CellBox(2, 2)->ShowPlaceholder());
}

void TestBioRegAncestryPanel::deletedAncestorLeavesNoTrace()
{
    CAncestryFormFixture fixture(4);
    const CRepeatedSire animals(fixture);
    fixture.m_StickyState->m_HighlightMode = 1;
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, animals.sire, animals.dam, true);
    // In mode 1 the sire is the one animal shown twice, so he gets the only colour.
    QCOMPARE(fixture.Panel().HighlightColours().size(), 1);

    // Deleting clears the children's links without a parent notification.
    QVERIFY(fixture.m_Reg->DeleteRecordAndNotify(animals.sire));
    QCOMPARE(fixture.PositionsOf(animals.sire), QList<qint32>());
    // The dam's cell stays filled; only the sire's two cells are emptied, and his colour goes with
    // them.
    QCOMPARE(fixture.Cell(0, 1).m_Record, animals.dam);
    QVERIFY(fixture.CellBox(1, 2)->Text().isEmpty());
    QVERIFY(fixture.Panel().HighlightColours().isEmpty());

    // The id comes back for an unrelated animal, which is nobody's ancestor.
    const int stranger = fixture.Add(QStringLiteral("Unrelated Newcomer"), 1);
    QCOMPARE(stranger, animals.sire);
    // A full theme apply, grab apply and refresh rebuild every cell. This shows that no cell still
    // holds the reused id, which would let the newcomer appear in it.
    fixture.m_Form->ApplyTheme(QString(), fixture.m_Theme, fixture.m_Default, &fixture.m_Params, 0);
    fixture.m_Form->ApplyGrabs();
    fixture.m_Form->RefreshBoxes(0);
    QCOMPARE(fixture.PositionsOf(stranger), QList<qint32>());
    // Positions 1 to CellCount(4) cover all 30 cells.
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(4); ++p)
        QVERIFY(!fixture.m_Form->GetBox(fixture.Panel().Cell(p)->m_BoxId)->Text().contains("Newcomer"));
}

void TestBioRegAncestryPanel::badLinksGiveABoundedChart()
{
    CAncestryFormFixture fixture(6);
    const int loop = fixture.Add(QStringLiteral("Own Sire"), 1);
    // A record that is its own sire, so following sires from it never ends.
    ReplaceWith(*fixture.m_Reg, loop, [loop](CBioRegRecord &record) { record.m_Sire = loop; });
    const int a = fixture.Add(QStringLiteral("A"), 2);
    const int b = fixture.Add(QStringLiteral("B"), 1, 0, a);
    // a and b are each other's parents, and a's dam is a negative id.
    ReplaceWith(*fixture.m_Reg, a, [b](CBioRegRecord &record) {
        record.m_Sire = b;
        record.m_Dam = -3;
    });
    // Repeated-ancestor highlighting is on as well, so the looping records are also highlighted.
    fixture.m_StickyState->m_HighlightMode = 1;
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, loop, b, true);
    // The loops fill every place up to the last generation, and no further.
    QCOMPARE(fixture.PositionsOf(loop).size(), 6);
    // The loop record fills the whole sire line (g, 0) for g = 0 to 5, one cell per generation,
    // which makes the 6 positions.
    QCOMPARE(fixture.Cell(5, 0).m_Record, loop);
    // On the dam's side, b is at (0,1), its dam a at (1,3), a's sire b at (2,6) and a's dam -3 at
    // (2,7), that is, indices 2×3 and 2×3+1.
    QCOMPARE(fixture.Cell(1, 3).m_Record, a);
    QCOMPARE(fixture.Cell(2, 6).m_Record, b);
    QCOMPARE(fixture.Cell(2, 7).m_Record, -3);
    // Nothing is laid out above the -3 cell: its dam's place (3,15) holds 0, and neither cell
    // offers a placeholder.
    QCOMPARE(fixture.Cell(3, 15).m_Record, 0);
    QVERIFY(!fixture.CellBox(3, 15)->ShowPlaceholder());
    QVERIFY(!fixture.CellBox(2, 7)->ShowPlaceholder());
}

void TestBioRegAncestryPanel::highlightColoursRepeatedOrCommonAncestors_data()
{
    // Mode 0 colours nothing. Mode 1 colours any animal shown more than once. Mode 2 colours only
    // an animal that appears on both the sire's and the dam's side.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("common");
    QTest::addColumn<QString>("colour");
    QTest::newRow("off, repeated on both sides") << 0 << true << QString();
    QTest::newRow("repeated, on both sides") << 1 << true << QStringLiteral("#FF7575");
    QTest::newRow("common, on both sides") << 2 << true << QStringLiteral("#FF7575");
    QTest::newRow("repeated, sire's side only") << 1 << false << QStringLiteral("#FF7575");
    QTest::newRow("common, sire's side only") << 2 << false << QString();
}

void TestBioRegAncestryPanel::highlightColoursRepeatedOrCommonAncestors()
{
    QFETCH(int, mode);
    QFETCH(bool, common);
    QFETCH(QString, colour);
    CAncestryFormFixture fixture(4);
    // X is the root's sire and its dam's sire, or the sire and the grandsire
    // (through the sire's dam) of the root's sire.
    const int x = fixture.Add(QStringLiteral("Repeated"), 1);
    const int other = fixture.Add(QStringLiteral("Other"), 2, x);
    // When common is true, x is at (0,0) and, as other's sire, at (1,2). Otherwise x is the new
    // sire's sire at (1,0) and his dam's sire at (2,2), both on the sire's side.
    const int sire = common ? x : fixture.Add(QStringLiteral("Sire"), 1, x, other);
    const int dam = common ? other : fixture.Add(QStringLiteral("Dam"), 2);
    fixture.m_StickyState->m_HighlightMode = mode;
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, sire, dam, true);
    const QList<qint32> positions = fixture.PositionsOf(x);
    QCOMPARE(positions.size(), 2);
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(4); ++p) {
        const CBioRegAncestryPanelCell &cell = *fixture.Panel().Cell(p);
        const bool coloured = positions.contains(p) && !colour.isEmpty();
        // Only x's two cells carry the override: a style-1 fill at opacity 0.7 in the row's
        // colour.
        QCOMPARE(cell.m_Grab.m_FillOverride, coloured);
        if (coloured) {
            QCOMPARE(cell.m_Grab.m_FillOverrideColor, QColor(colour));
            QCOMPARE(cell.m_Grab.m_FillOverrideStyle, 1);
            QCOMPARE(cell.m_Grab.m_FillOverrideOpacity, 0.7);
        }
    }
}

void TestBioRegAncestryPanel::highlightRunsOutOfPaletteColours()
{
    // Full siblings as the root's parents: every one of the 62 ancestors above
    // them is on both sides.
    CAncestryFormFixture fixture(6);
    // Built from the founders down to the siblings' parents.
    QVector<int> above;
    // Sex alternates 1, 2, so each pair (2i, 2i+1) is a sire and a dam. The loop below builds
    // levels of 16, 8, 4 and finally 2 records under the 32 founders.
    for (int i = 0; i < 32; ++i)
        above.append(fixture.Add(QStringLiteral("Founder %1").arg(i), i % 2 ? 2 : 1));
    while (above.size() > 2) {
        QVector<int> below;
        for (int i = 0; i < above.size() / 2; ++i)
            below.append(fixture.Add(QStringLiteral("Ancestor %1").arg(fixture.m_Reg->GetRecordCount()),
                                     i % 2 ? 2 : 1, above.at(2 * i), above.at(2 * i + 1)));
        above = below;
    }
    const int brother = fixture.Add(QStringLiteral("Brother"), 1, above.at(0), above.at(1));
    const int sister = fixture.Add(QStringLiteral("Sister"), 2, above.at(0), above.at(1));
    fixture.m_StickyState->m_HighlightMode = 2;
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, brother, sister, true);
    const QHash<qint32, QString> &colours = fixture.Panel().HighlightColours();
    // 2 + 4 + 8 + 16 + 32 = 62 records, each on both sides, so all 62 get a colour. There are 33
    // distinct values with 30 at #ffffff, so the other 32 ancestors each have their own colour and
    // the rest share #ffffff.
    QCOMPARE(colours.size(), 62);
    QCOMPARE(colours.values().count(QStringLiteral("#ffffff")), 30);
    QCOMPARE(QSet<QString>(colours.cbegin(), colours.cend()).size(), 33);
}

void TestBioRegAncestryPanel::switchingHighlightOffRemovesEveryFill()
{
    CAncestryFormFixture fixture(4);
    const CRepeatedSire animals(fixture);
    fixture.m_StickyState->m_HighlightMode = 1;
    fixture.Build();
    fixture.Panel().SetRootParents(*fixture.m_Reg, animals.sire, animals.dam, true);
    QVERIFY(fixture.Cell(1, 2).m_Grab.m_FillOverride);
    // RefreshBoxes picks up the new mode from the sticky state, then drops every fill and empties
    // the colour table.
    fixture.m_StickyState->m_HighlightMode = 0;
    fixture.m_Form->RefreshBoxes(0);
    QVERIFY(fixture.Panel().HighlightColours().isEmpty());
    for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(4); ++p)
        QVERIFY(!fixture.Panel().Cell(p)->m_Grab.m_FillOverride);
}

void TestBioRegAncestryPanel::themeChangesReachTheCellsConcerned()
{
    CAncestryFormFixture fixture(4);
    fixture.Build();
    CBioRegThemedFormWithAncestryPanels &form = *fixture.m_Form;
    // Lists the generations that have a cell marked pending, in order of their first such cell,
    // each once.
    const auto pending = [&fixture] {
        QList<qint32> generations;
        for (qint32 p = 1; p <= CBioRegAncestryPanel::CellCount(4); ++p) {
            const CBioRegAncestryPanelCell &cell = *fixture.Panel().Cell(p);
            if (cell.m_Grab.m_Pending && !generations.contains(cell.m_Generation))
                generations.append(cell.m_Generation);
        }
        return generations;
    };
    // ApplyGrabs runs before each ApplyTheme. The last step, which leaves nothing pending, shows
    // that it clears earlier marks, so each check sees the effect of one call only.
    const auto apply = [&](const QString &name, qint32 source) {
        form.ApplyGrabs();
        return form.ApplyTheme(name, fixture.m_Theme, fixture.m_Default, &fixture.m_Params, source);
    };
    // The form defaults mark the panel box. Cell data marks every generation, cell layout with
    // source 2 marks only generation 2 and with -2 every generation, and an unrelated title layout
    // marks none.
    QVERIFY(apply(QStringLiteral("CMN-DEFAULT"), 0));
    QVERIFY(form.Panels().first().m_PanelBoxGrab.m_Pending);
    QVERIFY(!apply(kCellData, -1));
    QCOMPARE(pending(), (QList<qint32>{0, 1, 2, 3}));
    QVERIFY(!apply(kCellLayout, 2));
    QCOMPARE(pending(), QList<qint32>{2});
    QVERIFY(apply(kCellLayout, -1));
    QVERIFY(!apply(kCellLayout, -2));
    QCOMPARE(pending(), (QList<qint32>{0, 1, 2, 3}));
    QVERIFY(!apply(QStringLiteral("PEDIGREE-TITLE-LAYOUT"), 0));
    QCOMPARE(pending(), QList<qint32>());
}

void TestBioRegAncestryPanel::draggedColumnsAreStoredPerSizeAndOrientation_data()
{
    // In these rows the slot is 2 × (generations − 2) + orientation, so 4 generations in landscape
    // give 5 and 6 in landscape give 9; slot ^ 1 is then the same size in the other orientation.
    // One generation has no split, so -1 stands for nothing stored.
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("slot");
    QTest::newRow("4, landscape") << 4 << 1 << 5;
    QTest::newRow("4, portrait") << 4 << 0 << 4;
    QTest::newRow("6, landscape") << 6 << 1 << 9;
    QTest::newRow("1 stores nothing") << 1 << 1 << -1;
}

void TestBioRegAncestryPanel::draggedColumnsAreStoredPerSizeAndOrientation()
{
    QFETCH(int, generations);
    QFETCH(int, orientation);
    QFETCH(int, slot);
    CAncestryFormFixture fixture(generations);
    fixture.m_Settings->m_Orientation = quint32(orientation);
    fixture.Build();
    const qint32 content = fixture.m_Form->ContentId();
    CCmnFormBoxSplitSettings *split = fixture.m_Form->GetBox(content)->FindSplitSettings();
    QVERIFY(split);
    // Sets equal proportions, as a drag of the column dividers would, before asking the form to
    // store them.
    split->m_Proportions = QList<double>(generations, 1.0 / generations);
    fixture.m_Form->StoreSplitSettings(content);
    if (slot < 0) {
        QVERIFY(fixture.m_Settings->m_PanelSplits.isEmpty());
        return;
    }
    // The stored splits are found under key 0 of m_PanelSplits.
    const CBioRegAncestryPanelSplits stored = fixture.m_Settings->m_PanelSplits.value(0);
    QCOMPARE(stored.m_Slots[size_t(slot)].m_Proportions, split->m_Proportions);
    // The other slots keep their defaults.
    QCOMPARE(stored.m_Slots[size_t(slot ^ 1)], CBioRegAncestryPanelSplits::DefaultSlot(slot ^ 1));
}

QTEST_MAIN(TestBioRegAncestryPanel)
#include "tst_bioregancestrypanel.moc"
