/*
 * Builds random tables the way pandas or R writes a data frame with named rows, for import tests.
 * DrawTestNamedRowsShape picks the layout from a caller's CSheetRandom. MakeTestNamedRowsTable
 * then builds the lines from its own seed, so the same seed and shape give the same text. The
 * result also records the heading's line, the line a format should start from, and the script of
 * its made-up words, so a test can check the import against them.
 */
#include "namedrowstable.h"

#include "sheetgenerator.h"

STestNamedRowsShape DrawTestNamedRowsShape(CSheetRandom &random, ETestNamedRowsWriter writer, QChar separator,
                                           int groupsOver)
{
    STestNamedRowsShape shape;
    shape.m_Separator = separator;
    shape.m_Writer = writer;
    shape.m_Titles = random.Roll(4);
    shape.m_Blank = random.Chance(50);
    shape.m_Groups = random.Chance(50);
    shape.m_GroupsOver = groupsOver;
    shape.m_Trailing = random.Chance(30);
    // Numbering follows the writer rather than a draw: only R tables get numbered rows.
    shape.m_NumberedRows = writer == ETestNamedRowsWriter::R;
    return shape;
}

STestNamedRowsTable MakeTestNamedRowsTable(quint32 seed, const STestNamedRowsShape &shape)
{
    const bool r = shape.m_Writer == ETestNamedRowsWriter::R;
    const QChar separator = shape.m_Separator;
    // R encloses every text, pandas those that hold the separator.
    const auto text = [&](const QString &cell) { return r || cell.contains(separator) ? u'"' + cell + u'"' : cell; };
    CSheetRandom random(seed);
    CSheetMadeUpWords words(random);
    STestNamedRowsTable table;
    table.m_Script = words.ScriptName();
    // Every word and number once: a heading's word that a row repeats is a value.
    QStringList used;
    // Redraws until the draw yields a value not yet used, compared without case, and records it,
    // so no word or ID repeats anywhere in the table.
    const auto fresh = [&used](auto draw) {
        for (;;) {
            const QString word = draw();
            if (!used.contains(word, Qt::CaseInsensitive)) {
                used.append(word);
                return word;
            }
        }
    };
    const auto freshWord = [&] { return fresh([&] { return words.Capitalised(); }); };
    // The empty first cell stands over the row names. With three words the heading has four fields
    // before the optional columns are added.
    QStringList heading{QString(), freshWord(), freshWord(), freshWord()};
    // Numbered rows never get names, so an R table always takes the numbered layout.
    const bool namedRows = random.Chance(50) && !shape.m_NumberedRows;
    const bool figures = random.Chance(30);
    // Numbered rows carry a name column after the ID, so one more heading word goes in behind the
    // empty cell and the first word, giving five cells.
    if (!namedRows)
        heading.insert(2, freshWord());
    if (figures)
        heading.append(freshWord());
    // Counts the empty field after a trailing separator too: five heading cells plus a trailing
    // separator give 6.
    const qsizetype fields = heading.size() + (shape.m_Trailing ? 1 : 0);
    // R drops the heading's empty first cell, which leaves its heading one field short of the
    // rows.
    if (r)
        heading.removeFirst();
    // Padding is no text: R leaves it empty too.
    const auto line = [&](const QStringList &cells, qsizetype width) {
        QStringList written;
        for (const QString &cell : cells)
            written.append(text(cell));
        while (written.size() < width)
            written.append(QString());
        return written.join(separator);
    };
    QStringList &lines = table.m_Lines;
    for (int title = 0; title < shape.m_Titles; ++title)
        lines.append(text(freshWord() + u' ' + QString::number(1990 + random.Roll(40))));
    if (shape.m_Blank)
        lines.append(QString());
    // With titles, the format's table line points at the heading itself. With none it stays 1,
    // even if a blank line comes first.
    table.m_TableLine = shape.m_Titles > 0 ? lines.size() + 1 : 1;
    table.m_HeadingLine = lines.size() + 1;
    // One field fewer for R, matching its shortened heading: 6 fields pad R's heading to 5.
    lines.append(line(heading, fields - (r ? 1 : 0)));
    for (int group = 0; group < shape.m_GroupsOver; ++group)
        lines.append(line({freshWord()}, random.Chance(50) ? fields : 1));
    // Registry numbers of one style a file, digits alone or a prefix of the script before them.
    const QString prefix = random.Chance(25) ? QString() : words.Word().toUpper() + u'-';
    // The file's word for an absent parent, drawn through fresh so that no heading, name or ID can
    // equal it.
    const QString none = fresh([&] { return words.Word(); });
    QStringList ids;
    const int rows = 4 + random.Roll(6);
    for (int row = 0; row < rows; ++row) {
        // Group lines among the rows never come before the first row, so the founder's row always
        // follows the heading and any group lines over it directly.
        if (shape.m_Groups && row > 0 && random.Chance(80))
            lines.append(line({freshWord()}, fields));
        const QString id = fresh([&] { return prefix + QString::number(100000 + random.Roll(900000)); });
        // The first row's parents are always the none word. Later rows mostly name an earlier
        // row's ID, so a parent's row always comes before its offspring's, with occasional none
        // words and empty cells.
        const auto parent = [&] {
            if (row == 0)
                return none;
            if (random.Chance(20))
                return random.Chance(20) ? none : QString();
            return ids.at(random.Roll(int(ids.size())));
        };
        // Numbered rows start from 0 here.
        QStringList cells{namedRows ? freshWord() : QString::number(row), id};
        if (!namedRows)
            cells.append(freshWord() + (random.Chance(40) ? u' ' + freshWord() : QString()));
        cells.append(parent());
        cells.append(parent());
        // Figures are no text, which R leaves bare.
        QString written = line(cells, cells.size());
        if (figures)
            written += separator + QString::number(20 + random.Roll(30)) + u'.' + QString::number(random.Roll(10));
        if (shape.m_Trailing)
            written += separator;
        lines.append(written);
        ids.append(id);
    }
    // A closing total of one cell, a word followed by ": " and the row count.
    if (shape.m_Groups)
        lines.append(line({freshWord() + QStringLiteral(": ") + QString::number(rows)}, fields));
    return table;
}
