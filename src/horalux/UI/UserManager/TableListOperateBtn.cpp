#include "TableListOperateBtn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>

namespace Horalux {

namespace {
constexpr int kButtonSize = 18;
constexpr int kSpacing = 5;
const char kButtonTypeProperty[] = "ButtonType";

void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
}  // namespace

TableListOperateBtn::TableListOperateBtn(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_edit = AddButton("m_pBtnListEdit", tr("Modify"));
    m_delete = AddButton("m_pBtnListDelete", tr("Delete"));
    m_loss = AddButton("m_pBtnListLossReport", tr("lost-reporting"));
    m_loss->setProperty(kButtonTypeProperty, QString::number(ReportLoss));
    m_freeze = AddButton("m_pBtnListFreeze", tr("Freeze"));
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    SetFreezeState(true);
    connect(m_loss, &QPushButton::clicked, this, &TableListOperateBtn::OnClick);
    connect(m_freeze, &QPushButton::clicked, this, &TableListOperateBtn::OnClick);
}

TableListOperateBtn::~TableListOperateBtn() = default;

QPushButton* TableListOperateBtn::AddButton(const char* objectName, const QString& toolTip)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(toolTip);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
    return button;
}

void TableListOperateBtn::SetFreezeState(bool showFreeze)
{
    m_freeze->setToolTip(showFreeze ? tr("Freeze") : tr("Unfreeze"));
    m_freeze->setProperty(kButtonTypeProperty, QString::number(showFreeze ? Freeze : Unfreeze));
    Repolish(m_freeze);
}

void TableListOperateBtn::SetCardButtonsEnabled(bool enabled)
{
    m_loss->setEnabled(enabled);
    m_freeze->setEnabled(enabled);
}

void TableListOperateBtn::OnClick()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button) return;
    emit SignalClickLabelBtn(button->property(kButtonTypeProperty).toInt());
}

}  // namespace Horalux
