/*
 * Checks the factory functions that build preset combo boxes, spin boxes and tool buttons. The
 * Texts, Data and Ints helpers turn combo items and expected numbers into lists that QCOMPARE can
 * match. CLocaleCodecScope sets the locale codec for one test and resets it, and CodecGroup ranks
 * codec names into the three groups the encoding combo is expected to follow. Data-driven slots
 * compare item texts, item data and visible counts. The encoding tests check the locale entry, the
 * ordering, that each name appears once and agreement with the code page detection list. The tool
 * button tests write temporary PNG files to check how icon sizes are picked up.
 */
#include "cmncodepagedetection.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndoublespinbox.h"
#include "cmnspinbox.h"
#include "cmntextencoding.h"
#include "cmntoolbutton.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <algorithm>
#include <memory>

static QStringList Texts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

static QVariantList Data(const QComboBox *combo)
{
    QVariantList data;
    for (int i = 0; i < combo->count(); ++i)
        data.append(combo->itemData(i));
    return data;
}

// The combos hold int QVariants, so expected numbers are wrapped the same way before comparing
// whole lists.
static QVariantList Ints(const QList<int> &values)
{
    QVariantList list;
    for (const int value : values)
        list.append(value);
    return list;
}

// Puts the system codec back even when a check fails half-way.
class CLocaleCodecScope
{
public:
    // An unknown name makes codecForName return null. Passing null to setCodecForLocale, as the
    // destructor does, restores Qt's default locale codec, even when a check returns early.
    explicit CLocaleCodecScope(const char *name) { QTextCodec::setCodecForLocale(QTextCodec::codecForName(name)); }
    ~CLocaleCodecScope() { QTextCodec::setCodecForLocale(nullptr); }
};

// 0 for the UTF-8 and UTF-16 forms, 1 for the ISO family, 2 for the rest.
static int CodecGroup(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper.startsWith(QLatin1String("UTF-8")) || upper.startsWith(QLatin1String("UTF-16")))
        return 0;
    return upper.startsWith(QLatin1String("ISO-")) ? 1 : 2;
}

class TestCmnControlFactory : public QObject
{
    Q_OBJECT
private slots:
    void letterCaseCombo_data();
    void letterCaseCombo();
    void lengthUnitCombo_data();
    void lengthUnitCombo();
    void fixedCombos_data();
    void fixedCombos();
    void textEncodingComboOrder();
    void textEncodingComboKeepsUtf8ForUtf8Locale();
    void textEncodingComboOtherLocale();
    void textEncodingComboOffersWhatTheTrialWeighs();
    void spinBox();
    void percentSpinBox_data();
    void percentSpinBox();
    void toolButton();
    void toolButtonIconImages();
};

void TestCmnControlFactory::letterCaseCombo_data()
{
    QTest::addColumn<bool>("useList");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("data");
    QTest::addColumn<int>("maxVisible");

    // Without a list, all five modes come in value order 0 to 4, with five visible. A list gives
    // its own order and size, and the prefix is put before each text. An empty list gives an empty
    // combo with maxVisibleItems 0, which differs from passing no list.
    QTest::newRow("no list gives all five") << false << QList<int>() << ""
                                            << QStringList{"None", "Upper Case", "Lower Case", "Title", "Sentence"}
                                            << QList<int>{0, 1, 2, 3, 4} << 5;
    QTest::newRow("list order and prefix") << true << QList<int>{3, 1} << "Names: "
                                           << QStringList{"Names: Title", "Names: Upper Case"} << QList<int>{3, 1}
                                           << 2;
    QTest::newRow("empty list") << true << QList<int>() << "" << QStringList() << QList<int>() << 0;
}

void TestCmnControlFactory::letterCaseCombo()
{
    QFETCH(bool, useList);
    QFETCH(QList<int>, modes);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, data);

    QWidget parent;
    // A pointer is passed only when the row uses a list, so nullptr tests the no-list path and an
    // empty QList tests the empty-list path.
    const QList<qint32> list(modes.cbegin(), modes.cend());
    CCmnComboBox *combo = CmnNewLetterCaseComboBox(useList ? &list : nullptr, prefix, &parent);
    QCOMPARE(combo->parentWidget(), &parent);
    QCOMPARE(combo->SlotBlockCount(), 0);
    // QTEST fetches the named data column itself and compares it with the actual value.
    QTEST(Texts(combo), "texts");
    QCOMPARE(Data(combo), Ints(data));
    QTEST(combo->maxVisibleItems(), "maxVisible");
}

void TestCmnControlFactory::lengthUnitCombo_data()
{
    QTest::addColumn<bool>("useList");
    QTest::addColumn<QList<int>>("units");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("data");

    // The style value picks long or short unit names, as the row names say. The data stays the
    // unit value 0, 1 or 2 whichever style is used.
    QTest::newRow("no list, long names") << false << QList<int>() << 0 << ""
                                         << QStringList{"Inches", "Centimeters", "Millimeters"}
                                         << QList<int>{0, 1, 2};
    QTest::newRow("no list, short names, prefix") << false << QList<int>() << 1 << "Unit: "
                                                  << QStringList{"Unit: in", "Unit: cm", "Unit: mm"}
                                                  << QList<int>{0, 1, 2};
    QTest::newRow("list") << true << QList<int>{2, 0} << 0 << "" << QStringList{"Millimeters", "Inches"}
                          << QList<int>{2, 0};
}

void TestCmnControlFactory::lengthUnitCombo()
{
    QFETCH(bool, useList);
    QFETCH(QList<int>, units);
    QFETCH(int, style);
    QFETCH(QString, prefix);
    QFETCH(QList<int>, data);

    QWidget parent;
    const QList<qint32> list(units.cbegin(), units.cend());
    CCmnComboBox *combo = CmnNewLengthUnitComboBox(useList ? &list : nullptr, style, prefix, &parent);
    QCOMPARE(combo->parentWidget(), &parent);
    QTEST(Texts(combo), "texts");
    QCOMPARE(Data(combo), Ints(data));
    // The visible count always equals the number of items: three without a list, two for the list
    // row.
    QCOMPARE(combo->maxVisibleItems(), data.size());
}

void TestCmnControlFactory::fixedCombos_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("data");
    QTest::addColumn<int>("maxVisible");   // -1: not set by the factory

    // The line ending combo stores string keys rather than numbers. Its visible count is not set
    // by the factory, hence -1.
    QTest::newRow("line ending")
        << 0
        << QStringList{"Linefeed (LF)", "Carriage Return (CR)", "Carriage Return, Linefeed (CR+LF)", "Default"}
        << QVariantList{"LF", "CR", "CRLF", "LOCALE"} << -1;
    QTest::newRow("brush style")
        << 1
        << QStringList{"None", "Solid", "Extremely Dense", "Very Dense", "Somewhat Dense", "Half Dense",
                       "Somewhat Sparse", "Very Sparse", "Extremely Sparse", "Horizontal Lines", "Vertical Lines",
                       "Crossing Horizontal and Vertical Lines", "Backward Diagonal Lines",
                       "Forward Diagonal Lines", "Crossing Diagonal Lines"}
        << Ints({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}) << 15;
    QTest::newRow("pen style")
        << 2
        << QStringList{"None", "Solid Line", "Dashed Line", "Dotted Line", "Dash-Dot Line", "Dash-Dot-Dot Line"}
        << Ints({0, 1, 2, 3, 4, 5}) << 6;
}

void TestCmnControlFactory::fixedCombos()
{
    QFETCH(int, kind);

    QWidget parent;
    // kind picks the factory: 0 for line endings, 1 for brush styles and anything else for pen
    // styles.
    CCmnComboBox *combo = kind == 0   ? CmnNewLineEndingComboBox(&parent)
                          : kind == 1 ? CmnNewBrushStyleComboBox(&parent)
                                      : CmnNewPenStyleComboBox(&parent);
    QCOMPARE(combo->parentWidget(), &parent);
    QCOMPARE(combo->SlotBlockCount(), 0);
    QTEST(Texts(combo), "texts");
    QTEST(Data(combo), "data");
    QFETCH(int, maxVisible);
    if (maxVisible >= 0)
        QCOMPARE(combo->maxVisibleItems(), maxVisible);
}

void TestCmnControlFactory::textEncodingComboOrder()
{
    QWidget parent;
    const CCmnComboBox *combo = CmnNewTextEncodingComboBox(&parent);
    QCOMPARE(combo->parentWidget(), &parent);
    QVERIFY(combo->count() > 3);

    // Several MIB numbers name one codec; each name is listed once, apart from
    // the locale entry beside UTF-8.
    QStringList named;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        const QString data = combo->itemData(i).toString();
        if (data == QLatin1String("LOCALE")) {
            // The locale entry's text wraps the display name of the current locale codec. Every
            // other entry shows exactly its data, and the name must open through CmnCodecForName.
            QCOMPARE(text, QStringLiteral("System (%1)").arg(CmnCodecDisplayName(QStringLiteral("LOCALE"))));
            continue;
        }
        QCOMPARE(data, text);
        QVERIFY2(CmnCodecForName(data), qPrintable(data));   // the text layer can open every choice
        named.append(text);
    }
    QCOMPARE(named.removeDuplicates(), 0);

    // The UTF-8 and UTF-16 forms, the ISO family, the rest; each group sorted.
    QStringList texts = Texts(combo);
    // The locale entry sits beside UTF-8 and would break the group order, so it is removed first.
    texts.removeAt(combo->findData(QStringLiteral("LOCALE")));
    // Each neighbouring pair must either move to a later group or stay in the same group without
    // going down. QString's <= compares UTF-16 code units, so the comparison is case-sensitive and
    // "UTF-16" sorts before "UTF-8" because '1' is below '8'. That is why the three UTF-16 forms
    // open the list.
    for (int i = 1; i < texts.size(); ++i) {
        const int previous = CodecGroup(texts.at(i - 1));
        const int group = CodecGroup(texts.at(i));
        QVERIFY2(previous < group || (previous == group && texts.at(i - 1) <= texts.at(i)),
                 qPrintable(texts.at(i - 1) + QLatin1String(" before ") + texts.at(i)));
    }
    QCOMPARE(texts.mid(0, 3), (QStringList{"UTF-16", "UTF-16BE", "UTF-16LE"}));
    QCOMPARE(CodecGroup(QStringLiteral("ISO-8859-1")), 1);
    QVERIFY(texts.contains(QStringLiteral("ISO-8859-1")));
    // UTF-32 must be present but falls into the last group, not the first.
    QVERIFY(texts.contains(QStringLiteral("UTF-32")));   // not a UTF-8 or UTF-16 form
    QCOMPARE(CodecGroup(QStringLiteral("UTF-32")), 2);
}

void TestCmnControlFactory::textEncodingComboKeepsUtf8ForUtf8Locale()
{
    const CLocaleCodecScope scope("UTF-8");
    // Built without a parent, so the unique_ptr owns and deletes it.
    const std::unique_ptr<CCmnComboBox> combo(CmnNewTextEncodingComboBox(nullptr));
    const int locale = combo->findData(QStringLiteral("LOCALE"));
    const int utf8 = combo->findData(QStringLiteral("UTF-8"));
    QVERIFY(locale >= 0);
    // UTF-8 follows the locale entry directly. The locale entry's text "System (UTF-8)" is not
    // plain "UTF-8", so plain UTF-8 still appears exactly once.
    QCOMPARE(utf8, locale + 1);
    QCOMPARE(combo->itemText(locale), QStringLiteral("System (UTF-8)"));
    QCOMPARE(combo->itemText(utf8), QStringLiteral("UTF-8"));
    QCOMPARE(Texts(combo.get()).count(QStringLiteral("UTF-8")), 1);
}

void TestCmnControlFactory::textEncodingComboOtherLocale()
{
    const CLocaleCodecScope scope("ISO-8859-15");
    const std::unique_ptr<CCmnComboBox> combo(CmnNewTextEncodingComboBox(nullptr));
    const int locale = combo->findData(QStringLiteral("LOCALE"));
    QVERIFY(locale >= 0);
    QCOMPARE(combo->itemText(locale), QStringLiteral("System (ISO-8859-15)"));
    // A locale codec other than UTF-8 is offered only through the locale entry, never again under
    // its own name. UTF-8 keeps its own entry.
    QCOMPARE(combo->findText(QStringLiteral("ISO-8859-15")), -1);   // one entry for the locale codec
    QCOMPARE(combo->itemText(combo->findData(QStringLiteral("UTF-8"))), QStringLiteral("UTF-8"));
    QCOMPARE(Texts(combo.get()).count(QStringLiteral("UTF-8")), 1);
}

void TestCmnControlFactory::textEncodingComboOffersWhatTheTrialWeighs()
{
    // The page offers every code page the trial may take, and no other.
    const CLocaleCodecScope scope("ISO-8859-15");
    const std::unique_ptr<CCmnComboBox> combo(CmnNewTextEncodingComboBox(nullptr));
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i) {
        // The locale entry is replaced by its codec's display name, here ISO-8859-15. Duplicates
        // are removed, and both lists are sorted, so only the set of names is compared, not the
        // order.
        const QString data = combo->itemData(i).toString();
        offered.append(data == QLatin1String("LOCALE") ? CmnCodecDisplayName(data) : data);
    }
    offered.removeDuplicates();
    QStringList weighed = CCmnCodePageDetection::OfferedNames();
    std::sort(offered.begin(), offered.end());
    std::sort(weighed.begin(), weighed.end());
    QCOMPARE(offered, weighed);
}

void TestCmnControlFactory::spinBox()
{
    // Built without a parent; the unique_ptr owns it.
    const std::unique_ptr<CCmnSpinBox> spinBox(CmnNewSpinBox(-5, 40));
    QCOMPARE(spinBox->parent(), nullptr);
    QCOMPARE(spinBox->minimum(), -5);
    QCOMPARE(spinBox->maximum(), 40);
    QCOMPARE(spinBox->singleStep(), 1);
    QCOMPARE(spinBox->SlotBlockCount(), 0);
}

void TestCmnControlFactory::percentSpinBox_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("percentMinimum");
    QTest::addColumn<double>("percentMaximum");
    QTest::addColumn<double>("percentStep");

    // Fractions are shown as percentages, so step, minimum and maximum are each multiplied by 100.
    // For example, 0.005 becomes 0.5 and 0.25 to 0.75 becomes 25 to 75. The decimals are passed
    // through unchanged.
    QTest::newRow("whole percent") << 0.01 << 0 << 0.0 << 1.0 << 0.0 << 100.0 << 1.0;
    QTest::newRow("half percent") << 0.005 << 1 << 0.25 << 0.75 << 25.0 << 75.0 << 0.5;
    // Finer than the spin box's initial two decimals: nothing may be rounded away.
    QTest::newRow("three decimals") << 0.00025 << 3 << 0.00125 << 0.5 << 0.125 << 50.0 << 0.025;
    QTest::newRow("above one") << 0.1 << 0 << -1.0 << 2.0 << -100.0 << 200.0 << 10.0;
}

void TestCmnControlFactory::percentSpinBox()
{
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    QWidget parent;
    CCmnDoubleSpinBox *spinBox = CmnNewPercentSpinBox(step, decimals, minimum, maximum, &parent);
    QCOMPARE(spinBox->parentWidget(), &parent);
    // QTEST and QCOMPARE match doubles with qFuzzyCompare, so 0.025 from 0.00025 times 100 still
    // matches.
    QTEST(spinBox->minimum(), "percentMinimum");
    QTEST(spinBox->maximum(), "percentMaximum");
    QTEST(spinBox->singleStep(), "percentStep");
    QCOMPARE(spinBox->decimals(), decimals);
    QCOMPARE(spinBox->suffix(), QStringLiteral("%"));
    spinBox->setValue(spinBox->maximum());
    // At the maximum the text is the current locale's number with the given decimals, followed
    // directly by the "%" suffix with no space. For example, the half percent row shows 75.0% in
    // the C locale.
    QCOMPARE(spinBox->text(), QLocale().toString(spinBox->maximum(), 'f', decimals) + QLatin1Char('%'));
}

// Writes base-24.png in red and base-32.png in blue, so each size shows its file.
static void WriteIconImages(const QString &base)
{
    QImage small(24, 24, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // Either failed save returns only from this helper; the caller carries on and the failure
    // stays recorded.
    QVERIFY(small.save(base + QStringLiteral("-24.png")));
    QImage large(32, 32, QImage::Format_ARGB32);
    large.fill(Qt::blue);
    QVERIFY(large.save(base + QStringLiteral("-32.png")));
}

void TestCmnControlFactory::toolButton()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The base path has no size or extension; the -24.png and -32.png files beside it supply the
    // two sizes.
    const QString base = dir.filePath(QStringLiteral("floppydisk"));
    WriteIconImages(base);

    QWidget parent;
    // The two true arguments match the checkable and auto-repeat checks below. Auto repeat waits
    // 200 ms before the first repeat and between repeats. Both image sizes are loaded even though
    // the button shows 32 by 32.
    CCmnToolButton *button = CmnNewToolButton(base, QSize(32, 32), QStringLiteral("Save"), true, true, &parent);
    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->SlotBlockCount(), 0);
    QCOMPARE(button->toolTip(), QStringLiteral("Save"));
    QVERIFY(button->isCheckable());
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->icon().availableSizes(), (QList<QSize>{QSize(24, 24), QSize(32, 32)}));
    QVERIFY(button->autoRepeat());
    QCOMPARE(button->autoRepeatDelay(), 200);
    QCOMPARE(button->autoRepeatInterval(), 200);

    // Both flags false turn off checkable and auto repeat. The icon size is still taken from the
    // argument.
    CCmnToolButton *plain = CmnNewToolButton(base, QSize(24, 24), QString(), false, false, &parent);
    QVERIFY(!plain->isCheckable());
    QVERIFY(!plain->autoRepeat());
    QCOMPARE(plain->iconSize(), QSize(24, 24));

    // A resource that is not there leaves the button without an icon, not broken.
    CCmnToolButton *missing = CmnNewToolButton(QStringLiteral(":/cmn/toolbuttons/no-such-icon"), QSize(24, 24),
                                               QStringLiteral("Print"), false, false, &parent);
    QVERIFY(missing->icon().isNull());
    QCOMPARE(missing->toolTip(), QStringLiteral("Print"));
}

void TestCmnControlFactory::toolButtonIconImages()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("zoom-in"));
    WriteIconImages(base);

    const QIcon icon = CmnToolButtonIcon(base);
    // The colour at pixel (5, 5) shows which file supplied each size: red for 24 and blue for 32.
    QCOMPARE(icon.pixmap(QSize(24, 24)).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(icon.pixmap(QSize(32, 32)).toImage().pixelColor(5, 5), QColor(Qt::blue));

    // Only one size present: the icon holds that one.
    QVERIFY(QFile::remove(base + QStringLiteral("-32.png")));
    QCOMPARE(CmnToolButtonIcon(base).availableSizes(), QList<QSize>{QSize(24, 24)});
}

QTEST_MAIN(TestCmnControlFactory)
#include "tst_cmncontrolfactory.moc"
