/*
 * Lists the stored day-off entries of the queried persons as a table and as export rows. Query
 * lets the engine calculate and then load the leave entries; Feed sets the user lookup and passes
 * the entries to SetData, which keeps those of the day-off category. Person data and the kind text
 * are filled in late, when a row is shown or exported, and are written back into the stored row,
 * which is why the row list is mutable.
 */
#include "PersonAttendanceDayOff.h"

#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/Common/DepartmentPathText.h"
#include "ui_PersonAttendanceDayOff.h"

namespace Horalux {

namespace {
constexpr uint32_t kDayOff = 1;
}

PersonAttendanceDayOff::PersonAttendanceDayOff(QWidget* parent)
    : ResultViewBase(parent), m_ui(new ::Ui::PersonAttendanceDayOff)
{
    m_ui->setupUi(this);
    TableSetup setup;
    // Captions, widths and CellsOf share one column order, so a new column needs an entry in all
    // three.
    setup.captions =
        QStringList{tr("Date"),       tr("Name"), tr("Num"),
                    tr("Department"), tr("Type"), QStringLiteral("%1\n(%2)").arg(tr("Day off"), tr("Hours")),
                    tr("Remark")};
    setup.widths = QList<int>{120, 100, 100, 150, 120, 120, 120};
    SetupTable(m_ui->m_PersonAttendanceDayOff, setup);
    connect(this, &PersonAttendanceDayOff::SignalSearchFinsh, this, &ResultViewBase::SearchFinished);
}

PersonAttendanceDayOff::~PersonAttendanceDayOff()
{
    delete m_ui;
}

void PersonAttendanceDayOff::SetParams(CorvModel::ACSUserDataManager* users)
{
    m_users = users;
}

// Takes the entries by value, so those it keeps can be moved out while the caller's list stays as
// it was. The total is read after ResetRows has received the new row count.
void PersonAttendanceDayOff::SetData(std::vector<ProcessItem> items)
{
    m_rows.clear();
    for (ProcessItem& item : items) {
        if (item.Category == kDayOff) m_rows.push_back(std::move(item));
    }
    ResetRows(static_cast<int>(m_rows.size()));
    emit SignalSearchFinsh();
    RUZAR::KWMessageNotify::AddTextNotification(tr("A total of %1 records.").arg(TotalCount()));
}

// An empty text means another category or a sub type outside 0 to 3; the Type cell then stays
// blank.
QString PersonAttendanceDayOff::KindText(const ProcessItem& item)
{
    if (item.Category != kDayOff) return QString();
    switch (item.SubType) {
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

// The lookup runs only while the item has no person number, so a row completed once is not looked
// up again. A person code of 0 counts as not found and leaves the item's own values. The kind text
// is set in either case.
void PersonAttendanceDayOff::CompleteItem(ProcessItem& item) const
{
    if (item.PersonCode.isEmpty() && m_users) {
        CorvModel::_PERSON person;
        m_users->GetPersonByID(item.PersonId, person);
        if (person.uPersonCode != 0) {
            item.PersonCode = person.strPersonID;
            item.PersonName = person.strName;
            const QString path = DepartmentPathText(m_users, person.uDepartmentID);
            if (!path.isEmpty()) item.Department = path;  // an unknown department keeps the item's own
        }
    }
    item.handleText = KindText(item);
}

QStringList PersonAttendanceDayOff::CellsOf(const ProcessItem& item)
{
    return {item.HandleTime, item.PersonName, item.PersonCode,
            item.Department, item.handleText, QString::number(item.Hours, 'f', 2),
            item.Remark};
}

void PersonAttendanceDayOff::AddRow(int index)
{
    ProcessItem& item = m_rows[static_cast<size_t>(index)];
    CompleteItem(item);
    AppendCells(CellsOf(item));
}

// Completes the row itself, because an export may reach rows that were not shown before.
QStringList PersonAttendanceDayOff::ExportCells(int index) const
{
    ProcessItem& item = m_rows[static_cast<size_t>(index)];
    CompleteItem(item);
    return CellsOf(item);
}

void PersonAttendanceDayOff::Query(const ResultQuery& query) const
{
    query.engine->Calculate(query.param, PageDayOff);
    query.engine->LoadLeaveItems(query.processItems);
}

void PersonAttendanceDayOff::Feed(const ResultFeed& feed)
{
    // Set before the data, so that rows completed from here on look up their persons through this
    // feed's user manager.
    SetParams(feed.users);
    SetData(feed.processItems);
}

}  // namespace Horalux
