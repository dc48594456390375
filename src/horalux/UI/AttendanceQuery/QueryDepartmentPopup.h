#pragma once
// The statistics page's department picker: a department tree in a pop-up window; a click on a
// department reports its id and hides the pop-up.

#include <QFrame>

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class DepTreeWidget;

class QueryDepartmentPopup : public QFrame {
    Q_OBJECT
public:
    explicit QueryDepartmentPopup(CorvModel::ACSUserDataManager* users, QWidget* parent = nullptr);
    ~QueryDepartmentPopup() override;

    DepTreeWidget* Tree() const { return m_tree; }

signals:
    void SignalClickDepItem(ulong uDepID);

private:
    void OnClickDepItem(ulong uDepID);

    DepTreeWidget* m_tree = nullptr;
};

}  // namespace Horalux
