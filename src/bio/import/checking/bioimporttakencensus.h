#pragma once

#include "cmncsvformat.h"
#include "cmntextencoding.h"

#include <QChar>
#include <QtGlobal>

#include <memory>

class CCmnCsvLineCensus;

// A census of a file's lines with what it was taken with: the encoding, the
// format and the file's size. The evidence of the whole file takes one before
// the wizard's pages decide, and the import reuses it where it reads the file
// the same way, rather than pass over a large file's lines again. Shared and
// const: the evidence is freed apart from the import, on another thread.
class CBioImportTakenCensus
{
public:
    CBioImportTakenCensus() = default;
    CBioImportTakenCensus(std::shared_ptr<const CCmnCsvLineCensus> census, const CCmnTextEncoding &encoding,
                          const CCmnCsvFormat &format, qint64 size);

    // The census where it was taken with that encoding and format of a file of
    // that size, else null: a census of another reading counts other lines and
    // fields, and would hold the import to them.
    std::shared_ptr<const CCmnCsvLineCensus> For(const CCmnTextEncoding &encoding, const CCmnCsvFormat &format,
                                                 qint64 size) const;
    // The separator the census finds on its own, whatever the format it was
    // taken with; null where it finds none or none was taken.
    QChar OwnSeparator() const;
    // The cells of the lines the format's separator parts (CCmnCsvLineCensus::PartedCells); 0 where none was taken.
    qint64 PartedCells() const;

private:
    std::shared_ptr<const CCmnCsvLineCensus> m_Census;
    CCmnTextEncoding m_Encoding;
    CCmnCsvFormat m_Format;
    qint64 m_Size = -1;
};
