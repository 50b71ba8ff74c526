/*
 * Builds HTML markup by joining strings. CmnHtmlOpenTag writes a tag and its attributes, and the
 * element, self-closing and named-tag helpers all build on it and on CmnHtmlCloseTag. Each plain
 * variant passes an empty attribute list to its WithAttributes twin, so its open tag is just
 * "<b>", "<p>" and so on. The font-size helpers work out a pixel size and put it in a span's style
 * attribute.
 */
#include "cmnhtmltags.h"

#include <algorithm>
#include <limits>

QString CmnHtmlOpenTag(const CCmnHtmlAttributes &attributes, const QString &tag)
{
    // The tag name is inserted as given, with no check or escaping.
    QString result = u'<' + tag;
    for (const auto &[name, value] : attributes) {
        result += u' ';
        // A "!" entry writes its value bare after the blank: attributes {{"!", "checked"}} with
        // tag "input" give "<input checked>".
        if (name == QLatin1String("!")) {
            result += value;
            continue;
        }
        // An apostrophe would end the single-quoted value early and leave the rest
        // of the value to be read as attributes or text.
        QString quoted = value;
        quoted.replace(u'\'', QStringLiteral("&#39;"));
        // For example, name "title" and value "it's" add " title='it&#39;s'"; "<", "&" and double
        // quotes in a value stay as they are.
        result += name + QStringLiteral("='") + quoted + u'\'';
    }
    result += u'>';
    return result;
}

QString CmnHtmlElement(const CCmnHtmlAttributes &attributes, const QString &tag,
                       const QString &content)
{
    return CmnHtmlOpenTag(attributes, tag) + content + CmnHtmlCloseTag(tag);
}

QString CmnHtmlSelfClosingElement(const CCmnHtmlAttributes &attributes, const QString &tag)
{
    QString result = CmnHtmlOpenTag(attributes, tag);
    // Drops the ">" that CmnHtmlOpenTag always ends with, so attributes {{"class", "x"}} and tag
    // "br" give "<br class='x'/>".
    result.chop(1);
    result += QStringLiteral("/>");
    return result;
}

QString CmnHtmlStartTag(const QString &tag)
{
    return u'<' + tag + u'>';
}

QString CmnHtmlCloseTag(const QString &tag)
{
    return QStringLiteral("</") + tag + u'>';
}

QString CmnHtmlBold(const QString &content)
{
    // With the empty list the result is "<b>" + content + "</b>".
    return CmnHtmlBoldWithAttributes({}, content);
}

QString CmnHtmlBoldWithAttributes(const CCmnHtmlAttributes &attributes, const QString &content)
{
    return CmnHtmlElement(attributes, QStringLiteral("b"), content);
}

QString CmnHtmlItalic(const QString &content)
{
    return CmnHtmlItalicWithAttributes({}, content);
}

QString CmnHtmlItalicWithAttributes(const CCmnHtmlAttributes &attributes, const QString &content)
{
    return CmnHtmlElement(attributes, QStringLiteral("i"), content);
}

QString CmnHtmlUnderline(const QString &content)
{
    return CmnHtmlUnderlineWithAttributes({}, content);
}

QString CmnHtmlUnderlineWithAttributes(const CCmnHtmlAttributes &attributes,
                                       const QString &content)
{
    return CmnHtmlElement(attributes, QStringLiteral("u"), content);
}

QString CmnHtmlCentre(const QString &content)
{
    return CmnHtmlCentreWithAttributes({}, content);
}

QString CmnHtmlCentreWithAttributes(const CCmnHtmlAttributes &attributes, const QString &content)
{
    // The element name is the HTML spelling "center", not the function's spelling.
    return CmnHtmlElement(attributes, QStringLiteral("center"), content);
}

QString CmnHtmlSpan(const CCmnHtmlAttributes &attributes, const QString &content)
{
    return CmnHtmlElement(attributes, QStringLiteral("span"), content);
}

QString CmnHtmlBulletList(const QString &content)
{
    return CmnHtmlBulletListWithAttributes({}, content);
}

QString CmnHtmlBulletListWithAttributes(const CCmnHtmlAttributes &attributes,
                                        const QString &content)
{
    return CmnHtmlElement(attributes, QStringLiteral("ul"), content);
}

QString CmnHtmlListItem(const QString &content)
{
    return CmnHtmlListItemWithAttributes({}, content);
}

QString CmnHtmlListItemWithAttributes(const CCmnHtmlAttributes &attributes,
                                      const QString &content)
{
    // The blank comes after the closing tag: "a" gives "<li>a</li> ".
    return CmnHtmlElement(attributes, QStringLiteral("li"), content) + u' ';
}

QString CmnHtmlParagraph(const QString &content)
{
    return CmnHtmlParagraphWithAttributes({}, content);
}

QString CmnHtmlParagraphWithAttributes(const CCmnHtmlAttributes &attributes,
                                       const QString &content)
{
    // Same trailing blank as a list item: "x" gives "<p>x</p> ".
    return CmnHtmlElement(attributes, QStringLiteral("p"), content) + u' ';
}

QString CmnHtmlLineBreak()
{
    // Written directly; CmnHtmlLineBreakWithAttributes({}) produces the same "<br/>" through the
    // chop above.
    return QStringLiteral("<br/>");
}

QString CmnHtmlLineBreakWithAttributes(const CCmnHtmlAttributes &attributes)
{
    return CmnHtmlSelfClosingElement(attributes, QStringLiteral("br"));
}

QString CmnHtmlBoldStart()
{
    // No attributes, and nothing here checks that a matching CmnHtmlBoldEnd follows.
    return CmnHtmlStartTag(QStringLiteral("b"));
}

QString CmnHtmlBoldEnd()
{
    return CmnHtmlCloseTag(QStringLiteral("b"));
}

QString CmnHtmlItalicStart()
{
    return CmnHtmlStartTag(QStringLiteral("i"));
}

QString CmnHtmlItalicEnd()
{
    return CmnHtmlCloseTag(QStringLiteral("i"));
}

QString CmnHtmlUnderlineStart()
{
    return CmnHtmlStartTag(QStringLiteral("u"));
}

QString CmnHtmlUnderlineEnd()
{
    return CmnHtmlCloseTag(QStringLiteral("u"));
}

QString CmnHtmlSpanEnd()
{
    return CmnHtmlCloseTag(QStringLiteral("span"));
}

QString CmnHtmlFontSizeSpanStart(qint32 baseSize, qint32 percentage)
{
    // Both factors fit 32 bits, so their product fits 64; C++ division truncates
    // toward zero.
    const qint64 pixels = std::clamp<qint64>(qint64(baseSize) * percentage / 100,
                                             std::numeric_limits<qint32>::min(),
                                             std::numeric_limits<qint32>::max());
    // For example, baseSize 12 and percentage 150 give 1800 / 100 = 18, so "<span
    // style='font-size:18px;'>"; 12 and -5 give -60 / 100 = 0.
    return CmnHtmlOpenTag({{QStringLiteral("style"),
                            QStringLiteral("font-size:%1px;").arg(pixels)}},
                          QStringLiteral("span"));
}

QString CmnHtmlFontSizeSpanStartText(qint32 baseSize, const QString &percentage)
{
    bool ok = false;
    // " 150 " reads as 150, while "150%", "1.5" or a value beyond 32 bits fail and leave ok false.
    const qint32 value = percentage.trimmed().toInt(&ok, 10);
    // A failed read passes 0, so the span gets "font-size:0px;".
    return CmnHtmlFontSizeSpanStart(baseSize, ok ? value : 0);
}
