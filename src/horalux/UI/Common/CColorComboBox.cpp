/*
 * Fills a combo box from the palette and stores the colour id with the row, so that
 * GetCurrentColorId can read it back without relying on row numbers.
 */
#include "CColorComboBox.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>

#include "AttendanceItemRole.h"
#include "ColorSwatch.h"

namespace Horalux {

namespace {
constexpr int32_t kRestPeriodColor = 100;
}

CColorComboBox::CColorComboBox(QWidget* parent) : RUZAR::KWComboBox(parent) {}

CColorComboBox::~CColorComboBox() = default;

void CColorComboBox::SetColorList(QList<PeriodColorItem>& items)
{
    // Rows are added to those already there, so a second call without clearing would list the
    // colours twice.
    for (const PeriodColorItem& item : items) {
        // Skipping this colour makes later row numbers differ from palette positions.
        if (item.colorId == kRestPeriodColor) continue;
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(ColorSwatch::Make(QColor(item.color))), QIcon::Normal, QIcon::Off);
        addItem(icon, item.name);
        setItemData(count() - 1, item.colorId, PeriodColorRole);
    }
}

int32_t CColorComboBox::GetCurrentColorId() const
{
    if (currentIndex() < 0) return 0;
    return itemData(currentIndex(), PeriodColorRole).toInt();
}

void CColorComboBox::SetPopupEnabled(bool enabled)
{
    m_popupEnabled = enabled;
}

void CColorComboBox::mousePressEvent(QMouseEvent* event)
{
    if (!m_popupEnabled) {
        // Accepting the press keeps it from passing to the parent widget.
        event->accept();
        return;
    }
    RUZAR::KWComboBox::mousePressEvent(event);
}

}  // namespace Horalux
