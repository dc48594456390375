#pragma once
// The toolkit's primary push button (accent colour from the skin's style sheet; object class "KWPushButton").

#include <QPushButton>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit KWPushButton(QWidget* parent = nullptr);
    ~KWPushButton() override;
    explicit KWPushButton(const QString& text, QWidget* parent = nullptr);
};

}  // namespace RUZAR
