#include "ATTRightManager.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

#include "Core/ATTCommon.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/ATTUserRightDataModule.h"
#include "CorvModel/TreeItemRole.h"
#include "CorvModel/UserModel.h"
#include "CorvModel/UserProxyModel.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/HeaderColumnFitter.h"
#include "ui_ATTRightManager.h"

namespace Horalux {

using CorvModel::UserModel;

namespace {
constexpr int kButtons =
    RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Other | RUZAR::KWCustomDialog::Cancel;
constexpr int kAttendanceDeviceKind = 16;
constexpr int kAnyDeviceKind = 0;
constexpr int kCardReaderChannel = 6;
constexpr int kMinimumSection = 40;
const int kBlackListKinds[] = {7, 10, 11, 12, 15};
const int kHiddenColumns[] = {UserModel::ColumnCheck, UserModel::ColumnCard, UserModel::ColumnType,
                              UserModel::ColumnValidity, UserModel::ColumnOperation};
struct Width {
    int column;
    int width;
};
const Width kColumnWidths[] = {{0, 30}, {1, 60}, {2, 80}};
}  // namespace

ATTRightManager::ATTRightManager(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons), m_ui(std::make_unique<Ui::ATTRightManager>())
{
    setObjectName(QStringLiteral("ATTRightManagerDialog"));
    m_form = new QWidget(GetCentralWidget());
    m_ui->setupUi(m_form);
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    SetTitle(tr("Authority Management"));
    SetButtonText(Ok, tr("Bind device"));
    SetButtonText(Other, tr("Remove Binds"));
    m_ui->SearchListBar->setPlaceholderText(tr("Num/Name"));
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this,
            &ATTRightManager::OnBtnAddRightClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalOtherButtonClicked, this,
            &ATTRightManager::OnBtnDelRightClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this,
            &ATTRightManager::OnBtnCancelClicked);
    connect(this, &ATTRightManager::SignalNotification, this, &ATTRightManager::OnNotification);
    connect(m_ui->SearchListBar, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &ATTRightManager::OnClickPersonListSeartchBtn);
    connect(m_ui->cmbDeptSelect, QOverload<ulong>::of(&ATTDeptComboBox::SignalDepartChange), this,
            &ATTRightManager::OnClickDepTreeItem);
    ElidedItemToolTips::Install(m_ui->tvDevice);
    ElidedItemToolTips::Install(m_ui->UserTablelist->GetTableView());
}

ATTRightManager::~ATTRightManager() = default;

void ATTRightManager::Init(CResourceRegistry* registry)
{
    if (!registry) return;
    if (m_initialised)
        disconnect(m_ui->tvDevice, &ATTRightDeviceTree::SignalChecked, this,
                   &ATTRightManager::OnGroupTreeCheck);
    m_initialised = true;
    m_devices = registry->GetDeviceManager();
    InitDeviceTree();
    m_personDevices.clear();
    m_users = registry->GetUserDataManager();
    m_rights = m_users ? m_users->GetRightDataModule() : nullptr;
    if (m_users) m_ui->cmbDeptSelect->Init(m_users, false);
    InitPersonList();
}

void ATTRightManager::InitDeviceTree()
{
    ATTRightDeviceTree* tree = m_ui->tvDevice;
    // A new model for each Init: the tree lists the devices of the device manager taken now.
    tree->SetModel(nullptr);
    delete m_deviceModel;
    m_deviceModel = new CorvModel::GroupTreeModel(m_devices, CorvModel::GroupTreeModel::kWithChannels, this);
    tree->SetModel(m_deviceModel);
    QSet<int> black;
    for (int kind : kBlackListKinds) black.insert(kind);
    tree->SetDeviceBlackList(black);
    tree->SetDeviceWhiteList({kAttendanceDeviceKind});
    tree->SetChannelWhiteList({kCardReaderChannel});
    tree->SetChannelNodesHidden(true);
    tree->SetCheckable(false);
    tree->Reload();
    connect(tree, &ATTRightDeviceTree::SignalChecked, this, &ATTRightManager::OnGroupTreeCheck);
}

void ATTRightManager::InitPersonList()
{
    if (!m_users) return;
    CorvComponent::VaneTableView* table = m_ui->UserTablelist;
    RUZAR::KWTableView* view = table->GetTableView();
    delete m_proxy;
    delete m_personModel;
    m_personModel = new UserModel(m_users, this, 0, true);
    m_proxy = new CorvModel::UserProxyModel(this);
    m_proxy->setSourceModel(m_personModel);
    table->SetModel(m_proxy);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(true);
    view->header()->setMinimumSectionSize(kMinimumSection);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setAlternatingRowColors(true);
    disconnect(table, nullptr, this, nullptr);
    disconnect(view, nullptr, this, nullptr);
    connect(table, &CorvComponent::VaneTableView::SignalOnPerPage, this, &ATTRightManager::OnPerPage);
    connect(table, &CorvComponent::VaneTableView::SignalOnPage, this, &ATTRightManager::OnPage);
    connect(view, &QAbstractItemView::clicked, this, &ATTRightManager::OnTableViewSelect);
    connect(view, &QAbstractItemView::doubleClicked, this, &ATTRightManager::OnTableDoubleClicked);
    FitPersonColumns();
    for (int column : kHiddenColumns) view->setColumnHidden(column, true);
    m_chosenPersons.clear();
    m_editMode = false;
    SetButtonVisible(Ok, false);
    SetButtonVisible(Other, false);
    disconnect(m_ui->btnEditEnable, &QAbstractButton::toggled, this, &ATTRightManager::OnEditModelClick);
    m_ui->btnEditEnable->setToggle(false);
    connect(m_ui->btnEditEnable, &QAbstractButton::toggled, this, &ATTRightManager::OnEditModelClick);
}

// Every caption whole: the given widths, or the caption's where it needs more. The list is at least
// as wide as its columns in edit mode, where the check column shows too, so that the department
// caption is not cut; long names and departments show cut, with the whole text as tooltip.
void ATTRightManager::FitPersonColumns()
{
    RUZAR::KWTableView* view = m_ui->UserTablelist->GetTableView();
    QVector<int> given(UserModel::ColumnCount, 0);
    for (const Width& w : kColumnWidths) given[w.column] = w.width;
    given[UserModel::ColumnName] = view->columnWidth(UserModel::ColumnName);
    HeaderColumnFitter::Apply(view, given, HeaderColumnFitter::kUnlimited);
    int needed = 0;
    for (int column = 0; column < UserModel::ColumnCount; ++column)
        if (column == UserModel::ColumnCheck ||
            std::find(std::begin(kHiddenColumns), std::end(kHiddenColumns), column) ==
                std::end(kHiddenColumns))
            needed += qMax(view->columnWidth(column), view->header()->minimumSectionSize());
    needed += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view) + 2 * view->frameWidth();
    m_ui->UserTablelist->setMinimumWidth(qMax(m_ui->UserTablelist->minimumWidth(), needed));
}

// --- Persons ---------------------------------------------------------------------------------

void ATTRightManager::CollectShownChecks()
{
    for (int row = 0; row < m_personModel->rowCount(); ++row) {
        const uint32_t code = m_personModel->GetPersonID(row);
        if (code == 0) continue;
        if (m_personModel->GetChecked(row))
            m_chosenPersons.insert(code);
        else
            m_chosenPersons.erase(code);
    }
}

void ATTRightManager::LoadPage(int page)
{
    if (!m_personModel) return;
    const int pageSize = m_ui->UserTablelist->GetNumOfOnePage();
    if (m_editMode) CollectShownChecks();
    m_personModel->InitPersonData(pageSize, page, m_department);
    if (!m_editMode) return;
    for (int row = 0; row < m_personModel->rowCount(); ++row)
        m_personModel->SetChecked(row, m_chosenPersons.count(m_personModel->GetPersonID(row)) > 0);
}

void ATTRightManager::UpdatePageCount()
{
    const int pageSize = qMax(1, m_ui->UserTablelist->GetNumOfOnePage());
    // The data manager's current list: the department or the search last asked for.
    const int count = m_users ? m_users->GetPersonCount() : 0;
    m_ui->UserTablelist->SetTotalPage((count + pageSize - 1) / pageSize);
}

void ATTRightManager::ReloadDepartment()
{
    m_personModel->InitUser(m_department, 0);
    LoadPage(1);
    UpdatePageCount();
    m_ui->UserTablelist->SetCurPage(m_personModel->rowCount() > 0 ? 1 : 0);
}

void ATTRightManager::OnClickDepTreeItem(ulong uDepID)
{
    if (uDepID == 0 || !m_personModel) return;
    m_department = static_cast<uint32_t>(uDepID);
    ReloadDepartment();
}

void ATTRightManager::OnClickPersonListSeartchBtn(QString& strKeyword)
{
    if (!m_personModel) return;
    strKeyword = strKeyword.trimmed();
    if (strKeyword.isEmpty()) {
        ReloadDepartment();
        return;
    }
    CorvModel::_PERSON filter;
    filter.uDepartmentID = m_department;
    filter.strCardNumber = m_users->GetActualCardNumber(strKeyword);
    filter.strPersonID = strKeyword;
    filter.strName = strKeyword;
    if (m_editMode) CollectShownChecks();
    // The host's keyword query (QueryPersonInfoFromDB, kind 5) becomes the list to page.
    m_personModel->InitUserByKeyword(filter);
    LoadPage(1);
    UpdatePageCount();
    m_ui->UserTablelist->SetCurPage(1);
}

void ATTRightManager::OnPage(int nPage)
{
    LoadPage(nPage);
}

void ATTRightManager::OnPerPage(int)
{
    if (!m_personModel) return;
    LoadPage(1);
    UpdatePageCount();
    m_ui->UserTablelist->SetCurPage(1);
}

void ATTRightManager::ShowPersonDevices(int row, bool hideOthers)
{
    m_personDevices.clear();
    std::vector<int64_t> bound;
    m_users->GetAttendancePoint(m_personModel->GetPersonID(row), bound);
    m_personDevices.insert(bound.begin(), bound.end());
    if (!hideOthers || !m_devices) return;
    std::vector<int64_t> all;
    m_devices->QueryDeviceID(all);
    std::set<int64_t> others;
    for (const int64_t id : all)
        if (m_personDevices.count(id) == 0) others.insert(id);
    m_ui->tvDevice->HideNodeDevice(others);
}

void ATTRightManager::OnTableViewSelect(QModelIndex)
{
    if (!m_personModel) return;
    const int row = m_ui->UserTablelist->GetTableView()->currentIndex().row();
    if (row < 0) return;
    if (!m_editMode) {
        ShowPersonDevices(row, true);
        return;
    }
    const uint32_t code = m_personModel->GetPersonID(row);
    if (m_personModel->GetChecked(row))
        m_chosenPersons.insert(code);
    else
        m_chosenPersons.erase(code);
}

void ATTRightManager::OnTableDoubleClicked(QModelIndex index)
{
    if (!m_personModel || !index.isValid()) return;
    ShowPersonDevices(index.row(), !m_editMode);
}

void ATTRightManager::OnEditModelClick(bool checked)
{
    m_editMode = checked;
    RUZAR::KWTableView* view = m_ui->UserTablelist->GetTableView();
    view->setColumnHidden(UserModel::ColumnCheck, !checked);
    SetButtonVisible(Ok, checked);
    SetButtonVisible(Other, checked);
    m_ui->tvDevice->SetCheckable(checked);
    if (checked) m_ui->tvDevice->HideNodeDevice({});
}

// --- Devices ---------------------------------------------------------------------------------

bool ATTRightManager::NodeIsOnline(QStandardItem* item)
{
    if (!m_devices) return false;
    const int kind = item->data(CorvModel::TreeNodeTypeRole).toInt();
    const int64_t id = item->data(CorvModel::TreeNodeIdRole).toLongLong();
    if (kind == ATTRightDeviceTree::kDeviceNode) return m_devices->IsDeviceOnline(id);
    if (kind == ATTRightDeviceTree::kChannelNode) {
        CorvLogic::ChannelInfo channel;
        return m_devices->GetChannelInfo(id, channel) == 0 && m_devices->IsDeviceOnline(channel.deviceId);
    }
    return true;
}

void ATTRightManager::RestrictSubtree(QStandardItem* item)
{
    const auto refuse = [item] {
        item->setCheckable(false);
        item->setCheckState(
            static_cast<Qt::CheckState>(item->data(ATTRightDeviceTree::kKeptCheckRole).toInt()));
    };
    const int kind = item->data(CorvModel::TreeNodeTypeRole).toInt();
    const int deviceKind = item->data(CorvModel::TreeDeviceTypeRole).toInt();
    if (kind == ATTRightDeviceTree::kDeviceNode && deviceKind != kAnyDeviceKind &&
        deviceKind != kAttendanceDeviceKind) {
        refuse();
        return;
    }
    if (!NodeIsOnline(item)) {
        refuse();
        return;
    }
    for (int row = 0; row < item->rowCount(); ++row) RestrictSubtree(item->child(row));
}

void ATTRightManager::OnGroupTreeCheck(QModelIndex iIndex, bool bCheck)
{
    QStandardItem* item = m_ui->tvDevice->GetItem(iIndex);
    if (!item) return;
    RestrictSubtree(item);
    m_ui->tvDevice->UpdateSelectedState(item, bCheck);
}

std::vector<int64_t> ATTRightManager::CheckedDevices() const
{
    std::vector<int64_t> devices;
    for (QStandardItem* item : m_ui->tvDevice->GetAllCheckedItem()) {
        if (item->data(CorvModel::TreeDeviceTypeRole).toInt() == kAttendanceDeviceKind &&
            item->data(CorvModel::TreeNodeTypeRole).toInt() == ATTRightDeviceTree::kDeviceNode)
            devices.push_back(item->data(CorvModel::TreeNodeIdRole).toLongLong());
    }
    return devices;
}

void ATTRightManager::ApplyRights(bool bind)
{
    if (!m_rights) return;
    if (m_editMode) CollectShownChecks();
    const std::vector<int64_t> devices = CheckedDevices();
    if (bind)
        m_rights->AddPersonAttendancePoint(m_chosenPersons, devices);
    else
        m_rights->DeletePersonAttendancePoint(m_chosenPersons, devices);
    QString error;
    emit SignalNotification(m_rights->DownPersonIsOK(error, this) ? tr("Successful")
                                                                  : tr("Down device data failure"));
    accept();
}

void ATTRightManager::OnBtnAddRightClicked()
{
    ApplyRights(true);
}

void ATTRightManager::OnBtnDelRightClicked()
{
    ApplyRights(false);
}

void ATTRightManager::OnBtnCancelClicked()
{
    reject();
}

void ATTRightManager::OnNotification(QString strText)
{
    RUZAR::KWMessageNotify::AddTextNotification(strText);
}

}  // namespace Horalux
