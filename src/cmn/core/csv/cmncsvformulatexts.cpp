/*
 * Reads the lines through the record reader and sets the format's formula-text reading and its
 * as-written columns, clearing both first so every early return leaves them unset.
 */
#include "cmncsvformulatexts.h"

#include "cmncsvformat.h"
#include "cmncsvrecordreader.h"

#include <QStringView>

void CCmnCsvFormulaTexts::Prove(const QStringList &lines, CCmnCsvFormat &format)
{
    format.SetFormulaTexts(false);
    format.SetFormulaColumns({});
    // Most files hold no formula at all: their lines are not read again.
    if (std::none_of(lines.cbegin(), lines.cend(), [](const QString &line) { return line.contains(u'='); }))
        return;
    qsizetype lineCount = 0;
    QList<qsizetype> otherColumns;
    CCmnCsvRecordReader reader(format, lines);
    QString holder;
    QStringList fields;
    while (!reader.AtEnd()) {
        reader.Next(fields);
        bool texts = false;
        for (qsizetype column = 0; column < fields.size(); ++column) {
            const QString &field = fields.at(column);
            if (!field.startsWith(u'=') || field.size() < 2)
                continue;
            // A null result marks any other formula; its column is listed once.
            if (!CCmnCsvFormat::FormulaTextOf(field, holder).isNull())
                texts = true;
            else if (!otherColumns.contains(column))
                otherColumns.append(column);
        }
        // A line counts once, however many such cells it holds.
        lineCount += texts ? 1 : 0;
    }
    // One such line alone (lineCount 1) leaves the format cleared.
    if (lineCount < kFewestLines)
        return;
    std::sort(otherColumns.begin(), otherColumns.end());
    format.SetFormulaTexts(true);
    format.SetFormulaColumns(otherColumns);
}
