#include "PersonAttendanceExpection.h"

#include <QDateTime>
#include <QPushButton>
#include <limits>

#include "AttendanceExceptionDeal.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "ResultCellText.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/AttEditButtonWidget.h"
#include "UI/Widgets/QDevNameComboBox.h"
#include "kwl/Clock.h"
#include "ui_PersonAttendanceExpection.h"

namespace Horalux {

namespace {
constexpr uint32_t kGoOutCorrection = 4;
constexpr uint32_t kCorrection = 0;
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

bool SameSlot(const ProcessItem& item, uint32_t personId, const QString& date, uint32_t periodId,
              uint32_t slot)
{
    return item.PersonId == personId && item.HandleTime == date && item.PeriodId == periodId &&
           int64_t(item.SlotIndex) == int64_t(slot);
}
}  // namespace

PersonAttendanceExpection::PersonAttendanceExpection(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceExpection)
{
    m_ui->setupUi(this);
    TableSetup setup;
    setup.captions = QStringList{tr("AttendanceDate"), tr("Name"),     tr("Num"),
                                 tr("Department"),     tr("CheckIn"),  tr("CheckOut"),
                                 tr("Expection type"), tr("Operation")};
    setup.widths = QList<int>{120, 100, 100, 150, 120, 120, 100, 120};
    setup.shown = ModelShown::ItemModel;
    SetupTable(m_ui->m_PersonAttendanceException, setup);
    connect(this, &PersonAttendanceExpection::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceExpection::~PersonAttendanceExpection()
{
    delete m_ui;
}

void PersonAttendanceExpection::SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine)
{
    m_users = users;
    m_engine = engine;
}

void PersonAttendanceExpection::SetData(const std::vector<AttendanceDayResult>& results,
                                        QDevNameComboBox* exceptionFilter,
                                        const std::vector<ProcessItem>& items)
{
    QList<int> kinds;
    if (exceptionFilter) {
        for (const QDevNameComboBox::Row& row : exceptionFilter->m_listSelected) kinds << row.id;
    }
    SetData(results, kinds, items);
}

bool PersonAttendanceExpection::Matches(const AttendanceDayResult& result, const QList<int>& kinds)
{
    for (int kind : kinds) {
        if ((kind == KindLate && result.lateMinutes != 0) ||
            (kind == KindEarly && result.earlyMinutes != 0) ||
            (kind == KindAbsent && !(result.absenceHours == 0.0)))
            return true;
    }
    return false;
}

bool PersonAttendanceExpection::IsCovered(const AttendanceDayResult& result,
                                          const std::vector<ProcessItem>& items)
{
    for (const ProcessItem& item : items) {
        if (item.Category != kGoOutCorrection && SameSlot(item, static_cast<uint32_t>(result.personId),
                                                          result.date, result.periodId, result.slotIndex))
            return true;
    }
    return false;
}

void PersonAttendanceExpection::SetData(const std::vector<AttendanceDayResult>& results,
                                        const QList<int>& kinds, const std::vector<ProcessItem>& items)
{
    m_rows.clear();
    m_handled.clear();
    for (const AttendanceDayResult& result : results) {
        if (result.checkIn == 0 && result.checkOut == 0 && result.IsGoOutRow()) continue;
        if (!Matches(result, kinds) || IsCovered(result, items)) continue;
        m_rows.push_back({result.departmentPath, static_cast<uint32_t>(result.personId), result.personName,
                          result.date, result.checkIn, result.checkOut,
                          static_cast<uint32_t>(result.lateMinutes),
                          static_cast<uint32_t>(result.earlyMinutes), result.absenceHours, result.periodId,
                          result.slotIndex});
    }
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    RUZAR::KWMessageNotify::AddTextNotification(tr("A total of %1 records.").arg(TotalCount()));
}

bool PersonAttendanceExpection::IsHandled(const ExceptionRow& row) const
{
    for (const ProcessItem& item : m_handled) {
        if (SameSlot(item, row.personId, row.date, row.periodId, row.slotIndex)) return true;
    }
    return false;
}

bool PersonAttendanceExpection::HourGapAboveFour(const QString& first, const QString& second)
{
    constexpr int kHours = 4;
    const QString format = QStringLiteral("hh:mm:ss");
    return QTime::fromString(second, format).hour() - QTime::fromString(first, format).hour() > kHours;
}

QString PersonAttendanceExpection::ExceptionTypeText(uint32_t late, uint32_t early)
{
    if (late != 0 && early != 0) return tr("Late and earliertime");
    if (late != 0) return tr("Late exception");
    if (early != 0) return tr("Earlier exception");
    return tr("Absent");
}

QString PersonAttendanceExpection::HandlingText(const ExceptionHandlingResult& result)
{
    if (result.category == kCorrection) return result.signFlag == 0 ? tr("Sign in") : tr("Sign out");
    switch (result.leaveKind) {
        case 0:
            return tr("Annual leave");
        case 1:
            return tr("private affair leave");
        case 2:
            return tr("Travel");
        case 3:
            return tr("Sick Leave");
        default:
            return QString();
    }
}

// A handled row is left out and not replaced, so its page shows one row less.
void PersonAttendanceExpection::AddRow(int index)
{
    const ExceptionRow& row = m_rows[static_cast<size_t>(index)];
    if (IsHandled(row)) return;
    const int modelRow = AppendCells(ExportCells(index));
    const QModelIndex cellData = ItemModel()->index(modelRow, 1);
    ItemModel()->setData(cellData, row.personId, RolePersonId);
    ItemModel()->setData(cellData, row.absenceHours, RoleAbsenceHours);
    ItemModel()->setData(cellData, row.lateMinutes, RoleLateMinutes);
    ItemModel()->setData(cellData, row.earlyMinutes, RoleEarlyMinutes);
    ItemModel()->setData(cellData, QVariant::fromValue<qlonglong>(row.checkIn), RoleCheckIn);
    ItemModel()->setData(cellData, QVariant::fromValue<qlonglong>(row.checkOut), RoleCheckOut);
    ItemModel()->setData(cellData, QString::number(row.periodId), RolePeriodId);
    ItemModel()->setData(cellData, QString::number(row.slotIndex), RoleSlotIndex);
    ItemModel()->setData(cellData, index, RoleRowIndex);
    auto* widget = new AttEditButtonWidget(this);
    connect(widget->m_pBtnEdit, &QPushButton::clicked, this,
            &PersonAttendanceExpection::OnTableItemBtnClicked);
    Table()->GetTableView()->setIndexWidget(ViewIndex(modelRow, kOperationColumn), widget);
}

void PersonAttendanceExpection::OnTableItemBtnClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget()) return;
    const int modelRow = ModelRowAt(button->parentWidget()->pos());
    if (modelRow < 0) return;
    m_clickedRow = ItemModel()->index(modelRow, 1).data(RoleRowIndex).toInt();
    if (m_clickedRow < 0 || m_clickedRow >= RowCount()) return;
    const ExceptionRow& row = m_rows[static_cast<size_t>(m_clickedRow)];
    if (!m_dealDialog) {
        m_dealDialog = new AttendanceExceptionDeal(this);
        m_dealDialog->hide();
        connect(m_dealDialog, &AttendanceExceptionDeal::signalExceptionDelInfo, this,
                &PersonAttendanceExpection::OnExceptionDelInfo);
        connect(m_dealDialog, &AttendanceExceptionDeal::signalCanle, this,
                &PersonAttendanceExpection::OnExceptionCanle);
    }
    m_dealDialog->SetExceptionData(row.checkIn, row.checkOut);
    m_dealDialog->SetLeaveHours(m_engine ? m_engine->GetSlotHours(row.periodId, row.slotIndex) : 0.0);
    m_dealDialog->MoveToDesktopCenter();
    m_dealDialog->exec();
}

void PersonAttendanceExpection::OnExceptionCanle()
{
    if (m_dealDialog) m_dealDialog->hide();
}

void PersonAttendanceExpection::OnExceptionDelInfo(Horalux::ExceptionDateInfo_t info)
{
    if (m_dealDialog) m_dealDialog->hide();
    ExceptionHandlingResult result;
    result.category = static_cast<uint32_t>(info.iCategory);
    result.leaveKind = static_cast<uint32_t>(info.iKind);
    result.signFlag = info.iCheckType == 1 ? 1u : 0u;
    result.hours = info.dHours;
    result.remark = info.strRemark;
    StoreHandling(m_clickedRow, result);
}

QStringList PersonAttendanceExpection::ExportCells(int index) const
{
    const ExceptionRow& row = m_rows[static_cast<size_t>(index)];
    return {row.date,
            row.name,
            m_users ? m_users->GetPersonID(row.personId) : QString(),
            row.department,
            ResultCellText::TimeOrMissing(row.checkIn, tr("Not CheckIn")),
            ResultCellText::TimeOrMissing(row.checkOut, tr("Not CheckOut")),
            ExceptionTypeText(row.lateMinutes, row.earlyMinutes)};
}

bool PersonAttendanceExpection::StoreHandling(int rowIndex, const ExceptionHandlingResult& result)
{
    if (rowIndex < 0 || rowIndex >= RowCount() || !m_engine) return false;
    const ExceptionRow& row = m_rows[static_cast<size_t>(rowIndex)];
    if (result.hours - row.absenceHours > std::numeric_limits<double>::epsilon()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Leave more than Currently Day."));
        return false;
    }
    // The handling time is the row's day at the current time of day; the item's date text is that
    // instant, as the engine reads it, and the handled test compares its date part.
    const QDateTime handled(QDate::fromString(row.date, kDateFormat), kwl::Clock::Now().time());
    ProcessItem item;
    item.HandleTime = handled.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    item.PersonId = row.personId;
    item.PersonCode = m_users ? m_users->GetPersonID(row.personId) : QString();
    item.PersonName = row.name;
    item.Department = row.department;
    item.handleText = HandlingText(result);
    item.Hours = result.hours;
    item.Category = result.category;
    item.SubType = result.category == kCorrection                   ? result.signFlag
                   : (result.category >= 1 && result.category <= 3) ? result.leaveKind
                                                                    : 0;
    item.BeginTime = handled.toMSecsSinceEpoch();
    item.EndTime = 0;
    item.Remark = result.remark;
    item.absenceHours = row.absenceHours;
    item.lateMinutes = row.lateMinutes;
    item.earlyMinutes = row.earlyMinutes;
    item.PeriodId = row.periodId;
    item.SlotIndex = row.slotIndex;
    if (!m_engine->AddProcessItem(item)) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Operation failed!"));
        return false;
    }
    item.HandleTime = row.date;
    m_handled.push_back(item);
    OnPage(CurrentPage());
    return true;
}

void PersonAttendanceExpection::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageException);
    query.engine->BuildDayResults(nullptr);
    query.engine->LoadProcessItems(query.processItems);
}

void PersonAttendanceExpection::Feed(const ResultFeed& feed)
{
    std::vector<AttendanceDayResult> results;
    feed.engine->GetDayResults(results);
    SetParams(feed.users, feed.engine);
    SetData(results, feed.exceptionFilter, feed.processItems);
}

}  // namespace Horalux
