/*
 * Extends the generic record select dialog for animals with a sex filter above the list and a
 * photo panel beside it. The list model is made lazily on the first load and starts on
 * m_SexFilter. It is always the animal model, which BioModel relies on. Changing the filter keeps
 * the current record selected where it can. SelectRow copies the model's filter back into
 * m_SexFilter, so callers read the filter in use after the dialog closes.
 */
#include "bioregrecordselectdialog.h"

#include "bioreg.h"
#include "bioregrecord.h"
#include "bioregrecordselectdialogmodel.h"
#include "biotermcomboboxes.h"
#include "cmnappdescriptor.h"
#include "cmncombobox.h"
#include "cmndataexchange.h"
#include "cmngeometrykeeper.h"
#include "cmngroupbox.h"
#include "cmnhelplocator.h"
#include "cmnlistview.h"
#include "cmnpixmapwidget.h"
#include "cmnslotblocker.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// For example, a 1280-pixel-wide primary screen gives a size fraction of 0.5, and a 1920-pixel one
// gives 0.3. Without a screen the width is 0, which also gives 0.5. The size is remembered under a
// fixed key.
CCmnGeometryKeeper SelectGeometry(const QPoint &position)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : 0;
    CCmnGeometryKeeper geometry;
    geometry.SetAnchor(CCmnGeometryKeeper::AnchorCentre, position)
        .SetKeyRememberSize(QStringLiteral("cmnregrecordselectdialog"))
        .SetScreenFraction(width <= 1280 ? 0.5 : 0.3);
    return geometry;
}

} // namespace

CBioRegRecordSelectDialog::CBioRegRecordSelectDialog(const QPoint &position, CBioReg *reg, QWidget *parent)
    : CCmnRegRecordSelectDialog(SelectGeometry(position), reg, parent)
    , m_BioReg(reg)
    , m_SexSelect(BioNewSexFilterComboBox(std::nullopt, 0, QString(), nullptr))
    , m_Photo(new CCmnPixmapWidget(QSize(30, 10)))
{
    SetHelpPage(QStringLiteral("CBioRegRecordSelectDialog.html"));
    SetWidgetHelpName(this, m_SexSelect, QStringLiteral("SexSelect"));
    connect(m_SexSelect, &QComboBox::activated, this, &CBioRegRecordSelectDialog::Slot_activated_SexSelect);
    ListLayout()->addWidget(m_SexSelect);

    CreateKeyFieldsPanel();
    auto *photoBox = new CCmnGroupBox;
    photoBox->setTitle(QStringLiteral("Photo"));
    (new QVBoxLayout(photoBox))->addWidget(m_Photo);
    // The photo box becomes the second panel. It has to be set before CreateSplitterLayout builds
    // the splitter.
    m_SecondWidget = photoBox;

    const CCmnAppDescriptor &app = CmnGetAppDescriptor();
    SetMoreInformation(
        QStringLiteral("How To Customize This Window"),
        QStringLiteral("<p>To add extra fields, choose <b>%1</b> from the <b>File</b> menu, select the <b>%2</b> tab "
                       "and then click the <b>Add</b> button. Be sure to check the 'Show as a Key Field' option for "
                       "any field you would like to see displayed in this window.</p>")
                .arg(app.DocumentSettingsTitle(true), QStringLiteral("User Fields"))
            + QStringLiteral("<p>You can also customize the layout of the 'Key Fields' as shown in this window - by "
                             "choosing the order and columns in which they are shown. This is set up using the "
                             "<b>%1</b> tab in the %2 window.</p><p>For further information <a href='%3'>click "
                             "here</a>.</p>")
                  .arg(QStringLiteral("Select Window Layout"), app.DocumentSettingsTitle(false),
                       CmnHelpPageUrl(QStringLiteral("customization_selectrecordwindow.html"))));
    CreateSplitterLayout();
}

CBioRegRecordSelectDialogModel *CBioRegRecordSelectDialog::BioModel() const
{
    // The static cast holds only while the model is the one DataExchange creates.
    return static_cast<CBioRegRecordSelectDialogModel *>(Model());
}

bool CBioRegRecordSelectDialog::DataExchange(CCmnDataExchange *context)
{
    // A save goes straight to the base class and does not read the combo.
    if (context->m_Save)
        return CCmnRegRecordSelectDialog::DataExchange(context);
    // Blocking slots keeps the combo's activated slot from reacting while it is filled.
    const CCmnSlotBlocker blocker(this);
    // The model is created once, on the first load, using the filter the caller set.
    if (!Model())
        SetModel(new CBioRegRecordSelectDialogModel(m_BioReg, m_SexFilter));
    if (!CmnExchangeComboByData(context, &m_SexFilter, m_SexSelect))
        return false;
    return CCmnRegRecordSelectDialog::DataExchange(context);
}

void CBioRegRecordSelectDialog::ShowRecordDetails(int recordId)
{
    // The photo is loaded on demand. An unknown id or a missing register clears the picture.
    CBioRegRecord *record = m_BioReg ? m_BioReg->GetBioRecord(recordId) : nullptr;
    if (record) {
        record->m_Photo.EnsureLoaded();
        m_Photo->SetPixmap(record->m_Photo.Pixmap());
    } else {
        m_Photo->SetPixmap(QPixmap());
    }
    m_Photo->update();
    CCmnRegRecordSelectDialog::ShowRecordDetails(recordId);
}

void CBioRegRecordSelectDialog::SelectRow(int row)
{
    CCmnRegRecordSelectDialog::SelectRow(row);
    // Keeps m_SexFilter equal to the model's filter, so the caller reads the filter in use.
    if (BioModel())
        m_SexFilter = BioModel()->SexFilter();
}

void CBioRegRecordSelectDialog::Slot_activated_SexSelect(int)
{
    if (SlotsBlocked() || !BioModel())
        return;
    // Combo data outside 0 to 3 is clamped. For example, 5 becomes 3.
    const int filter = std::clamp(m_SexSelect->currentData().toInt(), 0, 3);
    if (filter == BioModel()->SexFilter())
        return;
    // The current record is taken before the filter changes the rows, then selected again by id.
    // Without a current row the id is 0.
    const QModelIndex current = ListView()->currentIndex();
    const int recordId = current.isValid() ? GetRecordIdAt(current.row()) : 0;
    BioModel()->SetSexFilter(filter);
    SetCurrentRecord(recordId);
}
