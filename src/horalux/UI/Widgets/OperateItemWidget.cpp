/*
 * Builds the buttons of one operation cell and keeps them centred between two expanding spacers.
 * The constructor chooses the buttons from kind, and MakeButton gives each its size, object name,
 * tooltip and four state images. The object name is the way back: code that receives a button's
 * signal can hand the name to GetButtonType to learn which button it was.
 */
#include "OperateItemWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>

#include "Lumenkit/CommonFun.h"
#include "PixmapButtonEx.h"

namespace Horalux {

namespace {
constexpr int kSpacing = 2;
constexpr int kButtonSize = 20;
// These constants serve both as object names and in GetButtonType's comparison, so a renamed
// button is still recognised.
const char kEditName[] = "BtnEdit";
const char kDeleteName[] = "BtnDelete";

QSpacerItem* Spacer()
{
    return new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
}  // namespace

OperateItemWidget::OperateItemWidget(QWidget* parent, int kind) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(Spacer());
    // Kind is compared as a whole value, not as bit flags: 3 passes both tests, while 4 passes
    // neither and leaves just the spacers.
    if (kind == EditOnly || kind == EditAndDelete) {
        m_edit = MakeButton(QLatin1String(kEditName), tr("Modify"), QStringLiteral("edit"));
        layout->addWidget(m_edit);
    }
    if (kind == DeleteOnly || kind == EditAndDelete) {
        m_delete = MakeButton(QLatin1String(kDeleteName), tr("Delete"), QStringLiteral("Delete"));
        layout->addWidget(m_delete);
    }
    layout->addItem(Spacer());
}

OperateItemWidget::~OperateItemWidget() = default;

PixmapButtonEx* OperateItemWidget::MakeButton(const QString& objectName, const QString& toolTip,
                                              const QString& image)
{
    auto* button = new PixmapButtonEx(this);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setObjectName(objectName);
    button->setToolTip(toolTip);
    // No separator is added between the skin path and the image name. The image "edit" gives file
    // names ending in edit-n.png, edit-h.png, edit-p.png and edit-d.png.
    const QString base =
        Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString()) + image;
    button->SetPixmaps(QPixmap(base + QStringLiteral("-n.png")), QPixmap(base + QStringLiteral("-h.png")),
                       QPixmap(base + QStringLiteral("-p.png")), QPixmap(base + QStringLiteral("-d.png")));
    return button;
}

PixmapButtonEx* OperateItemWidget::GetButton(int kind) const
{
    if (kind == ButtonEdit) return m_edit;
    if (kind == ButtonDelete) return m_delete;
    return nullptr;
}

int OperateItemWidget::GetButtonType(const QString& objectName)
{
    if (objectName == QLatin1String(kEditName)) return ButtonEdit;
    if (objectName == QLatin1String(kDeleteName)) return ButtonDelete;
    return ButtonNone;
}

}  // namespace Horalux
