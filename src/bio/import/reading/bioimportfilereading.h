#pragma once

#include "cmncsvformat.h"
#include "cmntextencoding.h"

#include <QString>

// How a delimited text file is read for an import: its encoding and format, and
// the sex words of the columns, by which the evidence of its rows' sexes is read.
struct CBioImportFileReading
{
    CCmnTextEncoding m_Encoding;
    CCmnCsvFormat m_Format;
    QString m_MaleWords;
    QString m_FemaleWords;

    bool operator==(const CBioImportFileReading &other) const = default;
};
