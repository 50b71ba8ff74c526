#include "testspreadsheet.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "sheetgenerator.h"
#include "sheetrowcheck.h"

#include <QHash>
#include <QSet>

QString CTestSpreadsheet::RecordName(int row) const
{
    const CTestSpreadsheetAnimal &animal = m_Animals.at(row);
    return m_HasNameColumn ? animal.m_Name : animal.m_Id;
}

QString CTestSpreadsheet::Report() const
{
    QString report = m_Description + u'\n';
    for (const char byte : m_Bytes) {
        const auto code = uchar(byte);
        if (byte == '\r')
            report += QStringLiteral("\\r");
        else if (byte == '\n')
            report += QStringLiteral("\\n\n");
        else if (byte == '\t')
            report += QStringLiteral("\\t");
        else if (byte == '\\')
            report += QStringLiteral("\\\\");
        else if (code >= 0x20 && code < 0x7F)
            report += QLatin1Char(byte);
        else
            report += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
    }
    return report;
}

CTestSpreadsheet OrvGenerateSpreadsheet(quint32 seed, const QDate &today)
{
    return CSheetGenerator(seed, today).Make();
}

QStringList OrvCheckImportedSpreadsheet(const CTestSpreadsheet &sheet, const CBioReg &reg, const QStringList &messages)
{
    QStringList violations;
    QHash<QString, QList<int>> byName;
    const QVector<int> ids = reg.GetRecordIds();
    for (const int id : ids)
        byName[reg.GetBioRecord(id)->m_Name].append(id);

    const int rows = int(sheet.m_Animals.size());
    QList<int> rowRecords(rows, 0);
    QSet<int> accounted;
    for (int row = 0; row < rows; ++row) {
        const QString name = sheet.RecordName(row);
        const QList<int> found = byName.value(name);
        // Animals named as a row but found more than once are told of here alone.
        accounted.unite(QSet<int>(found.begin(), found.end()));
        if (found.size() == 1) {
            rowRecords[row] = found.first();
        } else {
            violations.append(QStringLiteral("Line %1, name: the file says %2, the register holds %3 animals so named")
                                  .arg(sheet.m_Animals.at(row).m_Line)
                                  .arg(SheetQuoted(name))
                                  .arg(found.size()));
        }
    }

    CSheetRowCheck check(sheet, reg, messages, rowRecords, violations);
    for (int row = 0; row < rows; ++row) {
        if (rowRecords.at(row) > 0)
            check.Check(row);
    }
    for (auto it = check.m_OutsideRecords.cbegin(); it != check.m_OutsideRecords.cend(); ++it) {
        if (it.value().size() > 1) {
            QStringList lines;
            for (const int line : check.m_OutsideLines.value(it.key()))
                lines.append(QString::number(line));
            violations.append(QStringLiteral("Lines %1: the outside parent %2 is %3 animals in the register, not one")
                                  .arg(lines.join(QStringLiteral(", ")), SheetQuoted(it.key()))
                                  .arg(it.value().size()));
        }
        accounted.unite(it.value());
    }
    for (const int id : ids) {
        if (!accounted.contains(id))
            violations.append(QStringLiteral("The register holds %1, which is neither a row nor an outside parent")
                                  .arg(SheetQuoted(reg.GetBioRecord(id)->m_Name)));
    }
    return violations;
}
