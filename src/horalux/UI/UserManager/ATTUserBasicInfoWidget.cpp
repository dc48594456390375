#include "ATTUserBasicInfoWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include "ATTControllerCardEvent.h"
#include "ATTReaderTreeBuilder.h"
#include "CCapturePhotoDlg.h"
#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CommonFun.h"
#include "Lumenkit/VNComboBox.h"
#include "Pellix/CardIssuer.h"
#include "Pellix/ChinaIDPellix.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/Widgets/ElidedLineEdit.h"
#include "VNPersonImage.h"
#include "kwl/Clock.h"
#include "ui_ATTUserBasicInfoWidget.h"

namespace Horalux {

namespace {
constexpr int kDecimalCardDisplay = 1;
constexpr int kHexCardLength = 16;
constexpr int kValidityYears = 10;
constexpr int kTreeHeight = 130;
const QDate kFirstDate(1989, 1, 1);
const QDate kLastDate(2048, 12, 31);
const char kDigits[] = "^[0-9]*$";
const char kHexDigits[] = "^[0-9a-fA-F]*$";
// Any text without \ / : ; * ? " < > |
const char kNamePattern[] = "[^\\\\/:;*?\"\\<\\>|]*";
const char kAllOnes[] = "FFFFFFFF";
const char kAllZeros[] = "00000000";
const char kPhotoFolder[] = "/PersonPic/";
const char kPhotoFolderName[] = "PersonPic";
const char kDefaultPhoto[] = "./Skin/theme1/ACS/photo_peopleset.png";
const char kCameraFile[] = "UsbCameraPhoto.jpg";
const char kIDCardFile[] = "IDCARD.jpg";
const char kJpeg[] = "jpg";
constexpr int kPhotoWidth = 151;
constexpr int kPhotoHeight = 201;
constexpr int kSourceWidth = 120;
constexpr int kSourceHeight = 24;
constexpr int kSourceTextMargin = 64;  // padding, frame and drop-down arrow
constexpr int kPhotoRows = 6;
constexpr int kPhotoColumn = 3;
constexpr int kCpuCard = 2;
constexpr int kSmallCardPhoto = 200;
constexpr int kCardPhotoScale = 3;
const QDate kCardBirthdayPreset(1985, 3, 15);
constexpr int kReportedReader = 1;  // the reader number the tab passes on with every card

QString PhotoFolder()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QLatin1String(kPhotoFolder));
}
}  // namespace

ATTUserBasicInfoWidget::ATTUserBasicInfoWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ATTUserBasicInfoWidget>())
{
    m_ui->setupUi(this);
    m_ui->EditPersonID->setValidator(new QRegularExpressionValidator(QRegularExpression(kDigits), this));
    m_ui->EditPersonName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kNamePattern), this));
    m_ui->EditPersonCardPwd->setValidator(new QRegularExpressionValidator(QRegularExpression(kDigits), this));
    m_ui->label_10->hide();
    m_ui->treeDepartment->hide();
    m_ui->cboPersonType->setCurrentIndex(0);
    setTabOrder(m_ui->EditPersonID, m_ui->EditPersonName);
    setTabOrder(m_ui->EditPersonName, m_ui->cboPersonType);
    setTabOrder(m_ui->cboPersonType, m_ui->EditPersonCardPwd);
    setTabOrder(m_ui->EditPersonCardPwd, m_ui->EditPersonCardNO);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(m_ui->EditPersonID), static_cast<QLineEdit*>(m_ui->EditPersonName),
          static_cast<QLineEdit*>(m_ui->EditPersonCardNO)})
        connect(edit, &QLineEdit::textChanged, this, &ATTUserBasicInfoWidget::OnEditChanged);
    connect(m_ui->dateTimeStartTm, &QDateTimeEdit::dateTimeChanged, this,
            &ATTUserBasicInfoWidget::OnCalendarDateChanged);
    connect(m_ui->dateTimeEndTm, &QDateTimeEdit::dateTimeChanged, this,
            &ATTUserBasicInfoWidget::OnCalendarDateChanged);
    connect(m_ui->cboPersonDeps, &Lumenkit::VNComboBox::SignalMousePress, this,
            &ATTUserBasicInfoWidget::OnSelectComboxDepartment);
    connect(m_ui->cboPersonType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ATTUserBasicInfoWidget::OnSelUserTypeCboItem);
    connect(m_ui->treeDepartment, &DepTreeWidget::sgnClickDepItem, this,
            &ATTUserBasicInfoWidget::OnClickDepartmentTreeItem);
    // Department names are the longest values of the form: the box takes the free cell beside it
    // too (the form's .ui spans it over two columns); a name longer still shows cut with an ellipsis,
    // the whole name as tooltip.
    ElidedLineEdit::InstallIn(m_ui->cboPersonDeps);
    m_ui->treeDepartment->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_ui->treeDepartment->hide();
    BuildPhotoAndSource();
}

void ATTUserBasicInfoWidget::BuildPhotoAndSource()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    m_photo = new Lumenkit::VNPersonImage(this);
    m_photo->setObjectName(QStringLiteral("lblPersonPic"));
    m_photo->setFixedSize(kPhotoWidth, kPhotoHeight);
    m_photo->ShowVisitorCaptureBtn(false);
    m_photo->ShowIDCardBtn(false);
    grid->addWidget(m_photo, 0, kPhotoColumn, kPhotoRows, 1, Qt::AlignTop | Qt::AlignHCenter);
    m_photoTip = new QLabel(tr("Image size:0 ~ 100KB"), this);
    m_photoTip->setObjectName(QStringLiteral("lblPersonPicTip"));
    grid->addWidget(m_photoTip, kPhotoRows, kPhotoColumn, Qt::AlignTop | Qt::AlignHCenter);
    m_cardSource = new Lumenkit::VNComboBox(this);
    m_cardSource->setObjectName(QStringLiteral("SelectCardIDType"));
    m_cardSource->setEditable(true);
    m_cardSource->addItems({tr("Readding Card"), tr("Controller")});
    // At least as wide as its longest choice in this font, so that no choice is cut.
    int textWidth = 0;
    for (int i = 0; i < m_cardSource->count(); ++i)
        textWidth =
            std::max(textWidth, m_cardSource->fontMetrics().horizontalAdvance(m_cardSource->itemText(i)));
    m_cardSource->setFixedSize(std::max(kSourceWidth, textWidth + kSourceTextMargin), kSourceHeight);
    // The editable box would otherwise show the end of its text.
    connect(m_cardSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (QLineEdit* edit = m_cardSource->lineEdit()) edit->setCursorPosition(0);
    });
    if (QLineEdit* edit = m_cardSource->lineEdit()) edit->setCursorPosition(0);
    grid->addWidget(m_cardSource, 3, 2);
    m_idReader = new Pellix::ChinaIDPellix(this);
    m_readCardTimer = new QTimer(this);
    m_probeTimer = new QTimer(this);
    m_ui->EditPersonCardNO->installEventFilter(this);
    BuildReaderTree();
    connect(m_photo, &Lumenkit::VNPersonImage::SignalClickUploadPicBtn, this,
            &ATTUserBasicInfoWidget::OnClickUploadPicBtn);
    connect(m_photo, &Lumenkit::VNPersonImage::SignalCameraBtnClick, this,
            &ATTUserBasicInfoWidget::OnClickCaptureUploadPicBtn);
    connect(m_photo, &Lumenkit::VNPersonImage::SignalIDCardBtnClick, this,
            &ATTUserBasicInfoWidget::OnClickReadIDCardBtn);
    connect(m_cardSource, QOverload<int>::of(&QComboBox::activated), this,
            &ATTUserBasicInfoWidget::OnSelectReadCard);
    connect(this, &ATTUserBasicInfoWidget::sgnclickEdit, this, &ATTUserBasicInfoWidget::OnClickEdit);
    connect(m_readCardTimer, &QTimer::timeout, this, &ATTUserBasicInfoWidget::OnTimerReadCard);
    connect(m_probeTimer, &QTimer::timeout, this, &ATTUserBasicInfoWidget::OnUpdateCardReadding);
    connect(this, &ATTUserBasicInfoWidget::sgnCollerReadCardID, this,
            &ATTUserBasicInfoWidget::OnCollerReadCardID);
    connect(this, &ATTUserBasicInfoWidget::SignalCardComing, this, &ATTUserBasicInfoWidget::OnSlotCardComing);
}

void ATTUserBasicInfoWidget::BuildReaderTree()
{
    // Lies over the form, outside the grid, under the card source combo while it is shown.
    m_readerTree = new QTreeWidget(this);
    m_readerTree->setObjectName(QStringLiteral("treeController"));
    ATTReaderTreeBuilder::SetupTree(m_readerTree);
    connect(m_readerTree, &QTreeWidget::itemClicked, this,
            &ATTUserBasicInfoWidget::OnClickControllerTreeItem);
}

void ATTUserBasicInfoWidget::SetDeskDevices(CorvModel::ACSTreeModelExpand* treeExpand,
                                            CorvLogic::IDeviceManager* devices, Pellix::CardIssuer* issuer,
                                            CorvLogic::IAlarmManager* alarms)
{
    if (m_alarmManager && m_alarmManager != alarms) StopObserving();
    m_treeExpand = treeExpand;
    m_deviceManager = devices;
    m_issuer = issuer;
    m_alarmManager = alarms;
}

ATTUserBasicInfoWidget::~ATTUserBasicInfoWidget()
{
    // Waits for a call in flight, so that the host never calls a destroyed tab.
    StopObserving();
}

QDateTime ATTUserBasicInfoWidget::DefaultValidStart()
{
    return QDateTime(kwl::Clock::Today(), QTime(0, 0, 0));
}

QDateTime ATTUserBasicInfoWidget::DefaultValidEnd()
{
    return QDateTime(kwl::Clock::Today().addYears(kValidityYears), QTime(23, 59, 59));
}

void ATTUserBasicInfoWidget::Init(CorvModel::ACSUserDataManager* manager, bool chinese)
{
    m_manager = manager;
    m_chinese = chinese;
    m_photo->ShowIDCardBtn(chinese);
    m_ui->treeDepartment->m_bEditing = false;
    m_ui->treeDepartment->m_bSearchBar = false;
    if (manager) m_ui->treeDepartment->Init(manager, 1);
    SetCardNumberValidator();
}

void ATTUserBasicInfoWidget::SetCardNumberValidator()
{
    const bool hex = m_manager && m_manager->GetCardShowMaxLenth() == kHexCardLength;
    m_ui->EditPersonCardNO->setValidator(new QRegularExpressionValidator(
        QRegularExpression(hex ? kHexDigits : kDigits), m_ui->EditPersonCardNO));
}

void ATTUserBasicInfoWidget::SetPersonInfo(const CorvModel::_PERSON& person)
{
    SetCardNumberValidator();
    m_stored = person;
    HideReaderTree();
    m_ui->treeDepartment->hide();
    m_department = CorvModel::_DepartmentnodeInfo();
    m_ui->dateTimeStartTm->setDateRange(kFirstDate, kLastDate);
    m_ui->dateTimeEndTm->setDateRange(kFirstDate, kLastDate);
    m_ui->EditPersonCardNO->setMaxLength(kMaxCardInput);
    m_sourcePhoto.clear();
    m_personCode = person.uPersonCode;
    m_storedNumber = person.strPersonID;
    ProbeIssuer();
    m_probeTimer->start(kProbeMs);
    m_openOnNextPress = true;
    m_ui->EditPersonID->clear();
    if (m_personCode != 0) {
        m_ui->EditPersonID->setText(person.strPersonID);
        ShowValidity(person.dtValidStart, person.dtValidEnd);
        m_photoName = person.strPhoto;
    } else {
        ShowValidity(DefaultValidStart(), DefaultValidEnd());
        m_photoName.clear();
    }
    ShowDepartment(person.uDepartmentID);
    m_cardFieldOpen = person.strCardNumber.isEmpty();
    m_ui->EditPersonCardNO->setReadOnly(!m_cardFieldOpen);
    m_ui->EditPersonCardNO->setEnabled(m_cardFieldOpen && !m_controllerMode);
    m_ui->EditPersonCardNO->setText(m_cardFieldOpen || !m_manager
                                        ? QString()
                                        : m_manager->GetShowCardNumber(person.strCardNumber).toUpper());
    m_cardSource->setVisible(m_cardFieldOpen);
    if (m_cardFieldOpen) ShowCardPlaceholder();
    m_ui->EditPersonName->setText(person.strName);
    m_ui->cboPersonType->setCurrentIndex(person.iPersonType == 1 ? 1 : 0);
    m_photoTip->setText(tr("Image size:0 ~ 100KB"));
    ShowPhoto(person.strPhoto.isEmpty() ? QString() : PhotoFolder() + person.strPhoto);
    m_ui->EditPersonCardPwd->setText(person.strCardPassword);
    UpdateDayCount();
    FillReaderTree();
}

void ATTUserBasicInfoWidget::ShowValidity(const QDateTime& start, const QDateTime& end)
{
    const QSignalBlocker blockStart(m_ui->dateTimeStartTm);
    const QSignalBlocker blockEnd(m_ui->dateTimeEndTm);
    m_ui->dateTimeStartTm->setDateTime(start.isValid() ? start : DefaultValidStart());
    m_ui->dateTimeEndTm->setDateTime(end.isValid() ? end : DefaultValidEnd());
}

void ATTUserBasicInfoWidget::ShowDepartment(uint32_t departmentId)
{
    m_departmentId = departmentId;
    CorvModel::_DepartmentnodeInfo record;
    QString name;
    if (m_manager && m_manager->GetDepartmentByDepID(departmentId, record)) {
        m_department = record;
        for (int level = 4; level >= 0 && name.isEmpty(); --level) name = record.strLevelName[level];
    }
    m_ui->cboPersonDeps->setEditText(name);
    if (QLineEdit* edit = m_ui->cboPersonDeps->lineEdit()) edit->setCursorPosition(0);
}

// --- Input ----------------------------------------------------------------------------------

void ATTUserBasicInfoWidget::FilterNumberField(QLineEdit* field, const QString& text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    field->setText(ok && value != 0 ? QString::number(value) : QString());
}

void ATTUserBasicInfoWidget::FilterCardField(const QString& text)
{
    if (m_manager && m_manager->GetCardShowType() == kDecimalCardDisplay) {
        FilterNumberField(m_ui->EditPersonCardNO, text);
        return;
    }
    if (text.compare(QLatin1String(kAllOnes), Qt::CaseInsensitive) == 0)
        m_ui->EditPersonCardNO->setText(QStringLiteral("FFFFFFFE"));
    else if (text.compare(QLatin1String(kAllZeros), Qt::CaseInsensitive) == 0)
        m_ui->EditPersonCardNO->setText(QStringLiteral("00000001"));
    else
        m_ui->EditPersonCardNO->setText(text.toUpper());
}

void ATTUserBasicInfoWidget::OnEditChanged(QString text)
{
    if (text.isEmpty() || m_filtering) return;
    auto* field = qobject_cast<QLineEdit*>(sender());
    if (!field) return;
    m_filtering = true;
    const int cursor = field->cursorPosition();
    if (field == m_ui->EditPersonName)
        field->setText(Lumenkit::CommonFun::GetLocal8BitValidByteLenString(text, kNameMaxBytes));
    else if (field == m_ui->EditPersonID)
        FilterNumberField(field, text);
    else if (field == m_ui->EditPersonCardNO)
        FilterCardField(text);
    field->setCursorPosition(qMin(cursor, field->text().size()));
    m_filtering = false;
}

void ATTUserBasicInfoWidget::OnCalendarDateChanged(QDateTime /*date*/)
{
    auto* editor = qobject_cast<QDateTimeEdit*>(sender());
    if (m_ui->dateTimeStartTm->dateTime().toMSecsSinceEpoch() >=
        m_ui->dateTimeEndTm->dateTime().toMSecsSinceEpoch()) {
        ATTCommon::AddTextNotification(tr("Over time is larger than startting time."));
        CorvModel::_PERSON stored;
        if (m_personCode != 0 && m_manager) m_manager->GetPersonByID(m_personCode, stored);
        const bool isStart = editor == m_ui->dateTimeStartTm;
        QDateTime restore = isStart ? DefaultValidStart() : DefaultValidEnd();
        if (m_personCode != 0) restore = isStart ? stored.dtValidStart : stored.dtValidEnd;
        if (editor) {
            const QSignalBlocker block(editor);
            editor->setDateTime(restore);
        }
    }
    UpdateDayCount();
}

void ATTUserBasicInfoWidget::UpdateDayCount()
{
    const QDateTime start = m_ui->dateTimeStartTm->dateTime();
    const QDateTime end = m_ui->dateTimeEndTm->dateTime();
    qint64 days = start.date().daysTo(end.date());
    if (end.time() < start.time()) --days;
    if (end.time() > start.time()) ++days;
    days = qMax<qint64>(0, days);
    m_ui->lblInterval->setText(QString::number(days));
    m_ui->label_13->setText(days > 1 ? tr("Days") : tr("Day"));
}

// --- Department picker ----------------------------------------------------------------------

// The person type is read when the person is saved; a change needs nothing now.
void ATTUserBasicInfoWidget::OnSelUserTypeCboItem(int /*index*/) {}

void ATTUserBasicInfoWidget::OnSelectComboxDepartment()
{
    QWidget* tree = m_ui->treeDepartment;
    if (tree->isVisible()) {
        tree->hide();
        return;
    }
    const QPoint below = m_ui->cboPersonDeps->mapToGlobal(QPoint(0, m_ui->cboPersonDeps->height()));
    tree->setGeometry(below.x(), below.y(), m_ui->cboPersonDeps->width(), kTreeHeight);
    tree->show();
    tree->raise();
}

void ATTUserBasicInfoWidget::OnClickDepartmentTreeItem(ulong uDepID)
{
    if (uDepID == 0 || !m_manager) return;
    CorvModel::_DepartmentnodeInfo record;
    if (!m_manager->GetDepartmentByDepID(static_cast<uint32_t>(uDepID), record)) return;
    m_department = record;
    m_departmentId = static_cast<uint32_t>(uDepID);
    const int level = qBound(1, record.iLevel, 5);
    m_ui->cboPersonDeps->setEditText(record.strLevelName[level - 1]);
    if (QLineEdit* edit = m_ui->cboPersonDeps->lineEdit()) edit->setCursorPosition(0);
    m_ui->treeDepartment->hide();
}

void ATTUserBasicInfoWidget::HideDepartmentTree()
{
    m_ui->treeDepartment->hide();
}

void ATTUserBasicInfoWidget::mousePressEvent(QMouseEvent* event)
{
    HideDepartmentTree();
    HideReaderTree();
    QWidget::mousePressEvent(event);
}

void ATTUserBasicInfoWidget::StopCardRead()
{
    m_cardFieldOpen = true;
    m_readCardTimer->stop();
    if (m_issuer) m_issuer->StopReadCard();
    m_issuerOpened = false;
    m_photoName.clear();
    HideDepartmentTree();
    m_probeTimer->stop();
}

// --- Collecting the record ------------------------------------------------------------------

void ATTUserBasicInfoWidget::ShowFieldMessage(QWidget* field, const QString& text)
{
    if (isVisible()) {
        QToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
        ATTCommon::AddTextNotification(text);
        return;
    }
    ATTCommon::AddTextNotification(text);
}

bool ATTUserBasicInfoWidget::CheckCardPassword(const CorvModel::_PERSON& person)
{
    const QString password = person.strCardPassword;
    QString storedPassword;
    if (m_personCode != 0 && m_manager) {
        CorvModel::_PERSON stored;
        m_manager->GetPersonByID(m_personCode, stored);
        storedPassword = stored.strCardPassword;
    }
    if (password.isEmpty() || (!storedPassword.isEmpty() && password == storedPassword)) return true;
    if (storedPassword.isEmpty() && m_manager->CheckOpenDoorPwdIsMaxCount()) {
        ATTCommon::AddTextNotification(tr("The max count of openning door password is 500."));
        return false;
    }
    if (m_manager->CheckOpenDoowPwdIsExist(password)) {
        ATTCommon::AddTextNotification(tr("The password is existted."));
        return false;
    }
    return true;
}

bool ATTUserBasicInfoWidget::GetPersonInfo(CorvModel::_PERSON& person)
{
    if (!m_manager) return false;
    person = m_stored;
    if (m_ui->EditPersonID->text().trimmed().isEmpty()) {
        ShowFieldMessage(m_ui->EditPersonID, tr("Input ID"));
        return false;
    }
    // A new person takes the host's next free code, which the store keeps when it adds him.
    person.uPersonCode = m_personCode != 0 ? m_personCode : m_manager->GetTableAutoIncrementID(0);
    person.strPersonID = m_ui->EditPersonID->text().trimmed();
    person.strName = m_ui->EditPersonName->text().trimmed();
    if (person.strName.isEmpty()) {
        ShowFieldMessage(m_ui->EditPersonName, tr("Input name of person please."));
        return false;
    }
    if ((m_personCode == 0 || person.strPersonID != m_storedNumber) &&
        m_manager->bCheckPersonIDIsExist(person.strPersonID)) {
        ATTCommon::AddTextNotification(tr("The ID has existted."));
        return false;
    }
    person.uDepartmentID = m_departmentId;
    const QString cardText = m_ui->EditPersonCardNO->text().trimmed();
    const bool placeholder = cardText == tr("It's successful to connect card readding.") ||
                             cardText == tr("It's failure to connect card readding.");
    if (m_cardFieldOpen)
        person.strCardNumber = cardText.isEmpty() || placeholder
                                   ? QString()
                                   : m_manager->GetActualCardNumber(cardText).toUpper();
    if (!person.strCardNumber.isEmpty() && m_manager->bCheckCardIsExist(m_personCode, person.strCardNumber)) {
        ATTCommon::AddTextNotification(tr("The number of card has existted."));
        return false;
    }
    person.iPersonType = m_ui->cboPersonType->currentIndex();
    person.strPhoto = m_photoName;
    person.dtValidStart = m_ui->dateTimeStartTm->dateTime();
    person.dtValidEnd = m_ui->dateTimeEndTm->dateTime();
    person.strCardPassword = m_ui->EditPersonCardPwd->text();
    if (!CheckCardPassword(person)) return false;
    if (!m_sourcePhoto.isEmpty()) {
        QString stored;
        // A photo that cannot be stored leaves the person with the photo he had.
        person.strPhoto = StorePhoto(stored) ? stored : m_stored.strPhoto;
        m_photoName = person.strPhoto;
        m_sourcePhoto.clear();
    }
    return true;
}

// --- Card number from the desk issuer -------------------------------------------------------

void ATTUserBasicInfoWidget::ProbeIssuer()
{
    QString port;
    if (m_issuer && m_issuer->FindReadCardDevice(port)) m_issuerOpened = m_issuer->OpenReadCardDevice(port);
}

void ATTUserBasicInfoWidget::ShowCardPlaceholder()
{
    const QString status = m_issuerOpened ? tr("It's successful to connect card readding.")
                                          : tr("It's failure to connect card readding.");
    m_ui->EditPersonCardNO->setPlaceholderText(status);
    // The status is longer than the field, which shows it cut: the whole text stays at hand.
    m_ui->EditPersonCardNO->setToolTip(status);
}

bool ATTUserBasicInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->EditPersonCardNO && event->type() == QEvent::MouseButtonPress)
        emit sgnclickEdit(m_ui->EditPersonCardNO->text());
    return QWidget::eventFilter(watched, event);
}

void ATTUserBasicInfoWidget::OnClickEdit(QString strText)
{
    if (!m_cardFieldOpen || m_controllerMode || !m_manager) return;
    const int maxLength = m_manager->GetCardShowMaxLenth();
    if (strText.size() > maxLength) m_ui->EditPersonCardNO->clear();
    m_ui->EditPersonCardNO->setMaxLength(maxLength);
    // Probed at every press while nothing is being read, so that an issuer connected later (or
    // found by the periodic probe in between) is opened before reading starts.
    if (m_openOnNextPress || !m_readCardTimer->isActive()) ProbeIssuer();
    m_openOnNextPress = false;
    StartDesktopCardRead();
}

void ATTUserBasicInfoWidget::StartDesktopCardRead()
{
    if (!m_issuerOpened || !m_issuer) return;
    if (m_issuer->GetSendCardType() != kCpuCard) {
        m_issuer->SendSuccessPrompt();
        // The issuer needs this pause between its prompt and the read order.
        QThread::msleep(kPromptWaitMs);
        m_issuer->SendReadCardOrder();
    }
    m_ui->EditPersonCardNO->clear();
    m_readCardTimer->start(kPollMs);
    m_issuerOpened = false;
}

void ATTUserBasicInfoWidget::OnTimerReadCard()
{
    QString card;
    if (m_issuer && m_manager && m_issuer->ReadIDICCardNo(card) && !card.isEmpty())
        m_ui->EditPersonCardNO->setText(m_manager->GetShowCardNumber(card));
}

void ATTUserBasicInfoWidget::OnUpdateCardReadding()
{
    ProbeIssuer();
    if (m_ui->EditPersonCardNO->text().isEmpty()) ShowCardPlaceholder();
    m_issuerOpened = false;
}

void ATTUserBasicInfoWidget::OnSelectReadCard(int index)
{
    if (index == SourceController) {
        m_readCardTimer->stop();
        m_probeTimer->stop();
        if (m_issuer) m_issuer->StopReadCard();
        m_ui->EditPersonCardNO->clear();
        m_ui->EditPersonCardNO->setEnabled(false);
        ShowReaderTree();
        m_controllerMode = true;
        return;
    }
    StopObserving();
    m_probeTimer->start(kProbeMs);
    m_openOnNextPress = true;
    m_ui->EditPersonCardNO->clear();
    m_ui->EditPersonCardNO->setEnabled(true);
    HideReaderTree();
    m_controllerMode = false;
}

// --- Card number from a controller reader ---------------------------------------------------

void ATTUserBasicInfoWidget::FillReaderTree()
{
    ATTReaderTreeBuilder builder(m_deviceManager, m_treeExpand, m_manager,
                                 ATTReaderTreeBuilder::CardSettings());
    builder.FillReaderTree(m_readerTree);
}

void ATTUserBasicInfoWidget::ShowReaderTree()
{
    const QPoint below = m_cardSource->mapTo(this, QPoint(0, m_cardSource->height()));
    // As wide as the combo, or as its longest device or reader name when that is wider.
    const int width = qMin(qMax(m_cardSource->width(), ATTReaderTreeBuilder::ContentWidth(m_readerTree)),
                           this->width() - below.x());
    m_readerTree->setGeometry(below.x(), below.y(), width, height() / 3);
    m_readerTree->show();
    m_readerTree->raise();
}

void ATTUserBasicInfoWidget::HideReaderTree()
{
    m_readerTree->hide();
}

void ATTUserBasicInfoWidget::OnClickControllerTreeItem(QTreeWidgetItem* item, int /*column*/)
{
    if (!item) return;
    const int64_t device = item->data(0, ReaderTreeDeviceRole).toLongLong();
    const int reader = item->data(0, ReaderTreeReaderRole).toInt();
    // A device, sub-control or door is a source of its own only on a device that reads cards
    // itself; any reader can be chosen.
    if (!item->parent() || reader < 1) {
        if (!m_deviceManager ||
            m_deviceManager->GetDeviceType(device) != ATTReaderTreeBuilder::kAttendanceDevice)
            return;
    }
    m_deviceId = device;
    m_readerId = reader;
    m_cardSource->setEditText(item->text(0));
    if (QLineEdit* edit = m_cardSource->lineEdit()) edit->setCursorPosition(0);
    HideReaderTree();
    m_cardSource->setFocus();
    emit sgnCollerReadCardID();
}

void ATTUserBasicInfoWidget::OnCollerReadCardID()
{
    if (m_readerId == kNoReader) {
        ATTCommon::AddTextNotification(tr("Select Readding."));
        return;
    }
    if (m_alarmManager) m_alarmManager->AddObserver(this);
}

void ATTUserBasicInfoWidget::StopObserving()
{
    if (m_alarmManager) m_alarmManager->RemoveObserver(this);
}

int ATTUserBasicInfoWidget::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    QString card;
    if (ATTControllerCardEvent::Match(msg, m_deviceId, m_readerId, card) && !card.isEmpty())
        emit SignalCardComing(kReportedReader, card);
    return 0;
}

int ATTUserBasicInfoWidget::NotifyResponse(const CorvLogic::LogicMessage* /*msg*/)
{
    return 0;
}

void ATTUserBasicInfoWidget::OnSlotCardComing(int /*iReadID*/, QString strCard)
{
    // Only for a person without a card, and not for a card that arrives after the source went
    // back to the desk issuer.
    if (m_cardSource->isHidden() || !m_controllerMode || !m_manager) return;
    m_ui->EditPersonCardNO->setText(m_manager->GetShowCardNumber(strCard));
}

// --- Photo ----------------------------------------------------------------------------------

QString ATTUserBasicInfoWidget::PhotoTimeStamp(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(t.hour())
        .arg(t.minute())
        .arg(t.second());
}

void ATTUserBasicInfoWidget::ShowPhoto(const QString& path)
{
    QPixmap picture;
    if (path.isEmpty() || !picture.load(path)) picture.load(QLatin1String(kDefaultPhoto));
    if (picture.isNull()) {
        // The skin's placeholder is missing: a plain frame rather than another person's photo.
        picture = QPixmap(kPhotoWidth, kPhotoHeight);
        picture.fill(QColor(0xF2, 0xF4, 0xF6));
    }
    m_photo->SetPersonImage(picture);
}

void ATTUserBasicInfoWidget::SetPendingPhoto(const QString& source, const QString& suffix)
{
    m_sourcePhoto = source;
    m_photoName = QStringLiteral("pic_") + PhotoTimeStamp(kwl::Clock::Now()) + QLatin1Char('.') + suffix;
    ShowPhoto(source);
}

bool ATTUserBasicInfoWidget::TakePhotoFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.size() == 0) return false;
    if (file.size() > kMaxPhotoBytes) {
        ATTCommon::AddTextNotification(tr("The size of file is smaller than 120KB."));
        return false;
    }
    SetPendingPhoto(file.absoluteFilePath(), file.suffix());
    return true;
}

void ATTUserBasicInfoWidget::OnClickUploadPicBtn()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Select one or more files to open"),
                                                            QString(), tr("Images (*.jpg)"));
    if (!files.isEmpty()) TakePhotoFile(files.first());
}

void ATTUserBasicInfoWidget::OnClickCaptureUploadPicBtn()
{
    Lumenkit::CCapturePhotoDlg dialog(this);
    dialog.Init();
    const bool taken = dialog.exec() == QDialog::Accepted;
    dialog.UnInit();
    if (taken) {
        QDir().mkpath(PhotoFolder());
        const QString path = ATTCommon::JoinPath(PhotoFolder(), QLatin1String(kCameraFile));
        if (!dialog.GetCutPhoto().isNull() && dialog.GetCutPhoto().save(path))
            SetPendingPhoto(path, QLatin1String(kJpeg));
    }
    m_ui->EditPersonName->setFocus();
}

void ATTUserBasicInfoWidget::OnClickReadIDCardBtn()
{
    Pellix::_ChinaIDPerson card;
    card.dtBirthday = kCardBirthdayPreset;
    const int result = m_idReader->ReadIDCard(card);
    if (result != Pellix::ChinaIDSuccess) {
        static const char* const kTexts[] = {"",
                                             QT_TR_NOOP("load dll failed!"),
                                             QT_TR_NOOP("resolve dll function failed!"),
                                             QT_TR_NOOP("not found device!"),
                                             QT_TR_NOOP("not get samid!"),
                                             QT_TR_NOOP("not Authenticate card!"),
                                             QT_TR_NOOP("not found card!")};
        const bool known = result > 0 && result < static_cast<int>(sizeof(kTexts) / sizeof(kTexts[0]));
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"),
                                             known ? tr(kTexts[result]) : tr("open device failed!"),
                                             RUZAR::KWMessageBox::Yes);
        return;
    }
    const QString absoluteFolder =
        CorvModel::GetConfigPath::instance()->GetAbsolutePath(QLatin1String(kPhotoFolderName));
    if (!card.strPhotoPath.isEmpty() && QFileInfo::exists(card.strPhotoPath) &&
        QDir(absoluteFolder).exists()) {
        QImage picture(card.strPhotoPath);
        if (!picture.isNull() && picture.width() < kSmallCardPhoto) {
            const QImage larger = picture.scaled(picture.size() * kCardPhotoScale);
            if (!larger.isNull()) picture = larger;
        }
        const QString path = PhotoFolder() + QLatin1String(kIDCardFile);
        if (!picture.isNull() && picture.save(path, "JPEG")) SetPendingPhoto(path, QLatin1String(kJpeg));
    }
    m_ui->EditPersonName->setText(card.strName);
    emit SignalGetPersonIDEvent(card.strCertificateNumber, card.strAddress, card.dtBirthday, card.iSex,
                                card.strNation);
    m_ui->EditPersonName->setFocus();
}

bool ATTUserBasicInfoWidget::CopyPhotoFile(const QString& source, QString target)
{
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target || QFileInfo::exists(target)) return true;
    if (!QFileInfo::exists(source)) return false;
    return QFile::copy(source, target);
}

bool ATTUserBasicInfoWidget::StorePhoto(QString& storedName)
{
    const QString folder = PhotoFolder();
    QString name = m_photoName;
    // Two stamps can read alike (1:11:05 and 11:01:05): a name in use gets a number, so that no
    // person is shown another's photo.
    const QFileInfo asGiven(name);
    for (int n = 1; QFileInfo::exists(ATTCommon::JoinPath(folder, name)); ++n)
        name = QStringLiteral("%1_%2.%3").arg(asGiven.completeBaseName()).arg(n).arg(asGiven.suffix());
    if (!QDir().mkpath(folder) || !CopyPhotoFile(m_sourcePhoto, ATTCommon::JoinPath(folder, name))) {
        ATTCommon::AddTextNotification(tr("Failed to store the photo."));
        return false;
    }
    storedName = name;
    return true;
}

}  // namespace Horalux
