/*
 * Checks the file-name helpers with Qt Test's data-driven slots: each `_data` slot fills a table
 * whose columns the matching slot fetches row by row and compares against one helper's result. The
 * rows fix how extensions are found, how names are made fit for the file system, how file-dialog
 * filters are built and parsed back, and what message appears when an extension does not fit a
 * filter. They also fix the image and PDF file types, the wording of file errors and the default
 * picture folder. Only the picture-folder test changes process state: it points HOME and
 * XDG_CONFIG_HOME at a temporary folder and restores both after the call.
 */
#include "cmnfilenames.h"

#include <QDir>
#include <QFileDevice>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QTest>

// The framework runs the private slots in declaration order, and runs each slot whose name has a
// `_data` partner once per row of that partner's table.
class TestCmnFileNames : public QObject
{
    Q_OBJECT
private slots:
    void extensionDot_data();
    void extensionDot();
    void safeFileName_data();
    void safeFileName();
    void safeFileNameOfGeneratedNames();
    void htmlExtension_data();
    void htmlExtension();
    void dialogFilter_data();
    void dialogFilter();
    void textFilesFilter();
    void filterExtensions_data();
    void filterExtensions();
    void extensionMismatch_data();
    void extensionMismatch();
    void imageFileTypes_data();
    void imageFileTypes();
    void imageOpenFilterListsReaderFormats();
    void pdfFileTypes();
    void fileErrorText_data();
    void fileErrorText();
    void defaultPictureFolder_data();
    void defaultPictureFolder();
};

// The dot column is the index of the extension's dot, or -1 when there is none. For example, in
// "archive.tar.gz" the last dot sits at 11 (seven letters, a dot at 7, "tar" at 8 to 10), so the
// first dot is ignored. A dot in a folder part, a final dot, or a dot followed by something other
// than a letter or digit does not start an extension.
void TestCmnFileNames::extensionDot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dot");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("withoutExtension");

    QTest::newRow("plain") << "report.txt" << 6 << "txt" << "report";
    QTest::newRow("last dot counts") << "archive.tar.gz" << 11 << "gz" << "archive.tar";
    QTest::newRow("final dot") << "notes." << -1 << "" << "notes.";
    QTest::newRow("dot in a folder") << "my.folder/file" << -1 << "" << "my.folder/file";
    QTest::newRow("dot in a folder, absolute") << "/data.dir/file" << -1 << "" << "/data.dir/file";
    QTest::newRow("dot in a folder, backslash") << "C:\\my.folder\\file" << -1 << "" << "C:\\my.folder\\file";
    QTest::newRow("not a letter or digit after dot") << "backup.~1" << -1 << "" << "backup.~1";
    QTest::newRow("digit after dot") << "scan.7z" << 4 << "7z" << "scan";
    // A leading dot still counts, so the whole rest is the extension and the stem is empty.
    QTest::newRow("leading dot") << ".profile" << 0 << "profile" << "";
    QTest::newRow("in a path") << "/home/u/dogs.orv" << 12 << "orv" << "/home/u/dogs";
    QTest::newRow("no dot") << "README" << -1 << "" << "README";
    QTest::newRow("empty") << "" << -1 << "" << "";
}

void TestCmnFileNames::extensionDot()
{
    QFETCH(QString, name);
    QFETCH(int, dot);
    QFETCH(QString, extension);
    QFETCH(QString, withoutExtension);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(CmnFindExtensionDot(name), qsizetype(dot));
    // The three helpers must agree: the extension is what follows the dot, the stem is what
    // precedes it, and when the dot is -1 the stem is the whole name.
    QCOMPARE(CmnFileExtension(name), extension);
    QCOMPARE(CmnFileNameWithoutExtension(name), withoutExtension);
}

// Each refused or control character becomes one underscore. Blanks and dots are stripped from both
// ends but kept inside, and letters of any script pass through. A name that ends up empty is
// replaced by the fallback.
void TestCmnFileNames::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("safe");

    QTest::newRow("as typed") << "Bella vom Hause" << "Bella vom Hause";
    QTest::newRow("user's name") << "Smith & Jones <UK>" << "Smith & Jones _UK_";
    QTest::newRow("every refused character") << "a/b\\c:d*e?f\"g<h>i|j" << "a_b_c_d_e_f_g_h_i_j";
    // The trailing newline becomes an underscore, and that underscore stays because only blanks
    // and dots are trimmed.
    QTest::newRow("control characters") << "Rex\tII\n" << "Rex_II_";
    // "  .Rex.. " loses two blanks and a dot in front and two dots and a blank behind, leaving
    // "Rex".
    QTest::newRow("blanks and dots at the ends") << "  .Rex.. " << "Rex";
    QTest::newRow("dots inside kept") << "Ch. Rex v.d. Au" << "Ch. Rex v.d. Au";
    QTest::newRow("letters of any script") << u"M\u00FCller \u5317\u4EAC"_qs << u"M\u00FCller \u5317\u4EAC"_qs;
    QTest::newRow("empty") << "" << "fallback";
    QTest::newRow("dots alone") << ".." << "fallback";
    QTest::newRow("blanks alone") << "   " << "fallback";
}

void TestCmnFileNames::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, safe);
    QCOMPARE(CmnSafeFileName(name, QStringLiteral("fallback")), safe);
}

void TestCmnFileNames::safeFileNameOfGeneratedNames()
{
    // Names drawn from letters, blanks, dots and every refused character: the
    // result is never empty, holds none of them, keeps the length or shortens
    // only at the ends, and is left alone when made safe again.
    const QString alphabet = QStringLiteral("ab. /\\:*?\"<>|\t\u00FC");
    // A fixed seed makes the 2000 names the same on every run, so a failure can be repeated.
    QRandomGenerator generator(20250310);
    for (int round = 0; round < 2000; ++round) {
        QString name;
        // Lengths run from 0 to 11, so the empty name is among the cases.
        const int length = generator.bounded(12);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(generator.bounded(alphabet.size()));
        const QString safe = CmnSafeFileName(name, QStringLiteral("x"));
        // qMax lets an empty name come back as the one-character fallback "x" without breaking the
        // length bound. The name is passed as the failure message so the offending input is shown.
        QVERIFY2(!safe.isEmpty() && safe.size() <= qMax(name.size(), 1), qPrintable(name));
        for (const QChar c : QStringLiteral("/\\:*?\"<>|\t"))
            QVERIFY2(!safe.contains(c), qPrintable(name));
        // These are the two ends that trimming must have cleaned.
        QVERIFY2(!safe.startsWith(QLatin1Char(' ')) && !safe.endsWith(QLatin1Char('.')), qPrintable(name));
        // Using a different fallback here means a second pass that wrongly fell back would show up
        // as "y".
        QCOMPARE(CmnSafeFileName(safe, QStringLiteral("y")), safe);
    }
}

// Only "htm" and "html" match, in any letter case; "xhtml" and the empty string do not.
void TestCmnFileNames::htmlExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("html");
    QTest::newRow("htm") << "htm" << true;
    QTest::newRow("HTML") << "HTML" << true;
    QTest::newRow("Html") << "Html" << true;
    QTest::newRow("xhtml") << "xhtml" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCmnFileNames::htmlExtension()
{
    QFETCH(QString, extension);
    QFETCH(bool, html);
    QCOMPARE(CmnIsHtmlExtension(extension), html);
}

// Each extension is lowered and given a "*." prefix. The results are joined by blanks inside
// parentheses after the description.
void TestCmnFileNames::dialogFilter_data()
{
    QTest::addColumn<QStringList>("extensions");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("filter");
    QTest::newRow("two, lowered") << QStringList{"TXT", "csv"} << "Text files" << "Text files (*.txt *.csv)";
    QTest::newRow("one") << QStringList{"Orv"} << "Orvanta files" << "Orvanta files (*.orv)";
    QTest::newRow("three") << QStringList{"htm", "html", "XML"} << "Pages" << "Pages (*.htm *.html *.xml)";
}

void TestCmnFileNames::dialogFilter()
{
    QFETCH(QStringList, extensions);
    QFETCH(QString, description);
    QFETCH(QString, filter);
    QCOMPARE(CmnFileDialogFilter(extensions, description), filter);
    // The single-extension form must build the same string as the list form.
    if (extensions.size() == 1)
        QCOMPARE(CmnFileDialogFilterOne(extensions.first(), description), filter);
}

void TestCmnFileNames::textFilesFilter()
{
    // This equals what the "two, lowered" row of dialogFilter builds from "txt" and "csv".
    QCOMPARE(CmnTextFilesFilter(), QStringLiteral("Text files (*.txt *.csv)"));
}

// The rows expect entries to be split on ";;". Within an entry only the last opening parenthesis
// counts, and reading stops at its closing parenthesis or at the end. An entry without parentheses
// is read whole. Each "*.x" token yields "x", while "*", "*." and tokens without a star yield
// nothing. Order is kept.
void TestCmnFileNames::filterExtensions_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("extensions");

    QTest::newRow("two entries")
        << "Text files (*.txt);;CSV files (*.csv)" << QStringList{"txt", "csv"};
    QTest::newRow("several in one entry, order kept")
        << "Images (*.png *.jpg *.bmp)" << QStringList{"png", "jpg", "bmp"};
    QTest::newRow("star names none") << "All files (*)" << QStringList();
    QTest::newRow("star beside extensions")
        << "Images (*.png);;All files (*)" << QStringList{"png"};
    QTest::newRow("no parentheses") << "*.orv *.bak" << QStringList{"orv", "bak"};
    QTest::newRow("last parenthesis counts")
        << "Dogs (old format) (*.dog)" << QStringList{"dog"};
    QTest::newRow("text after the closing one")
        << "Dogs (*.dog) and more *.x" << QStringList{"dog"};
    QTest::newRow("unclosed") << "Dogs (*.dog *.cat" << QStringList{"dog", "cat"};
    QTest::newRow("double blanks") << "Dogs (*.dog  *.cat)" << QStringList{"dog", "cat"};
    QTest::newRow("bare star dot names none") << "Odd (*.)" << QStringList();
    QTest::newRow("no star") << "Dogs (dog .cat)" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
}

void TestCmnFileNames::filterExtensions()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, extensions);
    QCOMPARE(CmnFileDialogFilterExtensions(filter), extensions);
}

// An empty message means the extension is accepted: it is matched regardless of case, and a "*"
// entry accepts anything, even no extension. The wording depends on how many extensions are
// offered, counted across all entries of the filter: one gives 'a', two give 'a' or 'b', and three
// or more give a comma list with "or" before the last. A missing extension changes only the first
// sentence.
void TestCmnFileNames::extensionMismatch_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("message");

    const QString invalid = QStringLiteral("The filename does not have a valid extension. ");
    const QString pdf = QStringLiteral("PDF files (*.pdf)");
    const QString text = QStringLiteral("Text files (*.txt);;CSV files (*.csv)");

    QTest::newRow("offered") << "csv" << text << "";
    QTest::newRow("offered, other case") << "PDF" << pdf << "";
    QTest::newRow("star, any extension") << "doc" << "All files (*)" << "";
    QTest::newRow("star, no extension") << "" << "All files (*)" << "";
    QTest::newRow("one offered")
        << "pdf2" << pdf << invalid + "Please choose a filename with extension 'pdf'.";
    QTest::newRow("none given")
        << "" << pdf
        << "The filename has no extension. Please choose a filename with extension 'pdf'.";
    QTest::newRow("two offered")
        << "doc" << text << invalid + "Please choose a filename with extension 'txt' or 'csv'.";
    QTest::newRow("three offered")
        << "gif" << "Images (*.png *.jpg *.bmp)"
        << invalid
            + "Please choose a filename with one of the following extensions: 'png', 'jpg' or 'bmp'.";
    QTest::newRow("four offered")
        << "e" << "(*.a *.b);;(*.c *.d)"
        << invalid
            + "Please choose a filename with one of the following extensions: 'a', 'b', 'c' or 'd'.";
    // Extensions that look like QString::arg markers must come out as written and in filter order.
    QTest::newRow("placeholder in an extension")
        << "x" << "(*.%2 *.%1)" << invalid + "Please choose a filename with extension '%2' or '%1'.";
}

void TestCmnFileNames::extensionMismatch()
{
    QFETCH(QString, extension);
    QFETCH(QString, filter);
    QFETCH(QString, message);
    QCOMPARE(CmnFileExtensionMismatch(extension, filter), message);
}

// Formats are grouped into JPEG, TIFF, PNG and other, always in that order. A group with no format
// is left out. JPEG lists jpg before jpeg, and TIFF lists tif before tiff. Known names are
// lowered, as "TIFF" becomes "tiff", while other formats keep their case and input order. Each
// type's extension is the first one in its filter.
void TestCmnFileNames::imageFileTypes_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    // Each expected type as filter, description, extension.
    QTest::addColumn<QStringList>("types");

    const QString jpeg = QStringLiteral("JPEG files");
    const QString tiff = QStringLiteral("Tagged Image files");
    const QString png = QStringLiteral("Portable Network Graphics files");
    const QString other = QStringLiteral("Other image files");

    QTest::newRow("jpeg only") << QList<QByteArray>{"jpeg"}
                               << QStringList{"JPEG files (*.jpeg)", jpeg, "jpeg"};
    QTest::newRow("jpg only") << QList<QByteArray>{"jpg"} << QStringList{"JPEG files (*.jpg)", jpeg, "jpg"};
    QTest::newRow("typical writer")
        << QList<QByteArray>{"bmp", "jpeg", "jpg", "png", "ppm", "tif", "tiff", "webp"}
        << QStringList{"JPEG files (*.jpg *.jpeg)", jpeg, "jpg",
                       "Tagged Image files (*.tif *.tiff)", tiff, "tif",
                       "Portable Network Graphics files (*.png)", png, "png",
                       "Other image files (*.bmp *.ppm *.webp)", other, "bmp"};
    QTest::newRow("tiff only, names in capitals")
        << QList<QByteArray>{"TIFF", "PNG"}
        << QStringList{"Tagged Image files (*.tiff)", tiff, "tiff",
                       "Portable Network Graphics files (*.png)", png, "png"};
    QTest::newRow("others keep their case") << QList<QByteArray>{"XBM", "gif"}
                                            << QStringList{"Other image files (*.XBM *.gif)", other, "XBM"};
    QTest::newRow("nothing") << QList<QByteArray>{} << QStringList{};
}

void TestCmnFileNames::imageFileTypes()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QStringList, types);
    QList<CCmnFileType> expected;
    // Only whole triples are read: the twelve strings of "typical writer" give four types.
    for (qsizetype i = 0; i + 2 < types.size(); i += 3)
        expected << CCmnFileType{types.at(i), types.at(i + 1), types.at(i + 2)};
    const QList<CCmnFileType> actual = CmnImageFileTypes(formats);
    // Sizes are compared first so that the loop below never indexes past the expected list.
    QCOMPARE(actual.size(), expected.size());
    // The fields are compared one by one so that a failure names the field that differs.
    for (qsizetype i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual.at(i).m_Filter, expected.at(i).m_Filter);
        QCOMPARE(actual.at(i).m_Description, expected.at(i).m_Description);
        QCOMPARE(actual.at(i).m_Extension, expected.at(i).m_Extension);
    }
}

void TestCmnFileNames::imageOpenFilterListsReaderFormats()
{
    // With a list given, the formats appear in the given order.
    QCOMPARE(CmnImageOpenFilter({"bmp", "jpg", "png"}), QStringLiteral("Images (*.bmp *.jpg *.png)"));
    const QString filter = CmnImageOpenFilter();
    // The no-argument result isn't fixed by this test, so only its opening, a png entry and the
    // closing parenthesis are checked.
    QVERIFY2(filter.startsWith(QStringLiteral("Images (*.")) && filter.contains(QStringLiteral(" *.png"))
                 && filter.endsWith(QLatin1Char(')')),
             qPrintable(filter));
}

void TestCmnFileNames::pdfFileTypes()
{
    const QList<CCmnFileType> types = CmnPdfFileTypes();
    QCOMPARE(types.size(), 1);
    QCOMPARE(types.first().m_Filter, QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(types.first().m_Description, QStringLiteral("PDF files"));
    QCOMPARE(types.first().m_Extension, QStringLiteral("pdf"));
}

// Each QFileDevice::FileError value maps to fixed lower-case text, and NoError maps to the empty
// string. Codes outside the enum, here 15 (one past CopyError) and -1, give "unknown error".
void TestCmnFileNames::fileErrorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("no error") << int(QFileDevice::NoError) << "";
    QTest::newRow("read") << int(QFileDevice::ReadError) << "read error";
    QTest::newRow("write") << int(QFileDevice::WriteError) << "write error";
    QTest::newRow("fatal") << int(QFileDevice::FatalError) << "fatal file error";
    QTest::newRow("resource") << int(QFileDevice::ResourceError) << "resource error";
    QTest::newRow("open") << int(QFileDevice::OpenError) << "open error (possibly the file does not exist)";
    QTest::newRow("abort") << int(QFileDevice::AbortError) << "aborted";
    QTest::newRow("time-out") << int(QFileDevice::TimeOutError) << "timeout";
    QTest::newRow("unspecified") << int(QFileDevice::UnspecifiedError) << "unspecified error";
    QTest::newRow("remove") << int(QFileDevice::RemoveError) << "failed to delete";
    QTest::newRow("rename") << int(QFileDevice::RenameError) << "failed to rename";
    QTest::newRow("position") << int(QFileDevice::PositionError) << "file position error";
    QTest::newRow("resize") << int(QFileDevice::ResizeError) << "failed to resize";
    QTest::newRow("permissions") << int(QFileDevice::PermissionsError) << "file access error";
    QTest::newRow("copy") << int(QFileDevice::CopyError) << "copy error";
    QTest::newRow("beyond the table") << 15 << "unknown error";
    QTest::newRow("negative") << -1 << "unknown error";
}

void TestCmnFileNames::fileErrorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(CmnFileErrorText(code), text);
}

// A Pictures folder is preferred to a Documents folder. With neither present, home itself is
// chosen, which an empty chosen value stands for.
void TestCmnFileNames::defaultPictureFolder_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("both: pictures") << QStringList{"Pictures", "Documents"} << "Pictures";
    QTest::newRow("documents only") << QStringList{"Documents"} << "Documents";
    QTest::newRow("neither: home") << QStringList{} << "";
}

void TestCmnFileNames::defaultPictureFolder()
{
    QFETCH(QStringList, present);
    QFETCH(QString, chosen);
    // The folder and everything made in it are removed when it goes out of scope.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // With no user-dirs file in the configuration folder, the standard folders
    // are the usual names inside the home folder.
    const QByteArray oldHome = qgetenv("HOME");
    // Both variables are saved so they can be restored once the helper has run.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Pointing the configuration folder inside the temporary home, where nothing creates it, keeps
    // the real user's settings out of the result.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    for (const QString &folder : present)
        QVERIFY(QDir(home.path()).mkdir(folder));
    const QString folder = CmnDefaultPictureFolder();
    // Both variables are restored before the comparison, because a failing QCOMPARE returns from
    // the slot and would skip any later restore.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(folder, chosen.isEmpty() ? home.path() : home.path() + QLatin1Char('/') + chosen);
}

QTEST_GUILESS_MAIN(TestCmnFileNames)
#include "tst_cmnfilenames.moc"
