/*
 * Exercises CCmnDocument's open, close and modify bookkeeping through a subclass that counts how
 * often each hook runs. It also checks the article CmnInvalidFileFormatMessage puts before the
 * document name taken from the global app descriptor. The two lifecycle tests call BeginModify,
 * EndModify, MarkOpen, Reset and Close in set orders and then compare the counters.
 */
#include "cmnappdescriptor.h"
#include "cmndocument.h"

#include <QtTest>

namespace {

// Counts the hooks the base runs.
class CCountingDocument : public CCmnDocument
{
public:
    CCountingDocument()
        : CCmnDocument(1, 2, 0)
    {
    }
    // Each override only counts its calls, so the test sees exactly when and how often the base
    // runs it.
    void OnOpened() override { ++opened; }
    void OnClosed() override { ++closed; }
    void OnBeginModify() override { ++begun; }
    void OnEndModify() override { ++ended; }

    int opened = 0;
    int closed = 0;
    int begun = 0;
    int ended = 0;
};

} // namespace

class TestCmnDocument : public QObject
{
    Q_OBJECT
private slots:
    void hooksRunOnlyAtOutermostGroupOfOpenDocument();
    void resetKeepsModifiedCloseClearsIt();
    void invalidFormatMessageArticle_data();
    void invalidFormatMessageArticle();
};

void TestCmnDocument::hooksRunOnlyAtOutermostGroupOfOpenDocument()
{
    CCountingDocument document;
    // While the document is not open, a modify group runs neither hook.
    document.BeginModify();
    document.EndModify();
    QCOMPARE(document.begun, 0);
    QCOMPARE(document.ended, 0);

    document.MarkOpen();
    // Marking an already open document open again does not run OnOpened a second time.
    document.MarkOpen();
    QCOMPARE(document.opened, 1);

    document.BeginModify();
    // Groups nest. Only the outermost BeginModify runs the hook, and OnEndModify waits until the
    // depth is back to zero.
    document.BeginModify();
    QCOMPARE(document.begun, 1);
    document.EndModify();
    QCOMPARE(document.ended, 0);
    document.EndModify();
    QCOMPARE(document.ended, 1);
    QCOMPARE(document.ModifyDepth(), 0);
}

void TestCmnDocument::resetKeepsModifiedCloseClearsIt()
{
    CCountingDocument document;
    document.MarkOpen();
    document.BeginModify();
    document.SetModified(true);

    // Reset with a group still open clears the depth and the open state, and runs OnClosed once.
    // It keeps the modified flag.
    document.Reset();
    QCOMPARE(document.IsModified(), true);
    QCOMPARE(document.IsOpen(), false);
    QCOMPARE(document.ModifyDepth(), 0);
    QCOMPARE(document.closed, 1);

    document.MarkOpen();
    // Opening again after Reset runs OnOpened again, making two calls. Close then clears the
    // modified flag that Reset kept.
    QCOMPARE(document.opened, 2);
    document.Close();
    QCOMPARE(document.IsModified(), false);
    QCOMPARE(document.IsOpen(), false);
    QCOMPARE(document.closed, 2);
}

void TestCmnDocument::invalidFormatMessageArticle_data()
{
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("expected");
    // A null override falls back to the product display name followed by the document noun. Every
    // row's name starts with a vowel, capital or lower case, and expects "an".
    QTest::newRow("product") << QString() << "Invalid file format: the file does not appear to be an Orvanta file.";
    QTest::newRow("A") << "Animal file" << "Invalid file format: the file does not appear to be an Animal file.";
    QTest::newRow("lower a") << "archive" << "Invalid file format: the file does not appear to be an archive.";
    QTest::newRow("other vowel") << "Ear tags" << "Invalid file format: the file does not appear to be an Ear tags.";
}

void TestCmnDocument::invalidFormatMessageArticle()
{
    QFETCH(QString, override);
    QFETCH(QString, expected);
    CCmnAppDescriptor &descriptor = CmnGetAppDescriptor();
    // A copy of the global descriptor is restored before the comparison, so a failure cannot leave
    // the altered names to later rows.
    const CCmnAppDescriptor saved = descriptor;
    descriptor.m_ProductDisplayName = QStringLiteral("Orvanta");
    descriptor.m_DocumentNoun = QStringLiteral("file");
    descriptor.m_DocumentNameOverride = override;
    const QString message = CmnInvalidFileFormatMessage();
    descriptor = saved;
    QCOMPARE(message, expected);
}

QTEST_GUILESS_MAIN(TestCmnDocument)
#include "tst_cmndocument.moc"
