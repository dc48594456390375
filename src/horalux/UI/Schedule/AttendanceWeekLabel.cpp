/*
 * Builds the seven captions once, styled for the skin in use at construction, and lays them side
 * by side on each resize.
 */
#include "AttendanceWeekLabel.h"

#include <QLabel>

#include "RUZAR/KWSkin.h"

namespace Horalux {

AttendanceWeekLabel::AttendanceWeekLabel(QWidget* parent) : QWidget(parent)
{
    const QString names[kDays] = {tr("SUN"), tr("MON"), tr("TUE"), tr("WED"),
                                  tr("THU"), tr("FRI"), tr("SAT")};
    const bool light = RUZAR::GetSkinVersion() == QLatin1String("White");
    const QString style =
        light ? QStringLiteral("color: #4a4a4a; background-color: #f6f6f6; border:1px solid #cccccc;")
              : QStringLiteral("color: #eeeeee; background-color: #2a2e33;");
    for (int i = 0; i < kDays; ++i) {
        m_labels[i] = new QLabel(names[i], this);
        m_labels[i]->setAlignment(Qt::AlignCenter);
        m_labels[i]->setStyleSheet(style);
    }
}

void AttendanceWeekLabel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Integer division gives equal widths and leaves the remainder free at the right: 706 pixels
    // make seven labels of 100 and 6 unused.
    const int w = width() / kDays;
    for (int i = 0; i < kDays; ++i) m_labels[i]->setGeometry(i * w, 0, w, kHeight);
}

}  // namespace Horalux
