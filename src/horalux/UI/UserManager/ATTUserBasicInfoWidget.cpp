#include "ATTUserBasicInfoWidget.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QToolTip>

#include "ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/CommonFun.h"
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
    connect(m_ui->treeDepartment, &DepTreeWidget::sgnClickDepItem, this,
            &ATTUserBasicInfoWidget::OnClickDepartmentTreeItem);
    m_ui->treeDepartment->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_ui->treeDepartment->hide();
}

ATTUserBasicInfoWidget::~ATTUserBasicInfoWidget() = default;

QDateTime ATTUserBasicInfoWidget::DefaultValidStart()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0, 0));
}

QDateTime ATTUserBasicInfoWidget::DefaultValidEnd()
{
    return QDateTime(QDate::currentDate().addYears(kValidityYears), QTime(23, 59, 59));
}

void ATTUserBasicInfoWidget::Init(CorvModel::ACSUserDataManager* manager, bool /*chinese*/)
{
    m_manager = manager;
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
    m_ui->treeDepartment->hide();
    m_department = CorvModel::_DepartmentnodeInfo();
    m_ui->dateTimeStartTm->setDateRange(kFirstDate, kLastDate);
    m_ui->dateTimeEndTm->setDateRange(kFirstDate, kLastDate);
    m_ui->EditPersonCardNO->setMaxLength(kMaxCardInput);
    m_personCode = person.uPersonCode;
    m_storedNumber = person.strPersonID;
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
    m_ui->EditPersonCardNO->setEnabled(m_cardFieldOpen);
    m_ui->EditPersonCardNO->setText(m_cardFieldOpen || !m_manager
                                        ? QString()
                                        : m_manager->GetShowCardNumber(person.strCardNumber).toUpper());
    m_ui->EditPersonName->setText(person.strName);
    m_ui->cboPersonType->setCurrentIndex(person.iPersonType == 1 ? 1 : 0);
    m_ui->EditPersonCardPwd->setText(person.strCardPassword);
    UpdateDayCount();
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
    QWidget::mousePressEvent(event);
}

void ATTUserBasicInfoWidget::StopCardRead()
{
    m_cardFieldOpen = true;
    m_photoName.clear();
    HideDepartmentTree();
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
    if (m_cardFieldOpen)
        person.strCardNumber =
            cardText.isEmpty() ? QString() : m_manager->GetActualCardNumber(cardText).toUpper();
    if (!person.strCardNumber.isEmpty() && m_manager->bCheckCardIsExist(m_personCode, person.strCardNumber)) {
        ATTCommon::AddTextNotification(tr("The number of card has existted."));
        return false;
    }
    person.iPersonType = m_ui->cboPersonType->currentIndex();
    person.strPhoto = m_photoName;
    person.dtValidStart = m_ui->dateTimeStartTm->dateTime();
    person.dtValidEnd = m_ui->dateTimeEndTm->dateTime();
    person.strCardPassword = m_ui->EditPersonCardPwd->text();
    return CheckCardPassword(person);
}

}  // namespace Horalux
