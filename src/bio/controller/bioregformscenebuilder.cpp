/*
 * Builds one breeding form on a scene's page and then finishes it. Build picks the form by kind.
 * Each form method checks the remembered record numbers against the register and creates the form
 * at the origin, using the page size and printer resolution read when the builder was made. It
 * then builds the form's boxes, sets the title tool tip and announces the chart. Finish must
 * follow on the returned form: it sets design mode, applies the theme and grabs, refreshes the
 * boxes, and ties the life of a form not shown on screen to its scene through a keeper object.
 */
#include "bioregformscenebuilder.h"

#include "bioreg.h"
#include "bioregcoversheet.h"
#include "bioregcoversheetstickystate.h"
#include "bioregpedigree.h"
#include "bioregpedigreestickystate.h"
#include "bioregtrialmating.h"
#include "bioregtrialmatingstickystate.h"
#include "cmnscenewidget.h"

#include <QGraphicsRectItem>

namespace {

// Sent to the scene widget together with the export notice text.
constexpr qint32 kSceneExportNoticeMessageId = 206;

const char *const kSceneExportNotice =
    "<p><b>IMPORTANT! - please read!</b></p><p>Exporting a PDF or image does NOT save your data!</p><p>To save "
    "your data you must either:<br><br>- use <b>File &gt; Save</b><br><br>OR, more simply:<br><br>-when "
    "you close the program accept the offer to save the changes you have made.</p><p>Either of the above will save "
    "your data as a .orv file, which can be re-loaded later. This software <b>cannot</b> load pedigrees that you have "
    "previously exported as a PDF or image.</p>";

// Keeps a form built for printing, preview or export alive with its scene: its
// box items call back into the form's boxes for as long as they are drawn. A
// child of the scene goes after the scene has deleted its items.
class CSceneBuiltFormKeeper : public QObject
{
public:
    // As a child of the scene, the keeper is deleted with the scene and only then drops its share
    // of the form.
    CSceneBuiltFormKeeper(QObject *scene, const QSharedPointer<CCmnThemedForm> &form) : QObject(scene), m_Form(form)
    {
    }

private:
    // Holds a share of the form for as long as the keeper lives.
    QSharedPointer<CCmnThemedForm> m_Form;
};

} // namespace

CBioRegFormSceneBuilder::CBioRegFormSceneBuilder(const QSharedPointer<CBioReg> &reg, CCmnSceneWidget *sceneWidget,
                                                 CCmnTheme &theme, const CCmnTheme &fallback,
                                                 CCmnThemedFormAutoParams *autoParams, QGraphicsRectItem *pageItem)
    : m_Reg(reg),
      m_SceneWidget(sceneWidget),
      m_Theme(theme),
      m_Fallback(fallback),
      m_AutoParams(autoParams),
      m_PageItem(pageItem),
      m_Size(sceneWidget->GetPageRect().size()),
      m_Dpi(sceneWidget->GetPrinterResolution())
{
}

QSharedPointer<CBioRegThemedForm> CBioRegFormSceneBuilder::Build(const CBioRegFormKinds &kinds,
                                                                 CBioRegFormKinds::EKind kind, QWidget *page)
{
    // Any kind that is neither the cover sheet nor the pedigree builds the trial mating.
    if (kind == CBioRegFormKinds::CoverSheetKind)
        return CoverSheet(kinds.CoverSheetSettings(), kinds.CoverSheetStickyState(), page,
                          kinds.GetCoverSheetTitleHint());
    if (kind == CBioRegFormKinds::PedigreeKind)
        return Pedigree(kinds.PedigreeSettings(), kinds.PedigreeStickyState(), page, kinds.GetPedigreeTitleHint());
    return TrialMating(kinds.TrialMatingSettings(), kinds.TrialMatingStickyState(), page,
                       kinds.GetTrialMatingTitleHint());
}

QSharedPointer<CBioRegThemedForm>
CBioRegFormSceneBuilder::CoverSheet(const QSharedPointer<CBioRegCoverSheetSettings> &settings,
                                    const QSharedPointer<CBioRegCoverSheetStickyState> &state, QWidget *page,
                                    const QString &titleHint)
{
    // The remembered record number is checked against the register before the form is made, so the
    // form is built from the checked value.
    CmnValidateRememberedRecNo(*state, *m_Reg);
    auto coverSheet =
        QSharedPointer<CBioRegCoverSheet>::create(QPointF(0, 0), m_Size, m_Dpi, m_Reg, settings, state, page);
    coverSheet->BuildBoxes(m_Theme, m_Fallback, m_AutoParams, m_PageItem);
    coverSheet->SetTitleToolTip(titleHint);
    // This string must match one that AnnounceChart tests for; any other string is named Trial
    // Mating.
    AnnounceChart(*m_SceneWidget, QStringLiteral("COVERSHEET"));
    return coverSheet;
}

QSharedPointer<CBioRegThemedForm>
CBioRegFormSceneBuilder::Pedigree(const QSharedPointer<CBioRegPedigreeSettings> &settings,
                                  const QSharedPointer<CBioRegPedigreeStickyState> &state, QWidget *page,
                                  const QString &titleHint)
{
    state->ValidateRecNo(*m_Reg);
    auto pedigree = QSharedPointer<CBioRegPedigree>::create(QPointF(0, 0), m_Size, m_Dpi, m_Reg, settings, state, page);
    pedigree->BuildBoxes(m_Theme, m_Fallback, m_AutoParams, m_PageItem);
    pedigree->SetTitleToolTip(titleHint);
    AnnounceChart(*m_SceneWidget, QStringLiteral("PEDIGREE"));
    return pedigree;
}

QSharedPointer<CBioRegThemedForm>
CBioRegFormSceneBuilder::TrialMating(const QSharedPointer<CBioRegTrialMatingSettings> &settings,
                                     const QSharedPointer<CBioRegTrialMatingStickyState> &state, QWidget *page,
                                     const QString &titleHint)
{
    // Both remembered parents are checked before the trial mating is made.
    state->ValidateRecNos(*m_Reg);
    auto trialMating =
        QSharedPointer<CBioRegTrialMating>::create(QPointF(0, 0), m_Size, m_Dpi, m_Reg, settings, state, page);
    trialMating->BuildBoxes(m_Theme, m_Fallback, m_AutoParams, m_PageItem);
    trialMating->SetTitleToolTip(titleHint);
    AnnounceChart(*m_SceneWidget, QStringLiteral("TRIALMATING"));
    return trialMating;
}

void CBioRegFormSceneBuilder::AnnounceChart(CCmnSceneWidget &sceneWidget, const QString &kind)
{
    // Only the two strings tested here are told apart; any other string, however spelled, falls
    // through to "Trial Mating".
    if (kind == QLatin1String("COVERSHEET"))
        sceneWidget.SetContentName(QStringLiteral("Cover Sheet"));
    else if (kind == QLatin1String("PEDIGREE"))
        sceneWidget.SetContentName(QStringLiteral("Pedigree"));
    else
        sceneWidget.SetContentName(QStringLiteral("Trial Mating"));
    // Every announcement sets the same export notice, whatever the kind.
    sceneWidget.SetExportNotice(QString::fromLatin1(kSceneExportNotice), kSceneExportNoticeMessageId);
}

void CBioRegFormSceneBuilder::Finish(const QSharedPointer<CBioRegThemedForm> &form, bool designMode, bool screen,
                                     QObject *scene)
{
    // Design mode applies only on screen, so a form built for printing, preview or export is
    // always out of design mode.
    form->SetDesignMode(designMode && screen);
    // The theme is applied before the grabs and the box refresh, which then work on the themed
    // boxes.
    form->ApplyTheme(QString(), m_Theme, m_Fallback, m_AutoParams, 0);
    form->ApplyGrabs();
    form->RefreshBoxes(0);
    // A screen form gets no keeper, because the view holds it; any other form would otherwise be
    // freed when the caller's pointer goes, while the scene's box items still call into it.
    if (!screen)
        new CSceneBuiltFormKeeper(scene, form);
}
