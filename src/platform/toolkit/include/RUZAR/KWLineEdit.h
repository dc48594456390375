#pragma once
// The toolkit's line edit, with an error hint: a small red text shown beside or under the field.

#include <QLineEdit>

#include "platform_toolkit_export.h"

class QLabel;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Where showErrorHint puts its text.
    enum HintPosition { HintRight = 0, HintBelow = 1, HintTooltip = 2 };

    explicit KWLineEdit(QWidget* parent = nullptr);
    explicit KWLineEdit(const QString& text, QWidget* parent = nullptr);
    ~KWLineEdit() override;

    // show false removes the hint; the field gets the dynamic property "error" while a hint is shown.
    void showErrorHint(bool show, const QString& text = QString(), int position = HintBelow);
    bool IsErrorHintShown() const;
    QString GetErrorHint() const;

private:
    QLabel* m_hint = nullptr;
};

}  // namespace RUZAR
