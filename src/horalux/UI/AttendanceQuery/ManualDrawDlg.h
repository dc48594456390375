#pragma once
// The device extraction dialog: like the manual record dialog, but it drives the extraction
// itself, device by device. It collects the online devices that serve as attendance points, has
// the host logic extract each device's stored records for the range (face devices: a search of
// the platform SDK), receives the records page by page, matches each to a person and stores them
// as punches. A failed device can be resumed with "Continue to extract". No page opens it.

#include <QDateTime>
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
}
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

    // Keeps the host objects, registers as observer and as SDK callback.
    void Init(CResourceRegistry* registry);
    int StoredCount() const { return m_stored; }

    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;
    static int SdkCallback(void* handle, const TklSdk::TKLSDKCBMessage* message, void* user);

public slots:
    void OnBtnOKClicked();
    void OnClose();
    void OnBtnAttPointClicked();
    void OnDrawCardRec(Horalux::AttendanceCardRecList records);
    void OnStopDrawCardRec(bool done);
    void OnRefreshStatus(bool running);
    void OnRefreshProgressBar(int value);
    void OnRefreshProgressBarDone();
    void OnStopExtract();
    void OnFindRecognition(qint64 handle, int total);
    void OnDoFindRecognition(qint64 deviceId, int channel, int count, QByteArray entries);

signals:
    void sgnGotoAttPoint();
    void SignalDrawCardRec(Horalux::AttendanceCardRecList records);
    void SignalStopDrawCardRec(bool done);
    void SignalRefreshStatus(bool running);
    void SignalStopExtract();
    void sgnRefreshProgressBar(int value);
    void sgnRefreshProgressBarDone();
    void sgnFindRecognition(qint64 handle, int total);
    void sgnDoFindRecognition(qint64 deviceId, int channel, int count, QByteArray entries);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildDeviceSet();
    bool IsAttendanceDevice(int64_t deviceId) const;
    void StartDevice(int64_t deviceId);
    void StartFaceSearch(int64_t deviceId);
    void StopCurrent();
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

    std::vector<int64_t> m_set;     // devices still to extract, in order
    std::vector<int64_t> m_points;  // devices of the attendance points
    int64_t m_current = 0;
    bool m_extracting = false;  // the current device's extraction runs
    bool m_continue = false;
    int m_total = 0;
    int m_started = 0;
    int m_begun = 0;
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
