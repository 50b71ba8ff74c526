/*
 * Constructs the framework's plain wizard page; the slot-blocking counter comes from the mixin.
 */
#include "cmnwizardpage.h"

CCmnWizardPage::CCmnWizardPage(QWidget *parent)
    : QWizardPage(parent)
{
}
