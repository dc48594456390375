#pragma once
// The temporary shift panel: the day and its periods for persons picked in the chooser, or for
// one fixed person (whose day " Apply To" can copy to further persons). It builds the payload;
// the calendar applies it.

#include <QDateTime>

#include "SchedulePayloads.h"
#include "ScheduleSlidePanel.h"

namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class CTemporaryShiftConfigWidget;
}

namespace Horalux {

class CPeriodSelectWidget;
class CPersonChooseUI;

class CTemporaryShiftConfigWidget : public ScheduleSlidePanel {
    Q_OBJECT
public:
    explicit CTemporaryShiftConfigWidget(QWidget* parent);
    ~CTemporaryShiftConfigWidget() override;

    void SetUserManager(CorvModel::ACSUserDataManager* manager);
    void Reset();
    void SetDate(const QDateTime& dateTime);
    void SetFixedPerson(const QString& number, const QString& name, int64_t personId);
    void SetChosenPeriods(const AccessControlLogical::TempScheduleEntry& entry);
    bool CheckInput();
    void GetParam(AccessControlLogical::TempScheduleParam_t& param);
    void SetSingleMode(bool single);
    // Lets the person chooser and the period picker go of their data managers.
    void Uninit();
    bool IsSingleMode() const { return m_single; }
    CPeriodSelectWidget* Periods() const;
    CPersonChooseUI* Chooser() const;

signals:
    void signalPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t& param);

public slots:
    void OnBtnOkClicked();
    void OnBtnApplyToClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui::CTemporaryShiftConfigWidget* m_ui = nullptr;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    bool m_single = false;
};

}  // namespace Horalux
