#pragma once

#include "cmndocumentlock.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

// Asks how to open a document whose lock another holds, naming who holds it and
// since when: read-only or not at all where another instance running on this
// machine has it open; read-only, anyway or not at all where this machine cannot
// check the holder (another computer's lock, one that names nobody, a dead
// holder's that the folder keeps).
class CDocumentLockQuestion
{
    Q_DECLARE_TR_FUNCTIONS(CDocumentLockQuestion)

public:
    enum EAnswer { OpenReadOnly, OpenAnyway, DoNotOpen };

    // The path as the user named it; the lock after a TryHold that gave the state.
    CDocumentLockQuestion(const QString &path, const CCmnDocumentLock &lock, CCmnDocumentLock::EState state);

    EAnswer Ask(QWidget *parent) const;
    // The question's first paragraph: who holds the document and since when.
    QString HolderText() const;

private:
    QString m_Path;
    const CCmnDocumentLock &m_Lock;
    CCmnDocumentLock::EState m_State;
};
