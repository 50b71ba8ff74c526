/*
 * A preferences tab edits two inbreeding settings: the number of generations, picked from a fixed
 * list, and the number of decimal places, within the settings' limits. CreateControls builds both
 * rows in a grid and must run before DataExchange, which reads and writes those controls.
 * DataExchange loads when m_Save is false and saves otherwise, then passes on to the base tab.
 */
#include "biopreferenceinbreedingsettingstab.h"

#include "bioinbreedingsettings.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndataexchange.h"
#include "cmnlabel.h"
#include "cmnspinbox.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// These are the only generation counts offered, in this order. Each item stores its count as data,
// so the exchange matches by value, not by index.
constexpr int kGenerationChoices[] = {2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 24};

} // namespace

CBioPreferenceInbreedingSettingsTab::CBioPreferenceInbreedingSettingsTab(CBioInbreedingSettings *settings,
                                                                         QWidget *parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_Settings(settings)
{
    SetHelpPage(QStringLiteral("CBioPreferenceInbreedingSettingsTab.html"));
}

void CBioPreferenceInbreedingSettingsTab::CreateControls()
{
    auto *grid = new QGridLayout;

    m_GenerationsComboBox = new CCmnComboBox(this);
    SetWidgetHelpName(this, m_GenerationsComboBox, QStringLiteral("Generations"));
    m_GenerationsComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    // The item text comes from the settings class, and the item data is the count itself.
    for (int generations : kGenerationChoices)
        m_GenerationsComboBox->addItem(CBioInbreedingSettings::GenerationsText(generations), generations);
    // The notes beside coefficients that the limit cut repeat these words.
    auto *generationsLabel = new CCmnLabel(CBioInbreedingSettings::GenerationsLabel(), this);
    generationsLabel->setBuddy(m_GenerationsComboBox);
    auto *generationsRow = new QHBoxLayout;
    generationsRow->addWidget(m_GenerationsComboBox);
    generationsRow->addStretch(1);
    grid->addWidget(generationsLabel, 0, 0);
    grid->addLayout(generationsRow, 0, 1);

    // The spin box takes its range from the settings' minimum and maximum decimals; its parent is
    // set on the next line.
    m_PrecisionSpinBox = CmnNewSpinBox(CBioInbreedingSettings::kMinDecimals, CBioInbreedingSettings::kMaxDecimals);
    m_PrecisionSpinBox->setParent(this);
    SetWidgetHelpName(this, m_PrecisionSpinBox, QStringLiteral("Precision"));
    auto *precisionLabel = new CCmnLabel(tr("Inbreeding precision:"), this);
    precisionLabel->setBuddy(m_PrecisionSpinBox);
    auto *precisionRow = new QHBoxLayout;
    precisionRow->addWidget(m_PrecisionSpinBox);
    precisionRow->addWidget(new CCmnLabel(tr("decimal places"), this));
    precisionRow->addStretch(1);
    grid->addWidget(precisionLabel, 1, 0);
    grid->addLayout(precisionRow, 1, 1);

    // The stretch below the grid keeps both rows at the top of the tab.
    TopLayout()->addLayout(grid);
    TopLayout()->addStretch(1);
    FinishLayout();
}

bool CBioPreferenceInbreedingSettingsTab::DataExchange(CCmnDataExchange *context)
{
    // A stored count that is none of the choices (an older or hand-edited store)
    // shows no choice and is kept unless the user picks one: saving the first
    // choice instead would change the settings behind the user's back.
    const bool offered = m_GenerationsComboBox->findData(m_Settings->m_Generations) >= 0;
    // Example: a stored 5 is not in the list, so loading clears the selection, and saving with
    // nothing picked skips the combo and leaves 5 in the settings. A stored 4 loads as the item
    // whose data is 4.
    if (!context->m_Save && !offered) {
        m_GenerationsComboBox->setCurrentIndex(-1);
    } else if (!context->m_Save || m_GenerationsComboBox->currentIndex() >= 0) {
        if (!CmnExchangeComboByData(context, &m_Settings->m_Generations, m_GenerationsComboBox))
            return false;
    }
    // If either exchange fails, the base tab's step is skipped and false is returned.
    if (!context->ExchangeSpinBox(&m_Settings->m_Decimals, m_PrecisionSpinBox))
        return false;
    return CCmnTab::DataExchange(context);
}
