#include "AttendanceMainControl.h"

#include <QDateTime>
#include <QShowEvent>
#include <QTreeView>

#include "ACSGroupTreeModel.h"
#include "ACSRegionTreeModel.h"
#include "ATTDrawCardInfo.h"
#include "AttendanceNodeManager.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "EventColumnFitter.h"
#include "EventPictureStore.h"
#include "GroupTreeCtrl.h"
#include "Lumenkit/CommonFun.h"
#include "MonitorValues.h"
#include "RegionTreeCtrl.h"
#include "Registry/CResourceRegistry.h"
#include "ui_AttendanceMainControl.h"

namespace Horalux {

using namespace MonitorValues;

namespace {
constexpr int kTreeMode = 1;
constexpr int kDragDropBoth = 3;
constexpr int kShownDeviceKinds[] = {12, 16, 5, 1, 3, 2};
constexpr int kColumnWidths[] = {150, 80, 80, 120, 150, 100};
constexpr int kIconWidth = 24;
constexpr int kIconHeight = 30;
}  // namespace

AttendanceMainControl::AttendanceMainControl(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttendanceMainControl)
{
    ui->setupUi(this);
    m_nodeDialog = new AttendanceNodeManager(this);
    m_cardDialog = new ATTDrawCardInfo(this);
    m_cardDialog->hide();
    ApplyStyleSheet();
    qRegisterMetaType<ATTAlarmInfo_t>("ATTAlarmInfo_t");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    connect(this, &AttendanceMainControl::SignalAlarmComing, this,
            &AttendanceMainControl::OnAlarmComingEventInfo, Qt::QueuedConnection);
    connect(m_cardDialog, &ATTDrawCardInfo::SignalStopDrawInfo, this, &AttendanceMainControl::OnStopDrawInfo);
    connect(this, &AttendanceMainControl::SignalDrawCardInfomation, this,
            &AttendanceMainControl::OnDrawCardInfomation, Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalStopDrawCardRec, this, &AttendanceMainControl::OnStopDrawInfo,
            Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalDrawCardEnd, this, &AttendanceMainControl::OnDrawCardEnd,
            Qt::QueuedConnection);
    connect(this, &AttendanceMainControl::SignalUpdateDevTree, this, &AttendanceMainControl::OnUpdateDevTree);
}

AttendanceMainControl::~AttendanceMainControl()
{
    // Observers first: no host thread may reach a monitor that is half gone.
    if (m_devices) m_devices->RemoveObserver(this);
    if (m_access) m_access->RemoveObserver(this);
    if (m_alarms) m_alarms->RemoveObserver(this);
    EventPictureStore::PruneEventPictures();
    delete m_cardDialog;
    delete m_eventModel;
    delete m_nodeDialog;
    delete ui;
}

void AttendanceMainControl::ApplyStyleSheet()
{
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("MainControl"), QString(),
                                       QStringLiteral("Horalux"));
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::GroupTree() const
{
    return ui->wgtGroupTreeCtrl;
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::RegionTree() const
{
    return ui->wgtRegionTreeCtrl;
}

CorvComponent::DeviceTreeCtrl* AttendanceMainControl::VisibleTree() const
{
    if (ui->wgtRegionTreeCtrl->isVisibleTo(this)) return ui->wgtRegionTreeCtrl;
    return ui->wgtGroupTreeCtrl;
}

AttendanceMainControl::PointMap AttendanceMainControl::AttendancePoints() const
{
    QMutexLocker locker(&m_lock);
    return m_points;
}

void AttendanceMainControl::Init(CResourceRegistry* registry)
{
    if (m_initialised) return;
    m_initialised = true;
    m_registry = registry;
    ApplyStyleSheet();
    ui->lblTree->setText(tr("Group Tree"));
    if (m_devices) m_devices->RemoveObserver(this);
    m_devices = registry ? registry->GetDeviceManager() : nullptr;
    if (!m_devices) return;
    m_devices->AddObserver(this);
    m_expand = registry->GetTreeModelExpand();

    m_groupModel = new CorvModel::ACSGroupTreeModel(m_devices, kTreeMode, this);
    InitTree(ui->wgtGroupTreeCtrl, m_groupModel, nullptr);
    ui->wgtGroupTreeCtrl->HideNodeEmap(true);
    connect(ui->wgtGroupTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalClicked, this,
            &AttendanceMainControl::OnGroupTreeClick);
    connect(ui->wgtGroupTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalDblClicked, this,
            &AttendanceMainControl::OnGroupTreeDblClick);
    m_regionModel = new CorvModel::ACSRegionTreeModel(m_devices, kTreeMode, this);
    InitTree(ui->wgtRegionTreeCtrl, nullptr, m_regionModel);
    ui->wgtRegionTreeCtrl->hide();
    connect(ui->wgtRegionTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalClicked, this,
            &AttendanceMainControl::OnRegionTreeClick);
    connect(ui->wgtRegionTreeCtrl, &CorvComponent::DeviceTreeCtrl::SignalDblClicked, this,
            &AttendanceMainControl::OnRegionTreeDblClick);

    LoadAttendancePoints();
    InitEventTable();
    ShowPictures(QString(), QString());

    ui->btnShowHideDetail->setCheckable(true);
    ui->btnShowHideDetail->setChecked(true);
    ui->btnShowHideDetail->style()->unpolish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->style()->polish(ui->btnShowHideDetail);
    ui->btnShowHideDetail->update();
    connect(ui->btnShowHideDetail, &QPushButton::clicked, this, &AttendanceMainControl::OnShowUserDetailInfo);
    ui->btnShowHideDetail->setToolTip(tr("Hide"));
    connect(ui->btnDoorAsAttNodeSet, &QPushButton::clicked, this, &AttendanceMainControl::OnDoorAsAttNodeSet);
    connect(this, &AttendanceMainControl::SignalNotification, this, &AttendanceMainControl::OnNotification);

    ConnectObservers();
    m_cardDialog->SetManagers(m_users, m_access);
    m_nodeDialog->Init(registry, m_access);
    ui->tableEventInfoList->viewport()->setFocus(Qt::OtherFocusReason);
}

void AttendanceMainControl::ConnectObservers()
{
    if (m_alarms) m_alarms->RemoveObserver(this);
    m_alarms = m_registry->GetAlarmManager();
    if (m_alarms) m_alarms->AddObserver(this);
    m_users = m_registry->GetUserDataManager();
    m_access = m_registry->GetAccessControl();
    if (m_access) m_access->AddObserver(this);
}

void AttendanceMainControl::InitTree(CorvComponent::DeviceTreeCtrl* tree,
                                     CorvModel::ACSGroupTreeModel* groups,
                                     CorvModel::ACSRegionTreeModel* regions)
{
    CorvModel::DeviceTreeModel* model = groups ? static_cast<CorvModel::DeviceTreeModel*>(groups) : regions;
    model->SetExpandInterface(m_expand);
    tree->SetDeviceManager(m_devices);
    tree->SetModel(model);
    tree->SetDragDropMode(kDragDropBoth);
    for (int kind : kShownDeviceKinds) tree->AddDeviceWhiteList(kind);
    tree->SetSortType(kSortByType);
    tree->SetTopDevice(kTopDeviceKind);
}

namespace {

// The given widths are the least ones: a caption or a whole time text that needs more gets it, and
// the spare width of the table widens the attendance point and department columns, whose texts are
// the long ones (what still does not fit is elided and shown whole in the cell's tooltip).
void FitEventColumns(QTreeView* table)
{
    const QString widestTime = QDateTime(QDate(2000, 12, 28), QTime(20, 58, 58)).toString(kTimeFormat);
    QVector<EventColumnFitter::Column> columns;
    for (int column = 0; column < AttendanceMainControl::EventColumns; ++column)
        columns.append(
            {kColumnWidths[column], column == AttendanceMainControl::ColTime ? widestTime : QString(),
             column == AttendanceMainControl::ColPoint || column == AttendanceMainControl::ColDepartment});
    new EventColumnFitter(table, columns);
}

}  // namespace

void AttendanceMainControl::InitEventTable()
{
    m_eventModel = new QStandardItemModel(0, EventColumns);
    RUZAR::KWTableView* table = ui->tableEventInfoList;
    table->setModel(m_eventModel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setIconSize(QSize(kIconWidth, kIconHeight));
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setAlternatingRowColors(true);
    connect(table, &QAbstractItemView::clicked, this, &AttendanceMainControl::OnTableItemClick);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AttendanceMainControl::OnTableViewCurrentRowChanged);
    const QStringList headers = {tr("Attendance Name"), tr("Card No."),   tr("ID"),
                                 tr("PersonName"),      tr("Department"), tr("Time")};
    for (int column = 0; column < EventColumns; ++column)
        m_eventModel->setHeaderData(column, Qt::Horizontal, headers.at(column));
    // The cells are centred: so are the captions above them.
    table->header()->setDefaultAlignment(Qt::AlignCenter);
    FitEventColumns(table);
}

void AttendanceMainControl::showEvent(QShowEvent* event)
{
    ui->tableEventInfoList->viewport()->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

}  // namespace Horalux
