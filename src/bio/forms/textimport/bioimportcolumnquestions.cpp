#include "bioimportcolumnquestions.h"

#include "bioimportcols.h"
#include "bioimportdatereading.h"
#include "bioimportevidence.h"
#include "bioterminology.h"
#include "cmndateformats.h"
#include "cmnlabel.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The lines the statements take at most before they scroll, and the lines
// they keep at least where the page is short: the table's rows come first.
constexpr int kMostLines = 6;
constexpr int kFewestLines = 2;

// How many of a date column's values the chosen format leaves unread, and what to
// do; with the deduced set shown the format can be chosen only under Customize.
QString UnreadDatesText(const QString &name, qsizetype unread, qsizetype values, const QString &format, bool custom)
{
    const QString where = QStringLiteral("the \"%1\" column").arg(name);
    const QString shown = CmnStripDateFormatBrackets(format);
    const QString choose = custom ? QStringLiteral("choose") : QStringLiteral("tick Customize and choose");
    // One pass over each text, so that a heading holding "%1" stays as it is.
    if (unread == values && values == 1)
        return QStringLiteral("The date of %1 does not read as %2: %3 its format below.").arg(where, shown, choose);
    if (unread == values)
        return QStringLiteral("None of the %1 dates of %2 reads as %3: %4 their format below.")
            .arg(CmnInt64WithThousands(values), where, shown, choose);
    return QStringLiteral("%1 of the %2 dates of %3 %4 not read as %5 and will be left out.")
        .arg(CmnInt64WithThousands(unread), CmnInt64WithThousands(values), where,
             unread == 1 ? QStringLiteral("does") : QStringLiteral("do"), shown);
}

CCmnLabel *StatementLabel()
{
    auto *label = new CCmnLabel;
    // The headings in them are the file's, shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->hide();
    return label;
}

} // namespace

CBioImportColumnQuestions::CBioImportColumnQuestions(QWidget *parent)
    : QScrollArea(parent)
    , m_UnshownColumnsLabel(StatementLabel())
    , m_TieQuestionLabel(StatementLabel())
    , m_DateWarningLabel(StatementLabel())
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_UnshownColumnsLabel);
    layout->addWidget(m_TieQuestionLabel);
    layout->addWidget(m_DateWarningLabel);
    layout->addStretch(1);
    setWidget(content);
    // Blends with the page rather than standing out as a box of its own.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    hide();
}

void CBioImportColumnQuestions::ShowUnshownColumns(qsizetype all, qsizetype shown, bool custom)
{
    const QString text =
        QStringLiteral("The file has %L1 columns; the table shows the first %L2. The others are read as deduced%3, "
                       "and the import names those it leaves out.")
            .arg(all)
            .arg(shown)
            .arg(custom ? QStringLiteral(" when \"Customize\" was ticked") : QString());
    Show(m_UnshownColumnsLabel, all > shown ? QStringList{text} : QStringList());
}

// Where the file reads several columns alike for the key or a parent, it does
// not tell which it means: the user does, and the page asks. Every other
// decision the file does not prove (a column taken by its place) is shown too.
void CBioImportColumnQuestions::ShowTies(const CBioImportDeductionFacts &facts,
                                         const std::function<QString(qsizetype column)> &name,
                                         const std::function<qsizetype(qint32 field)> &shownColumn)
{
    const auto heading = [&name](qsizetype column) { return QStringLiteral("\"%1\"").arg(name(column)); };
    // A question the user has answered in the table goes: the column shown for
    // the field is no longer the one the deduction took.
    QStringList questions;
    for (const CBioImportColumnTie &tie : facts.m_Ties) {
        const qint32 field = tie.m_Field;
        if (tie.m_Others.isEmpty() || shownColumn(field) != tie.m_Taken)
            continue;
        QStringList others;
        for (const qsizetype column : tie.m_Others)
            others.append(heading(column));
        const QString columns = QStringLiteral("%1 column%2").arg(others.join(QStringLiteral(", ")),
                                                                   others.size() == 1 ? QString() : QStringLiteral("s"));
        const QString question =
            field == BioImportFieldId
                ? QStringLiteral("Which column is the key? The %1 column and the %2 each tell the animals apart, "
                                 "the sires and dams naming none of them more than the others")
                      .arg(heading(tie.m_Taken), columns)
                : QStringLiteral("Which column is the %1? The values of the %2 column and of the %3 name %4 of the "
                                 "file as a %1 does")
                      .arg(GetBioTerm(field == BioImportFieldSireId || field == BioImportFieldSireName ? kBioTermSire
                                                                                                       : kBioTermDam,
                                      BioTermLowerCase),
                           heading(tie.m_Taken), columns, GetBioTerm(kBioTermAnimal, BioTermPlural | BioTermLowerCase));
        questions.append(QStringLiteral("%1, and the file does not tell which it means; the %2 column was taken. Where "
                                        "it is another, tick \"Customize\" and choose \"%3\" in the Field row of that "
                                        "column.")
                             .arg(question, heading(tie.m_Taken), BioImportFieldCaption(field)));
    }
    for (const CBioImportUnprovenDecision &decision : facts.m_Unproven) {
        const bool asked = std::any_of(facts.m_Ties.cbegin(), facts.m_Ties.cend(),
                                       [&decision](const CBioImportColumnTie &tie) {
                                           return tie.m_Field == decision.m_Field && tie.m_Taken == decision.m_Column;
                                       });
        if (!asked && shownColumn(decision.m_Field) == decision.m_Column)
            questions.append(CmnWithFullStop(decision.m_Doubt));
    }
    Show(m_TieQuestionLabel, questions);
}

// The shapes the evidence counted per column tell how many values a format reads,
// without another pass over the file.
void CBioImportColumnQuestions::ShowUnreadDates(const CBioImportEvidence *evidence, const QList<CBioImportCol> &cols,
                                                const QString &format, bool custom,
                                                const std::function<QString(qsizetype column)> &name)
{
    QStringList lines;
    for (int column = 0; evidence && column < cols.size(); ++column) {
        const CBioImportEvidence::SColumn *values = evidence->Column(column);
        if (!values || !cols.at(column).ReadsDates())
            continue;
        // Cells that say the value is missing ("NA") are read as empty.
        const qsizetype dates = values->m_Values - values->m_MissingWords;
        const qsizetype unread = CBioImportDateReading::UnreadCount(values->m_DateShapes, dates, format);
        if (unread > 0)
            lines.append(UnreadDatesText(name(column), unread, dates, format, custom));
    }
    Show(m_DateWarningLabel, lines);
}

void CBioImportColumnQuestions::TakeRoomFrom(QWidget *yielding, int minimumHeight)
{
    m_Yielding = yielding;
    m_YieldingHeight = minimumHeight;
    Yield();
}

void CBioImportColumnQuestions::Show(CCmnLabel *label, const QStringList &lines)
{
    label->setText(lines.join(u'\n'));
    label->setHidden(lines.isEmpty());
    setVisible(!m_UnshownColumnsLabel->isHidden() || !m_TieQuestionLabel->isHidden()
               || !m_DateWarningLabel->isHidden());
    Yield();
    updateGeometry();
}

void CBioImportColumnQuestions::Yield()
{
    if (!m_Yielding)
        return;
    const int room = kFewestLines * fontMetrics().lineSpacing() + 2 * frameWidth()
                     + style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
    m_Yielding->setMinimumHeight(m_YieldingHeight + (isHidden() ? room : 0));
}

int CBioImportColumnQuestions::ContentHeight() const
{
    const int width = viewport()->width() > 0 ? viewport()->width() : widget()->sizeHint().width();
    const QLayout *layout = widget()->layout();
    return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
}

// As tall as the statements at the page's width, up to a few lines; more scroll.
QSize CBioImportColumnQuestions::sizeHint() const
{
    const int lines = fontMetrics().lineSpacing();
    return {QScrollArea::sizeHint().width(), std::min(ContentHeight(), kMostLines * lines) + 2 * frameWidth()};
}

QSize CBioImportColumnQuestions::minimumSizeHint() const
{
    const int lines = fontMetrics().lineSpacing();
    return {QScrollArea::minimumSizeHint().width(),
            std::min(ContentHeight(), kFewestLines * lines) + 2 * frameWidth()};
}

void CBioImportColumnQuestions::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Narrower, the statements wrap to more lines and ask for more room.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}
