/*
 * Builds the encoding page's grid of codec and line-ending combo boxes plus a byte-order-mark box,
 * and moves the choice's custom or deduced encoding to and from them. The mark's flag is kept in
 * the panel rather than read from the box. Loading sets the flag from the encoding, ticking the
 * box changes it only while the codec has a mark, and saving writes it back. A codec change
 * redraws the box through ShowByteOrderMark.
 */
#include "cmnimportexporttextencodingbasepanel.h"

#include "cmnautomaticorcustomtextencoding.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"
#include "cmndataexchange.h"
#include "cmnexchangeflags.h"
#include "cmnlabel.h"

#include "cmntextencoding.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace {

void OfferItemData(QComboBox *comboBox, const QString &data)
{
    // Items are matched by their data, exactly and case-sensitively, so a value already offered
    // adds nothing, while one differing only in case gets an item of its own.
    if (comboBox->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        comboBox->addItem(data, data);
}

} // namespace

CCmnImportExportTextEncodingBasePanel::CCmnImportExportTextEncodingBasePanel(
    qint32 pageFlags, CCmnAutomaticOrCustomTextEncoding *choice, const QString &helpPage,
    const QString &explanation, QBoxLayout *mainLayout, QObject *parent)
    : CCmnImportExportChoicePanel(pageFlags, &choice->m_Automatic, mainLayout, parent)
    , m_Choice(choice)
{
    SetHelpPage(helpPage);
    SetExplanation(explanation);

    auto *grid = new QGridLayout;
    const auto addRow = [this, grid](qint32 row, const QString &label, CCmnComboBox *comboBox, const QString &help) {
        auto *rowLabel = new CCmnLabel(label);
        rowLabel->setBuddy(comboBox);
        grid->addWidget(rowLabel, row, 0);
        grid->addWidget(comboBox, row, 1);
        SetWidgetHelpName(this, comboBox, help);
    };
    m_CodecComboBox = CmnNewTextEncodingComboBox(nullptr);
    addRow(0, QStringLiteral("Character set:"), m_CodecComboBox, QStringLiteral("Codec"));
    m_LineEndingComboBox = CmnNewLineEndingComboBox(nullptr);
    addRow(1, QStringLiteral("Line endings:"), m_LineEndingComboBox, QStringLiteral("LineEnding"));

    m_ByteOrderMarkCheckBox = new CCmnCheckBox(QStringLiteral("UTF byte order marker (BOM)"));
    grid->addWidget(m_ByteOrderMarkCheckBox, 2, 1);
    SetWidgetHelpName(this, m_ByteOrderMarkCheckBox, QStringLiteral("SkipBOM"));
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(1, 1);

    CreateControls(grid);
    connect(m_CodecComboBox, &QComboBox::currentIndexChanged, this,
            &CCmnImportExportTextEncodingBasePanel::Slot_currentIndexChanged_Codec);
    connect(m_ByteOrderMarkCheckBox, &QAbstractButton::toggled, this,
            &CCmnImportExportTextEncodingBasePanel::Slot_toggled_ByteOrderMark);
}

bool CCmnImportExportTextEncodingBasePanel::CodecHasByteOrderMark() const
{
    return !CmnByteOrderMark(m_CodecComboBox->currentData().toString()).isEmpty();
}

void CCmnImportExportTextEncodingBasePanel::ShowByteOrderMark()
{
    const bool hasMark = CodecHasByteOrderMark();
    // Blocked so that showing the box never runs Slot_toggled_ByteOrderMark and never rewrites the
    // stored flag just by displaying it.
    const QSignalBlocker blocker(m_ByteOrderMarkCheckBox);
    m_ByteOrderMarkCheckBox->setChecked(hasMark && m_ByteOrderMarkFlag != 0);
    // For example, "LOCALE" shows the box unticked and disabled even while the flag is 1;
    // switching back to "UTF-8" ticks it again.
    m_ByteOrderMarkCheckBox->setEnabled(hasMark && CustomState());
}

void CCmnImportExportTextEncodingBasePanel::EnableCustomWidgets(bool on)
{
    CCmnImportExportChoicePanel::EnableCustomWidgets(on);
    // Applied after the base class so that, while customising, the mark's box stays disabled for a
    // codec that has no mark.
    m_ByteOrderMarkCheckBox->setEnabled(on && CodecHasByteOrderMark());
}

void CCmnImportExportTextEncodingBasePanel::Slot_currentIndexChanged_Codec(int)
{
    ShowByteOrderMark();
}

void CCmnImportExportTextEncodingBasePanel::Slot_toggled_ByteOrderMark(bool checked)
{
    if (CodecHasByteOrderMark())
        m_ByteOrderMarkFlag = checked ? 1 : 0;
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeEncoding(CCmnDataExchange *context, bool showCustom)
{
    // Saving in automatic mode writes nothing back, so the deduced encoding never becomes the
    // custom one here.
    if (context->m_Save && !showCustom)
        return true;
    CCmnTextEncoding encoding = showCustom ? m_Choice->m_Custom : m_Choice->m_Deduced;
    // The values are offered as items first, so that the exchange by item data below can select
    // them even when no built-in entry matches.
    if (!context->m_Save) {
        OfferItemData(m_CodecComboBox, encoding.m_CodecName);
        OfferItemData(m_LineEndingComboBox, encoding.m_LineEndingName);
    }
    // Set before ShowByteOrderMark runs at the end of the load, so the box reflects the loaded
    // encoding.
    if (!context->m_Save)
        m_ByteOrderMarkFlag = encoding.m_ByteOrderMark;
    // On failure the method returns before the flag is copied or SetEdited is called, leaving the
    // choice untouched.
    if (!context->ExchangeComboText(&encoding.m_CodecName, m_CodecComboBox, CmnExchangeByItemData)
        || !context->ExchangeComboText(&encoding.m_LineEndingName, m_LineEndingComboBox, CmnExchangeByItemData))
        return false;
    if (context->m_Save) {
        // The flag is written even for a codec without a mark, so a stored value comes back
        // unchanged.
        encoding.m_ByteOrderMark = m_ByteOrderMarkFlag;
        m_Choice->SetEdited(encoding);
    } else {
        ShowByteOrderMark();
    }
    return true;
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeChoice(CCmnDataExchange *context, bool showCustom)
{
    return ExchangeEncoding(context, showCustom);
}
