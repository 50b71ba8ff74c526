/*
 * Checks the file-chooser entry points and the scripted scopes the tests use to answer them. While
 * a CTestFileChooserScope lives, the open, save and folder calls go to it, return its one scripted
 * answer and are recorded in call order. Scopes nest: an inner scope takes every request until it
 * ends, and then the outer one answers again. With an empty TCmnFileChooser set, the save call
 * opens the toolkit's real QFileDialog instead, which a zero-delay timer fills in and accepts.
 */
#include "cmnfilechooser.h"
#include "testfilechooserscope.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestCmnFileChooser : public QObject
{
    Q_OBJECT
private slots:
    void requestsReachTheChooser();
    void scopesRestoreTheOuterChooser();
    void toolkitDialogGivesABareNameTheChosenType_data();
    void toolkitDialogGivesABareNameTheChosenType();
};

void TestCmnFileChooser::requestsReachTheChooser()
{
    // The scope gives this one path back for every request of any kind, so the open, save and
    // folder calls below all return it.
    CTestFileChooserScope recorder(QStringLiteral("/home/u/a.orv"));
    const QString filter = QStringLiteral("Orvanta files (*.orv)");
    QCOMPARE(CmnGetOpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/home/u"), filter),
             QStringLiteral("/home/u/a.orv"));
    QCOMPARE(CmnGetSaveFileName(nullptr, QStringLiteral("Save As"), QString(), filter),
             QStringLiteral("/home/u/a.orv"));
    QCOMPARE(CmnGetExistingDirectory(nullptr, QStringLiteral("Folder"), QStringLiteral("/media")),
             QStringLiteral("/home/u/a.orv"));

    // Requests are kept in call order, so index 0 is the open, 1 the save and 2 the folder
    // request.
    QCOMPARE(recorder.Requests().size(), 3);
    const CCmnFileChooserRequest &open = recorder.Requests().at(0);
    QCOMPARE(open.m_Kind, CCmnFileChooserRequest::OpenFile);
    QCOMPARE(open.m_Caption, QStringLiteral("Open"));
    QCOMPARE(open.m_Folder, QStringLiteral("/home/u"));
    QCOMPARE(open.m_Filter, filter);
    QCOMPARE(recorder.Requests().at(1).m_Kind, CCmnFileChooserRequest::SaveFile);
    QCOMPARE(recorder.Requests().at(1).m_Caption, QStringLiteral("Save As"));
    const CCmnFileChooserRequest &folder = recorder.Requests().at(2);
    QCOMPARE(folder.m_Kind, CCmnFileChooserRequest::Folder);
    QCOMPARE(folder.m_Folder, QStringLiteral("/media"));
    // A folder request carries no filter, even though the other two kinds were given one.
    QCOMPARE(folder.m_Filter, QString());
}

void TestCmnFileChooser::scopesRestoreTheOuterChooser()
{
    CTestFileChooserScope outer(QStringLiteral("outer"));
    {
        // The inner scope takes over, so this request is recorded by it alone and the outer
        // scope's count stays at zero.
        CTestFileChooserScope inner{QString()}; // a cancelled dialog
        QCOMPARE(CmnGetOpenFileName(nullptr, QString(), QString(), QString()), QString());
        QCOMPARE(outer.Requests().size(), 0);
    }
    // Once the inner scope is destroyed the outer one answers again, and this is the first request
    // it records.
    QCOMPARE(CmnGetOpenFileName(nullptr, QString(), QString(), QString()), QStringLiteral("outer"));
    QCOMPARE(outer.Requests().size(), 1);
}

void TestCmnFileChooser::toolkitDialogGivesABareNameTheChosenType_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");

    const QString text = QStringLiteral("Text files (*.txt)");
    const QString csv = QStringLiteral("CSV files (*.csv)");
    // A bare name takes the extension of the picked type, and an extension the user typed is kept
    // even when another type is picked: "herd.txt" under CSV stays "herd.txt".
    QTest::newRow("the type shown first") << text << "herd" << "herd.txt";
    QTest::newRow("another type picked") << csv << "herd" << "herd.csv";
    QTest::newRow("an extension typed stays") << csv << "herd.txt" << "herd.txt";
}

// The toolkit's own dialog, not a scripted chooser: the type picked in its list
// gives a bare name its extension, and is given back.
void TestCmnFileChooser::toolkitDialogGivesABareNameTheChosenType()
{
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty chooser makes the save call open the toolkit's own dialog; the old chooser is saved
    // so it can be put back for later tests.
    const TCmnFileChooser previous = CmnSetFileChooser(TCmnFileChooser());
    bool answered = false;
    // The save call blocks in the modal dialog's event loop, and a zero-delay timer is what runs
    // inside that loop to fill in and close the dialog.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // If no file dialog is modal yet, nothing is answered and answered stays false.
        if (!dialog)
            return;
        // Picked in the dialog's own list of types, as a user does.
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        // These are the object names the widget-based QFileDialog gives its list of types and its
        // name field.
        if (!types)
            return;
        const int index = types->findText(picked);
        types->setCurrentIndex(index);
        // What the list says when a user picks an entry.
        Q_EMIT types->activated(index);
        Q_EMIT types->textActivated(picked);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        answered = true;
        // Accepting closes the dialog, so CmnGetSaveFileName returns.
        static_cast<QDialog *>(dialog)->accept();
    });
    QString chosenType;
    const QString path = CmnGetSaveFileName(nullptr, QStringLiteral("Export"), folder.path(),
                                            QStringLiteral("Text files (*.txt);;CSV files (*.csv)"),
                                            QStringLiteral("txt"), &chosenType);
    // Restored before the checks, so a failing QCOMPARE, which returns early, cannot leave the
    // empty chooser in place.
    CmnSetFileChooser(previous);
    QVERIFY(answered);
    // Only the file name is compared, because the temporary folder's path differs on each run.
    QCOMPARE(QFileInfo(path).fileName(), written);
    QCOMPARE(chosenType, picked);
}

QTEST_MAIN(TestCmnFileChooser)
#include "tst_cmnfilechooser.moc"
