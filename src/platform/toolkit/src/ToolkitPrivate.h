#pragma once
// Helpers shared by the toolkit's sources (not installed for callers).

#include <QComboBox>
#include <QStyledItemDelegate>

namespace RUZAR {
namespace Private {

// Lets the style sheet style the combo box's drop-down rows (QComboBox's default delegate ignores it).
inline void UseStyledPopup(QComboBox* combo)
{
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}

}  // namespace Private
}  // namespace RUZAR
