#pragma once

#include <QGraphicsTextItem>

// The text item of a form box; a class of its own so that boxes can be told
// apart from other text on a scene. It fits its text into the box's text area.
class CCmnGraphicsTextItem : public QGraphicsTextItem
{
    Q_OBJECT
public:
    explicit CCmnGraphicsTextItem(QGraphicsItem *parent = nullptr);

    // Sets the rich text, cut to what the area can show at the smallest scale
    // that FitInto may take with the same minimum, the cut marked "...": a name
    // from a damaged file may run to megabytes, and every layout of a text
    // takes its whole length. A text that can show whole is set as it is.
    void SetHtmlWithin(const QString &html, const QSizeF &area, double minimumScale);
    // The most characters that the area can show in the font at the smallest
    // scale that FitInto may take, generously counted: never fewer than a
    // box's text of a few lines.
    static qsizetype ShownCharactersAtMost(const QFont &font, const QSizeF &area, double minimumScale);

    // Lays the text out as wide as the area. Text whose lines are taller than
    // the area, or that holds a word wider than it, is laid out smaller,
    // wrapped to the wider width that gives, down to the smallest scale given;
    // a word still too wide is broken, and an area lower than a line at that
    // scale gets one line smaller still. What is still too tall keeps the
    // lines that fit, the last of them ending in "...". A line is never cut
    // through. Returns where the lines lie, in the item's scaled units from
    // its origin, never taller than the area: its empty margin may overflow
    // the area.
    QRectF FitInto(const QSizeF &area, double minimumScale);

    // The laid-out text's tallest line and the room that its lines keep empty
    // above and below their letters (the least over all lines), in the
    // document's units. The tallest and deepest letters of the text's fonts
    // count as its own, so that the names of one font come out one size.
    struct SLetterRoom
    {
        double m_LineHeight = 0;
        double m_Above = 0;
        double m_Below = 0;
    };
    // No room when no line has a letter to show.
    SLetterRoom RoomAroundLetters() const;

    // What the last FitInto took: the layouts it asked for, and the characters
    // they laid out together. Fitting a text must not cost more than a few
    // layouts of what the box can show.
    struct SFitWork
    {
        int m_Layouts = 0;
        qint64 m_Characters = 0;
    };
    SFitWork LastFitWork() const { return m_FitWork; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void SetDocumentHtml(const QString &html);

    SFitWork m_FitWork;
};
