#include "cmnspreadsheettextmark.h"

#include "cmntext.h"
#include "cmntextencoding.h"

#include <QTextCodec>

namespace {

bool IsSpreadsheetFormulaLead(QChar c)
{
    return CmnMayNeedSpreadsheetTextMark(c) && c != QChar(kCmnSpreadsheetTextMark)
        && c != QChar(kCmnSpreadsheetApostrophe);
}

// Digits with at most one decimal point or comma: what follows a sign in a
// number that a spreadsheet reads as a number, not a formula.
bool IsSpreadsheetPlainNumberTail(QStringView text)
{
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (point)
                return false;
            point = true;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// A mark that the reading drops: one followed by a formula character or another mark.
bool BeginsWithDroppedMark(QStringView text)
{
    return text.size() > 1
        && (text.front() == QChar(kCmnSpreadsheetTextMark) || text.front() == QChar(kCmnSpreadsheetApostrophe))
        && CmnMayNeedSpreadsheetTextMark(text.at(1));
}

} // namespace

bool CmnNeedsSpreadsheetTextMark(QStringView text)
{
    if (text.isEmpty() || !CmnMayNeedSpreadsheetTextMark(text.front()))
        return false;
    if (IsSpreadsheetFormulaLead(text.front())) {
        const bool sign = text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+');
        return !sign || !IsSpreadsheetPlainNumberTail(text.mid(1));
    }
    return BeginsWithDroppedMark(text);
}

QString CmnWithSpreadsheetTextMark(const QString &text, char16_t mark)
{
    return CmnNeedsSpreadsheetTextMark(text) ? QChar(mark) + text : text;
}

QStringView CmnWithoutSpreadsheetTextMark(QStringView cell)
{
    return BeginsWithDroppedMark(cell) ? cell.mid(1) : cell;
}

QList<qsizetype> CmnDropSpreadsheetTextMarks(QList<QStringView> &cells)
{
    QList<qsizetype> apostrophes;
    QStringView *const data = cells.data();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QStringView &cell = data[i];
        // Most cells begin with their text, and that with no mark: nothing to
        // trim or drop. Printable ASCII is no blank, told without the library.
        if (cell.isEmpty()
            || ((CmnIsAsciiGraphic(cell.front().unicode()) || !cell.front().isSpace())
                && !CmnMayNeedSpreadsheetTextMark(cell.front())))
            continue;
        // Blanks around the cell are no part of it.
        const QStringView text = CmnTrimmedView(cell);
        if (BeginsWithDroppedMark(text)) {
            if (text.front() == kCmnSpreadsheetApostrophe)
                apostrophes << i;
            cell = text.mid(1);
        }
    }
    return apostrophes;
}

char16_t CmnSpreadsheetTextMarkFor(const QString &codecName)
{
    const QTextCodec *codec = CmnCodecForName(codecName);
    return codec && codec->canEncode(QChar(kCmnSpreadsheetTextMark)) ? kCmnSpreadsheetTextMark
                                                                      : kCmnSpreadsheetApostrophe;
}
