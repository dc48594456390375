#pragma once
// A table cell with typed image buttons (edit, delete, ...), each added at most once.

#include <QColor>
#include <QImage>
#include <QMap>

#include "OperateButtonType.h"
#include "QTableOperateWidget.h"

namespace Horalux {

class PixmapButtonEx;

class ACSTableOperateItemWidget : public QTableOperateWidget {
    Q_OBJECT
public:
    explicit ACSTableOperateItemWidget(QWidget* parent = nullptr);
    ~ACSTableOperateItemWidget() override;

    // A new cell holding the edit button.
    static ACSTableOperateItemWidget* CreateEditWidget(QWidget* parent);
    // Adds the button of that type unless it is 0, outside 1 to 8, or present already.
    void AddButton(OperateButtonType type);
    // Null for 0 or an absent type.
    PixmapButtonEx* GetButton(OperateButtonType type) const;

    // See ColorSwatch::Tint.
    static void ColorizeImage(QImage& image, QColor& color);

private:
    QMap<int, PixmapButtonEx*>* m_buttons;
    QWidget* m_parent;
};

}  // namespace Horalux
