#pragma once

#include <QChar>
#include <QStringList>

class CCmnCsvFormat;

// Whether a file's lines are text a database dumped with backslash escapes in
// its values and "\N" for no value (as PostgreSQL's COPY writes it), as their
// own evidence proves: "\N" alone in fields, every backslash beginning an
// escape such a dump writes (\\, \t, \n, \r, \b, \f, \v), and no field enclosed
// in quotes. A backslash before anything else ("C:\Photos") or a "\N" inside a
// longer value proves the lines are no such dump: their backslashes are text.
class CCmnCsvValueEscapes
{
public:
    // The fewest fields of "\N" alone that prove it: one could be a name.
    static constexpr qsizetype kFewestNoValues = 2;

    // Reads the lines split plainly at the format's separator, comment lines
    // passed over.
    static bool Proven(const QStringList &lines, const CCmnCsvFormat &format);
};
