#pragma once

#include "../bio/reg/bioregtesting.h"
#include "bioautomaticorcustomimportcolspage.h"
#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregthemedforminterface.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmnframework.h"
#include "cmnimportcsvwizard.h"
#include "document.h"
#include "documentwidget.h"
#include "mainwindow.h"
#include "mainwindowtesting.h"
#include "programstartup.h"
#include "testdialogrunnerscope.h"
#include "testmessageboxscope.h"
#include "testsettingsscope.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// What the tests of the main window's documents share: the program's settings,
// isolated, and a temporary folder for each test function; documents saved into
// it; and the ways a breeder brings animals in: typed, imported, or from a small
// spreadsheet. A test class derives from it and calls its set-up from its own
// initTestCase, init and cleanup.
class CMainWindowDocumentFixture
{
protected:
    struct CImportChoices
    {
        QString m_Codec;
        QString m_Separator;
        // Nothing customised on any page.
        bool m_Automatic = false;
    };

    static void InitFramework()
    {
        CCmnAppDescriptor descriptor;
        FillAppDescriptor(descriptor);
        CmnInitFramework(descriptor);
    }

    void InitFolder()
    {
        m_Settings = std::make_unique<CTestSettingsScope>();
        CreateProgramSettings();
        m_Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_Folder->isValid());
    }

    void CleanupFolder()
    {
        m_Folder.reset();
        DestroyProgramSettings();
        m_Settings.reset();
    }

    QString PathOf(const QString &name) const { return m_Folder->filePath(name); }

    // A saved document of the window under the name, holding the animals.
    void SaveDocumentAs(CMainWindow &window, const QString &path, const QStringList &animals)
    {
        QVERIFY(OrvNewDocument(window));
        for (const QString &name : animals)
            AddAnimal(*window.Document()->GetRegister(), name, 1);
        QVERIFY(window.SaveDocument(path, 0));
        QVERIFY(!window.Document()->IsModified());
    }

    static int AddAnimal(CBioReg &reg, const QString &name, int sex, int sire = 0, int dam = 0)
    {
        const int id = reg.AddNamedRecord(name, false);
        CBioRegRecord *record = reg.GetBioRecord(id);
        record->m_Sex = sex;
        record->m_Sire = sire;
        record->m_Dam = dam;
        reg.RebuildIndexLists();
        reg.RebuildParentIndex();
        return id;
    }

    static QStringList Names(const CBioReg &reg)
    {
        QStringList names;
        for (const int id : reg.GetRecordIds())
            names << reg.GetBioRecord(id)->m_Name;
        names.sort();
        return names;
    }

    static QString Native(const QString &path)
    {
        return QDir::toNativeSeparators(path);
    }

    // Opens the file through the import wizard with what it deduces; a changed
    // document before is not saved.
    static bool ImportAutomatically(CMainWindow &window, const QString &path, CImportChoices *choices)
    {
        CTestMessageBoxScope boxes;
        boxes.Answer(QMessageBox::No);
        const CTestDialogRunnerScope runner([choices](QDialog &dialog) {
            auto &wizard = static_cast<CCmnImportCSVWizard &>(dialog);
            const int result = OrvFinishWizard(wizard);
            auto *columns = dynamic_cast<CBioAutomaticOrCustomImportColsPage *>(wizard.currentPage());
            choices->m_Codec = wizard.TextEncoding().Effective().m_CodecName;
            choices->m_Separator = wizard.CsvFormat().Effective().Separator();
            choices->m_Automatic = wizard.TextEncoding().m_Automatic && wizard.CsvFormat().m_Automatic && columns
                                   && columns->PageCopy().m_Automatic;
            return result;
        });
        // No box but the question about the document before, when there was one.
        return window.OpenDocument(path, 0) && boxes.PendingAnswers() + boxes.Texts().size() == 1;
    }

    // A small spreadsheet of a breeder's dogs, as CSV; false when not written.
    static bool WriteDogsCsv(const QString &path)
    {
        QFile file(path);
        const QByteArray bytes =
            "Name,Sex,Sire,Dam\nRex,Male,,\nBella,Female,,\n\"Smith & Jones <UK>\",Male,Rex,Bella\n";
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // The window on the screen with a new file of basic fields, ready for the keyboard.
    static bool ShowWithNewDocument(CMainWindow &window)
    {
        window.show();
        return QTest::qWaitForWindowActive(&window) && OrvNewDocument(window);
    }

    // The window's document given the herd's first animals, its lists rebuilt.
    static bool AddHerd(CMainWindow &window, const CTestPedigreeFile &herd, int animals)
    {
        CBioReg &reg = *window.Document()->GetRegister();
        if (!AddPedigreeAnimals(reg, herd, animals))
            return false;
        reg.RebuildIndexLists();
        reg.RebuildParentIndex();
        return true;
    }

    // The pedigree form of the main window with the animal shown, as a click in its list shows it.
    static CBioRegThemedFormInterface &ShowPedigreeOf(CMainWindow &window, int animal)
    {
        window.DocumentWidget()->Selector()->setCurrentIndex(0);
        CBioRegThemedFormInterface &forms = *window.DocumentWidget()->FormController();
        forms.RecordLists()
            .Panel(CBioRegFormRecordLists::PedigreeList)
            .SelectRecord(window.Document()->GetRegister().data(), animal, true);
        return forms;
    }

    std::unique_ptr<CTestSettingsScope> m_Settings;
    std::unique_ptr<QTemporaryDir> m_Folder;
};
