/*
 * Checks CCmnFormBox's property model on a three-level box tree: the defaults a new box resolves
 * to, inheritance from parent to child, the dirty flag set by setters, reaching split settings
 * through their owner, inset sizes, fill modes and font-size arithmetic. Each test builds its own
 * CBoxFixture, so no state carries from one test to the next. The data-driven tests pair a _data
 * method, which fills named rows, with a method that fetches each row's columns by name.
 */
#include "cmnform.h"
#include "cmnformbox.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

// A form of a root with a child and a grandchild on a scene.
class CBoxFixture
{
public:
    // Builds the chain root, child, grandchild: each box after the root is added under the one
    // before it, so the child sits one level below the root and the grandchild two.
    CBoxFixture()
        : m_Form(QPointF(0, 0), QSizeF(1000, 500), QSizeF(100, 100))
    {
        // Once added, the page item belongs to the scene, which deletes it; m_Scene is declared
        // before m_Form, so it is destroyed after the form and the boxes.
        m_Scene.addItem(m_Page);
        m_Root = m_Form.AddRootBox(1, m_Page, 1, 1, 0);
        m_Child = m_Form.AddChildBox(m_Root, 2, 0, 0);
        m_Grandchild = m_Form.AddChildBox(m_Child, 3, 0, 0);
    }

    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem;
    CCmnForm m_Form;
    QSharedPointer<CCmnFormBox> m_Root;
    QSharedPointer<CCmnFormBox> m_Child;
    QSharedPointer<CCmnFormBox> m_Grandchild;
};

class TestCmnFormBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void newBoxResolvesToDefaults();
    void inheritedPropertiesFollowTheChain();
    void setterStoresAPrivateCopyAndMarksDirty();
    void contentSettersMarkDirtyOnlyOnChange();
    void findSplitSettingsReachesTheOwner();
    void insetsCountTheBorderOnlyWithALine_data();
    void insetsCountTheBorderOnlyWithALine();
    void isFilledFollowsTheActiveMode_data();
    void isFilledFollowsTheActiveMode();
    void textPixelSize();
    void scaleFontSize_data();
    void scaleFontSize();
};

void TestCmnFormBox::newBoxResolvesToDefaults()
{
    CBoxFixture fixture;
    const CCmnFormBox &box = *fixture.m_Child;
    QCOMPARE(box.GetBorderColor(), QColor(Qt::black));
    QCOMPARE(box.GetFillColor(), QColor(Qt::transparent));
    QCOMPARE(box.GetFillStyle(), (CCmnFormBoxFillStyle{0, 100}));
    QCOMPARE(box.GetPicturePos().m_Scaling, 100);
    QCOMPARE(box.GetTextColor(), QColor(Qt::black));
    // Compares addresses: with no split settings of its own, the box hands back the shared default
    // object itself rather than a copy.
    QCOMPARE(&box.GetSplitSettings(), &CmnDefaultFormBoxSplitSettings());
    // Z follows depth in the tree: the child, one level down, gets 1 and the grandchild gets 2.
    QCOMPARE(box.Z(), 1.0);
    QCOMPARE(fixture.m_Grandchild->Z(), 2.0);
    // A freshly added box starts out dirty.
    QVERIFY(box.IsDirty());
}

void TestCmnFormBox::inheritedPropertiesFollowTheChain()
{
    CBoxFixture fixture;
    fixture.m_Root->SetTextColor(Qt::darkRed);
    fixture.m_Child->SetInherited(CmnFormBoxTextColor);
    fixture.m_Grandchild->SetInherited(CmnFormBoxTextColor);
    // Both descendants inherit, so the grandchild's lookup passes through the child to reach the
    // root's dark red.
    QCOMPARE(fixture.m_Grandchild->GetTextColor(), QColor(Qt::darkRed));

    // Setting its own value stops the grandchild inheriting, but the child still inherits and
    // still resolves to the root's colour.
    fixture.m_Grandchild->SetTextColor(Qt::green);
    QCOMPARE(fixture.m_Grandchild->GetTextColor(), QColor(Qt::green));
    QCOMPARE(fixture.m_Child->GetTextColor(), QColor(Qt::darkRed));

    // A root has no parent to inherit from: it answers with the default.
    fixture.m_Root->SetInherited(CmnFormBoxTextColor);
    // The child still inherits, so it now resolves through the root to the black default.
    QCOMPARE(fixture.m_Child->GetTextColor(), QColor(Qt::black));
}

void TestCmnFormBox::setterStoresAPrivateCopyAndMarksDirty()
{
    CBoxFixture fixture;
    CCmnFormBox &box = *fixture.m_Child;
    // Cleared first, so that only the setter below can raise the flag.
    box.SetDirty(false);
    CCmnFormBoxBorderStyle style{CCmnMetric(0, 0.05), 1, 1};
    box.SetBorderStyle(style);
    // Changing the local after the call leaves the box's value at 1, which shows the setter stored
    // its own copy.
    style.m_LineStyle = 3;
    QCOMPARE(box.GetBorderStyle().m_LineStyle, 1);
    // Setting a value switches the property to its own mode, away from inheritance.
    QCOMPARE(box.PropertyMode(CmnFormBoxBorderStyle), qint32(CmnFormBoxPropertyOwn));
    QVERIFY(box.IsDirty());
    box.SetDirty(false);
    box.SetBorderStyle(box.GetBorderStyle()); // unchanged value: still dirty
    QVERIFY(box.IsDirty());
}

void TestCmnFormBox::contentSettersMarkDirtyOnlyOnChange()
{
    CBoxFixture fixture;
    CCmnFormBox &box = *fixture.m_Child;
    box.SetText(QStringLiteral("Rex"));
    box.SetDirty(false);
    // None of these calls sets the dirty flag; the first repeats the text the box already holds.
    box.SetText(QStringLiteral("Rex"));
    box.SetToolTip(QString());
    box.SetShowPlaceholder(true);
    box.SetPicture(CCmnPicture());
    QVERIFY(!box.IsDirty());
    // A tool tip that differs from the current one does set it.
    box.SetToolTip(QStringLiteral("Click to set the logo"));
    QVERIFY(box.IsDirty());
}

void TestCmnFormBox::findSplitSettingsReachesTheOwner()
{
    CBoxFixture fixture;
    // A new child has no split settings of its own.
    QVERIFY(!fixture.m_Child->HasSplitSettings());
    CCmnFormBoxSplitSettings split;
    split.m_Horizontal = true;
    fixture.m_Root->SetSplitSettings(split);
    fixture.m_Child->SetInherited(CmnFormBoxSplitSettings);
    // Reached through inheritance, the pointer is the root's own settings object, so writing
    // through it changes the root.
    CCmnFormBoxSplitSettings *found = fixture.m_Child->FindSplitSettings();
    QVERIFY(found);
    found->m_Gap = CCmnMetric(0, 0.5);
    QCOMPARE(fixture.m_Root->GetSplitSettings().m_Gap, CCmnMetric(0, 0.5));
    // HasSplitSettings stays false for the grandchild, which was never set to inherit split
    // settings.
    QVERIFY(!fixture.m_Grandchild->HasSplitSettings());
}

void TestCmnFormBox::insetsCountTheBorderOnlyWithALine_data()
{
    QTest::addColumn<qint32>("lineStyle");
    QTest::addColumn<QSizeF>("insets");
    // Worked sizes at 100 dpi, with kind-0 metrics scaling by the dpi: width is 20 of left padding
    // plus 10 of right padding (0.1); a solid 0.05 line adds 5 on each side, so 10 in width and 10
    // in height, since this padding has no top or bottom.
    QTest::newRow("no line") << qint32(Qt::NoPen) << QSizeF(20 + 10, 0);
    QTest::newRow("solid line") << qint32(Qt::SolidLine) << QSizeF(20 + 10 + 10, 10);
}

void TestCmnFormBox::insetsCountTheBorderOnlyWithALine()
{
    QFETCH(qint32, lineStyle);
    QFETCH(QSizeF, insets);
    CBoxFixture fixture;
    CCmnFormBox &box = *fixture.m_Child;
    box.SetBorderStyle({CCmnMetric(0, 0.05), 0, lineStyle});
    CCmnFormBoxRectExtents padding;
    padding.m_Left = CCmnMetric(1, 2.54 * 0.2); // 20 units at 100 dpi
    padding.m_Right = CCmnMetric(0, 0.1);
    box.SetPadding(padding);
    QCOMPARE(box.GetInsetSize(QSizeF(100, 100)), insets);
    // GetLeftInset takes a dpi: at 200 the left padding doubles to 40 and a solid border adds 10,
    // giving 40 or 50; the formula takes the right padding (0.1 × 200) and the border's right side
    // away from twice the row's width.
    QCOMPARE(box.GetLeftInset(200), insets.width() * 2 - 0.1 * 200 - (lineStyle ? 10 : 0));
}

void TestCmnFormBox::isFilledFollowsTheActiveMode_data()
{
    QTest::addColumn<qint32>("options");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<bool>("filled");
    // The last AddChildBox argument selects the fill mode, as the row names read; in the last row
    // an empty text with a tool tip still counts as filled.
    QTest::newRow("always") << 0 << QString() << QString() << true;
    QTest::newRow("never, even with text") << 4 << QStringLiteral("Rex") << QString() << false;
    QTest::newRow("with content, empty") << 6 << QString() << QString() << false;
    QTest::newRow("with content, text") << 2 << QStringLiteral("Rex") << QString() << true;
    QTest::newRow("with content, placeholder") << 2 << QString() << QStringLiteral("Click") << true;
}

void TestCmnFormBox::isFilledFollowsTheActiveMode()
{
    QFETCH(qint32, options);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    QFETCH(bool, filled);
    CBoxFixture fixture;
    // A fresh box is added with the row's options as its last argument, so the fixture's child
    // plays no part in the result.
    const QSharedPointer<CCmnFormBox> box = fixture.m_Form.AddChildBox(fixture.m_Root, 9, 0, options);
    box->SetText(text);
    box->SetToolTip(toolTip);
    QCOMPARE(box->IsFilled(), filled);
}

void TestCmnFormBox::textPixelSize()
{
    CCmnForm form(QPointF(0, 0), QSizeF(100, 100), QSizeF(300, 300));
    QGraphicsScene scene;
    auto *page = new QGraphicsRectItem;
    scene.addItem(page);
    const QSharedPointer<CCmnFormBox> root = form.AddRootBox(1, page, 1, 1, 0);
    root->SetTextFace(QStringLiteral("DejaVu Serif;12;"));
    // A text scale of 0.25 enlarges the face's size by a quarter.
    root->SetTextScale(0.25);
    QCOMPARE(root->GetTextPixelSize(), 62); // 12 / 72 x 1.25 x 300 = 62.5
    root->SetTextFace(QStringLiteral("DejaVu Serif;;"));
    root->SetTextSize(QStringLiteral(";16;"));
    // With no size in the face, the size comes from the text size ';16;', and scale 0 leaves it as
    // it is: 16 / 72 × 300 = 66.7, truncated to 66 just as 62.5 was truncated to 62.
    root->SetTextScale(0);
    QCOMPARE(root->GetTextPixelSize(), 66);
}

void TestCmnFormBox::scaleFontSize_data()
{
    QTest::addColumn<QString>("descriptor");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("scaled");
    // 11 × 160 % = 17.6 rounds to 18, and 10 × 140 % = 14; only the second field of the
    // semicolon-separated descriptor changes, and an empty one stays empty.
    QTest::newRow("17.6 rounds to 18") << QStringLiteral(";11;") << 160 << QStringLiteral(";18;");
    QTest::newRow("other parts kept") << QStringLiteral("Georgia;10;Bold;x") << 140
                                      << QStringLiteral("Georgia;14;Bold;x");
    QTest::newRow("unset size stays") << QStringLiteral("Georgia;;") << 140 << QStringLiteral("Georgia;;");
}

void TestCmnFormBox::scaleFontSize()
{
    QFETCH(QString, descriptor);
    QFETCH(int, percent);
    QFETCH(QString, scaled);
    QCOMPARE(CmnScaleFontSize(descriptor, percent), scaled);
}

QTEST_MAIN(TestCmnFormBox)
#include "tst_cmnformbox.moc"
