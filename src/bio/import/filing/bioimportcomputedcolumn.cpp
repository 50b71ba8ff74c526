/*
 * Checks a file's column of inbreeding coefficients against the coefficients the register computes
 * for the same records, and keeps the column only where the two part. The constructor takes the
 * heading and each record's cell text. Settle is called once the records are filed and linked: it
 * compares every value and either reports that the column agrees or makes a text user field
 * holding the values as written. ReadCoefficient turns a cell into a fraction along with the
 * tolerance its rounding allows.
 */
#include "bioimportcomputedcolumn.h"

#include "biobuiltinfields.h"
#include "bioimportreport.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "cmnappdescriptor.h"
#include "cmnexportcellformat.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldssettings.h"
#include "cmnreguserfieldset.h"
#include "cmnregvaluekind.h"

#include <cmath>

CBioImportComputedColumn::CBioImportComputedColumn(QString label, std::vector<std::pair<int, QString>> values)
    : m_Label(std::move(label)), m_Values(std::move(values))
{
}

bool CBioImportComputedColumn::ReadCoefficient(const QString &text, double *coefficient, double *tolerance)
{
    // The sign is looked for after trimming, so "12.5 %" is read as a percentage too.
    QString number = text.trimmed();
    const bool percent = number.endsWith(QLatin1Char('%'));
    if (percent)
        number.chop(1);
    number = number.trimmed();
    // A decimal comma becomes a point, so "12,5" reads as 12.5 and its decimals are counted after
    // the comma.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    // The tolerance is half a unit of the last decimal written. "0.125" has 3 decimals, giving
    // 0.0005. "6.3%" has 1 decimal, giving 0.05, which becomes 0.0005 after the division by 100. A
    // whole number has no point and gets 0.5.
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : number.size() - point - 1;
    double step = std::pow(10.0, -double(decimals)) / 2;
    // A figure above one can only be a percentage written without its sign.
    if (percent || value > 1.0) {
        value /= 100;
        step /= 100;
    }
    *coefficient = value;
    *tolerance = step + 1e-9;
    return true;
}

void CBioImportComputedColumn::Settle(CBioReg &reg, const CCmnRegFieldContextMask &usageMask,
                                      CBioImportReport &report) const
{
    if (m_Values.empty())
        return;
    const QString product = CmnGetAppDescriptor().m_ProductDisplayName;
    qsizetype differ = 0;
    QString example;
    {
        // The braces end the record pass before the field settings are changed and the values
        // written below.
        const CCmnReg::CRecordPass pass(reg);
        for (const auto &[recordId, text] : m_Values) {
            QString computed;
            QString display;
            (void)reg.GetSpecialFieldValueText(recordId, kBioInbreedingFieldId, CCmnExportCellFormat(), computed,
                                               display);
            double fromFile = 0;
            double tolerance = 0;
            double here = 0;
            bool hereOk = false;
            here = computed.toDouble(&hereOk);
            // A cell agrees when its trimmed text equals the computed text in any letter case, or
            // when both read as numbers within the cell's tolerance. For example, "6.3%" reads as
            // 0.063 with tolerance 0.0005, and it agrees with a computed 0.0625.
            const bool agree = text.trimmed().compare(computed, Qt::CaseInsensitive) == 0
                               || (hereOk && ReadCoefficient(text, &fromFile, &tolerance)
                                   && std::abs(fromFile - here) <= tolerance);
            if (agree)
                continue;
            // Only the first differing record is named in the report; the later ones are only
            // counted.
            if (differ++ == 0)
                example = QStringLiteral("%1: %2 in the file, %3 here")
                              .arg(reg.GetBioRecord(recordId)->GetName(), text.trimmed(), display);
        }
    }
    if (differ == 0) {
        report.Notice(CBioImportReport::NoticeReading,
                      QStringLiteral("The \"%1\" column agrees with the coefficients of inbreeding %2 computes from "
                                     "the parents: it was not kept a second time")
                          .arg(m_Label, product));
        return;
    }
    CCmnRegFieldsSettings settings = reg.GetFieldsSettings();
    CCmnRegUserFieldSet set = settings.GetUserFields();
    const QString name = settings.MakeUniqueUserFieldName(QStringLiteral("%1 (from the file)").arg(m_Label));
    // The new field takes the ID one past the highest user field ID in use.
    const int fieldId = settings.GetMaxUserFieldId() + 1;
    CCmnRegFieldContextMask mask = usageMask;
    mask.SetWord(0, mask.Word(0) | 6);
    // If no unique name can be made, or the field set refuses the field, nothing is written and
    // the column is reported as a change, with the count of differing values and the example.
    if (name.isEmpty()
        || set.AddField(
               name, CCmnRegUserField(fieldId, CCmnRegFieldDef(CmnRegFieldText, CCmnRegFieldDef::kDefaultFlags), mask))
               < 0) {
        report.Change(QStringLiteral("The \"%1\" column was left out: no user field could be made for it, and %2 "
                                     "of its values differ from the coefficients %3 computes (%4)")
                          .arg(m_Label, QString::number(differ), product, example));
        return;
    }
    // The settings go back to the register before any value is set, so that the records are
    // written under a field the register already holds.
    settings.SetUserFields(set);
    settings.PlaceNewFields({CCmnRegNewFieldPlacement{0, 0, fieldId, 0}});
    reg.SetFieldsSettings(settings, false);
    for (const auto &[recordId, text] : m_Values)
        reg.GetBioRecord(recordId)->SetValue(fieldId, CmnRegValueText, text);
    // The lookup lists are rebuilt after every record has its value.
    reg.RebuildLookupLists();
    report.Notice(CBioImportReport::NoticeReading,
                  QStringLiteral("The \"%1\" column was kept as the user field \"%2\": %3 of its values differ from "
                                 "the coefficients of inbreeding %4 computes from the parents in the file (%5)")
                      .arg(m_Label, name, QString::number(differ), product, example));
}
