/*
 * A print dialog that hands its printer, when not null, to CmnSetPrinterCreator.
 */
#include "cmnprintdialog.h"

#include "cmnprinter.h"

#include <QPrinter>

CCmnPrintDialog::CCmnPrintDialog(QPrinter *printer, QWidget *parent)
    : QPrintDialog(printer, parent)
{
    if (printer)
        CmnSetPrinterCreator(*printer);
}
