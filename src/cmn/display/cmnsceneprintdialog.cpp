/*
 * Shows the chosen printer's name and paper as plain labels and asks only for a number of copies.
 * DataExchange fills both labels from the printer, but only when loading, and moves the copy count
 * between the spin box and m_CopyCount in either direction. Exec hands that count to the printer
 * only when the dialog is accepted, so a cancelled dialog leaves the printer's own copy count
 * untouched.
 */
#include "cmnsceneprintdialog.h"

#include "cmndataexchange.h"
#include "cmnlabel.h"
#include "cmnpapersizes.h"
#include "cmnspinbox.h"

#include <QGridLayout>
#include <QPageSize>
#include <QPrinter>

namespace {

// Top of the copies box. Its bottom is 1, so a count of zero or less cannot be entered.
constexpr int kMostCopies = 99;

} // namespace

CCmnScenePrintDialog::CCmnScenePrintDialog(QPrinter *printer, QWidget *parent)
    : CCmnDialogEx(parent)
    , m_Printer(printer)
    , m_PrinterNameLabel(new CCmnLabel)
    , m_PaperSizeLabel(new CCmnLabel)
    , m_CopiesBox(new CCmnSpinBox)
{
    setWindowTitle(tr("Print"));
    m_CopiesBox->setRange(1, kMostCopies);
    m_CopiesBox->setSingleStep(1);
    // Names from the printer and the paper are shown as they are.
    m_PrinterNameLabel->setTextFormat(Qt::PlainText);
    m_PaperSizeLabel->setTextFormat(Qt::PlainText);

    auto *grid = new QGridLayout;
    grid->addWidget(new CCmnLabel(tr("Printer:")), 0, 0);
    grid->addWidget(m_PrinterNameLabel, 0, 1);
    grid->addWidget(new CCmnLabel(tr("Paper size:")), 1, 0);
    grid->addWidget(m_PaperSizeLabel, 1, 1);
    auto *copiesLabel = new CCmnLabel(tr("Copies:"));
    copiesLabel->setBuddy(m_CopiesBox);
    grid->addWidget(copiesLabel, 2, 0);
    grid->addWidget(m_CopiesBox, 2, 1);
    MainLayout()->addLayout(grid);
}

bool CCmnScenePrintDialog::DataExchange(CCmnDataExchange *context)
{
    if (!context->m_Save) {
        m_PrinterNameLabel->setText(m_Printer->printerName());
        // Qt's page size id is turned into the program's own paper code, and the label shows the
        // name of that code.
        const qint32 paper = CmnPaperSizeFromPageSizeId(m_Printer->pageLayout().pageSize().id());
        m_PaperSizeLabel->setText(CmnPaperSizeName(paper, true));
    }
    // Called whether loading or saving, unlike the labels, which are only filled on load. A failed
    // exchange stops the base class's exchange from running.
    if (!context->ExchangeSpinBox(&m_CopyCount, m_CopiesBox))
        return false;
    return CCmnDialogEx::DataExchange(context);
}

int CCmnScenePrintDialog::Exec()
{
    const int result = CCmnDialogEx::Exec();
    // m_CopyCount holds what the last saving exchange stored; on any other result the printer is
    // left as it was.
    if (result == QDialog::Accepted)
        m_Printer->setCopyCount(m_CopyCount);
    return result;
}
