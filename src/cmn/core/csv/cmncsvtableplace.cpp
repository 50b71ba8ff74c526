/*
 * Places records by comparing each 1-based line with the format's table line; once that line is
 * reached, every later record is a row, and the first is the heading only where the format has
 * one.
 */
#include "cmncsvtableplace.h"

#include "cmncsvformat.h"

#include <algorithm>

CCmnCsvTablePlace::CCmnCsvTablePlace(const CCmnCsvFormat &format)
    : m_TableLine(format.TableLine()), m_Header(format.HeaderFlag())
{
}

CCmnCsvTablePlace::EPlace CCmnCsvTablePlace::Next(qsizetype lineIndex)
{
    if (m_InTable)
        return Row;
    if (lineIndex + 1 < m_TableLine)
        return Title;
    m_InTable = true;
    if (!m_Header)
        return Row;
    m_HeadingLine = lineIndex + 1;
    return Heading;
}

bool CCmnCsvTablePlace::IsBlankFieldSlow(QStringView field)
{
    return std::all_of(field.cbegin(), field.cend(), [](QChar c) { return c.isNull() || c.isSpace(); });
}

bool CCmnCsvTablePlace::IsBlank(const QList<QStringView> &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), IsBlankField);
}

bool CCmnCsvTablePlace::IsBlank(const QStringList &fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString &field) { return IsBlankField(field); });
}
