/*
 * Checks that CBioReg::CheckTerminologyAndFieldNames turns each clash among terminology words and
 * user-defined field names into an HTML warning. Each data row installs replacement words with
 * BioTestUseWords and builds user fields through WithUserFields. The test then parses the list
 * items and the closing advice paragraph back out of the HTML, and a row with no messages must
 * give an empty string. init and cleanup create and destroy the terminology around every row, so
 * words set by one row never reach the next. A second test pins the whole HTML text to show how
 * field names are escaped.
 */
#include "bioreg.h"
#include "bioregtesting.h"
#include "bioterminology.h"
#include "bioterminologysettings.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using CWords = QList<std::pair<int, QString>>;

// Starts from the default field settings and replaces their user fields with one field per name,
// in list order. Each field gets a default definition and an id counted from 1, because the
// increment comes before the use; an empty list leaves no user fields.
CCmnRegFieldsSettings WithUserFields(const QStringList &names)
{
    CCmnRegFieldsSettings settings = BioTestDefaultFieldsSettings();
    CCmnRegUserFieldSet fields;
    int id = 0;
    for (const QString &name : names)
        fields.AddField(name, CCmnRegUserField(++id, CCmnRegFieldDef()));
    settings.SetUserFields(fields);
    return settings;
}

// The list items and the closing paragraph of a warning, as the user reads them.
QStringList Items(const QString &html)
{
    QStringList items;
    // The lazy match captures each item separately even when several sit on one line. The
    // expression is static, so it is built once for all calls.
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"));
    for (const QRegularExpressionMatch &match : item.globalMatch(html)) {
        // The entities are undone with &amp; last, so a warning text "&amp;lt;" comes back as
        // "&lt;" and is not turned into "<".
        items << match.captured(1)
                     .replace(QLatin1String("&lt;"), QLatin1String("<"))
                     .replace(QLatin1String("&gt;"), QLatin1String(">"))
                     .replace(QLatin1String("&amp;"), QLatin1String("&"));
    }
    return items;
}

QString LastParagraph(const QString &html)
{
    // Takes the text between the last "<p>" and the last "</p>"; the 3 is the length of "<p>".
    // When there is no paragraph, as for empty HTML, it gives a null string, which matches the
    // empty advice of a row without clashes.
    const qsizetype start = html.lastIndexOf(QLatin1String("<p>"));
    const qsizetype end = html.lastIndexOf(QLatin1String("</p>"));
    return start < 0 ? QString() : html.mid(start + 3, end - start - 3);
}

// Only the closing paragraph tells the two kinds of warning apart: the first goes with terminology
// clashes alone, the second appears once a user field is involved.
const QString kTerminologyAdvice = QStringLiteral("Please adjust your terminology settings to avoid these problems.");
const QString kFieldAdvice = QStringLiteral(
    "Please adjust your terminology settings and/or user defined field names to avoid these problems.");

} // namespace

class TestBioRegTerminologyCheck : public QObject
{
    Q_OBJECT
private slots:
    void init() { BioCreateTerminology(); }
    void cleanup() { BioDestroyTerminology(); }
    void reportsEachClash_data();
    void reportsEachClash();
    void writesEscapedHtml();
};

void TestBioRegTerminologyCheck::reportsEachClash_data()
{
    QTest::addColumn<CWords>("words");
    QTest::addColumn<QStringList>("userFields");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("advice");
    const QString sireDamLetter = QStringLiteral("The terms for 'Sire' and 'Dam' should start with a different letter");

    // "Sires" is not the term "Sire", so a merely similar user field name gives no message and no
    // advice.
    QTest::newRow("built-in words") << CWords{} << QStringList{"Colour", "Sires"} << QStringList{} << QString();
    // Renaming Dam to the Sire word raises two messages, the same-name clash and the first-letter
    // rule, in that order.
    QTest::newRow("dam named as the sire")
        << CWords{{BioTermDam, "Sire"}} << QStringList{}
        << QStringList{"The inbuilt fields 'Dam' and 'Sire' have the same name 'Sire'.", sireDamLetter}
        << kTerminologyAdvice;
    // "stud mare" against "Sire" shows that the first-letter comparison ignores case.
    QTest::newRow("dam starts like the sire in another case")
        << CWords{{BioTermDam, "stud mare"}} << QStringList{} << QStringList{sireDamLetter} << kTerminologyAdvice;
    QTest::newRow("female starts like the male")
        << CWords{{BioTermFemale, "Mare"}} << QStringList{}
        << QStringList{"The terms for 'Male' and 'Female' should start with a different letter"}
        << kTerminologyAdvice;
    // The clash with a built-in label is found although the case differs.
    QTest::newRow("user field like a built-in label in another case")
        << CWords{} << QStringList{"Colour", "date of birth"}
        << QStringList{"User defined field 'date of birth' has the same name as an inbuilt field."} << kFieldAdvice;
    QTest::newRow("user field like the record number")
        << CWords{} << QStringList{"Id"}
        << QStringList{"User defined field 'Id' has the same name as an inbuilt field."} << kFieldAdvice;
    // The user field is compared with the renamed word, not the built-in one, again ignoring case.
    // Items decodes the entities, so the expected message shows the raw characters.
    QTest::newRow("user field like a renamed term")
        << CWords{{BioTermTitle, "Smith & Jones <UK>"}} << QStringList{"SMITH & JONES <UK>"}
        << QStringList{"User defined field 'SMITH & JONES <UK>' has the same name as an inbuilt field."}
        << kFieldAdvice;
    // Three terms sharing one word give a single message naming them all, quoting the spelling
    // 'DATE' and listing Title first.
    QTest::newRow("three fields on one label")
        << CWords{{BioTermDateOfBirth, "Date"}, {BioTermDateOfDeath, "date"}, {BioTermTitle, "DATE"}}
        << QStringList{}
        << QStringList{"The inbuilt fields 'Title', 'Date of Death' and 'Date of Birth' have the same name 'DATE'."}
        << kTerminologyAdvice;
}

void TestBioRegTerminologyCheck::reportsEachClash()
{
    QFETCH(CWords, words);
    QFETCH(QStringList, userFields);
    QFETCH(QStringList, messages);
    QFETCH(QString, advice);
    BioTestUseWords(words);
    // The register is built with default fields, while the user fields under test go only into the
    // check call.
    const CBioReg reg(BioTestDefaultFieldsSettings());
    const QString html = reg.CheckTerminologyAndFieldNames(WithUserFields(userFields));
    QCOMPARE(Items(html), messages);
    QCOMPARE(LastParagraph(html), advice);
    // Besides matching the items, the HTML must be empty exactly when no message is expected.
    QCOMPARE(html.isEmpty(), messages.isEmpty());
}

void TestBioRegTerminologyCheck::writesEscapedHtml()
{
    // The Sex term carries markup, and the user field is its upper-case form. The full expected
    // text shows that < and > in the quoted field name become entities, and that each closing tag
    // is followed by a space.
    BioTestUseWords({{BioTermSex, "<b>Sex</b>"}});
    const CBioReg reg(BioTestDefaultFieldsSettings());
    QCOMPARE(reg.CheckTerminologyAndFieldNames(WithUserFields({"<B>SEX</B>"})),
             QStringLiteral("<p>Your chosen terminology settings are not ideal:</p> <ul><li>User defined field "
                            "'&lt;B&gt;SEX&lt;/B&gt;' has the same name as an inbuilt field.</li> </ul><p>This may "
                            "result in some fields not being correctly displayed in some of the forms.</p> <p>Please "
                            "adjust your terminology settings and/or user defined field names to avoid these "
                            "problems.</p> "));
}

QTEST_GUILESS_MAIN(TestBioRegTerminologyCheck)
#include "tst_bioregterminologycheck.moc"
