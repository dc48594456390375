#pragma once
// The "Fingerprint Info" tab of the person dialog: the person's fingerprints (at most three, each a
// name and a template text), their renaming and deletion, and the enrolment of new ones on the
// desk fingerprint instrument or at a reader of a device chosen in the pop-up reader tree.
// Enrolment waits are busy waits that process events; Stop, a change of reader kind and the
// dialog's Finish and Cancel end them through the stop flag.

#include <QString>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <memory>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/PersonRecords.h"

namespace Ui {
class ATTUserFingerPrintInfoWidget;
}
class QStandardItem;
class QStandardItemModel;
class QTreeWidgetItem;
class QPushButton;
class QSound;
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace RUZAR {
class KWSortFilterProxyModel;
}

namespace Horalux {

class ATTFingerWait;

// Text of a fingerprint template: Base64 of the instrument's 810-byte template (1080 characters) or
// two upper-case hexadecimal digits per byte of a template a device delivers in format 256.
using FingerTemplateText = QString;

class ATTUserFingerPrintInfoWidget : public QWidget, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    // 0 until a template longer than 810 characters is seen; then 2, which allows two fingers.
    enum FingerTemplateKind : uint32_t { ShortTemplates = 0, LongTemplates = 2 };
    // The reader combo's index.
    enum FingerReaderKind { Instrument = 0, FingerReader = 1, Attendance = 2 };
    enum FingerCollectState { Idle, CollectingOnInstrument, WaitingForDevice, Stopped };

    static constexpr int kMaxFingers = 3;
    static constexpr int kMaxLongFingers = 2;
    static constexpr int kShortTemplateChars = 810;

    // How long the waits last. Tests shorten them; the defaults are the instrument's and devices'.
    struct WaitTimings {
        int stepMs = 50;             // one busy-wait step
        int acceptedFirstMs = 3000;  // after a device accepted a request
        int acceptedSecondMs = 4000;
        int longTemplateMs = 2000;  // further wait with long templates
        int tickMs = 1000;          // check timer
        int maxTicks = 20;          // ticks before "Failure register!"
    };

    explicit ATTUserFingerPrintInfoWidget(QWidget* parent = nullptr);
    ~ATTUserFingerPrintInfoWidget() override;

    void SetPersonInfo(const CorvModel::_PERSON& person, CorvModel::ACSUserDataManager* manager,
                       CorvModel::ACSTreeModelExpand* expand, CorvLogic::IDeviceManager* devices,
                       CorvLogic::IAccessControl* access, CorvLogic::IAlarmManager* alarms, bool chinese);
    // Writes the list into the record's finger pairs; false (with "Input name.") for a finger
    // without a name.
    bool GetFingerInfo(CorvModel::_PERSON& person);
    // A template collected on a device arrived. It is taken only while a request to that very
    // device is pending, so fingerprints that others collect never reach the person shown.
    void AddDeviceFinger(const FingerTemplateText& text, qint64 deviceId);
    // At Finish and Cancel: ends whatever collection runs.
    void StopCollect();
    // At tear-down: leaves the host's managers, which are about to go.
    void ClearHostObjects();

    void SetWaitTimings(const WaitTimings& timings) { m_timings = timings; }
    // The module access value (a setting): address and password of the instrument.
    static uint32_t ModuleAccessValue();

    uint32_t TemplateKind() const { return m_templateKind; }
    FingerCollectState CollectState() const { return m_state; }
    QStandardItemModel* FingerModel() const { return m_model; }

    // Observer operations (the host may call them on its own thread).
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;

signals:
    void signalsCapturefinger(bool bSuccess);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnClickAddBtn();
    void OnClickClearBtn();
    void OnClickControllerTreeItem(QTreeWidgetItem* pCurrentItem, int iIndex);
    void OnSelectCmbFingerReader(int index);
    void OnSelectCmbController();
    void OnClickListDeleteBtn();
    void OnTimerCheckFinger();
    void OnTableItemChanged(QStandardItem* item);
    void OnSlotCaptureFinger(bool bSuccess);

private:
    // Shared by both sources.
    void ResetCollectState();
    void AddFingerRow(const QString& name, const FingerTemplateText& text);
    QString NewFingerName() const;
    QString SoundPath(const QString& soundName) const;
    QString DeviceFailureSoundPath() const;
    void SetFingerImage(const QString& path);
    void WaitMs(int milliseconds);
    void WaitSteps(int steps);
    void FillReaderCombo();
    void SetIndicatorsCollected(bool collected);
    void SetIndicatorCollected(QPushButton* indicator, bool collected);
    void SetIndicatorsVisible(bool visible);
    void KeepShownNames();
    bool IsCollectText() const;
    int FingerLimit() const;
    // Sounds: the player exists from the first prompt on; missing files are not played.
    void EnsureSoundPlayer();
    void PlaySound(const QString& path);
    void StopSound();

    // On the instrument.
    bool SetUpInstrument();
    void CollectWithInstrument();
    bool CaptureThreeImages();
    bool MergeAndStoreTemplate();
    void WaitForLift(uint16_t& status);
    QPushButton* PressIndicator(int press) const;

    // On a device.
    void FillReaderTree();
    void HideReaderTreeDevicesOfType(int type);
    void RequestDeviceFinger();
    void ShowDeviceFailure();
    void ClearPendingRequest();

    std::unique_ptr<Ui::ATTUserFingerPrintInfoWidget> m_ui;
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvModel::ACSTreeModelExpand* m_expand = nullptr;
    CorvLogic::IAlarmManager* m_alarms = nullptr;
    bool m_chinese = true;

    QStandardItemModel* m_model = nullptr;
    RUZAR::KWSortFilterProxyModel* m_proxy = nullptr;
    QString m_keptNames[kMaxFingers];
    bool m_renameGuard = false;
    uint32_t m_templateKind = ShortTemplates;

    // The chosen device reader.
    qint64 m_readerDevice = 0;
    int m_readerDoor = -1;
    int m_readerNumber = 0;
    QString m_readerText;
    int m_readerKindChosen = -1;

    FingerCollectState m_state = Idle;
    int m_pressCount = 0;
    bool m_stop = false;
    bool m_templateArrived = true;
    uint32_t m_instrumentReady = 0;
    int m_tickCount = 0;
    QTimer m_checkTimer;
    qint64 m_pendingDevice = 0;  // the device asked for a fingerprint; 0 = no request pending
    WaitTimings m_timings;

    bool m_soundPlayerCreated = false;
    std::unique_ptr<QSound> m_sound;
    ATTFingerWait* m_wait = nullptr;
};

}  // namespace Horalux
