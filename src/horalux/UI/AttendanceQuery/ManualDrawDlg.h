#pragma once
// The device extraction dialog: like the manual record dialog, but it drives the extraction
// itself, device by device. It collects the online devices that serve as attendance points, has
// the host logic extract each device's stored records for the range (face devices: a search of
// the platform SDK), receives the records page by page, matches each to a person and stores them
// as punches. A failed device can be resumed with "Continue to extract". While a run lasts it
// answers the device-tree expansion object's news about sub-controllers: a finished
// synchronisation starts that device again, a failed one is shown. No page opens it.

#include <QDateTime>
#include <QMutex>
#include <QVector>
#include <memory>
#include <set>
#include <vector>

#include "AttendanceCardRec.h"
#include "CorvLogic/IDeviceManager.h"
#include "KWPluginAPI/IVaneManager.h"
#include "RUZAR/KWCustomDialog.h"

namespace RUZAR {
class KWProgressBar;
}
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace Ui {
class ManualDrawDlgEx;
}

namespace Horalux {

class CResourceRegistry;

class ManualDrawDlg : public RUZAR::KWCustomDialog, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    static constexpr int kProgressSteps = 20;
    static constexpr int kFaceBatch = 20;
    // Device types: access controller, entrance control (face records through the SDK) and face
    // terminal.
    static constexpr int32_t kAccessController = 12;
    static constexpr int32_t kFaceSearchDevice = 5;
    static constexpr int32_t kFaceTerminal = 16;
    static constexpr int kFaceRecognitionEvent = 999;

    explicit ManualDrawDlg(QWidget* parent = nullptr);
    ~ManualDrawDlg() override;

    // Keeps the host objects, registers as observer (in place of an earlier registration) and
    // as SDK callback.
    void Init(CResourceRegistry* registry);
    int StoredCount() const { return m_stored; }
    // Asks the expansion object to synchronise the offline records of the device's
    // sub-controllers; true when that request failed.
    bool SyncSubControlRecordFailed(int64_t deviceId);

    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;
    static int SdkCallback(void* handle, const TklSdk::TKLSDKCBMessage* message, void* user);

public slots:
    void OnBtnOKClicked();
    void OnClose();
    void OnBtnAttPointClicked();
    void OnDrawCardRec(QVector<AttendanceCardRec_t> records);
    void OnStopDrawCardRec(bool done);
    void OnRefreshStatus(bool running);
    void OnRefreshProgressBar(int value);
    void OnRefreshProgressBarDone();
    void OnStopExtract();
    void OnFindRecognition(int64_t handle, int total);
    // entries: a buffer of the dialog's that the slot frees.
    void OnDoFindRecognition(int64_t deviceId, int channel, int count,
                             MEDIAFILE_FACERECOGNITION_INFO* entries);
    void OnSyncSubOfflineLogFinshed(int64_t deviceId);
    void OnStopSyncSubOfflineLog(int64_t deviceId, int subControl, bool ok);

signals:
    void sgnGotoAttPoint();
    void SignalDrawCardRec(QVector<AttendanceCardRec_t> records);
    void SignalStopDrawCardRec(bool done);
    void SignalRefreshStatus(bool running);
    void SignalStopExtract();
    void sgnRefreshProgressBar(int value);
    void sgnRefreshProgressBarDone();
    void sgnFindRecognition(int64_t handle, int total);
    void sgnDoFindRecognition(int64_t deviceId, int channel, int count,
                              MEDIAFILE_FACERECOGNITION_INFO* entries);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildDeviceSet();
    bool IsAttendanceDevice(int64_t deviceId) const;
    void StartDevice(int64_t deviceId);
    void StartFaceSearch(int64_t deviceId);
    void StopCurrent();
    void ConnectSubControllers();
    void DisconnectSubControllers();
    MEDIAFILE_FACERECOGNITION_INFO* KeepFaceBuffer(const MEDIAFILE_FACERECOGNITION_INFO* entries, int count);
    void FreeFaceBuffer(MEDIAFILE_FACERECOGNITION_INFO* entries);
    void OnPage(int64_t deviceId, uint32_t result, const CorvLogic::ExtractRecordPage& page);
    void OnFaceBatch(const TklSdk::DoFindFaceFileMsg& message);
    void RaiseProgress();
    QString DeviceName(int64_t deviceId) const;
    void SetEditsEnabled(bool enabled);

    ::Ui::ManualDrawDlgEx* m_ui;
    QString m_okText;  // the OK button's current text
    RUZAR::KWProgressBar* m_progress = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    TklSdk::ITKLSDKFuncBase* m_sdk = nullptr;
    TklSdk::ITKLSDKIntelligent* m_faces = nullptr;
    CorvModel::ACSTreeModelExpand* m_expand = nullptr;
    QMetaObject::Connection m_syncFinished;
    QMetaObject::Connection m_syncStopped;
    // Face records copied out of the SDK's messages, until their slot has stored them.
    QMutex m_faceBufferMutex;
    std::vector<std::unique_ptr<MEDIAFILE_FACERECOGNITION_INFO[]>> m_faceBuffers;

    std::vector<int64_t> m_set;     // devices still to extract, in order
    std::vector<int64_t> m_points;  // devices of the attendance points
    int64_t m_current = 0;
    bool m_extracting = false;  // the current device's extraction runs
    bool m_continue = false;
    bool m_firstChip = false;  // the current device keeps its records newest first
    int m_total = 0;
    int m_started = 0;
    std::set<int64_t> m_begunDevices;  // the devices begun in the run
    int m_stored = 0;
    int m_received = 0;
    int m_announced = 0;
    int m_step = 0;
    int m_index = 1;
    int64_t m_begin = 0;
    int64_t m_end = 0;
    int64_t m_faceHandle = 0;
    int m_faceTotal = 0;
    int m_faceFetched = 0;
};

}  // namespace Horalux

Q_DECLARE_METATYPE(MEDIAFILE_FACERECOGNITION_INFO*)
