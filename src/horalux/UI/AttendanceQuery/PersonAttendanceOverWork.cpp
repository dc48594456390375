/*
 * Lists the day results that have overtime. Query makes the engine calculate and build the day
 * results; Feed fetches them, sets the user manager and calls SetData, which filters them into
 * m_rows and resets the table. Screen and export share ExportCells, so a change there shows in
 * both.
 */
#include "PersonAttendanceOverWork.h"

#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "ResultCellText.h"
#include "ui_PersonAttendanceOverWork.h"

namespace Horalux {

namespace {
constexpr uint32_t kMinutesPerHour = 60;
}

PersonAttendanceOverWork::PersonAttendanceOverWork(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceOverWork)
{
    m_ui->setupUi(this);
    TableSetup setup;
    // The five captions, the five widths and the five cells of ExportCells belong together by
    // position.
    setup.captions = QStringList{tr("AttendanceDate"), tr("Name"), tr("Num"), tr("Department"),
                                 QStringLiteral("%1(%2)").arg(tr("OverTime"), tr("Hours"))};
    setup.widths = QList<int>{120, 100, 100, 150, 120};
    SetupTable(m_ui->m_PersonAttendanceOverWork, setup);
    connect(this, &PersonAttendanceOverWork::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceOverWork::~PersonAttendanceOverWork()
{
    delete m_ui;
}

void PersonAttendanceOverWork::SetParams(CorvModel::ACSUserDataManager* users)
{
    m_users = users;
}

void PersonAttendanceOverWork::SetData(const std::vector<AttendanceDayResult>& results)
{
    m_rows.clear();
    for (const AttendanceDayResult& result : results) {
        // Zero and negative values have to be dropped before the cast to unsigned below, which
        // would turn -5 into a huge number of minutes.
        if (result.overtimeMinutes <= 0) continue;
        m_rows.push_back({result.departmentPath, static_cast<uint32_t>(result.personId), result.personName,
                          static_cast<uint32_t>(result.overtimeMinutes), result.date});
    }
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    RUZAR::KWMessageNotify::AddTextNotification(tr("A total of %1 records.").arg(TotalCount()));
}

// The limit itself still counts as minutes: with untranslated units, 60 gives 60M, 61 gives 1H1M
// and 120 gives 2H0M.
QString PersonAttendanceOverWork::DurationText(uint32_t minutes)
{
    if (minutes == 0) return QStringLiteral(" ");
    if (minutes <= kMinutesPerHour) return QString::number(minutes) + tr("M");
    return QString::number(minutes / kMinutesPerHour) + tr("H") + QString::number(minutes % kMinutesPerHour) +
           tr("M");
}

void PersonAttendanceOverWork::AddRow(int index)
{
    AppendCells(ExportCells(index));
}

QStringList PersonAttendanceOverWork::ExportCells(int index) const
{
    const OverWorkRow& row = m_rows[static_cast<size_t>(index)];
    return {row.date, row.name, m_users ? m_users->GetPersonID(row.personId) : QString(), row.department,
            ResultCellText::MinutesToHoursText(row.overtimeMinutes)};
}

void PersonAttendanceOverWork::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageOverWork);
    query.engine->BuildDayResults(nullptr);
}

void PersonAttendanceOverWork::Feed(const ResultFeed& feed)
{
    std::vector<AttendanceDayResult> results;
    feed.engine->GetDayResults(results);
    // Set before SetData, since the Num cell stays empty while m_users is null.
    SetParams(feed.users);
    SetData(results);
}

}  // namespace Horalux
