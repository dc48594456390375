/*
 * Keeps a person's fingerprint templates as table rows and collects new ones, either on a locally
 * attached instrument or on a chosen device's reader. In column 0 of m_model a row holds the name
 * as text and the template under Qt::UserRole; SetPersonInfo fills the rows and GetFingerInfo
 * reads them back. Instrument enrolment runs to its end inside the Collect click and lets events
 * through while it waits, so m_stop has to be tested after the waits. Device collection is spread
 * over a request, the host's answer, and then a template or a timeout, and m_pendingDevice ties
 * these together. Zero there means that late answers are dropped.
 */
#include "ATTUserFingerPrintInfoWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSound>
#include <QStandardItemModel>
#include <QStyle>
#include <QThread>
#include <QTreeWidgetItemIterator>
#include <array>

#include "ATTFingerWait.h"
#include "ATTListOperationBtn.h"
#include "ATTReaderTreeBuilder.h"
#include "ATTUserDlg.h"
#include "ATTreeItemDelegate.h"
#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CIniFile.h"
#include "Lumenkit/CommonFun.h"
#include "NETLH_E/FingerModule.h"
#include "RUZAR/KWSortFilterProxyModel.h"
#include "ui_ATTUserFingerPrintInfoWidget.h"

namespace Horalux {

namespace {
constexpr int kNameColumn = 0;
constexpr int kButtonColumn = 1;
constexpr int kNameColumnWidth = 210;
constexpr int kTreeTextMargin = 12;
const char kCollectProperty[] = "IsCollect";

// The picture paths are relative to the working directory; a picture that cannot be loaded leaves
// the shown one in place.
const char kIdleImage[] = "./Skin/theme1/ACS/Fingers.png";
const char kSuccessImage[] = "./Skin/theme1/ACS/SuccessFinger.png";
const char kFailureImage[] = "./Skin/theme1/ACS/DefineFinger.png";
const char kTimeoutImage[] = "./Skin/theme1/ACS/finger.png";

// Base names: SoundPath adds ".wav" or "-en.wav" according to the language.
const char kSoundPutDown[] = "fputdown";
const char kSoundMoveFinger[] = "fmovef";
const char kSoundInstrumentSuccess[] = "fingsuccessfulYi";
const char kSoundInstrumentFailure[] = "fingfailureYi";
const char kSoundDeviceSuccess[] = "fingsuccessfuldu";
// The two failure sounds differ in more than the "-en" ending, so they are full names and bypass
// SoundPath.
const char kDeviceFailureChinese[] = "/sound/fingfailureldu.wav";
const char kDeviceFailureEnglish[] = "/sound/fingerfailure-en.wav";

// The instrument library.
constexpr int kInstrumentTimeoutMs = 5000;
constexpr int kFeatureBuffer = 1;
constexpr int kTemplateBufferBytes = 812;
constexpr int kImageMode = 0;
// Waits are counted in steps of nominally 50 ms: 10 steps are half a second, 30 are one and a half
// seconds.
constexpr int kSettleSteps = 10;
constexpr int kPromptSteps = 30;
constexpr int kLiftPauseSteps = 2;
// Counted over a whole enrolment, not for one press.
constexpr int kMaxRetries = 15;
constexpr int kPresses = 3;

// The module access value: SystemConfig.ini, [FingerModule] AccessValue.
const char kConfigFile[] = "SystemConfig.ini";
const char kConfigSection[] = "FingerModule";
const char kConfigKey[] = "AccessValue";

// Reads four bytes with the lowest first: 78 56 34 12 gives 0x12345678. Going byte by byte works
// at any alignment, and the casts keep the shift by 24 out of the sign bit of an int.
uint32_t ReadU32(const unsigned char* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}
}  // namespace

ATTUserFingerPrintInfoWidget::ATTUserFingerPrintInfoWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ATTUserFingerPrintInfoWidget>())
{
    m_ui->setupUi(this);
    connect(m_ui->BtnAdd, &QPushButton::clicked, this, &ATTUserFingerPrintInfoWidget::OnClickAddBtn);
    connect(m_ui->BtnClear, &QPushButton::clicked, this, &ATTUserFingerPrintInfoWidget::OnClickClearBtn);
    // Must come before FillReaderCombo. Filling the combo runs OnSelectCmbFingerReader, which
    // takes any other caption for a running collection and would use m_wait before it is created.
    m_ui->BtnAdd->setText(tr("Collect"));
    ATTReaderTreeBuilder::SetupTree(m_ui->treeWidgetController);
    connect(m_ui->treeWidgetController, &QTreeWidget::itemClicked, this,
            &ATTUserFingerPrintInfoWidget::OnClickControllerTreeItem);
    // Editable so that setEditText can show a reader that is not in the combo's list. The popup is
    // off because a mouse press opens the reader tree instead.
    m_ui->cboReader->setEditable(true);
    m_ui->cboReader->SetPopupEnabled(false);
    connect(m_ui->cboReader, &Lumenkit::VNComboBox::SignalMousePress, this,
            &ATTUserFingerPrintInfoWidget::OnSelectCmbController);
    m_ui->cboFingerReader->setEditable(true);
    connect(m_ui->cboFingerReader, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ATTUserFingerPrintInfoWidget::OnSelectCmbFingerReader);
    FillReaderCombo();

    m_model = new QStandardItemModel(0, 2, this);
    m_proxy = new RUZAR::KWSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_ui->tableViewFinger->setModel(m_proxy);
    connect(m_model, &QStandardItemModel::itemChanged, this,
            &ATTUserFingerPrintInfoWidget::OnTableItemChanged);
    m_ui->tableViewFinger->setColumnWidth(kNameColumn, kNameColumnWidth);
    m_ui->tableViewFinger->header()->hide();
    m_ui->tableViewFinger->setFocusPolicy(Qt::NoFocus);

    SetIndicatorsCollected(false);
    m_stop = false;
    connect(&m_checkTimer, &QTimer::timeout, this, &ATTUserFingerPrintInfoWidget::OnTimerCheckFinger);

    m_wait = new ATTFingerWait(this);
    const QPoint finger = m_ui->lblFinger->pos();
    m_wait->setGeometry(finger.x() - 20, finger.y() + 40, 240, 220);
    // The view does not take ownership of a column delegate, so the delegate gets the view as its
    // parent.
    m_ui->tableViewFinger->setItemDelegateForColumn(kNameColumn,
                                                    new ATTreeItemDelegate(m_ui->tableViewFinger));
    for (QString& name : m_keptNames) name.clear();
    m_renameGuard = false;

    // Queued explicitly: NotifyResponse may run on a host thread, and the slot waits and touches
    // widgets, which must not happen inside the host's call.
    connect(this, &ATTUserFingerPrintInfoWidget::signalsCapturefinger, this,
            &ATTUserFingerPrintInfoWidget::OnSlotCaptureFinger, Qt::QueuedConnection);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
}

ATTUserFingerPrintInfoWidget::~ATTUserFingerPrintInfoWidget()
{
    // After the removal no host thread is still inside NotifyResponse.
    if (m_access) m_access->RemoveObserver(this);
    if (m_alarms) m_alarms->RemoveObserver(this);
    m_checkTimer.stop();
}

void ATTUserFingerPrintInfoWidget::ClearHostObjects()
{
    // Collection is ended first; with the pointers null afterwards, a new device request returns
    // at once.
    StopCollect();
    if (m_access) m_access->RemoveObserver(this);
    if (m_alarms) m_alarms->RemoveObserver(this);
    m_access = nullptr;
    m_alarms = nullptr;
    m_devices = nullptr;
    m_expand = nullptr;
    m_manager = nullptr;
}

uint32_t ATTUserFingerPrintInfoWidget::ModuleAccessValue()
{
    // No value is built in: the first use draws one and keeps it in the setting, so that every
    // later enrolment opens the instrument with the value it was given.
    Lumenkit::CIniFile ini(
        CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kConfigFile)));
    const QString section = QString::fromLatin1(kConfigSection);
    const QString key = QString::fromLatin1(kConfigKey);
    bool ok = false;
    // Base 0 accepts decimal, 0x hexadecimal and octal with a leading 0. The value is written
    // below as plain decimal, so it reads back as the same number. Zero, an empty entry or
    // unreadable text counts as not set.
    const uint32_t value = ini.ReadString(section, key).trimmed().toUInt(&ok, 0);
    if (ok && value != 0) return value;
    uint32_t drawn = 0;
    while (drawn == 0) drawn = QRandomGenerator::system()->generate();
    ini.WriteValue(section, key, QString::number(drawn));
    return drawn;
}

// --- Showing a person ------------------------------------------------------------------------

void ATTUserFingerPrintInfoWidget::SetPersonInfo(const CorvModel::_PERSON& person,
                                                 CorvModel::ACSUserDataManager* manager,
                                                 CorvModel::ACSTreeModelExpand* expand,
                                                 CorvLogic::IDeviceManager* devices,
                                                 CorvLogic::IAccessControl* access,
                                                 CorvLogic::IAlarmManager* alarms, bool chinese)
{
    // Removed even if the same object is passed again, because it is added anew below and would
    // otherwise be registered twice.
    if (m_access) m_access->RemoveObserver(this);
    if (m_alarms && m_alarms != alarms) m_alarms->RemoveObserver(this);
    m_manager = manager;
    m_expand = expand;
    m_devices = devices;
    m_access = access;
    m_alarms = alarms;
    if (m_access) m_access->AddObserver(this);
    if (m_alarms) m_alarms->AddObserver(this);

    m_chinese = chinese;
    m_renameGuard = false;
    ResetCollectState();
    // With no request pending, an answer or template meant for the person shown before cannot end
    // up with this one.
    ClearPendingRequest();
    FillReaderTree();
    m_ui->labelFinger->setStyleSheet(QStringLiteral("font-size:18px"));
    m_ui->labelFinger->clear();
    m_ui->labelFinger_1->clear();

    m_templateKind = ShortTemplates;
    m_model->removeRows(0, m_model->rowCount());
    const std::array<std::pair<const QString*, const QString*>, kMaxFingers> pairs = {
        std::make_pair(&person.strFingerPrint1Property, &person.strFingerPrint1Name),
        std::make_pair(&person.strFingerPrint2Property, &person.strFingerPrint2Name),
        std::make_pair(&person.strFingerPrint3Property, &person.strFingerPrint3Name)};
    // Empty slots are skipped and the rows close up: fingers stored in slots 1 and 3 become rows 0
    // and 1, and GetFingerInfo returns them in slots 1 and 2.
    for (const auto& [text, name] : pairs) {
        if (!text->isEmpty()) AddFingerRow(*name, *text);
    }
    // The first row decides for the whole table; a text longer than kShortTemplateChars brings in
    // the lower limit for long templates.
    if (m_model->rowCount() > 0 &&
        m_model->item(0, kNameColumn)->data(Qt::UserRole).toString().size() > kShortTemplateChars)
        m_templateKind = LongTemplates;
    FillReaderCombo();
    KeepShownNames();

    SetFingerImage(QString::fromLatin1(kIdleImage));
    m_pressCount = 0;
    m_stop = false;
    m_ui->cboFingerReader->setCurrentIndex(Instrument);
    m_ui->cboReader->setEditText(QString());
    m_ui->labelFinger->clear();
    // A reader chosen earlier is kept for the next person. Without one, device 0, door -1 and
    // reader 0 stand for no choice.
    if (m_readerText.isEmpty()) {
        m_readerDevice = 0;
        m_readerDoor = -1;
        m_readerNumber = 0;
    }
}

// Remembers the names by row, so that a refused rename can be put back.
void ATTUserFingerPrintInfoWidget::KeepShownNames()
{
    for (int row = 0; row < kMaxFingers; ++row)
        m_keptNames[row] = row < m_model->rowCount() ? m_model->item(row, kNameColumn)->text() : QString();
}

void ATTUserFingerPrintInfoWidget::AddFingerRow(const QString& name, const FingerTemplateText& text)
{
    const int row = m_model->rowCount();
    // The row is inserted empty and filled afterwards, so the setData calls already run
    // OnTableItemChanged for it.
    m_model->insertRow(row, {new QStandardItem(), new QStandardItem()});
    QStandardItem* item = m_model->item(row, kNameColumn);
    item->setData(name, Qt::EditRole);
    item->setData(text, Qt::UserRole);
    auto* cell = new ATTListOperationBtn(this, ATTListOperationBtn::DeleteKind);
    connect(cell->m_pBtn, &QPushButton::clicked, this, &ATTUserFingerPrintInfoWidget::OnClickListDeleteBtn);
    // The source row is used as the proxy row, which holds while the proxy keeps the model's
    // order. The view takes over the cell.
    m_ui->tableViewFinger->setIndexWidget(m_proxy->index(row, kButtonColumn), cell);
}

// Finds the lowest free number: beside Finger1 and Finger3 the new name is Finger2. The loop ends
// because the table has finitely many rows.
QString ATTUserFingerPrintInfoWidget::NewFingerName() const
{
    for (int n = 1;; ++n) {
        const QString candidate = tr("Finger") + QString::number(n);
        bool used = false;
        for (int row = 0; row < m_model->rowCount() && !used; ++row)
            used = m_model->item(row, kNameColumn)->text() == candidate;
        if (!used) return candidate;
    }
}

// --- Renaming, deleting, clearing, saving --------------------------------------------------

void ATTUserFingerPrintInfoWidget::OnTableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != kNameColumn) return;
    // This change is the method's own restoring of a name, so it is let through once without a
    // check.
    if (m_renameGuard) {
        m_renameGuard = false;
        return;
    }
    const int row = item->row();
    const QString name = item->text().trimmed();
    QString refusal;
    if (name.isEmpty()) {
        refusal = tr("The name can't be null.");
    } else {
        // If row 0 is renamed to Finger2 while row 1 has that name, the change is refused and row
        // 0 shows its kept name again. The comparison is case-sensitive.
        for (int other = 0; other < m_model->rowCount(); ++other) {
            if (other != row && m_model->item(other, kNameColumn)->text() == name)
                refusal = tr("The name exists.");
        }
    }
    if (!refusal.isEmpty()) {
        ATTCommon::AddTextNotification(refusal);
        // Set before setText, which calls this method again before it returns.
        m_renameGuard = true;
        item->setText(row < kMaxFingers ? m_keptNames[row] : QString());
        return;
    }
    if (row < kMaxFingers) m_keptNames[row] = name;
}

void ATTUserFingerPrintInfoWidget::OnClickListDeleteBtn()
{
    auto* button = qobject_cast<QWidget*>(sender());
    // The clicked button sits inside the cell widget that AddFingerRow placed in the row, so its
    // parent identifies the row.
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell) return;
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to delete it?"))) return;
    // The row whose cell sent the click (by the cell itself: its position may not yet follow a
    // removal above it).
    int row = -1;
    for (int r = 0; r < m_proxy->rowCount() && row < 0; ++r) {
        if (m_ui->tableViewFinger->indexWidget(m_proxy->index(r, kButtonColumn)) == cell)
            row = m_proxy->mapToSource(m_proxy->index(r, kButtonColumn)).row();
    }
    if (row < 0) return;
    m_model->removeRow(row);
    // The rows below have moved up; without this a refused rename would restore the name of a
    // deleted or neighbouring finger.
    KeepShownNames();
    m_renameGuard = false;
    // An empty table goes back to short templates and thereby to the higher limit; while rows
    // remain, the kind stays.
    if (m_model->rowCount() == 0) {
        ResetCollectState();
        if (m_templateKind != ShortTemplates) {
            m_templateKind = ShortTemplates;
            FillReaderCombo();
        }
    }
}

void ATTUserFingerPrintInfoWidget::OnClickClearBtn()
{
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to clear?"))) return;
    m_model->removeRows(0, m_model->rowCount());
    SetIndicatorsCollected(false);
    ResetCollectState();
    for (QString& name : m_keptNames) name.clear();
    m_renameGuard = false;
    m_stop = true;  // a device template that arrives later is dropped
    ClearPendingRequest();
    if (m_templateKind != ShortTemplates) {
        m_templateKind = ShortTemplates;
        FillReaderCombo();
    }
}

bool ATTUserFingerPrintInfoWidget::GetFingerInfo(CorvModel::_PERSON& person)
{
    const std::array<std::pair<QString*, QString*>, kMaxFingers> pairs = {
        std::make_pair(&person.strFingerPrint1Property, &person.strFingerPrint1Name),
        std::make_pair(&person.strFingerPrint2Property, &person.strFingerPrint2Name),
        std::make_pair(&person.strFingerPrint3Property, &person.strFingerPrint3Name)};
    // All slots are emptied first, so a finger deleted from the table is also gone from the
    // record.
    for (const auto& [text, name] : pairs) {
        text->clear();
        name->clear();
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row, kNameColumn);
        if (item->text().isEmpty()) {
            ATTCommon::AddTextNotification(tr("Input name."));
            return false;
        }
        // The record has kMaxFingers slots. Rows beyond them are not stored, though their names
        // are still checked above.
        if (row >= kMaxFingers) continue;
        *pairs[row].first = item->data(Qt::UserRole).toString().trimmed();
        *pairs[row].second = item->text().trimmed();
    }
    return true;
}

// --- Reader kind, state, images, sounds, waits ---------------------------------------------

void ATTUserFingerPrintInfoWidget::FillReaderCombo()
{
    // The order of the entries must match Instrument, FingerReader and Attendance, since the index
    // is compared with them. Clearing and refilling also run OnSelectCmbFingerReader, which resets
    // the prompts and the pending request.
    m_ui->cboFingerReader->clear();
    m_ui->cboFingerReader->addItem(tr("Finger Instrument(V2.0)"));
    m_ui->cboFingerReader->addItem(tr("Finger Reader"));
    m_ui->cboFingerReader->addItem(tr("Attendance"));
    m_ui->cboFingerReader->setCurrentIndex(Instrument);
    // Show the start of a long entry rather than its end.
    if (m_ui->cboFingerReader->lineEdit()) m_ui->cboFingerReader->lineEdit()->setCursorPosition(0);
}

// The caption serves as the state: "Collect" when a click starts a collection, anything else when
// it stops one. Changing the caption therefore changes what the next click does.
bool ATTUserFingerPrintInfoWidget::IsCollectText() const
{
    return m_ui->BtnAdd->text() == tr("Collect");
}

void ATTUserFingerPrintInfoWidget::OnSelectCmbFingerReader(int index)
{
    if (m_readerText.isEmpty()) {
        m_readerDevice = 0;
        m_readerDoor = -1;
        m_readerNumber = 0;
    }
    if (!IsCollectText()) {
        // Set before ResetCollectState, which derives the state from it, and seen by an enrolment
        // that is still waiting further up the call stack.
        m_stop = true;
        ResetCollectState();
    }
    ClearPendingRequest();
    m_checkTimer.stop();
    m_tickCount = 0;
    m_ui->cboReader->setEditText(QString());
    // The prompts and results shown belong to the reader kind left.
    m_ui->labelFinger->clear();
    m_ui->labelFinger_1->clear();
    if (index == Instrument) {
        // The instrument needs no reader choice, so Collect is available at once.
        m_ui->BtnAdd->setEnabled(true);
        SetIndicatorsVisible(true);
        m_ui->treeWidgetController->hide();
        SetIndicatorsCollected(false);
        SetFingerImage(QString::fromLatin1(kIdleImage));
        m_ui->cboReader->hide();
    } else if (index == FingerReader || index == Attendance) {
        // The remembered reader counts for the kind it was chosen under. One picked as Finger
        // Reader is not offered under Attendance, and Collect stays disabled until a reader is
        // picked there.
        const bool chosenHere = m_readerKindChosen == index && !m_readerText.isEmpty();
        m_ui->BtnAdd->setEnabled(chosenHere);
        m_ui->cboReader->setEditText(chosenHere ? m_readerText : QString());
        SetFingerImage(QString::fromLatin1(kIdleImage));
        SetIndicatorsVisible(false);
        m_ui->cboReader->show();
    }
}

void ATTUserFingerPrintInfoWidget::ResetCollectState()
{
    SetFingerImage(QString::fromLatin1(kIdleImage));
    m_pressCount = 0;
    m_ui->labelFinger->clear();
    m_ui->labelFinger_1->clear();
    m_ui->BtnAdd->setText(tr("Collect"));
    m_wait->Stop();
    m_checkTimer.stop();
    m_tickCount = 0;
    // A caller that means to stop has to set m_stop before calling. The pending request and the
    // indicators are left to the caller as well.
    m_state = m_stop ? Stopped : Idle;
}

// Called when the dialog closes or the host objects go. An enrolment on the instrument is not
// broken off here; it ends itself when it next tests m_stop. The button's caption is put back by
// ResetCollectState when the next person is shown.
void ATTUserFingerPrintInfoWidget::StopCollect()
{
    m_stop = true;
    m_checkTimer.stop();
    m_tickCount = 0;
    m_pressCount = 0;
    ClearPendingRequest();
    m_ui->treeWidgetController->hide();
    StopSound();
    m_ui->labelFinger->clear();
    m_state = Stopped;
}

void ATTUserFingerPrintInfoWidget::SetFingerImage(const QString& path)
{
    if (path.isEmpty()) return;
    const QPixmap image(path);
    if (image.isNull()) return;
    m_ui->lblFinger->setPixmap(
        image.scaled(m_ui->lblFinger->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

QString ATTUserFingerPrintInfoWidget::SoundPath(const QString& soundName) const
{
    // "fputdown" becomes fputdown.wav in Chinese and fputdown-en.wav otherwise, in the sound
    // folder of the working directory.
    const QString file =
        m_chinese ? QStringLiteral("%1.wav").arg(soundName) : QStringLiteral("%1-en.wav").arg(soundName);
    return QDir::currentPath() + QStringLiteral("/sound/") + file;
}

QString ATTUserFingerPrintInfoWidget::DeviceFailureSoundPath() const
{
    return QDir::currentPath() + QLatin1String(m_chinese ? kDeviceFailureChinese : kDeviceFailureEnglish);
}

void ATTUserFingerPrintInfoWidget::EnsureSoundPlayer()
{
    // PlaySound stays silent until this has been set.
    m_soundPlayerCreated = true;
}

void ATTUserFingerPrintInfoWidget::PlaySound(const QString& path)
{
    // No sound files ship with the module: a file that is not there is simply not played.
    if (!m_soundPlayerCreated || !QFile::exists(path)) return;
    StopSound();
    // Kept in a member because play() returns at once; a local object would be destroyed and cut
    // the sound off.
    m_sound = std::make_unique<QSound>(path);
    m_sound->play();
}

void ATTUserFingerPrintInfoWidget::StopSound()
{
    if (m_sound) m_sound->stop();
}

// Sleeps in short steps and handles events around each, so the window stays alive. A click on
// Stop, another reader kind or an arriving device template can thus run inside this call, and
// callers have to look at their state again afterwards.
void ATTUserFingerPrintInfoWidget::WaitSteps(int steps)
{
    for (int i = 0; i < steps; ++i) {
        if (m_stop) return;
        QCoreApplication::processEvents();
        QThread::msleep(static_cast<unsigned long>(m_timings.stepMs));
        QCoreApplication::processEvents();
    }
}

void ATTUserFingerPrintInfoWidget::WaitMs(int milliseconds)
{
    // The step count follows the nominal 50 ms step, so shortened steps shorten every wait alike.
    WaitSteps(milliseconds / 50);
}

void ATTUserFingerPrintInfoWidget::SetIndicatorCollected(QPushButton* indicator, bool collected)
{
    indicator->setProperty(kCollectProperty, collected);
    // Style sheet rules that depend on a property are applied when a widget is polished, so
    // without this the indicator would keep its former look.
    indicator->style()->polish(indicator);
    indicator->update();
}

void ATTUserFingerPrintInfoWidget::SetIndicatorsCollected(bool collected)
{
    for (QPushButton* indicator : {m_ui->m_finger, m_ui->m_finger2, m_ui->m_finger3})
        SetIndicatorCollected(indicator, collected);
}

void ATTUserFingerPrintInfoWidget::SetIndicatorsVisible(bool visible)
{
    for (QPushButton* indicator : {m_ui->m_finger, m_ui->m_finger2, m_ui->m_finger3})
        indicator->setVisible(visible);
}

void ATTUserFingerPrintInfoWidget::mousePressEvent(QMouseEvent* event)
{
    // A press on the free area of the tab closes the reader tree.
    m_ui->treeWidgetController->hide();
    event->accept();
}

int ATTUserFingerPrintInfoWidget::FingerLimit() const
{
    // AddDeviceFinger asks for this limit when a template arrives; OnClickAddBtn tests the same
    // two limits before it starts, with a message for each.
    return m_templateKind == LongTemplates ? kMaxLongFingers : kMaxFingers;
}

// --- Collect and Stop ----------------------------------------------------------------------

void ATTUserFingerPrintInfoWidget::OnClickAddBtn()
{
    // The same button starts and stops. During an enrolment this click arrives nested inside
    // WaitSteps: it sets m_stop and returns, and the outer call then runs to its end.
    if (!IsCollectText()) {
        m_stop = true;
        ClearPendingRequest();
        ResetCollectState();
        return;
    }
    SetIndicatorsCollected(false);
    m_stop = false;
    StopSound();
    m_checkTimer.stop();
    m_tickCount = 0;
    const int rows = m_model->rowCount();
    const int kind = m_ui->cboFingerReader->currentIndex();
    // The instrument is set up anew for each collection; zero makes the capture and merge steps
    // refuse.
    m_instrumentReady = 0;
    if (rows >= kMaxFingers && m_templateKind != LongTemplates) {
        ATTCommon::AddTextNotification(tr("The max count of finger is less than 3."));
        return;
    }
    if (rows >= kMaxLongFingers && m_templateKind == LongTemplates) {
        ATTCommon::AddTextNotification(tr("The max count of  xAg finger is less than 2."));
        return;
    }
    // Here just the request is sent. The caption turns to Stop in OnSlotCaptureFinger, once the
    // device has accepted it.
    if (kind == FingerReader || kind == Attendance) {
        RequestDeviceFinger();
        return;
    }
    if (!SetUpInstrument()) {
        ATTCommon::AddTextNotification(tr("It is failure to open udisk."));
        return;
    }
    m_state = CollectingOnInstrument;
    m_wait->Start();
    m_ui->BtnAdd->setText(tr("Stop"));
    m_ui->labelFinger->setText(tr("Please Press Finger"));
    // Returns when the enrolment has succeeded, failed or been stopped, so the lines after it
    // restore the idle look in every case.
    CollectWithInstrument();
    m_wait->Stop();
    m_ui->BtnAdd->setText(tr("Collect"));
    // Events handled during the enrolment may have set m_stop.
    m_state = m_stop ? Stopped : Idle;
}

// --- Enrolment on the instrument -------------------------------------------------------------

bool ATTUserFingerPrintInfoWidget::SetUpInstrument()
{
    const uint32_t access = ModuleAccessValue();
    NETLH_E::SetTimeOutValue(kInstrumentTimeoutMs);
    unsigned char table[NETLH_E::kParaTableBytes] = {};
    uint16_t status = 0;
    uint32_t address = access;
    uint32_t password = access;
    // A nonzero return means the table was read. If it was not, the connection is tried with the
    // access value for both address and password.
    if (NETLH_E::CmdReadParaTable(table, &status) != 0) {
        // A module whose address differs from the access value is given that value as address and
        // password. One that already has the address is opened with the password found in its
        // table.
        if (ReadU32(table + NETLH_E::kParaAddressOffset) != access) {
            NETLH_E::CmdSetDeviceAddress(access, &status);
            NETLH_E::CmdSetPsw(access, &status);
        } else {
            password = ReadU32(table + NETLH_E::kParaPasswordOffset);
        }
    }
    m_instrumentReady = static_cast<uint32_t>(NETLH_E::ConfigCommParameterUDisk(address, password));
    return m_instrumentReady != 0;
}

void ATTUserFingerPrintInfoWidget::CollectWithInstrument()
{
    SetFingerImage(QString::fromLatin1(kIdleImage));
    QString sound;
    // The merge runs after three good presses and not otherwise. A stopped enrolment also ends in
    // the failure branch.
    if (CaptureThreeImages() && MergeAndStoreTemplate()) {
        m_ui->labelFinger->setText(tr("Successfully Collect Fingerprint"));
        SetFingerImage(QString::fromLatin1(kSuccessImage));
        sound = QString::fromLatin1(kSoundInstrumentSuccess);
    } else {
        m_ui->labelFinger->setText(tr("Failed to Collect"));
        m_ui->labelFinger_1->clear();
        SetFingerImage(QString::fromLatin1(kFailureImage));
        sound = QString::fromLatin1(kSoundInstrumentFailure);
    }
    PlaySound(SoundPath(sound));
}

QPushButton* ATTUserFingerPrintInfoWidget::PressIndicator(int press) const
{
    QPushButton* const indicators[kPresses] = {m_ui->m_finger, m_ui->m_finger2, m_ui->m_finger3};
    // The index is clamped to the three indicators: -1 gives the first, 5 the third.
    return indicators[qBound(0, press, kPresses - 1)];
}

void ATTUserFingerPrintInfoWidget::WaitForLift(uint16_t& status)
{
    // Ends when the sensor reports no finger (4 or 5), on a failing call or on Stop.
    for (;;) {
        status = 0;
        // Zero means that the call itself failed; the sensor's finding is in status. With the
        // finger still on, the prompt is repeated after about a tenth of a second and followed by
        // a pause of one and a half seconds.
        if (NETLH_E::CmdGetRedressImage(kImageMode, &status) == 0) return;
        if (status == NETLH_E::kStatusNoFinger || status == NETLH_E::kStatusFingerLifted || m_stop) return;
        WaitSteps(kLiftPauseSteps);
        QCoreApplication::processEvents();
        StopSound();
        PlaySound(SoundPath(QString::fromLatin1(kSoundMoveFinger)));
        WaitSteps(kPromptSteps);
    }
}

// A press goes through prompt, image, upload and feature extraction, and then waits for the finger
// to be lifted. A failing library call ends the enrolment, while a status other than OK from the
// image call asks for the same press again.
bool ATTUserFingerPrintInfoWidget::CaptureThreeImages()
{
    WaitSteps(kSettleSteps);
    m_pressCount = 0;
    if (m_instrumentReady == 0) return false;
    uint16_t status = 0;
    // Clears the number under which MergeAndStoreTemplate later stores its result and reads it
    // back.
    NETLH_E::CmdDelChar(kFeatureBuffer, &status);
    if (!m_soundPlayerCreated) EnsureSoundPlayer();
    // QT_TR_NOOP just marks the texts for translation; tr() translates them when they are shown.
    static const char* const kPressTexts[kPresses] = {QT_TR_NOOP("First Finger Collect...."),
                                                      QT_TR_NOOP("Second Finger Collect...."),
                                                      QT_TR_NOOP("Three Finger Collect....")};
    int retries = 0;
    while (m_pressCount < kPresses) {
        StopSound();
        PlaySound(SoundPath(QString::fromLatin1(kSoundPutDown)));
        m_ui->labelFinger->setText(tr("Please Press Finger"));
        m_ui->labelFinger_1->setText(tr(kPressTexts[m_pressCount]));
        // Gives the user time to put the finger down, and handles the events by which Stop
        // arrives.
        WaitSteps(kPromptSteps);
        m_wait->Stop();
        if (m_stop) break;
        QCoreApplication::processEvents();
        status = 0;
        if (NETLH_E::CmdGetRedressImage(kImageMode, &status) == 0) break;
        if (status != NETLH_E::kStatusOk) {
            // No finger (4) or another trouble: this press is asked for again.
            ++retries;
            // The count runs on across presses: five misses at the first and ten at the second end
            // the enrolment. At about one and a half seconds each, fifteen misses take some 22
            // seconds.
            if (m_stop || retries >= kMaxRetries) break;
            continue;
        }
        if (NETLH_E::CmdUpLoadRedressImage(kImageMode) == 0) break;
        SetIndicatorCollected(PressIndicator(m_pressCount), true);
        // The presses write their features to buffers 1, 2 and 3, which are merged afterwards.
        if (NETLH_E::CmdGenChar(m_pressCount + 1, &status) == 0 || status != NETLH_E::kStatusOk) break;
        ++m_pressCount;
        // After the last press there is nothing to wait for, so the lift prompt is skipped.
        if (m_pressCount == kPresses) break;
        StopSound();
        WaitSteps(kLiftPauseSteps);
        PlaySound(SoundPath(QString::fromLatin1(kSoundMoveFinger)));
        m_ui->labelFinger->setText(tr("Move Finger"));
        m_ui->labelFinger_1->setText(m_pressCount == 1 ? tr("Please wait Second Finger Collect....")
                                                       : tr("Please wait Threed Finger Collect...."));
        if (m_stop) break;
        // Without this wait the next image could be taken from the same, unmoved finger.
        WaitForLift(status);
        if (m_stop || retries >= kMaxRetries) break;
    }
    // Whatever ended the loop, the count decides. Stop also sets it back to 0 through
    // ResetCollectState.
    return m_pressCount == kPresses;
}

bool ATTUserFingerPrintInfoWidget::MergeAndStoreTemplate()
{
    if (m_instrumentReady == 0) return false;
    uint16_t a = 0;
    uint16_t b = 0;
    // Success takes three things: a nonzero return, the merge-done code in a and zero in b.
    if (NETLH_E::CmdMergeChar(&a, &b) == 0 || a != NETLH_E::kMergeDone || b != 0) return false;
    uint16_t output = 0;
    // The merged template is stored under kFeatureBuffer and read back from the same number below.
    if (NETLH_E::CmdStoreChar(kFeatureBuffer, &output, &a, &b) == 0 || a != 0 || b != 0) return false;
    QByteArray buffer(kTemplateBufferBytes, '\0');
    if (NETLH_E::CmdReadCharDirect_xAlg(kFeatureBuffer, reinterpret_cast<unsigned char*>(buffer.data()),
                                        &b) == 0)
        return false;
    // The dialog's own encoder gives the row the same Base64 form as a device template that is not
    // in the 256 format.
    const QString text = ATTUserDlg::Base64TemplateText(
        reinterpret_cast<const unsigned char*>(buffer.constData()), NETLH_E::kTemplateBytes);
    const QString name = NewFingerName();
    const int row = m_model->rowCount();
    // Kept first, because adding the row already triggers the name check in OnTableItemChanged.
    if (row < kMaxFingers) m_keptNames[row] = name;
    AddFingerRow(name, text);
    return true;
}

// --- Collection on a device ------------------------------------------------------------------

void ATTUserFingerPrintInfoWidget::FillReaderTree()
{
    ATTReaderTreeBuilder builder(m_devices, m_expand, m_manager, ATTReaderTreeBuilder::FingerSettings());
    builder.FillReaderTree(m_ui->treeWidgetController);
}

void ATTUserFingerPrintInfoWidget::HideReaderTreeDevicesOfType(int type)
{
    // A type below 1 hides nothing. The check covers the top-level items, which carry the device
    // id, and their readers vanish with them.
    if (type < 1 || !m_devices) return;
    QTreeWidget* tree = m_ui->treeWidgetController;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (m_devices->GetDeviceType(item->data(0, ReaderTreeDeviceRole).toLongLong()) == type)
            item->setHidden(true);
    }
}

void ATTUserFingerPrintInfoWidget::OnSelectCmbController()
{
    QTreeWidget* tree = m_ui->treeWidgetController;
    // The kind chosen last time may have hidden devices that fit the present one, so the tree
    // starts complete.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) tree->topLevelItem(i)->setHidden(false);
    const int kind = m_ui->cboFingerReader->currentIndex();
    if (kind == FingerReader) HideReaderTreeDevicesOfType(ATTReaderTreeBuilder::kAttendanceDevice);
    if (kind == Attendance) HideReaderTreeDevicesOfType(ATTReaderTreeBuilder::kAccessController);
    // The combo sits in the layout widget; place the tree under it in the tab's coordinates.
    const QRect combo(m_ui->cboReader->mapTo(this, QPoint(0, 0)), m_ui->cboReader->size());
    // As wide as the combo, or as its longest device name when that is wider (within the tab).
    const int left = combo.x() + 20;
    int needed = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Deeper items start further right: at an indentation of 20, a reader below a device has
        // depth 2 and needs 40 pixels besides its text.
        int depth = 1;
        for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
        needed =
            qMax(needed, tree->fontMetrics().horizontalAdvance((*it)->text(0)) + depth * tree->indentation());
    }
    needed += 2 * tree->frameWidth() + kTreeTextMargin;
    // With a combo of 150, a need of 230 and 400 pixels left in the tab, the tree is 230 wide; a
    // need of 500 would be cut to 400.
    const int width = qMin(qMax(combo.width(), needed), this->width() - left);
    tree->setGeometry(left, combo.y() + combo.height() + 14, width, height() / 3);
    tree->show();
    // Brings the tree in front of the widgets it overlaps.
    tree->raise();
}

void ATTUserFingerPrintInfoWidget::OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem, int)
{
    // Top-level items are devices and cannot be chosen themselves; a click has to hit something
    // below them.
    if (!pCurrentItem || !pCurrentItem->parent()) return;
    m_ui->cboReader->clear();
    const qint64 device = pCurrentItem->data(0, ReaderTreeDeviceRole).toLongLong();
    const int door = pCurrentItem->data(0, ReaderTreeDoorRole).toInt();
    const int reader = pCurrentItem->data(0, ReaderTreeReaderRole).toInt();
    // Readers count from 1; an item without a reader number yields 0 and changes no stored choice.
    if (reader < 1) return;
    m_readerDoor = door;
    m_readerDevice = device;
    m_readerText = pCurrentItem->text(0);
    m_ui->cboReader->setEditText(m_readerText);
    m_readerNumber = reader;
    m_ui->BtnAdd->setEnabled(true);
    // Remembered so that OnSelectCmbFingerReader offers this reader again for the same kind.
    m_readerKindChosen = m_ui->cboFingerReader->currentIndex();
    m_ui->treeWidgetController->hide();
}

void ATTUserFingerPrintInfoWidget::RequestDeviceFinger()
{
    if (!m_devices || !m_access) return;
    // An offline device, or no chosen one that is online, ends the attempt before anything is
    // shown or pending.
    if (!m_devices->IsDeviceOnline(m_readerDevice)) return;
    m_wait->Start();
    // From here on, a template from this device is accepted, once.
    m_pendingDevice = m_readerDevice;
    // The digits are held in a variable because the pointer passed below points into them.
    const QByteArray reader = QByteArray::number(m_readerNumber);
    m_access->StartCollectFinger(m_readerDevice, m_readerDoor, reader.constData());
}

void ATTUserFingerPrintInfoWidget::ClearPendingRequest()
{
    m_pendingDevice = 0;
}

int ATTUserFingerPrintInfoWidget::NotifyResponse(const CorvLogic::LogicMessage* msg)
{
    // May run on a host thread, so it does no more than emit; the queued connection carries on in
    // the widget's thread. A result of 0 means that the device accepted the request.
    if (msg && msg->type == CorvLogic::MsgFingerCollected) emit signalsCapturefinger(msg->result == 0);
    return 0;
}

// Templates do not come in here. ATTUserDlg observes the device events and passes them on through
// AddDeviceFinger.
int ATTUserFingerPrintInfoWidget::NotifyEvent(const CorvLogic::LogicMessage*)
{
    return 0;
}

void ATTUserFingerPrintInfoWidget::ShowDeviceFailure()
{
    m_ui->labelFinger->setText(tr("Failure register!"));
    PlaySound(DeviceFailureSoundPath());
}

void ATTUserFingerPrintInfoWidget::OnSlotCaptureFinger(bool bSuccess)
{
    // An answer that comes after Stop, Clear or another person was shown has nothing to answer.
    if (m_pendingDevice == 0) return;
    if (!bSuccess) {
        ClearPendingRequest();
        m_wait->Stop();
        ShowDeviceFailure();
        return;
    }
    m_state = WaitingForDevice;
    // Reset before the waits below, because AddDeviceFinger can run inside them and set it.
    m_templateArrived = false;
    m_ui->BtnAdd->setText(tr("Stop"));
    m_ui->labelFinger->setText(tr("Please Press Finger to Collect"));
    m_ui->labelFinger_1->setText(tr("Put you finger on the figerpreint reader, pleaserepeat it 2 times."));
    if (!m_soundPlayerCreated) EnsureSoundPlayer();
    WaitMs(m_timings.acceptedFirstMs);
    if (m_stop) return;
    WaitMs(m_timings.acceptedSecondMs);
    if (m_stop) return;
    if (m_templateKind == LongTemplates) WaitMs(m_timings.longTemplateMs);
    // The timeout starts after the waits, and not if the template came, Stop was pressed or the
    // request was dropped in the meantime.
    if (!m_templateArrived && !m_stop && m_pendingDevice != 0) m_checkTimer.start(m_timings.tickMs);
}

void ATTUserFingerPrintInfoWidget::OnTimerCheckFinger()
{
    if (m_templateArrived) {
        m_checkTimer.stop();
        return;
    }
    // With maxTicks at 3, two ticks return here and the third gives up, so the time allowed is
    // maxTicks times tickMs.
    if (++m_tickCount < m_timings.maxTicks) return;
    m_tickCount = 0;
    m_checkTimer.stop();
    // A template that arrives after the timeout finds no request and is dropped.
    ClearPendingRequest();
    m_ui->BtnAdd->setText(tr("Collect"));
    m_wait->Stop();
    SetFingerImage(QString::fromLatin1(kTimeoutImage));
    m_ui->labelFinger->setText(tr("Failure register!"));
    m_ui->labelFinger_1->clear();
    PlaySound(DeviceFailureSoundPath());
    m_state = Idle;
}

void ATTUserFingerPrintInfoWidget::AddDeviceFinger(const FingerTemplateText& text, qint64 deviceId)
{
    // Only the template asked for: from the chosen device, while its request is pending.
    if (m_pendingDevice == 0 || deviceId != m_pendingDevice) return;
    // The request is used up by its first template, so a second one from the same device is
    // ignored.
    ClearPendingRequest();
    m_wait->Stop();
    m_templateArrived = true;
    m_checkTimer.stop();
    m_tickCount = 0;
    m_renameGuard = false;
    if (m_stop) return;
    // Tested on arrival too, since the click that sent the request lies some time back.
    if (m_model->rowCount() >= FingerLimit()) return;
    const QString name = NewFingerName();
    const int row = m_model->rowCount();
    if (row < kMaxFingers) m_keptNames[row] = name;
    AddFingerRow(name, text);
    if (m_stop) return;
    // The first longer text switches the table to long templates, and from then on FingerLimit
    // gives the lower limit.
    if (m_templateKind == ShortTemplates && text.size() > kShortTemplateChars) m_templateKind = LongTemplates;
    m_ui->labelFinger->setText(tr("Successfully register!"));
    m_ui->labelFinger_1->clear();
    m_ui->BtnAdd->setText(tr("Collect"));
    PlaySound(SoundPath(QString::fromLatin1(kSoundDeviceSuccess)));
    m_state = Idle;
}

}  // namespace Horalux
