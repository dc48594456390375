#pragma once
// A department chooser: clicked departments are listed (ascending id, each once) beside the tree.

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "CorvModel/PersonRecords.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class DepTreeWidget;

class DepSelectWidget : public QWidget {
    Q_OBJECT
public:
    explicit DepSelectWidget(QWidget* parent = nullptr);

    void SetUserManager(CorvModel::ACSUserDataManager* manager);
    void GetSelectedDepartments(std::vector<std::string>& out) const;
    int SelectedCount() const { return static_cast<int>(m_chosen.size()); }

signals:
    void SignalClickDepItem(ulong uDepID);

public slots:
    void OnClickDepItem(ulong uDepID);
    void OnSelectDepartClearClick();

private:
    void Rebuild();

    DepTreeWidget* m_tree = nullptr;
    QLabel* m_count = nullptr;
    QPushButton* m_clear = nullptr;
    QStandardItemModel* m_model = nullptr;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    std::map<uint32_t, CorvModel::_DepartmentnodeInfo> m_chosen;
};

}  // namespace Horalux
