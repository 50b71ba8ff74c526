#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The markup of form-box texts: field placeholders in square brackets, replaced by
// the values of the record that the box shows, and format tags in braces, which
// become HTML. Neither construct nests, and a malformed one shows as "!" in the
// output; nothing fails.
//
// Placeholders: [key] prints the key's lines joined by ", "; [$opts fields style
// size] prints labels and values of a list of fields, [@...] values only. Tags:
// {B} {/B} {I} {/I} {U} {/U}, {S n} (n percent of the box's font size) and {/S}.

// The names a box text refers to, so that the register knows which values to
// supply, each cut before its first "-": in upper case, and as written, which
// tells apart fields whose labels differ only in case. allFields is set when a
// list placeholder selects "*" or an exclusion list.
struct CCmnFieldReferences
{
    QSet<QString> names;
    QSet<QString> written;
    bool allFields = false;

    friend bool operator==(const CCmnFieldReferences &, const CCmnFieldReferences &) = default;
};

// One field that "*" and exclusion lists select from: the label printed, and the
// key its values stand under in the substitutions. The key is the field's own, so
// that a field whose label matches another's, in any letter case, prints its own
// values.
struct CCmnBoxListField
{
    QString label;
    QString key;

    friend bool operator==(const CCmnBoxListField &, const CCmnBoxListField &) = default;
};

// One line of box text, already HTML, to an HTML fragment. baseSize is the box's
// font size in pixels; substitutions maps names to their values' lines, already
// HTML-escaped: a name is looked up as written (its qualifier after "-" in upper
// case), then in upper case. defaultFields is what "*" and exclusion lists select
// from.
QString CmnBoxMarkupToHtml(const QString &line, qint32 baseSize,
                           const QMap<QString, QStringList> &substitutions,
                           const QList<CCmnBoxListField> &defaultFields);

// The key a name as written stands under: its qualifier in upper case.
QString CmnBoxMarkupWrittenKey(const QString &name);

CCmnFieldReferences CmnParseFieldReferences(const QString &text);
