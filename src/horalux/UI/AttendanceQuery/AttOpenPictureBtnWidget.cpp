#include "AttOpenPictureBtnWidget.h"

#include <QPushButton>
#include <QStyle>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int kButtonSide = 20;
}

AttOpenPictureBtnWidget::AttOpenPictureBtnWidget(QWidget* parent)
    : QTableOperateWidget(parent), m_pBtnOpen(new QPushButton(this))
{
    m_pBtnOpen->setFocusPolicy(Qt::NoFocus);
    m_pBtnOpen->setToolTip(tr("Open Image"));
    m_pBtnOpen->setObjectName(QStringLiteral("btnOpen"));
    m_pBtnOpen->setMinimumSize(kButtonSide, kButtonSide);
    m_pBtnOpen->setMaximumSize(kButtonSide, kButtonSide);
    // The skin sheet gives the button its picture; the style's icon stands in when it is missing.
    m_pBtnOpen->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    AddWidget(m_pBtnOpen);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"),
                                       QStringLiteral("AttOpenPictureBtnWidget.css"),
                                       QStringLiteral("Horalux"));
}

AttOpenPictureBtnWidget::~AttOpenPictureBtnWidget() = default;

}  // namespace Horalux
