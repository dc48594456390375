#pragma once
// Lumenkit's extended line edit: a RUZAR::KWLineEdit with a clear button and a tip text shown while
// the field is empty (placeholder).

#include "RUZAR/KWLineEdit.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT KWLineEditEx : public RUZAR::KWLineEdit {
    Q_OBJECT
public:
    explicit KWLineEditEx(QWidget* parent = nullptr);
    ~KWLineEditEx() override;

    void SetTipText(const QString& tip);
    QString GetTipText() const;
};

}  // namespace Lumenkit
