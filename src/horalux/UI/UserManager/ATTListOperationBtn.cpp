#include "ATTListOperationBtn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int kSpacing = 5;
constexpr int kButtonSize = 18;
constexpr int kSpacerWidth = 10;
constexpr int kSpacerHeight = 20;
}  // namespace

ATTListOperationBtn::ATTListOperationBtn(QWidget* parent, int kind) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(
        new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pButton = new QPushButton(this);
    m_pButton->setMinimumSize(kButtonSize, kButtonSize);
    m_pButton->setMaximumSize(kButtonSize, kButtonSize);
    m_pButton->setFocusPolicy(Qt::NoFocus);
    if (kind == kDeleteKind) {
        m_pButton->setObjectName(QStringLiteral("BtnDelete"));
        m_pButton->setToolTip(tr("Delete"));
    }
    layout->addWidget(m_pButton);
    layout->addItem(
        new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
}

ATTListOperationBtn::~ATTListOperationBtn() = default;

}  // namespace Horalux
