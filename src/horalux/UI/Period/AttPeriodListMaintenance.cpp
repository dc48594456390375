/*
 * Runs the period page: a list of the cached periods, a form for one of them, and the add, edit,
 * save, cancel and delete paths between the two. m_current is an owned copy of the selected
 * period, so the form works beside the shared cache and SavePeriod writes back. m_state decides
 * what a save does and blocks row changes during an edit; m_operation decides what a cancel asks.
 * An add stores a nameless record first and then edits it, which is why cancelling and destroying
 * the page delete a record still without a name. Init has to follow construction to fill the list.
 */
#include "AttPeriodListMaintenance.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

#include "AttPeriodCheckParameter.h"
#include "AttPeriodTimeSet.h"
#include "Core/ATTCommon.h"
#include "Core/AttendanceSetDataManage.h"
#include "FreeAttendanceSet.h"
#include "Lumenkit/CommonFun.h"
#include "PeriodCheckParam.h"
#include "RUZAR/KWItemDataRole.h"
#include "RUZAR/KWMessageBox.h"
#include "Registry/CResourceRegistry.h"
#include "ScrollAreaHeightCap.h"
#include "SubPeriodFormData.h"
#include "Toleron/UserExperienceCtrl.h"
#include "UI/Common/AddAttendanceSetName.h"
#include "UI/Common/AttEditType.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Common/CPeriodColor.h"
#include "UI/Common/ColorSwatch.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/ListPageRows.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "kwl/DPrintLog.h"
#include "ui_AttPeriodListMaintenance.h"

namespace Horalux {

namespace {
constexpr int kColumnCheck = 0;
constexpr int kColumnName = 1;
constexpr int kColumnMode = 2;
constexpr int kColumnOperation = 3;
constexpr int kColumnCount = 4;
constexpr int kCheckColumnWidth = 40;
constexpr int kMinimumSectionSize = 60;
// Qt::AlignCenter as a number: AlignHCenter 0x04 plus AlignVCenter 0x80.
constexpr int kCentred = 0x84;
constexpr int kPageDetail = 0;
constexpr int kPageEmpty = 1;
constexpr int kLogKind = 13;
constexpr int kLogAddPeriod = 100;
constexpr int kLogDeletePeriod = 101;
constexpr int kLogEditPeriod = 102;
constexpr int kLogWarning = 5;
// Hours value by which CheckSubPeriodOrder recognises that there is no previous sub-period.
constexpr double kNoPreviousHours = -1.0;
constexpr double kHoursEpsilon = 2.220446049250313e-16;

int64_t MsecsOfDay(const QTime& t)
{
    // 08:30 gives 30600000. An invalid time gives 0, the same as midnight.
    return QTime(0, 0).msecsTo(t);
}
QTime TimeOfDay(int64_t ms)
{
    // QTime wraps at the end of the day, so 86400000 comes back as 00:00. The values of one day
    // fit into an int.
    return QTime(0, 0).addMSecs(static_cast<int>(ms));
}

// The record of a new period: the rule defaults and one default sub-period.
PeriodInfo NewPeriodRecord(const QString& name)
{
    PeriodInfo p;
    p.name = name.toStdString();
    PeriodCheckParam().ApplyTo(p);
    p.type = FixAtten;
    p.colorId = 0;
    SubPeriod sub;
    // Goes through the form conversion so that a new record holds its times in the same unit as an
    // edited one.
    AttPeriodListMaintenance::FormToSubPeriod(SubPeriodFormData(), sub);
    p.subPeriods.push_back(sub);
    return p;
}
}  // namespace

// The cache is shared and taken with this page's address; the destructor releases it with the same
// address.
AttPeriodListMaintenance::AttPeriodListMaintenance(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttPeriodListMaintenance),
      m_cache(AttendanceSetDataManage::GetInstance(this))
{
    // Comes first because the connections below need the widgets it creates.
    OnInitDialog();
    m_nameDialog = new AddAttendanceSetName(this, AddAttendanceSetName::PeriodName);
    connect(m_nameDialog, qOverload<QString>(&Lumenkit::VNAddGroup::SignalNewName), this,
            &AttPeriodListMaintenance::OnNewPeriod);
    connect(ui->m_btnAdd, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnAdd);
    connect(ui->btnGotoAdd, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnAdd);
    connect(ui->m_btnImport, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnImport);
    connect(ui->m_btnExport, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnExport);
    connect(ui->m_btnDel, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnDel);
    connect(ui->btnCancelSave, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnCancel);
    connect(ui->btnSaveTime, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBnClickedBtnSaveTime);
    // Each type button has two slots, which Qt calls in the order of connection: the first sets
    // both buttons and shows or hides the rule box, the second sets m_formType and redraws the
    // form.
    connect(ui->rBtnFixAtten, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBtnFixAttenClicked);
    connect(ui->rBtnFreeAtten, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBtnFreeAttenClicked);
    connect(ui->rBtnFixAtten, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBtnFixAttenClick);
    connect(ui->rBtnFreeAtten, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBtnFreeAttenClick);
    connect(ui->btnHelp, &QPushButton::clicked, this, &AttPeriodListMaintenance::OnBtnHelpClick);
    connect(ui->tvPeriodList, &QAbstractItemView::doubleClicked, this,
            &AttPeriodListMaintenance::OnDoubleClickedPeriodIndex);
    // The first press of a double click already arrives here, so the row is shown for viewing
    // before doubleClicked starts the edit.
    connect(ui->tvPeriodList, &QAbstractItemView::pressed, this,
            &AttPeriodListMaintenance::OnPeriodIndexChange);
    connect(this, &AttPeriodListMaintenance::SignalNotification, this,
            &AttPeriodListMaintenance::OnNotification);
    // setChecked does not emit clicked, so none of the type slots runs here.
    ui->rBtnFixAtten->setChecked(true);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttPeriodListMaintenance::~AttPeriodListMaintenance()
{
    // Needs both m_current and the cache, so it has to run before the copy is freed and the cache
    // released.
    DropNamelessCurrent();
    delete m_current;
    delete ui;
    AttendanceSetDataManage::Release(this);
}

void AttPeriodListMaintenance::OnInitDialog()
{
    ui->setupUi(this);
    // The editors lie on the page's white: the scroll area's own fill would show grey around them.
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    ui->scrollAreaWidgetContents->setAutoFillBackground(false);
    // The rule rows follow the editors directly; the page's spare height stays below them.
    new ScrollAreaHeightCap(ui->scrollArea);
    ui->linePeriodName->SetType(AttEditName);
    m_timeSets = {ui->tsTimeSet1, ui->tsTimeSet2, ui->tsTimeSet3, ui->tsTimeSet4,
                  ui->tsTimeSet5, ui->tsTimeSet6, ui->tsTimeSet7, ui->tsTimeSet8};
    // The ninth editor is hidden and left out of m_timeSets, so it gets no connections and takes
    // no part in the page.
    ui->tsTimeSet9->hide();
    for (AttPeriodTimeSet* editor : m_timeSets) {
        connect(editor, &AttPeriodTimeSet::SignalAddClicked, this,
                &AttPeriodListMaintenance::OnBnClickedTimeWidgetAdd);
        connect(editor, &AttPeriodTimeSet::SignalDelClicked, this,
                &AttPeriodListMaintenance::OnBnClickedTimeWidgetDel);
        connect(editor, &AttPeriodTimeSet::SignalOverDayChange, this,
                &AttPeriodListMaintenance::OnOverDayChange);
    }
    ui->m_btnDel->setText(tr("Delete"));
    ui->m_btnAdd->setText(tr("Add"));
    ui->m_btnImport->hide();
    ui->m_btnExport->hide();

    m_model = new ATTStandardItemModel(this);
    m_model->setColumnCount(kColumnCount);
    const QStringList headers{QString(), tr("Name"), tr("Mode"), tr("Operation")};
    for (int i = 0; i < kColumnCount; ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, headers[i], Qt::DisplayRole);
        m_model->setHeaderData(i, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_model->setHeaderData(i, Qt::Horizontal, true, RUZAR::struTreeViewData::HeaderSectionFlagRole);
    }
    m_model->setHeaderData(kColumnCheck, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);

    RUZAR::KWTableView* view = ui->tvPeriodList;
    // The model, with its columns already counted, goes in before the header is set up: sizing a
    // section needs the section to exist, and the selection model used by SelectRow is created
    // here too.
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
    view->header()->setSectionResizeMode(kColumnCheck, QHeaderView::Fixed);
    view->setColumnWidth(kColumnCheck, kCheckColumnWidth);
    view->SetColumnResizeToContents(kColumnName);
    view->SetColumnResizeToContents(kColumnMode);

    QList<PeriodColorItem> colors;
    CPeriodColor::Instance()->GetColorList(colors);
    ui->cmbColor->SetColorList(colors);
    // Has an entry to choose only after the list has been filled.
    ui->cmbColor->setCurrentIndex(0);
    ui->wgtFrame->setCurrentIndex(kPageDetail);
}

void AttPeriodListMaintenance::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    m_cache->SetLogic(registry ? registry->GetAccessControl() : nullptr);
    // The cache must have its logic before the list is read, and the rows must exist before
    // SelectFirstPeriod highlights one.
    ShowPeriod();
    m_state = StateView;
    SelectFirstPeriod();
}

// The period after the rest period becomes current (none when there is none).
void AttPeriodListMaintenance::SelectFirstPeriod()
{
    if (m_cache->PeriodCount() < 1) {
        SelectPeriod(0);
        ShowPeriodDetail();
        return;
    }
    SelectPeriod(m_cache->SecondPeriodId());
    TakeFormTypeFromCurrent();
    ShowPeriodDetail();
    // The rest period has no row, so row 0 shows the period after it, the one just made current.
    SelectRow(0);
}

void AttPeriodListMaintenance::TakeFormTypeFromCurrent()
{
    // Without a current period the form keeps the type it had.
    if (!m_current) return;
    // Anything other than FixAtten counts as free, matching PeriodTypeText.
    m_formType = m_current->type == FixAtten ? FixAtten : FreeAtten;
    SetTypeButtons(m_formType == FreeAtten);
}

void AttPeriodListMaintenance::SetTypeButtons(bool freeChecked)
{
    ui->rBtnFreeAtten->setChecked(freeChecked);
    ui->rBtnFixAtten->setChecked(!freeChecked);
}

// ---- the list ----

void AttPeriodListMaintenance::ShowPeriod()
{
    // The view deletes the row widgets later: one of them may hold the button being handled.
    for (int row = 0; row < m_model->rowCount(); ++row)
        ui->tvPeriodList->setIndexWidget(m_model->index(row, kColumnOperation), nullptr);
    m_model->removeRows(0, m_model->rowCount());
    std::vector<PeriodInfo> periods;
    m_cache->GetAllPeriods(periods);
    // The rest period is among the records but gets no row, so with one record or none there is
    // nothing to list.
    if (periods.size() <= 1) {
        ui->wgtFrame->setCurrentIndex(kPageEmpty);
        return;
    }
    ui->wgtFrame->setCurrentIndex(kPageDetail);
    for (const PeriodInfo& period : periods) {
        // A nameless record is the remainder of an unfinished add and is removed from the cache.
        // During an add it is the very record being edited and has to stay. The loop runs over a
        // copied list, so deleting from the cache does not disturb it.
        if (period.name.empty() && m_operation != OperationAdd) {
            kwl::DPrintLog::Log("UI\\Period\\AttPeriodListMaintenance", __LINE__,
                                "Horalux::AttPeriodListMaintenance::ShowPeriod", "", kLogWarning,
                                "abnormal period data remove! [name empty]");
            m_cache->DeletePeriod(period.id);
            continue;
        }
        if (period.id == 0) continue;
        AppendPeriodRow(period);
    }
}

void AttPeriodListMaintenance::AppendPeriodRow(const PeriodInfo& period)
{
    const QString name = QString::fromStdString(period.name);
    auto* check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);
    // RowId reads the period's id back from here; the other items of the row do not carry it.
    check->setData(QVariant::fromValue<qlonglong>(period.id), Qt::UserRole);
    check->setData(kCentred, Qt::TextAlignmentRole);
    auto* nameItem = new QStandardItem(name);
    nameItem->setData(name, Qt::UserRole);
    PeriodColorItem color;
    CPeriodColor::Instance()->GetColor(period.colorId, color);
    const QImage swatch = ColorSwatch::Make(QColor(color.color));
    if (!swatch.isNull()) nameItem->setIcon(QPixmap::fromImage(swatch));
    auto* modeItem = new QStandardItem(PeriodTypeText(period.type));
    m_model->appendRow({check, nameItem, modeItem, new QStandardItem});

    // The row must already be in the model, since a cell widget needs a valid index.
    ListPageRows::AddEditAndDelete(ui->tvPeriodList, this, kColumnOperation, this,
                                   &AttPeriodListMaintenance::OnTableItemBtnClicked);
}

QString AttPeriodListMaintenance::PeriodTypeText(int32_t type) const
{
    return type == FixAtten ? tr("FixAtten") : tr("FreeAtten");
}

int64_t AttPeriodListMaintenance::RowId(int row) const
{
    // A row outside the model has no data, which converts to 0, the id that SelectPeriod takes as
    // no period.
    return m_model->index(row, kColumnCheck).data(Qt::UserRole).toLongLong();
}

void AttPeriodListMaintenance::SelectPeriod(int64_t id)
{
    // Frees the old copy, so pointers and references into the previous m_current end here. Id 0
    // leaves no period selected, and users of m_current have to expect null.
    delete m_current;
    m_current = id != 0 ? m_cache->NewPeriodCopy(id) : nullptr;
}

void AttPeriodListMaintenance::SelectRow(int row)
{
    QItemSelectionModel* selection = ui->tvPeriodList->selectionModel();
    if (!selection || row < 0 || row >= m_model->rowCount()) return;
    // Selecting from code emits no pressed signal, so OnPeriodIndexChange does not run and the
    // caller has to load the form itself.
    selection->clearSelection();
    selection->select(m_model->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void AttPeriodListMaintenance::OnPeriodIndexChange(const QModelIndex& index)
{
    // During an edit a press on another row must not replace m_current and overwrite the input in
    // the form.
    if (m_state == StateEditing || !index.isValid()) return;
    m_state = StateView;
    SelectPeriod(RowId(index.row()));
    TakeFormTypeFromCurrent();
    ShowPeriodDetail();
}

void AttPeriodListMaintenance::OnDoubleClickedPeriodIndex(const QModelIndex& index)
{
    if (m_state == StateEditing || !index.isValid()) return;
    EditPeriod(index.row());
}

void AttPeriodListMaintenance::EditPeriod(int row)
{
    const int64_t id = RowId(row);
    if (id < 0) return;
    m_state = StateEditing;
    SelectPeriod(id);
    ShowPeriodDetail();
    // Makes a later cancel ask about the modification.
    m_operation = OperationModify;
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogEditPeriod, QStringLiteral("edit period"));
}

void AttPeriodListMaintenance::ShowPrompt(const QString& text)
{
    RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), text, RUZAR::KWMessageBox::Yes);
}

// ---- add, save, cancel ----

void AttPeriodListMaintenance::OnBnClickedBtnAdd()
{
    ui->linePeriodName->clear();
    ui->cmbColor->setCurrentIndex(0);
    // Both values must be set before the record is stored: OperationAdd keeps ShowPeriod from
    // deleting the nameless record, and StateAdding makes SavePeriod insert instead of modify.
    m_operation = OperationAdd;
    m_state = StateAdding;
    m_formType = FixAtten;
    // The empty name passes the check for repeated names, so the record is stored nameless and
    // receives its name with a later save.
    OnNewPeriod(QString());
    if (m_lastAddedId <= 0) {
        // The store refused the record: back to viewing the first period.
        m_state = StateView;
        m_operation = OperationNone;
        ShowPeriod();
        SelectFirstPeriod();
        return;
    }
    // Storing the record has put the page back to viewing. Editing is set again so that the next
    // save modifies the new record instead of doing nothing.
    m_state = StateEditing;
    SelectPeriod(m_lastAddedId);
    ShowPeriodDetail();
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogAddPeriod, QStringLiteral("add period"));
}

void AttPeriodListMaintenance::OnNewPeriod(const QString& strName)
{
    PeriodInfo record = NewPeriodRecord(strName);
    QString error;
    if (SavePeriod(record, error)) {
        m_nameDialog->EmptyEditLine();
        m_nameDialog->close();
    } else {
        ShowPrompt(error);
    }
    ui->rBtnFixAtten->setChecked(true);
    ui->rBtnFixAtten->setEnabled(true);
    ui->rBtnFreeAtten->setEnabled(false);
    // The id is read from the record and not from SavePeriod's result, so the add relies on
    // AddPeriod writing the new id into it.
    m_lastAddedId = record.id;
}

bool AttPeriodListMaintenance::IsPeriodNameRepeat(const std::string& name, int64_t id) const
{
    return m_cache->PeriodNameExists(name, id);
}

bool AttPeriodListMaintenance::SavePeriod(PeriodInfo& record, QString& error)
{
    // An empty name is exempt, because an add stores its record before the user has typed one.
    if (!record.name.empty() && IsPeriodNameRepeat(record.name, record.id)) {
        error = tr("Period name can not be repeat");
        return false;
    }
    int64_t id = record.id;
    // Adding inserts and editing modifies; in any other state only the name is checked and success
    // is reported without storing. A refusal sets the error text and leaves m_state and m_current
    // alone, so the user can correct the input and save again.
    if (m_state == StateAdding) {
        id = m_cache->AddPeriod(record);
        if (id < 0) {  // every negative answer is a refusal
            error = tr("Period save failure!");
            return false;
        }
    } else if (m_state == StateEditing) {
        if (m_cache->ModifyPeriod(record) != 0) {
            error = tr("Period save failure!");
            return false;
        }
    } else {
        return true;
    }
    // Frees the old m_current, so record must not be read from here on in case it is that object;
    // the id was taken out beforehand. The new copy shows what the cache really stored.
    SelectPeriod(id);
    m_state = StateView;
    ShowPeriod();
    ShowPeriodDetail();
    return true;
}

void AttPeriodListMaintenance::OnBnClickedBtnSaveTime()
{
    QString error;
    if (!CollectPeriod(error)) {
        // A failure without a text is not reported to the user.
        if (!error.isEmpty()) ShowPrompt(error);
    } else {
        m_lastAddedId = -1;
    }
    m_operation = OperationNone;
}

void AttPeriodListMaintenance::DropNamelessCurrent()
{
    // Touches the cache only: m_current still holds the deleted record, so the caller has to free
    // it or select another. The test for a positive id keeps the rest period, id 0, from being
    // deleted.
    if (m_current && m_current->name.empty() && m_current->id > 0) m_cache->DeletePeriod(m_current->id);
}

void AttPeriodListMaintenance::OnBnClickedBtnCancel()
{
    // With no operation running the question stays empty and the cancel goes ahead without asking.
    const QString question = m_operation == OperationAdd      ? tr("Are you sure to cancel the add?")
                             : m_operation == OperationModify ? tr("Are you sure to cancel the modification?")
                                                              : QString();
    if (!question.isEmpty() &&
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), question,
                                             RUZAR::KWMessageBox::Ok | RUZAR::KWMessageBox::Cancel) !=
            RUZAR::KWMessageBox::Ok)
        return;
    // Repeats the condition of DropNamelessCurrent to know whether m_current is about to become a
    // copy of a deleted record.
    const bool currentRemoved = m_current && m_current->name.empty() && m_current->id > 0;
    DropNamelessCurrent();
    // After an add, or when the record has gone, the period after the rest period takes over. A
    // cancelled modification keeps its copy, and the form is redrawn from that.
    if (m_operation == OperationAdd || currentRemoved) SelectPeriod(m_cache->SecondPeriodId());
    if (m_state == StateAdding || m_state == StateEditing) {
        m_state = StateView;
        TakeFormTypeFromCurrent();  // the stored period is shown as its own type again
        ShowPeriodDetail();
    }
    ShowPeriod();
    m_operation = OperationNone;
}

// ---- delete ----

ListPageDeletion AttPeriodListMaintenance::Deletion()
{
    // Bundles the page's columns, texts and callbacks for the shared list routines. The callbacks
    // capture this page, so a bundle must not outlive it; each use builds a new one.
    ListPageDeletion steps;
    steps.page = this;
    steps.model = m_model;
    steps.checkColumn = kColumnCheck;
    steps.nameColumn = kColumnName;
    steps.confirmRow = tr("Are you sure to delete this period?");
    steps.confirmChecked = tr("Are you sure to delete the selected period?");
    steps.noneChecked = tr("Be true select one Period");
    steps.inUse = tr("The period in use,cannot delete!");
    steps.failed = tr("Delete Period Failed.");
    steps.isInUse = [this](int64_t id) { return m_cache->IsPeriodInUse(id); };
    steps.remove = [this](int64_t id) { return m_cache->DeletePeriod(id); };
    steps.logDelete = [] {
        Toleron::UserExperienceCtrl::WriteOperateLog(kLogKind, kLogDeletePeriod,
                                                     QStringLiteral("delete period"));
    };
    steps.prompt = [this](const QString& text) { ShowPrompt(text); };
    // DeletePeriod builds a bundle of its own and passes it to ListPageRows::DeleteRow.
    steps.deleteRow = [this](int row) { return DeletePeriod(row); };
    // Rebuilds the rows before one is highlighted, and also ends an edit in progress, since the
    // edited period may be the one deleted.
    steps.showAgain = [this] {
        ShowPeriod();
        m_state = StateView;
        SelectFirstPeriod();
    };
    return steps;
}

void AttPeriodListMaintenance::OnTableItemBtnClicked()
{
    // sender() is the clicked row button, and it is null unless a signal has called this slot. The
    // first callback acts like a press on the row and is ignored during an edit; the second starts
    // an edit.
    ListPageRows::OnRowButton(
        Deletion(), ui->tvPeriodList, sender(),
        [this](int row) { OnPeriodIndexChange(m_model->index(row, 0)); },
        [this](int row) { EditPeriod(row); });
}

void AttPeriodListMaintenance::OnBnClickedBtnDel()
{
    ListPageRows::DeleteChecked(Deletion());
}

bool AttPeriodListMaintenance::DeletePeriod(int row)
{
    return ListPageRows::DeleteRow(Deletion(), row);
}

// ---- type, help, events ----

void AttPeriodListMaintenance::OnBtnFixAttenClicked()
{
    SetTypeButtons(false);
    ui->workRule->show();
}

void AttPeriodListMaintenance::OnBtnFreeAttenClicked()
{
    SetTypeButtons(true);
    ui->workRule->hide();
}

void AttPeriodListMaintenance::OnBtnFixAttenClick()
{
    // Changes only the type the form shows. The stored period keeps its own type, which
    // TakeFormTypeFromCurrent brings back on a cancel.
    m_formType = FixAtten;
    ShowPeriodDetail();
}

void AttPeriodListMaintenance::OnBtnFreeAttenClick()
{
    m_formType = FreeAtten;
    ShowPeriodDetail();
}

void AttPeriodListMaintenance::OnBnClickedBtnImport() {}

void AttPeriodListMaintenance::OnBnClickedBtnExport() {}

void AttPeriodListMaintenance::OnBtnHelpClick()
{
    if (ui->labNotify->isHidden()) {
        ui->labNotify->setText(
            tr("Time period: used for single-day work time, check-in and check-out time, and "
               "configuration of rules for late arrival and early departure."));
        ui->labNotify->show();
    } else {
        ui->labNotify->hide();
    }
}

void AttPeriodListMaintenance::mousePressEvent(QMouseEvent* event)
{
    // The press is given in page coordinates while the button's rect starts at 0,0, hence the
    // mapping. A press on the page outside the button hides the help text.
    const QPoint inButton = ui->btnHelp->mapFrom(this, event->pos());
    ui->labNotify->setVisible(ui->btnHelp->rect().contains(inButton));
    QWidget::mousePressEvent(event);
}

void AttPeriodListMaintenance::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void AttPeriodListMaintenance::hideEvent(QHideEvent* event)
{
    // Only warns: the input and m_state stay as they are, so the edit can go on when the page is
    // shown again. Qt also sends this event when the window is minimised.
    if (m_state != StateView) emit SignalNotification(tr("Warning"), tr("Period data has not been saved."));
    QWidget::hideEvent(event);
}

void AttPeriodListMaintenance::OnNotification(const QString&, const QString& strContext)
{
    ATTCommon::AddTextNotification(strContext);
}

// ---- conversions ----

void AttPeriodListMaintenance::FormToSubPeriod(const SubPeriodFormData& f, SubPeriod& out)
{
    // Mirrors SubPeriodToForm field by field; a field added to only one of them is lost on the way
    // through the form. Times are stored without a day: 22:00 to 06:00 becomes 79200000 and
    // 21600000.
    out.hours = f.hours;
    out.workBegin = MsecsOfDay(f.workBegin);
    out.workEnd = MsecsOfDay(f.workEnd);
    out.signInBegin = MsecsOfDay(f.signInBegin);
    out.signInEnd = MsecsOfDay(f.signInEnd);
    out.signOutBegin = MsecsOfDay(f.signOutBegin);
    out.signOutEnd = MsecsOfDay(f.signOutEnd);
    out.mustCheckIn = f.mustCheckIn;
    out.mustCheckOut = f.mustCheckOut;
    out.breakEnabled = f.breakEnabled;
    out.breakMinutes = f.breakMinutes;
    out.breakBegin = MsecsOfDay(f.breakBegin);
    out.breakEnd = MsecsOfDay(f.breakEnd);
    out.name = f.name;
}

void AttPeriodListMaintenance::SubPeriodToForm(const SubPeriod& s, SubPeriodFormData& out)
{
    out.hours = s.hours;
    out.workBegin = TimeOfDay(s.workBegin);
    out.workEnd = TimeOfDay(s.workEnd);
    out.signInBegin = TimeOfDay(s.signInBegin);
    out.signInEnd = TimeOfDay(s.signInEnd);
    out.signOutBegin = TimeOfDay(s.signOutBegin);
    out.signOutEnd = TimeOfDay(s.signOutEnd);
    out.mustCheckIn = s.mustCheckIn;
    out.mustCheckOut = s.mustCheckOut;
    out.breakEnabled = s.breakEnabled;
    out.breakMinutes = s.breakMinutes;
    out.breakBegin = TimeOfDay(s.breakBegin);
    out.breakEnd = TimeOfDay(s.breakEnd);
    out.name = s.name;
}

void AttPeriodListMaintenance::SubPeriodToDateTimes(const SubPeriodFormData& f, SubPeriodDateTimes& out)
{
    using T = SubPeriodDateTimes;
    // Gives the times a date so that they can be compared across midnight. Work and sign-in begin
    // today in both cases; only the other times can move to tomorrow.
    const bool crossing = f.CrossesMidnight();
    out.workBegin = T::Today(f.workBegin);
    out.workEnd = crossing ? T::Tomorrow(f.workEnd) : T::Today(f.workEnd);
    out.signInBegin = T::Today(f.signInBegin);
    // In a shift from 22:00 to 06:00, a sign-in window of 21:00 to 23:00 stays today, while one of
    // 23:00 to 01:00 ends tomorrow.
    out.signInEnd =
        crossing && f.signInBegin > f.signInEnd ? T::Tomorrow(f.signInEnd) : T::Today(f.signInEnd);
    if (crossing) {
        out.signOutEnd = T::Tomorrow(f.signOutEnd);
        // In the same shift, a sign-out window of 05:00 to 08:00 lies wholly tomorrow, while one
        // of 23:30 to 07:00 begins today, because its begin is later than its end.
        out.signOutBegin =
            f.signOutBegin <= f.signOutEnd ? T::Tomorrow(f.signOutBegin) : T::Today(f.signOutBegin);
    } else {
        out.signOutBegin = T::Today(f.signOutBegin);
        out.signOutEnd = T::Today(f.signOutEnd);
    }
    out.mustCheckIn = f.mustCheckIn;
    out.mustCheckOut = f.mustCheckOut;
}

bool AttPeriodListMaintenance::CheckSubPeriodOrder(const SubPeriodFormData& current,
                                                   const SubPeriodFormData& previous, QString& message,
                                                   int& field)
{
    // The first sub-period has no predecessor to be compared with. The tolerance takes the place
    // of an exact comparison of doubles.
    if (qAbs(previous.hours - kNoPreviousHours) <= kHoursEpsilon) return true;
    SubPeriodDateTimes cur;
    SubPeriodDateTimes prev;
    SubPeriodToDateTimes(current, cur);
    SubPeriodToDateTimes(previous, prev);
    // Equal times pass: after 08:00 to 12:00 the next may begin at 12:00, but not at 11:30. A
    // previous sub-period that crosses midnight ends tomorrow while this one begins today, so
    // nothing can follow it.
    if (cur.workBegin < prev.workEnd) {
        field = AttPeriodTimeSet::FieldWorkBegin;
        message = tr("Start work time can't earlier than end work time of the pre-record!");
        return false;
    }
    // Begin is compared with begin and, below, end with end, so the windows may overlap: a
    // sign-out of 11:30 to 12:30 followed by a sign-in of 12:00 to 13:00 passes both tests. The
    // first test to fail sets field and message; on success both stay untouched.
    if (cur.signInBegin < prev.signOutBegin) {
        field = AttPeriodTimeSet::FieldSignInBegin;
        message = tr("Start checkin time can't earlier than Start checkout time of the pre-record!");
        return false;
    }
    if (cur.signInEnd < prev.signOutEnd) {
        field = AttPeriodTimeSet::FieldSignInEnd;
        message = tr("End checkin time can't earlier than end checkout time of the pre-record!");
        return false;
    }
    return true;
}

}  // namespace Horalux
