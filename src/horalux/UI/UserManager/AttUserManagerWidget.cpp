#include "AttUserManagerWidget.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <map>

#include "ATTMassEditWidget.h"
#include "ATTRightManager.h"
#include "ATTUserBasicInfoWidget.h"
#include "ATTUserDlg.h"
#include "Core/ATTCommon.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/ATTUserRightDataModule.h"
#include "CorvModel/TreeItemRole.h"
#include "CorvModel/UserModel.h"
#include "CorvModel/UserProxyModel.h"
#include "Lumenkit/CommonFun.h"
#include "Pellix/CardIssuer.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWProgressBar.h"
#include "RUZAR/KWTableView.h"
#include "Registry/CResourceRegistry.h"
#include "TableListOperateBtn.h"
#include "ui_AttUserManagerWidget.h"

namespace Horalux {

using CorvModel::UserModel;

namespace {
constexpr uint32_t kFrozenBit = 0x1;
constexpr int kProgressWidth = 800;
constexpr int kIndexColumnWidth = 50;
constexpr int kProgressHeight = 20;
const char kChineseLanguage[] = "zh_cn";

struct ColumnWidth {
    int column;
    int width;
};
const ColumnWidth kColumnWidths[] = {{0, 40}, {2, 100}, {3, 110}, {4, 110},
                                     {5, 90}, {6, 160}, {7, 200}, {8, 100}};

// Sort modes handed to the person model: ascending, descending, by sortable column.
struct SortModes {
    int column;
    int ascending;
    int descending;
};
const SortModes kSortModes[] = {{2, 1, 2}, {4, 3, 4}, {5, 5, 6}, {6, 7, 8}};
}  // namespace

AttUserManagerWidget::AttUserManagerWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AttUserManagerWidget>())
{
    m_ui->setupUi(this);
    qRegisterMetaType<CorvModel::Department_NodeInfo_t>("CorvModel::Department_NodeInfo_t");
    m_ui->m_btnAutoSendCard->setToolTip(tr("Mass Send Card"));
    m_ui->m_btnManaualSendCard->setToolTip(tr("Manual Add"));
    m_ui->m_btnEdit->setToolTip(tr("Mass edit"));
    m_ui->m_btnDelete->setToolTip(tr("Delete"));
    m_ui->m_btnImport->setToolTip(tr("Import"));
    m_ui->m_btnExport->setToolTip(tr("Export"));
    m_ui->m_pSearchListBar->setPlaceholderText(tr("Num/Name/Card"));
    m_ui->btnCardType->setProperty(kButtonTypeProperty, 1);
    m_ui->btnCardType->style()->polish(m_ui->btnCardType);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
    m_cardIssuer = new Pellix::CardIssuer(this);
    m_progressBar = new RUZAR::KWProgressBar(this);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral("QProgressBar {border: none;background-color: #63676C;}"));
    m_progressBar->hide();
    HideUnavailableTools();
    ConnectControls();
}

AttUserManagerWidget::~AttUserManagerWidget()
{
    if (m_proxy) DropRowCells();
}

void AttUserManagerWidget::HideUnavailableTools() {}

void AttUserManagerWidget::ConnectControls()
{
    connect(m_ui->m_btnAutoSendCard, &QPushButton::clicked, this, &AttUserManagerWidget::OnAutoSendCard);
    connect(m_ui->btnCardType, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickSetCardType);
    connect(m_ui->m_btnManaualSendCard, &QPushButton::clicked, this, &AttUserManagerWidget::OnManualSendCard);
    connect(m_ui->m_btnEdit, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickEdit);
    connect(m_ui->m_btnImport, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickImport);
    connect(m_ui->m_btnExport, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickExport);
    connect(m_ui->m_btnDelete, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickDelete);
    connect(m_ui->m_pAcsDepTreeWidget, &DepTreeWidget::SignalUpdatePersonSize, this,
            &AttUserManagerWidget::OnUpdatePersonSize);
    connect(m_ui->m_pSearchListBar, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &AttUserManagerWidget::OnClickPersonListSeartchBtn);
    connect(m_ui->m_pAcsDepTreeWidget, &DepTreeWidget::sgnClickDepItem, this,
            &AttUserManagerWidget::OnClickDepTreeItem);
    connect(m_ui->m_pAcsDepTreeWidget, &DepTreeWidget::sgnUpdateDep, this,
            &AttUserManagerWidget::OnSlotUpdateDep, Qt::QueuedConnection);
    connect(m_ui->m_pPersonTablelist, &CorvComponent::VaneTableView::SignalRowDoubleClicked, this,
            &AttUserManagerWidget::OnRowDoubleClicked);
    connect(m_ui->btnRightSet, &QPushButton::clicked, this, &AttUserManagerWidget::OnClickRightSet);
}

void AttUserManagerWidget::OnClickRightSet()
{
    // A new dialog for every use.
    ATTRightManager dialog(this);
    dialog.Init(m_registry);
    dialog.exec();
}

void AttUserManagerWidget::Init(CResourceRegistry* registry)
{
    if (!registry) return;
    m_registry = registry;
    m_userManager = registry->GetUserDataManager();
    m_treeExpand = registry->GetTreeModelExpand();
    m_deviceManager = registry->GetDeviceManager();
    m_accessControl = registry->GetAccessControl();
    m_alarmManager = registry->GetAlarmManager();
    if (!m_userManager) return;
    m_chinese = m_userManager->GetLanguage() == QLatin1String(kChineseLanguage);
    m_ui->m_pAcsDepTreeWidget->Init(m_userManager, kPersonTreeType);
    m_currentDepartment = m_ui->m_pAcsDepTreeWidget->GetCurrentDepId();
    m_ui->m_pAcsDepTreeWidget->m_bEditing = true;
    m_ui->m_pAcsDepTreeWidget->ResetCurrentIndex();
    int cardType = 0;
    QString password;
    int psamIndex = 0;
    // The host answers false when it has read its setting.
    if (!m_userManager->GetCardIssuerType(cardType, password, psamIndex))
        m_cardIssuer->SetSendCardMode(cardType, password, psamIndex);
    ShowCardTypeButton(cardType);
    InitPersonTable();
}

void AttUserManagerWidget::ClearResourceRegistry()
{
    m_registry = nullptr;
    m_treeExpand = nullptr;
    m_deviceManager = nullptr;
    m_accessControl = nullptr;
    m_alarmManager = nullptr;
    if (m_personDialog) m_personDialog->ClearHostObjects();
}

void AttUserManagerWidget::InitPersonTable()
{
    RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
    connect(view->header(), &QHeaderView::sectionClicked, this,
            &AttUserManagerWidget::OnTableViewHeaderClicked);
    m_personModel = new UserModel(m_userManager, this, 0, true);
    m_proxy = new CorvModel::UserProxyModel(this);
    m_proxy->setSourceModel(m_personModel);
    m_ui->m_pPersonTablelist->SetModel(m_proxy);
    view->header()->setDefaultAlignment(Qt::AlignCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(true);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setAlternatingRowColors(true);
    ShowSortIndicator();
    view->setColumnWidth(0, 40);
    view->setColumnWidth(1, kIndexColumnWidth);
    connect(view, &QAbstractItemView::clicked, this, &AttUserManagerWidget::OnTableViewSelect);
    connect(m_ui->m_pPersonTablelist, &CorvComponent::VaneTableView::SignalOnPerPage, this,
            &AttUserManagerWidget::OnPerPage);
    connect(m_ui->m_pPersonTablelist, &CorvComponent::VaneTableView::SignalOnPage, this,
            &AttUserManagerWidget::OnPage);
    m_appliedSearch.clear();
    connect(m_userManager, QOverload<QObject*>::of(&CorvModel::ACSUserDataManager::SignalRefreshPerson), this,
            &AttUserManagerWidget::OnRefreshPerson);
    resizeEvent(nullptr);
}

// --- Loading the table ----------------------------------------------------------------------

void AttUserManagerWidget::DropRowCells()
{
    RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex index = m_proxy->index(row, UserModel::ColumnOperation);
        if (QWidget* cell = view->indexWidget(index)) {
            view->setIndexWidget(index, nullptr);
            cell->deleteLater();
        }
    }
}

void AttUserManagerWidget::SetRowOperateButtons()
{
    RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
    for (int row = 0; row < m_personModel->rowCount(); ++row) {
        const uint32_t status = m_personModel->GetCardStatus(row);
        const QString card = m_personModel->GetCardNo(row);
        if (m_personModel->GetPersonID(row) == 0) continue;
        auto* cell = new TableListOperateBtn(this);
        connect(cell->EditButton(), &QPushButton::clicked, this, &AttUserManagerWidget::OnBtnClickListEdit);
        connect(cell->DeleteButton(), &QPushButton::clicked, this,
                &AttUserManagerWidget::OnBtnClickListDelete);
        connect(cell, &TableListOperateBtn::SignalClickLabelBtn, this,
                &AttUserManagerWidget::OnBtnClickListLabelBtn);
        cell->SetCardButtonsEnabled(!card.isEmpty());
        if (!card.isEmpty()) cell->SetFreezeState((status & kFrozenBit) == 0);
        const QModelIndex source = m_personModel->index(row, UserModel::ColumnOperation);
        view->setIndexWidget(m_proxy->mapFromSource(source), cell);
    }
}

void AttUserManagerWidget::UpdateTotalPages()
{
    const int pageSize = qMax(1, m_ui->m_pPersonTablelist->GetNumOfOnePage());
    const int count = m_personModel->GetPersonCount();
    m_ui->m_pPersonTablelist->SetTotalPage((count + pageSize - 1) / pageSize);
}

void AttUserManagerWidget::RefreshPersonTable()
{
    if (!m_personModel) return;
    m_personModel->InitUser(m_currentDepartment, 0);
    DropRowCells();
    m_personModel->InitPersonData(m_ui->m_pPersonTablelist->GetNumOfOnePage(), 1, m_currentDepartment);
    SetRowOperateButtons();
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(m_personModel->rowCount() > 0 ? 1 : 0);
}

void AttUserManagerWidget::OnPage(int nPage)
{
    if (!m_personModel) return;
    DropRowCells();
    m_personModel->InitPersonData(m_ui->m_pPersonTablelist->GetNumOfOnePage(), nPage, m_currentDepartment);
    SetRowOperateButtons();
}

void AttUserManagerWidget::OnPerPage(int /*nCount*/)
{
    OnPage(1);
    if (!m_personModel) return;
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(1);
}

void AttUserManagerWidget::ReloadCurrentPage()
{
    const int page = qMax(1, m_ui->m_pPersonTablelist->GetCurPage());
    DropRowCells();
    m_personModel->InitPersonData(m_ui->m_pPersonTablelist->GetNumOfOnePage(), page, m_currentDepartment);
    SetRowOperateButtons();
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(m_personModel->rowCount() > 0 ? page : 0);
}

void AttUserManagerWidget::ReloadAfterRemoval()
{
    PersonListSeartchBtn(m_typedSearch);
    int page = m_ui->m_pPersonTablelist->GetCurPage();
    const int pageSize = qMax(1, m_ui->m_pPersonTablelist->GetNumOfOnePage());
    // The page that held the last persons may be gone now.
    const int lastPage = (m_personModel->GetPersonCount() + pageSize - 1) / pageSize;
    if (page > lastPage) page = qMax(1, lastPage);
    DropRowCells();
    m_personModel->InitPersonData(pageSize, page, m_currentDepartment);
    SetRowOperateButtons();
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(m_personModel->rowCount() > 0 ? page : 0);
}

// --- Search and sort ------------------------------------------------------------------------

void AttUserManagerWidget::ApplySearchFilter(const QString& keyword)
{
    m_appliedSearch = keyword;
    CorvModel::_PERSON filter;
    filter.uDepartmentID = m_currentDepartment;
    filter.strCardNumber = m_userManager->GetActualCardNumber(keyword);
    filter.strPersonID = keyword;
    filter.strName = keyword;
    m_personModel->InitUserByKeyword(filter);
}

void AttUserManagerWidget::OnClickPersonListSeartchBtn(QString& strKeyword)
{
    if (!m_personModel) return;
    m_typedSearch = strKeyword;
    strKeyword = strKeyword.trimmed();
    ShowSortIndicator();
    if (strKeyword.isEmpty()) {
        m_typedSearch.clear();
        m_appliedSearch.clear();
        RefreshPersonTable();
        return;
    }
    ApplySearchFilter(strKeyword);
    OnPage(1);
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(m_personModel->rowCount() > 0 ? 1 : 0);
}

void AttUserManagerWidget::PersonListSeartchBtn(const QString& keyword)
{
    const QString trimmed = keyword.trimmed();
    if (!trimmed.isEmpty()) {
        ApplySearchFilter(trimmed);
        return;
    }
    m_typedSearch.clear();
    m_appliedSearch.clear();
    m_personModel->InitUser(m_currentDepartment, 0);
}

void AttUserManagerWidget::ShowSortIndicator()
{
    QHeaderView* header = m_ui->m_pPersonTablelist->GetTableView()->header();
    header->setSortIndicatorShown(m_sortColumn > 0);
    if (m_sortColumn > 0)
        header->setSortIndicator(m_sortColumn, m_sortOrder == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void AttUserManagerWidget::OnTableViewHeaderClicked(int iCloumn)
{
    if (!m_personModel) return;
    const SortModes* modes = nullptr;
    for (const SortModes& entry : kSortModes)
        if (entry.column == iCloumn) modes = &entry;
    if (!modes) {
        ShowSortIndicator();
        return;
    }
    m_sortOrder = m_sortOrder == 0 ? 1 : 0;
    m_sortColumn = iCloumn;
    ShowSortIndicator();
    m_personModel->SetSortMode(m_sortOrder == 0 ? modes->ascending : modes->descending);
    if (m_appliedSearch.isEmpty()) {
        RefreshPersonTable();
        return;
    }
    ApplySearchFilter(m_appliedSearch);
    OnPage(1);
    UpdateTotalPages();
    m_ui->m_pPersonTablelist->SetCurPage(1);
}

void AttUserManagerWidget::OnTableViewSelect(QModelIndex /*index*/) {}

// --- Department tree ------------------------------------------------------------------------

void AttUserManagerWidget::OnClickDepTreeItem(ulong uDepID)
{
    if (uDepID == 0) return;
    ShowSortIndicator();
    m_currentDepartment = static_cast<uint32_t>(uDepID);
    RefreshPersonTable();
}

void AttUserManagerWidget::OnUpdatePersonSize(ulong iPersonSize)
{
    m_ui->label->setText(tr("Department List") + QStringLiteral("(%1)").arg(iPersonSize));
}

QString AttUserManagerWidget::DepartmentName(const CorvModel::_DepartmentnodeInfo& department)
{
    for (int level = 4; level > 0; --level)
        if (!department.strLevelName[level].isEmpty()) return department.strLevelName[level];
    return department.strLevelName[0];
}

void AttUserManagerWidget::OnSlotUpdateDep(CorvModel::Department_NodeInfo_t /*stuOldDep*/,
                                           CorvModel::Department_NodeInfo_t stuNewDep)
{
    if (!m_personModel) return;
    const QString name = DepartmentName(stuNewDep);
    for (int row = 0; row < m_personModel->rowCount(); ++row) {
        QStandardItem* cell = m_personModel->item(row, UserModel::ColumnDepartment);
        if (cell && cell->data(CorvModel::TreeNodeIdRole).toUInt() == stuNewDep.uDepartmentID)
            cell->setData(name, Qt::EditRole);
    }
}

void AttUserManagerWidget::OnRefreshPerson(QObject* pUserObject)
{
    if (pUserObject == this || !m_userManager) return;
    m_ui->m_pAcsDepTreeWidget->Init(m_userManager, kPersonTreeType);
    m_currentDepartment = m_ui->m_pAcsDepTreeWidget->GetCurrentDepId();
    RefreshPersonTable();
}

bool AttUserManagerWidget::IsInCurrentDepartment(const CorvModel::_DepartmentnodeInfo& department)
{
    if (m_currentDepartment == 0 || !m_userManager) return false;
    CorvModel::_DepartmentnodeInfo current;
    if (!m_userManager->GetDepartmentByDepID(m_currentDepartment, current)) return false;
    if (department.iLevel < current.iLevel) return false;
    for (int level = 0; level < current.iLevel && level < 5; ++level)
        if (department.strLevelName[level] != current.strLevelName[level]) return false;
    return true;
}

// --- Rows -----------------------------------------------------------------------------------

int AttUserManagerWidget::RowOfCell(QWidget* cell)
{
    if (!cell) return -1;
    RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
    const QPoint topLeft = cell->mapTo(view->viewport(), QPoint(0, 0));
    const QModelIndex index = view->indexAt(topLeft);
    if (!index.isValid()) return -1;
    view->setCurrentIndex(index);
    return view->currentIndex().row();
}

uint32_t AttUserManagerWidget::PersonCodeOfRow(int row) const
{
    if (row < 0) return 0;
    const QModelIndex source = m_proxy->mapToSource(m_proxy->index(row, UserModel::ColumnNumber));
    return m_personModel->GetPersonID(source.row());
}

std::vector<uint32_t> AttUserManagerWidget::CheckedPersonCodes() const
{
    std::vector<uint32_t> codes;
    for (int row = 0; row < m_personModel->rowCount(); ++row) {
        if (!m_personModel->GetChecked(row)) continue;
        const uint32_t code = m_personModel->GetPersonID(row);
        if (code != 0) codes.push_back(code);
    }
    return codes;
}

TableListOperateBtn* AttUserManagerWidget::CellOfRow(int row) const
{
    const QModelIndex index = m_proxy->mapFromSource(m_personModel->index(row, UserModel::ColumnOperation));
    return qobject_cast<TableListOperateBtn*>(m_ui->m_pPersonTablelist->GetTableView()->indexWidget(index));
}

void AttUserManagerWidget::UpdateRowCardButtons(const CorvModel::_PERSON& record)
{
    const int row = m_personModel->GetRow(record.uPersonCode);
    if (row < 0) return;
    if (TableListOperateBtn* cell = CellOfRow(row)) {
        cell->SetCardButtonsEnabled(!record.strCardNumber.isEmpty());
        cell->SetFreezeState((record.uCardState & kFrozenBit) == 0);
    }
}

void AttUserManagerWidget::RemoveRow(int proxyRow)
{
    RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
    const QModelIndex index = m_proxy->index(proxyRow, UserModel::ColumnOperation);
    if (QWidget* cell = view->indexWidget(index)) {
        view->setIndexWidget(index, nullptr);
        cell->deleteLater();
    }
    m_proxy->removeRow(proxyRow);
}

void AttUserManagerWidget::EmitRefresh()
{
    if (m_userManager) emit m_userManager->SignalRefreshPerson(this);
}

// --- Opening the person dialog --------------------------------------------------------------

void AttUserManagerWidget::OpenPersonDialog(const CorvModel::_PERSON& person)
{
    if (!m_personDialog) m_personDialog = new ATTUserDlg(this);
    m_personDialog->BasicTab()->SetDeskDevices(m_treeExpand, m_deviceManager, m_cardIssuer, m_alarmManager);
    m_personDialog->SetPersonInfo(person, m_userManager, m_treeExpand, m_deviceManager, m_accessControl,
                                  m_alarmManager, m_chinese);
    m_personDialog->exec();
}

void AttUserManagerWidget::OnManualSendCard()
{
    if (!m_userManager) return;
    if (m_userManager->GetAllPersonCount() >= kMaxPersons) {
        ATTCommon::AddTextNotification(tr("The max count of persons is 20000."));
        return;
    }
    if (m_currentDepartment == 0) {
        ATTCommon::AddTextNotification(tr("Select a department first."));
        return;
    }
    CorvModel::_PERSON person;
    person.uDepartmentID = m_currentDepartment;
    OpenPersonDialog(person);
}

void AttUserManagerWidget::OnBtnClickListEdit()
{
    auto* button = qobject_cast<QWidget*>(sender());
    const uint32_t code = PersonCodeOfRow(button ? RowOfCell(button->parentWidget()) : -1);
    if (code == 0 || !m_userManager) return;
    CorvModel::_PERSON person;
    m_userManager->GetPersonByID(code, person);
    OpenPersonDialog(person);
}

void AttUserManagerWidget::OnRowDoubleClicked(int iRow)
{
    if (!m_personModel || !m_userManager) return;
    const uint32_t code = m_personModel->GetPersonID(iRow);
    if (code == 0) return;
    CorvModel::_PERSON person;
    m_userManager->GetPersonByID(code, person);
    OpenPersonDialog(person);
}

// --- Saving ---------------------------------------------------------------------------------

bool AttUserManagerWidget::SavePerson(uint32_t personCode, CorvModel::_PERSON& record)
{
    if (!m_personModel || !m_userManager) return false;
    if (personCode == 0) {
        if (!m_personModel->AddPerson(record)) {
            ATTCommon::AddTextNotification(tr("Failed to save the person."));
            EmitRefresh();
            return false;
        }
        CorvModel::_DepartmentnodeInfo department;
        m_userManager->GetDepartmentByDepID(record.uDepartmentID, department);
        if (IsInCurrentDepartment(department) || record.uDepartmentID == m_currentDepartment) {
            PersonListSeartchBtn(m_typedSearch);
            ReloadCurrentPage();
        }
        m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(record.uDepartmentID);
        EmitRefresh();
        return true;
    }
    CorvModel::_PERSON old;
    m_userManager->GetPersonByID(personCode, old);
    // A new number: the devices drop the old one first; if they cannot, nothing is changed.
    const bool renumbered = record.strPersonID != old.strPersonID;
    if (renumbered && !DownloadRights({record.uPersonCode}, Rights::RightUserCardLost)) return false;
    if (!m_personModel->ModifyPerson(personCode, record)) {
        ATTCommon::AddTextNotification(tr("Failed to save the person."));
        EmitRefresh();
        return false;
    }
    UpdateRowCardButtons(record);
    // The stored person has changed either way; the devices learn of it when they can.
    if (DeviceDataDiffers(old, record))
        DownloadRights({record.uPersonCode},
                       renumbered ? Rights::RightUserRenumbered : Rights::RightUserChanged);
    m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(m_currentDepartment);
    if (record.uDepartmentID != m_currentDepartment) {
        m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(record.uDepartmentID);
        if (old.uDepartmentID != record.uDepartmentID) RefreshPersonTable();
    }
    EmitRefresh();
    return true;
}

// --- Rights downloads -----------------------------------------------------------------------

bool AttUserManagerWidget::DeviceDataDiffers(const CorvModel::_PERSON& a, const CorvModel::_PERSON& b)
{
    return a.strPersonID != b.strPersonID || a.strName != b.strName || a.strCardNumber != b.strCardNumber ||
           a.strCardPassword != b.strCardPassword || a.strFingerPrint1Property != b.strFingerPrint1Property ||
           a.strFingerPrint2Property != b.strFingerPrint2Property ||
           a.strFingerPrint3Property != b.strFingerPrint3Property || a.strPassword2 != b.strPassword2 ||
           a.reserved2 != b.reserved2 || a.iCardType != b.iCardType || a.dtValidStart != b.dtValidStart ||
           a.dtValidEnd != b.dtValidEnd || a.iPersonType != b.iPersonType;
}

bool AttUserManagerWidget::DownloadRights(const std::vector<uint32_t>& codes,
                                          Rights::RightUserOperatorType_e kind)
{
    // A host without a rights module binds nobody to a device: there is nothing to download.
    Rights* rights = m_userManager ? m_userManager->GetRightDataModule() : nullptr;
    if (!rights || codes.empty() || rights->DownPersonRightDataChange(codes, kind, this)) return true;
    ATTCommon::AddTextNotification(tr("Down device data failure"));
    return false;
}

// --- Deleting -------------------------------------------------------------------------------

void AttUserManagerWidget::DeleteSchedules(uint32_t personCode)
{
    if (!m_accessControl) return;
    m_accessControl->DeletePersonSchedule(personCode);
    m_accessControl->DeletePersonTemporarySchedule(personCode);
}

void AttUserManagerWidget::OnBtnClickListDelete()
{
    auto* button = qobject_cast<QWidget*>(sender());
    const int row = button ? RowOfCell(button->parentWidget()) : -1;
    const uint32_t code = PersonCodeOfRow(row);
    if (code == 0 || !m_userManager) return;
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to delete?"))) return;
    // The devices drop the person first; the person and his schedules go only then.
    if (!DownloadRights({code}, Rights::RightUserDeleted)) return;
    if (m_userManager->DeletePersonInfoInDB({code}) != 0) {
        ATTCommon::AddTextNotification(tr("Failed to delete the person."));
        return;
    }
    DeleteSchedules(code);
    m_userManager->DeletePersonID({code});
    RemoveRow(row);
    ReloadAfterRemoval();
    m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(m_currentDepartment);
    EmitRefresh();
}

void AttUserManagerWidget::OnClickDelete()
{
    if (!m_personModel || !m_userManager) return;
    if (CheckedPersonCodes().empty()) {
        ATTCommon::AddTextNotification(tr("Select a person to delete."));
        return;
    }
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to delete?"))) return;
    std::vector<uint32_t> codes;
    // Bottom-up, so that the rows still to visit keep their numbers.
    for (int row = m_proxy->rowCount() - 1; row >= 0; --row) {
        const int source = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        if (!m_personModel->GetChecked(source)) continue;
        const uint32_t code = m_personModel->GetPersonID(source);
        if (code == 0) continue;
        codes.insert(codes.begin(), code);
    }
    if (!DownloadRights(codes, Rights::RightUserDeleted)) return;
    if (m_userManager->DeletePersonInfoInDB(codes) != 0) {
        ATTCommon::AddTextNotification(tr("Failed to delete the person."));
        return;
    }
    for (int row = m_proxy->rowCount() - 1; row >= 0; --row) {
        const int source = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        if (m_personModel->GetChecked(source) && m_personModel->GetPersonID(source) != 0) RemoveRow(row);
    }
    for (const uint32_t code : codes) DeleteSchedules(code);
    m_userManager->DeletePersonID(codes);
    ReloadAfterRemoval();
    m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(m_currentDepartment);
    EmitRefresh();
}

// --- Loss, freeze and unfreeze --------------------------------------------------------------

void AttUserManagerWidget::OnBtnClickListLabelBtn(int iBtnType)
{
    auto* cell = qobject_cast<TableListOperateBtn*>(sender());
    const uint32_t code = PersonCodeOfRow(RowOfCell(cell));
    if (code == 0 || !cell || !m_userManager) return;
    switch (iBtnType) {
        case TableListOperateBtn::ReportLoss: {
            if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to report loss?"))) return;
            CorvModel::_PERSON stored;
            m_userManager->GetPersonByID(code, stored);
            if (stored.uPersonCode != code) return;
            if (!DownloadRights({code}, Rights::RightUserCardLost)) return;
            if (!m_personModel->LossCard(code)) {
                ATTCommon::AddTextNotification(tr("Failed to report the card lost."));
                return;
            }
            cell->SetFreezeState(true);
            cell->SetCardButtonsEnabled(false);
            return;
        }
        case TableListOperateBtn::Freeze:
            if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to freeze?"))) return;
            if (!DownloadRights({code}, Rights::RightUserFrozen)) return;
            // FreezeCard's flag is false to freeze.
            if (!m_personModel->FreezeCard(code, false)) {
                ATTCommon::AddTextNotification(tr("Failed to freeze the card."));
                return;
            }
            cell->SetFreezeState(false);
            return;
        case TableListOperateBtn::Unfreeze:
            if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to unfreeze?"))) return;
            if (!DownloadRights({code}, Rights::RightUserUnfrozen)) return;
            if (!m_personModel->FreezeCard(code, true)) {
                ATTCommon::AddTextNotification(tr("Failed to unfreeze the card."));
                return;
            }
            cell->SetFreezeState(true);
            return;
        default:
            return;
    }
}

// --- Geometry -------------------------------------------------------------------------------

void AttUserManagerWidget::resizeEvent(QResizeEvent* event)
{
    if (event) QWidget::resizeEvent(event);
    if (m_proxy) {
        RUZAR::KWTableView* view = m_ui->m_pPersonTablelist->GetTableView();
        for (const ColumnWidth& entry : kColumnWidths) view->setColumnWidth(entry.column, entry.width);
    }
    m_progressBar->setFixedSize(kProgressWidth, kProgressHeight);
    const QRect area = geometry();
    m_progressBar->move(area.x() + area.width() / 2 - kProgressWidth / 2,
                        area.y() + area.height() / 2 - kProgressHeight / 2);
}

void AttUserManagerWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

// --- Mass edit ------------------------------------------------------------------------------

void AttUserManagerWidget::OnClickEdit()
{
    if (!m_userManager || !m_personModel) return;
    if (m_currentDepartment == 0) {
        ATTCommon::AddTextNotification(tr("Select a department first."));
        return;
    }
    if (!m_massEditDialog) m_massEditDialog = new ATTMassEditWidget(this);
    m_massEditDialog->Init(m_userManager);
    if (CheckedPersonCodes().empty()) {
        ATTCommon::AddTextNotification(tr("Select a person first."));
        return;
    }
    m_massEditDialog->exec();
}

bool AttUserManagerWidget::StoreMassEdited(CorvModel::_PERSON& person)
{
    if (m_userManager->UpdateDepTime(person) == 0 &&
        m_userManager->UpdatePerson(person.uPersonCode, person) == 0)
        return true;
    ATTCommon::AddTextNotification(tr("Failed to save the person."));
    return false;
}

void AttUserManagerWidget::ApplyMassEdit(CorvModel::_DepartmentnodeInfo department, QDateTime start,
                                         QDateTime end, bool applyValidity)
{
    if (!m_userManager || !m_personModel) return;
    if (department.uDepartmentID == 0) {
        if (applyValidity) ApplyValidity(start, end);
        return;
    }
    const bool inCurrent = IsInCurrentDepartment(department);
    bool refused = false;
    std::vector<uint32_t> changed;  // stored with another validity: the devices must learn of it
    // Bottom-up, so that removing a row leaves the rows still to visit in place.
    for (int row = m_proxy->rowCount() - 1; row >= 0; --row) {
        const int source = m_proxy->mapToSource(m_proxy->index(row, 0)).row();
        const uint32_t code = m_personModel->GetPersonID(source);
        if (!m_personModel->GetChecked(source) || code == 0) continue;
        CorvModel::_PERSON person;
        m_userManager->GetPersonByID(code, person);
        if (person.uPersonCode != code) continue;
        person.uDepartmentID = department.uDepartmentID;
        const bool validityChanged =
            applyValidity && (person.dtValidStart != start || person.dtValidEnd != end);
        if (applyValidity) {
            person.dtValidStart = start;
            person.dtValidEnd = end;
        }
        // The row changes only once the host has taken the change.
        if (!StoreMassEdited(person)) {
            refused = true;
            continue;
        }
        if (validityChanged) changed.insert(changed.begin(), code);
        if (!inCurrent) {
            RemoveRow(row);
            continue;
        }
        QStandardItem* cell = m_personModel->item(source, UserModel::ColumnDepartment);
        cell->setData(DepartmentName(department), Qt::EditRole);
        cell->setData(static_cast<qulonglong>(department.uDepartmentID), CorvModel::TreeNodeIdRole);
    }
    if (!inCurrent || refused) ReloadAfterRemoval();
    DownloadMassEdited(changed);
    m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(m_currentDepartment);
    if (department.uDepartmentID != m_currentDepartment)
        m_ui->m_pAcsDepTreeWidget->OnDepPersonChange(department.uDepartmentID);
    EmitRefresh();
}

void AttUserManagerWidget::ApplyValidity(const QDateTime& start, const QDateTime& end)
{
    bool refused = false;
    std::vector<uint32_t> changed;
    for (const uint32_t code : CheckedPersonCodes()) {
        CorvModel::_PERSON person;
        m_userManager->GetPersonByID(code, person);
        if (person.uPersonCode != code) continue;
        const bool validityChanged = person.dtValidStart != start || person.dtValidEnd != end;
        person.dtValidStart = start;
        person.dtValidEnd = end;
        if (!StoreMassEdited(person)) {
            refused = true;
            continue;
        }
        if (validityChanged) changed.push_back(code);
    }
    if (refused) ReloadAfterRemoval();
    DownloadMassEdited(changed);
}

// The mass edit dialog closes before the download; its result is not waited for.
void AttUserManagerWidget::DownloadMassEdited(const std::vector<uint32_t>& changed)
{
    if (changed.empty()) return;
    if (m_massEditDialog) m_massEditDialog->hide();
    DownloadRights(changed, Rights::RightUserChanged);
}

}  // namespace Horalux
