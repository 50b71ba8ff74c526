#pragma once

#include "cmnform.h"
#include "cmnpicture.h"
#include "cmnformbox.h"
#include "cmntheme.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformboxnames.h"

#include <QBuffer>
#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QGraphicsScene>
#include <QRawFont>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

// For tests of themed forms (they link the forms library): box names, a
// fallback theme that holds every element such a form asks for, and a form
// with one box to style.

inline CCmnThemedFormBoxName OrvTestBoxName(const QString &display, const QString &stem)
{
    return {display, stem + QStringLiteral("-LAYOUT"), stem + QStringLiteral("-DATA")};
}

// A picture that loads: the image held as PNG bytes.
inline CCmnPicture OrvTestPicture(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    CCmnPicture picture;
    picture.SetImageBytes(bytes);
    return picture;
}

// Where a text item's lines lie on the scene, from the first line's top to the
// last one's bottom, without the empty margin around them; null without lines.
inline QRectF OrvTextLinesOnScene(const QGraphicsTextItem &item)
{
    QRectF lines;
    const QTextDocument &document = *item.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i)
            lines |= block.layout()->lineAt(i).rect().translated(bounds.topLeft());
    }
    return lines.isNull() ? lines : item.mapRectToScene(lines);
}

// Where a text item's letters lie on the scene: the ink of its laid-out glyphs,
// without the room its lines keep empty above and below them; null without
// letters.
inline QRectF OrvTextLettersOnScene(const QGraphicsTextItem &item)
{
    QRectF letters;
    const QTextDocument &document = *item.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; block.layout() && i < block.layout()->lineCount(); ++i) {
            for (const QGlyphRun &run : block.layout()->lineAt(i).glyphRuns()) {
                // Measured large: small sizes give whole pixels around a glyph.
                QRawFont large = run.rawFont();
                large.setPixelSize(1000);
                const double down = run.rawFont().pixelSize() / 1000.0;
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
                    const QRectF glyph = large.boundingRect(glyphs.at(k));
                    if (!glyph.isEmpty())
                        letters |= QRectF(origin + positions.at(k) + glyph.topLeft() * down, glyph.size() * down);
                }
            }
        }
    }
    return letters.isNull() ? letters : item.mapRectToScene(letters);
}

// Every box's font family, as the theme's form defaults set it.
inline void OrvSetThemeFamily(CCmnTheme &theme, const CCmnTheme &defaultTheme, const QString &family)
{
    auto *defaults = static_cast<CCmnThemedFormBoxGenericLayoutElt *>(
        theme.GetEltForWrite(QStringLiteral("CMN-DEFAULT"), defaultTheme));
    defaults->m_Payload.m_TextFace = {false, family + QStringLiteral(";;")};
}

// A layout and a data element, all inheriting and empty, for each stem, and
// the three elements of the skeleton.
inline CCmnTheme OrvTestSkeletonTheme(const QStringList &stems)
{
    CCmnTheme theme;
    for (const QString &stem : stems) {
        theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(stem + QStringLiteral("-LAYOUT")));
        theme.AddElt(new CCmnThemedFormBoxGenericDataElt(stem + QStringLiteral("-DATA")));
    }
    for (const char *name : {"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER"})
        theme.AddElt(new CCmnThemedFormBoxGenericLayoutElt(QLatin1String(name)));
    return theme;
}

// A form on a page with a root box (id 1) and one child box (id 2), for the
// layout steps of box grabs to style.
struct COrvTestBoxForm
{
    COrvTestBoxForm()
        : m_Form(QPointF(0, 0), QSizeF(400, 200), QSizeF(72, 72))
    {
        m_Scene.addItem(m_Page);
        m_Root = m_Form.AddRootBox(1, m_Page, 1, 1, 0);
        m_Box = m_Form.AddChildBox(m_Root, 2, 0, 3);
    }

    QGraphicsScene m_Scene;
    QGraphicsRectItem *m_Page = new QGraphicsRectItem;
    CCmnForm m_Form;
    QSharedPointer<CCmnFormBox> m_Root;
    QSharedPointer<CCmnFormBox> m_Box;
};
