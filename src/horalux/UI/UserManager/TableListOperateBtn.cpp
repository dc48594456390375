/*
 * Centres four small buttons in a table cell and turns clicks on two of them into one signal. The
 * loss and freeze buttons share OnClick, which tells them apart by the number in their ButtonType
 * property. SetFreezeState changes that number together with icon and tooltip, so a click reports
 * the action on show. Modify and Delete are not connected here; they are reached through their
 * accessors.
 */
#include "TableListOperateBtn.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVariant>

#include "Lumenkit/CommonFun.h"

namespace Horalux {

namespace {
constexpr int kButtonSize = 18;
constexpr int kSpacing = 5;
const char kButtonTypeProperty[] = "ButtonType";

// Icons of the row buttons: the skin's pictures where it has them, the style's otherwise.
QIcon SkinIcon(const char* file)
{
    return QIcon(
        Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/UserManager"), QLatin1String(file)));
}
const char kCellStyle[] =
    "QPushButton { border: none; background: transparent; padding: 0px; min-width: 0px; "
    "min-height: 0px; } QPushButton:disabled { background: transparent; }";

// Qt does not evaluate a style sheet's property selectors again when a property changes; unpolish
// and polish make it do so.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
}  // namespace

TableListOperateBtn::TableListOperateBtn(QWidget* parent) : QWidget(parent)
{
    // Must exist before the first AddButton call, which appends to layout().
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
    setStyleSheet(QLatin1String(kCellStyle));
    m_edit->setIcon(SkinIcon("edit-n.png"));
    m_delete->setIcon(SkinIcon("delete-n.png"));
    m_loss->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    // Gives the freeze button its number before any click; an unset property would read as 0,
    // which is ReportLoss.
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
    button->setIconSize(QSize(kButtonSize - 2, kButtonSize - 2));
    layout()->addWidget(button);
    return button;
}

// A click does not flip the button; only this call does. True stores "2", so the next click emits
// 2; false stores "3".
void TableListOperateBtn::SetFreezeState(bool showFreeze)
{
    m_freeze->setToolTip(showFreeze ? tr("Freeze") : tr("Unfreeze"));
    m_freeze->setProperty(kButtonTypeProperty, QString::number(showFreeze ? Freeze : Unfreeze));
    m_freeze->setIcon(style()->standardIcon(showFreeze ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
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
    // sender() is null when no signal started the call; nothing is emitted then.
    if (!button) return;
    emit SignalClickLabelBtn(button->property(kButtonTypeProperty).toInt());
}

}  // namespace Horalux
