#pragma once
// The schedule page: the persons of a department on the left, the month calendar of the chosen
// person on the right, and the buttons that open the schedule panels. It writes person schedules
// behind the wait dialog; a person's entries are replaced all at once or not at all.

#include <QAbstractItemView>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "AttendanceRecords.h"
#include "CorvModel/PersonRecords.h"
#include "Registry/IRegistryClient.h"
#include "SchedulePayloads.h"
#include "UI/Dialogs/ProcessApplyResult.h"

class QStandardItemModel;
class QTimer;
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class AttendanceSchedule;
}

namespace Horalux {

class AttendanceCalculator;
class AttendanceCalendar;
class AttendanceDepSchdule;
class CPersonShiftConfigWidget;
class ProcessShiftWidget;
class CResourceRegistry;

class AttendanceSchedule : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    static constexpr int kPageSize = 30;
    static constexpr int kReloadDelayMs = 100;
    static constexpr int kPersonIdRole = Qt::UserRole;          // column 0: person id
    static constexpr int kDepartmentIdRole = Qt::UserRole + 1;  // column 0: department id

    explicit AttendanceSchedule(QWidget* parent = nullptr);
    ~AttendanceSchedule() override;

    void Init(CResourceRegistry* registry);
    void ClearResourceRegistry() override;

    AttendanceCalendar* Calendar() const;
    // Person ids of the checked rows of the person table; notifies "Please check person!" when none.
    bool GetCheckedPersonIds(std::vector<uint32_t>& out);
    // The current department and the name of its default shift ("Dep Name", "Shift"). The page
    // shows no view of it; a view that does connects its clicks to OnDepartmentRowClicked.
    QStandardItemModel* DepartmentRowModel() const { return m_departmentModel; }

public slots:
    void OnEnableControl(bool bOperate);
    // A click on the "Shift" cell of the department row, sent by the view showing it: puts a
    // shift choice ("NULL" first) into the cell.
    void OnDepartmentRowClicked(const QModelIndex& index);

signals:
    void signalDepClick(ulong uDepID);
    void signalPersonSchedule(AccessControlLogical::CodeVec& persons,
                              AccessControlLogical::ScheduleInfo_t& info);
    void signalMessageNotifyText(QString strNotify);
    void signalRefreshScheduleWidget();
    void SignalWaitRateValue(int value);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnRefreshTimeOut();
    void OnClickDepTreeItem(ulong uDepID);
    void OnClickPersonListSeartchBtn(QString& strKeyword);
    void OnScrollValueChanged(int iValue);
    void OnTableItemClick(QModelIndex index);
    void OnBtnLeftClicked();
    void OnBtnRightClicked();
    void OnBtnScheduleClicked();
    void OnTableItemBtnClicked();
    void OnPersonSchedule(AccessControlLogical::CodeVec& persons, AccessControlLogical::ScheduleInfo_t& info);
    void OnBtnTmpScheduleClicked();
    void OnBtnLeaveTripClicked();
    void OnDepSchduleClicked();
    void OnDepSchduleHide();
    void OnMessageNotifyText(QString strNotify);
    void OnBtnHelpClick();
    void OnDepartmentShiftChosen(int index);

private:
    void SetUpPersonTable();
    void QueryPersons();
    void FillPersonTable(const std::vector<CorvModel::_PERSON>& page, bool anew);
    std::vector<CorvModel::_PERSON> TakePage(int pageNumber) const;
    void RebuildDepartmentRow();
    bool StoreDepartmentShift(int choice);
    void ShowMonthLabel();
    void ShowHelp(bool show);
    void ApplyPersonSchedule();
    void ApplyLeaveTrip();
    CPersonShiftConfigWidget* SinglePersonPanel();

    Ui::AttendanceSchedule* m_ui = nullptr;
    CResourceRegistry* m_registry = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    AttendanceCalculator* m_calculator = nullptr;
    uint32_t m_departmentId = 0;
    QString m_searchText;
    std::vector<CorvModel::_PERSON> m_persons;
    int m_pageNumber = 1;
    QDate m_month;
    QStandardItemModel* m_personModel = nullptr;
    QStandardItemModel* m_departmentModel = nullptr;
    std::vector<ClassInfo> m_shifts;
    // The current department's first stored default-shift entry, when it has one.
    bool m_hasDepartmentEntry = false;
    DepartmentScheduleRecord m_departmentEntry;
    QPointer<QAbstractItemView> m_departmentView;  // the view holding the open shift choice
    AccessControlLogical::CodeVec m_pendingPersons;
    AccessControlLogical::ScheduleInfo_t m_pendingInfo;
    CPersonShiftConfigWidget* m_singlePanel = nullptr;
    CPersonShiftConfigWidget* m_multiPanel = nullptr;
    AttendanceDepSchdule* m_depPanel = nullptr;
    ProcessShiftWidget* m_leaveForm = nullptr;
    ProcessApplyResult m_leaveResult;
    QTimer* m_timer = nullptr;
};

}  // namespace Horalux
