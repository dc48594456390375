/*
 * Keeps QMenu's behaviour and adds no overrides besides the destructor; a parent passed in deletes
 * the menu with itself.
 */
#pragma once
// The toolkit's pop-up menu.

#include <QMenu>

#include "platform_toolkit_export.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWMenu : public QMenu {
    Q_OBJECT
public:
    explicit KWMenu(QWidget* parent = nullptr);
    ~KWMenu() override;
    explicit KWMenu(const QString& title, QWidget* parent = nullptr);
};

}  // namespace RUZAR
