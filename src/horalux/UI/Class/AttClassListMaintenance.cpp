#include "AttClassListMaintenance.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "CAttendanceClassDetail.h"
#include "ClassDetailInfo.h"
#include "Core/ATTCommon.h"
#include "Core/AttendanceSetDataManage.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWItemDataRole.h"
#include "RUZAR/KWMessageBox.h"
#include "Registry/CResourceRegistry.h"
#include "Toleron/UserExperienceCtrl.h"
#include "UI/Common/AddAttendanceSetName.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/ListPageRows.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "kwl/DPrintLog.h"
#include "ui_AttClassListMaintenance.h"

namespace Horalux {

namespace {
constexpr int kColumnCheck = 0;
constexpr int kColumnName = 1;
constexpr int kColumnMode = 2;
constexpr int kColumnOperation = 3;
constexpr int kColumnCount = 4;
constexpr int kCentred = 0x84;
constexpr int kMinimumSectionSize = 60;
// Header widths at a 345-pixel list; "Cyclic Mode" needs the widest share of the total to fit.
constexpr int kHeaderWidths[kColumnCount] = {44, 100, 111, 90};
constexpr int kColumnWidths[kColumnCount] = {80, 100, 80, 100};
constexpr int kWidthPadding = 9;
constexpr double kWidthBase = 345.0;
constexpr int kPageDetail = 0;
constexpr int kPageEmpty = 1;
constexpr int kNewClassDays = 7;
constexpr int kNewClassWorkDays = 5;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerMonth = 31;
constexpr int kNamelessDailyCount = 31;
constexpr int kLogKind = 13;
constexpr int kLogAddClass = 103;
constexpr int kLogDeleteClass = 104;
constexpr int kLogEditClass = 105;
constexpr int kLogWarning = 5;
}  // namespace

AttClassListMaintenance::AttClassListMaintenance(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttClassListMaintenance),
      m_cache(AttendanceSetDataManage::GetInstance(this)),
      m_current(new ClassInfo),
      m_editorRecord(new ClassDetailInfo)
{
    m_current->cycleCount = 0;
    OnInitDialog();
    connect(ui->m_btnAdd, &QPushButton::clicked, this, &AttClassListMaintenance::OnBnClickedBtnAdd);
    connect(ui->m_btnImport, &QPushButton::clicked, this, &AttClassListMaintenance::OnBnClickedBtnImport);
    connect(ui->m_btnDel, &QPushButton::clicked, this, &AttClassListMaintenance::OnBnClickedBtnDel);
    connect(ui->m_btnExport, &QPushButton::clicked, this, &AttClassListMaintenance::OnBnClickedBtnExport);
    connect(ui->tvDetail, &CAttendanceClassDetail::SignalCanceClicked, this,
            &AttClassListMaintenance::OnBnClickedCancel);
    connect(ui->tvDetail, &CAttendanceClassDetail::SignalSaveClicked, this,
            &AttClassListMaintenance::OnBnClickedSave);
    connect(ui->btnHelp, &QPushButton::clicked, this, &AttClassListMaintenance::OnBtnHelpClick);
    m_nameDialog = new AddAttendanceSetName(this, AddAttendanceSetName::ClassName);
    connect(m_nameDialog, qOverload<QString>(&Lumenkit::VNAddGroup::SignalNewName), this,
            &AttClassListMaintenance::OnNewClass);
    connect(this, &AttClassListMaintenance::SignalNotification, this,
            &AttClassListMaintenance::OnNotification);
    connect(ui->btnGotoAdd, &QPushButton::clicked, this, &AttClassListMaintenance::OnBnClickedBtnAdd);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttClassListMaintenance::~AttClassListMaintenance()
{
    DropNamelessCurrent();
    delete m_current;
    delete m_editorRecord;
    delete ui;
    AttendanceSetDataManage::Release(this);
}

void AttClassListMaintenance::OnInitDialog()
{
    ui->setupUi(this);
    ui->m_btnDel->setText(tr("Delete"));
    ui->m_btnAdd->setText(tr("Add"));
    ui->m_btnImport->hide();
    ui->m_btnExport->hide();
    m_model = new ATTStandardItemModel(this);
    m_model->setColumnCount(kColumnCount);
    const QStringList headers{QString(), tr("Name"), tr("Cyclic Mode"), tr("Operation")};
    for (int i = 0; i < kColumnCount; ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, headers[i], Qt::DisplayRole);
        m_model->setHeaderData(i, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_model->setHeaderData(i, Qt::Horizontal, true, RUZAR::struTreeViewData::HeaderSectionFlagRole);
        m_model->setHeaderData(i, Qt::Horizontal, kHeaderWidths[i], RUZAR::struTreeViewData::HeaderWidthRole);
    }
    m_model->setHeaderData(kColumnCheck, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    RUZAR::KWTableView* view = ui->tvClassList;
    view->setModel(m_model);
    ElidedItemToolTips::Install(view);  // names longer than their column
    view->header()->setDefaultAlignment(Qt::AlignHCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setMinimumSectionSize(kMinimumSectionSize);
    view->header()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setAlternatingRowColors(true);
    connect(view, &QAbstractItemView::pressed, this, &AttClassListMaintenance::OnClassIndexChange);
    connect(view, &QAbstractItemView::doubleClicked, this,
            &AttClassListMaintenance::OnDoubleClickedshiftIndex);
    for (int i = 0; i < kColumnCount; ++i) view->setColumnWidth(i, kColumnWidths[i]);
}

void AttClassListMaintenance::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    m_cache->SetLogic(registry ? registry->GetAccessControl() : nullptr);
    ShowClass();
    m_state = StateView;
    SelectFirstClass();
}

void AttClassListMaintenance::SelectFirstClass()
{
    if (m_cache->ClassCount() < 1) {
        ResetCurrentClass();
        ShowClassDetail();
        return;
    }
    m_cache->GetClass(m_cache->FirstClassId(), *m_current);
    ShowClassDetail();
    SelectRow(0);
}

void AttClassListMaintenance::ResetCurrentClass()
{
    *m_current = ClassInfo();
    m_current->id = -1;
    m_current->cycleMode = -1;
    m_current->cycleCount = -1;
}

QString AttClassListMaintenance::CycleText(int32_t mode) const
{
    switch (mode) {
        case Daily:
            return tr("Daily Cycle");
        case Weekly:
            return tr("Weekly Cycle");
        case Monthly:
            return tr("Monthly Cycle");
        default:
            return QString();
    }
}

bool AttClassListMaintenance::IsClassNameRepeat(const std::string& name, int64_t id) const
{
    return m_cache->ClassNameExists(name, id);
}

void AttClassListMaintenance::ShowPrompt(const QString& text)
{
    RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text, RUZAR::KWMessageBox::Yes);
}

// ---- the list ----

void AttClassListMaintenance::ShowClass()
{
    // The view deletes the row widgets later: one of them may hold the button being handled.
    for (int row = 0; row < m_model->rowCount(); ++row)
        ui->tvClassList->setIndexWidget(m_model->index(row, kColumnOperation), nullptr);
    m_model->removeRows(0, m_model->rowCount());
    std::vector<ClassInfo> shifts;
    m_cache->GetAllClasses(shifts);
    if (shifts.empty()) {
        ui->wgtFrame->setCurrentIndex(kPageEmpty);
        return;
    }
    ui->wgtFrame->setCurrentIndex(kPageDetail);
    for (const ClassInfo& shift : shifts) {
        if (shift.name.empty() && m_operation != OperationAdd) {
            kwl::DPrintLog::Log("UI\\Class\\AttClassListMaintenance", __LINE__,
                                "Horalux::AttClassListMaintenance::ShowClass", "", kLogWarning,
                                "abnormal class data remove! [name empty]");
            m_cache->DeleteClass(shift.id);
            continue;
        }
        AppendClassRow(shift);
    }
}

void AttClassListMaintenance::AppendClassRow(const ClassInfo& shift)
{
    const QString name = QString::fromStdString(shift.name);
    auto* check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    check->setData(kCentred, Qt::TextAlignmentRole);
    check->setData(QVariant::fromValue<qlonglong>(shift.id), Qt::UserRole);
    auto* nameItem = new QStandardItem(name);
    nameItem->setData(name, Qt::UserRole);
    m_model->appendRow({check, nameItem, new QStandardItem(CycleText(shift.cycleMode)), new QStandardItem});
    ListPageRows::AddEditAndDelete(ui->tvClassList, ui->tvClassList, kColumnOperation, this,
                                   &AttClassListMaintenance::OnTableItemBtnClicked);
}

int64_t AttClassListMaintenance::RowId(int row) const
{
    return m_model->index(row, kColumnCheck).data(Qt::UserRole).toLongLong();
}

void AttClassListMaintenance::SelectRow(int row)
{
    QItemSelectionModel* selection = ui->tvClassList->selectionModel();
    if (!selection || row < 0 || row >= m_model->rowCount()) return;
    selection->clearSelection();
    selection->select(QItemSelection(m_model->index(row, 0), m_model->index(row, kColumnCount - 1)),
                      QItemSelectionModel::Select);
}

void AttClassListMaintenance::OnClassIndexChange(const QModelIndex& index)
{
    if (!index.isValid()) return;
    m_state = StateView;
    m_cache->GetClass(RowId(index.row()), *m_current);
    ShowClassDetail();
}

void AttClassListMaintenance::OnDoubleClickedshiftIndex(const QModelIndex& index)
{
    if (index.isValid()) EditClass(index.row());
}

// ---- the editor ----

void AttClassListMaintenance::ToDetailInfo(const ClassInfo& stored, ClassDetailInfo& out)
{
    out = ClassDetailInfo();
    out.id = QString::number(stored.id).toStdString();
    out.name = stored.name;
    out.cycleMode = stored.cycleMode;
    if (stored.name.empty()) {
        out.cycleCount = stored.cycleMode == Daily ? kNamelessDailyCount : 1;
        return;
    }
    for (int64_t id : stored.periodIds) out.periodIds.push_back(std::to_string(id));
    const int n = int(stored.periodIds.size());
    const int implied = stored.cycleMode == Weekly    ? n / kDaysPerWeek
                        : stored.cycleMode == Monthly ? n / kDaysPerMonth
                                                      : n;
    out.cycleCount = std::max(stored.cycleCount, implied);
}

void AttClassListMaintenance::ShowClassDetail()
{
    if (!m_current || m_current->id < 0) {
        UpdateEditState();
        ui->tvDetail->SetInfoVisible(false);
        return;
    }
    ui->tvDetail->SetInfoVisible(true);
    ToDetailInfo(*m_current, *m_editorRecord);
    ui->tvDetail->ResetEditor();
    ui->tvDetail->SetClassInfo(*m_editorRecord);
    UpdateEditState();
}

void AttClassListMaintenance::UpdateEditState()
{
    const bool editing = m_state == StateEditing;
    ui->tvDetail->SetReadOnly(!editing);
    ui->tvClassList->setEnabled(!editing);
    ui->m_btnAdd->setEnabled(!editing);
    ui->m_btnDel->setEnabled(!editing);
}

// ---- add, save, cancel ----

void AttClassListMaintenance::OnBnClickedBtnAdd()
{
    ui->wgtFrame->setCurrentIndex(kPageDetail);
    m_state = StateAdding;
    m_operation = OperationAdd;
    const int64_t before = m_current->id;
    OnNewClass(QString());
    if (m_state != StateView || m_current->id == before) {
        // The store refused the record: back to viewing, nothing to edit.
        m_state = StateView;
        m_operation = OperationNone;
        ShowClass();
        SelectFirstClass();
        return;
    }
    m_state = StateEditing;
    UpdateEditState();
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogAddClass, QStringLiteral("add class"));
}

void AttClassListMaintenance::OnNewClass(const QString& strName)
{
    ClassInfo record;
    record.name = strName.toStdString();
    record.cycleMode = Daily;
    record.cycleCount = kNewClassDays;
    const int64_t workPeriod = m_cache->SecondPeriodId();
    record.periodIds.assign(kNewClassWorkDays, workPeriod);
    record.periodIds.resize(kNewClassDays, 0);
    QString error;
    if (SaveClass(record, error))
        m_nameDialog->close();
    else
        ShowPrompt(error);
}

bool AttClassListMaintenance::SaveClass(ClassInfo& record, QString& error)
{
    if (!record.name.empty() && IsClassNameRepeat(record.name, record.id)) {
        error = tr("Class name can not be repeat");
        return false;
    }
    if (m_state == StateAdding) {
        const int64_t id = m_cache->AddClass(record);
        if (id < 0) {  // every negative answer is a refusal
            error = tr("Shift Save Failure!");
            return false;
        }
        *m_current = record;
        m_current->id = id;
    } else if (m_state == StateEditing) {
        if (m_cache->ModifyClass(record) != 0) {
            error = tr("Shift Save Failure!");
            return false;
        }
        m_cache->GetClass(record.id, *m_current);
    } else {
        return true;
    }
    m_state = StateView;
    ShowClassDetail();
    ShowClass();
    return true;
}

void AttClassListMaintenance::OnBnClickedSave()
{
    QString error;
    if (!SaveCurrentClass(error) && !error.isEmpty()) ShowPrompt(error);
    m_operation = OperationNone;
}

bool AttClassListMaintenance::SaveCurrentClass(QString& error)
{
    if (!m_current) return false;
    ClassInfo record = *m_current;
    ClassDetailInfo edited;
    if (!ui->tvDetail->GetClassInfo(edited)) return false;
    record.cycleMode = edited.cycleMode;
    record.name = edited.name;
    record.cycleCount = edited.cycleCount;
    record.id = QString::fromStdString(edited.id).toLongLong();
    record.periodIds.clear();
    for (const std::string& id : edited.periodIds)
        record.periodIds.push_back(QString::fromStdString(id).toLongLong());
    return SaveClass(record, error);
}

void AttClassListMaintenance::EditClass(int row)
{
    m_state = StateEditing;
    m_cache->GetClass(RowId(row), *m_current);
    ShowClassDetail();
    m_operation = OperationModify;
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogEditClass, QStringLiteral("edit class"));
}

void AttClassListMaintenance::DropNamelessCurrent()
{
    // Only a stored shift: with none current the id is -1 (or 0 before Init) and the name empty too.
    if (m_current && m_current->name.empty() && m_current->id > 0) m_cache->DeleteClass(m_current->id);
}

void AttClassListMaintenance::OnBnClickedCancel()
{
    const QString question = m_operation == OperationAdd      ? tr("Are you sure to cancel the add?")
                             : m_operation == OperationModify ? tr("Are you sure to cancel the modification?")
                                                              : QString();
    if (!question.isEmpty() &&
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), question,
                                             RUZAR::KWMessageBox::Ok | RUZAR::KWMessageBox::Cancel) !=
            RUZAR::KWMessageBox::Ok)
        return;
    DropNamelessCurrent();
    if (m_operation == OperationAdd && m_cache->ClassCount() > 0)
        m_cache->GetClass(m_cache->FirstClassId(), *m_current);
    CancelEdit();
    ShowClass();
    m_operation = OperationNone;
}

void AttClassListMaintenance::CancelEdit()
{
    if (m_state == StateAdding) {
        m_state = StateView;
        ShowClassDetail();
    } else if (m_state == StateEditing) {
        m_state = StateView;
        if (m_current && m_current->id >= 0) {
            m_cache->GetClass(m_current->id, *m_current);
            ShowClassDetail();
        } else {
            UpdateEditState();
        }
    }
}

// ---- delete ----

ListPageDeletion AttClassListMaintenance::Deletion()
{
    ListPageDeletion steps;
    steps.page = this;
    steps.model = m_model;
    steps.checkColumn = kColumnCheck;
    steps.nameColumn = kColumnName;
    steps.confirmRow = tr("Are you sure to delete this shift?");
    steps.confirmChecked = tr("Are you sure to delete the selected shift?");
    steps.noneChecked = tr("Be true select one shift");
    steps.inUse = tr("The shift in use,cannot delete!");
    steps.failed = tr("Delete Shift Failed.");
    steps.isInUse = [this](int64_t id) { return m_cache->IsClassInUse(id); };
    steps.remove = [this](int64_t id) { return m_cache->DeleteClass(id); };
    steps.logDelete = [] {
        Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogDeleteClass,
                                                     QStringLiteral("delete class"));
    };
    steps.prompt = [this](const QString& text) { ShowPrompt(text); };
    steps.deleteRow = [this](int row) { return DeleteClass(row); };
    steps.showAgain = [this] {
        ShowClass();
        m_state = StateView;
        SelectFirstClass();
    };
    return steps;
}

void AttClassListMaintenance::OnTableItemBtnClicked()
{
    ListPageRows::OnRowButton(Deletion(), ui->tvClassList, sender(), nullptr,
                              [this](int row) { EditClass(row); });
}

void AttClassListMaintenance::OnBnClickedBtnDel()
{
    ListPageRows::DeleteChecked(Deletion());
}

bool AttClassListMaintenance::DeleteClass(int row)
{
    return ListPageRows::DeleteRow(Deletion(), row);
}

// ---- help and events ----

void AttClassListMaintenance::OnBnClickedBtnImport() {}

void AttClassListMaintenance::OnBnClickedBtnExport() {}

void AttClassListMaintenance::OnBtnHelpClick()
{
    if (ui->labNotify->isHidden()) {
        ui->labNotify->setText(tr("Shift: Apply the attendance period to the cycle to form a cycle shift."));
        ui->labNotify->show();
    } else {
        ui->labNotify->hide();
    }
}

void AttClassListMaintenance::mousePressEvent(QMouseEvent* event)
{
    ui->labNotify->setVisible(ui->btnHelp->rect().contains(ui->btnHelp->mapFrom(this, event->pos())));
    QWidget::mousePressEvent(event);
}

void AttClassListMaintenance::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const float f = float((ui->tvClassList->width() - kWidthPadding) / kWidthBase);
    for (int i = 0; i < kColumnCount; ++i)
        ui->tvClassList->header()->resizeSection(i, int(f * kHeaderWidths[i]));
}

void AttClassListMaintenance::hideEvent(QHideEvent* event)
{
    if (m_state != StateView) emit SignalNotification(tr("Warning"), tr("Shift data has not been saved."));
    QWidget::hideEvent(event);
}

void AttClassListMaintenance::OnNotification(const QString&, const QString& strContext)
{
    ATTCommon::AddTextNotification(strContext);
}

}  // namespace Horalux
