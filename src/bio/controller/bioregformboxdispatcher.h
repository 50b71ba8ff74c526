#pragma once

#include <memory>

class CBioRegAncestorCellCommands;
class CBioRegBoxSettingsCommands;
class CBioRegRecordBoxCommands;
class CCmnFormBoxEvent;
class IBioRegBoxSettingsHost;
class IBioRegFormCommandHost;

// Owns the box commands of the breeding forms and hands a press or context
// menu on the form shown to the one for its box: first the boxes that show an
// animal, then the ancestry chart's cells, generation columns and box.
class CBioRegFormBoxDispatcher
{
public:
    // The box settings commands open their dialogs through `dialogs`.
    CBioRegFormBoxDispatcher(IBioRegFormCommandHost &host, IBioRegBoxSettingsHost &dialogs);
    ~CBioRegFormBoxDispatcher();
    CBioRegFormBoxDispatcher(const CBioRegFormBoxDispatcher &) = delete;
    CBioRegFormBoxDispatcher &operator=(const CBioRegFormBoxDispatcher &) = delete;

    // Whether a command handled the event; the first that does ends the search.
    bool Dispatch(CCmnFormBoxEvent *event);

    // The trial mating's parent boxes: the sire's or the dam's photo or details.
    bool TrialMatingSirePic(CCmnFormBoxEvent *event);
    bool TrialMatingDamPic(CCmnFormBoxEvent *event);
    bool TrialMatingSireDetails(CCmnFormBoxEvent *event);
    bool TrialMatingDamDetails(CCmnFormBoxEvent *event);

    CBioRegRecordBoxCommands &RecordBoxes() const { return *m_RecordBoxes; }
    CBioRegAncestorCellCommands &AncestorCells() const { return *m_AncestorCells; }
    CBioRegBoxSettingsCommands &BoxSettings() const { return *m_BoxSettings; }

private:
    IBioRegFormCommandHost &m_Host;
    std::unique_ptr<CBioRegRecordBoxCommands> m_RecordBoxes;
    std::unique_ptr<CBioRegAncestorCellCommands> m_AncestorCells;
    std::unique_ptr<CBioRegBoxSettingsCommands> m_BoxSettings;
};
