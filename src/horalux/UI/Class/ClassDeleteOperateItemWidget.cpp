/*
 * Centres one button in a table cell by placing it between two equally expanding spacers. Nothing
 * is connected here: the owner takes the button from Button() and listens to it.
 */
#include "ClassDeleteOperateItemWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace Horalux {

namespace {
constexpr int kMinWidth = 80;
constexpr int kMaxWidth = 100;
constexpr int kHeight = 21;
constexpr int kSpacer = 10;
constexpr int kSpacing = 2;
}  // namespace

ClassDeleteOperateItemWidget::ClassDeleteOperateItemWidget(QWidget* parent)
    : QWidget(parent), m_button(new QPushButton(tr("Apply all"), this))
{
    m_button->setObjectName(QStringLiteral("BtnApplyAll"));
    m_button->setToolTip(tr("Apply all"));
    m_button->setMinimumSize(kMinWidth, kHeight);
    // Fixes the height at 21 and lets the width follow the translated text between 80 and 100.
    m_button->setMaximumSize(kMaxWidth, kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(kSpacer, kHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(m_button);
    layout->addItem(new QSpacerItem(kSpacer, kHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Lets the table row's own background show around the button.
    setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace Horalux
