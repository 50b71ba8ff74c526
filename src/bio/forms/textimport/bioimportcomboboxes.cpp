/*
 * Builds the import column table's field and value-type combo boxes, each from the given code list
 * through one shared named-code factory with that kind's own functions.
 */
#include "bioimportcomboboxes.h"

#include "bioimportcols.h"
#include "cmncontrolfactory.h"

CCmnComboBox *BioCreateImportFieldComboBox(const QList<qint32> *fields, QWidget *parent)
{
    return CmnNewNamedCodeComboBox(fields, BioImportFieldSuffix, BioImportFieldCaption, QString(), parent);
}

CCmnComboBox *BioCreateImportTypeComboBox(const QList<qint32> *types, QWidget *parent)
{
    return CmnNewNamedCodeComboBox(types, BioImportTypeNumber, BioImportTypeName, QString(), parent);
}
