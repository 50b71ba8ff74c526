/*
 * Keeps the chosen highlight in m_Highlight and shows it by name in the combo box's line edit and,
 * when there is one, on the sample widget. Activating a row either copies a preset or runs the
 * "Highlighting" dialog, through the injected runner when one is set. After either path,
 * SetHighlight redraws the display from m_Highlight. ExchangeHighlight loads through SetHighlight
 * and saves by copying m_Highlight out, so the combo box's current row never carries the value.
 */
#include "cmnhighlightctrl.h"

#include "cmnboxlayout.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmnhighlighteditorflags.h"
#include "cmnhighlightdialog.h"
#include "cmnhighlightsamplewidget.h"
#include "cmnlabel.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmnwidgetsetup.h"

#include <QBoxLayout>
#include <QLineEdit>

// The list is every preset name in order, then "Custom..." at the index equal to the preset count;
// Slot_activated_ComboBox depends on that order.
CCmnHighlightCtrl::CCmnHighlightCtrl(QObject *parent, qint32 flags, const QString &sampleText, qint32 layoutForm,
                                     const QString &labelText)
    : CCmnCtrl(parent)
    , m_Flags(flags)
    , m_SampleText(sampleText.isEmpty() ? tr("Sample") : sampleText)
    , m_LayoutForm(layoutForm)
    , m_ComboBox(new CCmnComboBox)
{
    m_ComboBox->setMaxVisibleItems(30);
    m_ComboBox->setMinimumContentsLength(15);
    // SetHighlight writes its name through lineEdit(), so the combo box needs the line edit set up
    // here.
    CmnComboUseReadOnlyLineEdit(m_ComboBox);
    m_ComboBox->addItems(CCmnHighlight::PresetNames());
    m_ComboBox->addItem(tr("Custom..."));
    connect(m_ComboBox, &QComboBox::activated, this, &CCmnHighlightCtrl::Slot_activated_ComboBox);

    QBoxLayout *layout = nullptr;
    if (layoutForm == 0) {
        layout = CmnBoxLayout(CmnBoxLayoutHorizontal, m_ComboBox);
    } else {
        m_SampleWidget = new CCmnHighlightSampleWidget(flags & CmnHighlightDecorationFirst, m_SampleText);
        // The sample only shows; the combo box takes the clicks.
        m_SampleWidget->setEnabled(false);
        if (!labelText.isEmpty()) {
            // Form 3 puts the caption after the combo box, so a leading space parts them: "Colour"
            // becomes " Colour:".
            const QString caption = layoutForm == 3 ? QLatin1Char(' ') + labelText : labelText;
            m_Label = new CCmnLabel(caption + QLatin1Char(':'));
        }
        QBoxLayout *row = CmnBoxLayout(CmnBoxLayoutHorizontal, m_Label, m_SampleWidget);
        switch (layoutForm) {
        case 1:
            layout = CmnBoxLayout(CmnBoxLayoutVertical, CCmnLayoutItem::Layout(row), m_ComboBox);
            break;
        case 2:
            layout = CmnBoxLayout(CmnBoxLayoutVertical, m_ComboBox, CCmnLayoutItem::Layout(row));
            break;
        case 3:
            layout = CmnBoxLayout(CmnBoxLayoutHorizontal, m_ComboBox, CCmnLayoutItem::Layout(row));
            break;
        default:
            layout = CmnBoxLayout(CmnBoxLayoutHorizontal, CCmnLayoutItem::Layout(row), m_ComboBox);
            break;
        }
    }
    SetLayout(layout);
}

bool CCmnHighlightCtrl::ExchangeHighlight(const CCmnDataExchange *context, CCmnHighlight *highlight)
{
    // With no highlight to exchange the host's exchange still goes on.
    if (!highlight)
        return true;
    if (context->m_Save)
        *highlight = m_Highlight;
    else
        SetHighlight(*highlight);
    return true;
}

void CCmnHighlightCtrl::SetHighlight(const CCmnHighlight &highlight)
{
    m_Highlight = highlight;
    m_ComboBox->lineEdit()->setText(m_Highlight.PresetName());
    if (m_SampleWidget)
        m_SampleWidget->SetHighlight(m_Highlight);
}

void CCmnHighlightCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &name)
{
    SetWidgetHelpName(mixin, m_ComboBox, name);
    SetWidgetHelpName(mixin, m_SampleWidget, name);
}

void CCmnHighlightCtrl::Slot_activated_ComboBox(int row)
{
    if (SlotsBlocked())
        return;
    // With five presets, rows 0 to 4 copy a preset; row 5 ("Custom...") and any other row, such as
    // -1, open the dialog.
    const int presetCount = int(CCmnHighlight::PresetNames().size());
    if (row >= 0 && row < presetCount) {
        m_Highlight = CCmnHighlight::Preset(row);
    } else {
        // The dialog is parented to the combo box and lives only until this block ends; it starts
        // from the control's current highlight.
        CCmnHighlightDialog dialog(m_Flags, m_SampleText, m_ComboBox);
        dialog.SetHighlight(m_Highlight);
        // A rejected result leaves m_Highlight as it was.
        const int result = m_DialogRunner ? m_DialogRunner(dialog) : dialog.Exec();
        if (result == QDialog::Accepted)
            m_Highlight = dialog.Highlight();
    }
    // The combo box shows the row just chosen; the name of what the control now
    // holds replaces it, so a cancelled "Custom..." shows the old name again.
    SetHighlight(m_Highlight);
}
