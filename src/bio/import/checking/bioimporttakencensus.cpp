/*
 * Keeps a shared line census with the encoding, format and file size it was taken with, and hands
 * it back only to a reading that matches all three; without a census the separator reads as null
 * and the parted cells as 0.
 */
#include "bioimporttakencensus.h"

#include "cmncsvlinecensus.h"

#include <utility>

CBioImportTakenCensus::CBioImportTakenCensus(std::shared_ptr<const CCmnCsvLineCensus> census,
                                             const CCmnTextEncoding &encoding, const CCmnCsvFormat &format, qint64 size)
    : m_Census(std::move(census))
    , m_Encoding(encoding)
    , m_Format(format)
    , m_Size(size)
{
}

std::shared_ptr<const CCmnCsvLineCensus> CBioImportTakenCensus::For(const CCmnTextEncoding &encoding,
                                                                    const CCmnCsvFormat &format, qint64 size) const
{
    // A default-made instance holds no census and a size of -1, so it answers null to every
    // request.
    if (!m_Census || size != m_Size || !(encoding == m_Encoding) || !(format == m_Format))
        return nullptr;
    return m_Census;
}

QChar CBioImportTakenCensus::OwnSeparator() const
{
    return m_Census ? m_Census->OwnSeparator() : QChar();
}

qint64 CBioImportTakenCensus::PartedCells() const
{
    return m_Census ? m_Census->PartedCells() : 0;
}
