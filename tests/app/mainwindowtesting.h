#pragma once

#include "../bio/controller/formboxeventtesting.h"
#include "bioreg.h"
#include "bioregpedigree.h"
#include "bioregrecord.h"
#include "bioregthemedforminterface.h"
#include "document.h"
#include "documentwidget.h"
#include "importmessagestesting.h"
#include "cmnpushbutton.h"
#include "cmnregindexlistpanel.h"
#include "mainwindow.h"
#include "rendertesting.h"
#include "testdialogrunnerscope.h"
#include "testfilechooserscope.h"
#include "testmessageboxscope.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QPair>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWizard>

// "name: sex, date of birth, sire, dam" of every animal, parents by name, sorted.
inline QStringList OrvPedigrees(const CBioReg &reg)
{
    const auto name = [&reg](int id) { return id > 0 ? reg.GetBioRecord(id)->m_Name : QString(); };
    QStringList animals;
    for (const int id : reg.GetRecordIds()) {
        const CBioRegRecord *animal = reg.GetBioRecord(id);
        animals << QStringLiteral("%1: %2, %3, %4, %5")
                       .arg(animal->m_Name)
                       .arg(animal->m_Sex)
                       .arg(animal->DateOfBirthText(), name(animal->m_Sire), name(animal->m_Dam));
    }
    animals.sort();
    return animals;
}

// Next on every page, then Finish: the wizard's own choices.
inline int OrvFinishWizard(QDialog &dialog)
{
    auto &wizard = static_cast<QWizard &>(dialog);
    while (wizard.nextId() != -1)
        wizard.next();
    wizard.button(QWizard::FinishButton)->click();
    return wizard.result();
}

// Writes the bytes as the file of the name in the folder; its path, empty when
// not written.
inline QString OrvWriteImportFile(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// Imports the file through the window with the wizard's own choices; the
// message boxes it showed.
inline QStringList OrvImportShowingBoxes(CMainWindow &window, const QString &path)
{
    CTestMessageBoxScope boxes;
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    window.OpenDocument(path, CCmnMainWindowEx::OpenWithoutAsking);
    return boxes.Texts();
}

// Exports the table to the file through the window with the wizard's own
// choices and declines to view it; the messages it showed.
inline QStringList OrvExportTable(CMainWindow &window, const QString &path)
{
    CTestFileChooserScope chooser(path);
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    const CTestDialogRunnerScope runner([](QDialog &dialog) { return OrvFinishWizard(dialog); });
    window.ExportAction()->trigger();
    return boxes.Texts();
}

// New as the user runs it, answering the field choice that follows: with
// `takeFields` the offered fields are taken; without, the choice is cancelled
// and its second offer refused, so the document keeps the basic fields. Questions
// on the way are answered No (a changed document is not saved). False when New
// failed or did not offer the choice.
inline bool OrvNewDocument(CMainWindow &window, bool takeFields = false)
{
    CTestMessageBoxScope boxes;
    boxes.Answer(QMessageBox::No);
    const CTestDialogRunnerScope runner([takeFields](QDialog &dialog) {
        if (takeFields)
            return OrvAcceptDialog(dialog);
        dialog.reject();
        return dialog.result();
    });
    return window.NewDocument() && runner.Titles().value(0) == QLatin1String("Customize New Data File");
}

// Stores a new animal as the record commands do, so that the forms and the
// document hear of it; its id.
inline int OrvStoreAnimal(CBioReg &reg, const QString &name, int sex, int sire = 0, int dam = 0)
{
    CBioRegRecord record(name, &reg);
    record.m_Sex = sex;
    record.m_Sire = sire;
    record.m_Dam = dam;
    return reg.StoreNewRecord(record);
}

// What of a shown window the user could not reach on its screen: the window's
// frame, and each of its dialog buttons, when not inside the available area.
inline QStringList OrvOffScreenParts(QWidget &window)
{
    QStringList parts;
    const QRect available = window.screen()->availableGeometry();
    const auto describe = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    if (!available.contains(window.frameGeometry()))
        parts << QStringLiteral("%1 at %2").arg(window.windowTitle(), describe(window.frameGeometry()));
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const bool dialogButton = qobject_cast<QDialogButtonBox *>(button->parentWidget())
            || (qobject_cast<QWizard *>(&window) && button->parentWidget() == &window);
        const QRect rect(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (dialogButton && button->isVisible() && !available.contains(rect))
            parts << QStringLiteral("%1: %2 at %3").arg(window.windowTitle(), button->text(), describe(rect));
    }
    return parts;
}

// Shows every dialog the program runs, each page of a wizard in turn, notes
// what of it is off the screen (OrvOffScreenParts) and its title, then cancels it.
class COrvDialogsOnScreen
{
public:
    COrvDialogsOnScreen()
        : m_Runner([this](QDialog &dialog) {
            m_Titles << dialog.windowTitle();
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                m_OffScreen << dialog.windowTitle() + QStringLiteral(": never shown");
            Look(dialog);
            if (auto *wizard = qobject_cast<QWizard *>(&dialog)) {
                while (wizard->nextId() != -1) {
                    const int before = wizard->currentId();
                    wizard->next();
                    if (wizard->currentId() == before)
                        break;
                    Look(dialog);
                }
            }
            dialog.reject();
            return dialog.result();
        })
    {
    }

    QStringList m_Titles;
    QStringList m_OffScreen;

private:
    // Notes what is off the screen and keeps a picture of the window, named
    // after the screen and the window, for a look.
    void Look(QDialog &dialog)
    {
        m_OffScreen << OrvOffScreenParts(dialog);
        const QSize screen = dialog.screen()->size();
        QString name = QStringLiteral("%1x%2-%3-%4.png")
                           .arg(screen.width())
                           .arg(screen.height())
                           .arg(++m_Looks, 2, 10, QLatin1Char('0'))
                           .arg(dialog.windowTitle());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
        OrvKeepForReview(dialog.grab().toImage(), name);
    }

    int m_Looks = 0;
    CTestDialogRunnerScope m_Runner;
};

// The dialogs of a breeder's first day, as the main window opens them: a new
// file with its fields, the record and select windows of the pedigree, the
// preferences and file settings, the import of the text file, the export and
// the print of the table. The titles of the dialogs shown and what of them was
// off the screen.
inline QPair<QStringList, QStringList> OrvShowDialogsOfTheRoad(CMainWindow &window, const QString &textFile)
{
    window.show();
    CTestMessageBoxScope boxes;
    const CTestFileChooserScope chooser(textFile);
    COrvDialogsOnScreen dialogs;
    window.NewAction()->trigger();
    // The fields were not chosen; the basic ones do.
    if (!window.HasDocument())
        return {dialogs.m_Titles, dialogs.m_OffScreen};
    CBioReg &reg = *window.Document()->GetRegister();
    const int pup = OrvStoreAnimal(reg, QStringLiteral("Smith & Jones <UK> Rex"), 1);
    OrvStoreAnimal(reg, QStringLiteral("Duke"), 1);
    window.DocumentWidget()->SelectKind(QStringLiteral("PEDIGREE"), false, true);
    CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
    forms.RecordLists().Panel(CBioRegFormRecordLists::PedigreeList).SelectRecord(&reg, pup, true);
    forms.BioSidePanel().ButtonByRole(QStringLiteral("Pedigree_NewRecord"))->click();
    // The sire of the pup, chosen from the existing males near the bottom of the screen.
    boxes.AnswerWithText(QStringLiteral("Select"));
    const QRect available = window.screen()->availableGeometry();
    CBioFormViewBoxEvent press(CCmnFormBoxEvent::MousePress, BioFormViewCellBox(*forms.Kinds().Pedigree(), 0, 1),
                               QPoint(available.center().x(), available.bottom() - 40));
    forms.HandleBoxEvent(press.Get());
    window.PreferencesAction()->trigger();
    window.DocumentSettingsAction()->trigger();
    window.ExportAction()->trigger();
    window.PrintAction()->trigger();
    // Last: the import replaces the document, unsaved.
    boxes.Answer(QMessageBox::No);
    window.TextImportAction()->trigger();
    return {dialogs.m_Titles, dialogs.m_OffScreen};
}
