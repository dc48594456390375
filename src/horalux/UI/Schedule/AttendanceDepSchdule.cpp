/*
 * Edits the shift rows of departments in a sliding panel, with a department tree beside a rows
 * editor. In single mode a click in the tree remembers the department and loads its stored entries
 * into the editor; in batch mode clicks load nothing and the checked departments are the targets.
 * OK checks the editor's rows, gathers the targets for the current mode and writes the same rows
 * to all of them. SetManagers has to come first, as loading and storing both go through the access
 * object.
 */
#include "AttendanceDepSchdule.h"

#include <QStandardItem>

#include "CClassSelectWidget.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/TreeItemRole.h"
#include "Lumenkit/CFloatDialog.h"
#include "RUZAR/KWMessageNotify.h"
#include "ScheduleConvert.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "ui_AttendanceDepSchdule.h"

namespace Horalux {

namespace {
constexpr int kDepartmentTree = 1;
// Wider than the other schedule panels: beside the department tree the shift rows editor shares its
// width in fixed ratios, and at 675 pixels "Shift Name" and "Operation" do not fit their columns in
// the shipped font (the operation column needs a table of about 590 pixels).
constexpr int kDepartmentPanelWidth = 850;
}  // namespace

AttendanceDepSchdule::AttendanceDepSchdule(QWidget* parent)
    : ScheduleSlidePanel(
          parent, tr("Department Shift") + QLatin1Char('(') + tr("Department Added") + QLatin1Char(')')),
      m_ui(new Ui::AttendanceDepSchdule)
{
    setObjectName(QStringLiteral("AttendanceDepSchdule"));
    FloatDialog()->SetFixWidth(kDepartmentPanelWidth);
    m_ui->setupUi(NewForm());
    LoadStyle();
    connect(m_ui->wgtDepTree, &DepTreeWidget::sgnClickDepItem, this, &AttendanceDepSchdule::OnDepTreeClick);
    connect(m_ui->m_pBtnOK, &QPushButton::clicked, this, &AttendanceDepSchdule::OnClickOk);
    connect(m_ui->m_pBtnCancel, &QPushButton::clicked, this, &AttendanceDepSchdule::OnCanlce);
    connect(m_ui->m_pBtnBatch, &QPushButton::clicked, this, &AttendanceDepSchdule::OnClickBatch);
}

AttendanceDepSchdule::~AttendanceDepSchdule()
{
    // Frees only the struct of pointers; the widgets belong to their Qt parents.
    delete m_ui;
}

CClassSelectWidget* AttendanceDepSchdule::Editor() const
{
    return m_ui->m_pClassSelect;
}
DepTreeWidget* AttendanceDepSchdule::Tree() const
{
    return m_ui->wgtDepTree;
}
bool AttendanceDepSchdule::IsBatchMode() const
{
    // The batch button itself is the mode flag: OnClickBatch hides it, ResetPanel shows it.
    // isHidden tells an explicit hide apart from a panel that is merely not on screen, which
    // isVisible would not.
    return m_ui->m_pBtnBatch->isHidden();
}

void AttendanceDepSchdule::SetManagers(CorvLogic::IAccessControl* access,
                                       CorvModel::ACSUserDataManager* users)
{
    m_access = access;
    m_users = users;
    m_ui->wgtDepTree->Init(users, kDepartmentTree);
    m_ui->m_pClassSelect->Init();
}

// Returns to single mode but keeps m_departmentId, so the department clicked last is loaded again.
// The load follows the editor's Reset, so its rows are the ones left in the editor.
void AttendanceDepSchdule::ResetPanel()
{
    m_ui->wgtDepTree->SetCheckable(false);
    m_ui->wgtDepTree->OnDepPersonChange(0);
    m_ui->m_pBtnBatch->show();
    m_ui->m_pBtnBatch->setChecked(false);
    m_ui->m_pClassSelect->Reset();
    if (m_departmentId != 0) LoadDepartmentRows();
}

void AttendanceDepSchdule::OnDepTreeClick(ulong uDepID)
{
    // Batch mode leaves m_departmentId alone, so ticking boxes cannot change which department
    // ResetPanel comes back to.
    if (IsBatchMode()) return;
    m_departmentId = static_cast<uint32_t>(uDepID);
    // Id 0 stands for no department: the editor keeps its rows, and OK in single mode then asks
    // for a choice.
    if (m_departmentId == 0) return;
    LoadDepartmentRows();
}

// Entries whose shift no longer exists give no row.
void AttendanceDepSchdule::LoadDepartmentRows()
{
    m_ui->m_pClassSelect->SetDepartmentId(std::to_string(m_departmentId));
    if (!m_access) return;
    // The shift list is fetched anew on each load, so a shift deleted meanwhile no longer matches
    // below.
    m_shifts.clear();
    m_access->QueryClassInfo(m_shifts);
    std::vector<DepartmentScheduleRecord> entries;
    m_access->QueryDepartmentSchedule(entries);
    AccessControlLogical::ScheduleInfo_t info;
    for (const DepartmentScheduleRecord& entry : entries) {
        if (entry.departmentId != m_departmentId) continue;
        // If a department has entries for shifts 3 and 9 and only 3 still exists, one row is
        // shown, and a following OK sends just that row. There is no break, so one row per entry
        // relies on shift ids being unique.
        for (const ClassInfo& shift : m_shifts) {
            if (shift.id == entry.shiftId)
                info.rows.push_back(
                    ScheduleConvert::ToRow(entry.shiftId, entry.begin, entry.end, entry.overtimeFlag));
        }
    }
    m_ui->m_pClassSelect->SetRows(info);
}

// The editor's rows are left as they are, so a department's loaded rows can be applied to others.
void AttendanceDepSchdule::OnClickBatch()
{
    m_ui->wgtDepTree->SetCheckable(true);
    // Each checked item becomes a target of its own in DepartmentsToWrite.
    m_ui->wgtDepTree->SetCheckCascade(false);
    m_ui->wgtDepTree->OnDepPersonChange(0);
    m_ui->m_pBtnBatch->hide();
}

// With 4, 5 and 9 checked the result is those three, even if 7 was clicked before batch mode. An
// empty result means nothing is chosen, and OnClickOk stops there.
std::vector<uint64_t> AttendanceDepSchdule::DepartmentsToWrite() const
{
    std::vector<uint64_t> departments;
    if (IsBatchMode()) {
        QList<QStandardItem*> checked;
        m_ui->wgtDepTree->GetCheckedItems(checked);
        for (QStandardItem* item : checked)
            departments.push_back(item->data(CorvModel::TreeNodeIdRole).toULongLong());
    } else if (m_departmentId != 0) {
        departments.push_back(m_departmentId);
    }
    return departments;
}

// Every row is stored as one entry of each department, in one transaction: a refused write
// leaves the stored entries as they were and is reported instead of success.
void AttendanceDepSchdule::OnClickOk()
{
    // Rows that fail the check end the call before anything is gathered or written.
    if (!m_ui->m_pClassSelect->CheckRows()) return;
    AccessControlLogical::ScheduleInfo_t info;
    m_ui->m_pClassSelect->GetRows(info);
    const std::vector<uint64_t> departments = DepartmentsToWrite();
    if (departments.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one department!"));
        return;
    }
    std::vector<DepartmentScheduleRecord> rows;
    for (const AccessControlLogical::ScheduleRow& row : info.rows)
        rows.push_back(ScheduleConvert::ToDepartmentRecord(0, row));
    // A missing access object counts as a failed write; 0 is the success code.
    const bool stored = m_access && m_access->ReplaceDepartmentSchedules(departments, rows) == 0;
    if (!stored) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Apply Failed!"));
        // Returning before Finish leaves the editor's rows in place for another try.
        return;
    }
    Finish(1, true);
    RUZAR::KWMessageNotify::AddTextNotification(tr("Apply Success!"));
}

void AttendanceDepSchdule::OnCanlce()
{
    // Cancel takes the same route as the dialog's own close button and writes nothing here.
    emit FloatDialog()->SignalBtnCloseClicked();
}

}  // namespace Horalux
