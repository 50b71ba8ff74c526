/*
 * Checks how missing values are recognised when a file is imported. BioIsMissingValueWord takes
 * the spellings of many tools, and some in any case or with blanks around them.
 * BioIsMissingValueAsWritten takes only the exact forms a writer puts out. CBioImportMissingValues
 * holds such a word found in a column of text and decides it is missing only after that column's
 * other values, or another column's missing words, have been added.
 */
#include "bioimportmissingvalues.h"
#include "biomissingvaluewords.h"

#include <QTest>

class TestBioMissingValueWords : public QObject
{
    Q_OBJECT
private slots:
    void readsTheWordsAlone_data();
    void readsTheWordsAlone();
    void readsOnlyTheWritersSpellings_data();
    void readsOnlyTheWritersSpellings();
    void heldWordsAreMissingWhereTheColumnShowsIt_data();
    void heldWordsAreMissingWhereTheColumnShowsIt();
    void eachColumnOfTextIsJudgedOnItsOwn_data();
    void eachColumnOfTextIsJudgedOnItsOwn();
};

void TestBioMissingValueWords::readsTheWordsAlone_data()
{
    // Each row is one cell's text as the file gives it, and whether it alone reads as a missing
    // value.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("missing");

    QTest::newRow("R") << "NA" << true;
    QTest::newRow("R, lower case") << "na" << true;
    QTest::newRow("N/A") << "N/A" << true;
    QTest::newRow("Excel") << "#N/A" << true;
    QTest::newRow("Excel, mixed case") << "#n/A" << true;
    QTest::newRow("pandas") << "NaN" << true;
    // Blanks and tabs around the word are passed over, so " NA\t" reads as "NA".
    QTest::newRow("blanks around") << " NA\t" << true;
    // An empty cell is not a word, so it is not one of these spellings.
    QTest::newRow("empty: no word") << "" << false;
    QTest::newRow("dots") << "N.A." << false;
    QTest::newRow("a blank inside") << "N A" << false;
    QTest::newRow("a word beginning so") << "Nancy" << false;
    QTest::newRow("another error of Excel") << "#VALUE!" << false;
    QTest::newRow("a number") << "0" << false;
    // Python, databases, pandas' own missing value, and spreadsheets of other languages.
    QTest::newRow("Python") << "None" << true;
    QTest::newRow("a database") << "NULL" << true;
    QTest::newRow("pandas, as text") << "<NA>" << true;
    QTest::newRow("Excel, German") << "#NV" << true;
    QTest::newRow("Excel, Dutch") << "#N/B" << true;
    QTest::newRow("Excel, Italian") << "#N/D" << true;
    QTest::newRow("Excel, Finnish") << "#PUUTTUU" << true;
    QTest::newRow("a name beginning so") << "Nonette" << false;
    QTest::newRow("no parent, not a missing value") << "unknown" << false;
    QTest::newRow("Excel's error of a name") << "#NAME?" << false;
    // A word that only begins with a missing value's letters does not count: "NA1", "Nancy" and
    // "Nonette" are all refused.
    QTest::newRow("a tag of a missing value's letters") << "NA1" << false;
    // Excel's pivot tables, SAS and Stata.
    QTest::newRow("pivot table") << "(blank)" << true;
    QTest::newRow("pivot table, capital") << "(Blank)" << true;
    // A single dot with blanks around it counts, but "..", ".5" and "N.A." do not, so a number or
    // a word with dots is never taken for missing.
    QTest::newRow("SAS") << " . " << true;
    QTest::newRow("two dots") << ".." << false;
    QTest::newRow("a decimal fraction") << ".5" << false;
    QTest::newRow("a word in brackets") << "(black)" << false;
}

void TestBioMissingValueWords::readsOnlyTheWritersSpellings_data()
{
    // Only exact forms count here: "NA", "NaN", "nan" and "n/a" are taken, while "Na", "na",
    // "Nan", "nULL" and "NONE" are not, since these could be names.
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("written");

    QTest::newRow("R") << "NA" << true;
    QTest::newRow("a dog's name") << "Na" << false;
    QTest::newRow("R, lower case") << "na" << false;
    QTest::newRow("pandas") << "NaN" << true;
    QTest::newRow("numpy") << "nan" << true;
    QTest::newRow("a dam's name") << "Nan" << false;
    QTest::newRow("a database") << "NULL" << true;
    QTest::newRow("letters at random") << "nULL" << false;
    QTest::newRow("people's n/a") << "n/a" << true;
    QTest::newRow("pivot table") << "(blank)" << true;
    QTest::newRow("SAS, blanks around") << " . " << true;
    QTest::newRow("Python") << "None" << true;
    QTest::newRow("none in capitals") << "NONE" << false;
}

void TestBioMissingValueWords::readsOnlyTheWritersSpellings()
{
    QFETCH(QString, value);
    QFETCH(bool, written);
    QCOMPARE(BioIsMissingValueAsWritten(value), written);
    // A writer's spelling is a missing value's word in any column.
    if (written)
        QVERIFY(BioIsMissingValueWord(value));
}

void TestBioMissingValueWords::readsTheWordsAlone()
{
    QFETCH(QString, value);
    QFETCH(bool, missing);
    QCOMPARE(BioIsMissingValueWord(value), missing);
}

void TestBioMissingValueWords::heldWordsAreMissingWhereTheColumnShowsIt_data()
{
    // Each row gives the values beside a held "NA" in the same column of text.
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<bool>("missing");

    QTest::newRow("among numbers alone") << QStringList{"6", "1", "1"} << true;
    QTest::newRow("among decimal numbers") << QStringList{"45.2", "3"} << true;
    // A few repeated short codes make "NA" look like one more code, so it is kept as a value.
    QTest::newRow("among a few codes") << QStringList{"EU", "AS", "EU"} << false;
    QTest::newRow("among codes and numbers") << QStringList{"EU", "3"} << false;
    // Five different names show a free text column, where "NA" is taken as missing.
    QTest::newRow("among many names") << QStringList{"Smith", "Jones", "Brown", "Berg", "Lund"} << true;
}

// A word for a missing value in a column of text: missing where the column's
// other values show it is no value of theirs.
void TestBioMissingValueWords::heldWordsAreMissingWhereTheColumnShowsIt()
{
    QFETCH(QStringList, others);
    QFETCH(bool, missing);

    // The store covers one column, and "NA" is held in column 0 before the others come in.
    // HoldsMissing is asked only after every value is added.
    CBioImportMissingValues values(1);
    values.Hold(0, u"NA", 2, 0);
    for (const QString &other : std::as_const(others))
        values.AddTextValue(0, other);
    QCOMPARE(values.HoldsMissing(0), missing);
}

void TestBioMissingValueWords::eachColumnOfTextIsJudgedOnItsOwn_data()
{
    // A column of few codes holds "NA"; another column shows, or not, that its
    // writer writes "NA" for a missing value.
    QTest::addColumn<bool>("otherIsNumbers");
    QTest::addColumn<bool>("missing");

    QTest::newRow("beside many names holding it") << false << false;
    QTest::newRow("beside numbers holding it") << true << true;
}

void TestBioMissingValueWords::eachColumnOfTextIsJudgedOnItsOwn()
{
    QFETCH(bool, otherIsNumbers);
    QFETCH(bool, missing);

    CBioImportMissingValues values(2);
    if (otherIsNumbers) {
        // Column 1 gets "NA" straight as a missing value, as a column of numbers would give it.
        // This is what lets column 0's held "NA" be read as missing among its codes.
        values.AddMissing(1, u"NA", 2);
    } else {
        // In this case column 1 only holds "NA" among many names, and that alone does not make
        // column 0's "NA" missing.
        values.Hold(1, u"NA", 2, 0);
        for (const char16_t *name : {u"Rex", u"Bella", u"Max", u"Luna", u"Kira", u"Ares"})
            values.AddTextValue(1, name);
    }
    values.Hold(0, u"NA", 3, 1);
    for (const char16_t *code : {u"EU", u"AS", u"EU", u"EU"})
        values.AddTextValue(0, code);
    QCOMPARE(values.HoldsMissing(0), missing);
}

QTEST_GUILESS_MAIN(TestBioMissingValueWords)
#include "tst_biomissingvaluewords.moc"
