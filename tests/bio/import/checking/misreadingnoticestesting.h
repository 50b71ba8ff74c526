#pragma once

#include "biodelimitedtextimport.h"
#include "bioimportcols.h"

#include "../../reg/bioregtesting.h"
#include "bioreg.h"
#include "cmncsvformat.h"
#include "cmnregfieldcontextmask.h"
#include "cmntextencoding.h"

#include <QBuffer>
#include <QLatin1String>
#include <QStringList>

inline const QLatin1String kOrvMisreading("Possible misreading: ");

// Imports the bytes with the column set and format given, as the import
// reads them after the wizard; the notices of the import's own check that
// the file may be misread, or "failed: ..." where the import failed.
inline QStringList OrvMisreadingNotices(const QByteArray &bytes, const CBioImportCols &cols,
                                        const CCmnCsvFormat &format,
                                        const CBioTextImportExtras &extras = CBioTextImportExtras(),
                                        const QString &codec = QStringLiteral("UTF-8"))
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CBioReg reg{BioTestDefaultFieldsSettings()};
    QStringList messages;
    const CCmnOutcome result = BioImportDelimitedText(reg, nullptr, messages, CCmnRegFieldContextMask(),
                                                      CCmnTextEncoding(codec, "LOCALE", 0), format, cols, &buffer, 200,
                                                      QString(), extras);
    if (!result.IsDone())
        return {QStringLiteral("failed: ") + result.Message()};
    return messages.filter(kOrvMisreading);
}

// The notices of a comma file with a heading, imported with the column set
// written as the wizard keeps it and the extras of the automatic choices.
inline QStringList OrvDeducedCommaFileNotices(const QByteArray &bytes, const QString &columnSet,
                                              CBioTextImportExtras extras = CBioTextImportExtras())
{
    CBioImportCols cols;
    cols.SetDefaults();
    if (!cols.FromString(columnSet))
        qFatal("bad column set: %s", qPrintable(columnSet));
    CCmnCsvFormat format;
    format.SetSeparator(u',');
    format.SetEscapeFlag(false);
    format.SetHeaderFlag(true);
    extras.m_Deduction.m_Deduced = true;
    return OrvMisreadingNotices(bytes, cols, format, extras);
}
