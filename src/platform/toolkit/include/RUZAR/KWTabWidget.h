#pragma once
// The toolkit's tab widget.

#include <QTabWidget>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit KWTabWidget(QWidget* parent = nullptr);
    ~KWTabWidget() override;
};

}  // namespace RUZAR
