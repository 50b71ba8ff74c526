/*
 * Drives each box properties dialog through a scripted answer and checks what it shows and what it
 * writes back to the theme. NewDialog builds the concrete dialog for an EKind on a "<stem>-LAYOUT"
 * and "<stem>-DATA" element pair. RunDialog runs it through that class's own ExecAndApply, and
 * Layout reaches into a theme to seed or inspect a layout element. Each test seeds a CCmnTheme and
 * opens a dialog on it, and OrvAnswerDialog checks or edits the controls while the dialog is open
 * and then accepts or rejects it. The test then compares the theme. The What's This texts and
 * system settings made in initTestCase are shared by every test and torn down at the end.
 */
#include "bioregthemedformboxpropertiesdialog.h"

#include "biodefaulttheme.h"
#include "bioregthemedformboxgrab.h"
#include "cmncolorbutton.h"
#include "cmndialogbuttonbox.h"
#include "cmnformboxpropbordercolorctrl.h"
#include "cmnformboxpropertiespanel.h"
#include "cmnformboxpropertiestab.h"
#include "cmnformboxpropfillcolorctrl.h"
#include "cmnformboxproppicposctrl.h"
#include "cmnformboxproptextcolorctrl.h"
#include "cmnformboxproptextsizectrl.h"
#include "cmnsystemsettings.h"
#include "cmntabwidget.h"
#include "cmntheme.h"
#include "cmnthemedformautoparams.h"
#include "cmnthemedformboxgenericdataelt.h"
#include "cmnthemedformboxgenericlayoutelt.h"
#include "cmnthemedformboxnames.h"
#include "cmnwhatsthistexts.h"
#include "cmndatastream.h"
#include "cmncheckbox.h"
#include "cmntextedit.h"
#include "rendertesting.h"
#include "streamtesting.h"
#include "helptesting.h"
#include "testdialogrunnerscope.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// Selects which concrete dialog class NewDialog builds; Picture is reached through NewDialog's
// default branch, so any value outside the first eight also yields the picture dialog.
enum EKind {
    CoverReverse,
    CoverFlap,
    CoverTitle,
    PedigreeTitle,
    TrialMatingTitle,
    PedigreeDetails,
    SireDetails,
    DamDetails,
    Picture,
};

// The dialog of each kind on its own elements, as the launcher opens it.
std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog> NewDialog(int kind, CCmnTheme &theme,
                                                                const CCmnThemedFormBoxNames &names,
                                                                const CCmnThemedFormAutoParams &params)
{
    // The built-in theme is passed as every dialog's defaults, alongside the theme being edited.
    const CCmnTheme &defaults = BioGetDefaultTheme();
    // Templated lambda: the class is named explicitly with make.operator()<T>, and the stem gives
    // both element names, e.g. "PEDIGREE-TITLE" gives "PEDIGREE-TITLE-LAYOUT" and
    // "PEDIGREE-TITLE-DATA".
    const auto make = [&]<typename TDialog>(const char *stem) {
        const QString name = QLatin1String(stem);
        return std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog>(
            new TDialog(theme, defaults, name + QStringLiteral("-LAYOUT"), name + QStringLiteral("-DATA"), names,
                        params));
    };
    switch (kind) {
    case CoverReverse: return make.operator()<CBioRegCoverSheetReverseBoxPropertiesDialog>("COVERSHEET-REVERSE");
    case CoverFlap: return make.operator()<CBioRegCoverSheetFlapBoxPropertiesDialog>("COVERSHEET-FLAP");
    case CoverTitle: return make.operator()<CBioRegCoverSheetTitleBoxPropertiesDialog>("COVERSHEET-TITLE");
    case PedigreeTitle: return make.operator()<CBioRegPedigreeTitleBoxPropertiesDialog>("PEDIGREE-TITLE");
    case TrialMatingTitle:
        return make.operator()<CBioRegTrialMatingTitleBoxPropertiesDialog>("TRIALMATING-TITLE");
    case PedigreeDetails: return make.operator()<CBioRegPedigreeDetailsBoxPropertiesDialog>("PEDIGREE-DETAILS");
    case SireDetails:
        return make.operator()<CBioRegTrialMatingSireDetailsBoxPropertiesDialog>("TRIALMATING-SIREDETAILS");
    case DamDetails:
        return make.operator()<CBioRegTrialMatingDamDetailsBoxPropertiesDialog>("TRIALMATING-DAMDETAILS");
    default: return make.operator()<CBioRegThemedFormIndividualPicBoxPropertiesDialog>("PEDIGREE-PIC");
    }
}

// Runs the dialog through its concrete class's ExecAndApply, found by trying each class with
// qobject_cast in turn; -1 means the object is none of the nine. With the scripted answers below
// it returns 1 when accepted and 0 when rejected.
int RunDialog(CBioRegThemedFormBoxPropertiesDialog &dialog)
{
    if (auto *d = qobject_cast<CBioRegCoverSheetReverseBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegCoverSheetFlapBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegCoverSheetTitleBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegPedigreeTitleBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegTrialMatingTitleBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegPedigreeDetailsBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegTrialMatingSireDetailsBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegTrialMatingDamDetailsBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    if (auto *d = qobject_cast<CBioRegThemedFormIndividualPicBoxPropertiesDialog *>(&dialog)) return d->ExecAndApply();
    return -1;
}

// Gives the layout element of that name in writable form, so a test can seed it before a dialog
// opens or read it after; the static_cast assumes the name resolves to a layout element.
CCmnThemedFormBoxGenericLayout &Layout(CCmnTheme &theme, const QString &name)
{
    return static_cast<CCmnThemedFormBoxGenericLayoutElt *>(theme.GetEltForWrite(name, BioGetDefaultTheme()))
        ->m_Payload;
}


} // namespace

class TestBioRegThemedFormBoxPropertiesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Saves the What's This table in force so cleanupTestCase can restore it, loads the texts the
    // help check needs, and creates the system settings the dialogs use.
    void initTestCase()
    {
        m_PreviousTexts = CmnSetWhatsThisTexts({});
        CmnLoadWhatsThisTexts();
        CmnCreateSystemSettings();
    }
    // Undoes initTestCase in reverse order.
    void cleanupTestCase()
    {
        CmnDestroySystemSettings();
        CmnSetWhatsThisTexts(m_PreviousTexts);
    }

    // "Automatic" shows what the box's own grab gives it.
    void automaticTextSizeFollowsTheBox_data()
    {
        // kind picks the dialog, hasHeader goes to names.m_HasHeader, and automatic is the text
        // size the text tab must offer as its default.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hasHeader");
        QTest::addColumn<QString>("automatic");
        QTest::newRow("pedigree title") << int(PedigreeTitle) << true << QStringLiteral(";16;");
        QTest::newRow("trial-mating title") << int(TrialMatingTitle) << true << QStringLiteral(";16;");
        QTest::newRow("pedigree details") << int(PedigreeDetails) << true << QStringLiteral(";8;");
        QTest::newRow("sire details") << int(SireDetails) << true << QStringLiteral(";8;");
        QTest::newRow("dam details") << int(DamDetails) << true << QStringLiteral(";8;");
        QTest::newRow("picture") << int(Picture) << true << QStringLiteral(";14;");
        // Without a header the same pedigree title expects 32 rather than 16; every row here is
        // tied to the ;10; and ;20; the test gives CMN-HEADER and CMN-DEFAULT, so changing those
        // means recomputing the table.
        QTest::newRow("pedigree title without header") << int(PedigreeTitle) << false << QStringLiteral(";32;");
        QTest::newRow("cover title") << int(CoverTitle) << true << QStringLiteral(";32;");
        QTest::newRow("cover reverse") << int(CoverReverse) << true << QStringLiteral(";20;");
        QTest::newRow("cover flap") << int(CoverFlap) << false << QStringLiteral(";20;");
    }
    void automaticTextSizeFollowsTheBox()
    {
        QFETCH(int, kind);
        QFETCH(bool, hasHeader);
        QFETCH(QString, automatic);
        CCmnTheme theme;
        // Distinct sizes for header and default layouts make it visible which one each box's
        // automatic size comes from.
        Layout(theme, QStringLiteral("CMN-HEADER")).m_TextSize = {false, QStringLiteral(";10;")};
        Layout(theme, QStringLiteral("CMN-DEFAULT")).m_TextSize = {false, QStringLiteral(";20;")};
        CCmnThemedFormBoxNames names;
        names.m_HasHeader = hasHeader;
        const CCmnThemedFormAutoParams params;
        const std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog> dialog = NewDialog(kind, theme, names, params);
        // The scripted answer checks the text tab while the dialog is open, and the final false
        // rejects it, so RunDialog must give 0.
        const CTestDialogRunnerScope answer = OrvAnswerDialog(
            *dialog,
            [&] {
                CCmnFormBoxPropertiesPanel &text = *dialog->TextTab()->Panel();
                QVERIFY(text.IsTextSizeAutomatic());
                // The automatic default comes back in the same ";n;" form a layout stores.
                QCOMPARE(text.TextSizeCtrl()->DefaultValue(), automatic);
            },
            false);
        QCOMPARE(RunDialog(*dialog), 0);
    }

    void tabsNameTheirHelpPagesAndEveryControlHasHelp_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::newRow("reverse") << int(CoverReverse) << QStringLiteral("CBioRegCoverSheetReverseBoxPropertiesDialog");
        QTest::newRow("flap") << int(CoverFlap) << QStringLiteral("CBioRegCoverSheetFlapBoxPropertiesDialog");
        QTest::newRow("cover title") << int(CoverTitle) << QStringLiteral("CBioRegCoverSheetTitleBoxPropertiesDialog");
        QTest::newRow("pedigree title") << int(PedigreeTitle)
                                        << QStringLiteral("CBioRegPedigreeTitleBoxPropertiesDialog");
        QTest::newRow("trial title") << int(TrialMatingTitle)
                                     << QStringLiteral("CBioRegTrialMatingTitleBoxPropertiesDialog");
        QTest::newRow("details") << int(PedigreeDetails)
                                 << QStringLiteral("CBioRegPedigreeDetailsBoxPropertiesDialog");
        QTest::newRow("sire details") << int(SireDetails)
                                      << QStringLiteral("CBioRegTrialMatingSireDetailsBoxPropertiesDialog");
        QTest::newRow("dam details") << int(DamDetails)
                                     << QStringLiteral("CBioRegTrialMatingDamDetailsBoxPropertiesDialog");
        QTest::newRow("picture") << int(Picture) << QStringLiteral("CBioRegThemedFormIndividualPicBoxPropertiesDialog");
    }
    void tabsNameTheirHelpPagesAndEveryControlHasHelp()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        CCmnTheme theme;
        // Seeds the pedigree title text with '&', '<', '>' and a newline, and the window title
        // likewise; every kind opens on this same theme, not only the pedigree title.
        auto *data = static_cast<CCmnThemedFormBoxGenericDataElt *>(
            theme.GetEltForWrite(QStringLiteral("PEDIGREE-TITLE-DATA"), BioGetDefaultTheme()));
        data->m_Payload.SetText(QStringLiteral("Smith & Jones <UK>\n[#Name]"), false);
        CCmnThemedFormBoxNames names;
        names.m_HasHeader = true;
        const CCmnThemedFormAutoParams params;
        const std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog> dialog = NewDialog(kind, theme, names, params);
        dialog->setWindowTitle(QStringLiteral("Smith & Jones <UK> Box Settings"));
        // metaObject() names the most derived class, so this confirms NewDialog's mapping; the
        // same name prefixes the help page names checked below.
        QCOMPARE(QLatin1String(dialog->metaObject()->className()), className);
        // No dialog here has a photo tab, and each edits exactly two elements, the layout one
        // first and then the data one.
        QVERIFY(!dialog->PhotoTab());
        QCOMPARE(dialog->EltNames().size(), 2);
        QVERIFY(dialog->EltNames().at(0).endsWith(QStringLiteral("-LAYOUT")));
        QVERIFY(dialog->EltNames().at(1).endsWith(QStringLiteral("-DATA")));
        const CTestDialogRunnerScope answer = OrvAnswerDialog(
            *dialog,
            [&] {
                QCOMPARE(dialog->TabWidget()->count(), 2);
                QCOMPARE(dialog->TabWidget()->tabText(0), QStringLiteral("Text"));
                QCOMPARE(dialog->TabWidget()->tabText(1), QStringLiteral("Layout"));
                QCOMPARE(dialog->TextTab()->HelpPage(), className + QStringLiteral("_Text.html"));
                QCOMPARE(dialog->LayoutTab()->HelpPage(), className + QStringLiteral("_Layout.html"));
                // Only the picture dialog's layout panel has a picture position control.
                QCOMPARE(dialog->LayoutTab()->Panel()->PicturePosCtrl() != nullptr, kind == Picture);
                for (int tab = 0; tab < 2; ++tab) {
                    // Each tab is made current before the help check and the grab, so both cover
                    // that tab's controls.
                    dialog->TabWidget()->setCurrentIndex(tab);
                    const QStringList missing = OrvWidgetsWithoutHelp(*dialog);
                    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
                    dialog->resize(dialog->sizeHint());
                    // Each grab is kept as orvanta-<class>-<text|layout>.png for review; a false
                    // return from OrvKeepForReview fails the test.
                    QVERIFY(OrvKeepForReview(dialog->grab().toImage(),
                                             QStringLiteral("orvanta-%1-%2.png")
                                                 .arg(className, tab == 0 ? "text" : "layout")));
                }
            },
            false);
        // The result is not compared; this test checks only what the dialog shows while open.
        RunDialog(*dialog);
    }

    // Nothing reaches the theme before OK: an element it did not have stays
    // missing, and bytes that do not read stay stored.
    void cancelLeavesTheThemeAsItWas_data()
    {
        // false: the theme holds nothing under the layout name; true: it holds stored bytes that
        // cannot be read as a layout.
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("no element of its own") << false;
        QTest::newRow("stored bytes that do not read") << true;
    }
    void cancelLeavesTheThemeAsItWas()
    {
        QFETCH(bool, unreadable);
        const QString layout = QStringLiteral("PEDIGREE-TITLE-LAYOUT");
        CCmnTheme theme;
        if (unreadable) {
            // A data element's bytes under the layout element's name.
            CCmnTheme written;
            // A data element written under the layout name into a separate theme, whose bytes are
            // then read into the theme under test, so the layout name lands in Stored() with bytes
            // that do not read as a layout.
            auto *wrong = new CCmnThemedFormBoxGenericDataElt(layout);
            wrong->m_Payload.SetText(QStringLiteral("Smith & Jones <UK>"), true);
            written.AddElt(wrong);
            const QByteArray bytes = CmnTestStreamBytes([&](QDataStream &out) { written.Write(out); });
            QDataStream in(bytes);
            CmnPrepareDataStream(in);
            // The read as a whole succeeds, and the name is kept only among the stored bytes.
            QVERIFY(theme.Read(in));
            QVERIFY(theme.Stored().contains(layout));
            // Declares as expected the warning that reading those bytes logs while the dialogs
            // run.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        }
        // Snapshot that IsEqual compares against after the rejected run.
        const CCmnTheme before = theme;
        CCmnThemedFormBoxNames names;
        names.m_HasHeader = true;
        const CCmnThemedFormAutoParams params;
        // Rejects first, then accepts the same edits on the same theme, so the accepted pass
        // starts from whatever the rejected pass left.
        for (bool accept : {false, true}) {
            const std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog> dialog =
                NewDialog(PedigreeTitle, theme, names, params);
            const CTestDialogRunnerScope answer = OrvAnswerDialog(
                *dialog,
                [&] {
                    CCmnFormBoxPropertiesPanel &boxLayout = *dialog->LayoutTab()->Panel();
                    // Fallback values: the built-in element inherits the fill colour.
                    QVERIFY(boxLayout.IsFillColorAutomatic());
                    // Clicking the automatic button toggles it: an automatic fill becomes explicit
                    // here and then takes red; the text edit also changes the data element.
                    boxLayout.FillColorCtrl()->AutomaticButton()->click();
                    boxLayout.FillColorCtrl()->ColorButton()->SetColor(Qt::red);
                    dialog->TextTab()->Panel()->TextEdit()->setPlainText(QStringLiteral("Smith & Jones <UK>"));
                },
                accept);
            // A scripted accept gives 1 and a reject 0.
            QCOMPARE(RunDialog(*dialog), accept ? 1 : 0);
            if (!accept) {
                QVERIFY(theme.IsEqual(before));
                QVERIFY(!theme.Elements().contains(layout));
                // Unreadable bytes survive a cancel; in the other case there were never any.
                QCOMPARE(theme.Stored().contains(layout), unreadable);
                QVERIFY(!theme.Elements().contains(QStringLiteral("PEDIGREE-TITLE-DATA")));
            }
        }
        // OK replaces what was there.
        QVERIFY(!theme.Stored().contains(layout));
        // After OK the layout element holds the explicit red chosen in the dialog.
        QCOMPARE(Layout(theme, layout).m_FillColor.m_Value, QColor(Qt::red));
        QVERIFY(!Layout(theme, layout).m_FillColor.m_Inherit);
    }

    // A control put back on automatic marks the property inherited and keeps
    // the stored value; a changed one stores its value; untouched ones stay.
    void automaticKeepsTheStoredValue()
    {
        // The sire-details layout gets explicit green fill and blue border, so the dialog opens
        // with both not automatic.
        const QString layoutName = QStringLiteral("TRIALMATING-SIREDETAILS-LAYOUT");
        CCmnTheme theme;
        CCmnThemedFormBoxGenericLayout &own = Layout(theme, layoutName);
        own.m_FillColor = {false, QColor(Qt::green)};
        own.m_BorderColor = {false, QColor(Qt::blue)};
        CCmnThemedFormBoxNames names;
        names.m_HasHeader = true;
        const CCmnThemedFormAutoParams params;
        // Copied before the dialog runs, so untouched properties can be compared afterwards.
        const CCmnThemedFormBoxGenericLayout before = Layout(theme, layoutName);
        const std::unique_ptr<CBioRegThemedFormBoxPropertiesDialog> dialog = NewDialog(SireDetails, theme, names,
                                                                                       params);
        const CTestDialogRunnerScope answer = OrvAnswerDialog(
            *dialog,
            [&] {
                CCmnFormBoxPropertiesPanel &boxLayout = *dialog->LayoutTab()->Panel();
                QVERIFY(!boxLayout.IsFillColorAutomatic());
                QCOMPARE(boxLayout.FillColorCtrl()->ColorButton()->Value(), QColor(Qt::green));
                // Here the toggle goes the other way: the explicit fill becomes automatic, and
                // after OK it must read inherited yet still green.
                boxLayout.FillColorCtrl()->AutomaticButton()->click();
                CCmnFormBoxPropertiesPanel &text = *dialog->TextTab()->Panel();
                // Text colour starts automatic, so the click makes it explicit before dark red is
                // picked.
                text.TextColorCtrl()->AutomaticButton()->click();
                text.TextColorCtrl()->ColorButton()->SetColor(Qt::darkRed);
                // The text and the HTML flag belong to the data element, checked through GetElt at
                // the end.
                text.TextEdit()->setPlainText(QStringLiteral("<b>[#Name]</b>"));
                text.HtmlCheckBox()->setChecked(true);
            },
            true);
        QCOMPARE(RunDialog(*dialog), 1);
        const CCmnThemedFormBoxGenericLayout &after = Layout(theme, layoutName);
        QVERIFY(after.m_FillColor.m_Inherit);
        QCOMPARE(after.m_FillColor.m_Value, QColor(Qt::green));
        QVERIFY(!after.m_TextColor.m_Inherit);
        QCOMPARE(after.m_TextColor.m_Value, QColor(Qt::darkRed));
        // Border, size and padding were not touched, so each must equal the copy taken before.
        QCOMPARE(after.m_BorderColor, before.m_BorderColor);
        QCOMPARE(after.m_TextSize, before.m_TextSize);
        QCOMPARE(after.m_Padding, before.m_Padding);
        // The static_cast relies on the -DATA name resolving to a data element.
        const auto *data = static_cast<const CCmnThemedFormBoxGenericDataElt *>(
            theme.GetElt(QStringLiteral("TRIALMATING-SIREDETAILS-DATA"), BioGetDefaultTheme()));
        QCOMPARE(data->m_Payload.m_Text.m_Text, QStringLiteral("<b>[#Name]</b>"));
        QVERIFY(data->m_Payload.m_Text.m_Html);
    }

private:
    // What's This table in force before initTestCase, put back by cleanupTestCase.
    TCmnWhatsThisTable m_PreviousTexts;
};

// QTEST_MAIN provides the application object the dialog widgets need.
QTEST_MAIN(TestBioRegThemedFormBoxPropertiesDialog)
#include "tst_bioregthemedformboxpropertiesdialog.moc"
