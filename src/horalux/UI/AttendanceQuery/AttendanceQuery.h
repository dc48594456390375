#pragma once
// The statistics page (page 4 of the main window): a date range, a department or all of them and
// optionally a person; a search runs the calculation engine behind the wait dialog and hands its
// rows to the result view of the current page. Only "PunchCard Data" and "Attendance Calculate"
// are offered; the six other views are complete and built when their page is selected.
//
// The jobs read no widget: the page and the form's values are taken on the GUI thread before a job
// starts (the processing form takes its input when its OK is accepted), and a job's results are
// shown after the wait dialog has closed.

#include <QWidget>
#include <vector>

#include "Engine/AttendanceDayResult.h"
#include "Engine/AttendanceQueryPage.h"
#include "Engine/AttendanceQueryParam.h"
#include "Engine/ProcessItem.h"
#include "Engine/PunchRecordRow.h"
#include "Registry/IRegistryClient.h"
#include "ResultFilter.h"
#include "UI/Dialogs/ProcessApplyResult.h"

class QButtonGroup;

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class AttendanceQuery;
}

namespace Horalux {

class AttendanceCalculator;
class CResourceRegistry;
class ManualDrawDlgEx;
class ProcessShiftWidget;
class QDevNameComboBox;
class QueryDepartmentPopup;
class ResultViewBase;

class AttendanceQuery : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;
    static constexpr int kMaxRangeDays = 3652;
    static constexpr int kDefaultLimitedMinutes = 5;

    explicit AttendanceQuery(QWidget* parent = nullptr);
    ~AttendanceQuery() override;

    void Init(CResourceRegistry* registry);
    void ClearResourceRegistry() override;

    // Reads the date control's range; always true.
    bool GetDateTimeRange(QDateTime& begin, QDateTime& end) const;
    // The view of a page, null until the page was first selected.
    ResultViewBase* View(int page) const;
    const AttendanceQueryParam& LastQuery() const { return m_query; }
    // The default range for a day: the same day a month before (the last day of a shorter month)
    // at 00:00:00, to the day itself at 23:59:59.
    static void DefaultRangeFor(const QDate& today, QDateTime& begin, QDateTime& end);

public slots:
    // Opens the manual record dialog modally when none is open.
    void OnBtnManualDrawClicked();
    void OnBtnGroupClicked(int iIndex);
    void OnBtnSearch();
    void OnBtnExport();
    void OnBtnImport();
    void OnClickDepTreeItem(ulong uDepID);
    void OnCurrentIndexChangedLogType(int iIndex);
    void OnSearchFinsh();
    void OnCurrentIndexAlarmType(int);
    void OnBtnNormalClicked(bool bChecked);
    void OnBtnExceptionHandle();
    void OnTextNotify(QString info);
    void OnEnableControl(bool bOperate);

signals:
    void sgnTextNotify(QString info);
    void sgnGotoAttPoint();
    void SignalWaitRateValue(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitWidgets();
    void ReadSettings();
    void InitExceptionFilter();
    void InitPageButtons();
    void SetDefaultRange();
    void FitRangeText();
    void LayoutPageButtons();
    void ApplyPageControls(int page);
    void EnsureView(int page);
    bool CheckRange(const QDateTime& begin, const QDateTime& end, int page);
    AttendanceQueryParam BuildQueryParam(const QDateTime& begin, const QDateTime& end) const;
    void FeedView(int page);
    // The filter of the Details view: the page's status boxes.
    ResultFilter CheckedStates() const;

    // Jobs on the thread pool.
    void QueryWorker();
    void ApplyExceptionWorker();
    void ImportWorker();
    void ImportDispatcher();

    ::Ui::AttendanceQuery* m_ui;
    ResultViewBase* m_views[kPageCount] = {};
    AttendanceCalculator* m_engine = nullptr;
    QueryDepartmentPopup* m_depPopup = nullptr;
    uint32_t m_depId = 0;
    AttendanceQueryParam m_query;
    std::vector<ProcessItem> m_processItems;
    std::vector<PunchRecordRow> m_punchRows;
    std::vector<AttendanceDayResult> m_dayResults;  // from the job to the view's Feed
    CResourceRegistry* m_registry = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    int m_limitedMinutes = kDefaultLimitedMinutes;
    int m_language = 0;
    QDevNameComboBox* m_exceptionFilter = nullptr;
    QButtonGroup* m_pageButtons = nullptr;
    ManualDrawDlgEx* m_manualDraw = nullptr;
    ProcessShiftWidget* m_processForm = nullptr;  // created on first use
    int m_searchPage = PageRecord;
    // What the last correction job stored: "Apply Success!" when every correction and its punch
    // were stored, "Operation failed!" when any was refused, nothing when none was built.
    ProcessApplyResult m_applyResult;
    bool m_firstPaint = true;
    QString m_importPath;
    int m_importChoice = 0;
    bool m_importCreatePersons = false;  // unknown persons are created instead of reported
};

}  // namespace Horalux
