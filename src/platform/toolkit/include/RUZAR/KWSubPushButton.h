#pragma once
// The toolkit's secondary push button (outlined), used for Cancel beside a KWPushButton.

#include <QPushButton>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWSubPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit KWSubPushButton(QWidget* parent = nullptr);
    ~KWSubPushButton() override;
    explicit KWSubPushButton(const QString& text, QWidget* parent = nullptr);
};

}  // namespace RUZAR
