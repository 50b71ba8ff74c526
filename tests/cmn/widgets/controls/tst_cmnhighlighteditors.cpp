/*
 * Tests the highlight editors: the combo box control that offers preset highlights and a custom
 * entry, the dialog that edits each part of a highlight, and the sample widget that paints one.
 * The control sits in a bare window and is driven through its combo box. The dialog is reached
 * through a runner the test installs, so each case can inspect it, change its editors and press a
 * button with no event loop running. Sample painting is checked in two ways: through a paint
 * recorder that keeps the drawn texts, pixmaps and fills, and by grabbing pixels. The framework is
 * initialised once, before any case runs.
 */
#include "cmnappdescriptor.h"
#include "cmncheckbox.h"
#include "cmncolorbutton.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmndialogbuttonbox.h"
#include "cmnframework.h"
#include "cmnhighlightctrl.h"
#include "cmnhighlightdialog.h"
#include "cmnhighlighteditorflags.h"
#include "cmnhighlightsamplewidget.h"
#include "cmnlabel.h"
#include "cmnpixmapbutton.h"
#include "cmnsystemlocale.h"
#include "cmntabordialogorpanelorpagemixin.h"
#include "cmnwhatsthistexts.h"
#include "../paintrecorder.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Image path used as a highlight decoration; the dialog's decoration button must report it back
// unchanged.
const QString kDecoration = QStringLiteral(":/cmn/pixmaps/blue-block-16x16.png");

// A widget joined with the tab mixin, so that builtInHelpCoversEditors has a host with a help page
// on which the control can register its What's This texts.
class CHelpHost : public QWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
};

// The control placed in a window, as a settings tab places it.
struct CControlWindow
{
    // Passes the window as the parent, with a fixed sample text, the given editor flags, layout
    // form and caption label; the window then takes the control's layout so the control's widgets
    // become its children.
    CControlWindow(qint32 flags, qint32 layoutForm, const QString &label = QStringLiteral("E.g."))
        : m_Control(&m_Window, flags, QStringLiteral("CH. Bonzo"), layoutForm, label)
    {
        m_Window.setLayout(m_Control.Layout());
    }

    // Chooses a row of the combo box as the user does.
    void Choose(int row)
    {
        QComboBox *combo = m_Control.ComboBox();
        combo->setCurrentIndex(row);
        // setCurrentIndex alone sends currentIndexChanged but not activated, which Qt sends only
        // for a user's pick; emitting activated by hand makes the control react as it would to a
        // real choice.
        emit combo->activated(row);
    }

    // The shown text is read from the read-only line edit and can differ from the item text, e.g.
    // "Custom" for the "Custom..." row.
    QString Shown() const { return m_Control.ComboBox()->lineEdit()->text(); }

    // Declared before m_Control so it is built first and destroyed last; the control's constructor
    // already receives its address as the parent.
    QWidget m_Window;
    CCmnHighlightCtrl m_Control;
};

// Bold red text with every other part left at its default; the control shows this value as
// "Custom", as exchangeMovesHighlight checks.
CCmnHighlight BoldRed()
{
    CCmnHighlight highlight;
    highlight.m_Bold = true;
    highlight.m_TextColor = Qt::red;
    return highlight;
}

// Tells whether clicking the button left the dialog accepted; this relies on the click setting the
// dialog's result at once, with no event loop running.
bool Click(CCmnHighlightDialog &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.ButtonBox()->button(which)->click();
    return dialog.result() == QDialog::Accepted;
}

// The grid row of a widget in the dialog's grid; -1 when it is not there.
int GridRow(const CCmnHighlightDialog &dialog, QWidget *widget)
{
    // The grid is expected as the first item of the dialog's main layout; anything else there
    // makes qobject_cast yield null and the lookup report -1.
    auto *grid = qobject_cast<QGridLayout *>(dialog.MainLayout()->itemAt(0)->layout());
    if (!grid || !widget)
        return -1;
    for (int index = 0; index < grid->count(); ++index) {
        QLayoutItem *item = grid->itemAt(index);
        // A widget counts as being in a cell when it fills the cell itself or sits in a nested
        // layout in that cell, so a row that holds several editors in one box layout still matches
        // each of them.
        const bool holds = item->widget() == widget
                           || (item->layout() && item->layout()->indexOf(widget) >= 0);
        if (holds) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // Only the row is used; for a nested layout this is the row of its whole cell.
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return row;
        }
    }
    return -1;
}

} // namespace

// Each private slot is one Qt Test case; a slot with the _data suffix fills the table its namesake
// then runs once for each row.
class TestCmnHighlightEditors : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void presetRowSetsPreset_data();
    void presetRowSetsPreset();
    void customAnswersThroughDialog_data();
    void customAnswersThroughDialog();
    void exchangeMovesHighlight();
    void layoutForms_data();
    void layoutForms();

    void flagsLeaveOutRows_data();
    void flagsLeaveOutRows();
    void dialogLoadsAndSavesOnlyOnOk();
    void hiddenRowsKeepTheirValues();
    void foreignDecorationSurvivesOk();
    void hatchColourOnlyWithHatchStyle();

    void samplePaintsInsideContents_data();
    void samplePaintsInsideContents();
    void sampleHatchesOnlyPatterns_data();
    void sampleHatchesOnlyPatterns();
    void sampleOfTheControlPaintsInNormalColours();

    void builtInHelpCoversEditors();
};

void TestCmnHighlightEditors::initTestCase()
{
    // Runs once before the first case, so every widget built later finds the framework
    // initialised.
    CmnInitFramework(CCmnAppDescriptor());
    CmnGetAppDescriptor().m_ProductDisplayName = "Orvanta";
}

void TestCmnHighlightEditors::presetRowSetsPreset_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    // One row per preset name, so adding a preset adds a case; the row index also serves as the
    // combo box row, which assumes the presets fill the first rows in this order.
    const QStringList names = CCmnHighlight::PresetNames();
    for (int row = 0; row < names.size(); ++row)
        QTest::newRow(qPrintable(names.at(row))) << row << names.at(row);
}

void TestCmnHighlightEditors::presetRowSetsPreset()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    // Layout form 3 gives a sample widget, so SampleWidget below is not null.
    CControlWindow window(0, 3);
    window.m_Control.SetHighlight(BoldRed());
    // A preset row must be applied directly; if the control opened the dialog, the runner marks
    // the case failed and rejects the dialog so nothing else changes.
    window.m_Control.SetDialogRunner([](CCmnHighlightDialog &) {
        QTest::qFail("a preset opened the dialog", __FILE__, __LINE__);
        return int(QDialog::Rejected);
    });

    window.Choose(row);

    // The control, the combo box text and the control's sample must all agree on the chosen
    // preset.
    QCOMPARE(window.m_Control.Highlight(), CCmnHighlight::Preset(row));
    QCOMPARE(window.Shown(), name);
    QCOMPARE(window.m_Control.SampleWidget()->Highlight(), CCmnHighlight::Preset(row));
}

void TestCmnHighlightEditors::customAnswersThroughDialog_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<CCmnHighlight>("expected");
    QTest::addColumn<QString>("shown");

    CCmnHighlight boldItalicRed = BoldRed();
    boldItalicRed.m_Italic = true;
    CCmnHighlight red = BoldRed();
    red.m_Bold = false;
    // The dialog starts from bold red. Cancel leaves that value. OK with italic ticked gives bold
    // italic red, which matches no preset and shows "Custom". OK with italic off also unticks
    // bold, leaving plain red, which equals the preset named "Red" and is shown by that name.
    QTest::newRow("cancel keeps the old value") << false << true << BoldRed() << "Custom";
    QTest::newRow("OK takes the dialog's value") << true << true << boldItalicRed << "Custom";
    QTest::newRow("OK on a preset shows its name") << true << false << red << "Red";
}

void TestCmnHighlightEditors::customAnswersThroughDialog()
{
    QFETCH(bool, ok);
    QFETCH(bool, italic);
    QFETCH(CCmnHighlight, expected);
    QFETCH(QString, shown);
    // With hatch and decoration left out, the dialog offers only text style, text colour and the
    // sample; the same flags must come back from the dialog's Flags.
    CControlWindow window(CmnHighlightNoHatch | CmnHighlightNoDecoration, 3);
    window.m_Control.SetHighlight(BoldRed());

    int runs = 0;
    QString title;
    qint32 flags = 0;
    QString sampleText;
    bool loadedBold = false;
    // Captured by reference, the runner records what the dialog was opened with; Prepare is called
    // first, as in every case here, before any of the dialog's editors is touched.
    window.m_Control.SetDialogRunner([&](CCmnHighlightDialog &dialog) {
        ++runs;
        dialog.Prepare();
        title = dialog.windowTitle();
        flags = dialog.Flags();
        sampleText = dialog.SampleText();
        loadedBold = dialog.BoldCheckBox()->isChecked();
        dialog.ItalicCheckBox()->setChecked(italic);
        if (!italic)
            dialog.BoldCheckBox()->setChecked(false);
        const bool accepted = Click(dialog, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });

    // The last combo box row is the custom entry, the one that opens the dialog.
    window.Choose(window.m_Control.ComboBox()->count() - 1);

    // The dialog opened on the control's flags, sample text and highlight.
    QCOMPARE(runs, 1);
    QCOMPARE(title, QString("Highlighting"));
    QCOMPARE(flags, CmnHighlightNoHatch | CmnHighlightNoDecoration);
    QCOMPARE(sampleText, QString("CH. Bonzo"));
    QVERIFY(loadedBold);
    QCOMPARE(window.m_Control.Highlight(), expected);
    QCOMPARE(window.Shown(), shown);
    QCOMPARE(window.m_Control.SampleWidget()->Highlight(), expected);
}

void TestCmnHighlightEditors::exchangeMovesHighlight()
{
    CControlWindow window(0, 0);
    // Eight rows, the custom entry being the last.
    QCOMPARE(window.m_Control.ComboBox()->count(), 8);
    QCOMPARE(window.m_Control.ComboBox()->itemText(7), QString("Custom..."));
    QVERIFY(window.m_Control.ComboBox()->lineEdit()->isReadOnly());

    CCmnHighlight loaded = BoldRed();
    // An exchange built with false loads the given value into the control; one built with true
    // saves the control's value out, as the second half of this case shows.
    const CCmnDataExchange load(false);
    QVERIFY(window.m_Control.ExchangeHighlight(&load, &loaded));
    // A highlight that matches no preset shows the word without the ellipsis of the menu row.
    QCOMPARE(window.Shown(), QString("Custom"));

    window.Choose(4);
    CCmnHighlight saved;
    const CCmnDataExchange save(true);
    QVERIFY(window.m_Control.ExchangeHighlight(&save, &saved));
    QCOMPARE(saved, CCmnHighlight::Preset(4));
    // Saving into a null pointer still reports success.
    QVERIFY(window.m_Control.ExchangeHighlight(&save, nullptr));
}

void TestCmnHighlightEditors::layoutForms_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("comboFirst");

    QTest::newRow("0: combo box alone") << 0 << "E.g." << "" << false << true;
    QTest::newRow("1: sample above") << 1 << "E.g." << "E.g.:" << true << false;
    QTest::newRow("2: sample below") << 2 << "E.g." << "E.g.:" << true << true;
    // Only form 3 puts a space before the caption; every form with a sample adds a colon to the
    // label, and an empty label gives no caption widget at all, as the last row shows.
    QTest::newRow("3: sample after") << 3 << "E.g." << " E.g.:" << false << true;
    QTest::newRow("7: sample before") << 7 << "E.g." << "E.g.:" << false << false;
    QTest::newRow("3 without a label") << 3 << "" << "" << false << true;
}

void TestCmnHighlightEditors::layoutForms()
{
    QFETCH(int, form);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(bool, vertical);
    QFETCH(bool, comboFirst);
    CControlWindow window(0, form, label);
    const CCmnHighlightCtrl &control = window.m_Control;

    // Form 0 is the only form with no sample widget.
    QCOMPARE(control.SampleWidget() != nullptr, form != 0);
    QCOMPARE(control.Label() ? control.Label()->text() : QString(), caption);
    if (control.SampleWidget())
        QVERIFY(!control.SampleWidget()->isEnabled());
    auto *layout = qobject_cast<QBoxLayout *>(control.Layout());
    QVERIFY(layout);
    QCOMPARE(layout->direction() == QBoxLayout::TopToBottom, vertical);
    // Whether the combo box leads the widget list tells which side of it the sample sits on.
    QCOMPARE(control.Widgets().first() == control.ComboBox(), comboFirst);
    // The caption always comes right before the sample.
    if (control.Label()) {
        const qsizetype at = control.Widgets().indexOf(control.Label());
        // value returns null when the label is last, so a caption with no sample after it fails
        // here instead of reading past the end.
        QCOMPARE(control.Widgets().value(at + 1), control.SampleWidget());
    }
}

void TestCmnHighlightEditors::flagsLeaveOutRows_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("style");
    QTest::addColumn<bool>("textColour");
    QTest::addColumn<bool>("hatch");
    QTest::addColumn<bool>("decoration");
    QTest::addColumn<bool>("sample");

    QTest::newRow("every row") << 0 << true << true << true << true << true;
    QTest::newRow("no decoration") << 0x02 << true << true << true << false << true;
    QTest::newRow("no hatch") << 0x04 << true << true << false << true << true;
    QTest::newRow("no text colour") << 0x08 << true << false << true << true << true;
    QTest::newRow("no text style") << 0x10 << false << true << true << true << true;
    QTest::newRow("no sample") << 0x20 << true << true << true << true << false;
    // Combined flags take away the union of their bits' rows: 0x06 drops hatch and decoration,
    // 0x1C drops all but decoration and sample.
    QTest::newRow("title highlighting") << 0x06 << true << true << false << false << true;
    QTest::newRow("decoration and sample only") << 0x1C << false << false << false << true << true;
}

void TestCmnHighlightEditors::flagsLeaveOutRows()
{
    QFETCH(int, flags);
    QFETCH(bool, style);
    QFETCH(bool, textColour);
    QFETCH(bool, hatch);
    QFETCH(bool, decoration);
    QFETCH(bool, sample);
    // With an empty sample text, the dialog's sample shows the word "Sample", as checked below.
    CCmnHighlightDialog dialog(flags, QString());
    dialog.Prepare();

    // Editors of a left-out row are never created, so their getters return null rather than hidden
    // widgets.
    QCOMPARE(dialog.BoldCheckBox() != nullptr, style);
    QCOMPARE(dialog.UnderlineCheckBox() != nullptr, style);
    QCOMPARE(dialog.TextColorButton() != nullptr, textColour);
    QCOMPARE(dialog.HatchStyleComboBox() != nullptr, hatch);
    QCOMPARE(dialog.HatchColorButton() != nullptr, hatch);
    QCOMPARE(dialog.DecorationButton() != nullptr, decoration);
    QCOMPARE(dialog.SampleWidget() != nullptr, sample);
    if (sample)
        QCOMPARE(dialog.SampleWidget()->SampleText(), QString("Sample"));

    // The rows present follow each other from row 0, each label beside its editor
    // and naming it as its buddy; the sample takes the next row.
    const QString colour = CmnColourWord().toLower();
    // The expected captions are listed in grid order; the colour word is taken from CmnColourWord
    // and lower-cased, as the captions use it in the middle of a phrase.
    const QList<std::pair<CCmnLabel *, QString>> labels{{dialog.TextStyleLabel(), "Text style:"},
                                                        {dialog.TextColorLabel(), "Text " + colour + ":"},
                                                        {dialog.HatchStyleLabel(), "Hatch style:"},
                                                        {dialog.HatchColorLabel(), "Hatch " + colour + ":"},
                                                        {dialog.DecorationLabel(), "Decoration:"}};
    int row = 0;
    for (const auto &[label, text] : labels) {
        if (!label)
            continue;
        // Accelerator ampersands are stripped, so the check does not depend on which letter is the
        // shortcut.
        QCOMPARE(label->text().remove(QLatin1Char('&')), text);
        QCOMPARE(GridRow(dialog, label), row);
        // The buddy is the editor that the label's shortcut focuses; it may sit in a nested
        // layout, which GridRow still finds.
        QCOMPARE(GridRow(dialog, label->buddy()), row);
        ++row;
    }
    // With every row present, the sample sits in row 5; with 0x1C only the decoration row is left,
    // so the sample sits in row 1.
    QCOMPARE(GridRow(dialog, dialog.SampleWidget()), sample ? row : -1);
}

void TestCmnHighlightEditors::dialogLoadsAndSavesOnlyOnOk()
{
    CCmnHighlight start = BoldRed();
    start.m_HatchStyle = Qt::BDiagPattern;
    start.m_HatchColor = Qt::blue;
    start.m_Decoration = kDecoration;
    // This flag makes the sample paint the decoration before the text, which DecorationFirst
    // reports below.
    CCmnHighlightDialog dialog(CmnHighlightDecorationFirst, QStringLiteral("CH. Bonzo"));
    dialog.SetHighlight(start);
    dialog.Prepare();

    QVERIFY(dialog.BoldCheckBox()->isChecked());
    QVERIFY(!dialog.ItalicCheckBox()->isChecked());
    QCOMPARE(dialog.TextColorButton()->Value(), QColor(Qt::red));
    // Hatch styles are stored as item data, so the combo box is read, and later set, through the
    // int value of the Qt brush style rather than through its row.
    QCOMPARE(dialog.HatchStyleComboBox()->currentData().toInt(), int(Qt::BDiagPattern));
    QCOMPARE(dialog.HatchColorButton()->Value(), QColor(Qt::blue));
    QCOMPARE(dialog.DecorationButton()->Value(), kDecoration);
    QCOMPARE(dialog.SampleWidget()->Highlight(), start);
    QVERIFY(dialog.SampleWidget()->DecorationFirst());

    // Every change shows on the sample at once, but the highlight waits for OK.
    dialog.UnderlineCheckBox()->setChecked(true);
    dialog.HatchStyleComboBox()->setCurrentIndex(dialog.HatchStyleComboBox()->findData(int(Qt::CrossPattern)));
    CCmnHighlight edited = start;
    edited.m_Underline = true;
    edited.m_HatchStyle = Qt::CrossPattern;
    // The editors feed the sample on every change, while Highlight keeps the loaded value until OK
    // copies the editors' state into it.
    QCOMPARE(dialog.SampleWidget()->Highlight(), edited);
    QCOMPARE(dialog.Highlight(), start);

    QVERIFY(Click(dialog, QDialogButtonBox::Ok));
    QCOMPARE(dialog.Highlight(), edited);
}

void TestCmnHighlightEditors::hiddenRowsKeepTheirValues()
{
    CCmnHighlight start;
    start.m_Italic = true;
    start.m_HatchStyle = Qt::Dense4Pattern;
    start.m_HatchColor = Qt::yellow;
    start.m_Decoration = kDecoration;
    // The hatch and decoration rows are absent, yet the values loaded for them must survive OK
    // rather than be reset.
    CCmnHighlightDialog dialog(CmnHighlightNoHatch | CmnHighlightNoDecoration, QString());
    dialog.SetHighlight(start);
    dialog.Prepare();

    dialog.BoldCheckBox()->setChecked(true);
    CCmnHighlight expected = start;
    expected.m_Bold = true;
    // The sample shows what OK saves, hatching and decoration included.
    QCOMPARE(dialog.SampleWidget()->Highlight(), expected);
    QVERIFY(Click(dialog, QDialogButtonBox::Ok));
    QCOMPARE(dialog.Highlight(), expected);
}

void TestCmnHighlightEditors::foreignDecorationSurvivesOk()
{
    // A decoration a document names that is none of the built-in images.
    CCmnHighlight start = BoldRed();
    start.m_Decoration = QStringLiteral("/photos/rosette.png");
    CCmnHighlightDialog dialog(0, QString());
    dialog.SetHighlight(start);
    dialog.Prepare();
    QCOMPARE(dialog.DecorationButton()->Value(), start.m_Decoration);
    QVERIFY(Click(dialog, QDialogButtonBox::Ok));
    QCOMPARE(dialog.Highlight(), start);
}

void TestCmnHighlightEditors::hatchColourOnlyWithHatchStyle()
{
    CCmnHighlightDialog dialog(0, QString());
    dialog.Prepare();
    // The loaded default has no hatch style, so the hatch colour editor and its label start
    // disabled.
    QVERIFY(!dialog.HatchColorButton()->isEnabled());
    QVERIFY(!dialog.HatchColorLabel()->isEnabled());

    QComboBox *styles = dialog.HatchStyleComboBox();
    styles->setCurrentIndex(styles->findData(int(Qt::HorPattern)));
    QVERIFY(dialog.HatchColorButton()->isEnabled());
    QVERIFY(dialog.HatchColorLabel()->isEnabled());
    // The sample's highlight holds the style as an int, hence the cast in the comparison.
    QCOMPARE(dialog.SampleWidget()->Highlight().m_HatchStyle, int(Qt::HorPattern));

    // Choosing NoBrush counts as no hatching and disables the colour editor again.
    styles->setCurrentIndex(styles->findData(int(Qt::NoBrush)));
    QVERIFY(!dialog.HatchColorButton()->isEnabled());
}

void TestCmnHighlightEditors::samplePaintsInsideContents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("decorated");
    QTest::addColumn<bool>("decorationFirst");

    QTest::newRow("short text") << "CH. Bonzo" << 300 << false << false;
    QTest::newRow("short text, decoration after") << "CH. Bonzo" << 300 << true << false;
    QTest::newRow("short text, decoration first") << "CH. Bonzo" << 300 << true << true;
    const QString wide = "Int. CH. Multi CH. Bonzo of the Long Kennel Name";
    QTest::newRow("wider than the widget") << wide << 60 << false << false;
    QTest::newRow("wider, decoration first") << wide << 60 << true << true;
    QTest::newRow("wider, decoration after") << wide << 60 << true << false;
}

void TestCmnHighlightEditors::samplePaintsInsideContents()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, decorated);
    QFETCH(bool, decorationFirst);
    // The first argument tells whether the decoration is painted before the text; the second is
    // the sample text.
    CCmnHighlightSampleWidget sample(decorationFirst, text);
    CCmnHighlight highlight = BoldRed();
    if (decorated)
        highlight.m_Decoration = kDecoration;
    sample.SetHighlight(highlight);
    // The height follows the size hint; a width of 300 leaves room for the short text, while 60 is
    // narrower than the long name.
    sample.resize(width, sample.sizeHint().height());
    // Positions are checked against the contents rectangle, which lies inside any frame.
    const QRect r = sample.contentsRect();

    // The recorder is a paint device of the widget's size; render paints into it, and it keeps
    // each drawn text, pixmap and fill.
    CPaintRecorder recorder(sample.size());
    sample.render(&recorder);

    QCOMPARE(recorder.Texts().size(), 1);
    const CPaintRecorder::SText &painted = recorder.Texts().first();
    QCOMPARE(painted.m_Color, QColor(Qt::red));
    QVERIFY2(painted.m_Origin.x() >= r.left(), qPrintable(QString::number(painted.m_Origin.x())));
    QCOMPARE(recorder.Pixmaps().size(), decorated ? 1 : 0);
    if (decorated) {
        const QRectF image = recorder.Pixmaps().first().m_Target;
        QVERIFY2(image.left() >= r.left(), qPrintable(QString::number(image.left())));
        QVERIFY(image.top() >= r.top());
        // Before the text, or after it with the gap.
        if (decorationFirst)
            QVERIFY(image.right() < painted.m_Origin.x());
        else
            QVERIFY(image.left() >= painted.Right());
    }
    // A text that fits is centred with what goes with it; one that does not starts
    // at the left edge.
    const qreal used = painted.m_Width + (decorated ? recorder.Pixmaps().first().m_Target.width() + 5 : 0);
    if (used <= r.width()) {
        const qreal left = decorated && decorationFirst ? recorder.Pixmaps().first().m_Target.left()
                                                        : painted.m_Origin.x();
        QVERIFY(qAbs(left - (r.left() + (r.width() - used) / 2)) <= 1.5);
    } else {
        const qreal left = decorated && decorationFirst ? recorder.Pixmaps().first().m_Target.left()
                                                        : painted.m_Origin.x();
        // When the group is too wide, whichever item comes first must start at the left edge,
        // within one pixel.
        QVERIFY(left - r.left() <= 1);
    }
}

void TestCmnHighlightEditors::sampleHatchesOnlyPatterns_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("hatched");

    // Style 0 is Qt::NoBrush. Gradient styles and negative values, as a damaged file may hold,
    // must paint no hatching; an invalid colour falls back to the palette's window text colour.
    QTest::newRow("none") << 0 << QColor(Qt::blue) << false;
    QTest::newRow("diagonal cross") << int(Qt::DiagCrossPattern) << QColor(Qt::blue) << true;
    QTest::newRow("dense, default colour") << int(Qt::Dense3Pattern) << QColor() << true;
    QTest::newRow("gradient from a damaged file") << int(Qt::LinearGradientPattern) << QColor(Qt::blue) << false;
    QTest::newRow("negative from a damaged file") << -3 << QColor(Qt::blue) << false;
}

void TestCmnHighlightEditors::sampleHatchesOnlyPatterns()
{
    QFETCH(int, style);
    QFETCH(QColor, colour);
    QFETCH(bool, hatched);
    CCmnHighlightSampleWidget sample(false, QStringLiteral("CH. Bonzo"));
    CCmnHighlight highlight;
    highlight.m_HatchStyle = style;
    highlight.m_HatchColor = colour;
    sample.SetHighlight(highlight);
    sample.resize(sample.sizeHint());

    CPaintRecorder recorder(sample.size());
    sample.render(&recorder);

    QList<CPaintRecorder::SFill> hatches;
    for (const CPaintRecorder::SFill &fill : recorder.Fills()) {
        // Only non-empty brushes that span the whole contents rectangle count as hatching, so
        // other fills are not mistaken for it.
        if (fill.m_Brush.style() != Qt::NoBrush && fill.m_Rect == QRectF(sample.contentsRect()))
            hatches << fill;
    }
    QCOMPARE(hatches.size(), hatched ? 1 : 0);
    if (hatched) {
        QCOMPARE(hatches.first().m_Brush.style(), Qt::BrushStyle(style));
        const QColor expected = colour.isValid() ? colour : sample.palette().color(QPalette::WindowText);
        QCOMPARE(hatches.first().m_Brush.color(), expected);
    }
}

void TestCmnHighlightEditors::builtInHelpCoversEditors()
{
    // Loads the help texts that the widgets look up by key when they are registered.
    CmnLoadWhatsThisTexts();

    CHelpHost host;
    host.SetHelpPage(QStringLiteral("CDocumentGeneralSettingsTab.html"));
    // Flags 6 equal the 0x06 of the title highlighting row in flagsLeaveOutRows, leaving out hatch
    // and decoration; form 3 gives a sample widget.
    CCmnHighlightCtrl control(&host, 6, QStringLiteral("CH. Bonzo"), 3, QStringLiteral("E.g."));
    control.RegisterWhatsThis(&host, QStringLiteral("TitleHighlighting"));
    QVERIFY(!control.ComboBox()->whatsThis().isEmpty());
    // The sample shares the combo box's help text.
    QCOMPARE(control.SampleWidget()->whatsThis(), control.ComboBox()->whatsThis());
    host.setLayout(control.Layout());

    CCmnHighlightDialog dialog(0, QString());
    dialog.Prepare();
    QStringList withoutHelp;
    const QList<QWidget *> helped{dialog.BoldCheckBox(),       dialog.ItalicCheckBox(),
                                  dialog.UnderlineCheckBox(),  dialog.TextColorButton(),
                                  dialog.HatchStyleComboBox(), dialog.HatchColorButton(),
                                  dialog.DecorationButton(),   dialog.SampleWidget()};
    // Collects the class names of widgets that have no help, so a failure lists all of them at
    // once instead of stopping at the first.
    for (QWidget *widget : helped) {
        if (widget->whatsThis().isEmpty())
            withoutHelp << QString::fromLatin1(widget->metaObject()->className());
    }
    QCOMPARE(withoutHelp, QStringList());
    // The dialog attaches its texts by itself; no RegisterWhatsThis call is made for it.
    QVERIFY(dialog.HasWhatsThis());
}

// The control's sample takes no clicks, yet the Bold preset must not look greyed.
void TestCmnHighlightEditors::sampleOfTheControlPaintsInNormalColours()
{
    CControlWindow window(0, 3);
    // Finds the Bold preset by its name, so the check does not depend on the preset's position in
    // the list.
    window.m_Control.SetHighlight(CCmnHighlight::Preset(CCmnHighlight::PresetNames().indexOf("Bold")));
    CCmnHighlightSampleWidget *sample = window.m_Control.SampleWidget();
    QVERIFY(!sample->isEnabled());
    sample->resize(sample->sizeHint());
    // grab renders the widget off screen, so it need not be shown.
    const QImage image = sample->grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 80 ? 1 : 0;
    }
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

// QTEST_MAIN builds the application object and runs every slot; the moc include supplies the
// meta-object for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(TestCmnHighlightEditors)
#include "tst_cmnhighlighteditors.moc"
