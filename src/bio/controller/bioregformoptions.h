#pragma once

#include "bioregformsidepanel.h"

class CBioRegFormViewHost;
class QObject;

// The options beside the breeding form shown: the cover sheet's style, the
// ancestry chart's generations and highlight, and the check boxes that show or
// hide a box. Each changes the settings of the form shown (it is built again)
// or its highlight, only while that form is shown and no command blocks the view.
class CBioRegFormOptions
{
public:
    // Connects the panel's combo boxes and check boxes; they call back while
    // the context object lives.
    CBioRegFormOptions(CBioRegFormViewHost &host, CBioRegFormSidePanel &panel, QObject *context);
    CBioRegFormOptions(const CBioRegFormOptions &) = delete;
    CBioRegFormOptions &operator=(const CBioRegFormOptions &) = delete;

    // The cover sheet's folds as the style combo box shows them.
    void SetCoverSheetStyle();
    // The generations of the combo box's entry at the index (clamped to 1..6).
    void SetGenerations(int index);
    // The highlight mode as the highlight combo box shows it.
    void SetAncestorHighlight();
    // Shows (state not 0) or hides the box of the check box.
    void SwitchBox(CBioRegFormSidePanel::ECheckBox which, int state);

private:
    CBioRegFormViewHost &m_Host;
    CBioRegFormSidePanel &m_Panel;
};
