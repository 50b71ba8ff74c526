#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class CBioRegFormBoxDispatcher;
class CBioRegFormSidePanel;
class CBioRegFormViewHost;
class QObject;

// The side panel's commands by role: the record commands (new, delete, check)
// and the box settings commands of each form. A role is the name of the side
// panel's action, which the box menus mirror; triggering it runs the command
// of this table at the point of the menu it was chosen from, only while its
// form is shown and no command blocks the view.
class CBioRegFormCommands
{
public:
    // Connects each of the panel's actions to its command, while the context lives.
    CBioRegFormCommands(CBioRegFormViewHost &host, CBioRegFormBoxDispatcher &boxes, CBioRegFormSidePanel &panel,
                        QObject *context);
    CBioRegFormCommands(const CBioRegFormCommands &) = delete;
    CBioRegFormCommands &operator=(const CBioRegFormCommands &) = delete;

    // Every role with a command, in the order the table lists them.
    QStringList Roles() const { return m_Order; }
    // Runs the role's command as its action does; false for an unknown role.
    bool Run(const QString &role);

private:
    // The form a command needs shown.
    enum EForm { CoverSheetForm, PedigreeForm, TrialMatingForm, AncestryForm };
    struct CCommand
    {
        EForm m_Form;
        std::function<void()> m_Work;
    };
    void Add(const QString &role, EForm form, std::function<void()> work);
    bool Shown(EForm form) const;
    // A new animal of the sex (1 sire, 2 dam) becomes the trial mating's parent.
    void AddNewTrialMatingParent(qint32 which);

    CBioRegFormViewHost &m_Host;
    CBioRegFormBoxDispatcher &m_Boxes;
    QHash<QString, CCommand> m_Commands;
    QStringList m_Order;
};
