#include "cmncsvformat.h"

#include <QStringView>

#include <functional>

namespace {

constexpr char16_t kTab = 9;
constexpr char16_t kComma = u',';
constexpr char16_t kDoubleQuote = 34;
constexpr char16_t kApostrophe = 39;

// A quote character equal to the separator could never open a field: such a
// format splits plainly.
QChar EffectiveQuote(QChar quote, QChar separator)
{
    return quote == separator ? QChar() : quote;
}

// A backslash that encloses or separates cannot also escape, so those formats
// double the quote character whatever their escape flag says.
bool EscapesWithBackslash(bool escapeFlag, QChar quote, QChar separator)
{
    return escapeFlag && quote != QChar(kCmnCsvBackslash) && separator != QChar(kCmnCsvBackslash);
}

QChar CharFromPiece(const QString &piece)
{
    return piece.isEmpty() || piece == QLatin1String("none") ? QChar() : piece.at(0);
}

bool FlagFromPiece(const QString &piece)
{
    bool ok = false;
    const qlonglong value = piece.toLongLong(&ok, 10);
    return ok && value != 0;
}

QString CharToPiece(QChar c)
{
    return c.isNull() ? QStringLiteral("none") : QString(c);
}

} // namespace

CCmnCsvFormat::CCmnCsvFormat()
    : m_QuoteChar(),
      m_EscapeFlag(true),
      m_Separator(kTab),
      m_CommentChar(u'#'),
      m_HeaderFlag(true),
      m_TrimFlag(true)
{
}

QString CCmnCsvFormat::ToText() const
{
    QString separator;
    if (m_Separator == QChar(kComma))
        separator = QStringLiteral("comma");
    else if (m_Separator == QChar(kTab))
        separator = QStringLiteral("tab");
    else
        separator = QString(m_Separator);
    const auto flag = [](bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); };
    QStringList items{CharToPiece(m_QuoteChar),
                      m_ValueEscapes ? QStringLiteral("2") : flag(m_EscapeFlag),
                      separator,
                      CharToPiece(m_CommentChar),
                      flag(m_HeaderFlag),
                      flag(m_TrimFlag)};
    if (m_TableLine > 1 || IsAligned() || m_FormulaTexts)
        items.append(QString::number(m_TableLine));
    if (IsAligned()) {
        QStringList starts;
        for (const qsizetype start : m_ColumnStarts)
            starts.append(QString::number(start));
        items.append(u'@' + starts.join(u'/'));
    } else if (m_FormulaTexts) {
        items.append(QString());
    }
    if (m_FormulaTexts) {
        QStringList columns;
        for (const qsizetype column : m_FormulaColumns)
            columns.append(QString::number(column));
        items.append(u'=' + columns.join(u'/'));
    }
    return items.join(QChar(kComma));
}

bool CCmnCsvFormat::FromText(const QString &text)
{
    // Only the first nine pieces matter; a stored text of any length costs no more.
    QStringList pieces;
    qsizetype start = 0;
    while (pieces.size() < 9) {
        const qsizetype comma = text.indexOf(QChar(kComma), start);
        if (comma < 0) {
            pieces.append(text.mid(start));
            break;
        }
        pieces.append(text.mid(start, comma - start));
        start = comma + 1;
    }
    if (pieces.size() < 6)
        return false;

    m_QuoteChar = CharFromPiece(pieces.at(0));
    // A dump's escapes enclose nothing: no quote is escaped either.
    m_ValueEscapes = pieces.at(1) == QLatin1String("2");
    m_EscapeFlag = FlagFromPiece(pieces.at(1)) && !m_ValueEscapes;
    const QString &separator = pieces.at(2);
    if (separator.isEmpty() || separator == QLatin1String("comma"))
        m_Separator = QChar(kComma);
    else if (separator == QLatin1String("tab"))
        m_Separator = QChar(kTab);
    else
        m_Separator = separator.at(0);
    m_CommentChar = CharFromPiece(pieces.at(3));
    m_HeaderFlag = FlagFromPiece(pieces.at(4));
    m_TrimFlag = FlagFromPiece(pieces.at(5));
    bool lineRead = false;
    const qsizetype line = pieces.size() > 6 ? pieces.at(6).toLongLong(&lineRead, 10) : 1;
    SetTableLine(lineRead ? line : 1);
    m_FormulaTexts = pieces.size() > 8 && pieces.at(8).startsWith(u'=');
    m_FormulaColumns.clear();
    if (m_FormulaTexts && pieces.at(8).size() > 1) {
        for (const QStringView piece : QStringView(pieces.at(8)).mid(1).split(u'/')) {
            bool ok = false;
            const qsizetype column = piece.toLongLong(&ok, 10);
            if (ok && column >= 0)
                m_FormulaColumns.append(column);
        }
    }
    m_ColumnStarts.clear();
    if (pieces.size() > 7 && pieces.at(7).startsWith(u'@')) {
        QList<qsizetype> starts;
        for (const QStringView piece : QStringView(pieces.at(7)).mid(1).split(u'/')) {
            bool ok = false;
            starts.append(piece.toLongLong(&ok, 10));
            if (!ok)
                return true;
        }
        SetColumnStarts(starts);
    }
    return true;
}

void CCmnCsvFormat::SetColumnStarts(const QList<qsizetype> &starts)
{
    // Starts that do not rise from 0 cut no line soundly: none are kept.
    const bool rising = std::adjacent_find(starts.cbegin(), starts.cend(), std::greater_equal<>()) == starts.cend();
    m_ColumnStarts = starts.size() >= 2 && starts.front() == 0 && rising ? starts : QList<qsizetype>();
    if (IsAligned()) {
        m_Separator = QChar(u' ');
        m_QuoteChar = QChar();
    }
}

void CCmnCsvFormat::SetCommaSeparated(bool comma)
{
    if (!comma) {
        SetTabSeparated(true);
        return;
    }
    m_QuoteChar = QChar(kDoubleQuote);
    m_Separator = QChar(kComma);
}

void CCmnCsvFormat::SetTabSeparated(bool tab)
{
    if (!tab) {
        SetCommaSeparated(true);
        return;
    }
    m_QuoteChar = QChar();
    m_Separator = QChar(kTab);
}

QChar CCmnCsvFormat::EffectiveQuoteChar() const
{
    return EffectiveQuote(m_QuoteChar, m_Separator);
}

bool CCmnCsvFormat::EscapesQuoteWithBackslash() const
{
    return EscapesWithBackslash(m_EscapeFlag, EffectiveQuoteChar(), m_Separator);
}

QStringView CCmnCsvFormat::FormulaTextOf(QStringView field, QString &holder)
{
    if (field.size() < 3 || field.at(0) != u'=' || field.at(1) != QChar(kDoubleQuote) || field.back() != QChar(kDoubleQuote))
        return QStringView();
    const QStringView inner = field.mid(2, field.size() - 3);
    // Inside, a quote is written twice: a lone one ends the text, and what
    // follows it (="a"&B2) makes the cell a formula of more than a text.
    qsizetype quotes = 0;
    for (qsizetype at = 0; at < inner.size(); ++at) {
        if (inner.at(at) != QChar(kDoubleQuote))
            continue;
        if (at + 1 == inner.size() || inner.at(at + 1) != QChar(kDoubleQuote))
            return QStringView();
        ++quotes;
        ++at;
    }
    if (quotes == 0)
        return inner.isNull() ? QStringView(u"") : inner;
    holder = inner.toString();
    holder.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return holder;
}

QString CCmnCsvFormat::ReadValueEscapes(QStringView field)
{
    if (field == u"\\N")
        return QString();
    QString value;
    value.reserve(field.size());
    for (qsizetype at = 0; at < field.size(); ++at) {
        if (field[at] != QChar(kCmnCsvBackslash) || at + 1 == field.size()) {
            value += field[at];
            continue;
        }
        // Any other character after the backslash stands for itself.
        switch (const QChar c = field[++at]; c.unicode()) {
        case u't':
            value += QChar(u'\t');
            break;
        case u'n':
            value += QChar(u'\n');
            break;
        case u'r':
            value += QChar(u'\r');
            break;
        case u'b':
            value += QChar(u'\b');
            break;
        case u'f':
            value += QChar(u'\f');
            break;
        case u'v':
            value += QChar(u'\v');
            break;
        default:
            value += c;
        }
    }
    return value;
}

QString CCmnCsvFormat::SeparatorWords(QChar separator)
{
    switch (separator.unicode()) {
    case u',':
        return QStringLiteral("commas");
    case u'\t':
        return QStringLiteral("TABs");
    case u';':
        return QStringLiteral("semicolons");
    case u' ':
        return QStringLiteral("blanks");
    case u'|':
        return QStringLiteral("vertical bars");
    default:
        // A control character (a NUL) shows nothing between quotes.
        if (!separator.isPrint())
            return QStringLiteral("characters U+%1")
                .arg(QStringLiteral("%1").arg(separator.unicode(), 4, 16, QChar(u'0')).toUpper());
        return QStringLiteral("\"%1\"").arg(separator);
    }
}

// Without a quote character, a field is still enclosed when written plainly it
// would read back as something else: split at a separator or line break, taken for
// an enclosed field or a comment line, or stripped of its blanks (which trimming
// drops only outside quotes).
bool CCmnCsvFormat::NeedsEnclosing(QStringView field, bool first) const
{
    if (field.isEmpty())
        return false;
    if (field.contains(m_Separator) || field.contains(QChar(u'\n')) || field.contains(QChar(u'\r')))
        return true;
    if (field.contains(QChar(kDoubleQuote)) || field.front() == QChar(kApostrophe)
        || field.back() == QChar(kApostrophe))
        return true;
    if (first && !m_CommentChar.isNull() && field.front() == m_CommentChar)
        return true;
    return m_TrimFlag && (field.front().isSpace() || field.back().isSpace());
}

QString CCmnCsvFormat::JoinFields(const QStringList &fields) const
{
    qsizetype length = fields.size();
    for (const QString &field : fields)
        length += field.size() + 2;
    QString line;
    line.reserve(length);
    for (qsizetype i = 0; i < fields.size(); ++i)
        AppendField(line, fields.at(i), i == 0);
    return line;
}

void CCmnCsvFormat::AppendField(QString &line, const QString &field, bool first) const
{
    AppendFieldTo(line, field, first);
}

QChar CCmnCsvFormat::EnclosingCharWithoutQuote(QStringView field, bool first) const
{
    // A field that would break the line apart is still enclosed in double
    // quotes, unless those separate.
    if (NeedsEnclosing(field, first))
        return m_Separator == QChar(kDoubleQuote) ? QChar() : QChar(kDoubleQuote);
    return QChar();
}

bool CCmnCsvFormat::EscapesWithBackslashIn(QChar enclose) const
{
    return EscapesWithBackslash(m_EscapeFlag, enclose, m_Separator);
}
