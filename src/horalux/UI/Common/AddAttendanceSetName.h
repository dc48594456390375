#pragma once
// The name dialog of a new period (kind 0), shift (kind 1) or plain name (other kinds): at most
// 20 characters, none of \ / : * ? " < > |. The base dialog checks the name and emits it.

#include "Lumenkit/VNAddGroup.h"

namespace Horalux {

class AddAttendanceSetName : public Lumenkit::VNAddGroup {
    Q_OBJECT
public:
    enum Kind { PeriodName = 0, ClassName = 1 };

    AddAttendanceSetName(QWidget* parent, int32_t kind);
    ~AddAttendanceSetName() override;

    int32_t Kind() const { return m_kind; }

private:
    int32_t m_kind;
};

}  // namespace Horalux
