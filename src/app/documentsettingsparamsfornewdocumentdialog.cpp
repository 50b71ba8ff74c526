/*
 * Builds the new-document field chooser and the command that runs it. ChooseNewDocumentFields runs
 * the dialog through RunNewDocumentFieldsDialog, which loads the remembered choice into the
 * dialog's CBioNewRegParams and, on OK, stores the ticks back and applies them to the fields
 * settings. A decline leads to one yes/no question and possibly a second run, then to an
 * information message. The constructor turns the catalogue entries into check boxes grouped in
 * titled boxes and columns, and DataExchange maps each box to its entry's Chosen flag by index.
 */
#include "documentsettingsparamsfornewdocumentdialog.h"

#include "bioterminology.h"
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmndataexchange.h"
#include "cmngroupbox.h"
#include "cmnhtmlescape.h"
#include "cmnlabel.h"
#include "cmnlayoutitem.h"
#include "cmnmessageboxes.h"
#include "cmnregfieldssettings.h"
#include "cmnsettingsexchange.h"
#include "cmnsystemlocale.h"
#include "documentsettings.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The terminology has no named index for the title word.
constexpr int kNewDocTermTitle = 15;

// The labels of the document settings' tabs that the texts send the user to.
const QString kNewDocDetailsTab = QStringLiteral("Details Window Layout");
// The tab labels go into the rich-text messages as they stand, untranslated.
const QString kNewDocUserFieldsTab = QStringLiteral("User Fields");

// Escaped, because every caller puts the term into rich text.
QString TermHtml(int term, int flags = 0)
{
    return CmnHtmlEscape(GetBioTerm(term, flags));
}

// The document-settings command as the File menu names it.
QString SettingsCommandHtml()
{
    return CmnHtmlEscape(CmnGetAppDescriptor().DocumentSettingsTitle(true));
}

// Rich text with word wrap, for the long explanations.
CCmnLabel *WrappedLabel(const QString &html)
{
    auto *label = new CCmnLabel(html);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    return label;
}

// Shown when the user ends up without added fields.
QString AddFieldsLaterText()
{
    return QStringLiteral("<p>If you decide to add fields later on, please choose <b>%1</b> from the <b>File</b> "
                          "menu, switch to the <b>%2</b> tab and then click the <b>Add</b> button.</p>")
        .arg(SettingsCommandHtml(), kNewDocUserFieldsTab);
}

void ShowNewDocInformation(const QString &text)
{
    ShowRememberedMessage(QMessageBox::Information, nullptr, CmnGetAppDescriptor().m_ProductDisplayName, text);
}

// A settings exchange on the new-register parameters' group; false reads the remembered choice,
// true writes it.
CCmnSettingsExchange RememberedChoice(bool save)
{
    return CCmnSettingsExchange(save).Child(BioNewRegParamsGroup());
}

// Runs a fresh dialog on the remembered choice; on OK stores the choice and
// applies it to the settings.
bool RunNewDocumentFieldsDialog(CCmnRegFieldsSettings &fieldsSettings)
{
    // A fresh dialog on each run, so a second run starts again from the remembered choice rather
    // than from the first run's ticks.
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    dialog.Params().Exchange(RememberedChoice(false));
    if (dialog.Exec() != QDialog::Accepted)
        return false;
    dialog.Params().Exchange(RememberedChoice(true));
    dialog.Params().ApplyToSettings(fieldsSettings);
    return true;
}

// Holds the columns of check boxes: as tall as they are where the screen has the
// room, scrolled where it has not, so that no check box is squashed.
class CNewDocFieldsScrollArea : public QScrollArea
{
public:
    CNewDocFieldsScrollArea()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // Example: columns asking for 600 by 900, with a 16-pixel bar and a zero frame, give 616 by
    // 900. The bar's width is always added, because the horizontal bar is off and the vertical one
    // may appear.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        // The toolkit caps a scroll area's hint at a few dozen lines; this one asks
        // for all of its columns, and room for the bar it may need.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return widget()->sizeHint() + QSize(bar + 2 * frameWidth(), 2 * frameWidth());
    }

    QSize minimumSizeHint() const override
    {
        // All the width, so that no column is cut; a few rows of height.
        const QSize hint = sizeHint();
        // Example: a 616 by 900 hint with 15-pixel lines gives a minimum of 616 by 90.
        return {hint.width(), qMin(hint.height(), 6 * fontMetrics().height())};
    }
};

} // namespace

QString NewDocumentBasicFieldsText()
{
    // Plain text; callers escape it before putting it into HTML.
    return QStringLiteral("%1, %2, %3, %4, %5 and %6")
        .arg(GetBioTerm(kBioTermName), GetBioTerm(kNewDocTermTitle), GetBioTerm(kBioTermSex),
             GetBioTerm(kBioTermDateOfBirth), GetBioTerm(kBioTermSire), GetBioTerm(kBioTermDam));
}

QString NewDocumentRecordWithArticle()
{
    const QString word = GetBioTerm(kBioTermAnimal, BioTermLowerCase);
    // Only "a" takes "an": the article follows the spelling, not the sound.
    return QStringLiteral("%1 %2").arg(word.startsWith(QLatin1Char('a')) ? QStringLiteral("an") : QStringLiteral("a"),
                                       word);
}

CDocumentSettingsParamsForNewDocumentDialog::CDocumentSettingsParamsForNewDocumentDialog(QWidget *parent,
                                                                                         const QLocale &locale)
    : CCmnDialogEx(parent)
    , m_Params(locale)
{
    // Entries are walked in catalogue order. An entry with a caption closes the group being
    // filled, and also the column if that entry has the NewColumn flag, then starts a group under
    // its own caption. For example, A (caption Colour), B, C (caption Health, NewColumn), D give a
    // Colour box with A and B in the first column and a Health box with C and D in the second.
    QList<QVBoxLayout *> columns;
    QVBoxLayout *column = nullptr;
    QList<CCmnCheckBox *> boxes;
    QString title;
    const auto closeGroup = [&] {
        auto *boxLayout = new QVBoxLayout;
        for (CCmnCheckBox *box : std::as_const(boxes))
            boxLayout->addWidget(box);
        boxes.clear();
        if (!column)
            column = new QVBoxLayout;
        column->addWidget(CmnNewGroupBox(CCmnLayoutItem::Layout(boxLayout), title));
    };
    const auto closeColumn = [&] {
        column->addStretch(1);
        columns.append(column);
        column = nullptr;
    };
    for (const CBioNewRegStdField &entry : std::as_const(m_Params.m_Entries)) {
        if (!entry.m_GroupCaption.isEmpty()) {
            // A caption on the first entry only sets the title; NewColumn is honoured only when a
            // group was open before that entry.
            if (!boxes.isEmpty()) {
                closeGroup();
                if (entry.m_Flags & CBioNewRegStdField::NewColumn)
                    closeColumn();
            }
            title = entry.m_GroupCaption;
        }
        auto *box = new CCmnCheckBox(entry.m_Description.m_Name);
        box->setChecked(entry.IsChosen());
        boxes.append(box);
        // Boxes are appended in entry order, so index i of m_CheckBoxes matches index i of
        // m_Entries, which DataExchange relies on.
        m_CheckBoxes.append(box);
    }
    // The last group and column are closed here; with no entries at all this still makes one
    // empty, untitled group box.
    closeGroup();
    closeColumn();

    const QString basicFields = CmnHtmlEscape(NewDocumentBasicFieldsText());
    const QString settingsCommand = SettingsCommandHtml();
    QVBoxLayout *layout = MainLayout();
    layout->addWidget(WrappedLabel(
        QStringLiteral("<p>Please choose the fields that you would like to include in your pedigree data file.</p>")
        + QStringLiteral("<p>Note that some of the most common fields are always present, such as %1.</p>")
              .arg(basicFields)
        + QStringLiteral("<p>All the fields you select here will be automatically included in the %1 Details window, "
                         "which you will be using whenever you add or update %2. Please note that you can customize "
                         "the layout of that window e.g. to control the positioning and size of fields, column "
                         "breaks and multiple tabs etc. You can do this at any point once your data file has been "
                         "created - just choose <b>%3</b> from the <b>File</b> menu and use the <b>%4</b> tab.</p>")
              .arg(TermHtml(kBioTermAnimal), CmnHtmlEscape(NewDocumentRecordWithArticle()), settingsCommand,
                   kNewDocDetailsTab)));
    // An empty label as a spacer line.
    layout->addWidget(new CCmnLabel(QString()));
    auto *columnsWidget = new QWidget;
    m_Columns = new QHBoxLayout(columnsWidget);
    m_Columns->setContentsMargins(0, 0, 0, 0);
    for (QVBoxLayout *finished : std::as_const(columns))
        m_Columns->addLayout(finished);
    auto *scroll = new CNewDocFieldsScrollArea;
    scroll->setWidget(columnsWidget);
    // Stretch 1 lets the scroll area take any spare height.
    layout->addWidget(scroll, 1);
    layout->addWidget(WrappedLabel(
        QStringLiteral("<p><b>Please Remember</b>: Don't worry if you forget to select a field here that you would "
                       "later like to include, or you want to add a field that isn't shown. You can always adjust "
                       "the fields in your data file at any time.")
        + QStringLiteral(" E.g. to add a new field to an existing data file just choose <b>%1</b> from the "
                         "<b>File</b> menu, switch to the <b>%2</b> tab and then click the <b>Add</b> button.</p>")
              .arg(settingsCommand, kNewDocUserFieldsTab)));
    setWindowTitle(tr("Customize New Data File"));
}

void CDocumentSettingsParamsForNewDocumentDialog::showEvent(QShowEvent *event)
{
    // expandedTo takes the larger of each dimension, so the window grows to its hint and never
    // shrinks here. A 500 by 400 window with a 640 by 900 hint becomes 640 by 900.
    resize(size().expandedTo(sizeHint()));
    // Keeps the window on the screen, shrinking it to fit.
    CCmnDialogEx::showEvent(event);
}

bool CDocumentSettingsParamsForNewDocumentDialog::DataExchange(CCmnDataExchange *context)
{
    for (qsizetype i = 0; i < m_CheckBoxes.size(); ++i) {
        // Sets or clears the entry's Chosen bit from its box, or the box from the bit, in the
        // context's direction; the first failure stops the exchange before the base class runs.
        if (!context->ExchangeFlagCheckBox(&m_Params.m_Entries[i].m_Flags, CBioNewRegStdField::Chosen,
                                           m_CheckBoxes.at(i)))
            return false;
    }
    return CCmnDialogEx::DataExchange(context);
}

bool ChooseNewDocumentFields(CDocumentSettings &settings)
{
    CCmnRegFieldsSettings &fieldsSettings = settings.m_FieldsSettings;
    if (RunNewDocumentFieldsDialog(fieldsSettings))
        return true;

    // Reached when the first run was not accepted.
    const QString examples = QStringList{CmnColourWord(), QStringLiteral("Reg. No."), QStringLiteral("Breeder"),
                                         QStringLiteral("Owner"), QStringLiteral("Notes")}
                                 .join(QStringLiteral(", "));
    const QString question =
        QStringLiteral("<p>You have indicated that you don't want to set up the fields for your pedigree data file. "
                       "If you proceed as is you will only have the basic fields available - %1.</p><p>Would you "
                       "prefer to add other fields that will almost certainly be useful to you - such as %2 and many "
                       "others?</p><p>Click <b>Yes</b> to add additional fields.</p><p>Click <b>No</b> to proceed "
                       "without adding any further fields.</p>")
            .arg(CmnHtmlEscape(NewDocumentBasicFieldsText()), examples);
    // The second run happens only on Yes; a declined question and a second cancel both fall
    // through to the add-later message and false.
    if (AskYesNo(QMessageBox::Question, false, nullptr, CmnGetAppDescriptor().m_ProductDisplayName, question)
            == QMessageBox::Yes
        && RunNewDocumentFieldsDialog(fieldsSettings)) {
        ShowNewDocInformation(
            QStringLiteral("<p>All the fields you just added have been added to the %1 Details window, which you will "
                           "be using whenever you add or update %2.</p><p>Please note that you can customize the "
                           "layout of that window e.g. to control the positioning and size of fields, column breaks "
                           "and multiple tabs etc. Just choose <b>%3</b> from the <b>File</b> menu and use the "
                           "<b>%4</b> tab.</p>")
                .arg(TermHtml(kBioTermAnimal), CmnHtmlEscape(NewDocumentRecordWithArticle()), SettingsCommandHtml(),
                     kNewDocDetailsTab));
        return true;
    }
    ShowNewDocInformation(AddFieldsLaterText());
    return false;
}
