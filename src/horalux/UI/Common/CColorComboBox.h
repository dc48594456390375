#pragma once
// The period page's colour choice: one row per palette colour (tinted swatch and name), the
// colour id under PeriodColorRole. The rest period's colour 100 is never offered.

#include <QList>

#include "CPeriodColor.h"
#include "RUZAR/KWComboBox.h"

class QMouseEvent;

namespace Horalux {

class CColorComboBox : public RUZAR::KWComboBox {
    Q_OBJECT
public:
    explicit CColorComboBox(QWidget* parent = nullptr);
    ~CColorComboBox() override;

    void SetColorList(QList<PeriodColorItem>& items);
    // The current row's colour id; 0 without a current row.
    int32_t GetCurrentColorId() const;
    // With the popup disabled, mouse presses cannot open the list (the keyboard still works).
    void SetPopupEnabled(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_popupEnabled = true;
};

}  // namespace Horalux
