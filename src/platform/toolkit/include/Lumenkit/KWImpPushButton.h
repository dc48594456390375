/*
 * A QPushButton subclass that adds no behaviour here; its own meta-object gives it a class name
 * that style sheets can select.
 */
#pragma once
// Lumenkit's emphasised push button (import/export/search/save actions).

#include <QPushButton>

#include "platform_toolkit_export.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT KWImpPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit KWImpPushButton(QWidget* parent = nullptr);
    explicit KWImpPushButton(const QString& text, QWidget* parent = nullptr);
    ~KWImpPushButton() override;
};

}  // namespace Lumenkit
