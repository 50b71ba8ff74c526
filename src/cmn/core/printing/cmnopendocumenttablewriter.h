#pragma once

#include "cmnoutcome.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QTextLength>

class CCmnPrintTable;
class CCmnProgress;
class QIODevice;

// Writes a table of texts as an Open Document text (.odt): one table on pages of
// the layout, its heading rows repeated on every page, its columns as wide as
// given (a word processor gives columns without widths equal shares), each
// cell's text in its weight and slant. The rows stream into the archive as they
// are written, asking the progress about Cancel at every row, so that a table of
// any size is written in little memory and stops at once.
class CCmnOpenDocumentTableWriter
{
public:
    // The table is not copied: it must outlive the writer. Widths in points, one
    // a column; any other count leaves the widths to the word processor.
    CCmnOpenDocumentTableWriter(const CCmnPrintTable &table, const QPageLayout &layout,
                                const QList<QTextLength> &columnWidths);

    // Writes the whole archive into the device, open for writing and seekable (a
    // save file, which the caller commits or gives up): done, cancelled through
    // the progress, or failed with why the device failed.
    [[nodiscard]] CCmnOutcome Write(QIODevice &device, CCmnProgress *progress) const;

private:
    const CCmnPrintTable &m_Table;
    QPageLayout m_Layout;
    QList<QTextLength> m_ColumnWidths;
};
