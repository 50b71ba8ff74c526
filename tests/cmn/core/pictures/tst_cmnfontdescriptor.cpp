/*
 * Checks how font descriptor text of the form family;size;style is parsed, printed, split, merged
 * with a fallback and turned into a QFont. The pure text cases compare public fields or printed
 * strings against fixed rows. The font cases go through QFontDatabase, so their results depend on
 * the fonts installed on the machine. Tests that need a particular kind of face look one up first
 * and skip when none is installed.
 */
#include "cmnfontdescriptor.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

// Needs the font database, so it runs with a GUI application (offscreen).
class TestCmnFontDescriptor : public QObject
{
    Q_OBJECT
private slots:
    void parsesText_data();
    void parsesText();
    void printsParsedText_data();
    void printsParsedText();
    void choosesDefaultFamily_data();
    void choosesDefaultFamily();
    void defaultFamilyComesFromTheFontDatabase();
    void splitsSizeFromTheRest_data();
    void splitsSizeFromTheRest();
    void mergesWithFallback_data();
    void mergesWithFallback();
    void givesTheDatabaseFaceOfAStyle();
    void completesUnsetSizeAndStyle();
    void unsetStyleIsTheRegularFace();
    void missingFamilyKeepsSizeAndStyle();

private:
    // An installed family with a "Bold" face, or empty.
    static QString FamilyWithBold();
};

// Scans families in the order the database lists them and returns the first whose style list has
// an exact "Bold" entry; the tests that call it skip when it comes back empty.
QString TestCmnFontDescriptor::FamilyWithBold()
{
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::styles(family).contains(QStringLiteral("Bold")))
            return family;
    }
    return QString();
}

void TestCmnFontDescriptor::parsesText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qint32>("size");
    QTest::addColumn<QString>("style");

    // Expected values for an empty family come from the live font database, so these rows hold on
    // any machine whatever fonts it has.
    const QString defaultFamily = CmnDefaultFontFamily();
    QTest::newRow("complete") << "Georgia;12;Bold" << "Georgia" << 12 << "Bold";
    // An empty text, or one with only separators, gets the default family, size 0 (unset) and an
    // empty style.
    QTest::newRow("empty") << "" << defaultFamily << 0 << "";
    QTest::newRow("sizeOnly") << ";10;" << defaultFamily << 10 << "";
    QTest::newRow("familyOnly") << "Arial" << "Arial" << 0 << "";
    QTest::newRow("noStyle") << "Arial;9" << "Arial" << 9 << "";
    // A size that is not a whole non-negative number reads as 0, while the other fields are still
    // kept.
    QTest::newRow("sizeNotANumber") << "Arial;abc;Bold" << "Arial" << 0 << "Bold";
    QTest::newRow("sizeFraction") << "Arial;12.5;Bold" << "Arial" << 0 << "Bold";
    QTest::newRow("sizeNegative") << "Arial;-5;Italic" << "Arial" << 0 << "Italic";
    // 2147483648 is one past the qint32 range but still parses as a number, so it is clamped to
    // the maximum rather than dropped.
    QTest::newRow("sizeHuge") << "Arial;2147483648;" << "Arial" << CmnMaxFontPointSize << "";
    QTest::newRow("sizeAtMaximum") << "Arial;1000;" << "Arial" << 1000 << "";
    // A number too long to parse at all falls back to 0, like "abc", instead of being clamped.
    QTest::newRow("sizeBeyondAnyNumber") << "Arial;99999999999999999999999;" << "Arial" << 0 << "";
    // Only the first three ';' fields count; anything after them is ignored when parsing.
    QTest::newRow("extraFieldsIgnored") << "Arial;12;Bold;x;y" << "Arial" << 12 << "Bold";
    QTest::newRow("onlySeparators") << ";;;;" << defaultFamily << 0 << "";
    // Style text is kept as written, with no check against the styles the family actually has.
    QTest::newRow("unknownStyleKept") << "Arial;8;Wobbly" << "Arial" << 8 << "Wobbly";
}

void TestCmnFontDescriptor::parsesText()
{
    QFETCH(QString, text);
    const CCmnFontDescriptor descriptor(text);
    // The fields are read directly, so this checks the parsed state, not a printed form.
    QTEST(descriptor.m_Family, "family");
    QTEST(descriptor.m_PointSize, "size");
    QTEST(descriptor.m_Style, "style");
}

void TestCmnFontDescriptor::printsParsedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");

    const QString defaultFamily = CmnDefaultFontFamily();
    QTest::newRow("complete") << "Georgia;12;Bold" << "Georgia;12;Bold";
    // Printing always writes all three fields, so an unset size appears as "0".
    QTest::newRow("empty") << "" << defaultFamily + ";0;";
    QTest::newRow("sizeOnly") << ";10;" << defaultFamily + ";10;";
    QTest::newRow("sizeNotANumber") << "Arial;abc;Bold" << "Arial;0;Bold";
    // 50000 is above the maximum size, so it is printed as 1000.
    QTest::newRow("sizeHuge") << "Arial;50000;Bold" << "Arial;1000;Bold";
    QTest::newRow("extraFieldsDropped") << "Arial;12;Bold;x" << "Arial;12;Bold";
}

void TestCmnFontDescriptor::printsParsedText()
{
    QFETCH(QString, text);
    // Printing and then parsing again must give the same text, so every row is also checked for a
    // stable round trip.
    const QString printed = CCmnFontDescriptor(text).ToString();
    QTEST(printed, "printed");
    // What was printed reads back as the same descriptor.
    QCOMPARE(CCmnFontDescriptor(printed).ToString(), printed);
}

void TestCmnFontDescriptor::choosesDefaultFamily_data()
{
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("chosen");

    // Preference is fixed: Georgia, then Palatino Linotype, then Book Antiqua, whatever order the
    // list has; Georgia wins here although it is listed last.
    QTest::newRow("georgiaFirst") << QStringList{"Book Antiqua", "Palatino Linotype", "Georgia"} << "Georgia";
    QTest::newRow("palatinoWithoutGeorgia") << QStringList{"Arial", "Book Antiqua", "Palatino Linotype"}
                                            << "Palatino Linotype";
    QTest::newRow("bookAntiquaLast") << QStringList{"Arial", "Book Antiqua"} << "Book Antiqua";
    // When none of the three is listed, the result is "Times New Roman", even though it is not in
    // the list.
    QTest::newRow("noneOfThem") << QStringList{"Arial", "DejaVu Serif"} << "Times New Roman";
    // Names match case-sensitively, so "georgia" does not count as Georgia.
    QTest::newRow("caseMatters") << QStringList{"georgia", "PALATINO LINOTYPE"} << "Times New Roman";
    QTest::newRow("noFamilies") << QStringList() << "Times New Roman";
}

void TestCmnFontDescriptor::choosesDefaultFamily()
{
    QFETCH(QStringList, families);
    QTEST(CmnChooseDefaultFontFamily(families), "chosen");
}

void TestCmnFontDescriptor::defaultFamilyComesFromTheFontDatabase()
{
    // This ties the default family to whatever the database lists, so it holds on any machine.
    QCOMPARE(CmnDefaultFontFamily(), CmnChooseDefaultFontFamily(QFontDatabase::families()));
}

void TestCmnFontDescriptor::splitsSizeFromTheRest_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("withoutSize");
    QTest::addColumn<QString>("sizeOnly");

    // Splitting works on the raw text: the size field is blanked in one result and the other
    // fields in the other, with no default family filled in.
    QTest::newRow("complete") << "Georgia;12;Bold" << "Georgia;;Bold" << ";12;";
    QTest::newRow("bareFamily") << "Georgia" << "Georgia;;" << ";;";
    QTest::newRow("empty") << "" << ";;" << ";;";
    // Fields after the third are copied into both results unchanged.
    QTest::newRow("extraFieldsKept") << "Georgia;12;Bold;x" << "Georgia;;Bold;x" << ";12;;x";
}

void TestCmnFontDescriptor::splitsSizeFromTheRest()
{
    QFETCH(QString, text);
    QTEST(CmnFontDescriptorWithoutSize(text), "withoutSize");
    QTEST(CmnFontDescriptorSizeOnly(text), "sizeOnly");
}

void TestCmnFontDescriptor::mergesWithFallback_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("merged");

    // Merging works field by field. An empty family, an empty or "0" size and an empty style take
    // the fallback's field, and any other field is kept.
    QTest::newRow("styleOverSizeAndFamily") << ";0;Italic" << "Georgia;11;Bold" << "Georgia;11;Italic";
    QTest::newRow("sizeOnly") << ";12;" << "Georgia;10;Bold" << "Georgia;12;Bold";
    QTest::newRow("familyWithZeroSize") << "Georgia;0;" << ";14;Italic" << "Georgia;14;Italic";
    QTest::newRow("emptyTakesAll") << "" << "Arial;9;Bold" << "Arial;9;Bold";
    QTest::newRow("completeKeepsAll") << "Arial;9;Bold" << "Georgia;11;Italic" << "Arial;9;Bold";
    // A fallback with only a family supplies no size or style, so those fields come out empty
    // rather than "0".
    QTest::newRow("shortFallback") << ";0;" << "Georgia" << "Georgia;;";
    // Fields after the third come from the text, never from the fallback: "x" is kept and "y" is
    // dropped.
    QTest::newRow("extraFieldsOfText") << ";;;x" << "Arial;9;Bold;y" << "Arial;9;Bold;x";
    // "abc" is neither empty nor "0", so the text's size is kept as written even though it does
    // not parse.
    QTest::newRow("unreadableSizeIsKept") << "Arial;abc;" << ";12;" << "Arial;abc;";
}

void TestCmnFontDescriptor::mergesWithFallback()
{
    QFETCH(QString, text);
    QFETCH(QString, fallback);
    QTEST(CmnMergeFontDescriptors(text, fallback), "merged");
}

void TestCmnFontDescriptor::givesTheDatabaseFaceOfAStyle()
{
    const QString family = FamilyWithBold();
    if (family.isEmpty())
        QSKIP("No installed family has a Bold face");
    CCmnFontDescriptor completed;
    // The second argument receives the descriptor as the font was resolved, which the test then
    // prints.
    const QFont font = CmnFontFromDescriptor(family + ";14;Bold", &completed);
    QCOMPARE(font, QFontDatabase::font(family, "Bold", 14));
    QCOMPARE(font.pointSize(), 14);
    QCOMPARE(completed.ToString(), family + ";14;Bold");
}

void TestCmnFontDescriptor::completesUnsetSizeAndStyle()
{
    const QString family = FamilyWithBold();
    if (family.isEmpty())
        QSKIP("No installed family has a Bold face");
    CCmnFontDescriptor completed;
    // Size 0 means unset and is completed to 12 points; the empty style is completed to a face the
    // family lists.
    const QFont font = CmnFontFromDescriptor(family + ";0;", &completed);
    QCOMPARE(completed.m_Family, family);
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(completed.m_PointSize, 12);
    // A style the family lists, so that a style list can select it.
    QVERIFY2(QFontDatabase::styles(family).contains(completed.m_Style), qPrintable(completed.m_Style));

    // An empty text completes the default family the same way.
    const QFont defaultFont = CmnFontFromDescriptor(QString(), &completed);
    // An empty text resolves to the default family, and the completed size matches the font's own
    // point size.
    QCOMPARE(completed.m_Family, CmnDefaultFontFamily());
    QCOMPARE(completed.m_PointSize, defaultFont.pointSize());
    QVERIFY(!completed.m_Style.isEmpty());
}

void TestCmnFontDescriptor::unsetStyleIsTheRegularFace()
{
    // Some families keep condensed faces under the same name; asked for no
    // particular style, the database would hand out the first face it meets.
    QString family;
    // The loop has no break, so the last matching family in database order is the one used.
    for (const QString &candidate : QFontDatabase::families()) {
        const QStringList styles = QFontDatabase::styles(candidate);
        if (styles.contains("Condensed") && (styles.contains("Book") || styles.contains("Regular")))
            family = candidate;
    }
    if (family.isEmpty())
        QSKIP("No installed family has condensed and regular faces");
    CCmnFontDescriptor completed;
    // Size 12 is given and the style is left empty, so only the choice of face is under test.
    const QFont font = CmnFontFromDescriptor(family + ";12;", &completed);
    QVERIFY2(!QFontInfo(font).styleName().contains("Condensed"), qPrintable(QFontInfo(font).styleName()));
    QVERIFY2(!completed.m_Style.contains("Condensed"), qPrintable(completed.m_Style));
}

void TestCmnFontDescriptor::missingFamilyKeepsSizeAndStyle()
{
    // The database answers an unknown family with the application font; the
    // descriptor's size and style must survive the substitution all the same.
    const QString family = QStringLiteral("No Such Family Orvanta");
    // Guards the premise: if a family of this name were installed, the substitution path would not
    // be exercised.
    QVERIFY(!QFontDatabase::hasFamily(family));
    CCmnFontDescriptor completed;
    const QFont font = CmnFontFromDescriptor(family + ";17;Bold", &completed);
    QCOMPARE(font.pointSize(), 17);
    QCOMPARE(font.styleName(), QStringLiteral("Bold"));
    QCOMPARE(completed.ToString(), family + ";17;Bold");
    // QFontInfo reports the font as resolved, so this checks that the size survives substitution
    // as well as being stored on the QFont.
    QCOMPARE(QFontInfo(font).pointSize(), 17);
}

QTEST_MAIN(TestCmnFontDescriptor)
#include "tst_cmnfontdescriptor.moc"
