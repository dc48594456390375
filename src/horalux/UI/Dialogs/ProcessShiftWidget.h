#pragma once
// The processing dialog: a panel that slides in over its owner with a person chooser and either the
// correction form (mode 0) or the leave and business-trip form (mode 1). OK checks the input and
// takes a snapshot of it; the owner then applies the entries in a job behind the wait dialog.
//
// How an owner uses it (the processing table, the schedule page's leave entry):
//   auto* dialog = new ProcessShiftWidget(this);          // once, the owner as parent
//   dialog->SetData(users, logic, mode, registry);
//   connect(dialog, &ProcessShiftWidget::signalEnableControl, this, &Owner::OnEnableControl);
//   dialog->Reset();
//   if (dialog->exec() == 1) run a job calling dialog->ApplyEntries() through RunWithWaitDialog,
//   then report the ProcessApplyResult on the GUI thread (ProcessApplyResult::Message).
// The owner must not disable the panel's parent (itself) in OnEnableControl, only its own controls.
// The dialog object itself is never shown; only the panel is.

#include <QPointer>
#include <vector>

#include "Engine/ProcessItem.h"
#include "Lumenkit/CFloatDialog.h"
#include "ProcessApplyResult.h"
#include "ProcessEntryBuilder.h"
#include "RUZAR/KWDialog.h"

namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class ProcessShiftWidget;
}

namespace Horalux {

class CResourceRegistry;

class ProcessShiftWidget : public RUZAR::KWDialog {
    Q_OBJECT
public:
    enum Mode { ModeException = 0, ModeLeaveTrip = 1 };
    static constexpr int kPanelWidth = 675;
    static constexpr int kFormMargin = 12;

    explicit ProcessShiftWidget(QWidget* parent = nullptr);
    ~ProcessShiftWidget() override;

    void SetData(CorvModel::ACSUserDataManager* users, CorvLogic::IAccessControl* logic, int mode,
                 CResourceRegistry* registry);
    void Reset();
    // 1 confirmed with OK, 0 cancelled (or the owner was hidden), -1 without a panel.
    int exec() override;
    bool CheckInput();

    // Entry building from the last confirmed input; may run on a job thread.
    void GetExceptionDataNew(std::vector<ProcessItem>& out);
    void InsertProcessPunches(const ProcessItem& item);
    std::vector<PeriodInfo> GetDayPeriods(int64_t personId, const QDateTime& day);
    std::vector<PeriodInfo> GetPrevDayPeriods(int64_t personId, const QDateTime& day);

    // Builds the entries of the last confirmed input and stores each one with its punches (a leave
    // first replacing its slot's entries of the day). May run on a job thread.
    ProcessApplyResult ApplyEntries();

    int Mode() const { return m_mode; }
    const ProcessInput& Input() const { return m_input; }
    Lumenkit::CFloatDialog* Panel() const { return m_panel; }
    void ClearResourceRegistry() { m_registry = nullptr; }

signals:
    void signalEnableControl(bool enable);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnAnimationFinished();

private:
    enum Pending { PendingNone = -1, PendingReject = 0, PendingAccept = 1 };
    ProcessEntryBuilder NewBuilder();
    void TakeSnapshot();
    void ApplyHandlerName();
    void CloseWith(Pending pending);
    std::vector<int64_t> ChosenPersons() const;

    Ui::ProcessShiftWidget* ui;
    QPointer<Lumenkit::CFloatDialog> m_panel;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_logic = nullptr;
    CResourceRegistry* m_registry = nullptr;
    int m_mode = ModeException;
    int m_pending = PendingNone;
    bool m_running = false;
    ProcessInput m_input;
};

}  // namespace Horalux
