#pragma once
// The extraction of stored attendance records from the attendance points, as the manual record
// dialog drives it: Start begins the work for a range and returns 0 when it runs; the devices of
// the attendance points are then extracted one after the other through the host logic, their
// records stored as punches (pictures copied into the event-picture folder), with progress (0 to
// 20), texts for the operator and one finish as signals. Stop ends the work early; after the
// finish it does nothing.
//
// A test or another host may install its own object (SetFactory).

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "AttendanceRecords.h"
#include "CorvLogic/IDeviceManager.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {
class CResourceRegistry;
}
namespace Toleron {
// What hands the extraction object the host's interfaces: the page's registry.
using CInterfaceSetManager = Horalux::CResourceRegistry;
}  // namespace Toleron

namespace Horalux {

class ExtractAttRecord : public QObject, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    using Factory = std::function<ExtractAttRecord*()>;
    static constexpr int kProgressSteps = 20;

    explicit ExtractAttRecord(QObject* parent = nullptr);
    ~ExtractAttRecord() override;

    // A new extraction object: the installed factory's, or this one.
    static ExtractAttRecord* Create();
    static void SetFactory(Factory factory);

    virtual void InitPtrInterfaceManager(Toleron::CInterfaceSetManager* registry);
    // Texts as "yyyy-MM-dd hh:mm:ss"; 0 = started. Without an online attendance point the
    // operator is told so and the result is non-zero.
    virtual int StartExtractRecord(QString& begin, QString& end);
    virtual void StopExtractRecord();
    bool IsRunning() const { return m_running; }

    // The punch a device record becomes; its person is the card's, else the user id's; 0 = none.
    static PunchRecord PunchOf(const CorvLogic::DeviceRecord& record, int32_t deviceType,
                               CorvModel::ACSUserDataManager* users);
    // A card number counts when it has at least 8 letters or digits and is not all zeros.
    static bool IsUsableCard(const QString& card);

    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;

signals:
    void sgnRefreshProgressBar(int value);
    void sgnExtractTextNotify(QString text);
    void sgnExtractFinish();

protected:
    CResourceRegistry* m_registry = nullptr;

private:
    std::vector<int64_t> OnlinePointDevices() const;
    void StartNextDevice();
    void OnPage(int64_t deviceId, const CorvLogic::ExtractRecordPage& page);
    void OnFailure(int64_t deviceId);
    void StorePage(const std::vector<CorvLogic::DeviceRecord>& records);
    void CopyPicture(const CorvLogic::DeviceRecord& record, const PunchRecord& punch) const;
    void ReportProgress();
    void Finish();

    CorvLogic::IAccessControl* m_logic = nullptr;
    std::vector<int64_t> m_waiting;  // devices still to extract, in order
    int64_t m_current = 0;
    int m_deviceCount = 0;
    int m_devicesDone = 0;
    int m_received = 0;  // records of the current device
    int m_announced = 0;
    int m_stored = 0;
    int m_progress = 0;
    int64_t m_begin = 0;
    int64_t m_end = 0;
    bool m_running = false;
};

}  // namespace Horalux

namespace Toleron {
using Horalux::ExtractAttRecord;  // the host's extraction object
}
