#pragma once

#include "cmnfilechooser.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers every file and folder chooser with a fixed path (empty: cancelled) for
// the scope's lifetime and records what each one asked; the previous chooser comes
// back at the end of the scope.
class CTestFileChooserScope
{
public:
    explicit CTestFileChooserScope(const QString &answer);
    // Answers with each path in turn, as a user who mends a name; every chooser
    // after the last is cancelled.
    explicit CTestFileChooserScope(const QStringList &answers);
    ~CTestFileChooserScope();
    CTestFileChooserScope(const CTestFileChooserScope &) = delete;
    CTestFileChooserScope &operator=(const CTestFileChooserScope &) = delete;

    // Every chooser asked during the scope, in order.
    const QList<CCmnFileChooserRequest> &Requests() const { return m_Requests; }
    // The type the user picks in every save chooser that gives one back; without
    // it the type the chooser started on stays.
    void SetChosenFilter(const QString &filter) { m_ChosenFilter = filter; }

private:
    TCmnFileChooser m_Previous;
    QList<CCmnFileChooserRequest> m_Requests;
    QString m_ChosenFilter;
};
