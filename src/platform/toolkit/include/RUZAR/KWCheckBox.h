/*
 * Adds only constructors and its own meta-object to QCheckBox, so qobject_cast and style sheet
 * selectors can single it out.
 */
#pragma once
// The toolkit's check box.

#include <QCheckBox>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit KWCheckBox(QWidget* parent = nullptr);
    ~KWCheckBox() override;
    explicit KWCheckBox(const QString& text, QWidget* parent = nullptr);
};

}  // namespace RUZAR
