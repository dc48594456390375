/*
 * Inherits QRadioButton's grouping: buttons sharing a parent exclude each other by default, so the
 * parent passed here decides the group.
 */
#pragma once
// The toolkit's radio button.

#include <QRadioButton>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit KWRadioButton(QWidget* parent = nullptr);
    ~KWRadioButton() override;
    explicit KWRadioButton(const QString& text, QWidget* parent = nullptr);
};

}  // namespace RUZAR
