#pragma once
// Result page 6: the stored day-off entries (category 1) of the queried persons and range, with
// their kind, hours and remark.

#include <vector>

#include "Engine/ProcessItem.h"
#include "ResultViewBase.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Ui {
class PersonAttendanceDayOff;
}

namespace Horalux {

class PersonAttendanceDayOff : public ResultViewBase {
    Q_OBJECT
public:
    explicit PersonAttendanceDayOff(QWidget* parent = nullptr);
    ~PersonAttendanceDayOff() override;

    void Query(const ResultQuery& query) const override;
    void Feed(const ResultFeed& feed) override;

    void SetParams(CorvModel::ACSUserDataManager* users);
    void SetData(std::vector<ProcessItem> items);
    static QString KindText(const ProcessItem& item);
    const std::vector<ProcessItem>& Rows() const { return m_rows; }

signals:
    void SignalSearchFinsh();

protected:
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    void AddRow(int index) override;
    QStringList ExportCells(int index) const override;
    QString ExportTitle() const override { return tr("Attendance day off report"); }

private:
    // Fills number, name and department from the host once it knows the person; sets the kind.
    void CompleteItem(ProcessItem& item) const;
    static QStringList CellsOf(const ProcessItem& item);

    ::Ui::PersonAttendanceDayOff* m_ui;
    mutable std::vector<ProcessItem> m_rows;
    CorvModel::ACSUserDataManager* m_users = nullptr;
};

}  // namespace Horalux
