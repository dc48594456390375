/*
 * Runs a paged person table next to a month calendar, and carries the schedules chosen in the
 * panels to the store. A department or keyword change loads all matching persons into one list,
 * from which scrolling cuts further pages; the table's current person decides what the calendar
 * shows. Person schedules are copied into members, written by a worker behind the wait dialog, and
 * reported back through queued signals, because the worker must not touch widgets. Init has to
 * supply the managers before a panel is first opened, since the panels are created on first use
 * and receive them only then.
 */
#include "AttendanceSchedule.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

#include "AttendanceCalendar.h"
#include "AttendanceDepSchdule.h"
#include "CPersonShiftConfigWidget.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWItemDataRole.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWSearchEdit.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Registry/CResourceRegistry.h"
#include "ScheduleConvert.h"
#include "UI/Common/DepartmentPathText.h"
#include "UI/Common/DepartmentPersons.h"
#include "UI/Dialogs/ProcessShiftWidget.h"
#include "UI/Widgets/ATTDeptComboBox.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "kwl/Clock.h"
#include "ui_AttendanceSchedule.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kShiftColumn = 1;  // department row: the default shift's name
constexpr int kHeaderSectionFlagRole = 367;
// Used twice in SetUpPersonTable, as header data of the model and as widths of the view's columns,
// so both stay equal.
constexpr int kColumnWidths[] = {100, 95, 85};
constexpr int kOperationColumn = 2;
constexpr int kEditButtonKind = 1;
constexpr int kRootDepartment = 1;
const QColor kOutline(47, 51, 55);
const char* const kMonthFormat = "yyyy-MM";
}  // namespace

AttendanceSchedule::AttendanceSchedule(QWidget* parent) : QWidget(parent), m_ui(new Ui::AttendanceSchedule)
{
    m_ui->setupUi(this);
    m_calculator = AttendanceCalculator::GetInstance();
    m_ui->btnSchedule->setToolTip(tr("Person Shift"));
    m_ui->btnTmpSchedule->setToolTip(tr("Temporary Shift"));
    m_ui->btnLeaveTrip->setToolTip(tr("LeaveBussines Trip"));
    m_ui->m_DepSchduleSet->setToolTip(tr("LeaveBussines Trip"));
    m_ui->labNotify->hide();
    m_ui->lblTime->setStyleSheet(QStringLiteral("font-size: 14px;"));
    m_month = kwl::Clock::Today();
    ShowMonthLabel();

    connect(m_ui->btnSchedule, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnScheduleClicked);
    connect(m_ui->btnTmpSchedule, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnTmpScheduleClicked);
    connect(m_ui->btnLeaveTrip, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnLeaveTripClicked);
    connect(m_ui->btnLeft, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnLeftClicked);
    connect(m_ui->btnRight, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnRightClicked);
    connect(m_ui->m_DepSchduleSet, &QPushButton::clicked, this, &AttendanceSchedule::OnDepSchduleClicked);
    connect(m_ui->btnHelp, &QPushButton::clicked, this, &AttendanceSchedule::OnBtnHelpClick);
    connect(m_ui->widgetSchedule, &AttendanceCalendar::signalEnableControl, this,
            &AttendanceSchedule::OnEnableControl);

    AccessControlLogical::RegisterSchedulePayloads();
    // The parameters are non-const references, which a queued connection cannot carry. Sender and
    // receiver live in the same thread, so the slot runs directly while the emitter's local
    // objects still exist. The string form needs the types spelled as in the signal's declaration.
    connect(
        this,
        SIGNAL(signalPersonSchedule(AccessControlLogical::CodeVec&, AccessControlLogical::ScheduleInfo_t&)),
        this, SLOT(OnPersonSchedule(AccessControlLogical::CodeVec&, AccessControlLogical::ScheduleInfo_t&)));
    // Emitted by ApplyPersonSchedule on a pool thread. The queued connection moves the
    // notification to the page's own thread, where widgets may be used; the calendar refresh below
    // is queued for the same reason.
    connect(this, &AttendanceSchedule::signalMessageNotifyText, this,
            &AttendanceSchedule::OnMessageNotifyText, Qt::QueuedConnection);
    connect(this, &AttendanceSchedule::signalRefreshScheduleWidget, m_ui->widgetSchedule,
            &AttendanceCalendar::OnRefreshSchedule, Qt::QueuedConnection);

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &AttendanceSchedule::OnRefreshTimeOut);
    SetUpPersonTable();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

// The panels are deleted by hand while m_ui still exists, and m_ui goes last. Their connections to
// the page are cut first, because a signalEnableControl sent during their destruction would run
// OnEnableControl on a page that is being taken down. Panels that were never opened are null,
// which delete accepts.
AttendanceSchedule::~AttendanceSchedule()
{
    for (QObject* panel : {static_cast<QObject*>(m_singlePanel), static_cast<QObject*>(m_multiPanel),
                           static_cast<QObject*>(m_depPanel), static_cast<QObject*>(m_leaveForm)}) {
        if (panel) disconnect(panel, nullptr, this, nullptr);
    }
    m_timer->stop();
    delete m_singlePanel;
    delete m_multiPanel;
    delete m_depPanel;
    delete m_leaveForm;
    delete m_ui;
}

void AttendanceSchedule::SetUpPersonTable()
{
    m_personModel = new QStandardItemModel(0, 3, this);
    const QString captions[] = {tr("Num"), tr("Name"), tr("Operation")};
    for (int c = 0; c < 3; ++c) {
        m_personModel->setHeaderData(c, Qt::Horizontal, captions[c], Qt::DisplayRole);
        m_personModel->setHeaderData(c, Qt::Horizontal, true, kHeaderSectionFlagRole);
        m_personModel->setHeaderData(c, Qt::Horizontal, kColumnWidths[c],
                                     RUZAR::struTreeViewData::HeaderWidthRole);
    }
    // No view is attached to this model here; RebuildDepartmentRow keeps it at one row.
    m_departmentModel = new QStandardItemModel(0, 2, this);
    m_departmentModel->setObjectName(QStringLiteral("DepartmentRowModel"));
    m_departmentModel->setHorizontalHeaderLabels({tr("Dep Name"), tr("Shift")});
    m_ui->widgetTree->setModel(m_personModel);
    m_ui->widgetTree->setFocusPolicy(Qt::NoFocus);
    for (int c = 0; c < 3; ++c) m_ui->widgetTree->setColumnWidth(c, kColumnWidths[c]);
    connect(m_ui->widgetTree, &QAbstractItemView::clicked, this, &AttendanceSchedule::OnTableItemClick);
    // Scrolling is what loads more persons: OnScrollValueChanged appends the next page when the
    // bar reaches its end.
    connect(m_ui->widgetTree->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &AttendanceSchedule::OnScrollValueChanged);
}

// With a null registry the page keeps the managers it already had and passes those on, while the
// calculator gets a null device manager. The managers must be fetched before the calls below,
// which hand them to the calendar, the department box and the calculator.
void AttendanceSchedule::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    if (registry) {
        m_access = registry->GetAccessControl();
        m_users = registry->GetUserDataManager();
    }
    m_ui->widgetSchedule->SetManagers(m_access, m_users);
    m_ui->cmbDeptSelect->Init(m_users, false);
    m_calculator->Init(m_access, m_users, registry ? registry->GetDeviceManager() : nullptr);
    m_ui->SearchListBar->setPlaceholderText(tr("Num/Name"));
    connect(m_ui->SearchListBar, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &AttendanceSchedule::OnClickPersonListSeartchBtn);
    connect(m_ui->cmbDeptSelect, qOverload<ulong>(&ATTDeptComboBox::SignalDepartChange), this,
            &AttendanceSchedule::OnClickDepTreeItem);
}

// Drops the host pointers. From here on QueryPersons, RebuildDepartmentRow, StoreDepartmentShift
// and ApplyPersonSchedule find null and skip their host calls, so code added here has to test the
// pointers as well. The leave form may not exist yet, hence its check.
void AttendanceSchedule::ClearResourceRegistry()
{
    m_registry = nullptr;
    m_access = nullptr;
    m_users = nullptr;
    if (m_leaveForm) m_leaveForm->ClearResourceRegistry();
    m_ui->widgetSchedule->SetManagers(nullptr, nullptr);
}

AttendanceCalendar* AttendanceSchedule::Calendar() const
{
    return m_ui->widgetSchedule;
}

// ---- persons ----

void AttendanceSchedule::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Id 0 means that no department was chosen yet. A later showing keeps the operator's last
    // choice.
    if (m_departmentId == 0) m_departmentId = kRootDepartment;
    m_ui->cmbDeptSelect->SetCurrentDepId(m_departmentId, false);
    if (m_users) {
        m_ui->cmbDeptSelect->Init(m_users, false);
        m_ui->cmbDeptSelect->ShowCurrentDepartment();
    }
    // Restarting the timer merges showings that follow each other within kReloadDelayMs into one
    // person query, and lets the page appear before that query runs.
    m_timer->stop();
    m_timer->start(kReloadDelayMs);
}

// The timer is a repeating one; stopping it here is what limits a showing to a single query.
void AttendanceSchedule::OnRefreshTimeOut()
{
    QueryPersons();
    m_timer->stop();
}

// The search text is kept, so the new department's persons are still filtered by the last keyword.
void AttendanceSchedule::OnClickDepTreeItem(ulong uDepID)
{
    m_pageNumber = 1;
    m_departmentId = static_cast<uint32_t>(uDepID);
    QueryPersons();
}

void AttendanceSchedule::OnClickPersonListSeartchBtn(QString& strKeyword)
{
    m_searchText = strKeyword;
    QueryPersons();
}

// Fetches the whole result once; later pages come from m_persons without asking the host again.
// The page number goes back to 1 so that scrolling continues after the first page of the new list.
// Without a user manager the list is emptied and the table is not filled.
void AttendanceSchedule::QueryPersons()
{
    m_pageNumber = 1;
    m_persons.clear();
    if (!m_users) return;
    QueryDepartmentPersons(m_users, m_departmentId, m_searchText, m_persons);
    FillPersonTable(TakePage(m_pageNumber), true);
}

// Pages count from 1 and the last one may be short. With 65 persons, page 3 starts at 60 and ends
// at min(65, 90) = 65, giving 5 persons; page 4 would start at 90, past the end, and comes back
// empty.
std::vector<CorvModel::_PERSON> AttendanceSchedule::TakePage(int pageNumber) const
{
    const size_t first = static_cast<size_t>(pageNumber - 1) * kPageSize;
    if (first >= m_persons.size()) return {};
    const size_t last = std::min(m_persons.size(), first + kPageSize);
    return std::vector<CorvModel::_PERSON>(m_persons.begin() + static_cast<long>(first),
                                           m_persons.begin() + static_cast<long>(last));
}

// Appending a page keeps the calendar's person and the current row: only filling anew moves them
// to the first person, so that calendar edits keep going to the highlighted person.
void AttendanceSchedule::FillPersonTable(const std::vector<CorvModel::_PERSON>& page, bool anew)
{
    if (anew) {
        // The edit widgets are taken out of their cells while the rows still exist, since a model
        // index is needed to reach them.
        for (int r = 0; r < m_personModel->rowCount(); ++r)
            m_ui->widgetTree->setIndexWidget(m_personModel->index(r, kOperationColumn), nullptr);
        m_personModel->removeRows(0, m_personModel->rowCount());
    }
    // Happens when a query matches nobody or when scrolling goes past the last page. The calendar
    // is then only redrawn for the person it already has.
    if (page.empty()) {
        m_ui->widgetSchedule->OnRefreshSchedule();
        return;
    }
    RebuildDepartmentRow();
    if (anew) m_ui->widgetSchedule->SetPersonId(page.front().uPersonCode);
    for (const CorvModel::_PERSON& person : page) {
        auto* number = new QStandardItem(person.strPersonID);
        // Both ids are stored as text, and the readers convert them back with toString().toUInt().
        // Column 0 is the only one that carries them.
        number->setData(QString::number(person.uPersonCode), kPersonIdRole);
        number->setData(QString::number(person.uDepartmentID), kDepartmentIdRole);
        auto* name = new QStandardItem(person.strName);
        for (QStandardItem* item : {number, name}) {
            item->setData(kCentred, Qt::TextAlignmentRole);
            item->setEditable(false);
        }
        m_personModel->appendRow({number, name, new QStandardItem});
        // The row has to be in the model before this point, because the widget is attached through
        // the index of the last row.
        auto* operation = new OperateItemWidget(m_ui->widgetTree, kEditButtonKind);
        m_ui->widgetTree->setIndexWidget(
            m_personModel->index(m_personModel->rowCount() - 1, kOperationColumn), operation);
        // All rows share one slot, which finds its row from the sending button's position instead
        // of a stored number.
        connect(operation->GetButton(kEditButtonKind), &QPushButton::clicked, this,
                &AttendanceSchedule::OnTableItemBtnClicked);
    }
    if (anew) m_ui->widgetTree->setCurrentIndex(m_personModel->index(0, 0));
}

// The page number also grows when nothing is left. With 65 persons the pages 2 and 3 add 30 and 5
// rows, and page 4 adds none. Appended rows raise the bar's maximum, so the next page waits for
// another scroll to the end.
void AttendanceSchedule::OnScrollValueChanged(int iValue)
{
    QScrollBar* bar = m_ui->widgetTree->verticalScrollBar();
    // An emptied table reports value 0 = maximum 0: nothing to append then.
    if (iValue != bar->maximum() || m_personModel->rowCount() == 0) return;
    ++m_pageNumber;
    FillPersonTable(TakePage(m_pageNumber), false);
}

void AttendanceSchedule::OnTableItemClick(QModelIndex index)
{
    if (!index.isValid() || index.model() != m_personModel) return;
    // A click in any column counts for the whole row, so the id is read from column 0 and the
    // current cell is moved there too.
    const uint32_t person = m_personModel->index(index.row(), 0).data(kPersonIdRole).toString().toUInt();
    m_ui->widgetSchedule->SetPersonId(person);
    m_ui->widgetTree->setCurrentIndex(m_personModel->index(index.row(), 0));
}

// Appends to out without clearing it and judges the result by whether out is empty. Pass an empty
// vector, as ids already in it would count as checked persons.
bool AttendanceSchedule::GetCheckedPersonIds(std::vector<uint32_t>& out)
{
    for (int r = 0; r < m_personModel->rowCount(); ++r) {
        QStandardItem* item = m_personModel->item(r, 0);
        if (item->checkState() == Qt::Checked) out.push_back(item->data(kPersonIdRole).toString().toUInt());
    }
    if (out.empty()) RUZAR::KWMessageNotify::AddTextNotification(tr("Please check person!"));
    return !out.empty();
}

// The current department and the name of its first stored shift ("NULL" without one). No view
// shows this row; it is kept for the department's default shift.
void AttendanceSchedule::RebuildDepartmentRow()
{
    m_departmentModel->removeRows(0, m_departmentModel->rowCount());
    // The list is reloaded in the store's order, and StoreDepartmentShift later uses a choice's
    // position to index it. The combo entries and this list must therefore stay in the same order.
    m_shifts.clear();
    m_hasDepartmentEntry = false;
    QString shiftName = QStringLiteral("NULL");
    if (m_access) {
        m_access->QueryClassInfo(m_shifts);
        std::vector<DepartmentScheduleRecord> entries;
        m_access->QueryDepartmentSchedule(entries);
        for (const DepartmentScheduleRecord& entry : entries) {
            if (entry.departmentId != m_departmentId) continue;
            // Set even if the entry's shift id is not in the list. The cell then reads "NULL", yet
            // a later choice still modifies the stored entry instead of adding a second one.
            // m_departmentEntry counts only while this flag is true.
            m_hasDepartmentEntry = true;
            m_departmentEntry = entry;
            for (const ClassInfo& shift : m_shifts) {
                if (shift.id == entry.shiftId) shiftName = QString::fromStdString(shift.name);
            }
            break;
        }
    }
    auto* department = new QStandardItem(DepartmentPathText(m_users, m_departmentId));
    // In this model the role holds the department id, not a person id.
    department->setData(m_departmentId, kPersonIdRole);
    auto* shift = new QStandardItem(shiftName);
    for (QStandardItem* item : {department, shift}) {
        item->setData(kCentred, Qt::TextAlignmentRole);
        item->setEditable(false);
    }
    m_departmentModel->appendRow({department, shift});
}

// Relies on sender(), so it works only when called through a view's signal; a direct call returns
// at once.
void AttendanceSchedule::OnDepartmentRowClicked(const QModelIndex& index)
{
    auto* view = qobject_cast<QAbstractItemView*>(sender());
    if (!view || view->model() != m_departmentModel || !index.isValid() || index.column() != kShiftColumn)
        return;
    auto* combo = new RUZAR::KWComboBox;
    combo->addItem(QStringLiteral("NULL"));
    const QString current = index.data().toString();
    int selected = 0;
    for (size_t i = 0; i < m_shifts.size(); ++i) {
        const QString name = QString::fromStdString(m_shifts[i].name);
        combo->addItem(name);
        // Entry 0 is "NULL", so shift i sits at entry i + 1: with shifts A, B, C and B in the
        // cell, i = 1 selects entry 2. Of several shifts with the same name the first is taken,
        // and an unknown name leaves "NULL" selected.
        if (selected == 0 && name == current) selected = static_cast<int>(i) + 1;
    }
    // The entry is selected before the signal is connected; otherwise showing the present shift
    // would already count as a choice and write to the store.
    combo->setCurrentIndex(selected);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AttendanceSchedule::OnDepartmentShiftChosen);
    m_departmentView = view;
    view->setIndexWidget(index, combo);
}

// Entry 0 removes the department's default shift; entry n stores shift n - 1 of the list, over
// the stored entry when there is one. The combo leaves the cell either way.
void AttendanceSchedule::OnDepartmentShiftChosen(int index)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo || !m_departmentView || m_departmentModel->rowCount() == 0) return;
    const QModelIndex cell = m_departmentModel->index(0, kShiftColumn);
    // Ignores a combo that no longer sits in the cell, for example one replaced by a second click
    // on it.
    if (m_departmentView->indexWidget(cell) != combo) return;
    // The chosen name is shown before it is stored. If storing fails, RebuildDepartmentRow reads
    // the stored state again and puts the old name back.
    m_departmentModel->setData(cell, combo->itemText(index));
    m_departmentView->setIndexWidget(cell, nullptr);
    if (!StoreDepartmentShift(index)) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Apply Failed!"));
        RebuildDepartmentRow();
    }
}

// Valid choices run from 0 to the number of shifts: with three shifts, 2 stores m_shifts[1] and 4
// is refused. The host calls report success as 0, and the remembered entry changes only after
// success, so it keeps matching the store.
bool AttendanceSchedule::StoreDepartmentShift(int choice)
{
    if (!m_access || choice < 0 || choice > static_cast<int>(m_shifts.size())) return false;
    if (choice == 0) {
        const bool removed = m_access->DeleteDepartmentSchedule(m_departmentId) == 0;
        if (removed) m_hasDepartmentEntry = false;
        return removed;
    }
    const ClassInfo& shift = m_shifts[static_cast<size_t>(choice) - 1];
    m_departmentModel->setData(m_departmentModel->index(0, kShiftColumn),
                               QVariant::fromValue<qint64>(shift.id), Qt::UserRole);
    // Starting from the stored entry keeps its date range and overtime flag when only the shift
    // changes.
    DepartmentScheduleRecord record = m_departmentEntry;
    record.departmentId = m_departmentId;
    record.shiftId = shift.id;
    if (!m_hasDepartmentEntry) {
        // A new default shift runs from today for a year, as a new row of the shift editor does.
        const QDate today = kwl::Clock::Today();
        // Both ends are local midnights in milliseconds since the epoch: a shift chosen on 10
        // March runs from 10 March 00:00 to 10 March 00:00 of the next year. Chosen on 29
        // February, it ends on 28 February, as addYears moves to a valid day.
        record.begin = QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch();
        record.end = QDateTime(today.addYears(1), QTime(0, 0)).toMSecsSinceEpoch();
        record.overtimeFlag = 0;
    }
    const int32_t result = m_hasDepartmentEntry ? m_access->ModifyDepartmentSchedule(record)
                                                : m_access->AddDepartmentSchedule(record);
    if (result != 0) return false;
    // From now on the next choice for this department takes the modify path.
    m_hasDepartmentEntry = true;
    m_departmentEntry = record;
    return true;
}

// ---- month ----

void AttendanceSchedule::ShowMonthLabel()
{
    m_ui->lblTime->setText(m_month.toString(QLatin1String(kMonthFormat)));
}

// The label's month and the calendar's month are separate states, so both must move by one step
// together. addMonths shortens the day where needed, such as 31 March to the last day of February;
// only year and month are shown, and no month is skipped.
void AttendanceSchedule::OnBtnLeftClicked()
{
    m_month = m_month.addMonths(-1);
    ShowMonthLabel();
    m_ui->widgetSchedule->PreviousMonth();
}

void AttendanceSchedule::OnBtnRightClicked()
{
    m_month = m_month.addMonths(1);
    ShowMonthLabel();
    m_ui->widgetSchedule->NextMonth();
}

// ---- person schedules ----

void AttendanceSchedule::OnBtnScheduleClicked()
{
    if (!m_multiPanel) {
        m_multiPanel = new CPersonShiftConfigWidget(this);
        m_multiPanel->setObjectName(QStringLiteral("PersonShiftPanelChooser"));
        m_multiPanel->SetManagers(m_users, m_access);
        connect(m_multiPanel, &CPersonShiftConfigWidget::signalEnableControl, this,
                &AttendanceSchedule::OnEnableControl);
    }
    // A click while the panel is still open is ignored, so exec is never nested on it.
    if (!m_multiPanel->IsPanelHidden()) return;
    m_multiPanel->Reset();
    // Any result but 1 ends here, leaving the stored schedules as they were.
    if (m_multiPanel->exec() != 1) return;
    AccessControlLogical::CodeVec persons;
    AccessControlLogical::ScheduleInfo_t info;
    m_multiPanel->GetSchedule(persons, info);
    emit signalPersonSchedule(persons, info);
}

// Creates the one-person panel on first use and reuses it. It is separate from the panel of
// OnBtnScheduleClicked, so a person set for one row does not show up there. Its
// signalPersonSchedule leads to the same slot as the page's own signal.
CPersonShiftConfigWidget* AttendanceSchedule::SinglePersonPanel()
{
    if (!m_singlePanel) {
        m_singlePanel = new CPersonShiftConfigWidget(this);
        m_singlePanel->setObjectName(QStringLiteral("PersonShiftPanelSingle"));
        m_singlePanel->SetManagers(m_users, m_access);
        AccessControlLogical::RegisterSchedulePayloads();
        connect(
            m_singlePanel,
            SIGNAL(
                signalPersonSchedule(AccessControlLogical::CodeVec&, AccessControlLogical::ScheduleInfo_t&)),
            this,
            SLOT(OnPersonSchedule(AccessControlLogical::CodeVec&, AccessControlLogical::ScheduleInfo_t&)));
        connect(m_singlePanel, &CPersonShiftConfigWidget::signalEnableControl, this,
                &AttendanceSchedule::OnEnableControl);
    }
    return m_singlePanel;
}

void AttendanceSchedule::OnTableItemBtnClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || OperateItemWidget::GetButtonType(button->objectName()) != kEditButtonKind) return;
    QWidget* cell = button->parentWidget();
    // The row is looked up by position: a point just inside the cell widget is mapped to the
    // viewport, and the view names the index there. This relies on the button's direct parent
    // being the widget placed in the cell.
    const QModelIndex at = m_ui->widgetTree->indexAt(cell->mapTo(m_ui->widgetTree->viewport(), QPoint(1, 1)));
    if (!at.isValid()) return;
    QStandardItem* item = m_personModel->item(at.row(), 0);
    const uint32_t personId = item->data(kPersonIdRole).toString().toUInt();
    const uint32_t departmentId = item->data(kDepartmentIdRole).toString().toUInt();
    CorvModel::_PERSON person;
    // Number and name are read afresh from the user manager, while both ids come from the row.
    // Without a manager the two texts keep their initial values.
    if (m_users) m_users->GetPersonByID(personId, person);
    CPersonShiftConfigWidget* panel = SinglePersonPanel();
    panel->SetPerson(person.strPersonID, person.strName, DepartmentPathText(m_users, departmentId), personId);
    if (!panel->IsPanelHidden()) return;
    if (panel->exec() != 1) return;
    AccessControlLogical::CodeVec persons;
    AccessControlLogical::ScheduleInfo_t info;
    panel->GetSchedule(persons, info);
    emit signalPersonSchedule(persons, info);
}

// Stops an empty selection before the wait dialog appears. The arguments refer to local objects of
// the emitting slot, so they are copied into members that the worker can read on its own.
void AttendanceSchedule::OnPersonSchedule(AccessControlLogical::CodeVec& persons,
                                          AccessControlLogical::ScheduleInfo_t& info)
{
    if (persons.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one person!"));
        return;
    }
    m_pendingPersons = persons;
    m_pendingInfo = info;
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceSchedule::ApplyPersonSchedule,
                                                             this);
}

// Runs on the thread pool with the payload copied before it started. Every person's entries are
// replaced in one store transaction: either all persons get the rows or nothing changes.
void AttendanceSchedule::ApplyPersonSchedule()
{
    if (!m_access) return;
    std::vector<uint32_t> persons;
    persons.reserve(m_pendingPersons.size());
    for (const std::string& text : m_pendingPersons) persons.push_back(ScheduleConvert::PersonId(text));
    std::vector<PersonScheduleRecord> rows;
    for (const AccessControlLogical::ScheduleRow& row : m_pendingInfo.rows)
        rows.push_back(ScheduleConvert::ToPersonRecord(0, row));
    const bool stored = m_access->ReplacePersonSchedules(persons, rows) == 0;
    // The calendar is refreshed after a failure too. Both results leave as signals, since this
    // code must not call widgets itself.
    emit signalRefreshScheduleWidget();
    emit signalMessageNotifyText(stored ? tr("Apply Success!") : tr("Apply Failed!"));
}

// ---- other panels ----

void AttendanceSchedule::OnBtnTmpScheduleClicked()
{
    // Empties the calendar's list of persons first, so that the temporary panel does not open with
    // ids set earlier.
    m_ui->widgetSchedule->SetPersonIds({});
    m_ui->widgetSchedule->OpenTemporaryPanel();
}

// Leave and business trips: the processing form in its leave mode. Its entries are stored behind
// the wait dialog; the form's result decides between success and failure.
void AttendanceSchedule::OnBtnLeaveTripClicked()
{
    if (!m_leaveForm) {
        m_leaveForm = new ProcessShiftWidget(this);
        m_leaveForm->setObjectName(QStringLiteral("LeaveTripForm"));
        m_leaveForm->SetData(m_users, m_access, ProcessShiftWidget::ModeLeaveTrip, m_registry);
        connect(m_leaveForm, &ProcessShiftWidget::signalEnableControl, this,
                &AttendanceSchedule::OnEnableControl);
    }
    if (!m_leaveForm->Panel() || !m_leaveForm->Panel()->isHidden()) return;
    m_leaveForm->Reset();
    if (m_leaveForm->exec() != 1) return;
    // The result is read on the next line, so this call has to return only after ApplyLeaveTrip
    // has filled m_leaveResult. OnPersonSchedule reads nothing back and gets its outcome through
    // queued signals instead.
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceSchedule::ApplyLeaveTrip, this);
    const QString message = m_leaveResult.Message();
    // An empty message means there is nothing to tell the operator; the calendar is refreshed in
    // either case.
    if (!message.isEmpty()) RUZAR::KWMessageNotify::AddTextNotification(message);
    m_ui->widgetSchedule->OnRefreshSchedule();
}

// Runs on the thread pool; the form builds its items from the input it took on OK.
void AttendanceSchedule::ApplyLeaveTrip()
{
    m_leaveResult = m_leaveForm->ApplyEntries();
}

void AttendanceSchedule::OnDepSchduleClicked()
{
    if (!m_depPanel) {
        m_depPanel = new AttendanceDepSchdule(this);
        m_depPanel->SetManagers(m_access, m_users);
        connect(this, &AttendanceSchedule::signalDepClick, m_depPanel, &AttendanceDepSchdule::OnDepTreeClick);
        connect(m_depPanel, &AttendanceDepSchdule::signalEnableControl, this,
                &AttendanceSchedule::OnEnableControl);
    }
    if (!m_depPanel->IsPanelHidden()) return;
    // Has to come before exec, so that the panel opens with the department's current rows. The
    // result of exec is not used, because the panel stores its entries itself.
    m_depPanel->ResetPanel();
    m_depPanel->exec();
}

void AttendanceSchedule::OnDepSchduleHide()
{
    if (m_depPanel) m_depPanel->hide();
}

// Switches the button bar and the content area together. The calendar and all four panels connect
// to it, so whichever of them turns the areas off must also turn them on again.
void AttendanceSchedule::OnEnableControl(bool bOperate)
{
    m_ui->wgtTopOperate->setEnabled(bOperate);
    m_ui->wgtContain->setEnabled(bOperate);
}

void AttendanceSchedule::OnMessageNotifyText(QString strNotify)
{
    RUZAR::KWMessageNotify::AddTextNotification(strNotify);
}

// ---- help ----

void AttendanceSchedule::ShowHelp(bool show)
{
    if (show) {
        m_ui->labNotify->setText(
            tr("Scheduling: Apply periodic shifts to individuals or departments, priority: departmental "
               "scheduling "
               "<personnel scheduling <holiday scheduling <temporary scheduling <leave for business trip."));
    }
    m_ui->labNotify->setVisible(show);
}

void AttendanceSchedule::OnBtnHelpClick()
{
    ShowHelp(!m_ui->labNotify->isVisible());
}

// Sees only presses that no child widget has accepted. A press outside the help button's rectangle
// hides the help text, so clicking an empty spot of the page closes it.
void AttendanceSchedule::mousePressEvent(QMouseEvent* event)
{
    const QRect help(m_ui->btnHelp->mapTo(this, QPoint(0, 0)), m_ui->btnHelp->size());
    ShowHelp(help.contains(event->pos()));
    QWidget::mousePressEvent(event);
}

void AttendanceSchedule::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kOutline);
    for (QWidget* part :
         {static_cast<QWidget*>(m_ui->widgetDepartment), static_cast<QWidget*>(m_ui->wgtRight)}) {
        // The parts may be nested deeper, so their corners are mapped to page coordinates. A
        // one-pixel pen draws the right and bottom edges at x + width and y + height; for a 100 by
        // 50 part the rectangle is cut to 99 by 49, which keeps the lines on pixels 0 to 99 and 0
        // to 49.
        const QRect r(part->mapTo(this, QPoint(0, 0)), part->size());
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

}  // namespace Horalux
