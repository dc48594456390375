#include "ProcessShiftWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "CorvLogic/IAccessControl.h"
#include "Engine/AttendanceCalculator.h"
#include "KWPluginAPI/IVaneManager.h"
#include "Lumenkit/CFloatDialog.h"
#include "ProcessEntryStore.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_ProcessShiftWidget.h"

namespace Horalux {

namespace {
constexpr bool kShowCheckColumn = true;
constexpr bool kShowOperationColumn = false;
constexpr int kRootMinHeight = 956;
constexpr int kScrollReserve = 30;

// Posts a notification on the GUI thread; safe from a job thread.
void PostNotification(const QString& text)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [text]() { RUZAR::KWMessageNotify::AddTextNotification(text); },
        Qt::QueuedConnection);
}
}  // namespace

ProcessShiftWidget::ProcessShiftWidget(QWidget* parent) : KWDialog(parent), ui(new Ui::ProcessShiftWidget)
{
    setObjectName(QStringLiteral("ProcessShiftWidget"));
    m_panel = new Lumenkit::CFloatDialog(parent);
    auto* form = new QWidget(m_panel->GetCentralWidget());
    ui->setupUi(form);
    auto* layout = new QVBoxLayout(m_panel->GetCentralWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    const QString sheet = OwnStyleSheet::Apply(this);
    m_panel->SetCentralWidgetStyle(sheet);
    m_panel->SetFixWidth(kPanelWidth);
    m_panel->hide();
    connect(m_panel.data(), &Lumenkit::CFloatDialog::SignalAnimationFinished, this,
            &ProcessShiftWidget::OnAnimationFinished);
    connect(m_panel.data(), &Lumenkit::CFloatDialog::SignalBtnCloseClicked, this,
            &ProcessShiftWidget::OnBtnCancelClicked);
    connect(ui->m_pBtnOK, &QPushButton::clicked, this, &ProcessShiftWidget::OnBtnOkClicked);
    connect(ui->m_pBtnCancel, &QPushButton::clicked, this, &ProcessShiftWidget::OnBtnCancelClicked);
    if (parent) parent->installEventFilter(this);
}

ProcessShiftWidget::~ProcessShiftWidget()
{
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    delete ui;
}

void ProcessShiftWidget::SetData(CorvModel::ACSUserDataManager* users, CorvLogic::IAccessControl* logic,
                                 int mode, CResourceRegistry* registry)
{
    if (!users || !logic) return;
    m_users = users;
    m_logic = logic;
    m_mode = mode;
    if (!m_registry) m_registry = registry;
    ui->m_pPersonSelect->SetUserManager(users, kShowCheckColumn, kShowOperationColumn);
    ui->stackWgt->setCurrentIndex(mode);
    // Room for the scroll area's margins and its vertical scroll bar.
    const int formWidth = kPanelWidth - kFormMargin - kScrollReserve;
    if (mode == ModeLeaveTrip) {
        ui->m_pLeaveTrip->SetAccessControl(logic);
        ui->m_pLeaveTrip->setFixedWidth(formWidth);
        m_panel->SetTitle(tr("LeaveTrip"));
    } else if (mode == ModeException) {
        ui->m_pExcption->setFixedWidth(formWidth);
        m_panel->SetTitle(tr("Exception Handling"));
    } else {
        return;
    }
    // The chooser above the form must fit without squeezing the form.
    ui->wgtRoot->setMinimumHeight(std::max(kRootMinHeight, ui->layRoot->minimumSize().height()));
    ApplyHandlerName();
}

void ProcessShiftWidget::ApplyHandlerName()
{
    ILoginManager* login = m_registry ? m_registry->GetLoginManager() : nullptr;
    if (!login) return;
    const QString name = QString::fromStdString(login->GetLoginUserName());
    if (name.isEmpty()) return;
    if (m_mode == ModeLeaveTrip)
        ui->m_pLeaveTrip->SetHandler(name);
    else
        ui->m_pExcption->SetHandler(name);
}

void ProcessShiftWidget::Reset()
{
    ui->m_pPersonSelect->Reset();
    ui->m_pExcption->Reset();
    ui->m_pLeaveTrip->Reset();
}

int ProcessShiftWidget::exec()
{
    if (!m_panel) return -1;
    m_pending = PendingNone;
    m_running = true;
    emit signalEnableControl(false);
    m_panel->AnimaShow(true);
    const int result = m_panel->exec();
    m_running = false;
    return result;
}

std::vector<int64_t> ProcessShiftWidget::ChosenPersons() const
{
    QVector<std::string> texts;
    ui->m_pPersonSelect->GetSelectedPersonIds(texts);
    std::vector<int64_t> ids;
    for (const std::string& text : texts) {
        bool ok = false;
        const qlonglong id = QString::fromStdString(text).toLongLong(&ok);
        if (ok) ids.push_back(id);
    }
    return ids;
}

bool ProcessShiftWidget::CheckInput()
{
    QString refusal;
    if (ChosenPersons().empty())
        refusal = tr("Please at least choose one person!");
    else if (m_mode == ModeException && !ui->m_pExcption->CheckTime())
        refusal = tr("The process time must not exceed the current time!");
    else if (m_mode == ModeLeaveTrip && !ui->m_pLeaveTrip->CheckTime())
        refusal = tr("The start time must not early the end time!");
    if (refusal.isEmpty()) return true;
    RUZAR::KWMessageNotify::AddTextNotification(refusal);
    return false;
}

void ProcessShiftWidget::TakeSnapshot()
{
    ProcessInput input;
    input.mode = m_mode;
    input.persons = ChosenPersons();
    if (m_mode == ModeLeaveTrip)
        ui->m_pLeaveTrip->GetRecord(input.leave);
    else
        ui->m_pExcption->GetRecord(input.correction);
    m_input = input;
}

void ProcessShiftWidget::CloseWith(Pending pending)
{
    m_pending = pending;
    if (m_panel->isVisible()) {
        m_panel->AnimaShow(false);
    } else {
        // A panel hidden with its owner slides nowhere: finish as a slide would.
        QMetaObject::invokeMethod(this, &ProcessShiftWidget::OnAnimationFinished, Qt::QueuedConnection);
    }
}

void ProcessShiftWidget::OnBtnOkClicked()
{
    if (!CheckInput()) return;
    TakeSnapshot();
    CloseWith(PendingAccept);
    accept();
}

void ProcessShiftWidget::OnBtnCancelClicked()
{
    const int answer = RUZAR::KWMessageBox::ShowInformation(parentWidget(), tr("Prompt"),
                                                            tr("Are you sure to cancel?"), 0x2400);
    if (answer != RUZAR::KWMessageBox::Ok) return;
    CloseWith(PendingReject);
    reject();
}

void ProcessShiftWidget::OnAnimationFinished()
{
    if (!m_panel || !m_running) return;
    if (m_pending == PendingAccept)
        m_panel->accept();
    else if (m_pending == PendingReject)
        m_panel->reject();
    else
        return;
    m_pending = PendingNone;
    emit signalEnableControl(true);
}

bool ProcessShiftWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool hidden = event->type() == QEvent::Hide || event->type() == QEvent::HideToParent;
    if (watched == parentWidget() && hidden && m_panel && m_running && m_pending == PendingNone) {
        CloseWith(PendingReject);
        reject();
    }
    return false;
}

void ProcessShiftWidget::hideEvent(QHideEvent* event)
{
    KWDialog::hideEvent(event);
    if (m_panel) m_panel->reject();
}

ProcessEntryBuilder ProcessShiftWidget::NewBuilder()
{
    AttendanceCalculator* engine = AttendanceCalculator::GetInstance();
    auto months = [engine](int64_t person, int year, int month, std::vector<CalendarDayRecord>& out) {
        engine->GetPersonMonthDays(person, year, month, out);
    };
    return ProcessEntryBuilder(months, &PostNotification, m_users);
}

void ProcessShiftWidget::GetExceptionDataNew(std::vector<ProcessItem>& out)
{
    NewBuilder().Build(m_input, out);
}

void ProcessShiftWidget::InsertProcessPunches(const ProcessItem& item)
{
    if (!m_logic) return;
    std::vector<PunchRecord> punches = ProcessEntryBuilder::PunchesOf(item);
    if (!punches.empty()) m_logic->AddPunchRecord(punches);
}

std::vector<PeriodInfo> ProcessShiftWidget::GetDayPeriods(int64_t personId, const QDateTime& day)
{
    return NewBuilder().GetDayPeriods(personId, day.date());
}

std::vector<PeriodInfo> ProcessShiftWidget::GetPrevDayPeriods(int64_t personId, const QDateTime& day)
{
    return NewBuilder().GetPrevDayPeriods(personId, day.date());
}

ProcessApplyResult ProcessShiftWidget::ApplyEntries()
{
    std::vector<ProcessItem> items;
    GetExceptionDataNew(items);
    ProcessEntryStore store(m_logic, AttendanceCalculator::GetInstance());
    ProcessApplyResult result;
    result.built = int(items.size());
    for (const ProcessItem& item : items) {
        const bool stored =
            m_input.mode == ModeLeaveTrip ? store.StoreLeaveEntry(item) : store.StoreEntry(item);
        if (!stored) ++result.failed;
    }
    return result;
}

}  // namespace Horalux
