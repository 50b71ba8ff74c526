#pragma once

#include "bioregformkinds.h"

#include <QSharedPointer>
#include <QSizeF>
#include <QString>

class CBioReg;
class CBioRegCoverSheetSettings;
class CBioRegCoverSheetStickyState;
class CBioRegPedigreeSettings;
class CBioRegPedigreeStickyState;
class CBioRegThemedForm;
class CBioRegTrialMatingSettings;
class CBioRegTrialMatingStickyState;
class CCmnSceneWidget;
class CCmnTheme;
class CCmnThemedFormAutoParams;
class QGraphicsRectItem;
class QObject;
class QWidget;

// Builds a breeding form on the page of a scene, for the screen, printing,
// preview or export: the remembered animals are checked against the register
// first, the form's boxes are built and themed, and the scene widget is told
// what it shows. The view decides which kind and keeps the form it shows.
class CBioRegFormSceneBuilder
{
public:
    CBioRegFormSceneBuilder(const QSharedPointer<CBioReg> &reg, CCmnSceneWidget *sceneWidget, CCmnTheme &theme,
                            const CCmnTheme &fallback, CCmnThemedFormAutoParams *autoParams,
                            QGraphicsRectItem *pageItem);

    // Each form's boxes, built; the widget is the page its record list shows
    // on, the hint the text of its empty title.
    QSharedPointer<CBioRegThemedForm> CoverSheet(const QSharedPointer<CBioRegCoverSheetSettings> &settings,
                                                 const QSharedPointer<CBioRegCoverSheetStickyState> &state,
                                                 QWidget *page, const QString &titleHint);
    QSharedPointer<CBioRegThemedForm> Pedigree(const QSharedPointer<CBioRegPedigreeSettings> &settings,
                                               const QSharedPointer<CBioRegPedigreeStickyState> &state,
                                               QWidget *page, const QString &titleHint);
    QSharedPointer<CBioRegThemedForm> TrialMating(const QSharedPointer<CBioRegTrialMatingSettings> &settings,
                                                  const QSharedPointer<CBioRegTrialMatingStickyState> &state,
                                                  QWidget *page, const QString &titleHint);

    // The kind's form on its settings and remembered animals, built; the page is
    // the kind's record list page.
    QSharedPointer<CBioRegThemedForm> Build(const CBioRegFormKinds &kinds, CBioRegFormKinds::EKind kind,
                                            QWidget *page);

    // What the scene widget says of a chart before it is built, for a build
    // left for later: the chart's name (of the kind "COVERSHEET", "PEDIGREE" or
    // "TRIALMATING") and the notice an export shows first.
    static void AnnounceChart(CCmnSceneWidget &sceneWidget, const QString &kind);

    // Themes the built form and lays it out. A form not for the screen lives as
    // long as the scene that draws it.
    void Finish(const QSharedPointer<CBioRegThemedForm> &form, bool designMode, bool screen, QObject *scene);

private:
    QSharedPointer<CBioReg> m_Reg;
    CCmnSceneWidget *m_SceneWidget;
    CCmnTheme &m_Theme;
    const CCmnTheme &m_Fallback;
    CCmnThemedFormAutoParams *m_AutoParams;
    QGraphicsRectItem *m_PageItem;
    QSizeF m_Size;
    QSizeF m_Dpi;
};
