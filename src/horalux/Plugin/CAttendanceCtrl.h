#pragma once
// The attendance workspace the host shows: a 60-pixel navigation bar and a stack of ten pages.
// Switches pages on navigation clicks and host commands (event 1001) and answers the host's
// request for a record of its window state (command 106).

#include <QWidget>

#include "Brisolo/Vistrel.h"

namespace TklSdk {
class ITKLSDKFuncBase;
struct TKLSDKCBMessage;
}  // namespace TklSdk

namespace Ui {
class CAttendanceCtrl;
}

namespace Horalux {

class CResourceRegistry;
class AttPeriodListMaintenance;
class AttClassListMaintenance;
class AttendanceSchedule;
class AttendanceProcess;
class AttendanceQuery;
class AttendanceReport;
class AttHolidayListMaintenance;
class AttConfiguration;
class AttCustomEventMaintenance;
class AttUserManagerWidget;

class CAttendanceCtrl : public QWidget {
    Q_OBJECT
public:
    // Stack indexes of the pages.
    enum Page {
        PagePeriod = 0,
        PageClass = 1,
        PageSchedule = 2,
        PageProcess = 3,
        PageQuery = 4,
        PageReport = 5,
        PageHoliday = 6,
        PageConfiguration = 7,
        PageCustomEvent = 8,
        PageUserManager = 9
    };

    CAttendanceCtrl(CResourceRegistry* registry, QWidget* parent);
    ~CAttendanceCtrl() override;

    void SetResourceRegistry(CResourceRegistry* registry);
    // Drops the registry here and in every page that kept it (tear-down).
    void ClearResourceRegistry();
    CResourceRegistry* ResourceRegistry() const { return m_registry; }
    int32_t InitialPage() const { return m_initialPage; }

    static void TerminalCallback(Brisolo::CallBackType type, void* data, void* user);
    static int SdkMessageCallback(void* handle, const TklSdk::TKLSDKCBMessage* message, void* user);

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnToolListCurrentIndexChanged(int iIndex);
    void OnUpdateATDPoint();
    void OnGotoATDPoint();

private:
    void BuildPages();
    void AddNavigationItems();
    void InitPages();
    void RegisterSdkCallback();
    void AnswerWindowRecord(int64_t parameter, void* replySlot);

    Ui::CAttendanceCtrl* m_ui;
    CResourceRegistry* m_registry;
    int32_t m_initialPage = 0;
    TklSdk::ITKLSDKFuncBase* m_sdkModule = nullptr;

    AttPeriodListMaintenance* m_periodPage = nullptr;
    AttClassListMaintenance* m_classPage = nullptr;
    AttendanceSchedule* m_schedulePage = nullptr;
    AttendanceProcess* m_processPage = nullptr;
    AttendanceQuery* m_queryPage = nullptr;
    AttendanceReport* m_reportPage = nullptr;
    AttHolidayListMaintenance* m_holidayPage = nullptr;
    AttConfiguration* m_configurationPage = nullptr;
    AttCustomEventMaintenance* m_customEventPage = nullptr;
    AttUserManagerWidget* m_userManagerPage = nullptr;
};

}  // namespace Horalux
