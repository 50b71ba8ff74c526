/*
 * Drives the field configuration dialog through `CFixture`. The fixture owns the definition,
 * context mask and context catalogue the dialog edits through pointers, opens the dialog in user,
 * special or system mode, and presses OK. Each test must call `Open` before touching a control;
 * `Open` builds the dialog and calls `Prepare`. The test then sets controls and checks either the
 * visible state or what OK writes back into `m_Def`, `m_Mask` and `m_Value`. Refusals are caught
 * by `CTestMessageBoxScope`, which records the message boxes so the tests can check them. A
 * refused OK leaves the caller's definition and mask exactly as they were.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndate.h"
#include "cmngroupbox.h"
#include "cmnlabel.h"
#include "cmnlineedit.h"
#include "cmnradiobutton.h"
#include "cmnregfieldconfdialog.h"
#include "cmnregfieldcontextmask.h"
#include "cmnregfieldcontexts.h"
#include "cmnregfieldcontextsctrl.h"
#include "cmnregfielddef.h"
#include "cmnregfieldlimitboxes.h"
#include "cmnspinbox.h"
#include "cmnsystemsettings.h"
#include "cmntextedit.h"
#include "cmnvalidator.h"
#include "cmnwhatsthistexts.h"
#include "testmessageboxscope.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QTest>

#include <functional>
#include <memory>

// Lets a whole definition be a column of `plainOkChangesNothing_data`.
Q_DECLARE_METATYPE(CCmnRegFieldDef)

namespace {

using CLimits = CCmnRegFieldLimitBoxes;

constexpr int kUser = 0;
// Special fields have a fixed name and an inbuilt type. System fields have a fixed name and a
// fixed type, and user fields have neither.
constexpr int kSpecial = CmnRegFieldConfNameFixed | CmnRegFieldConfInbuilt;
constexpr int kSystem = CmnRegFieldConfNameFixed | CmnRegFieldConfTypeFixed;

CCmnRegFieldContexts Catalogue()
{
    CCmnRegFieldContexts catalogue;
    // Items 33 and 60 belong to the first group. Items 50 to 55 belong to the second, placed by g
    // % 3 and g / 3, so G5 (g = 4) gets 1 and 1. Context 90, used later, is not in the catalogue.
    const int pedigree = catalogue.AddGroup(0, "Pedigree");
    const int ancestors = catalogue.AddGroup(1, "Ancestors");
    catalogue.AddItem(33, pedigree, 0, 0, 1, "Title", "PedigreeTitle");
    catalogue.AddItem(60, pedigree, 0, 1, 1, "Details", "PedigreeTitle");
    for (int g = 0; g < 6; ++g)
        catalogue.AddItem(50 + g, ancestors, g % 3, g / 3, 1, QString("G%1").arg(g + 1), "AncestorsGen");
    return catalogue;
}

// The dialog on a definition and mask of the test's own, prepared as when shown.
class CFixture
{
public:
    explicit CFixture(const CCmnRegFieldDef &definition = CCmnRegFieldDef())
        : m_Def(definition)
    {
    }

    CCmnRegFieldConfDialog &Open(int mode = kUser)
    {
        // Any earlier dialog is replaced. The record word holds "&" and "<" so the tests can check
        // how labels treat them.
        m_Dialog = std::make_unique<CCmnRegFieldConfDialog>(mode, &m_Def, &m_Mask, &m_Catalogue,
                                                             "Smith & Jones <UK>");
        // The name is set before `Prepare`, which is what puts "Colour" into the name box.
        m_Dialog->m_Value = "Colour";
        m_Dialog->Prepare();
        return *m_Dialog;
    }

    // Presses OK; true when the dialog closed as accepted.
    bool Ok()
    {
        // `accept` runs the dialog's checks. When one fails, the dialog stays open and `result` is
        // not Accepted.
        m_Dialog->accept();
        return m_Dialog->result() == QDialog::Accepted;
    }

    void ChooseType(int type)
    {
        m_Dialog->m_TypeCombo->setCurrentIndex(m_Dialog->m_TypeCombo->findData(type));
        // `setCurrentIndex` does not emit `activated`, which fires only on user choice, so the
        // slot is called directly to show and hide the groups as a user's choice would.
        m_Dialog->Slot_activated_Type(m_Dialog->m_TypeCombo->currentIndex());
    }

    // `m_Limits` is indexed by limit kind (`CLimits::Integer` and the others), and each kind has
    // minimum, maximum and default boxes.
    QLineEdit *LimitBox(int kind, CLimits::EBox box) const { return m_Dialog->m_Limits[kind]->Box(box); }

    QStringList VisibleGroups() const
    {
        QStringList visible;
        // A group counts only if it exists and is not hidden, since some types have no display or
        // edit group and special mode has no edit groups at all. For each type, display comes
        // before edit, so the expected lists follow that order.
        for (int type = 0; type <= CmnRegFieldMultilineText; ++type) {
            if (m_Dialog->DisplayGroup(type) && !m_Dialog->DisplayGroup(type)->isHidden())
                visible << QString("display %1").arg(CmnRegFieldTypeName(type));
            if (m_Dialog->EditGroup(type) && !m_Dialog->EditGroup(type)->isHidden())
                visible << QString("edit %1").arg(CmnRegFieldTypeName(type));
        }
        return visible;
    }

    CCmnRegFieldDef m_Def;
    CCmnRegFieldContextMask m_Mask;
    CCmnRegFieldContexts m_Catalogue = Catalogue();
    std::unique_ptr<CCmnRegFieldConfDialog> m_Dialog;
};

CCmnRegFieldDef Def(int type, quint32 flags = CCmnRegFieldDef::kDefaultFlags)
{
    CCmnRegFieldDef def;
    def.m_Type = type;
    def.m_Flags = flags;
    return def;
}

// Refuses one name, as the fields-settings tabs refuse a name in use.
class CTakenName : public CCmnValidator
{
public:
    explicit CTakenName(const QString &name) : m_Name(name) {}
    // An empty result means the name is accepted, and anything else is the refusal message. The
    // note is not used.
    QString Validate(const QVariant &value, QString *note) const override
    {
        Q_UNUSED(note);
        return value.toString() == m_Name ? QStringLiteral("'%1' is taken").arg(m_Name) : QString();
    }

private:
    QString m_Name;
};

// The members in which two definitions differ, for a readable failure.
QString Differences(const CCmnRegFieldDef &a, const CCmnRegFieldDef &b)
{
    // This is used only to explain a failed comparison. The flags are printed in hex, and the
    // other members are named by the type they belong to.
    QStringList names;
    const auto check = [&names](bool same, const char *name) {
        if (!same)
            names << QString::fromLatin1(name);
    };
    check(a.m_Type == b.m_Type, "type");
    if (a.m_Flags != b.m_Flags)
        names << QString("flags %1 not %2").arg(a.m_Flags, 0, 16).arg(b.m_Flags, 0, 16);
    check(a.m_TextDefault == b.m_TextDefault && a.m_TextLetterCase == b.m_TextLetterCase
              && a.m_TextWidth == b.m_TextWidth && a.m_SharedListName == b.m_SharedListName,
          "text");
    check(a.m_TrueText == b.m_TrueText && a.m_FalseText == b.m_FalseText && a.m_NotGivenText == b.m_NotGivenText,
          "boolean");
    check(a.m_Choices == b.m_Choices && a.m_ChoiceDefault == b.m_ChoiceDefault && a.m_ChoiceStyle == b.m_ChoiceStyle,
          "choice");
    check(a.m_IntSuffix == b.m_IntSuffix && a.m_IntMin == b.m_IntMin && a.m_IntMax == b.m_IntMax
              && a.m_IntDefault == b.m_IntDefault,
          "integer");
    check(a.m_NumberSuffix == b.m_NumberSuffix && a.m_NumberDecimals == b.m_NumberDecimals
              && a.m_NumberMin == b.m_NumberMin && a.m_NumberMax == b.m_NumberMax
              && a.m_NumberDefault == b.m_NumberDefault,
          "number");
    check(a.m_PercentDecimals == b.m_PercentDecimals && a.m_PercentMin == b.m_PercentMin
              && a.m_PercentMax == b.m_PercentMax && a.m_PercentDefault == b.m_PercentDefault,
          "percentage");
    check(a.m_DateDefault == b.m_DateDefault, "date");
    check(a.m_MultilineDefault == b.m_MultilineDefault && a.m_MultilineLetterCase == b.m_MultilineLetterCase
              && a.m_MultilineWidth == b.m_MultilineWidth && a.m_MultilineLines == b.m_MultilineLines,
          "multiline");
    return names.join(", ");
}

} // namespace

class TestCmnRegFieldConfDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void specialFieldMode();
    void systemFieldMode();
    void userFieldMode();
    void typeChoiceShowsItsGroups_data();
    void typeChoiceShowsItsGroups();
    void choiceStyleAndEditableValues();
    void dropdownBoxesExcludeEachOther();
    void requiredDisablesTheNotGivenLabel();
    void refusedAtTheBox_data();
    void refusedAtTheBox();
    void refusedOkLeavesTheCallersField();
    void booleanLabels();
    void otherTypesAreNotChecked();
    void savesDefaultBits();
    void percentagesShowAsPercent();
    void choicesLoadAndSave();
    void dropdownBitsAndClampedSettings();
    void specialFieldKeepsItsTypeAndRequired();
    void plainOkChangesNothing_data();
    void plainOkChangesNothing();
    void unreadableBoxesOfOtherTypesKeepTheirValues();
    void limitBoxesTakeAnyLength();
    void emptiedDateRemovesTheDefault();
    void everyControlHasHelp_data();
    void everyControlHasHelp();
    void renderEachModeAndType();
};

void TestCmnRegFieldConfDialog::initTestCase()
{
    // The what's-this texts must be loaded for `everyControlHasHelp`. The system settings created
    // here are destroyed in `cleanupTestCase`, and the date input format fixes how the date box
    // reads and shows dates.
    CmnGetAppDescriptor().m_ProductName = QStringLiteral("Orvanta");
    CmnLoadWhatsThisTexts();
    CmnCreateSystemSettings();
    CmnGetSystemSettings()->m_DateInputFormat = QStringLiteral("[[dd/]mm/]yyyy");
}

void TestCmnRegFieldConfDialog::cleanupTestCase()
{
    CmnDestroySystemSettings();
}

void TestCmnRegFieldConfDialog::specialFieldMode()
{
    CFixture fixture(Def(CmnRegFieldText, CmnRegFieldRequired | CmnRegFieldWordWrap));
    CCmnRegFieldConfDialog &dialog = fixture.Open(kSpecial);
    QVERIFY(dialog.LineEdit()->isReadOnly());
    QVERIFY(dialog.m_NoteLabel);
    QVERIFY(dialog.m_NoteLabel->text().startsWith("NOTE: the names of system fields"));
    // In special mode the type list holds a single disabled "Inbuilt" entry, and Required cannot
    // be changed.
    QCOMPARE(dialog.m_TypeCombo->count(), 1);
    QCOMPARE(dialog.m_TypeCombo->currentText(), QString("Inbuilt"));
    QVERIFY(!dialog.m_TypeCombo->isEnabled());
    QVERIFY(!dialog.m_TypeLabel->styleSheet().isEmpty());
    QVERIFY(!dialog.m_RequiredCheck->isEnabled());
    QCOMPARE(fixture.VisibleGroups(), QStringList({"display Text"}));
    // No type has an edit group in special mode; only the Text display group appears.
    for (int type = 0; type <= CmnRegFieldMultilineText; ++type)
        QCOMPARE(dialog.EditGroup(type), nullptr);
    QVERIFY(dialog.m_WordWrapCheck->isChecked());
}

void TestCmnRegFieldConfDialog::systemFieldMode()
{
    CFixture fixture(Def(CmnRegFieldDate));
    CCmnRegFieldConfDialog &dialog = fixture.Open(kSystem);
    QVERIFY(dialog.LineEdit()->isReadOnly());
    QVERIFY(dialog.m_NoteLabel);
    // System mode lists all eight types but locks the one chosen, while Required stays editable.
    QCOMPARE(dialog.m_TypeCombo->count(), 8);
    QCOMPARE(dialog.m_TypeCombo->currentText(), QString("Date"));
    QVERIFY(!dialog.m_TypeCombo->isEnabled());
    QVERIFY(dialog.m_RequiredCheck->isEnabled());
    QCOMPARE(fixture.VisibleGroups(), QStringList({"edit Date"}));
}

void TestCmnRegFieldConfDialog::userFieldMode()
{
    CFixture fixture;
    CCmnRegFieldConfDialog &dialog = fixture.Open(kUser);
    QVERIFY(!dialog.LineEdit()->isReadOnly());
    QCOMPARE(dialog.m_NoteLabel, nullptr);
    QVERIFY(dialog.m_TypeCombo->isEnabled());
    QVERIFY(dialog.m_TypeLabel->styleSheet().isEmpty());
    QCOMPARE(dialog.LineEdit()->text(), QString("Colour"));
    // The record word is the user's: its "&" is no mnemonic.
    QVERIFY(dialog.m_KeyFieldCheck->text().contains("Smith &&"));
    QCOMPARE(fixture.VisibleGroups(), QStringList({"display Text", "edit Text"}));
}

void TestCmnRegFieldConfDialog::typeChoiceShowsItsGroups_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("visible");
    // Choice and Date have an edit group only; Number has both a display and an edit group.
    QTest::newRow("Choice") << int(CmnRegFieldChoice) << QStringList{"edit Choice"};
    QTest::newRow("Date") << int(CmnRegFieldDate) << QStringList{"edit Date"};
    QTest::newRow("Number") << int(CmnRegFieldNumber) << QStringList{"display Number", "edit Number"};
}

void TestCmnRegFieldConfDialog::typeChoiceShowsItsGroups()
{
    QFETCH(int, type);
    QFETCH(QStringList, visible);
    CFixture fixture;
    fixture.Open();
    fixture.ChooseType(type);
    QCOMPARE(fixture.VisibleGroups(), visible);
}

void TestCmnRegFieldConfDialog::choiceStyleAndEditableValues()
{
    CFixture fixture(Def(CmnRegFieldChoice, CmnRegFieldChoiceTyped));
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    QVERIFY(dialog.m_EditableValuesCheck->isChecked());
    // Style index 2 unchecks and disables "editable values". Going back to index 0 enables it
    // again but does not restore the check.
    dialog.m_ChoiceStyleCombo->setCurrentIndex(2);
    QVERIFY(!dialog.m_EditableValuesCheck->isChecked());
    QVERIFY(!dialog.m_EditableValuesCheck->isEnabled());
    dialog.m_ChoiceStyleCombo->setCurrentIndex(0);
    QVERIFY(dialog.m_EditableValuesCheck->isEnabled());
    QVERIFY(!dialog.m_EditableValuesCheck->isChecked());
}

void TestCmnRegFieldConfDialog::dropdownBoxesExcludeEachOther()
{
    CFixture fixture;
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    // The private and shared list checks exclude each other. The shared list's name box is enabled
    // only while the shared check is on.
    dialog.m_SharedListCheck->setChecked(true);
    QVERIFY(dialog.m_SharedListEdit->isEnabled());
    dialog.m_PrivateListCheck->setChecked(true);
    QVERIFY(!dialog.m_SharedListCheck->isChecked());
    QVERIFY(!dialog.m_SharedListEdit->isEnabled());
    dialog.m_SharedListCheck->setChecked(true);
    QVERIFY(!dialog.m_PrivateListCheck->isChecked());
    QVERIFY(dialog.m_SharedListEdit->isEnabled());
}

void TestCmnRegFieldConfDialog::requiredDisablesTheNotGivenLabel()
{
    CFixture fixture(Def(CmnRegFieldBoolean));
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    QVERIFY(dialog.m_NotGivenEdit->isEnabled());
    // Ticking Required disables both the "not given" label and its box, but every default radio,
    // including "none", stays usable.
    dialog.m_RequiredCheck->click();
    QVERIFY(!dialog.m_NotGivenLabel->isEnabled());
    QVERIFY(!dialog.m_NotGivenEdit->isEnabled());
    QVERIFY(dialog.m_DefaultTrueRadio->isEnabled());
    QVERIFY(dialog.m_DefaultNoneRadio->isEnabled());
}

void TestCmnRegFieldConfDialog::refusedAtTheBox_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("typed");   // minimum, maximum, default
    QTest::addColumn<bool>("spin");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("box");

    // `min` and `def` name the box that must end up selected. When the message is empty, only the
    // single warning is checked, not its text.
    const int min = CLimits::Minimum;
    const int def = CLimits::Default;
    // Equal limits are refused, so the maximum has to be strictly greater than the minimum.
    QTest::newRow("equal limits") << int(CmnRegFieldInteger) << QStringList{"5", "5", ""} << false
                                  << "Maximum needs to be greater than the minimum." << min;
    QTest::newRow("spin box without maximum")
        << int(CmnRegFieldInteger) << QStringList{"1", "", ""} << true
        << "You must set the minimum and maximum value when using spin box style." << min;
    // A default of 1.25 under a minimum of 1.5 is refused at the default box.
    QTest::newRow("number default below minimum") << int(CmnRegFieldNumber) << QStringList{"1.5", "", "1.25"} << false
                                                  << "Default cannot be less than the minimum." << def;
    QTest::newRow("number default above maximum") << int(CmnRegFieldNumber) << QStringList{"", "2", "3"} << false
                                                  << "Default cannot be greater than the maximum." << def;
    QTest::newRow("percentage limits crossed") << int(CmnRegFieldPercentage) << QStringList{"80%", "20%", ""}
                                               << false << "Maximum needs to be greater than the minimum." << min;
    // Not stored as 0: refused where it was typed.
    QTest::newRow("integer default not a number") << int(CmnRegFieldInteger) << QStringList{"", "", "ten"} << false
                                                  << "" << def;
    // "1,5x" does not read as a number, so the minimum box is the one refused.
    QTest::newRow("number minimum not a number") << int(CmnRegFieldNumber) << QStringList{"1,5x", "", ""} << false
                                                 << "" << min;
}

void TestCmnRegFieldConfDialog::refusedAtTheBox()
{
    QFETCH(int, type);
    QFETCH(QStringList, typed);
    QFETCH(bool, spin);
    QFETCH(QString, message);
    QFETCH(int, box);

    CFixture fixture(Def(type));
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    // The field type is mapped onto the index of its limit boxes by its distance from
    // `CmnRegFieldInteger`.
    const int kind = type - CmnRegFieldInteger;
    for (int i = 0; i < 3; ++i)
        fixture.LimitBox(kind, CLimits::EBox(i))->setText(typed.at(i));
    dialog.m_SpinBoxChecks[kind]->setChecked(spin);

    // The scope records every message box instead of showing it. Exactly one warning must come up
    // per refusal.
    CTestMessageBoxScope boxes;
    QVERIFY(!fixture.Ok());
    QCOMPARE(boxes.Requests().size(), 1);
    QCOMPARE(boxes.Requests().at(0).m_Icon, QMessageBox::Warning);
    if (!message.isEmpty())
        QVERIFY2(boxes.Requests().at(0).m_Text.contains(message), qPrintable(boxes.Requests().at(0).m_Text));
    // The offending box has its text selected for the user to type over.
    QLineEdit *offending = fixture.LimitBox(kind, CLimits::EBox(box));
    QCOMPARE(offending->selectedText(), offending->text());
}

void TestCmnRegFieldConfDialog::refusedOkLeavesTheCallersField()
{
    CCmnRegFieldDef def = Def(CmnRegFieldInteger);
    def.m_IntSuffix = "cm";
    CFixture fixture(def);
    // Context 33 is the first check box in the contexts control, so unchecking `Boxes().at(0)`
    // below clears it.
    fixture.m_Mask.SetContext(33, true);
    const CCmnRegFieldContextMask mask = fixture.m_Mask;
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    dialog.m_RequiredCheck->setChecked(true);
    dialog.m_IntSuffixEdit->setText("kg");
    fixture.m_Dialog->m_ContextsCtrl->Boxes().at(0).second->setChecked(false);
    fixture.LimitBox(CLimits::Integer, CLimits::Minimum)->setText("5");
    fixture.LimitBox(CLimits::Integer, CLimits::Maximum)->setText("5");
    CTestMessageBoxScope boxes;
    QVERIFY(!fixture.Ok());
    // Required, the suffix and the context were all changed before the refusal, yet neither the
    // definition nor the mask was touched, so nothing is written back until every check passes.
    QVERIFY2(fixture.m_Def == def, qPrintable(Differences(fixture.m_Def, def)));
    QCOMPARE(fixture.m_Mask, mask);

    // A name refused by the caller's validator comes last, after every setting was read.
    fixture.LimitBox(CLimits::Integer, CLimits::Maximum)->setText("6");
    const CTakenName taken("Colour");
    // Only the pointer is stored; `taken` outlives every OK pressed below.
    dialog.m_Validators.append(&taken);
    QVERIFY(!fixture.Ok());
    QVERIFY(fixture.m_Def == def);
    QCOMPARE(fixture.m_Mask, mask);

    dialog.LineEdit()->setText("Height");
    // With an accepted name, every earlier edit is applied together and the dialog's `m_Value`
    // takes the new name.
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_IntSuffix, QString("kg"));
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldRequired);
    QVERIFY(!fixture.m_Mask.HasContext(33));
    QCOMPARE(dialog.m_Value, QString("Height"));
}

void TestCmnRegFieldConfDialog::booleanLabels()
{
    CFixture fixture(Def(CmnRegFieldBoolean));
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    dialog.m_TrueEdit->setText("Yes");
    dialog.m_FalseEdit->setText("Yes");
    {
        CTestMessageBoxScope boxes;
        QVERIFY(!fixture.Ok());
        QCOMPARE(boxes.Texts().size(), 1);
        QVERIFY(boxes.Texts().at(0).contains("The 'True' and 'False' labels need to differ"));
        // Identical labels are refused, with the True box's text selected.
        QCOMPARE(dialog.m_TrueEdit->selectedText(), QString("Yes"));
    }
    dialog.m_FalseEdit->setText("");
    {
        CTestMessageBoxScope boxes;
        QVERIFY(!fixture.Ok());
        QCOMPARE(boxes.Texts().size(), 1);
        // An empty false label is refused, and the message names its label.
        QVERIFY(boxes.Texts().at(0).contains("Display 'false' as"));
    }
    dialog.m_FalseEdit->setText("yes");
    CTestMessageBoxScope boxes;
    // "Yes" and "yes" are accepted as different labels, so the comparison is case-sensitive.
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_TrueText, QString("Yes"));
    QCOMPARE(fixture.m_Def.m_FalseText, QString("yes"));
}

void TestCmnRegFieldConfDialog::otherTypesAreNotChecked()
{
    CFixture fixture(Def(CmnRegFieldText));
    fixture.Open();
    // The field is Text, so crossed integer limits and the ticked check raise no warning.
    fixture.LimitBox(CLimits::Integer, CLimits::Minimum)->setText("9");
    fixture.LimitBox(CLimits::Integer, CLimits::Maximum)->setText("1");
    fixture.m_Dialog->m_BoolRadioCheck->setChecked(true);
    CTestMessageBoxScope boxes;
    QVERIFY(fixture.Ok());
    QCOMPARE(boxes.Requests().size(), 0);
    // Stored all the same, with their bits.
    QCOMPARE(fixture.m_Def.m_IntMin, 9);
    QCOMPARE(fixture.m_Def.m_IntMax, 1);
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldIntMinSet);
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldIntMaxSet);
    QVERIFY(!(fixture.m_Def.m_Flags & CmnRegFieldHasDefault));
}

void TestCmnRegFieldConfDialog::savesDefaultBits()
{
    {
        CFixture fixture(Def(CmnRegFieldInteger, 0));
        fixture.Open();
        fixture.LimitBox(CLimits::Integer, CLimits::Default)->setText("12");
        QVERIFY(fixture.Ok());
        const quint32 flags = fixture.m_Def.m_Flags;
        // A default alone sets the default-set and has-default bits, and not the minimum or
        // maximum bits.
        QCOMPARE(flags
                     & (CmnRegFieldIntMinSet | CmnRegFieldIntMaxSet | CmnRegFieldIntDefaultSet | CmnRegFieldHasDefault),
                 quint32(CmnRegFieldIntDefaultSet | CmnRegFieldHasDefault));
        QCOMPARE(fixture.m_Def.m_IntDefault, 12);
    }
    {
        // No default radio set: "Default to false" comes up and is saved.
        CFixture fixture(Def(CmnRegFieldBoolean, 0));
        CCmnRegFieldConfDialog &dialog = fixture.Open();
        QVERIFY(dialog.m_DefaultFalseRadio->isChecked());
        dialog.m_TrueEdit->setText("Yes");
        dialog.m_FalseEdit->setText("No");
        QVERIFY(fixture.Ok());
        // A boolean with no default flag opens with "Default to false" checked. Among the bits
        // masked here, only the false-default and has-default bits are saved.
        QCOMPARE(fixture.m_Def.m_Flags & 0x72, quint32(CmnRegFieldBoolDefaultFalse | CmnRegFieldHasDefault));
    }
    {
        // A Text default is trimmed; the bit follows it.
        CFixture fixture(Def(CmnRegFieldText, CmnRegFieldHasDefault));
        CCmnRegFieldConfDialog &dialog = fixture.Open();
        dialog.m_TextDefaultEdit->setText("  Smith & Jones <UK>  ");
        QVERIFY(fixture.Ok());
        // Both the leading and trailing spaces are removed before the text default is stored.
        QCOMPARE(fixture.m_Def.m_TextDefault, QString("Smith & Jones <UK>"));
        QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldHasDefault);
    }
}

void TestCmnRegFieldConfDialog::percentagesShowAsPercent()
{
    CCmnRegFieldDef def = Def(CmnRegFieldPercentage, CmnRegFieldPercentDefaultSet);
    def.m_PercentDefault = 0.5f;
    def.m_PercentDecimals = 1;
    CFixture fixture(def);
    fixture.Open();
    QLineEdit *box = fixture.LimitBox(CLimits::Percentage, CLimits::Default);
    // 0.5 with one decimal is shown as "50.0%", and typing "75%" stores 0.75, so the box converts
    // between fractions and percents.
    QCOMPARE(box->text(), QString("50.0%"));
    box->setText("75%");
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_PercentDefault, 0.75f);
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldHasDefault);
}

void TestCmnRegFieldConfDialog::choicesLoadAndSave()
{
    CCmnRegFieldDef def = Def(CmnRegFieldChoice, 0);
    def.m_Choices = QStringList{"Red", "Green", "Red", ""};
    def.m_ChoiceDefault = "Green";
    CFixture fixture(def);
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    QListWidget *list = dialog.m_ChoiceList->ListWidget();
    // The duplicate "Red" and the empty choice are dropped, leaving two rows. The default row is
    // marked with "*" in the list but saved without it.
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QString("Red"));
    QCOMPARE(list->item(1)->text(), QString("Green*"));
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_Choices, QStringList({"Red", "Green"}));
    QCOMPARE(fixture.m_Def.m_ChoiceDefault, QString("Green"));
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldHasDefault);

    // A default that is not among the choices tags nothing and is dropped.
    def.m_ChoiceDefault = "Blue";
    CFixture other(def);
    other.Open();
    // The tagged row of -1 means no row matched "Blue". OK then clears the default and its bit.
    QCOMPARE(other.m_Dialog->m_ChoiceList->GetItems().m_TaggedRow, -1);
    QVERIFY(other.Ok());
    QCOMPARE(other.m_Def.m_ChoiceDefault, QString());
    QVERIFY(!(other.m_Def.m_Flags & CmnRegFieldHasDefault));
}

void TestCmnRegFieldConfDialog::dropdownBitsAndClampedSettings()
{
    CCmnRegFieldDef def = Def(CmnRegFieldText, CmnRegFieldPrivateList | CmnRegFieldSharedList);
    def.m_TextWidth = 300;
    def.m_TextLetterCase = 9;
    CFixture fixture(def);
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    // When both list bits are set, the private list wins and the shared one is left off.
    QVERIFY(dialog.m_PrivateListCheck->isChecked());
    QVERIFY(!dialog.m_SharedListCheck->isChecked());
    QVERIFY(!dialog.m_SharedListEdit->isEnabled());
    // A width of 300 is clamped to 255. Letter case 9 is outside the combo's range and shows
    // "None", and the clamped values are what gets saved.
    QCOMPARE(dialog.m_TextWidthSpin->value(), 255);
    QCOMPARE(dialog.m_TextCaseCombo->currentText(), QString("None"));
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_Flags & (CmnRegFieldPrivateList | CmnRegFieldSharedList),
             quint32(CmnRegFieldPrivateList));
    QCOMPARE(fixture.m_Def.m_TextWidth, 255);
    QCOMPARE(fixture.m_Def.m_TextLetterCase, 0);
}

void TestCmnRegFieldConfDialog::specialFieldKeepsItsTypeAndRequired()
{
    CFixture fixture(Def(CmnRegFieldText, CmnRegFieldRequired | CmnRegFieldWordWrap | CmnRegFieldIntMinSet));
    fixture.m_Def.m_IntMin = -5;
    fixture.Open(kSpecial);
    fixture.m_Dialog->m_WordWrapCheck->setChecked(false);
    QVERIFY(fixture.Ok());
    // Word wrap follows its box. Required and the integer minimum are kept as they were, because
    // the special mode cannot change them.
    QCOMPARE(fixture.m_Def.m_Flags, quint32(CmnRegFieldRequired | CmnRegFieldIntMinSet));
    QCOMPARE(fixture.m_Def.m_Type, int(CmnRegFieldText));
    QCOMPARE(fixture.m_Def.m_IntMin, -5);
}

void TestCmnRegFieldConfDialog::plainOkChangesNothing_data()
{
    QTest::addColumn<CCmnRegFieldDef>("def");
    QTest::addColumn<int>("mode");

    // All nine limit bits are set, so every limit box is loaded and must write back unchanged.
    const quint32 allLimits = CmnRegFieldIntMinSet | CmnRegFieldIntMaxSet | CmnRegFieldIntDefaultSet
        | CmnRegFieldNumberMinSet | CmnRegFieldNumberMaxSet | CmnRegFieldNumberDefaultSet | CmnRegFieldPercentMinSet
        | CmnRegFieldPercentMaxSet | CmnRegFieldPercentDefaultSet;

    CCmnRegFieldDef integer = Def(CmnRegFieldInteger, allLimits | CmnRegFieldHasDefault | CmnRegFieldIntSpin);
    integer.m_IntMin = -100000;
    // The maximum is the largest int, and the minimum is longer than the digits a short box would
    // keep.
    integer.m_IntMax = 2147483647;
    integer.m_IntDefault = -99999;
    integer.m_IntSuffix = "kg";
    // With one decimal, 1.26 and 1.27 both show as 1.3. They must be neither refused as equal nor
    // rounded on save.
    integer.m_NumberMin = 1.26;
    integer.m_NumberMax = 1.27;
    integer.m_NumberDecimals = 1;
    QTest::newRow("integer with a long minimum") << integer << kUser;

    CCmnRegFieldDef number = integer;
    number.m_Type = CmnRegFieldNumber;
    number.m_NumberDefault = 1.2649;
    number.m_Flags = allLimits | CmnRegFieldHasDefault;
    QTest::newRow("number limits one place apart") << number << kUser;

    CCmnRegFieldDef percent = Def(CmnRegFieldPercentage, allLimits | CmnRegFieldHasDefault);
    percent.m_PercentDecimals = 0;
    // With no decimals the boxes show coarser values than those stored, and an untouched box must
    // keep the stored value.
    percent.m_PercentMin = 0.123456f;
    percent.m_PercentMax = 0.125f;
    percent.m_PercentDefault = 0.1239f;
    QTest::newRow("percentages finer than shown") << percent << kUser;

    CCmnRegFieldDef choice = Def(CmnRegFieldChoice, CmnRegFieldHasDefault | CmnRegFieldChoiceLabelAbove);
    // "Bay" and "bay" differ only in case. Both must survive, and the default keeps its lower
    // case.
    choice.m_Choices = QStringList{"Smith & Jones <UK>", "Bay", "bay"};
    choice.m_ChoiceDefault = "bay";
    choice.m_ChoiceStyle = CmnRegChoiceRadio2;
    QTest::newRow("choice") << choice << kUser;

    CCmnRegFieldDef multiline = Def(CmnRegFieldMultilineText, CmnRegFieldHasDefault | CmnRegFieldFormatParagraphs
                                                                  | CmnRegFieldMultilineLabelAbove);
    multiline.m_MultilineDefault = "First line\nSecond line";
    multiline.m_MultilineLetterCase = 4;
    multiline.m_MultilineWidth = 80;
    multiline.m_MultilineLines = 7;
    QTest::newRow("multiline") << multiline << kUser;

    CCmnRegFieldDef date = Def(CmnRegFieldDate, CmnRegFieldKey);
    QTest::newRow("system date") << date << kSystem;

    // An inbuilt field never has the default bit.
    CCmnRegFieldDef special = Def(CmnRegFieldText, CmnRegFieldRequired | allLimits);
    special.m_TextDefault = "kept";
    special.m_IntMin = 7;
    QTest::newRow("special field") << special << kSpecial;
}

void TestCmnRegFieldConfDialog::plainOkChangesNothing()
{
    QFETCH(CCmnRegFieldDef, def);
    QFETCH(int, mode);
    CFixture fixture(def);
    // Context 90 is not in the catalogue, so it has no check box, yet the mask must keep it.
    fixture.m_Mask.SetContext(33, true);
    fixture.m_Mask.SetContext(90, true);
    const CCmnRegFieldContextMask mask = fixture.m_Mask;
    fixture.Open(mode);
    CTestMessageBoxScope boxes;
    QVERIFY2(fixture.Ok(), qPrintable(boxes.Texts().join('\n')));
    QVERIFY2(fixture.m_Def == def, qPrintable(Differences(fixture.m_Def, def)));
    QCOMPARE(fixture.m_Mask, mask);
}

// Not the field's type: a box that does not read as a number keeps what was stored.
void TestCmnRegFieldConfDialog::unreadableBoxesOfOtherTypesKeepTheirValues()
{
    CCmnRegFieldDef def = Def(CmnRegFieldText, CmnRegFieldIntMinSet);
    def.m_IntMin = 7;
    def.m_NumberMax = 2.5;
    CFixture fixture(def);
    fixture.Open();
    // "seven" is unreadable, so the stored 7 and its bit stay as they were.
    fixture.LimitBox(CLimits::Integer, CLimits::Minimum)->setText("seven");
    // The unreadable maximum keeps 2.5, and its bit, which was off, stays off.
    fixture.LimitBox(CLimits::Number, CLimits::Maximum)->setText("lots");
    // A readable box of another type is still stored: 12.5% becomes 0.125 with its bit set.
    fixture.LimitBox(CLimits::Percentage, CLimits::Default)->setText("12.5%");
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_IntMin, 7);
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldIntMinSet);
    QCOMPARE(fixture.m_Def.m_NumberMax, 2.5);
    QVERIFY(!(fixture.m_Def.m_Flags & CmnRegFieldNumberMaxSet));
    QCOMPARE(fixture.m_Def.m_PercentDefault, 0.125f);
    QVERIFY(fixture.m_Def.m_Flags & CmnRegFieldPercentDefaultSet);
}

void TestCmnRegFieldConfDialog::limitBoxesTakeAnyLength()
{
    CFixture fixture(Def(CmnRegFieldInteger, 0));
    fixture.Open();
    QLineEdit *minimum = fixture.LimitBox(CLimits::Integer, CLimits::Minimum);
    // The text is typed key by key, so any length limit or input mask on the box would cut
    // "-1234567" short.
    QTest::keyClicks(minimum, "-1234567");
    QCOMPARE(minimum->text(), QString("-1234567"));
    QVERIFY(fixture.Ok());
    QCOMPARE(fixture.m_Def.m_IntMin, -1234567);
}

void TestCmnRegFieldConfDialog::emptiedDateRemovesTheDefault()
{
    CCmnRegFieldDef def = Def(CmnRegFieldDate, CmnRegFieldHasDefault);
    QVERIFY(def.m_DateDefault.SetGregorianYmd(4, 5, 2001));
    CFixture fixture(def);
    CCmnRegFieldConfDialog &dialog = fixture.Open();
    QVERIFY(!dialog.m_DateEdit->text().isEmpty());
    // Clearing the box removes both the stored date and the has-default bit.
    dialog.m_DateEdit->clear();
    QVERIFY(fixture.Ok());
    QVERIFY(fixture.m_Def.m_DateDefault.IsEmpty());
    QVERIFY(!(fixture.m_Def.m_Flags & CmnRegFieldHasDefault));
}

void TestCmnRegFieldConfDialog::everyControlHasHelp_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("user field") << kUser;
    QTest::newRow("special field") << kSpecial;
}

void TestCmnRegFieldConfDialog::everyControlHasHelp()
{
    QFETCH(int, mode);
    CFixture fixture;
    CCmnRegFieldConfDialog &dialog = fixture.Open(mode);
    QDialogButtonBox *buttonBox = dialog.findChild<QDialogButtonBox *>();
    int controls = 0;
    // Only input controls are counted, leaving out the dialog's own buttons and the inner parts of
    // combo and spin boxes. Each counted control needs what's-this help.
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLineEdit *>(widget)
            || qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QTextEdit *>(widget) || qobject_cast<QListWidget *>(widget);
        if (!control || buttonBox->isAncestorOf(widget) || qobject_cast<QComboBox *>(widget->parentWidget())
            || qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!widget->whatsThis().isEmpty(), qPrintable(widget->metaObject()->className() + QString(" ")
                                                             + widget->objectName()
                                                             + (qobject_cast<QAbstractButton *>(widget)
                                                                    ? qobject_cast<QAbstractButton *>(widget)->text()
                                                                    : QString())));
    }
    // More than ten controls must be found, so the check cannot pass by finding none.
    QVERIFY(controls > 10);
}

// Set ORV_SCREENSHOT_DIR to keep a picture of each mode and type.
void TestCmnRegFieldConfDialog::renderEachModeAndType()
{
    // The test is skipped unless the folder is given.
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("ORV_SCREENSHOT_DIR not set");
    const QList<std::pair<int, QString>> modes{{kUser, "user"}, {kSpecial, "special"}, {kSystem, "system"}};
    for (const auto &[mode, modeName] : modes) {
        for (int type = 0; type <= CmnRegFieldMultilineText; ++type) {
            // Special mode is shown only for Text, the one type it offers.
            if (mode == kSpecial && type != CmnRegFieldText)
                continue;
            CCmnRegFieldDef def = Def(type, CmnRegFieldKey | CmnRegFieldIntMinSet | CmnRegFieldNumberMaxSet);
            def.m_Choices = QStringList{"Smith & Jones <UK>", "Liver and white with a very long description", "Bay"};
            def.m_ChoiceDefault = "Bay";
            def.m_TrueText = "Registered";
            def.m_FalseText = "Not registered";
            def.m_IntMin = -100000;
            def.m_NumberMax = 12.5;
            CFixture fixture(def);
            fixture.m_Mask.SetContext(33, true);
            fixture.m_Mask.SetContext(51, true);
            CCmnRegFieldConfDialog &dialog = fixture.Open(mode);
            // The dialog is sized to its hint and shown before it is grabbed. The file name joins
            // the mode and the type name, with spaces turned into dashes.
            dialog.resize(dialog.sizeHint());
            dialog.show();
            QVERIFY(dialog.grab().save(QDir(folder).filePath(
                QString("fieldconf-%1-%2.png").arg(modeName, CmnRegFieldTypeName(type).replace(' ', '-')))));
            dialog.hide();
        }
    }
}

QTEST_MAIN(TestCmnRegFieldConfDialog)
#include "tst_cmnregfieldconfdialog.moc"
