/*
 * A preferences tab lets the user pick a species, whose words fill locked boxes, or Custom, which
 * opens the boxes for the user's own words. CreateControls sorts the editable terms into a paired
 * group, with singular and plural boxes, and a single group, and builds a line edit for each.
 * WordBoxes joins them into one list that every later pass walks. DataExchange snapshots the
 * terminology on load, saves either the species or the custom words, and warns when the result
 * differs from the snapshot. Picking in the combo refills the boxes with that species' words.
 */
#include "bioterminologysettingstab.h"

#include "biotermcomboboxes.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmnexchangeflags.h"
#include "cmngroupbox.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnmessageboxes.h"
#include "cmnslotblocker.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// The order in which the terms are offered; those not in use are left out.
constexpr int kDisplayOrder[] = {BioTermName,      BioTermTitle,       BioTermSuffix,      BioTermAnimal,
                                 BioTermOffspring, BioTermSex,         BioTermDateOfBirth, BioTermDateOfDeath,
                                 BioTermMale,      BioTermFemale,      BioTermUnknownSex,  BioTermSire,
                                 BioTermDam,       BioTermParent,      BioTermGrand,       BioTermLitter,
                                 BioTermFamily,    BioTermInbreeding};

// Character widths of the singular and plural boxes. Minimum and maximum are set equal, so each
// box has a fixed width.
constexpr int kSingularChars = 15;
constexpr int kPluralChars = 10;

CCmnLineEdit *NewWordEdit(int chars, QWidget *parent)
{
    auto *edit = new CCmnLineEdit(parent);
    edit->SetMinimumWidthInChars(chars);
    edit->SetMaximumWidthInChars(chars);
    return edit;
}

CCmnLabel *NewHeader(const QString &text, QWidget *parent)
{
    auto *label = new CCmnLabel(QStringLiteral("<b>%1</b>").arg(text), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

CBioTerminologySettingsTab::CBioTerminologySettingsTab(CBioTerminologySettings *terminology, QWidget *parent)
    : CCmnTab(parent, Qt::Vertical)
    , m_Terminology(terminology)
{
    SetHelpPage(QStringLiteral("CBioTerminologySettingsTab.html"));
}

void CBioTerminologySettingsTab::CreateControls()
{
    m_SelectLabel = new CCmnLabel(tr("Select:"), this);
    m_SpeciesCombo = BioNewSpeciesComboBox(std::nullopt, QString(), this);
    m_SelectLabel->setBuddy(m_SpeciesCombo);
    SetWidgetHelpName(this, m_SpeciesCombo, QStringLiteral("Select"));
    connect(m_SpeciesCombo, &QComboBox::currentIndexChanged, this,
            &CBioTerminologySettingsTab::Slot_currentIndexChanged_Select);
    auto *selectRow = new QHBoxLayout;
    selectRow->addWidget(m_SelectLabel);
    selectRow->addWidget(m_SpeciesCombo);
    selectRow->addStretch(1);
    TopLayout()->addLayout(selectRow);

    // Terms that fail the first check are left out. Those that pass the check with true get
    // singular and plural boxes; the rest get a single box.
    for (const int term : kDisplayOrder) {
        if (!BioIsTermEditable(term, false))
            continue;
        (BioIsTermEditable(term, true) ? m_PairedTerms : m_SingleTerms) << term;
    }
    auto *groups = new QHBoxLayout;
    // A group is built only when it has terms, so its pointer otherwise stays null, and
    // EnableWordEdits skips it.
    if (!m_PairedTerms.isEmpty())
        groups->addWidget(m_PairedGroup = NewTermsGroup(m_PairedTerms, true), 0, Qt::AlignTop);
    if (!m_SingleTerms.isEmpty())
        groups->addWidget(m_SingleGroup = NewTermsGroup(m_SingleTerms, false), 0, Qt::AlignTop);
    groups->addStretch(1);
    TopLayout()->addLayout(groups);
    TopLayout()->addStretch(1);
    FinishLayout();
}

CCmnGroupBox *CBioTerminologySettingsTab::NewTermsGroup(const QList<int> &terms, bool paired)
{
    auto *group = new CCmnGroupBox(this);
    auto *grid = new QGridLayout(group);
    grid->addWidget(NewHeader(tr("Term"), group), 0, 0);
    grid->addWidget(NewHeader(paired ? tr("Singular:") : tr("Use:"), group), 0, 1);
    if (paired)
        grid->addWidget(NewHeader(tr("Plural:"), group), 0, 2);
    // Row 0 holds the headers, so terms start at row 1 in list order. This keeps m_PairedEdits and
    // m_SingleEdits aligned by index with m_PairedTerms and m_SingleTerms.
    int row = 1;
    for (const int term : terms) {
        // Row labels are the built-in words, whatever the words are now.
        grid->addWidget(new CCmnLabel(QStringLiteral("'%1'").arg(GetBuiltInTermWord(term, false, true)), group), row,
                        0);
        CCmnLineEdit *singular = NewWordEdit(kSingularChars, group);
        grid->addWidget(singular, row, 1);
        if (paired) {
            CCmnLineEdit *plural = NewWordEdit(kPluralChars, group);
            grid->addWidget(plural, row, 2);
            m_PairedEdits.append(std::pair(singular, plural));
        } else {
            m_SingleEdits.append(singular);
        }
        ++row;
    }
    return group;
}

QList<CBioTerminologySettingsTab::CWordBox> CBioTerminologySettingsTab::WordBoxes() const
{
    QList<CWordBox> boxes;
    // Relies on that alignment. Example: with paired terms Sire and Dam and single term Name, the
    // order is Sire singular, Sire plural, Dam singular, Dam plural, Name.
    for (qsizetype i = 0; i < m_PairedTerms.size(); ++i) {
        boxes.append({m_PairedTerms.at(i), false, m_PairedEdits.at(i).first});
        boxes.append({m_PairedTerms.at(i), true, m_PairedEdits.at(i).second});
    }
    for (qsizetype i = 0; i < m_SingleTerms.size(); ++i)
        boxes.append({m_SingleTerms.at(i), false, m_SingleEdits.at(i)});
    return boxes;
}

CCmnLineEdit *CBioTerminologySettingsTab::WordEdit(int term, bool plural) const
{
    // A linear search over a freshly built list. It returns null for a term or form without a box,
    // such as the plural of a single term.
    for (const CWordBox &box : WordBoxes()) {
        if (box.m_Term == term && box.m_Plural == plural)
            return box.m_Edit;
    }
    return nullptr;
}

bool CBioTerminologySettingsTab::DataExchange(CCmnDataExchange *context)
{
    // The blocker is held for the whole exchange, so setting the combo here is not handled as a
    // user's pick by the select slot.
    const CCmnSlotBlocker blocker(this);
    const bool save = context->m_Save;
    if (!save) {
        // On load, a species with the refresh flag set gets its default words again before the
        // snapshot, so the snapshot and the boxes both hold those words.
        if (m_Terminology->RefreshFlag() && m_Terminology->Species() != BioSpeciesCustom)
            m_Terminology->ApplySpeciesDefaults(m_Terminology->Species());
        // A save compares against this snapshot to decide whether to show the restart warning.
        m_Snapshot = *m_Terminology;
    }
    int species = m_Terminology->Species();
    if (!CmnExchangeComboByData(context, &species, m_SpeciesCombo))
        return false;
    if (save) {
        m_Terminology->SetSpecies(species);
        // A species' words follow from it; the boxes are not read.
        if (species != BioSpeciesCustom)
            m_Terminology->SetRefreshFlag(true);
    } else {
        EnableWordEdits();
    }
    // On load every box is filled from the terminology; on save the boxes are read only for
    // Custom. A failed exchange of any box stops the whole exchange.
    if (!save || species == BioSpeciesCustom) {
        for (const CWordBox &box : WordBoxes()) {
            QString word = m_Terminology->GetWord(box.m_Term, box.m_Plural, false);
            if (!context->ExchangePathLineEdit(&word, box.m_Edit, CmnExchangeTrim | CmnExchangeRequired))
                return false;
            if (save)
                m_Terminology->SetWord(box.m_Term, box.m_Plural, word, false);
        }
    }
    // Only a difference from the load-time snapshot brings the warning, shown through the
    // remembered-message helper.
    if (save && *m_Terminology != m_Snapshot) {
        const QString product = CmnGetAppDescriptor().m_ProductDisplayName;
        ShowRememberedMessage(QMessageBox::Warning, this, product,
                              tr("Please restart %1 for terminology changes to properly take effect.").arg(product));
    }
    return CCmnTab::DataExchange(context);
}

void CBioTerminologySettingsTab::EnableWordEdits()
{
    // Reads the combo, not the settings, so the lock follows the user's current pick before
    // anything is saved.
    const bool custom = BioGetSpeciesFromComboBox(m_SpeciesCombo) == BioSpeciesCustom;
    for (CCmnGroupBox *group : {m_PairedGroup, m_SingleGroup}) {
        if (group)
            group->setEnabled(custom);
    }
}

void CBioTerminologySettingsTab::Slot_currentIndexChanged_Select(int index)
{
    Q_UNUSED(index);
    // Ignores index changes made while DataExchange holds the blocker.
    if (SlotsBlocked())
        return;
    const int species = BioGetSpeciesFromComboBox(m_SpeciesCombo);
    // For a species, the boxes get its default words from a scratch settings object, so the tab's
    // terminology is untouched until saved. Choosing Custom keeps whatever words are on show as
    // the starting point.
    if (species != BioSpeciesCustom) {
        CBioTerminologySettings words;
        words.ApplySpeciesDefaults(species);
        for (const CWordBox &box : WordBoxes())
            box.m_Edit->setText(words.GetWord(box.m_Term, box.m_Plural, false));
    }
    EnableWordEdits();
}
