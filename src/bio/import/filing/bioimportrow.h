#pragma once

#include "bioimportkeys.h"

#include <QSharedPointer>
#include <QString>

class CBioRegRecord;

// The roles in which a row names an animal.
enum EBioImportRole { BioImportOwn, BioImportSire, BioImportDam, BioImportRoles };

// One data row as the import keeps it until the animals are linked: its record
// with the values read, and the keys of its own ID and its parents' IDs.
struct CBioImportRow
{
    int m_Line = 0;
    QSharedPointer<CBioRegRecord> m_Record;
    int m_Id = CBioImportKeys::kNone;
    int m_Sire = CBioImportKeys::kNone;
    int m_Dam = CBioImportKeys::kNone;
    QString m_Name;

    int &Parent(EBioImportRole role) { return role == BioImportSire ? m_Sire : m_Dam; }
    int Parent(EBioImportRole role) const { return role == BioImportSire ? m_Sire : m_Dam; }
};
