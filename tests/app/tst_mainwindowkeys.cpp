#include "bioregrecordgeneraltab.h"
#include "bioregrecordtabdialog.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnlineedit.h"
#include "cmntabwidget.h"
#include "cmntextedit.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "testdialogrunnerscope.h"
#include "testsettingsscope.h"

#include <QApplication>
#include <QTest>

#include <memory>

class TestMainWindowKeys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void explore();

private:
    std::unique_ptr<CTestSettingsScope> m_Settings;
};

void TestMainWindowKeys::initTestCase()
{
    CCmnAppDescriptor descriptor;
    FillAppDescriptor(descriptor);
    CmnInitFramework(descriptor);
}

void TestMainWindowKeys::init()
{
    m_Settings = std::make_unique<CTestSettingsScope>();
    CreateProgramSettings();
}

void TestMainWindowKeys::cleanup()
{
    DestroyProgramSettings();
    m_Settings.reset();
}

void TestMainWindowKeys::explore()
{
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(OrvNewDocument(window, true));
    window.DocumentWidget()->Selector()->setCurrentIndex(0);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    const CTestDialogRunnerScope runner([&](QDialog &dialog) {
        auto &record = dynamic_cast<CBioRegRecordTabDialog &>(dialog);
        record.show();
        record.activateWindow();
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == record.windowHandle(); }))
            qDebug() << "never focused";
        if (!QTest::qWaitForWindowActive(&record))
            return int(QDialog::Rejected);
        qDebug() << "active" << record.isActiveWindow() << record.windowHandle()->isActive() << QGuiApplication::focusWindow() << record.windowHandle() << QApplication::activeWindow();
        QTabWidget *tabs = record.TabWidget();
        for (int i = 0; i < tabs->count(); ++i)
            qDebug() << "tab" << i << tabs->tabText(i);
        const auto edits = record.findChildren<CCmnTextEdit *>();
        qDebug() << "text edits" << edits.size();
        for (auto *e : edits)
            qDebug() << e->objectName() << tabs->indexOf(e->parentWidget()) << e->parentWidget()->metaObject()->className();
        qDebug() << "focus" << QApplication::focusWidget() << QApplication::activeWindow() << &record << record.focusWidget() << QApplication::focusWidget()->window();
        if (!edits.isEmpty()) {
            tabs->setCurrentWidget(edits.first()->window() == &record ? tabs->currentWidget() : nullptr);
            CCmnTextEdit *e = edits.last();
            for (QWidget *w = e; w; w = w->parentWidget()) if (tabs->indexOf(w) >= 0) tabs->setCurrentWidget(w);
            e->setFocus();
            qDebug() << "has" << e->hasFocus() << e->isVisible();
            QTest::keyClick(e, Qt::Key_Tab);
            qDebug() << "after tab" << QApplication::focusWidget() << e->toPlainText().toUtf8();
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Tab, Qt::ControlModifier);
            qDebug() << "after ctrl tab" << QApplication::focusWidget() << tabs->currentIndex() << e->toPlainText().toUtf8();
        }
        tabs->setCurrentIndex(0);
        auto *sex = record.GeneralTab()->SexComboBox();
        sex->setFocus();
        const int before = sex->currentIndex();
        QTest::keyClick(sex, Qt::Key_PageDown, Qt::ControlModifier);
        qDebug() << "sex" << before << sex->currentIndex() << "tab" << tabs->currentIndex() << QApplication::focusWidget();
        record.reject();
        return record.result();
    });
    forms.ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->click();
}

QTEST_MAIN(TestMainWindowKeys)
#include "tst_mainwindowkeys.moc"
