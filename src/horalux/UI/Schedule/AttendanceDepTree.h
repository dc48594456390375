#pragma once
// A narrow department tree that relays a click on a department; shown as a popup by the
// statistics page. Every showing reloads the tree from the host.

#include <QWidget>

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class DepTreeWidget;

class AttendanceDepTree : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 190;

    explicit AttendanceDepTree(CorvModel::ACSUserDataManager* manager, QWidget* parent = nullptr);
    DepTreeWidget* Tree() const { return m_tree; }
    // The tree's style sheet for a skin name ("White" in any case is the light skin).
    static QString StyleFor(const QString& skin);

signals:
    void SignalClickDepItem(ulong uDepID);

protected:
    void showEvent(QShowEvent* event) override;

private:
    DepTreeWidget* m_tree = nullptr;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
};

}  // namespace Horalux
