#pragma once
// The toolkit's date-time edit (display "yyyy-MM-dd HH:mm:ss").

#include <QDateTimeEdit>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWDateTimeEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit KWDateTimeEdit(QWidget* parent = nullptr);
    ~KWDateTimeEdit() override;
};

}  // namespace RUZAR
