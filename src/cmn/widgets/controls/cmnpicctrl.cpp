/*
 * Builds and runs the picture control. The constructor makes the preview, buttons, sliders, flip
 * boxes and rotation combo on the owner widget, lays them out in a three-column grid and connects
 * each one to a slot. Every slot returns at once while slots are blocked; otherwise it changes the
 * held picture and calls UpdatePreview, and the choose and remove slots also call UpdateControls.
 * Construction, loading, choosing and removing hold a CCmnSlotBlocker while UpdateControls sets
 * the widgets, so moving a slider or box there does not write back into the picture through its
 * slot. CmnShowPhotoCropWarning builds an HTML message and shows it as a remembered information
 * box.
 */
#include "cmnpicctrl.h"

#include "cmnboxlayout.h"
#include "cmncheckbox.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmnfilechooser.h"
#include "cmnfilenames.h"
#include "cmnhelplocator.h"
#include "cmnhtmlescape.h"
#include "cmnlabel.h"
#include "cmnlastfolders.h"
#include "cmnmappedpath.h"
#include "cmnmessageboxes.h"
#include "cmnpixmapwidget.h"
#include "cmnpushbutton.h"
#include "cmnshellvalues.h"
#include "cmnslider.h"
#include "cmnsystemsettings.h"
#include "cmntabordialogorpanelorpagemixin.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>

namespace {

// Makes a horizontal slider on the parent with the given inclusive range; the callers ask for -100
// to 100, 0 to 500 and 10 to 500.
CCmnSlider *NewSlider(int minimum, int maximum, QWidget *parent)
{
    auto *slider = new CCmnSlider(parent);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    return slider;
}

} // namespace

// The four texts are defaults that owners may replace. Every widget is made with OwnerWidget() as
// its parent, which is null when the owner is not a widget.
CCmnPicCtrl::CCmnPicCtrl(QObject *owner, const QSize &previewSize)
    : CCmnCtrl(owner)
    , m_SelectText(QStringLiteral("Add Photo"))
    , m_RemoveText(QStringLiteral("Remove Photo"))
    , m_Prompt(QStringLiteral("Click to select\na photo"))
    , m_DialogTitle(QStringLiteral("Select Photo"))
{
    QWidget *parent = OwnerWidget();

    m_Preview = new CCmnPixmapWidget(previewSize, parent);
    // A click on the preview runs the same slot as the Select button.
    connect(m_Preview, &CCmnPixmapWidget::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);

    m_SelectButton = new CCmnPushButton(m_SelectText, parent);
    connect(m_SelectButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    m_RemoveButton = new CCmnPushButton(m_RemoveText, parent);
    connect(m_RemoveButton, &QPushButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Remove);

    m_BrightnessLabel = new CCmnLabel(QStringLiteral("Brightness:"), parent);
    m_BrightnessSlider = NewSlider(-100, 100, parent);
    connect(m_BrightnessSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Brightness);
    m_ContrastLabel = new CCmnLabel(QStringLiteral("Contrast:"), parent);
    m_ContrastSlider = NewSlider(0, 500, parent);
    connect(m_ContrastSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Contrast);
    m_GammaLabel = new CCmnLabel(QStringLiteral("Gamma:"), parent);
    m_GammaSlider = NewSlider(10, 500, parent);
    connect(m_GammaSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Gamma);

    m_FlipVerticalBox = new CCmnCheckBox(QStringLiteral("Flip Vertically"), parent);
    connect(m_FlipVerticalBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert);
    m_FlipHorizontalBox = new CCmnCheckBox(QStringLiteral("Flip Horizontally"), parent);
    connect(m_FlipHorizontalBox, &QCheckBox::stateChanged, this,
            &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz);
    // The index is the number of quarter turns.
    m_RotationBox = new CCmnComboBox(parent);
    // The items' order must follow the picture's rotation values, because UpdateControls sets the
    // index from Rotation() and the rotation slot hands currentIndex() back to SetRotation.
    m_RotationBox->addItems({QStringLiteral("No Rotation"), QStringLiteral("Rotate 90 Degrees"),
                             QStringLiteral("Rotate 180 Degrees"), QStringLiteral("Rotate 270 Degrees")});
    connect(m_RotationBox, &QComboBox::currentIndexChanged, this, &CCmnPicCtrl::Slot_currentIndexChanged_Rotate);

    // Row 0 holds the two buttons across all three columns, row 1 the three labelled sliders, row
    // 2 the flips and the rotation, and row 3 the preview across all columns. The columns share
    // the width equally, and only the preview's row takes extra height.
    auto *grid = new QGridLayout;
    grid->addLayout(CmnBoxLayout(CmnBoxLayoutHorizontal | CmnBoxLayoutStretch, m_SelectButton, m_RemoveButton), 0,
                    0, 1, 3);
    const CCmnLayoutItem stretched = CCmnLayoutItem::Modifier(1);
    grid->addLayout(CmnBoxLayout(CmnBoxLayoutHorizontal, m_BrightnessLabel, stretched, m_BrightnessSlider), 1, 0);
    grid->addLayout(CmnBoxLayout(CmnBoxLayoutHorizontal, m_ContrastLabel, stretched, m_ContrastSlider), 1, 1);
    grid->addLayout(CmnBoxLayout(CmnBoxLayoutHorizontal, m_GammaLabel, stretched, m_GammaSlider), 1, 2);
    grid->addWidget(m_FlipVerticalBox, 2, 0);
    grid->addWidget(m_FlipHorizontalBox, 2, 1);
    grid->addWidget(m_RotationBox, 2, 2);
    grid->addWidget(m_Preview, 3, 0, 1, 3);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    grid->setRowStretch(3, 1);

    SetLayout(grid);
    // The prompt is put in before the first UpdatePreview, so the empty preview shows it from the
    // start.
    UpdateTexts();
    // A new control shows the empty picture, with nothing to adjust or remove yet
    // and the sliders at the neutral values rather than at their ranges' ends.
    const CCmnSlotBlocker blocker(this);
    UpdatePreview();
    UpdateControls();
}

QWidget *CCmnPicCtrl::OwnerWidget() const
{
    // qobject_cast also gives null for a null owner.
    return qobject_cast<QWidget *>(Owner());
}

void CCmnPicCtrl::RegisterWhatsThis(CCmnTabOrDialogOrPanelOrPageMixin *mixin, const QString &name)
{
    // The preview and the three labels get no help name.
    SetWidgetHelpName(mixin, m_SelectButton, name + QStringLiteral("Select"));
    SetWidgetHelpName(mixin, m_RemoveButton, name + QStringLiteral("Remove"));
    SetWidgetHelpName(mixin, m_BrightnessSlider, name + QStringLiteral("Brightness"));
    SetWidgetHelpName(mixin, m_ContrastSlider, name + QStringLiteral("Contrast"));
    SetWidgetHelpName(mixin, m_GammaSlider, name + QStringLiteral("Gamma"));
    SetWidgetHelpName(mixin, m_FlipVerticalBox, name + QStringLiteral("FlipVert"));
    SetWidgetHelpName(mixin, m_FlipHorizontalBox, name + QStringLiteral("FlipHorz"));
    SetWidgetHelpName(mixin, m_RotationBox, name + QStringLiteral("Rotate"));
}

bool CCmnPicCtrl::ExchangePicture(const CCmnDataExchange *context, CCmnPicture *picture)
{
    // On load, a null pointer loads an empty picture.
    if (!context->m_Save) {
        LoadPicture(picture ? *picture : CCmnPicture());
        return true;
    }
    // EnsureLoaded runs before HasPixmap is asked, as everywhere else the pixmap is read. The flag
    // is noted even when no pointer is given, so a caller can save only to learn PictureAtSave.
    m_Picture.EnsureLoaded();
    m_PictureAtSave = m_Picture.HasPixmap();
    if (picture)
        *picture = m_Picture;
    return true;
}

void CCmnPicCtrl::LoadPicture(const CCmnPicture &picture)
{
    // The blocker lasts for the whole load, because UpdateControls moves sliders and boxes whose
    // slots would otherwise write back into the picture just handed in.
    const CCmnSlotBlocker blocker(this);
    m_Picture = picture;
    m_Picture.EnsureLoaded();
    // Taken from HasPixmap rather than IsEmpty, so a link whose file has gone counts as empty at
    // load.
    m_EmptyAtLoad = !m_Picture.HasPixmap();
    UpdatePreview();
    UpdateControls();
}

void CCmnPicCtrl::UpdateTexts()
{
    // Only a prompt containing %1 goes through arg. For example, "Click to %1" with the Select
    // text "Add Photo" becomes "Click to Add Photo"; the default prompt has no %1 and is used as
    // it is.
    QString prompt = m_Prompt;
    if (prompt.contains(QStringLiteral("%1")))
        prompt = prompt.arg(m_SelectText);
    m_Preview->SetSecondLine(prompt);
}

void CCmnPicCtrl::UpdatePreview()
{
    // The preview draws the first line, in red, only when it has no pixmap. The caption is the
    // file's name only for a path that CmnIsPictureFilePath accepts; for example, an accepted
    // "C:/pics/rex.jpg" gives "rex.jpg". Any other path clears the caption.
    m_Picture.EnsureLoaded();
    m_Preview->SetPixmap(m_Picture.Pixmap());
    m_Preview->SetFirstLine(m_Picture.ErrorText());
    const QString &path = m_Picture.FilePath();
    m_Preview->SetCaption(CmnIsPictureFilePath(path) ? QFileInfo(path).fileName() : QString());
    // Not only while it shows: a link whose file has gone, or embedded bytes that
    // no longer decode, must still be removable.
    m_RemoveButton->setEnabled(!m_Picture.IsEmpty());
}

void CCmnPicCtrl::UpdateControls()
{
    // Every caller here holds a slot blocker around this call; without one, each setValue,
    // setChecked and setCurrentIndex would run its slot and write back into the picture.
    m_Picture.EnsureLoaded();
    m_BrightnessSlider->setValue(m_Picture.Brightness());
    m_ContrastSlider->setValue(m_Picture.Contrast());
    m_GammaSlider->setValue(m_Picture.Gamma());
    m_FlipVerticalBox->setChecked(m_Picture.FlipVertical());
    m_FlipHorizontalBox->setChecked(m_Picture.FlipHorizontal());
    m_RotationBox->setCurrentIndex(m_Picture.Rotation());

    // The remove button follows IsEmpty in UpdatePreview while these widgets follow HasPixmap, so
    // a broken link can be removed but not adjusted.
    const bool shows = m_Picture.HasPixmap();
    const QList<QWidget *> adjusters{m_BrightnessLabel, m_BrightnessSlider, m_ContrastLabel,
                                     m_ContrastSlider,  m_GammaLabel,       m_GammaSlider,
                                     m_FlipVerticalBox, m_FlipHorizontalBox, m_RotationBox};
    for (QWidget *widget : adjusters)
        widget->setEnabled(shows);
}

void CCmnPicCtrl::Slot_clicked_Select()
{
    // Runs for both the Select button and a click on the preview.
    if (SlotsBlocked())
        return;

    // The dialog opens in the last pictures folder, or in the default picture folder when none is
    // remembered. An empty result, as when the user cancels, changes nothing.
    QString folder = CmnLastFolder(ECmnFileKind::Pictures);
    if (folder.isEmpty())
        folder = CmnDefaultPictureFolder();
    QWidget *parent = OwnerWidget();
    const QString chosen = CmnGetOpenFileName(parent, m_DialogTitle, folder, CmnImageOpenFilter());
    if (chosen.isEmpty())
        return;

    // The path is mapped before it is checked and read. A path that is not an existing file is
    // dropped without any message.
    CCmnMappedPath mapped(chosen);
    const QFileInfo info(mapped.m_MappedPath);
    if (!info.exists() || !info.isFile())
        return;
    // Remembered before reading, so that a failed file still leads back to its folder.
    CmnRememberLastFolder(ECmnFileKind::Pictures, info.absoluteFilePath());

    // The file is read into memory and decoded from that buffer, so the bytes that are checked are
    // the same bytes that get embedded. A file that cannot be opened or decoded gets a warning and
    // leaves the picture as it was.
    QFile file(mapped.m_MappedPath);
    QByteArray bytes;
    bool decoded = false;
    QString reason;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        decoded = !CmnReadPictureImage(reader, &reason).isNull();
    } else {
        reason = file.errorString();
    }
    if (!decoded) {
        ShowRememberedMessage(QMessageBox::Warning, parent, m_DialogTitle,
                              CmnHtmlEscapedParagraph(mapped.MessageText(QStringLiteral("Failed to load"), reason)));
        return;
    }

    // Blocked so that UpdateControls, showing the new picture's values, does not reach the
    // adjustment slots.
    const CCmnSlotBlocker blocker(this);
    // CmnEmbedPictures is read at each choice: when set, the file's bytes as read are stored;
    // otherwise only the path is kept.
    if (CmnEmbedPictures)
        m_Picture.SetImageBytes(bytes);
    else
        m_Picture.SetFilePath(chosen); // as chosen: the document keeps the unmapped path
    UpdatePreview();
    UpdateControls();
}

void CCmnPicCtrl::Slot_clicked_Remove()
{
    if (SlotsBlocked())
        return;
    // After Clear the picture is empty, so UpdatePreview disables the remove button and
    // UpdateControls disables the adjustment widgets.
    const CCmnSlotBlocker blocker(this);
    m_Picture.Clear();
    UpdatePreview();
    UpdateControls();
}

void CCmnPicCtrl::Slot_valueChanged_Brightness(int value)
{
    if (SlotsBlocked())
        return;
    // Only the preview is redrawn: the slider already shows the new value, and calling
    // UpdateControls here would set the widgets again from inside their own signal.
    m_Picture.SetBrightness(value);
    UpdatePreview();
}

void CCmnPicCtrl::Slot_valueChanged_Contrast(int value)
{
    if (SlotsBlocked())
        return;
    // Same path as brightness: the picture takes the value and the preview is redrawn.
    m_Picture.SetContrast(value);
    UpdatePreview();
}

void CCmnPicCtrl::Slot_valueChanged_Gamma(int value)
{
    if (SlotsBlocked())
        return;
    // Same path as brightness, within the slider's range of 10 to 500.
    m_Picture.SetGamma(value);
    UpdatePreview();
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert(int)
{
    if (SlotsBlocked())
        return;
    // Reads the box's isChecked rather than the int state that the signal passes.
    m_Picture.SetFlipVertical(m_FlipVerticalBox->isChecked());
    UpdatePreview();
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz(int)
{
    if (SlotsBlocked())
        return;
    // Same as the vertical flip, for the horizontal one.
    m_Picture.SetFlipHorizontal(m_FlipHorizontalBox->isChecked());
    UpdatePreview();
}

void CCmnPicCtrl::Slot_currentIndexChanged_Rotate(int)
{
    if (SlotsBlocked())
        return;
    // The combo's index, from 0 to 3, is passed on as the number of quarter turns.
    m_Picture.SetRotation(m_RotationBox->currentIndex());
    UpdatePreview();
}

void CmnShowPhotoCropWarning(QWidget *parent, const QPoint &position, const QString &helpPage,
                             const QString &whatWasSet, const QString &whatItMustMatch)
{
    // The message is built as HTML paragraphs: what was set, the cropping it may cause, and why it
    // happens. These are followed by a link to the help page when CmnHelpPageUrl returns a URL, or
    // otherwise by a pointer to the Help menu. Only the callers' two texts are escaped.
    const QString photo = QStringLiteral("photo");
    // The callers' texts carry user words (the animal's name for the breed, a box
    // name), which must not be read as markup.
    QString text = QStringLiteral("<p>You have set %1.</p>").arg(CmnHtmlEscape(whatWasSet));
    text += QStringLiteral("<p>You may find that when the %1 is displayed parts of it are cropped - i.e. the "
                           "left+right sides or top+bottom have been 'chopped off'.</p>")
                .arg(photo);
    text += QStringLiteral("<p>This happens when the aspect ratio of the %1 does not match that of %2.</p>")
                .arg(photo, CmnHtmlEscape(whatItMustMatch));
    const QString url = CmnHelpPageUrl(helpPage);
    if (!url.isEmpty())
        text += QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>").arg(url);
    else
        text += QStringLiteral("<p>Please refer to the program help for further information (use <b>Help "
                               "Topics</b> from the <b>Help</b> menu.</p>");

    // The fixed message id is what keeps the user's choice not to see the message again. The box
    // appears at the given position, with an empty title.
    CCmnMessageBoxOptions options;
    options.m_MessageId = CmnPhotoCropWarningMessageId;
    options.m_Position = position;
    ShowRememberedMessage(QMessageBox::Information, parent, QString(), text, &options);
}
