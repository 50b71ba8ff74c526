/*
 * Ties the dialog's placement to its geometry keeper. SetGeometryKeeper restores the placement at
 * once, and the destructor saves it however the dialog closed. The show and resize handlers keep
 * the window on the screen. The event handler sends clicks on What's This links to help before
 * QDialog sees them. NewButtonBox connects a new box to accept and reject.
 */
#include "cmndialog.h"

#include "cmndialogbuttonbox.h"
#include "cmngeometrykeeper.h"
#include "cmntabordialogorpanelorpagemixin.h"

CCmnDialog::CCmnDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

CCmnDialog::~CCmnDialog()
{
    m_GeometryKeeper.Save(this);
}

void CCmnDialog::SetGeometryKeeper(const CCmnGeometryKeeper &keeper)
{
    m_GeometryKeeper = keeper;
    m_GeometryKeeper.Restore(this);
}

bool CCmnDialog::event(QEvent *event)
{
    // An event taken as a What's This link is consumed here, so QDialog never handles it.
    if (CmnOpenWhatsThisLink(event, this))
        return true;
    return QDialog::event(event);
}

void CCmnDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CmnWidenWindowForTitle(this);
    CmnKeepWindowOnScreen(this);
}

void CCmnDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // A resize before the dialog is shown is left to showEvent, which runs the same placement once
    // the size is known.
    if (isVisible())
        CmnKeepWindowOnScreen(this);
}

CCmnDialogButtonBox *CCmnDialog::NewButtonBox(QDialogButtonBox::StandardButtons buttons, bool withHelp,
                                              Qt::Orientation orientation)
{
    if (withHelp)
        buttons |= QDialogButtonBox::Help;
    auto *buttonBox = new CCmnDialogButtonBox(buttons, orientation, this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttonBox;
}

void CCmnDialog::AddWhatsThisButton()
{
    setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
}
