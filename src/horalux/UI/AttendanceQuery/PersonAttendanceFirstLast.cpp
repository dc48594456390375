#include "PersonAttendanceFirstLast.h"

#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "ui_PersonAttendanceFirstLast.h"

namespace Horalux {

PersonAttendanceFirstLast::PersonAttendanceFirstLast(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceFirstLast)
{
    m_ui->setupUi(this);
    TableSetup setup;
    setup.captions =
        QStringList{tr("Date"),     tr("User ID"), tr("Name"),       tr("DepartMent"), tr("First In"),
                    tr("Last Out"), tr("In-Out"),  tr("Total Hour"), tr("Real Hour")};
    setup.widths = QList<int>{120, 100, 80, 120, 120, 120, 100, 120};  // the last column keeps the default
    SetupTable(m_ui->m_PersonAttendanceFirstLast, setup);
    connect(this, &PersonAttendanceFirstLast::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceFirstLast::~PersonAttendanceFirstLast()
{
    delete m_ui;
}

void PersonAttendanceFirstLast::SetParams(CorvModel::ACSUserDataManager* users, AttendanceCalculator* engine)
{
    m_users = users;
    m_engine = engine;
}

void PersonAttendanceFirstLast::SetData(const std::vector<FirstLastResult>& results)
{
    m_rows.clear();
    for (const FirstLastResult& result : results) {
        m_rows.push_back({result.date, static_cast<uint32_t>(result.personId), result.personName,
                          result.departmentPath, result.firstInText, result.lastOutText, result.inOutText,
                          QString::number(result.totalHours, 'f', 1),
                          QString::number(result.realHours, 'f', 1)});
    }
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    RUZAR::KWMessageNotify::AddTextNotification(tr("A total of %1 records.").arg(TotalCount()));
}

void PersonAttendanceFirstLast::AddRow(int index)
{
    AppendCells(ExportCells(index));
}

QStringList PersonAttendanceFirstLast::ExportCells(int index) const
{
    const FirstLastRow& row = m_rows[static_cast<size_t>(index)];
    return {row.date,     m_users ? m_users->GetPersonID(row.personId) : QString(),
            row.name,     row.department,
            row.firstIn,  row.lastOut,
            row.inOut,    row.totalHours,
            row.realHours};
}

void PersonAttendanceFirstLast::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageFirstLast);
    query.engine->BuildFirstLastResults(nullptr);
}

void PersonAttendanceFirstLast::Feed(const ResultFeed& feed)
{
    std::vector<FirstLastResult> results;
    feed.engine->GetFirstLastResults(results);
    SetParams(feed.users, feed.engine);
    SetData(results);
}

}  // namespace Horalux
