/*
 * Sends every open, save and folder request through one replaceable function. Each public call
 * packs its arguments into a request, and Choose hands that request to the installed chooser or,
 * when none is set, to the toolkit's QFileDialog. The chooser lives in a function-local static, so
 * it exists on first use. CmnSetFileChooser swaps it and returns the old one so that a caller can
 * put it back.
 */
#include "cmnfilechooser.h"

#include "cmnfilenames.h"

#include <QFileDialog>

namespace {

TCmnFileChooser &CurrentChooser()
{
    static TCmnFileChooser chooser;
    return chooser;
}

QString ToolkitChooser(const CCmnFileChooserRequest &request)
{
    switch (request.m_Kind) {
    case CCmnFileChooserRequest::OpenFile:
        return QFileDialog::getOpenFileName(request.m_Parent, request.m_Caption, request.m_Folder,
                                            request.m_Filter);
    case CCmnFileChooserRequest::SaveFile: {
        // A dialog object is used rather than the static helper so that the accept mode, the
        // starting filter and the default suffix can be set.
        QFileDialog dialog(request.m_Parent, request.m_Caption, request.m_Folder, request.m_Filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (!request.m_SelectedFilter.isEmpty())
            dialog.selectNameFilter(request.m_SelectedFilter);
        dialog.setDefaultSuffix(request.m_DefaultSuffix);
        if (!request.m_DefaultSuffix.isEmpty()) {
            // A bare name takes the extension of the type shown, so that the type
            // decides what is written.
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString &type) {
                const QStringList extensions = CmnFileDialogFilterExtensions(type);
                dialog.setDefaultSuffix(extensions.isEmpty() ? request.m_DefaultSuffix : extensions.constFirst());
            });
            // If the filter shown first yields extensions, its first extension replaces the given
            // default suffix before the dialog opens. The connection above handles later switches
            // and falls back to the given suffix for a type with no extensions.
            const QStringList extensions = CmnFileDialogFilterExtensions(dialog.selectedNameFilter());
            if (!extensions.isEmpty())
                dialog.setDefaultSuffix(extensions.constFirst());
        }
        // Cancel, or an accept with no file, returns an empty text and leaves the caller's filter
        // text untouched.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        if (request.m_ChosenFilter)
            *request.m_ChosenFilter = dialog.selectedNameFilter();
        return dialog.selectedFiles().constFirst();
    }
    case CCmnFileChooserRequest::Folder:
        return QFileDialog::getExistingDirectory(request.m_Parent, request.m_Caption, request.m_Folder);
    }
    return QString();
}

QString Choose(const CCmnFileChooserRequest &request)
{
    const TCmnFileChooser &chooser = CurrentChooser();
    // An empty std::function tests false, so the toolkit dialogs run until a chooser is installed.
    return chooser ? chooser(request) : ToolkitChooser(request);
}

} // namespace

QString CmnGetOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter)
{
    return Choose({CCmnFileChooserRequest::OpenFile, parent, caption, folder, filter});
}

QString CmnGetSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filter, const QString &defaultSuffix, QString *chosenFilter)
{
    // The caller's filter text does two jobs: it is the type the chooser starts on, and it
    // receives the type that was picked.
    return Choose({CCmnFileChooserRequest::SaveFile, parent, caption, folder, filter, defaultSuffix,
                   chosenFilter ? *chosenFilter : QString(), chosenFilter});
}

QString CmnGetExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return Choose({CCmnFileChooserRequest::Folder, parent, caption, folder, QString()});
}

TCmnFileChooser CmnSetFileChooser(TCmnFileChooser chooser)
{
    // std::exchange installs the new chooser and hands back the previous one, which may be empty.
    return std::exchange(CurrentChooser(), std::move(chooser));
}
