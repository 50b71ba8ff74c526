#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CBioReg;
class CCmnReg;
class CCmnRegIndexListPanel;
class CCmnSplitter;
class IBioRegFormCommandHost;
class QObject;
class QWidget;

// The record lists beside the breeding forms: every animal beside the cover
// sheet and beside the pedigree, the sires and the dams beside the trial
// mating. It builds their pages, points them at the register's lists, makes a
// user's selection, Find text or double click the form's remembered animal,
// and brings the lists back onto the remembered animals.
class CBioRegFormRecordLists
{
public:
    enum EList { CoverSheetList, PedigreeList, SiresList, DamsList, ListCount };
    using THelpNamer = std::function<void(QWidget *, const QString &)>;
    // Runs a user's command: nothing while the view's slots are blocked or
    // without its guard, else the work inside the view's command scope.
    using TCommandRunner = std::function<void(bool guard, const std::function<void()> &work)>;

    // The lists' signals are delivered while the context object lives.
    CBioRegFormRecordLists(IBioRegFormCommandHost &host, QObject *context, THelpNamer helpNamer,
                           TCommandRunner runner);
    ~CBioRegFormRecordLists();
    CBioRegFormRecordLists(const CBioRegFormRecordLists &) = delete;
    CBioRegFormRecordLists &operator=(const CBioRegFormRecordLists &) = delete;

    // Builds the cover sheet's, the pedigree's and the trial mating's pages;
    // the trial mating's splitter takes the sizes stored under the key (none
    // when it is empty).
    void CreatePages(const QString &splitterKey);
    // Guarded: the page stack that holds them may go before the lists do.
    QWidget *CoverSheetPage() const { return m_CoverSheetPage.data(); }
    QWidget *PedigreePage() const { return m_PedigreePage.data(); }
    CCmnSplitter *TrialMatingSplitter() const { return m_TrialMatingSplitter.data(); }
    // Stores the trial mating splitter's sizes under the key, while it exists.
    void SaveSplitterState(const QString &key) const;

    // Points the lists at the register's lists (none for a null register).
    void SetRegister(CBioReg *reg);
    // Selects the remembered records; a remembered record that does not exist
    // takes the list's choice, which becomes the remembered one. Only the lists
    // shown scroll to a new selection now: scrolling lays out every row of a
    // list, and a hidden list's view scrolls to its current row when shown.
    void SyncWithStickyStates(const CCmnReg *reg, const QList<EList> &shown);

    CCmnRegIndexListPanel &Panel(EList list) const { return *m_Panels[list]; }

private:
    void Connect(EList list);
    // Makes the record the one the list's form remembers.
    void TakeRecord(EList list, qint32 recordId);
    // The controller's own re-selections arrive while blocked: only the user's
    // reach these.
    void SelectionChanged(EList list);
    void FindTextChanged(EList list, const QString &text);
    void DoubleClicked(EList list);

    IBioRegFormCommandHost &m_Host;
    QObject *m_Context;
    THelpNamer m_HelpNamer;
    TCommandRunner m_Runner;
    std::unique_ptr<CCmnRegIndexListPanel> m_Panels[ListCount];
    QPointer<QWidget> m_CoverSheetPage;
    QPointer<QWidget> m_PedigreePage;
    QPointer<CCmnSplitter> m_TrialMatingSplitter;
};
