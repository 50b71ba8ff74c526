#include "cmnmessagespanel.h"

#include "cmnappdescriptor.h"
#include "cmndockwidget.h"
#include "cmnfileprompts.h"
#include "cmnlastfolders.h"
#include "cmnlistwidget.h"
#include "cmnnumbertext.h"
#include "cmntext.h"

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QMainWindow>

#include <utility>

namespace {

// How long the lines go into the list before the events come through: well
// inside what a user notices, long enough to need few turns.
constexpr qint64 kShowLinesForMs = 20;
// The clock is read once in so many lines.
constexpr qsizetype kLinesBetweenClockReads = 64;

} // namespace

CCmnMessagesPanel::CCmnMessagesPanel(QMainWindow *window, TDocumentPath documentPath)
    : QObject(window)
    , m_Window(window)
    , m_DocumentPath(std::move(documentPath))
    , m_Dock(new CCmnDockWidget(window))
{
    m_Dock->setWindowTitle(tr("Messages"));
    m_Dock->setObjectName(QStringLiteral("dw-messages"));
    m_Dock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    m_List = new CCmnListWidget(m_Dock);
    m_Dock->setWidget(m_List);
    if (!window->restoreDockWidget(m_Dock))
        window->addDockWidget(Qt::BottomDockWidgetArea, m_Dock);
    m_Dock->hide();

    m_CopyAction = new QAction(tr("Copy Messages"), window);
    m_CopyAction->setStatusTip(tr("Copies the text in the messages panel to the clipboard"));
    m_CopyAction->setEnabled(false);
    connect(m_CopyAction, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(Lines().join(QLatin1Char('\n'))); });
    m_SaveAction = new QAction(tr("Save Messages..."), window);
    m_SaveAction->setStatusTip(tr("Saves the text in the messages panel to a file"));
    m_SaveAction->setEnabled(false);
    connect(m_SaveAction, &QAction::triggered, this, &CCmnMessagesPanel::SaveToFile);

    m_NextLines.setSingleShot(true);
    m_NextLines.setInterval(0);
    connect(&m_NextLines, &QTimer::timeout, this, &CCmnMessagesPanel::ShowSomeLines);
}

void CCmnMessagesPanel::Clear()
{
    m_NextLines.stop();
    m_List->clear();
    m_Lines.clear();
    m_Headings.clear();
    m_Starts.clear();
    m_Shown = 0;
    m_Kinds.Clear();
    m_Held.clear();
    m_HeldChanged.clear();
    m_Dock->hide();
    m_CopyAction->setEnabled(false);
    m_SaveAction->setEnabled(false);
}

void CCmnMessagesPanel::Add(const QStringList &lines, bool show, const QString &heading)
{
    if (lines.isEmpty())
        return;
    m_Starts.insert(m_Lines.size());
    if (!heading.isEmpty()) {
        m_Headings.insert(m_Lines.size());
        m_Lines.append(heading);
    }
    m_Lines += lines;
    if (show)
        m_Dock->show();
    m_CopyAction->setEnabled(true);
    m_SaveAction->setEnabled(true);
    // The first lines show at once; the rest follow between the events.
    ShowSomeLines();
}

void CCmnMessagesPanel::ShowSomeLines()
{
    QElapsedTimer clock;
    clock.start();
    while (m_Shown < m_Lines.size()) {
        if (m_Starts.contains(m_Shown)) {
            UpdateHeldLines();
            m_Kinds.Clear();
            m_Held.clear();
        }
        const QString &line = m_Lines.at(m_Shown);
        if (m_Headings.contains(m_Shown)) {
            auto *item = new QListWidgetItem(line, m_List);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        } else if (const CCmnMessageKinds::STaken taken = m_Kinds.Take(line); taken.m_Shown) {
            // A line shows at most what a screen holds: a damaged file's value
            // of megabytes quoted in a message would be measured whole at
            // every paint. The whole line stays for Copy and Save.
            new QListWidgetItem(CmnShownText(line), m_List);
        } else {
            // The count stands where the first line it holds back would have.
            SHeld &held = m_Held[taken.m_Kind];
            if (!held.m_Item) {
                held.m_Item = new QListWidgetItem(m_List);
                QFont font = held.m_Item->font();
                font.setItalic(true);
                held.m_Item->setFont(font);
            }
            held.m_Count = taken.m_Held;
            m_HeldChanged.insert(taken.m_Kind);
        }
        ++m_Shown;
        if (m_Shown % kLinesBetweenClockReads == 0 && clock.elapsed() >= kShowLinesForMs)
            break;
    }
    UpdateHeldLines();
    if (m_Shown < m_Lines.size())
        m_NextLines.start();
}

void CCmnMessagesPanel::UpdateHeldLines()
{
    for (const qsizetype kind : std::as_const(m_HeldChanged)) {
        const SHeld &held = m_Held.value(kind);
        if (!held.m_Item)
            continue;
        // The commands are named as the menu shows them, without their letters.
        held.m_Item->setText(held.m_Count == 1
                                 ? tr("\u2026 and 1 more message like these, not listed here: Copy Messages and "
                                      "Save Messages... give every message.")
                                 : tr("\u2026 and %1 more messages like these, not listed here: Copy Messages and "
                                      "Save Messages... give every message.")
                                       .arg(CmnInt64WithThousands(held.m_Count)));
    }
    m_HeldChanged.clear();
}

void CCmnMessagesPanel::SaveToFile()
{
    const QStringList lines = Lines();
    const QString path =
        CmnGetSaveFileNameWithSuffix(m_Window, QString(), CmnFileDialogStart(ECmnFileKind::Messages, m_DocumentPath()),
                                     QStringLiteral("Text files (*.txt)"), QStringLiteral("txt"));
    if (path.isEmpty())
        return;
    CmnRememberLastFolder(ECmnFileKind::Messages, path);
    CmnWriteChosenTextFile(m_Window, CmnGetAppDescriptor().m_ProductDisplayName, path, lines);
}
