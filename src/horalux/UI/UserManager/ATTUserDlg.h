#pragma once
// The modal dialog in which a person is added or edited. The person page creates it once and, for
// every use, calls SetPersonInfo and exec(). Finish and Continue collect the tabs into one record
// and hand it to the page's SavePerson; a stored person without schedule entries then gets his
// department's shift for ten years.

#include <QDate>
#include <memory>

#include "CorvModel/PersonRecords.h"
#include "RUZAR/KWCustomDialog.h"

namespace CorvModel {
class ACSUserDataManager;
}
namespace CorvLogic {
class IAccessControl;
}
namespace RUZAR {
class KWTabWidget;
}

namespace Horalux {

class ATTUserBasicInfoWidget;
class ATTUserDetailedInfoWidget;

class ATTUserDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPersons = 20000;

    explicit ATTUserDlg(QWidget* parent);
    ~ATTUserDlg() override;

    void SetPersonInfo(const CorvModel::_PERSON& person, CorvModel::ACSUserDataManager* manager,
                       CorvLogic::IAccessControl* accessControl, bool chinese);
    // Collects, saves and schedules; department receives the collected department. True when
    // the person was stored.
    bool SavePerson(uint32_t& department);
    // Leading path levels (1 to 5) that department a shares with b when a is b or one of its
    // ancestors, else 0.
    int MatchDepartmentLevel(uint32_t a, uint32_t b);
    // At tear-down: the host objects are gone.
    void ClearHostObjects();

    ATTUserBasicInfoWidget* BasicTab() const { return m_basic; }

signals:
    void SignalBtnOk();

public slots:
    void OnClickOKBtn();
    void OnClickContinueAddBtn();
    void OnClickCancelBtn();
    void OnClickTab(int iIndex);
    // Fills the detailed tab from a national ID card read on the basic tab.
    void OnGetPersonIDEvent(QString strCertificateNumber, QString strAddress, QDate dtBirthDay, int iSex,
                            QString strNation);

protected slots:
    void OnCloseBtmClicked() override;

private:
    void AddDefaultSchedule(const CorvModel::_PERSON& person);
    void StopInput();

    RUZAR::KWTabWidget* m_tabs = nullptr;
    ATTUserBasicInfoWidget* m_basic = nullptr;
    ATTUserDetailedInfoWidget* m_detailed = nullptr;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvLogic::IAccessControl* m_accessControl = nullptr;
    bool m_chinese = false;
    std::unique_ptr<CorvModel::_PERSON> m_edited;
};

}  // namespace Horalux
