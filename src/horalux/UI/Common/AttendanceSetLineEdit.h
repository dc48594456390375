#pragma once
// A line edit that accepts only what its field kind (AttEditType) allows.

#include "RUZAR/KWLineEdit.h"

namespace Horalux {

class AttendanceSetLineEditInterface;

class AttendanceSetLineEdit : public RUZAR::KWLineEdit {
    Q_OBJECT
public:
    AttendanceSetLineEdit(QWidget* parent = nullptr, int32_t type = 1);  // 1: AttEditName
    ~AttendanceSetLineEdit() override;

    void SetType(int32_t type);
    // The trimmed text as a decimal integer; 0 when empty or no number.
    int32_t GetIntValue() const;

private:
    AttendanceSetLineEditInterface* m_rule;
};

}  // namespace Horalux
