#pragma once
// The toolkit's date edit (display "yyyy-MM-dd", calendar pop-up).

#include <QDateEdit>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit KWDateEdit(QWidget* parent = nullptr);
    ~KWDateEdit() override;
};

}  // namespace RUZAR
