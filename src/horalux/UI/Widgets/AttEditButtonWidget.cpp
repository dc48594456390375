/*
 * Builds the edit button, hands it to the base cell by AddWidget and applies the Attendance style
 * sheet to the whole cell.
 */
#include "AttEditButtonWidget.h"

#include <QPushButton>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int kButtonSize = 18;
}

AttEditButtonWidget::AttEditButtonWidget(QWidget* parent)
    : QTableOperateWidget(parent), m_pBtnEdit(new QPushButton(this))
{
    m_pBtnEdit->setFixedSize(kButtonSize, kButtonSize);
    // A click must not take the keyboard focus from the widget that has it.
    m_pBtnEdit->setFocusPolicy(Qt::NoFocus);
    m_pBtnEdit->setToolTip(tr("Modify"));
    m_pBtnEdit->setObjectName(QStringLiteral("BtnEdit"));
    AddWidget(m_pBtnEdit);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttEditButtonWidget::~AttEditButtonWidget() = default;

}  // namespace Horalux
