/*
 * Builds the host's stack, selector and top bar from the kind registrations, then routes every
 * activation, enabling and document change to the interfaces. Registrations map kinds to interface
 * names. CreateInterfaces makes one interface per distinct name through the CreateInterface
 * factory and stores the interface's index in each registration. The tool bar entries and menus
 * are kept in lists parallel to m_Interfaces, so one index reaches all three. The selector's rows
 * follow the registrations, so a row is a registration index. Activation and broadcasts hold the
 * slot blocker, so selector changes made meanwhile do not activate again.
 */
#include "cmninterfacehostwidget.h"

#include "cmnboxlayout.h"
#include "cmncombobox.h"
#include "cmninterface.h"
#include "cmnstackedwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>

// The blocker lasts for the whole loop, so a selector change made while any interface is handled
// finds the slots blocked and is ignored.
template <typename Operation>
void CCmnInterfaceHostWidget::Broadcast(Operation operation)
{
    const CCmnSlotBlocker blocker(this);
    for (const QSharedPointer<CCmnInterface> &face : std::as_const(m_Interfaces))
        operation(*face);
}

// No layout is passed to the base; CreateInterfaces builds the layout.
CCmnInterfaceHostWidget::CCmnInterfaceHostWidget(QWidget *parent)
    : CCmnWidget(nullptr, parent)
{
}

// The interfaces go before the widgets they made, which the stack still owns.
CCmnInterfaceHostWidget::~CCmnInterfaceHostWidget() = default;

// Appended as given: a kind registered twice keeps both rows, but ActivateKind finds only the
// first. The interface index is set later, by CreateInterfaces.
void CCmnInterfaceHostWidget::RegisterKind(const QString &label, const QString &interfaceName, const QString &kind)
{
    CCmnInterfaceKindRegistration registration;
    registration.m_Label = label;
    registration.m_InterfaceName = interfaceName;
    registration.m_Kind = kind;
    m_Registrations.append(registration);
}

void CCmnInterfaceHostWidget::CreateInterfaces(const QList<CCmnLayoutItem> &extraTopBarItems)
{
    // Runs once: a second call would build a second stack and layout.
    Q_ASSERT(!m_Stack);
    m_Stack = new CCmnStackedWidget(this);
    m_InterfaceIndexByName.clear();

    for (CCmnInterfaceKindRegistration &registration : m_Registrations) {
        // Kinds that share an interface name reuse the index stored for the first of them, so the
        // factory runs once per name.
        int index = m_InterfaceIndexByName.value(registration.m_InterfaceName, -1);
        if (index < 0) {
            const QSharedPointer<CCmnInterface> created = CreateInterface(registration.m_InterfaceName, m_Stack);
            // A name the factory returns null for is still stored, with -1, so it is not tried
            // again and its kinds never activate.
            if (created) {
                created->CreateWidgets();
                // The index is taken before the append. Each interface appends exactly one element
                // to m_Interfaces, m_ToolBarEntries and m_InterfaceMenus, which keeps the three
                // lists aligned.
                index = int(m_Interfaces.size());
                m_Interfaces.append(created);
                // An interface without a widget adds no page; activating it leaves the stack on
                // its current page.
                if (QWidget *widget = created->GetWidget())
                    m_Stack->addWidget(widget);
                m_ToolBarEntries.append(created->GetToolBarEntries());
                m_InterfaceMenus.append(created->GetMenus());
            }
            m_InterfaceIndexByName.insert(registration.m_InterfaceName, index);
        }
        registration.m_InterfaceIndex = index;
    }

    // The empty page goes in last. It is shown until the first activation, and again whenever the
    // host is disabled.
    m_EmptyPage = new QLabel(QString(), m_Stack);
    m_Stack->addWidget(m_EmptyPage);
    m_Stack->setCurrentWidget(m_EmptyPage);
    // m_Enabled is false by default, so the stack starts disabled until
    // SetInterfacesEnabled(true).
    m_Stack->setEnabled(m_Enabled);

    // A selector is made only when more than one kind is registered. Its rows are the
    // registrations in order.
    if (m_Registrations.size() > 1) {
        m_Selector = new CCmnComboBox(this);
        m_Selector->setEnabled(false);
        m_Selector->setToolTip(tr("Select the type of form shown"));
        m_Selector->setMaxVisibleItems(20);
        for (const CCmnInterfaceKindRegistration &registration : std::as_const(m_Registrations))
            m_Selector->addItem(registration.m_Label);
        // Connected after the rows are added, so the first addItem, which moves the index from -1
        // to 0, does not activate anything.
        connect(m_Selector, &QComboBox::currentIndexChanged, this,
                &CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector);
    }

    auto *startLayout = new QHBoxLayout;
    startLayout->setContentsMargins(0, 0, 0, 0);
    if (m_Selector)
        startLayout->addWidget(m_Selector);
    CmnAddSimpleItemsToBoxLayout(startLayout, extraTopBarItems);

    auto *topBar = new QHBoxLayout;
    topBar->setContentsMargins(0, 0, 0, 0);
    topBar->addWidget(new CCmnWidget(startLayout, this));
    // Two passes over the same entries: left-aligned widgets first, then a stretch, then the
    // right-aligned ones, each group in interface order.
    for (const bool rightAligned : {false, true}) {
        if (rightAligned)
            topBar->addStretch(1);
        for (const QList<CCmnInterfaceToolBarEntry> &entries : std::as_const(m_ToolBarEntries)) {
            for (const CCmnInterfaceToolBarEntry &entry : entries) {
                if (entry.m_RightAligned != rightAligned || !entry.m_Widget)
                    continue;
                // Hidden until a kind of its interface is activated.
                entry.m_Widget->hide();
                topBar->addWidget(entry.m_Widget);
            }
        }
    }

    // The top bar sits above; the stack takes all extra height.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topBar, 0);
    layout->addWidget(m_Stack, 1);
}

// Only stored; the menus are filled at the next activation, or when the host is disabled.
void CCmnInterfaceHostWidget::SetMenuTargets(const QHash<QString, QMenu *> &menus,
                                             const QHash<QString, QList<CCmnMenuEntry>> &ownEntries)
{
    m_ApplicationMenus = menus;
    m_OwnMenuEntries = ownEntries;
}

int CCmnInterfaceHostWidget::ActivateKind(const QString &kind)
{
    int registrationIndex = -1;
    for (int i = 0; i < m_Registrations.size(); ++i) {
        if (m_Registrations.at(i).m_Kind == kind) {
            registrationIndex = i;
            break;
        }
    }
    if (registrationIndex < 0)
        return -1;
    const CCmnInterfaceKindRegistration &registration = m_Registrations.at(registrationIndex);
    const int interfaceIndex = registration.m_InterfaceIndex;
    // A registration whose interface the factory did not make carries -1 and is refused here, with
    // nothing changed.
    if (interfaceIndex < 0 || interfaceIndex >= m_Interfaces.size())
        return -1;
    const QSharedPointer<CCmnInterface> &activated = m_Interfaces.at(interfaceIndex);
    // The interface may still refuse the kind; up to here, nothing on the host has changed.
    if (!activated->ActivateKind(kind, registration.m_Label))
        return -1;
    m_CurrentInterfaceName = registration.m_InterfaceName;

    // The entry lists are indexed like m_Interfaces. Only widgets of the activated interface that
    // CmnInterfaceKindsMatch accepts for this kind stay visible; every other interface's widgets
    // are hidden.
    for (int i = 0; i < m_ToolBarEntries.size(); ++i) {
        for (const CCmnInterfaceToolBarEntry &entry : std::as_const(m_ToolBarEntries.at(i))) {
            if (entry.m_Widget)
                entry.m_Widget->setVisible(i == interfaceIndex && CmnInterfaceKindsMatch(entry.m_Kinds, kind));
        }
    }

    // Each named application menu is rebuilt from scratch: the activated interface's entries for
    // that menu name and kind first, then the menu's own entries.
    for (auto it = m_ApplicationMenus.constBegin(); it != m_ApplicationMenus.constEnd(); ++it) {
        QMenu *menu = it.value();
        if (!menu)
            continue;
        menu->clear();
        for (const CCmnInterfaceMenu &record : std::as_const(m_InterfaceMenus.at(interfaceIndex))) {
            if (record.m_MenuName == it.key() && CmnInterfaceKindsMatch(record.m_Kinds, kind))
                CmnAddMenuEntries(menu, record.m_Entries, true);
        }
        CmnAddMenuEntries(menu, m_OwnMenuEntries.value(it.key()), true);
    }

    if (QWidget *widget = activated->GetWidget())
        m_Stack->setCurrentWidget(widget);
    // SetActive is called only where the state changes, so the previous interface gets false and
    // the new one true, once each.
    for (const QSharedPointer<CCmnInterface> &face : std::as_const(m_Interfaces)) {
        const bool active = face == activated;
        if (face->IsActive() != active)
            face->SetActive(active);
    }
    // The subclass hook runs last, once the widgets, menus and flags all show the new kind.
    KindActivated(m_CurrentInterfaceName, kind);
    return registrationIndex;
}

void CCmnInterfaceHostWidget::SelectKind(const QString &kind, bool fallBackToFirst, bool force)
{
    QString currentKind;
    // The kind is asked of the current interface, so after DeactivateAll the current kind reads as
    // empty and any named kind goes through.
    const int currentIndex = InterfaceIndex(m_CurrentInterfaceName);
    if (!m_CurrentInterfaceName.isEmpty() && currentIndex >= 0)
        currentKind = m_Interfaces.at(currentIndex)->CurrentKind();
    // E.g. with PEDIGREE shown, selecting PEDIGREE without force returns at once; with force, the
    // tool bar, menus and flags are rebuilt anyway.
    if (!force && kind == currentKind)
        return;

    // The selector moved below must not activate a second time.
    const CCmnSlotBlocker blocker(this);
    int registrationIndex = ActivateKind(kind);
    // The fallback uses the first registration. If that fails too, the selector keeps its row.
    if (registrationIndex < 0 && fallBackToFirst && !m_Registrations.isEmpty())
        registrationIndex = ActivateKind(m_Registrations.first().m_Kind);
    if (m_Selector && registrationIndex >= 0)
        m_Selector->setCurrentIndex(registrationIndex);
}

// Needs CreateInterfaces first, since m_Stack is used.
bool CCmnInterfaceHostWidget::SetInterfacesEnabled(bool enabled)
{
    // An unchanged state returns false and touches nothing.
    if (enabled == m_Enabled)
        return false;
    m_Enabled = enabled;
    if (m_Selector)
        m_Selector->setEnabled(enabled);
    m_Stack->setEnabled(enabled);
    // Disabling strips the interfaces' entries from the application menus, leaving only each
    // menu's own entries.
    if (!enabled) {
        for (auto it = m_ApplicationMenus.constBegin(); it != m_ApplicationMenus.constEnd(); ++it) {
            if (QMenu *menu = it.value()) {
                menu->clear();
                CmnAddMenuEntries(menu, m_OwnMenuEntries.value(it.key()), false);
            }
        }
    }
    // Also when enabling: the entries come back with the next activation.
    HideAllToolBarEntries();
    for (const QSharedPointer<CCmnInterface> &face : std::as_const(m_Interfaces)) {
        if (face->IsEnabled() != enabled)
            face->SetEnabled(enabled);
    }
    // Disabled, the host shows the empty page and no interface stays active. The current interface
    // name is kept, so UpdateCurrentControls still reaches that interface.
    if (!enabled) {
        m_Stack->setCurrentWidget(m_EmptyPage);
        for (const QSharedPointer<CCmnInterface> &face : std::as_const(m_Interfaces)) {
            if (face->IsActive())
                face->SetActive(false);
        }
    }
    return true;
}

// Only the kinds and the current name are cleared here; the host leaves the active flags, the
// stack's page and the menus as they are.
void CCmnInterfaceHostWidget::DeactivateAll()
{
    Broadcast([](CCmnInterface &face) { face.Deactivate(); });
    m_CurrentInterfaceName.clear();
}

// Refreshes only the interface last activated; does nothing before any activation or after
// DeactivateAll.
void CCmnInterfaceHostWidget::UpdateCurrentControls()
{
    const int index = InterfaceIndex(m_CurrentInterfaceName);
    if (m_CurrentInterfaceName.isEmpty() || index < 0)
        return;
    const CCmnSlotBlocker blocker(this);
    m_Interfaces.at(index)->UpdateControls();
}

// Collected anew on each call, in creation order, from every interface, active or not.
QList<QAction *> CCmnInterfaceHostWidget::DocumentCommands() const
{
    QList<QAction *> commands;
    for (const QSharedPointer<CCmnInterface> &face : m_Interfaces)
        commands << face->DocumentCommands();
    return commands;
}

QList<QWidget *> CCmnInterfaceHostWidget::DocumentControls() const
{
    QList<QWidget *> controls;
    for (const QSharedPointer<CCmnInterface> &face : m_Interfaces)
        controls << face->DocumentControls();
    return controls;
}

void CCmnInterfaceHostWidget::SetPageSetup(const QSharedPointer<CCmnPageSetup> &pageSetup)
{
    Broadcast([&](CCmnInterface &face) { face.SetPageSetup(pageSetup); });
}

void CCmnInterfaceHostWidget::SetThemes(const QSharedPointer<CCmnThemeSet> &themes)
{
    Broadcast([&](CCmnInterface &face) { face.SetThemes(themes); });
}

void CCmnInterfaceHostWidget::ResetComponentSettings()
{
    Broadcast([](CCmnInterface &face) { face.ResetComponentSettings(); });
}

void CCmnInterfaceHostWidget::SetComponentSettings(const QSharedPointer<CCmnComponentSettings> &settings)
{
    Broadcast([&](CCmnInterface &face) { face.SetComponentSettings(settings); });
}

void CCmnInterfaceHostWidget::ResetStickyStates()
{
    Broadcast([](CCmnInterface &face) { face.ResetStickyStates(); });
}

void CCmnInterfaceHostWidget::SetStickyState(const QSharedPointer<CCmnComponentStickyState> &state)
{
    Broadcast([&](CCmnInterface &face) { face.SetStickyState(state); });
}

void CCmnInterfaceHostWidget::UpdateTexts()
{
    Broadcast([](CCmnInterface &face) { face.UpdateTexts(); });
}

void CCmnInterfaceHostWidget::HandleRegRecordNotification(CCmnReg *reg, int recordId, int code)
{
    Broadcast([&](CCmnInterface &face) { face.HandleRegRecordNotification(reg, recordId, code); });
}

// Unlike Broadcast, this runs without the slot blocker; it is virtual so a subclass can add to it.
void CCmnInterfaceHostWidget::RelayoutAll()
{
    for (const QSharedPointer<CCmnInterface> &face : std::as_const(m_Interfaces))
        face->Relayout();
}

// Ignores index changes made while the host's slots are blocked, such as the selector moves made
// by SelectKind. It also ignores rows outside the registrations, such as -1 from an emptied combo.
void CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector(int index)
{
    if (SlotsBlocked() || index < 0 || index >= m_Registrations.size())
        return;
    const CCmnSlotBlocker blocker(this);
    ActivateKind(m_Registrations.at(index).m_Kind);
}

// With this base version, every registration gets -1 and no kind can be activated.
QSharedPointer<CCmnInterface> CCmnInterfaceHostWidget::CreateInterface(const QString &, QWidget *)
{
    return {};
}

void CCmnInterfaceHostWidget::KindActivated(const QString &, const QString &) {}

// Used when the enabled state changes; ActivateKind later shows again the entries that match.
void CCmnInterfaceHostWidget::HideAllToolBarEntries()
{
    for (const QList<CCmnInterfaceToolBarEntry> &entries : std::as_const(m_ToolBarEntries)) {
        for (const CCmnInterfaceToolBarEntry &entry : entries) {
            if (entry.m_Widget)
                entry.m_Widget->hide();
        }
    }
}
