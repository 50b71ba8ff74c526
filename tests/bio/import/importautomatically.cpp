#include "importautomatically.h"

#include "biodelimitedtextimport.h"
#include "bioimportautomaticsteps.h"
#include "bioimportevidence.h"
#include "bioimportkeyanswer.h"
#include "bioimportnewdocumentfields.h"
#include "cmnregfieldcontextmask.h"

#include <QBuffer>

COrvAutomaticImport OrvImportAutomatically(CBioReg &reg, const QByteArray &bytes, bool lineNumbers,
                                           const COrvTieAnswers &answers, const CCmnTextEncoding &encoding)
{
    COrvAutomaticImport run;
    QByteArray data = bytes;
    QBuffer file(&data);
    file.open(QIODevice::ReadOnly);
    CBioImportAutomaticSteps steps(&file, reg, BioImportNewDocumentFields());
    run.m_Cols.SetDefaults();
    const CCmnCsvFormat defaults;
    CBioImportEvidence evidence;
    const CBioImportCols given = run.m_Cols;
    run.m_Result = steps.ReadWholeFile({encoding, defaults, run.m_Cols.m_MaleWords, run.m_Cols.m_FemaleWords},
                                       encoding == CCmnTextEncoding(), true, defaults.CommentChar(),
                                       steps.GatherInto(&evidence));
    if (!run.m_Result.IsDone())
        return run;
    run.m_Encoding = steps.FileReading().m_Encoding;
    run.m_Format = steps.FileReading().m_Format;
    CBioTextImportExtras extras;
    extras.m_Census = evidence.Census();
    steps.DeduceColumns(&run.m_Cols, &evidence, &extras);
    const CBioImportCols deduced = run.m_Cols;
    // The breeder answers the page's questions as they tell: the field in the
    // Field row of the column meant, the column taken kept as a field. Where
    // an earlier answer gave the column taken another field (the sires' and
    // the dams' columns swapped), the field goes to the column meant alone.
    for (const CBioImportColumnTie &tie : std::as_const(extras.m_Deduction.m_Ties)) {
        const qint32 field = tie.m_Field;
        const qsizetype meant = field == BioImportFieldId                                       ? answers.m_Key
                                : field == BioImportFieldSireId || field == BioImportFieldSireName ? answers.m_Sire
                                                                                                   : answers.m_Dam;
        const qsizetype holding = run.m_Cols.IndexOfField(field);
        const bool takenElsewhere = holding < 0 && run.m_Cols.m_Cols.value(tie.m_Taken).m_Field != field;
        if (!tie.m_Others.contains(meant) || (holding != tie.m_Taken && !takenElsewhere))
            continue;
        // The names the parents are read by stay the names: the page takes
        // no other field for them while a parent's column is read by name.
        const bool parentsByName = run.m_Cols.IndexOfField(BioImportFieldSireName) >= 0
                                   || run.m_Cols.IndexOfField(BioImportFieldDamName) >= 0;
        if (parentsByName && run.m_Cols.m_Cols.at(meant).m_Field == BioImportFieldName)
            continue;
        run.m_Cols.m_Cols[meant].m_Field = field;
        run.m_Cols.m_Cols[meant].m_Type = BioImportTypeText;
        if (!takenElsewhere)
            run.m_Cols.m_Cols[tie.m_Taken].m_Field = BioImportFieldUser;
        // The page reads the parents again against the key chosen.
        if (field == BioImportFieldId) {
            CBioImportCols again = given;
            CBioTextImportExtras againExtras;
            steps.DeduceColumns(&again, &evidence, &againExtras, meant);
            CBioImportKeyAnswer(deduced, again).TakeInto(&run.m_Cols);
        }
    }
    run.m_Cols.m_CreateLineNumberField = lineNumbers;
    run.m_Result = steps.Import(reg, nullptr, run.m_Messages, CCmnRegFieldContextMask(), run.m_Encoding, run.m_Format,
                                run.m_Cols, QStringLiteral("Character Encoding"), extras);
    run.m_EncodingRefused = steps.EncodingRefused();
    return run;
}
