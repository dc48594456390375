/*
 * Builds table cells from image buttons that are described in one table and created by type.
 * AddButton takes the type's entry, loads its picture, cuts it into state images and records the
 * button in m_buttons. GetButton reads that map, and AddButton uses it to refuse a second button
 * of the same type.
 */
#include "ACSTableOperateItemWidget.h"

#include "PixmapButtonEx.h"
#include "UI/Common/ColorSwatch.h"

namespace Horalux {

namespace {
constexpr int kStateSize = 18;

struct ButtonSpec {
    const char* objectName;
    const char* toolTip;
    const char* image;
    int width;
    bool wholeImage;  // one image for normal, hover and pressed, none for disabled
};

// Indexed by type - 1, so the entries must keep the order of OperateButtonType: type 1 is entry 0
// and type 8 is entry 7.
const ButtonSpec kButtons[] = {
    {"BtnEdit", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Modify"),
     "./Skin/theme1/devmanage/modify.png", 18, false},
    {"BtnDelete", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Delete"),
     "./Skin/theme1/devmanage/delete.png", 18, false},
    {"BtnEnableEnable", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "DisEnable"),
     "./Skin/theme1/ACS/lock_info_on.png", 48, true},
    {"BtnUser", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Person"),
     "./Skin/theme1/UserMgr/ListAddUser.png", 18, false},
    {"BtnAgain", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Again"),
     "./Skin/theme1/playback/ToolbarDownLoad.png", 18, false},
    {"BtnDetail", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Detail"),
     "./Skin/theme1/playback/thumbnail.png", 18, false},
    {"BtnUp", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Up"),
     "./Skin/theme1/playback/ListMoverUp.png", 18, false},
    {"BtnDown", QT_TRANSLATE_NOOP("Horalux::ACSTableOperateItemWidget", "Down"),
     "./Skin/theme1/playback/ListMoverDown.png", 18, false},
};

// Cuts one 18 by 18 square from a horizontal strip: state 2 starts at x = 2 * 18 = 36. A picture
// that failed to load gives an empty pixmap.
QPixmap StateImage(const QPixmap& strip, int state)
{
    return strip.isNull() ? QPixmap() : strip.copy(state * kStateSize, 0, kStateSize, kStateSize);
}
}  // namespace

ACSTableOperateItemWidget::ACSTableOperateItemWidget(QWidget* parent)
    : QTableOperateWidget(parent), m_buttons(new QMap<int, PixmapButtonEx*>()), m_parent(parent)
{
}

ACSTableOperateItemWidget::~ACSTableOperateItemWidget()
{
    // Frees the map alone, not the buttons its values point to.
    delete m_buttons;
}

ACSTableOperateItemWidget* ACSTableOperateItemWidget::CreateEditWidget(QWidget* parent)
{
    auto* widget = new ACSTableOperateItemWidget(parent);
    widget->AddButton(OperateButtonEdit);
    return widget;
}

void ACSTableOperateItemWidget::AddButton(OperateButtonType type)
{
    // The range test also keeps the index below within 0 to 7.
    if (type < OperateButtonEdit || type > OperateButtonDown || m_buttons->contains(type)) return;
    const ButtonSpec& spec = kButtons[type - 1];
    auto* button = new PixmapButtonEx(m_parent);
    button->setFixedSize(spec.width, kStateSize);
    // The table holds source texts; they are translated here, when the button is made.
    button->setToolTip(tr(spec.toolTip));
    button->setObjectName(QLatin1String(spec.objectName));
    const QPixmap strip(QLatin1String(spec.image));
    if (spec.wholeImage)
        button->SetPixmaps(strip, strip, strip, QPixmap());
    else
        button->SetPixmaps(StateImage(strip, 0), StateImage(strip, 1), StateImage(strip, 2),
                           StateImage(strip, 3));
    AddWidget(button);
    m_buttons->insert(type, button);
}

PixmapButtonEx* ACSTableOperateItemWidget::GetButton(OperateButtonType type) const
{
    // value() returns the null default without inserting the missing type.
    return m_buttons->value(type, nullptr);
}

void ACSTableOperateItemWidget::ColorizeImage(QImage& image, QColor& color)
{
    ColorSwatch::Tint(image, color);
}

}  // namespace Horalux
