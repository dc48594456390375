/*
 * Edits one shift in memory and hands it back as a ClassDetailInfo. SetClassInfo picks the mode,
 * sizes that mode's table, looks up period names and colours in the cache and lays them on the
 * days; after the user's changes GetClassInfo collects name, mode, count and day ids. The three
 * tables share one stacked widget, and m_mode says which of them takes part. A single count field
 * serves all modes, so its number is saved and swapped when the mode changes. Saving and
 * cancelling are left to the receiver of the two signals.
 */
#include "CAttendanceClassDetail.h"

#include <QRegExpValidator>

#include "CPeriodSelect.h"
#include "Core/AttendanceSetDataManage.h"
#include "Lumenkit/CommonFun.h"
#include "UI/Common/AttEditType.h"
#include "UI/Common/OwnStyleSheet.h"
#include "ui_CAttendanceClassDetail.h"

namespace Horalux {

namespace {
// These numbers are stored as cycleMode and also passed to SetCurrentButton, so they cannot be
// renumbered without the saved shifts and the mode buttons.
constexpr int kModeDaily = 0;
constexpr int kModeWeekly = 1;
constexpr int kModeMonthly = 2;
// The limits are repeated in the validator patterns and label texts below; change them together.
constexpr int kMaxDays = 31;
constexpr int kMaxWeeks = 4;
constexpr int kMaxMonths = 3;
constexpr int kMaxNameBytes = 20;
}  // namespace

CAttendanceClassDetail::CAttendanceClassDetail(QWidget* parent)
    : QWidget(parent), ui(new Ui::CAttendanceClassDetail)
{
    ui->setupUi(this);
    ui->lineDay->setText(QString::number(m_dayCount));
    m_dayValidator =
        new QRegExpValidator(QRegExp(QStringLiteral(R"(([1-9]|[1-2]\d{1}|3[0-1]))")), ui->lineDay);
    m_weekValidator = new QRegExpValidator(QRegExp(QStringLiteral("([1-4])")), ui->lineDay);
    m_monthValidator = new QRegExpValidator(QRegExp(QStringLiteral("([1-3])")), ui->lineDay);
    ui->lineDay->setValidator(m_dayValidator);
    // Needs the validators made above, since OnClassTypeChanged installs one of them. It runs
    // before m_cache is set, so nothing it calls may use the cache.
    ResetEditor();
    connect(ui->btnSave, &QPushButton::clicked, this, &CAttendanceClassDetail::OnBtnSave);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CAttendanceClassDetail::OnBtnCancel);
    connect(ui->lineDay, &QLineEdit::textEdited, this, &CAttendanceClassDetail::OnDayCountEditEnd);
    connect(ui->m_pPeriodList, &CPeriodSelect::SignalPeriodApply, this,
            &CAttendanceClassDetail::OnPeriodApply);
    connect(ui->m_pBtnSelect, &CSelectButton::SignalBtnClicked, this,
            &CAttendanceClassDetail::OnClassTypeChanged);
    m_cache = AttendanceSetDataManage::GetInstance(this);
    connect(m_cache, &AttendanceSetDataManage::SignalAttendancePeriodChange, this,
            &CAttendanceClassDetail::OnAttendancePeriodChange);
    setObjectName(QStringLiteral("CAttendanceClassDetail"));
    OwnStyleSheet::Apply(this);
}

CAttendanceClassDetail::~CAttendanceClassDetail()
{
    // Cut before ui is deleted: the slot uses ui, and QObject would drop the connection by itself
    // only after this destructor has run. Release(this) is the counterpart of GetInstance(this).
    disconnect(m_cache, &AttendanceSetDataManage::SignalAttendancePeriodChange, this,
               &CAttendanceClassDetail::OnAttendancePeriodChange);
    AttendanceSetDataManage::Release(this);
    delete ui;
}

bool CAttendanceClassDetail::eventFilter(QObject*, QEvent*)
{
    return false;
}

void CAttendanceClassDetail::ResetEditor()
{
    m_mode = kModeDaily;
    OnClassTypeChanged(kModeDaily);
    ui->lineClassName->clear();
    // OnClassTypeChanged has just taken the field's old number for a day count. Coming from a
    // monthly shift of 3, it stored 3 in m_dayCount and wrote 3 back, so the field and the
    // counters are set after it.
    ui->lineDay->setText(QString::number(kMaxDays));
    ui->m_pBtnSelect->SetCurrentButton(kModeDaily);
    ui->m_pTableDay->Clear();
    ui->m_pTableWeek->Clear();
    ui->m_pTableMonth->Clear();
    m_days.clear();
    m_dayCount = kMaxDays;
    m_weekCount = 1;
    m_monthCount = 1;
    m_classId.clear();
}

// Swaps the count field between modes: the number shown goes to the counter of the mode being
// left, then the new mode's counter is shown. Daily 15, then weekly, then daily again gives 15.
// The tables are not resized, because setText does not emit textEdited, so their laid periods
// stay.
void CAttendanceClassDetail::OnClassTypeChanged(int type)
{
    const int leaving = ui->lineDay->text().toInt();
    if (m_mode == kModeDaily)
        m_dayCount = leaving;
    else if (m_mode == kModeWeekly)
        m_weekCount = leaving;
    else if (m_mode == kModeMonthly)
        m_monthCount = leaving;
    int count = 0;
    if (type == kModeDaily) {
        m_mode = kModeDaily;
        ui->lblDay->setText(tr("Day(1-31 days)"));
        ui->stackedWidget->setCurrentWidget(ui->pageTableDay);
        count = std::min(m_dayCount, kMaxDays);
    } else if (type == kModeWeekly) {
        m_mode = kModeWeekly;
        ui->lblDay->setText(tr("Week (1-4 Weeks)"));
        ui->stackedWidget->setCurrentWidget(ui->pageTableWeek);
        count = std::min(m_weekCount, kMaxWeeks);
    } else if (type == kModeMonthly) {
        m_mode = kModeMonthly;
        ui->lblDay->setText(tr("Month (1-3 Months)"));
        ui->stackedWidget->setCurrentWidget(ui->pageTableMonth);
        count = std::min(m_monthCount, kMaxMonths);
    } else {
        // An unknown type leaves the mode, the page and the field as they were.
        return;
    }
    ui->lineDay->setText(QString::number(count));
    UpdateCountValidator();
}

void CAttendanceClassDetail::UpdateCountValidator()
{
    ui->lineDay->setValidator(m_mode == kModeWeekly    ? m_weekValidator
                              : m_mode == kModeMonthly ? m_monthValidator
                                                       : m_dayValidator);
}

// Runs on each edit by the user, but not on setText. The validators let an emptied field through,
// and it counts as 0: emptying the field in one go and typing 15 resizes the daily table to 0, 1
// and then 15 days.
void CAttendanceClassDetail::OnDayCountEditEnd(const QString& text)
{
    const int n = text.toInt();
    if (m_mode == kModeDaily) {
        ui->m_pTableDay->SetDayCount(n);
        m_dayCount = n;
    } else if (m_mode == kModeWeekly) {
        ui->m_pTableWeek->SetWeekCount(n);
        m_weekCount = n;
    } else if (m_mode == kModeMonthly) {
        ui->m_pTableMonth->SetMonthCount(n);
        m_monthCount = n;
    }
}

// The order matters: first the mode, which chooses the table, then its size, then the periods.
// Resizing the daily table discards what was laid, and its ShowPeriods stops at the current size.
void CAttendanceClassDetail::SetClassInfo(const ClassDetailInfo& rec)
{
    m_classId = rec.id;
    ui->lineClassName->setText(QString::fromStdString(rec.name));
    const int m = rec.cycleMode;
    ui->m_pBtnSelect->SetCurrentButton(m);
    OnClassTypeChanged(m);
    LoadDayPeriods(rec);
    // Setting the text does not run OnDayCountEditEnd, so the table is sized explicitly below.
    ui->lineDay->setText(QString::number(rec.cycleCount));
    if (m == kModeDaily)
        ui->m_pTableDay->SetDayCount(rec.cycleCount);
    else if (m == kModeWeekly)
        ui->m_pTableWeek->SetWeekCount(rec.cycleCount);
    else if (m == kModeMonthly)
        ui->m_pTableMonth->SetMonthCount(rec.cycleCount);
    // Before the days are looked up: the period list is loaded by its first user.
    ui->m_pPeriodList->AttachPeriodModel();
    // A nameless record, such as a newly added shift, keeps its days in m_days without having them
    // laid here.
    if (!rec.name.empty()) {
        RefreshDayPeriods();
        ShowDayPeriods();
    }
}

void CAttendanceClassDetail::LoadDayPeriods(const ClassDetailInfo& rec)
{
    m_days.clear();
    // Name and colour stay empty and -1 until RefreshDayPeriods finds the period in the cache.
    for (const std::string& id : rec.periodIds) m_days.push_back(ClassDayPeriod{id, std::string(), -1});
}

void CAttendanceClassDetail::RefreshDayPeriods()
{
    if (!m_cache) return;
    for (ClassDayPeriod& day : m_days) {
        PeriodInfo period;
        // An id that the cache does not find keeps the name and colour it had before.
        if (m_cache->GetPeriod(QString::fromStdString(day.periodId).toLongLong(), period)) {
            day.colorId = period.colorId;
            day.name = period.name;
        }
    }
}

void CAttendanceClassDetail::ShowDayPeriods()
{
    if (m_days.empty()) return;
    if (m_mode == kModeDaily)
        ui->m_pTableDay->ShowPeriods(m_days);
    else if (m_mode == kModeWeekly)
        ui->m_pTableWeek->ShowPeriods(m_days);
    else if (m_mode == kModeMonthly)
        ui->m_pTableMonth->ShowPeriods(m_days);
}

void CAttendanceClassDetail::OnPeriodApply(const QString& strPeriodID)
{
    PeriodCell cell;
    // The signal carries just the id; the picker fills in the rest of the cell that the table lays
    // on its selected days.
    ui->m_pPeriodList->GetPeriodInfo(strPeriodID, cell);
    if (m_mode == kModeDaily)
        ui->m_pTableDay->ApplyPeriod(cell);
    else if (m_mode == kModeWeekly)
        ui->m_pTableWeek->ApplyPeriod(cell);
    else if (m_mode == kModeMonthly)
        ui->m_pTableMonth->ApplyPeriod(cell);
}

void CAttendanceClassDetail::OnAttendancePeriodChange()
{
    RefreshDayPeriods();
    ShowDayPeriods();
    ui->m_pPeriodList->RefreshPeriods();
}

bool CAttendanceClassDetail::CheckClassName()
{
    if (ui->lineClassName->CheckEmpty(tr("Shift name shall not be empty!"))) {
        ui->lineClassName->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The limit is in bytes, not characters: with two-byte characters a name of 10 passes (20 <=
    // 20) and one of 11 is refused.
    return Lumenkit::CommonFun::GetLocal8BitByteLen(ui->lineClassName->text().trimmed()) <= kMaxNameBytes;
}

// The daily and monthly tables append their ids to out.periodIds, so out must come in with that
// list empty.
bool CAttendanceClassDetail::GetClassInfo(ClassDetailInfo& out)
{
    if (!CheckClassName()) return false;
    // A shift without an id leaves out.id as the caller set it.
    if (!m_classId.empty()) out.id = m_classId;
    out.name = ui->lineClassName->text().toStdString();
    out.cycleMode = m_mode;
    out.cycleCount = ui->lineDay->text().toInt();
    bool ok = false;
    if (m_mode == kModeDaily)
        ok = ui->m_pTableDay->GetClassInfo(out);
    else if (m_mode == kModeWeekly)
        ok = ui->m_pTableWeek->GetClassInfo(out);
    else if (m_mode == kModeMonthly)
        ok = ui->m_pTableMonth->GetClassInfo(out);
    // An empty count field reads as 0. The daily and monthly tables return true for it without
    // adding ids, so the refusal happens here.
    if (ok && out.cycleCount < 1) {
        // A cycle needs at least one day, week or month.
        ui->lineDay->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return ok;
}

void CAttendanceClassDetail::SetReadOnly(bool readOnly)
{
    ui->lineDay->setEnabled(!readOnly);
    ui->lineClassName->setEnabled(!readOnly);
    ui->m_pBtnSelect->setEnabled(!readOnly);
    ui->wgtBottom->setVisible(!readOnly);
    ui->m_pPeriodList->SetApplyEnabled(!readOnly);
    ui->m_pTableDay->setEnabled(!readOnly);
    ui->m_pTableWeek->setEnabled(!readOnly);
    // The month table has its own read-only method, so that its page buttons keep working while
    // the cells are disabled.
    ui->m_pTableMonth->SetReadOnly(readOnly);
    if (!readOnly) ui->lineClassName->setFocus(Qt::OtherFocusReason);
}

void CAttendanceClassDetail::SetInfoVisible(bool visible)
{
    ui->lblDay->setVisible(visible);
    ui->lineDay->setVisible(visible);
    ui->lineClassName->setVisible(visible);
}

void CAttendanceClassDetail::OnBtnSave()
{
    emit SignalSaveClicked();
}

void CAttendanceClassDetail::OnBtnCancel()
{
    emit SignalCanceClicked();
}

}  // namespace Horalux
