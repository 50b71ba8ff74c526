#pragma once

#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmnframework.h"
#include "cmngraphicsscene.h"
#include "cmnscenewidget.h"
#include "cmnsidepanelitem.h"
#include "cmnsystemsettings.h"
#include "cmnthemedform.h"
#include "cmnthemedforminterface.h"
#include "cmnthemedformsettings.h"
#include "cmnthemedformstickystate.h"
#include "cmnwhatsthistexts.h"
#include "themedformtesting.h"

#include <QGraphicsRectItem>
#include <QLabel>
#include <QMap>
#include <QTest>

// What the tests of the themed form view share: a view of two form kinds that
// builds real themed forms and reports what reaches them, and a fixture that
// builds its widgets under a parent and shows the pedigree kind.

// The framework, its system settings and the What's This texts, once for the
// test program.
inline void OrvInitThemedFormInterfaceTests()
{
    CmnInitFramework(CCmnAppDescriptor());
    CmnCreateSystemSettings();
    CmnLoadWhatsThisTexts();
}

const QString kPedigree = QStringLiteral("PEDIGREE");
const QString kUserName = QStringLiteral("Smith & Jones <UK>");
const QString kLongName = QStringLiteral("Brackenfield Champion Bloodlines Kennel Crest and Motto");
// The element that the test form cannot take in place.
const QString kRebuildElement = QStringLiteral("TEST-REBUILD");

// A themed form that reports what reaches it, and needs building again for
// one element.
class CTestForm : public CCmnThemedForm
{
public:
    using CCmnThemedForm::CCmnThemedForm;

    bool ApplyTheme(const QString &name, CCmnTheme &theme, const CCmnTheme &defaultTheme,
                    const CCmnThemedFormAutoParams *params, qint32 source) override
    {
        m_Applied << name;
        if (name == kRebuildElement || m_RebuildNames.contains(name))
            return true;
        return CCmnThemedForm::ApplyTheme(name, theme, defaultTheme, params, source);
    }
    void ApplyGrabs() override
    {
        ++m_Grabs;
        CCmnThemedForm::ApplyGrabs();
    }
    void RefreshBoxes(qint32 changeId) override
    {
        m_Refreshed << changeId;
        CCmnThemedForm::RefreshBoxes(changeId);
    }

    QStringList m_Applied;
    QStringList m_RebuildNames;
    int m_Grabs = 0;
    QList<qint32> m_Refreshed;
};

// The view as a form kind would drive it: two kinds with settings and state of
// their own, each built as a real themed form of root, header, content, footer
// and ornaments from the fallback theme.
class CTestInterface : public CCmnThemedFormInterface
{
public:
    CTestInterface(const QString &name, QWidget *parent, bool ownCheckBoxes = false)
        : CCmnThemedFormInterface(name, parent)
    {
        ThemeApplier().SetFallbackTheme(
            OrvTestSkeletonTheme({QStringLiteral("TEST-ROOT"), QStringLiteral("TEST-LEFTHEADER"),
                                  QStringLiteral("TEST-RIGHTHEADER"), QStringLiteral("TEST-LEFTFOOTER"),
                                  QStringLiteral("TEST-RIGHTFOOTER")}));
        for (const QString &kind : {kPedigree, QStringLiteral("COVERSHEET")}) {
            auto settings = QSharedPointer<CCmnThemedFormSettings>::create(true, 0.2, 0.1);
            settings->m_ShowLeftHeaderOrnament = true;
            settings->m_ShowRightHeaderOrnament = true;
            settings->m_ShowLeftFooterOrnament = true;
            m_Settings.insert(kind, settings);
            m_StickyStates.insert(kind, QSharedPointer<CCmnThemedFormStickyState>::create());
        }
        m_Names.m_Root = OrvTestBoxName(QStringLiteral("Background"), QStringLiteral("TEST-ROOT"));
        m_Names.m_HasHeader = true;
        m_Names.m_LeftHeaderOrnament = OrvTestBoxName(kUserName, QStringLiteral("TEST-LEFTHEADER"));
        m_Names.m_RightHeaderOrnament = OrvTestBoxName(kLongName, QStringLiteral("TEST-RIGHTHEADER"));
        m_Names.m_HasFooter = true;
        m_Names.m_LeftFooterOrnament = OrvTestBoxName(QStringLiteral("Signature"), QStringLiteral("TEST-LEFTFOOTER"));
        m_Names.m_RightFooterOrnament = OrvTestBoxName(QStringLiteral("Stamp"), QStringLiteral("TEST-RIGHTFOOTER"));
        m_SidePage = new QLabel(QStringLiteral("Pedigree of %1").arg(kUserName), parent);
        Screen().AddPage(m_SidePage);
        SetHasData(true);
        if (ownCheckBoxes) {
            for (const qint32 order : {200, 100}) {
                auto *box = new CCmnCheckBox(QStringLiteral("Own %1").arg(order), parent);
                m_OwnCheckBoxes.insert(order, box);
                SidePanel().AppendItem({CCmnSidePanelItem::CheckBoxes, false, order, QString(), nullptr, box, nullptr});
            }
        }
    }

    bool SupportsKind(const QString &kind) override { return m_Settings.contains(kind); }

    SKindSettings KindSettings(const QString &kind) const override
    {
        return {m_Settings.value(kind), m_StickyStates.value(kind)};
    }

    void PopulateScene(CCmnSceneWidget *sceneWidget, CCmnGraphicsScene *scene, ECmnSceneContextFlags context,
                       QGraphicsRectItem *pageItem) override
    {
        Q_UNUSED(scene)
        // Shown before any kind is: nothing to build.
        if (!CurrentSettings())
            return;
        const QRectF page = pageItem->rect();
        auto form = QSharedPointer<CTestForm>::create(
            page.topLeft(), page.size(), sceneWidget->GetPrinterResolution(), CurrentSettings(),
            qSharedPointerCast<CCmnThemedFormStickyState>(CurrentStickyState()), m_SidePage);
        form->BoxNames() = m_Names;
        form->m_RebuildNames = m_RebuildNames;
        CCmnThemedFormThemeApplier &themes = ThemeApplier();
        form->BuildBoxes(themes.GetCurrentTheme(), themes.GetFallbackTheme(), &themes.AutoParams(), pageItem);
        form->SetDesignMode(SidePanel().DesignMode());
        (void)form->ApplyTheme(QString(), themes.GetCurrentTheme(), themes.GetFallbackTheme(), &themes.AutoParams(), 0);
        form->ApplyGrabs();
        form->LayoutFormBoxes();
        m_Populated << std::make_pair(context, form);
        if (context == CmnSceneContextScreen)
            SetForm(form);
    }

    CTestForm *Form() const { return static_cast<CTestForm *>(CurrentForm().data()); }

    QHash<QString, QSharedPointer<CCmnThemedFormSettings>> m_Settings;
    QHash<QString, QSharedPointer<CCmnComponentStickyState>> m_StickyStates;
    CCmnThemedFormBoxNames m_Names;
    // Elements the forms cannot take in place.
    QStringList m_RebuildNames;
    QLabel *m_SidePage = nullptr;
    QMap<qint32, CCmnCheckBox *> m_OwnCheckBoxes;
    QList<std::pair<ECmnSceneContextFlags, QSharedPointer<CTestForm>>> m_Populated;
};

// A view under a parent widget, its widgets built, not yet showing anything.
class CFixture
{
public:
    explicit CFixture(const QString &name = QStringLiteral("testforminterface"), bool ownCheckBoxes = false)
        : m_Interface(name, &m_Parent, ownCheckBoxes)
    {
        m_Interface.CreateWidgets();
    }

    // Enabled and active on the pedigree kind: the screen form is built.
    void Show(const QString &label = QStringLiteral("Pedigree"))
    {
        m_Interface.SetEnabled(true);
        QVERIFY(m_Interface.ActivateKind(kPedigree, label));
        m_Interface.SetActive(true);
        QVERIFY(m_Interface.Form());
    }

    QWidget m_Parent;
    CTestInterface m_Interface;
};
