#include "cmnmessagespanel.h"

#include "cmnappdescriptor.h"
#include "cmndockwidget.h"
#include "cmnfileprompts.h"
#include "cmnlastfolders.h"
#include "cmnlistwidget.h"
#include "cmntext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QMainWindow>

#include <utility>

namespace {

// Where a line shown cut keeps its whole text.
constexpr int kWholeLineRole = Qt::UserRole + 1;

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
}

void CCmnMessagesPanel::Clear()
{
    m_List->clear();
    m_Dock->hide();
    m_CopyAction->setEnabled(false);
    m_SaveAction->setEnabled(false);
}

void CCmnMessagesPanel::Add(const QStringList &lines, bool show, const QString &heading)
{
    if (!heading.isEmpty() && !lines.isEmpty()) {
        auto *item = new QListWidgetItem(heading, m_List);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    // A line shows at most what a screen holds: a damaged file's value of
    // megabytes quoted in a message would be measured whole at every paint.
    // The whole line stays for Copy and Save.
    for (const QString &line : lines) {
        auto *item = new QListWidgetItem(CmnShownText(line), m_List);
        if (item->text().size() != line.size())
            item->setData(kWholeLineRole, line);
    }
    if (show && !lines.isEmpty())
        m_Dock->show();
    const bool hasMessages = m_List->count() > 0;
    m_CopyAction->setEnabled(hasMessages);
    m_SaveAction->setEnabled(hasMessages);
}

QStringList CCmnMessagesPanel::Lines() const
{
    QStringList lines;
    for (int i = 0; i < m_List->count(); ++i) {
        const QListWidgetItem *item = m_List->item(i);
        const QVariant whole = item->data(kWholeLineRole);
        lines << (whole.isValid() ? whole.toString() : item->text());
    }
    return lines;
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
