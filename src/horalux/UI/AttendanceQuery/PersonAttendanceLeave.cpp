/*
 * Shows go-out spells as table rows and lets the user correct one through a dialog. Query fills
 * the engine and the list of stored corrections; Feed turns the day results into LeaveRow entries
 * and lays matching corrections over them. A click on a row's button finds the row through a key
 * kept in the table model, and m_clickedKey holds it until the dialog answers. StoreHandling saves
 * the answer through the engine before it updates m_rows and redraws the page. SetParams has to
 * come first, since drawing reads m_users and correcting reads m_engine.
 */
#include "PersonAttendanceLeave.h"

#include <QDateTime>
#include <QPushButton>
#include <algorithm>

#include "AttendanceLeaveExceptionDeal.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/AttEditButtonWidget.h"
#include "ui_PersonAttendanceLeave.h"

namespace Horalux {

namespace {
constexpr uint32_t kGoOutCorrection = 4;
constexpr double kMsPerHour = 3600000.0;
constexpr int kDateColumn = 0;

// Gives an instant as local hours and minutes, padded to two digits, so five past nine becomes
// 09:05 with an untranslated separator. Zero stands for a missing punch and gives "None" instead
// of the time at the epoch.
QString ClockOf(int64_t instant)
{
    if (instant == 0) return QCoreApplication::translate("Horalux::PersonAttendanceLeave", "None");
    const QTime time = QDateTime::fromMSecsSinceEpoch(instant).time();
    return QStringLiteral("%1%2%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(QCoreApplication::translate("Horalux::PersonAttendanceLeave", ":"))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}
}  // namespace

PersonAttendanceLeave::PersonAttendanceLeave(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceLeave)
{
    m_ui->setupUi(this);
    TableSetup setup;
    // The order has to match ExportCells, which fills the first seven columns. The eighth, at
    // index kOperationColumn, holds the edit button and gets no cell text.
    setup.captions = QStringList{
        tr("AttendanceDate"), tr("Name"),          tr("Num"),
        tr("Department"),     tr("LeavePostCard"), QStringLiteral("%1(%2)").arg(tr("LeaveTime"), tr("Hours")),
        tr("Remark"),         tr("Operation")};
    setup.widths = QList<int>{120, 100, 80, 120, 120, 120, 100, 120};
    SetupTable(m_ui->m_PersonAttendanceLeave, setup);
    connect(this, &PersonAttendanceLeave::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceLeave::~PersonAttendanceLeave()
{
    delete m_ui;
}

void PersonAttendanceLeave::SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine)
{
    m_users = users;
    m_engine = engine;
}

void PersonAttendanceLeave::SetData(const std::vector<AttendanceDayResult>& results,
                                    const std::vector<ProcessItem>& items)
{
    m_rows.clear();
    for (size_t i = 0; i < results.size(); ++i) {
        const AttendanceDayResult& result = results[i];
        if (!result.IsGoOutRow()) continue;
        // The values are positional and must follow the member order of LeaveRow. The key is the
        // index before filtering: if results 0 and 2 pass, their keys are 0 and 2 while their
        // places in m_rows are 0 and 1.
        LeaveRow row{static_cast<int64_t>(i),
                     result.departmentPath,
                     static_cast<uint32_t>(result.personId),
                     result.personName,
                     result.date,
                     0,
                     result.goOut,
                     result.comeBack,
                     result.periodId,
                     result.slotIndex,
                     QString(),
                     false};
        for (const ProcessItem& item : items) {
            if (item.Category != kGoOutCorrection || item.PersonId != row.personId ||
                item.HandleTime != row.date || item.PeriodId != row.periodId ||
                int64_t(item.SlotIndex) != int64_t(row.slotIndex))
                continue;
            // One equal end is enough to tie a record to the row, and the other end is then taken
            // from the record. With a row of 10:00 to none and a record of 10:00 to 11:30, the
            // begin matches and the row becomes 10:00 to 11:30.
            if (item.BeginTime != row.goOut && item.EndTime != row.comeBack) continue;
            if (item.BeginTime == row.goOut)
                row.comeBack = item.EndTime;
            else
                row.goOut = item.BeginTime;
            row.remark = item.Remark;
            row.subType = item.SubType;
            row.handled = true;
            break;
        }
        m_rows.push_back(row);
    }
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    RUZAR::KWMessageNotify::AddTextNotification(tr("A total of %1 records.").arg(TotalCount()));
}

QString PersonAttendanceLeave::RangeText(int64_t goOut, int64_t comeBack)
{
    return ClockOf(goOut) + QStringLiteral("-") + ClockOf(comeBack);
}

// Gives the time away in hours with two decimals, so 5400000 ms gives 1.50. The sign of the
// difference is dropped, and a missing end gives "Abnormal" rather than a span counted from the
// epoch.
QString PersonAttendanceLeave::HoursText(int64_t goOut, int64_t comeBack)
{
    if (goOut == 0 || comeBack == 0) return tr("Abnormal");
    return QString::number(qAbs(comeBack - goOut) / kMsPerHour, 'f', 2);
}

void PersonAttendanceLeave::AddRow(int index)
{
    const LeaveRow& row = m_rows[static_cast<size_t>(index)];
    const int modelRow = AppendCells(ExportCells(index));
    // OnTableItemBtnClicked reads this key back, so finding the row does not depend on the model
    // row matching a place in m_rows.
    ItemModel()->setData(ItemModel()->index(modelRow, kDateColumn), QVariant::fromValue<qlonglong>(row.key),
                         Qt::UserRole);
    auto* widget = new AttEditButtonWidget(this);
    connect(widget->m_pBtnEdit, &QPushButton::clicked, this, &PersonAttendanceLeave::OnTableItemBtnClicked);
    Table()->GetTableView()->setIndexWidget(ViewIndex(modelRow, kOperationColumn), widget);
}

void PersonAttendanceLeave::OnTableItemBtnClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget()) return;
    // The button's parent is the widget set on the cell, so its position leads to the clicked row;
    // the button's own position is relative to that widget and would not.
    const int modelRow = ModelRowAt(button->parentWidget()->pos());
    if (modelRow < 0) return;
    m_clickedKey = ItemModel()->index(modelRow, kDateColumn).data(Qt::UserRole).toLongLong();
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [this](const LeaveRow& candidate) {
        return candidate.key == m_clickedKey;
    });
    if (row == m_rows.end()) return;
    // The dialog is built once and reused, which also connects its signals once. Connecting on
    // each click would run the handlers several times per answer.
    if (!m_dealDialog) {
        m_dealDialog = new AttendanceLeaveExceptionDeal(this);
        m_dealDialog->hide();
        m_dealDialog->SetCalculator(m_engine);
        connect(m_dealDialog, &AttendanceLeaveExceptionDeal::signalExceptionDelInfo, this,
                &PersonAttendanceLeave::OnExceptionDelInfo);
        connect(m_dealDialog, &AttendanceLeaveExceptionDeal::signalCanle, this,
                &PersonAttendanceLeave::OnExceptionCanle);
    }
    m_dealDialog->SetExceptionData(row->date, row->goOut, row->comeBack, row->periodId, row->slotIndex,
                                   row->remark);
    m_dealDialog->MoveToDesktopCenter();
    m_dealDialog->exec();
}

void PersonAttendanceLeave::OnExceptionCanle()
{
    if (m_dealDialog) m_dealDialog->hide();
}

void PersonAttendanceLeave::OnExceptionDelInfo(Horalux::ExceptionDateInfo_t info)
{
    if (m_dealDialog) m_dealDialog->hide();
    ExceptionHandlingResult result;
    result.category = static_cast<uint32_t>(info.iCategory);
    result.subType = static_cast<uint32_t>(info.iSubType);
    result.begin = info.iBeginTime;
    result.end = info.iEndTime;
    result.remark = info.strRemark;
    StoreHandling(m_clickedKey, result);
}

QStringList PersonAttendanceLeave::ExportCells(int index) const
{
    const LeaveRow& row = m_rows[static_cast<size_t>(index)];
    return {row.date,
            row.name,
            m_users ? m_users->GetPersonID(row.personId) : QString(),
            row.department,
            RangeText(row.goOut, row.comeBack),
            HoursText(row.goOut, row.comeBack),
            row.remark};
}

bool PersonAttendanceLeave::StoreHandling(int64_t key, const ExceptionHandlingResult& result)
{
    if (result.category != kGoOutCorrection || !m_engine) return false;
    for (LeaveRow& row : m_rows) {
        if (row.key != key) continue;
        // The changes go into a copy that replaces the row after the engine has accepted the
        // record, so a failed save leaves the row as it was.
        LeaveRow copy = row;
        copy.subType = result.subType;
        copy.goOut = result.begin;
        copy.comeBack = result.end;
        copy.remark = result.remark;
        ProcessItem item;
        // The handling time is the go-out instant, so that the stored record keeps a valid time.
        item.HandleTime =
            QDateTime::fromMSecsSinceEpoch(result.begin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        item.PersonId = row.personId;
        item.PersonName = row.name;
        item.Department = row.department;
        item.Category = kGoOutCorrection;
        item.SubType = result.subType;
        item.BeginTime = result.begin;
        item.EndTime = result.end;
        item.Remark = result.remark;
        item.PeriodId = row.periodId;
        item.SlotIndex = row.slotIndex;
        // A row that SetData matched to a record, or that was saved here before, is modified; a
        // first correction is added.
        const bool stored = row.handled ? m_engine->ModifyProcessItem(item) : m_engine->AddProcessItem(item);
        if (!stored) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("Operation failed!"));
            return false;
        }
        copy.handled = true;
        row = copy;
        OnPage(CurrentPage());
        return true;
    }
    return false;
}

void PersonAttendanceLeave::Query(const ResultQuery& query) const
{
    // Nothing in the view changes here: the day results stay in the engine until Feed fetches
    // them, and the corrections are handed over in query.processItems.
    query.engine->Calculate(query.param, PageLeave);
    query.engine->BuildDayResults(nullptr);
    query.engine->LoadProcessItems(query.processItems);
}

void PersonAttendanceLeave::Feed(const ResultFeed& feed)
{
    std::vector<AttendanceDayResult> results;
    feed.engine->GetDayResults(results);
    SetParams(feed.users, feed.engine);
    SetData(results, feed.processItems);
}

}  // namespace Horalux
