#include "cmnwindowinputhold.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// The hold of a window's input while it works: what the user does to the
// window's widgets goes unheard, a close still arrives, another window stays
// live, and all is heard again once the hold ends.
class TestCmnWindowInputHold : public QObject
{
    Q_OBJECT
private slots:
    void inputToTheWindowGoesUnheard_data();
    void inputToTheWindowGoesUnheard();
    void closeStillArrives();
};

namespace {

// A window with a button and a line, and what they heard.
class CHeldWindow : public QWidget
{
public:
    CHeldWindow()
    {
        auto *layout = new QVBoxLayout(this);
        m_Button = new QPushButton(QStringLiteral("&Title"));
        m_Line = new QLineEdit;
        layout->addWidget(m_Button);
        layout->addWidget(m_Line);
    }

    QPushButton *m_Button;
    QLineEdit *m_Line;
    int m_Closes = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++m_Closes;
        event->ignore();
    }
};

enum class EInput { Click, Key };

// The input given to the window; whether the window heard it.
bool GiveInput(CHeldWindow &window, EInput input)
{
    const QSignalSpy clicked(window.m_Button, &QPushButton::clicked);
    window.m_Line->clear();
    switch (input) {
    case EInput::Click:
        QTest::mouseClick(window.m_Button, Qt::LeftButton);
        return clicked.count() > 0;
    case EInput::Key:
        window.m_Line->setFocus();
        QTest::keyClicks(window.m_Line, QStringLiteral("Rex"));
        return !window.m_Line->text().isEmpty();
    }
    return false;
}

} // namespace

void TestCmnWindowInputHold::inputToTheWindowGoesUnheard_data()
{
    QTest::addColumn<EInput>("input");
    QTest::newRow("click") << EInput::Click;
    QTest::newRow("typing") << EInput::Key;
}

void TestCmnWindowInputHold::inputToTheWindowGoesUnheard()
{
    QFETCH(EInput, input);
    CHeldWindow window;
    CHeldWindow other;
    for (QWidget *shown : {static_cast<QWidget *>(&window), static_cast<QWidget *>(&other)}) {
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(GiveInput(window, input));

    auto hold = std::make_unique<CCmnWindowInputHold>(&window);
    QVERIFY(!GiveInput(window, input));
    if (input == EInput::Click)
        QVERIFY(GiveInput(other, input));
    hold.reset();
    QVERIFY(GiveInput(window, input));
}

void TestCmnWindowInputHold::closeStillArrives()
{
    CHeldWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const CCmnWindowInputHold hold(&window);
    QCoreApplication::postEvent(window.windowHandle(), new QCloseEvent);
    QTRY_COMPARE(window.m_Closes, 1);
}

QTEST_MAIN(TestCmnWindowInputHold)
#include "tst_cmnwindowinputhold.moc"
