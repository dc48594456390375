#pragma once
// The attendance rule of a fixed period: lateness, early-leave and overtime thresholds (minutes)
// and the over-day choice. Keeps no record: the page hands values in and reads them out.

#include <QWidget>

#include "PeriodCheckParam.h"

namespace Ui {
class AttPeriodCheckParameter;
}

namespace Horalux {

class AttPeriodCheckParameter : public QWidget {
    Q_OBJECT
public:
    explicit AttPeriodCheckParameter(QWidget* parent = nullptr);
    ~AttPeriodCheckParameter() override;

    // firstDay is true while the over-day choice is not visible on screen.
    void GetData(PeriodCheckParam& out) const;
    void SetData(const PeriodCheckParam& param);
    void SetReadOnly(bool readOnly);
    void SetOverDayVisible(bool visible);

private:
    Ui::AttPeriodCheckParameter* ui;
};

}  // namespace Horalux
