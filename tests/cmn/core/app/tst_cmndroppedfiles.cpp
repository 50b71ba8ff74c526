/*
 * Tests the drag-and-drop helpers on QMimeData holding URL lists. A drop is taken as a document
 * only when it holds exactly one local file whose extension is one of the descriptor's document
 * extensions, and when copying is among the offered actions. The same check runs on a drag-enter
 * event and on the drop itself, and each accepted event has its action set to copy. The other
 * tests cover the general extension check, text that looks like a URL, and the move-event helpers.
 */
#include "cmnappdescriptor.h"
#include "cmndroppedfiles.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

namespace {

// Returns a new QMimeData that the caller owns; each test holds it in a unique_ptr.
QMimeData *UrlData(const QStringList &urls)
{
    auto *data = new QMimeData;
    QList<QUrl> list;
    for (const QString &url : urls)
        list << QUrl(url);
    data->setUrls(list);
    return data;
}

} // namespace

class TestCmnDroppedFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void documentDrop_data();
    void documentDrop();
    void fileWithExtensionWritesPathOnlyWhenAsked();
    void textIsNotAFile();
    void dragMoveAcceptsAnyCopyDrag();
};

void TestCmnDroppedFiles::initTestCase()
{
    // Set once for the whole test case. Every document row depends on these two extensions.
    CmnGetAppDescriptor().m_DocumentExtensions = {QStringLiteral("orv"), QStringLiteral("orvt")};
}

void TestCmnDroppedFiles::documentDrop_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<int>("actions");
    QTest::addColumn<QString>("path"); // empty when the drop is refused

    // Rows offering both copy and move test that an accepted drop is switched to copy.
    const int copyOrMove = int(Qt::CopyAction | Qt::MoveAction);
    QTest::newRow("one document") << QStringList{"file:///home/u/dogs.orv"} << copyOrMove << "/home/u/dogs.orv";
    QTest::newRow("second document type") << QStringList{"file:///t/a.orvt"} << int(Qt::CopyAction) << "/t/a.orvt";
    // The extension match ignores case, so "ORV" still counts as a document.
    QTest::newRow("extension in capitals") << QStringList{"file:///home/u/DOGS.ORV"} << copyOrMove
                                           << "/home/u/DOGS.ORV";
    // Only a single URL counts, so two documents are refused. A web address is refused, and so is
    // a file whose name has no extension, even when that name is "orv".
    QTest::newRow("two documents") << QStringList{"file:///a.orv", "file:///b.orv"} << copyOrMove << "";
    QTest::newRow("web address") << QStringList{"https://orvanta.example/dogs.orv"} << copyOrMove << "";
    QTest::newRow("not a document") << QStringList{"file:///home/u/dogs.txt"} << copyOrMove << "";
    QTest::newRow("no extension") << QStringList{"file:///home/u/orv"} << copyOrMove << "";
    // Offering only move is refused even for a valid document, because the helpers only ever take
    // a copy.
    QTest::newRow("copy not offered") << QStringList{"file:///home/u/dogs.orv"} << int(Qt::MoveAction) << "";
}

void TestCmnDroppedFiles::documentDrop()
{
    QFETCH(QStringList, urls);
    QFETCH(int, actions);
    QFETCH(QString, path);
    // The expected path doubles as the expected verdict: an empty path means the drop is refused.
    const bool accepted = !path.isEmpty();
    const std::unique_ptr<QMimeData> data(UrlData(urls));
    const Qt::DropActions possible(actions);

    QDragEnterEvent enter(QPoint(1, 1), possible, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The event's starting action is recorded so the test can check that a refusal leaves it
    // untouched.
    const Qt::DropAction enterAction = enter.dropAction();
    CmnDragEnterAcceptDocument(&enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QCOMPARE(enter.dropAction(), accepted ? Qt::CopyAction : enterAction);

    QDropEvent drop(QPointF(1, 1), possible, data.get(), Qt::LeftButton, Qt::NoModifier);
    const Qt::DropAction dropAction = drop.dropAction();
    // CmnDroppedDocumentPath both returns the path and accepts or refuses the drop event, so it is
    // checked three ways.
    QCOMPARE(CmnDroppedDocumentPath(&drop), path);
    QCOMPARE(drop.isAccepted(), accepted);
    QCOMPARE(drop.dropAction(), accepted ? Qt::CopyAction : dropAction);
}

void TestCmnDroppedFiles::fileWithExtensionWritesPathOnlyWhenAsked()
{
    const std::unique_ptr<QMimeData> data(UrlData({QStringLiteral("file:///x/photo.JPG")}));
    QString path = QStringLiteral("unchanged");
    // When no extension matches, the path argument is left as it was.
    QVERIFY(!CmnDroppedFileWithExtension(data.get(), {QStringLiteral("png")}, &path));
    QCOMPARE(path, QStringLiteral("unchanged"));
    // Matching ignores case: "JPG" is found through "jpg", and the path comes back with its
    // original capitals.
    QVERIFY(CmnDroppedFileWithExtension(data.get(), {QStringLiteral("png"), QStringLiteral("jpg")}, &path));
    QCOMPARE(path, QStringLiteral("/x/photo.JPG"));
    // The path pointer is optional; without one, only the yes-or-no answer comes back.
    QVERIFY(CmnDroppedFileWithExtension(data.get(), {QStringLiteral("jpg")}));
    // Null mime data simply gives false.
    QVERIFY(!CmnDroppedFileWithExtension(nullptr, {QStringLiteral("jpg")}, &path));
}

void TestCmnDroppedFiles::textIsNotAFile()
{
    QMimeData data;
    // Plain text is not a URL list, even when it reads like a file URL, so no file is found.
    data.setText(QStringLiteral("file:///home/u/dogs.orv"));
    QVERIFY(!CmnDroppedFileWithExtension(&data, {QStringLiteral("orv")}));
}

void TestCmnDroppedFiles::dragMoveAcceptsAnyCopyDrag()
{
    const std::unique_ptr<QMimeData> data(UrlData({QStringLiteral("https://orvanta.example/a.txt")}));
    // The move helper accepts any drag that offers copy, even a web page with a non-document
    // extension, and switches the action to copy.
    QDragMoveEvent copy(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    CmnDragMoveAcceptCopy(&copy);
    QVERIFY(copy.isAccepted());
    QCOMPARE(copy.dropAction(), Qt::CopyAction);

    QDragMoveEvent move(QPoint(1, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The event is ignored first, so any acceptance can only come from the helper; a move-only
    // drag stays refused.
    move.ignore();
    CmnDragMoveAcceptCopy(&move);
    QVERIFY(!move.isAccepted());

    move.ignore();
    // CmnAcceptEvent accepts the event whatever actions it offers.
    CmnAcceptEvent(&move);
    QVERIFY(move.isAccepted());
}

QTEST_MAIN(TestCmnDroppedFiles)
#include "tst_cmndroppedfiles.moc"
