#pragma once
// The validated line edit over the host's extended line edit; it can also point out an empty field.

#include "Lumenkit/KWLineEditEx.h"

namespace Horalux {

class AttendanceSetLineEditInterface;

class AttendanceSetLineEditEx : public Lumenkit::KWLineEditEx {
    Q_OBJECT
public:
    AttendanceSetLineEditEx(QWidget* parent = nullptr, int32_t type = 1);  // 1: AttEditName
    ~AttendanceSetLineEditEx() override;

    void SetType(int32_t type);
    // True when the trimmed text is empty; a non-empty tip is then shown at the field's corner.
    bool CheckEmpty(const QString& tip);

private:
    AttendanceSetLineEditInterface* m_rule;
};

}  // namespace Horalux
