/*
 * Centres a fixed 18 pixel button in a table cell between two stretching spacers and applies the
 * page's style sheet to the cell.
 */
#include "ATTListOperationBtn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int kButtonSize = 18;
constexpr int kSpacing = 5;
const char kDeleteName[] = "BtnDelete";
}  // namespace

ATTListOperationBtn::ATTListOperationBtn(QWidget* parent, int kind) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtn = new QPushButton(this);
    // Another kind leaves the button without an object name, so a style rule keyed on that name
    // does not reach it.
    if (kind == DeleteKind) m_pBtn->setObjectName(QLatin1String(kDeleteName));
    m_pBtn->setMinimumSize(kButtonSize, kButtonSize);
    m_pBtn->setMaximumSize(kButtonSize, kButtonSize);
    // A click on the button leaves the keyboard focus where it was.
    m_pBtn->setFocusPolicy(Qt::NoFocus);
    m_pBtn->setToolTip(tr("Delete"));
    // The style sheet draws the button by its name.
    layout->addWidget(m_pBtn);
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
}

ATTListOperationBtn::~ATTListOperationBtn() = default;

}  // namespace Horalux
