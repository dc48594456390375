#pragma once
// "Authority Management": binds persons to attendance devices and removes such bindings. The
// person page creates it for one use (Init, exec, delete). In view mode a click on a person shows
// only the devices he is bound to; in edit mode the operator checks persons (kept across pages and
// departments) and devices and binds or unbinds them through the host's rights module.

#include <QModelIndex>
#include <memory>
#include <set>

#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class ATTRightManager;
}
namespace CorvLogic {
class IDeviceManager;
}
namespace CorvModel {
class ACSUserDataManager;
class ATTUserRightDataModule;
class GroupTreeModel;
class UserModel;
class UserProxyModel;
}  // namespace CorvModel
class QStandardItem;

namespace Horalux {

class CResourceRegistry;

class ATTRightManager : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    explicit ATTRightManager(QWidget* parent);
    ~ATTRightManager() override;

    void Init(CResourceRegistry* registry);

    bool IsEditMode() const { return m_editMode; }
    const std::set<uint32_t>& ChosenPersons() const { return m_chosenPersons; }
    const std::set<int64_t>& ShownPersonDevices() const { return m_personDevices; }

signals:
    void SignalNotification(QString strText);

public slots:
    void OnBtnAddRightClicked();
    void OnBtnDelRightClicked();
    void OnBtnCancelClicked();
    void OnGroupTreeCheck(QModelIndex iIndex, bool bCheck);
    void OnNotification(QString strText);
    void OnClickPersonListSeartchBtn(QString& strKeyword);
    void OnClickDepTreeItem(ulong uDepID);
    void OnPage(int nPage);
    void OnPerPage(int iCount);
    void OnTableViewSelect(QModelIndex index);
    void OnTableDoubleClicked(QModelIndex index);
    void OnEditModelClick(bool checked);

private:
    void InitDeviceTree();
    void InitPersonList();
    void FitPersonColumns();
    void LoadPage(int page);
    void UpdatePageCount();
    void ReloadDepartment();
    void CollectShownChecks();
    void ShowPersonDevices(int row, bool hideOthers);
    void RestrictSubtree(QStandardItem* item);
    bool NodeIsOnline(QStandardItem* item);
    std::vector<int64_t> CheckedDevices() const;
    void ApplyRights(bool bind);

    std::unique_ptr<Ui::ATTRightManager> m_ui;
    QWidget* m_form = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvModel::ATTUserRightDataModule* m_rights = nullptr;
    CorvModel::GroupTreeModel* m_deviceModel = nullptr;  // owned (Qt parent), replaced by Init
    CorvModel::UserModel* m_personModel = nullptr;
    CorvModel::UserProxyModel* m_proxy = nullptr;
    uint32_t m_department = 0;
    bool m_editMode = false;
    bool m_initialised = false;
    std::set<uint32_t> m_chosenPersons;
    std::set<int64_t> m_personDevices;
};

}  // namespace Horalux
