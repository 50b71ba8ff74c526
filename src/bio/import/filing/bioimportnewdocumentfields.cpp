/*
 * Turns every entry of a fresh CBioNewRegParams into an import document field, in entry order,
 * carrying its description and a placement built from its layout group and position.
 */
#include "bioimportnewdocumentfields.h"

#include "bionewregparams.h"

QList<CBioImportDocumentField> BioImportNewDocumentFields()
{
    QList<CBioImportDocumentField> fields;
    for (const CBioNewRegStdField &entry : CBioNewRegParams().m_Entries) {
        CCmnRegNewFieldPlacement placement;
        placement.m_Group = entry.m_LayoutGroup;
        placement.m_Order = entry.m_Position;
        // Only entries flagged MainField get JoinFlow; every other entry gets no placement flags.
        placement.m_Flags = (entry.m_Flags & CBioNewRegStdField::MainField) ? int(CCmnRegNewFieldPlacement::JoinFlow)
                                                                            : 0;
        fields.append(CBioImportDocumentField{entry.m_Description, placement});
    }
    return fields;
}
