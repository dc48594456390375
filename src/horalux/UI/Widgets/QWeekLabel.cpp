/*
 * Places seven centred labels side by side at fixed positions in a strip of fixed size.
 */
#include "QWeekLabel.h"

#include <QLabel>

namespace Horalux {

namespace {
constexpr int kDayWidth = 23;
constexpr int kHeight = 22;
// Seven days of 23 pixels: 7 * 23 = 161, so the last label runs from 138 to the strip's right
// edge.
constexpr int kStripWidth = 161;
}  // namespace

QWeekLabel::QWeekLabel(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kStripWidth, kHeight);
    setStyleSheet(QStringLiteral("color: white; background-color: #3A3E43;"));
    const QString days[] = {tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")};
    for (int day = 0; day < 7; ++day) {
        auto* label = new QLabel(days[day], this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(day * kDayWidth, 0, kDayWidth, kHeight);
    }
}

}  // namespace Horalux
