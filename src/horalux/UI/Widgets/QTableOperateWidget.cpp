/*
 * Relies on a fixed layout order: a spacer first, then the added widgets, then the other spacer,
 * with m_widgetCount marking where the next widget goes.
 */
#include "QTableOperateWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace Horalux {

namespace {
constexpr int kSpacing = 4;
constexpr int kSpacerWidth = 40;
constexpr int kSpacerHeight = 20;
}  // namespace

QTableOperateWidget::QTableOperateWidget(QWidget* parent) : QWidget(parent), m_layout(new QHBoxLayout())
{
    m_layout->setSpacing(kSpacing);
    m_layout->setContentsMargins(0, 0, 0, 0);
    for (int spacer = 0; spacer < 2; ++spacer)
        m_layout->addItem(
            new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    setLayout(m_layout);
}

QTableOperateWidget::~QTableOperateWidget() = default;

void QTableOperateWidget::AddWidget(QWidget* widget)
{
    // Index 0 is the left spacer, so the first widget goes to 1 and the second to 2, each pushing
    // the right spacer along.
    m_layout->insertWidget(m_widgetCount + 1, widget);
    ++m_widgetCount;
}

}  // namespace Horalux
