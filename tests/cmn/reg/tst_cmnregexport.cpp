/*
 * Tests the register's table writing and its remembered column choices without any window.
 * CRecordingController logs each table-writer call as a string, so whole call sequences can be
 * compared, and CStoppingProgress asks to stop at a given row. SetUpFields gives each CTestReg an
 * ID field, a text field, a date field and a field that no form context shows, and AddRecord fills
 * them in. The tests check the call order WriteDataRows produces, cancellation, how
 * CCmnRegExportColumns loads, falls back and saves by name, and the context masks of fields.
 */
#include "cmndate.h"
#include "cmnexportprogress.h"
#include "cmnexporttablecontroller.h"
#include "cmnframework.h"
#include "cmnregexportcolumns.h"
#include "cmnregfieldssettings.h"
#include "cmnregvaluekind.h"
#include "cmnrememberedvalues.h"
#include "regtesting.h"

#include <QTest>

namespace {

// -1 is the ID field that AddIdField adds, as the logged "th ID" shows; 99 is never defined, so it
// plays a field that is no longer in the register.
constexpr int kIdField = -1;
constexpr int kNotes = 1;
constexpr int kBorn = 2;
constexpr int kUnused = 3;
constexpr int kVanished = 99;

// Writes down every call of the table writer, one text each.
class CRecordingController : public CCmnExportTableController
{
public:
    CRecordingController()
        : CCmnExportTableController(QStringLiteral("Test"), nullptr)
    {
    }
    // When true, WriteDataRows is expected to send one format per column before the table starts,
    // as the first test's expected list shows.
    bool NeedsColumnFormats() const override { return m_WantsFormats; }
    void AddColumnFormat(const CCmnExportCellFormat &format) override
    {
        m_Calls << QStringLiteral("format %1").arg(format.m_Kind);
    }
    void BeginTable(bool leading, int rows, int columns) override
    {
        // Logs leading as 0 or 1, then rows and columns: "table 0 2 3" means two data rows and
        // three columns.
        m_Calls << QStringLiteral("table %1 %2 %3").arg(int(leading)).arg(rows).arg(columns);
    }
    void BeginHeaderRow() override { m_Calls << QStringLiteral("header"); }
    void AddHeaderCell(const CCmnExportCellFormat &, const QString &text) override { m_Calls << "th " + text; }
    void EndHeaderRow() override { m_Calls << QStringLiteral("/header"); }
    void BeginDataRow() override { m_Calls << QStringLiteral("row"); }
    void AddDataCell(const CCmnExportCellFormat &format, const QString &value, const QString &) override
    {
        // The format text is logged only for kind 8, the date column here, so the log shows which
        // date format each date cell used.
        m_Calls << QStringLiteral("td %1 %2").arg(value, format.m_Kind == 8 ? format.m_Text : QString());
    }
    void EndDataRow() override { m_Calls << QStringLiteral("/row"); }
    void EndTable() override { m_Calls << QStringLiteral("/table"); }

    bool m_WantsFormats = false;
    QStringList m_Calls;
};

// Asks to stop when the given row is reached.
class CStoppingProgress : public CCmnExportProgress
{
public:
    explicit CStoppingProgress(int stopAt) : m_StopAt(stopAt) {}
    void Begin(const QString &text, int maximum) override { m_Begun = QStringLiteral("%1 %2").arg(text).arg(maximum); }
    // true asks the writer to stop. The writer is expected to finish the current row first, so
    // with stopAt 1 the cancellation test counts two rows.
    bool Step(int row) override { return row >= m_StopAt; }
    void End() override { m_Ended = true; }

    int m_StopAt;
    QString m_Begun;
    bool m_Ended = false;
};

// A negative context leaves the mask empty, so that field is shown in no form context.
CCmnRegFieldContextMask MaskWith(int context)
{
    CCmnRegFieldContextMask mask;
    if (context >= 0)
        mask.SetContext(context, true);
    return mask;
}

// An ID, two used fields (a text and a date) and one no form shows.
void SetUpFields(CTestReg &reg)
{
    reg.AddIdField();
    CCmnRegUserFieldSet user;
    user.AddField(QStringLiteral("Notes"), CCmnRegUserField(kNotes, CCmnRegFieldDef(CmnRegFieldText, 0), MaskWith(3)));
    user.AddField(QStringLiteral("Born"), CCmnRegUserField(kBorn, CCmnRegFieldDef(CmnRegFieldDate, 0), MaskWith(70)));
    user.AddField(QStringLiteral("Unused"),
                  CCmnRegUserField(kUnused, CCmnRegFieldDef(CmnRegFieldText, 0), MaskWith(-1)));
    CCmnRegFieldsSettings settings;
    settings.SetUserFields(user);
    // The form order Born, Notes, Unused sets the default column order; Unused is then left out of
    // the defaults because its mask is empty.
    settings.SetFormFieldOrder({kBorn, kNotes, kUnused});
    reg.SetFieldsSettings(settings, false);
}

int AddRecord(CTestReg &reg, const QString &notes, const QString &born)
{
    // The record's name is the notes text; an empty born leaves the date unset, and that gives an
    // empty cell.
    const int id = reg.Add(notes);
    reg.Record(id)->SetValue(kNotes, CmnRegValueText, notes);
    if (!born.isEmpty())
        reg.Record(id)->SetValue(kBorn, CmnRegValueDate,
                                 QVariant::fromValue(CCmnDate::Parse(born, QStringLiteral("dd/mm/yyyy"),
                                                                     CmnDateCalendarGregorian)));
    return id;
}

} // namespace

class TestCmnRegExport : public QObject
{
    Q_OBJECT
private slots:
    void init() { CmnCreateRememberedValues(); }
    void cleanup() { CmnDestroyRememberedValues(); }
    void writesHeaderThenRowsWithoutUnknownFields();
    void emptyRegisterGivesTheHeaderOnly();
    void stopFinishesTheRowAndSaysCancelled();
    void loadsRememberedColumnsOrFallsBack_data();
    void loadsRememberedColumnsOrFallsBack();
    void savedChoiceComesBack();
    void contextMasksByGroup();
};

void TestCmnRegExport::writesHeaderThenRowsWithoutUnknownFields()
{
    CTestReg reg;
    SetUpFields(reg);
    AddRecord(reg, QStringLiteral("Smith & Jones <UK>"), QStringLiteral("15/03/2020"));
    AddRecord(reg, QStringLiteral("Bo"), QString());
    CCmnRegExportColumns columns;
    // kVanished must be skipped, giving three columns and three formats rather than four.
    columns.m_FieldIds = {kIdField, kVanished, kNotes, kBorn};
    columns.m_DateFormat = QStringLiteral("dd mmm yyyy");
    CRecordingController controller;
    controller.m_WantsFormats = true;

    reg.WriteDataRows(controller, columns);

    // The ID cells are the record ids 1 and 2; a missing date still logs its date format.
    const QStringList expected{
        "format 4", "format 0", "format 8", "table 0 2 3", "header", "th ID", "th Notes", "th Born", "/header",
        "row", "td 1 ", "td Smith & Jones <UK> ", "td 15 Mar 2020 dd mmm yyyy", "/row",
        "row", "td 2 ", "td Bo ", "td  dd mmm yyyy", "/row", "/table"};
    QCOMPARE(controller.m_Calls, expected);
    QCOMPARE(controller.ErrorText(), QString());
}

void TestCmnRegExport::emptyRegisterGivesTheHeaderOnly()
{
    CTestReg reg;
    SetUpFields(reg);
    CCmnRegExportColumns columns;
    columns.m_FieldIds = {kBorn};
    CRecordingController controller;
    CStoppingProgress progress(100);

    reg.WriteDataRows(controller, columns, &progress);

    // Even with no records the header is written, and the progress begins with a maximum of 0.
    QCOMPARE(controller.m_Calls, (QStringList{"table 0 0 1", "header", "th Born", "/header", "/table"}));
    QCOMPARE(progress.m_Begun, QStringLiteral("Preparing Data 0"));
    QVERIFY(progress.m_Ended);
}

void TestCmnRegExport::stopFinishesTheRowAndSaysCancelled()
{
    CTestReg reg;
    SetUpFields(reg);
    for (int i = 0; i < 5; ++i)
        AddRecord(reg, QStringLiteral("R%1").arg(i), QString());
    CCmnRegExportColumns columns;
    columns.m_FieldIds = {kNotes};
    CRecordingController controller;
    CStoppingProgress progress(1);

    reg.WriteDataRows(controller, columns, &progress);

    QCOMPARE(controller.ErrorText(), QStringLiteral("Cancelled"));
    QVERIFY(controller.IsCancelled());
    // Two rows are begun and both closed, and the table is still ended after the stop.
    QCOMPARE(controller.m_Calls.count(QStringLiteral("row")), 2);
    QCOMPARE(controller.m_Calls.count(QStringLiteral("/row")), 2);
    QCOMPARE(controller.m_Calls.last(), QStringLiteral("/table"));
}

void TestCmnRegExport::loadsRememberedColumnsOrFallsBack_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<QList<int>>("expected");
    // The default: every offered column some form shows, in the offered order.
    const QList<int> fallback{kIdField, kBorn, kNotes};
    QTest::newRow("nothing remembered") << QVariant() << fallback;
    // A remembered list keeps its order and may include Unused, which the default leaves out.
    QTest::newRow("remembered order kept") << QVariant(QStringLiteral("3,-1")) << QList<int>{kUnused, kIdField};
    // The unknown id 99, the non-number abc and the second 1 are dropped, leaving only Notes.
    QTest::newRow("vanished ids dropped") << QVariant(QStringLiteral("99,1,abc,1")) << QList<int>{kNotes};
    // When nothing valid is left, the default applies.
    QTest::newRow("every id vanished") << QVariant(QStringLiteral("99,98")) << fallback;
    QTest::newRow("empty list") << QVariant(QString()) << fallback;
    // =Name lines match user fields by name and bare numbers match by id. =Gone matches no field
    // and "=Notes, Old" is not the name Notes, so neither gives a column.
    QTest::newRow("user fields by name, built-in ones by id")
        << QVariant(QStringLiteral("=Born\n-1\n=Gone\n=Notes, Old\n3")) << QList<int>{kBorn, kIdField, kUnused};
}

void TestCmnRegExport::loadsRememberedColumnsOrFallsBack()
{
    QFETCH(QVariant, remembered);
    QFETCH(QList<int>, expected);
    CTestReg reg;
    SetUpFields(reg);
    if (remembered.isValid())
        CmnGetRememberedValues()->SetValue(QStringLiteral("exportdatacolumns_fields"), remembered);
    // Remembered by name: the offered fields left out come with the choice.
    if (remembered.toString().contains(u'='))
        CmnGetRememberedValues()->SetValue(QStringLiteral("exportdatacolumns_unchosen"), QStringLiteral("=Notes"));

    CCmnRegExportColumns columns;
    columns.Load(QStringLiteral("exportdatacolumns"), reg);

    QCOMPARE(columns.m_FieldIds, expected);
}

void TestCmnRegExport::savedChoiceComesBack()
{
    CTestReg reg;
    SetUpFields(reg);
    CCmnRegExportColumns saved;
    saved.m_FieldIds = {kNotes, kIdField};
    saved.m_DateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    // Saved under the print key; the date format is saved with it and must come back.
    saved.Save(QStringLiteral("printdatacolumns"), reg);

    CCmnRegExportColumns loaded;
    loaded.Load(QStringLiteral("printdatacolumns"), reg);

    QCOMPARE(loaded, saved);
    // Chosen fields are stored one per line, user fields as =Name and the ID field by its id.
    QCOMPARE(CmnGetRememberedValues()->Value(QStringLiteral("printdatacolumns_fields")).toString(),
             QStringLiteral("=Notes\n-1"));
    // Offered fields that were left out are stored as well, so a later load can tell them apart
    // from fields it has never seen.
    QCOMPARE(CmnGetRememberedValues()->Value(QStringLiteral("printdatacolumns_unchosen")).toString(),
             QStringLiteral("=Born\n=Unused"));

    // Another register numbers the same fields differently: the choice follows
    // the names; Born stays left out, and Colour, never offered, is chosen as a
    // field the forms show.
    CTestReg renumbered;
    renumbered.AddIdField();
    CCmnRegUserFieldSet user;
    user.AddField(QStringLiteral("Born"), CCmnRegUserField(7, CCmnRegFieldDef(CmnRegFieldDate, 0), MaskWith(3)));
    user.AddField(QStringLiteral("Colour"), CCmnRegUserField(8, CCmnRegFieldDef(CmnRegFieldText, 0), MaskWith(3)));
    user.AddField(QStringLiteral("Notes"), CCmnRegUserField(9, CCmnRegFieldDef(CmnRegFieldText, 0), MaskWith(3)));
    CCmnRegFieldsSettings settings;
    settings.SetUserFields(user);
    settings.SetFormFieldOrder({7, 8, 9});
    renumbered.SetFieldsSettings(settings, false);
    loaded.Load(QStringLiteral("printdatacolumns"), renumbered);
    // Notes (9) and the ID keep the saved order, Born (7) stays out as unchosen, and Colour (8),
    // which was never offered, is appended at the end.
    QCOMPARE(loaded.m_FieldIds, (QList<int>{9, kIdField, 8}));
    CCmnRegExportColumns other;
    // Nothing is remembered under a different key, so the date format stays empty.
    other.Load(QStringLiteral("exportdatacolumns"), reg);
    QCOMPARE(other.m_DateFormat, QString());
}

void TestCmnRegExport::contextMasksByGroup()
{
    CTestReg reg;
    SetUpFields(reg);
    using CMask = QPair<quint64, quint64>;
    QCOMPARE(reg.GetFieldContextMask(kIdField), CMask(6, 0));
    QCOMPARE(reg.GetFieldContextMask(kNotes), CMask(8, 0));
    QCOMPARE(reg.GetFieldContextMask(kBorn), CMask(0, quint64(1) << 6));
    // A field the register does not know gets an empty mask and a column of kind 10.
    QCOMPARE(reg.GetFieldContextMask(kVanished), CMask(0, 0));
    QCOMPARE(reg.GetColumnTypes({kVanished}).constFirst().m_Kind, 10);
}

QTEST_GUILESS_MAIN(TestCmnRegExport)
#include "tst_cmnregexport.moc"
