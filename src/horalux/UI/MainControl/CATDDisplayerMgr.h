#pragma once
// The displayer manager: the list of attendance display terminals the host stores, their editor and
// linked devices, and the module's side of the terminals on the network. It starts the terminal
// service, accepts or refuses logins, answers a logged-in terminal's request for its linked devices
// (device fields encrypted with the displayer key), closes connections and tells a terminal when its
// settings were saved. No page creates it.
//
// Logins and requests are checked against every stored displayer, never against the list as a search
// has narrowed it.

#include <QModelIndex>
#include <QWidget>
#include <set>
#include <string>
#include <vector>

#include "AttendanceRecords.h"
#include "Brisolo/Vistrel.h"
#include "RUZAR/KWItemDataRole.h"

namespace Ui {
class CATDDisplayerMgr;
}
namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
struct DeviceInfo;
}  // namespace CorvLogic

namespace Horalux {

class CResourceRegistry;

class CATDDisplayerMgr : public QWidget {
    Q_OBJECT
public:
    enum EditMode { EditNone = 0, EditAdding = 1, EditModifying = 2 };
    static constexpr int kServicePort = 8101;
    static constexpr int kMaxTerminals = 25;
    static constexpr int kMaxLinkedChannels = 4;
    static constexpr uint32_t kStatusOk = 200;
    static constexpr uint32_t kStatusUnknown = 502;
    static constexpr uint32_t kStatusRepeat = 503;

    explicit CATDDisplayerMgr(QWidget* parent = nullptr);
    ~CATDDisplayerMgr() override;

    void Init(CResourceRegistry* registry);
    // The library's events: copies the fields and emits a signal; any thread.
    static void TerminalCallback(Brisolo::CallBackType type, void* data, void* user);
    void SetEditMode(bool editing);
    void DeleteDisplayers(const std::vector<std::string>& registerIds);

    int GetEditMode() const { return m_editMode; }
    int RememberedRow() const { return m_rememberedRow; }
    bool ServiceStarted() const { return m_serviceStarted; }

signals:
    void SignalDisplayerConnect(QString strClientID, bool bConnect, QString strIP, int iPort);
    void SignalDisplayerBondDev(QString strClientID);
    void SignalDisplayerCloseRepeat(QString strClientID, QString strIp, int iPort);

public slots:
    void OnBtnOperation(QModelIndex modelIndex, RUZAR::struTreeViewData::KWItemDataRole enumItemRole);
    void OnRowClicked(QModelIndex modelIndex);
    void OnAddBtn();
    void OnDelBtn();
    void OnModify(int iRow);
    void OnClickDisplayerSeartchBtn(QString& strKeyword);
    void OnSaveEdit();
    void OnCancelEdit();
    void OnDisplayerConnect(QString strClientID, bool bConnect, QString strIP, int iPort);
    void OnDisplayerBondDev(QString strClientID);
    void OnCloseRepeatMonitor(QString strClientID, QString strIp, int iPort);

private:
    void SetUpForm();
    void Connect();
    void StartService();
    // The stored displayer of that register ID, from the host (not the shown list).
    bool FindStoredDisplayer(const std::string& registerId, DisplayerInfo* out = nullptr) const;
    bool CheckFields(const DisplayerInfo& info);
    void FinishSave(int modeBefore, const DisplayerInfo& info);
    void ShowNothing();
    Brisolo::BondDeviceItem BuildBondItem(const CorvLogic::DeviceInfo& device, const std::set<int32_t>& channels,
                                          const QByteArray& key) const;
    int ShowMessage(const QString& text, int buttons);

    Ui::CATDDisplayerMgr* m_ui = nullptr;
    CResourceRegistry* m_registry = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    int m_editMode = EditNone;
    bool m_serviceStarted = false;
    int m_rememberedRow = -1;
};

}  // namespace Horalux
