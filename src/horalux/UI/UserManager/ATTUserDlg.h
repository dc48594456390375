#pragma once
// The modal dialog in which a person is added or edited. The person page creates it once and, for
// every use, calls SetPersonInfo and exec(). Finish and Continue collect the tabs into one record
// and hand it to the page's SavePerson; a stored person without schedule entries then gets his
// department's shift for ten years.

#include <QDate>
#include <memory>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/PersonRecords.h"
#include "RUZAR/KWCustomDialog.h"

namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace CorvLogic {
class IAccessControl;
}
namespace RUZAR {
class KWTabWidget;
}

namespace Horalux {

class ATTUserBasicInfoWidget;
class ATTUserDetailedInfoWidget;
class ATTUserFingerPrintInfoWidget;

// Also an observer of the alarm manager: fingerprints collected on devices reach the fingerprint tab.
class ATTUserDlg : public RUZAR::KWCustomDialog, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    static constexpr int kMaxPersons = 20000;

    explicit ATTUserDlg(QWidget* parent);
    ~ATTUserDlg() override;

    void SetPersonInfo(const CorvModel::_PERSON& person, CorvModel::ACSUserDataManager* manager,
                       CorvModel::ACSTreeModelExpand* expand, CorvLogic::IDeviceManager* devices,
                       CorvLogic::IAccessControl* accessControl, CorvLogic::IAlarmManager* alarms,
                       bool chinese);
    // Collects, saves and schedules; department receives the collected department. True when
    // the person was stored.
    bool SavePerson(uint32_t& department);
    // Leading path levels (1 to 5) that department a shares with b when a is b or one of its
    // ancestors, else 0.
    int MatchDepartmentLevel(uint32_t a, uint32_t b);
    // At tear-down: the host objects are gone.
    void ClearHostObjects();

    ATTUserBasicInfoWidget* BasicTab() const { return m_basic; }
    ATTUserFingerPrintInfoWidget* FingerTab() const { return m_finger; }

    // Two upper-case hexadecimal digits per byte, no separators.
    static QString BytesToHexText(const unsigned char* bytes, int count);
    // The Base64 text of count template bytes (810 bytes give 1080 characters), as the host
    // keeps fingerprint templates; empty when there are none.
    static QString Base64TemplateText(const unsigned char* bytes, int count);
    // The text of a collected template: hexadecimal for format 256 (count units of 256 bytes),
    // else Base64 of 810 bytes; empty when the event carries fewer bytes than that.
    static QString FingerTemplateOfEvent(const CorvLogic::LogicEventInfo& event);

    // Observer operations: a fingerprint event (type 1057, kind 8) from the host's thread.
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;

signals:
    void SignalBtnOk();
    void SignalGetFingerInfo(QString strTemplate, qint64 deviceId);

public slots:
    void OnClickOKBtn();
    void OnClickContinueAddBtn();
    void OnClickCancelBtn();
    void OnClickTab(int iIndex);
    // Fills the detailed tab from a national ID card read on the basic tab.
    void OnGetPersonIDEvent(QString strCertificateNumber, QString strAddress, QDate dtBirthDay, int iSex,
                            QString strNation);
    void OnGetFingerInfo(QString strTemplate, qint64 deviceId);

protected slots:
    void OnCloseBtmClicked() override;

private:
    void AddDefaultSchedule(const CorvModel::_PERSON& person);
    void StopInput();

    RUZAR::KWTabWidget* m_tabs = nullptr;
    ATTUserBasicInfoWidget* m_basic = nullptr;
    ATTUserDetailedInfoWidget* m_detailed = nullptr;
    ATTUserFingerPrintInfoWidget* m_finger = nullptr;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvModel::ACSTreeModelExpand* m_expand = nullptr;
    CorvLogic::IDeviceManager* m_devices = nullptr;
    CorvLogic::IAccessControl* m_accessControl = nullptr;
    CorvLogic::IAlarmManager* m_alarms = nullptr;
    bool m_chinese = false;
    std::unique_ptr<CorvModel::_PERSON> m_edited;
};

}  // namespace Horalux
