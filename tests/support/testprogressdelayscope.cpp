/*
 * Gives new progress dialogs a minimum duration for the scope and restores the value it replaced
 * at its end.
 */
#include "testprogressdelayscope.h"

#include "cmnprogressdialog.h"

CTestProgressDelayScope::CTestProgressDelayScope(int milliseconds)
    : m_Before(CCmnProgressDialog::SetNewDialogsMinimumDuration(milliseconds))
{
}

CTestProgressDelayScope::~CTestProgressDelayScope()
{
    CCmnProgressDialog::SetNewDialogsMinimumDuration(m_Before);
}
