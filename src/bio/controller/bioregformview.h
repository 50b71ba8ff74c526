#pragma once

class CBioRegFormBoxDispatcher;
class CBioRegFormSidePanel;

// What the view host reaches of the breeding forms' view beyond what the themed
// view's jobs see of it: the view's own steps, and the jobs it builds after the
// host. The view implements it, so the host needs nothing more of the view.
class IBioRegFormView
{
public:
    virtual ~IBioRegFormView() = default;

    // Selects the remembered records in the lists.
    virtual void SyncRecordListsWithStickyStates() = 0;
    // Builds the pending screen form now, if there is one.
    virtual void BuildPendingScreenForm() = 0;

    // The box commands and the side panel's commands.
    virtual CBioRegFormBoxDispatcher &Boxes() const = 0;
    virtual CBioRegFormSidePanel &BioSidePanel() const = 0;
};
