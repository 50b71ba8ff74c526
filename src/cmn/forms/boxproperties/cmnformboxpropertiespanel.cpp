/*
 * Builds a grid of box property controls on demand, one Add call per property, each control placed
 * at a given or the next free cell. Every Add...Ctrl copies the current value into a panel field
 * and binds its control to that field by address. DataExchange moves the data between the widgets
 * and these fields, and the owner reads the fields and the IsXAutomatic results afterwards.
 * UpdateCtrls marks the added controls loaded and is called before the dialog's Prepare.
 * Properties that were never added stay null and are left out of Ctrls, so they are skipped
 * everywhere.
 */
#include "cmnformboxpropertiespanel.h"

#include "cmnautoormanualctrl.h"
#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmndataexchange.h"
#include "cmnexchangeflags.h"
#include "cmngridlayoutex.h"
#include "cmngroupbox.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmntextedit.h"
#include "cmnwidgetlayout.h"

#include <QtDebug>

CCmnFormBoxPropertiesPanel::CCmnFormBoxPropertiesPanel(QWidget *parentWidget,
                                                       CCmnTabOrDialogOrPanelOrPageMixin *helpHost)
    : m_ParentWidget(parentWidget)
    , m_HelpHost(helpHost)
    , m_CtrlFlags(CmnAutoOrManualCheckBox | CmnAutoOrManualGroupBox)
    , m_Grid(new CCmnGridLayoutEx)
{
}

CCmnFormBoxPropertiesPanel::~CCmnFormBoxPropertiesPanel()
{
    // A grid never put into a window would take its items with nobody to free them.
    if (m_Grid && !m_Grid->parent())
        delete m_Grid.data();
}

// Shared step of every typed Add method. An empty label falls back to the built-in one, and the
// extra arguments, such as the locale, go on to CreateWidgets after the default value.
template <typename TCtrl, typename T, typename... TExtra>
void CCmnFormBoxPropertiesPanel::AddCtrl(QPointer<TCtrl> &ctrl, T &edited, bool automatic, const T &current,
                                         const T &defaultValue, const QString &label, const QString &builtInLabel,
                                         const CCmnGridCell &cell, const TExtra &...extra)
{
    // Set before CreateWidgets, which receives &edited and so starts from current; the owner reads
    // the field after the exchange.
    edited = current;
    ctrl = new TCtrl(m_ParentWidget);
    Place(ctrl->CreateWidgets(label.isEmpty() ? builtInLabel : label, m_CtrlFlags, &edited, defaultValue, extra...),
          cell);
    ctrl->RegisterWhatsThis(m_HelpHost, QString());
    // The automatic state is set last, once the widgets exist.
    ctrl->SetAutomatic(automatic);
}

void CCmnFormBoxPropertiesPanel::AddBorderColorCtrl(bool automatic, const QColor &current,
                                                    const QColor &defaultValue, const QString &label,
                                                    const CCmnGridCell &cell)
{
    AddCtrl(m_BorderColorCtrl, m_BorderColor, automatic, current, defaultValue,
            label, CmnLocaleSpelling(QStringLiteral("Border Color"), QStringLiteral("Border Colour"), m_Locale),
            cell);
}

void CCmnFormBoxPropertiesPanel::AddBorderStyleCtrl(bool automatic, const CCmnFormBoxBorderStyle &current,
                                                    const CCmnFormBoxBorderStyle &defaultValue,
                                                    const QString &label, const CCmnGridCell &cell)
{
    AddCtrl(m_BorderStyleCtrl, m_BorderStyle, automatic, current, defaultValue,
            label, QStringLiteral("Border Style"), cell);
}

void CCmnFormBoxPropertiesPanel::AddFillColorCtrl(bool automatic, const QColor &current, const QColor &defaultValue,
                                                  const QString &label, const CCmnGridCell &cell)
{
    // The fill colour and photo position controls also pass m_Locale on to their CreateWidgets.
    AddCtrl(m_FillColorCtrl, m_FillColor, automatic, current, defaultValue,
            label, CmnLocaleSpelling(QStringLiteral("Fill Color"), QStringLiteral("Fill Colour"), m_Locale),
            cell, m_Locale);
}

void CCmnFormBoxPropertiesPanel::AddFillStyleCtrl(bool automatic, const CCmnFormBoxFillStyle &current,
                                                  const CCmnFormBoxFillStyle &defaultValue, const QString &label,
                                                  const CCmnGridCell &cell)
{
    AddCtrl(m_FillStyleCtrl, m_FillStyle, automatic, current, defaultValue,
            label, QStringLiteral("Fill Style"), cell);
}

void CCmnFormBoxPropertiesPanel::AddPaddingCtrl(bool automatic, const CCmnFormBoxRectExtents &current,
                                                const CCmnFormBoxRectExtents &defaultValue, const QString &label,
                                                const CCmnGridCell &cell)
{
    AddCtrl(m_PaddingCtrl, m_Padding, automatic, current, defaultValue,
            label, QStringLiteral("Padding"), cell);
}

void CCmnFormBoxPropertiesPanel::AddPicturePosCtrl(bool automatic, const CCmnFormBoxPicturePos &current,
                                                   const CCmnFormBoxPicturePos &defaultValue, const QString &label,
                                                   const CCmnGridCell &cell)
{
    AddCtrl(m_PicturePosCtrl, m_PicturePos, automatic, current, defaultValue,
            label, QStringLiteral("Photo Position"), cell, m_Locale);
}

void CCmnFormBoxPropertiesPanel::AddTextAlignCtrl(bool automatic, const CCmnFormBoxTextAlign &current,
                                                  const CCmnFormBoxTextAlign &defaultValue, const QString &label,
                                                  const CCmnGridCell &cell)
{
    AddCtrl(m_TextAlignCtrl, m_TextAlign, automatic, current, defaultValue,
            label, QStringLiteral("Text Alignment"), cell);
}

void CCmnFormBoxPropertiesPanel::AddTextColorCtrl(bool automatic, const QColor &current, const QColor &defaultValue,
                                                  const QString &label, const CCmnGridCell &cell)
{
    AddCtrl(m_TextColorCtrl, m_TextColor, automatic, current, defaultValue,
            label, CmnLocaleSpelling(QStringLiteral("Text Color"), QStringLiteral("Text Colour"), m_Locale),
            cell);
}

void CCmnFormBoxPropertiesPanel::AddTextFaceCtrl(bool automatic, const QString &current, const QString &defaultValue,
                                                 const QString &label, const CCmnGridCell &cell)
{
    AddCtrl(m_TextFaceCtrl, m_TextFace, automatic, current, defaultValue,
            label, QStringLiteral("Font Face"), cell);
}

void CCmnFormBoxPropertiesPanel::AddTextSizeCtrl(bool automatic, const QString &current, const QString &defaultValue,
                                                 const QString &label, const CCmnGridCell &cell)
{
    AddCtrl(m_TextSizeCtrl, m_TextSize, automatic, current, defaultValue,
            label, QStringLiteral("Font Size"), cell);
}

void CCmnFormBoxPropertiesPanel::AddTextScaleCtrl(bool automatic, const double &current, const double &defaultValue,
                                                  const QString &label, const CCmnGridCell &cell)
{
    AddCtrl(m_TextScaleCtrl, m_TextScale, automatic, current, defaultValue,
            label, QStringLiteral("Font Scaling"), cell);
}

void CCmnFormBoxPropertiesPanel::AddSingleExtentCtrl(bool automatic, const CCmnMetric &current,
                                                     const CCmnMetric &defaultValue, const QString &label,
                                                     const CCmnGridCell &cell)
{
    // The control is still added; the warning is the only effect of a missing label.
    if (label.isEmpty())
        qWarning("CCmnFormBoxPropertiesPanel: a single length was added without a label");
    // A neutral word, never an internal name, until the caller is mended.
    AddCtrl(m_SingleExtentCtrl, m_SingleExtent, automatic, current, defaultValue, label, QStringLiteral("Spacing"),
            cell);
}

void CCmnFormBoxPropertiesPanel::AddPictureCtrl(const QString &title, const CCmnGridCell &cell)
{
    m_PicCtrl = new CCmnPicCtrl(m_ParentWidget, QSize(45, 15));
    m_PicCtrl->RegisterWhatsThis(m_HelpHost, QStringLiteral("PicCtrl"));
    // The picture layout goes into a titled group box; only the cell's own stretches are applied.
    ApplyStretches(Place(CmnNewGroupBox(CCmnLayoutItem::Layout(m_PicCtrl->Layout()), title), cell));
}

void CCmnFormBoxPropertiesPanel::AddTextCtrl(const QString &title, int minimumLines, bool withHtml,
                                             const CCmnGridCell &cell)
{
    m_TextEdit = new CCmnTextEdit;
    // The edit accepts plain text only, which is what the HTML check box is about.
    m_TextEdit->setAcceptRichText(false);
    SetWidgetHelpName(m_HelpHost, m_TextEdit, QStringLiteral("TextCtrlText"));
    // Zero or a negative number leaves the edit's default height.
    if (minimumLines > 0)
        CmnSetMinimumHeightInLines(m_TextEdit, minimumLines);
    if (withHtml) {
        m_HtmlCheckBox = new CCmnCheckBox(QStringLiteral("HTML"));
        SetWidgetHelpName(m_HelpHost, m_HtmlCheckBox, QStringLiteral("TextCtrlHTML"));
    }

    // Three shapes: the bare edit; a titled group box with the edit above the optional check box;
    // or, untitled with the check box, an unframed vertical layout.
    CCmnLayoutItem item = m_TextEdit.data();
    if (!title.isEmpty()) {
        item = CmnNewGroupBox(CCmnLayoutItem::Layout(CmnBoxLayout(CmnBoxLayoutVertical, CCmnLayoutItem::Modifier(1),
                                                                  m_TextEdit.data(), m_HtmlCheckBox.data())),
                              title);
    } else if (m_HtmlCheckBox) {
        item = CCmnLayoutItem::Layout(
            CmnBoxLayout(CmnBoxLayoutVertical | CmnBoxLayoutNoMargins, m_TextEdit.data(), m_HtmlCheckBox.data()));
    }
    const CCmnGridCell placed = Place(item, cell);
    ApplyStretches(placed);
    // Stretch 1 is set last, so it replaces whatever ApplyStretches set on the first row of the
    // cell, and the text area takes the spare height.
    m_Grid->setRowStretch(placed.m_Row, 1);
}

CCmnGridCell CCmnFormBoxPropertiesPanel::Place(const CCmnLayoutItem &item, const CCmnGridCell &cell)
{
    CCmnGridCell placed = cell;
    // If either coordinate is negative, both are handed to NextFreeCell to be filled in.
    if (placed.m_Row < 0 || placed.m_Column < 0)
        m_Grid->NextFreeCell(placed.m_Row, placed.m_Column);
    // A widget item is added as a widget; anything else goes in as its layout.
    if (item.m_Widget)
        m_Grid->AddWidget(item.m_Widget, placed.m_Row, placed.m_Column, placed.m_RowSpan, placed.m_ColumnSpan,
                          placed.m_Alignment);
    else
        m_Grid->AddLayout(item.m_Layout, placed.m_Row, placed.m_Column, placed.m_RowSpan, placed.m_ColumnSpan,
                          placed.m_Alignment);
    // The real cell is returned, so stretches are applied where the item actually landed.
    return placed;
}

void CCmnFormBoxPropertiesPanel::ApplyStretches(const CCmnGridCell &cell)
{
    // Only positive stretches are applied; 0 leaves the grid's own setting.
    if (cell.m_RowStretch > 0)
        CmnSetRowStretches(m_Grid, cell.m_Row, cell.m_RowSpan, cell.m_RowStretch);
    if (cell.m_ColumnStretch > 0)
        CmnSetColumnStretches(m_Grid, cell.m_Column, cell.m_ColumnSpan, cell.m_ColumnStretch);
}

QList<CCmnAutoOrManualCtrl *> CCmnFormBoxPropertiesPanel::Ctrls() const
{
    // The fixed order here is the order DataExchange follows.
    const QList<CCmnAutoOrManualCtrl *> all{
        m_BorderColorCtrl, m_BorderStyleCtrl, m_FillColorCtrl, m_FillStyleCtrl,  m_PaddingCtrl,   m_PicturePosCtrl,
        m_TextAlignCtrl,   m_TextColorCtrl,   m_TextFaceCtrl,  m_TextSizeCtrl,   m_TextScaleCtrl, m_SingleExtentCtrl};
    QList<CCmnAutoOrManualCtrl *> added;
    for (CCmnAutoOrManualCtrl *ctrl : all) {
        // A control that was never added is null and is left out.
        if (ctrl)
            added.append(ctrl);
    }
    return added;
}

bool CCmnFormBoxPropertiesPanel::IsAutomatic(const CCmnAutoOrManualCtrl *ctrl)
{
    // A control that was never added counts as not automatic.
    return ctrl && ctrl->IsAutomatic();
}

bool CCmnFormBoxPropertiesPanel::IsBorderColorAutomatic() const { return IsAutomatic(m_BorderColorCtrl); }
bool CCmnFormBoxPropertiesPanel::IsBorderStyleAutomatic() const { return IsAutomatic(m_BorderStyleCtrl); }
bool CCmnFormBoxPropertiesPanel::IsFillColorAutomatic() const { return IsAutomatic(m_FillColorCtrl); }
bool CCmnFormBoxPropertiesPanel::IsFillStyleAutomatic() const { return IsAutomatic(m_FillStyleCtrl); }
bool CCmnFormBoxPropertiesPanel::IsPaddingAutomatic() const { return IsAutomatic(m_PaddingCtrl); }
bool CCmnFormBoxPropertiesPanel::IsPicturePosAutomatic() const { return IsAutomatic(m_PicturePosCtrl); }
bool CCmnFormBoxPropertiesPanel::IsTextAlignAutomatic() const { return IsAutomatic(m_TextAlignCtrl); }
bool CCmnFormBoxPropertiesPanel::IsTextColorAutomatic() const { return IsAutomatic(m_TextColorCtrl); }
bool CCmnFormBoxPropertiesPanel::IsTextFaceAutomatic() const { return IsAutomatic(m_TextFaceCtrl); }
bool CCmnFormBoxPropertiesPanel::IsTextSizeAutomatic() const { return IsAutomatic(m_TextSizeCtrl); }
bool CCmnFormBoxPropertiesPanel::IsTextScaleAutomatic() const { return IsAutomatic(m_TextScaleCtrl); }
bool CCmnFormBoxPropertiesPanel::IsSingleExtentAutomatic() const { return IsAutomatic(m_SingleExtentCtrl); }

bool CCmnFormBoxPropertiesPanel::HasPicture() const
{
    // True only when the control was empty at load and holds a picture at save, that is, a picture
    // added during this run.
    return m_PicCtrl && m_PicCtrl->EmptyAtLoad() && m_PicCtrl->PictureAtSave();
}

bool CCmnFormBoxPropertiesPanel::DataExchange(CCmnDataExchange *context)
{
    // Order: picture, text, HTML flag, then the property controls; the first failure stops the
    // rest.
    if (m_PicCtrl && !m_PicCtrl->ExchangePicture(context, &m_Picture))
        return false;
    // The text is trimmed as it is exchanged.
    if (m_TextEdit && !context->ExchangeTextEdit(&m_Text, m_TextEdit, CmnExchangeTrim))
        return false;
    if (m_HtmlCheckBox && !context->ExchangeCheckBox(&m_Html, m_HtmlCheckBox))
        return false;
    for (CCmnAutoOrManualCtrl *ctrl : Ctrls()) {
        if (!ctrl->DataExchange(context))
            return false;
    }
    return true;
}

void CCmnFormBoxPropertiesPanel::UpdateCtrls()
{
    // Only added controls are marked.
    for (CCmnAutoOrManualCtrl *ctrl : Ctrls())
        ctrl->MarkLoaded();
}
