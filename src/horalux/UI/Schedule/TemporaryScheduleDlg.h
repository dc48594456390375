#pragma once
// "Temporary Schedule": at most two attendance periods for one day and a list of persons, stored
// as each person's temporary schedule of that day.

#include <QModelIndex>
#include <set>
#include <vector>

#include "RUZAR/KWCustomDialog.h"

class QStandardItemModel;
namespace CorvLogic {
class IAccessControl;
}
namespace Ui {
class TemporaryScheduleDlg;
}

namespace Horalux {

class TemporaryScheduleDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kMaxPeriods = 2;
    static constexpr int kHeaderTimerMs = 500;

    explicit TemporaryScheduleDlg(QWidget* parent = nullptr);
    ~TemporaryScheduleDlg() override;

    void LoadPeriods(CorvLogic::IAccessControl* access);
    void SetPersonsAndDay(const std::vector<uint32_t>& personIds, int64_t day);
    void SetSingleMode(bool single) { m_single = single; }
    void CheckPeriodByName(const QString& name);
    void DeleteTemporarySchedules();
    void RemoveCurrentTimeRow();
    QStandardItemModel* TimeModel() const { return m_timeModel; }
    QStandardItemModel* ChosenModel() const { return m_chosenModel; }
    // The interval rules of two chosen periods; two ids are put in order of their start.
    static bool ValidateIntervals(std::vector<int64_t>& ids);

signals:
    void SignalLoadList(QString strTimeInterval, int64_t iTimeID);
    void SignalLoadSelectedList(QString strTimeInterval, int64_t iTimeID);
    void SignalRefreshSchedule();

public slots:
    void OnBtnOKClicked();
    void OnLoadList(QString strTimeInterval, int64_t iTimeID);
    void OnLoadSelectedList(QString strTimeInterval, int64_t iTimeID);
    void OnTableItemClick(const QModelIndex& index);
    void OnTableTimeHeaderClicked(int section);
    void OnSelectPeriod();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void ListCheckedAsChosen();
    void StopHeaderTimer();
    std::vector<int64_t> ChosenIds() const;
    int64_t DayEnd() const;

    Ui::TemporaryScheduleDlg* m_ui = nullptr;
    QStandardItemModel* m_timeModel = nullptr;
    QStandardItemModel* m_chosenModel = nullptr;
    std::vector<uint32_t> m_persons;
    int64_t m_day = 0;
    std::set<int64_t> m_storedIds;
    bool m_single = false;
    int m_timerId = 0;
    CorvLogic::IAccessControl* m_access = nullptr;
};

}  // namespace Horalux
