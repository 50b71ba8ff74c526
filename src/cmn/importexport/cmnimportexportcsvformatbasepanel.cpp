/*
 * Lays out the CSV format controls shared by the import and export format pages and exchanges them
 * with a choice between a deduced and a custom format. The constructor builds a two-column grid
 * with a label and its control on each row. The comment, table-line, aligned and strip-spaces rows
 * appear only when the page flags ask for them. ExchangeFormat skips a control that was not made.
 * On load it fills the controls from the custom or the deduced format; on save it reads them back
 * into a copy of the custom format, which becomes the choice's edited value.
 */
#include "cmnimportexportcsvformatbasepanel.h"

#include "cmnautomaticorcustomcsvformat.h"
#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncontrolfactory.h"
#include "cmndataexchange.h"
#include "cmnexchangeflags.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnradiobutton.h"
#include "cmnspinbox.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace {

// Used as both the minimum and the maximum width, so each character edit keeps one fixed size in
// the grid.
constexpr qint32 kCharEditWidth = 5;
// A title above a spreadsheet's table fills a few lines; the box lets a user go
// much further down.
constexpr qint32 kMostTableLine = 9999;

// maxLength limits what the user may type, separately from the width, so a two-character edit and
// a one-character edit look the same.
CCmnLineEdit *NewCharEdit(qint32 maxLength)
{
    auto *edit = new CCmnLineEdit;
    edit->SetMinimumWidthInChars(kCharEditWidth);
    edit->SetMaximumWidthInChars(kCharEditWidth);
    edit->setMaxLength(maxLength);
    return edit;
}

// A row of the grid: the label in column 0, buddy of the control, and the row's
// own items in column 1, ending in a stretch.
void AddRow(QGridLayout *grid, qint32 row, const QString &label, QWidget *buddy, QWidget *second = nullptr,
            QWidget *third = nullptr)
{
    // Making the label the control's buddy lets its mnemonic, if any, move focus to the control.
    auto *rowLabel = new CCmnLabel(label);
    rowLabel->setBuddy(buddy);
    grid->addWidget(rowLabel, row, 0);
    // The row's controls sit in a horizontal box with a trailing stretch, so they keep their
    // natural width instead of filling column 1.
    grid->addLayout(CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutStretch | CmnBoxLayoutNoMargins, buddy,
                                 second, third),
                    row, 1);
}

} // namespace

// The automatic flag given to the base is the choice's own member, so the Customize box reads and
// writes the same choice that m_Choice holds.
CCmnImportExportCSVFormatBasePanel::CCmnImportExportCSVFormatBasePanel(qint32 pageFlags,
                                                                       CCmnAutomaticOrCustomCsvFormat *choice,
                                                                       const QString &helpPage,
                                                                       const QString &explanation,
                                                                       QBoxLayout *mainLayout, QObject *parent)
    : CCmnImportExportChoicePanel(pageFlags, &choice->m_Automatic, mainLayout, parent)
    , m_Choice(choice)
{
    SetHelpPage(helpPage);
    SetExplanation(explanation);

    auto *grid = new QGridLayout;
    qint32 row = 0;
    // Two characters, so that "\t" fits.
    m_SeparatorEdit = NewCharEdit(2);
    AddRow(grid, row++, QStringLiteral("Separator:"), m_SeparatorEdit,
           new CCmnLabel(QStringLiteral("use \\t for TAB")));
    SetWidgetHelpName(this, m_SeparatorEdit, QStringLiteral("Separator"));

    m_QuoteEdit = NewCharEdit(1);
    AddRow(grid, row++, QStringLiteral("Quote character:"), m_QuoteEdit,
           new CCmnLabel(QStringLiteral("e.g. ' or \"")));
    SetWidgetHelpName(this, m_QuoteEdit, QStringLiteral("QuoteCharacter"));

    // The shared QButtonGroup makes the two radios exclusive; the exchange treats them as one
    // bool, the escape flag.
    m_DoubledRadio = new CCmnRadioButton(QStringLiteral("Doubled"));
    m_EscapedRadio = new CCmnRadioButton(QStringLiteral("Escaped with \\"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_DoubledRadio);
    group->addButton(m_EscapedRadio);
    AddRow(grid, row++, QStringLiteral("Embedded quotes: "), m_DoubledRadio, m_EscapedRadio);
    SetWidgetHelpName(this, m_DoubledRadio, QStringLiteral("EmbeddedQuotes"));
    SetWidgetHelpName(this, m_EscapedRadio, QStringLiteral("EmbeddedQuotes"));

    if (pageFlags & CmnCsvFormatPageComment) {
        m_CommentEdit = NewCharEdit(2);
        AddRow(grid, row++, QStringLiteral("Comment:"), m_CommentEdit);
        SetWidgetHelpName(this, m_CommentEdit, QStringLiteral("Comment"));
    }

    // The header box is made for every page; only its wording differs between import and export.
    m_HeaderCheckBox = new CCmnCheckBox((pageFlags & CmnCsvFormatPageImportWording)
                                            ? QStringLiteral("Has header line (column labels)")
                                            : QStringLiteral("Write header line (column labels)"));
    grid->addWidget(m_HeaderCheckBox, row++, 1);
    SetWidgetHelpName(this, m_HeaderCheckBox, QStringLiteral("HeaderLine"));

    if (pageFlags & CmnCsvFormatPageImportWording) {
        m_TableLineSpinBox = CmnNewSpinBox(1, kMostTableLine);
        AddRow(grid, row++, QStringLiteral("Table starts on line:"), m_TableLineSpinBox,
               new CCmnLabel(QStringLiteral("lines above it are titles")));
        SetWidgetHelpName(this, m_TableLineSpinBox, QStringLiteral("TableLine"));
    }

    if (pageFlags & CmnCsvFormatPageImportWording) {
        // Only a reading of the file finds the columns' starts: the box keeps
        // or drops those it found, and cannot be ticked without them.
        m_AlignedCheckBox = new CCmnCheckBox(QStringLiteral("Aligned columns (fixed width, cut where each starts)"));
        grid->addWidget(m_AlignedCheckBox, row++, 1);
        SetWidgetHelpName(this, m_AlignedCheckBox, QStringLiteral("AlignedColumns"));
    }

    if (pageFlags & CmnCsvFormatPageStripSpaces) {
        m_StripSpacesCheckBox = new CCmnCheckBox(QStringLiteral("Strip spaces"));
        grid->addWidget(m_StripSpacesCheckBox, row++, 1);
        SetWidgetHelpName(this, m_StripSpacesCheckBox, QStringLiteral("StripSpaces"));
    }
    // A stretching empty row below the last control keeps the rows at the top, and column 1 takes
    // any spare width.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    CreateControls(grid);
}

bool CCmnImportExportCSVFormatBasePanel::ExchangeFormat(CCmnDataExchange *context, bool showCustom)
{
    // A save while the box is unticked writes nothing. The controls then show the deduced format,
    // which a save never changes, so the custom value keeps the user's earlier edits.
    if (context->m_Save && !showCustom)
        return true;
    // Each property is copied into a local. A load reads the control values from these locals, and
    // a save writes the control values back into them.
    CCmnCsvFormat format = showCustom ? m_Choice->m_Custom : m_Choice->m_Deduced;
    QChar separator = format.Separator();
    QChar quote = format.QuoteChar();
    bool escaped = format.EscapeFlag();
    QChar comment = format.CommentChar();
    bool header = format.HeaderFlag();
    bool trim = format.TrimFlag();
    // Clamped for display: a table line of 12000 shows as 9999. shownLine is kept so the save
    // below can tell whether the user moved the box.
    const auto shownLine = qint32(std::min<qsizetype>(format.TableLine(), kMostTableLine));
    qint32 tableLine = shownLine;
    bool aligned = format.IsAligned();
    // On load, the aligned box is enabled only when the format already has column starts, so an
    // unaligned format can never be ticked aligned here.
    if (m_AlignedCheckBox && !context->m_Save)
        m_AlignedCheckBox->setEnabled(aligned);
    // The exchanges run in order and stop at the first refused value, returning false before
    // anything is written. The separator is required and accepts an escaped TAB; the quote and
    // comment are trimmed.
    if (!context->ExchangeCharLineEdit(&separator, m_SeparatorEdit, CmnExchangeRequired | CmnExchangeTabEscape,
                                       QStringLiteral("Separator"))
        || !context->ExchangeCharLineEdit(&quote, m_QuoteEdit, CmnExchangeTrim, QStringLiteral("Quote character"))
        || !context->ExchangeRadioPair(&escaped, m_DoubledRadio, m_EscapedRadio)
        || (m_CommentEdit
            && !context->ExchangeCharLineEdit(&comment, m_CommentEdit, CmnExchangeTrim, QStringLiteral("Comment")))
        || !context->ExchangeCheckBox(&header, m_HeaderCheckBox)
        || (m_TableLineSpinBox && !context->ExchangeSpinBox(&tableLine, m_TableLineSpinBox))
        || (m_StripSpacesCheckBox && !context->ExchangeCheckBox(&trim, m_StripSpacesCheckBox))
        || (m_AlignedCheckBox && !context->ExchangeCheckBox(&aligned, m_AlignedCheckBox)))
        return false;
    // The format began as a copy of the custom value, so properties without a control, such as the
    // column starts while aligned stays ticked, carry over unchanged.
    if (context->m_Save) {
        format.SetSeparator(separator);
        format.SetQuoteChar(quote);
        format.SetEscapeFlag(escaped);
        format.SetCommentChar(comment);
        format.SetHeaderFlag(header);
        format.SetTrimFlag(trim);
        // Unticking aligned drops the column starts. A format without starts then loads with the
        // box disabled, so the choice cannot be undone here.
        if (!aligned)
            format.SetColumnStarts({});
        // A line past the box's range stays as it was unless the user moved it.
        if (tableLine != shownLine)
            format.SetTableLine(tableLine);
        m_Choice->SetEdited(format);
    }
    return true;
}

// The panel's one choice is the CSV format, so the generic exchange is the format exchange.
bool CCmnImportExportCSVFormatBasePanel::ExchangeChoice(CCmnDataExchange *context, bool showCustom)
{
    return ExchangeFormat(context, showCustom);
}
