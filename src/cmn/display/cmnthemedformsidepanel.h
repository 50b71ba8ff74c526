#pragma once

#include "cmnsidepanelitem.h"

#include <QList>
#include <QObject>

#include <memory>

class CCmnCheckBox;
class CCmnFontCtrl;
class CCmnPushButton;
class CCmnThemedForm;
class ICmnThemedFormHost;
class CCmnThemeSet;
class CCmnThemesNamesComboBox;
class CCmnToolButton;
class CCmnWidget;
class CCmnSceneWidgetControls;
class QAction;
class QButtonGroup;
class QLabel;
class QScrollArea;
class QWidget;

// The right side panel of a themed form view: the mouse mode buttons, the design
// mode box, the theme label and list, the base font, the skeleton's settings
// commands (each an action with its push button; the ornaments also with the
// box that shows or hides them), and the panel's own show/hide action and
// button, whose state is remembered under the view's name. It names the
// settings commands after the current form's boxes and shows each control as
// the form and the design mode allow; what a settings command does is the box
// commands' job.
class CCmnThemedFormSidePanel : public QObject
{
public:
    // The settings commands of the form's skeleton.
    enum EProps {
        PropsDefault, PropsRoot, PropsHeader, PropsFooter,
        PropsLeftHeaderOrnament, PropsRightHeaderOrnament, PropsLeftFooterOrnament, PropsRightFooterOrnament,
        PropsCount
    };

    // The parent is the view that owns it; its controls go on the parent widget.
    CCmnThemedFormSidePanel(ICmnThemedFormHost &host, const QString &viewName, QWidget *parentWidget,
                            QObject *parent);
    // Remembers whether the panel was shown, under the view's name.
    ~CCmnThemedFormSidePanel() override;

    // Read by Build: items appended later are not shown.
    void AppendItem(const CCmnSidePanelItem &item) { m_Items.append(item); }
    // Gives the control the What's This text written for the name on the forms'
    // help page.
    void SetControlHelpName(QWidget *widget, const QString &name);
    // Lays out the panel from its items, the scene widget's controls among them;
    // the scrolling area that holds it.
    QWidget *Build(const CCmnSceneWidgetControls &sceneControls);
    void FillThemes(const CCmnThemeSet &themes);
    // Shows and enables each control for the view's current form and mode.
    void UpdateControls();
    // Names the settings commands after the form's boxes and the kind's label.
    void NamePropsAfter(CCmnThemedForm &form, const QString &kindLabel);

    bool DesignMode() const { return m_DesignMode; }
    bool Visible() const { return m_Visible; }

    CCmnWidget *Panel() const { return m_Panel; }
    QAction *ToggleAction() const { return m_ToggleAction; }
    CCmnPushButton *ToggleButton() const { return m_ToggleButton; }
    CCmnToolButton *PointButton() const { return m_PointButton; }
    CCmnToolButton *PanButton() const { return m_PanButton; }
    CCmnCheckBox *DesignModeCheckBox() const { return m_DesignModeCheckBox; }
    QLabel *ThemeLabel() const { return m_ThemeLabel; }
    CCmnThemesNamesComboBox *ThemesComboBox() const { return m_ThemesComboBox.get(); }
    CCmnFontCtrl *BaseFontCtrl() const { return m_BaseFontCtrl; }
    QAction *PropsAction(EProps which) const { return m_Props[which].m_Action; }
    CCmnPushButton *PropsButton(EProps which) const { return m_Props[which].m_Button; }
    // Null for the four commands that are not ornaments.
    CCmnCheckBox *HasOrnamentCheckBox(EProps which) const { return m_Props[which].m_HasBox; }

private:
    struct CProps
    {
        QAction *m_Action = nullptr;
        CCmnPushButton *m_Button = nullptr;
        CCmnCheckBox *m_HasBox = nullptr;
    };
    class CHelp;

    void CreateProps(EProps which, const QString &text, const QString &helpName, QWidget *parentWidget);
    void CreateOrnament(EProps which, const QString &helpName, QWidget *parentWidget);
    void ChooseTheme(int index);
    void StoreBaseFont();
    void SetMouseMode(qint32 mode, bool checked);
    void SetDesignMode(int state);
    void ToggleVisibility();
    void ApplyVisibility();

    ICmnThemedFormHost &m_Host;
    QString m_ViewName;
    std::unique_ptr<CHelp> m_Help;
    QList<CCmnSidePanelItem> m_Items;
    CCmnWidget *m_Panel = nullptr;
    // Scrolls the panel when the window is shorter than its controls.
    QScrollArea *m_PanelArea = nullptr;
    QAction *m_ToggleAction = nullptr;
    CCmnPushButton *m_ToggleButton = nullptr;
    bool m_Visible = true;
    QButtonGroup *m_MouseModeGroup = nullptr;
    CCmnToolButton *m_PointButton = nullptr;
    CCmnToolButton *m_PanButton = nullptr;
    CCmnCheckBox *m_DesignModeCheckBox = nullptr;
    bool m_DesignMode = false;
    QLabel *m_ThemeLabel = nullptr;
    // Parentless until the panel takes its list.
    std::unique_ptr<CCmnThemesNamesComboBox> m_ThemesComboBox;
    CCmnFontCtrl *m_BaseFontCtrl = nullptr;
    CProps m_Props[PropsCount];
};
