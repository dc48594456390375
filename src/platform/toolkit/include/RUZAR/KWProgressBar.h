#pragma once
// The toolkit's progress bar (0..100, text centred).

#include <QProgressBar>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit KWProgressBar(QWidget* parent = nullptr);
    ~KWProgressBar() override;
};

}  // namespace RUZAR
