#pragma once
// The attendance workspace: navigation bar and page stack. (Pages come with their own features.)

#include <QWidget>

namespace Horalux {

class CResourceRegistry;

class CAttendanceCtrl : public QWidget {
    Q_OBJECT
public:
    CAttendanceCtrl(CResourceRegistry* registry, QWidget* parent);
    ~CAttendanceCtrl() override;

    void SetResourceRegistry(CResourceRegistry* registry);
    void ClearResourceRegistry();
    CResourceRegistry* ResourceRegistry() const { return m_registry; }

private:
    CResourceRegistry* m_registry;
};

}  // namespace Horalux
