#pragma once
// A list view for a combo box's pop-up; SignalClicked(index) follows a left click on a row.

#include <QListView>

#include "platform_toolkit_export.h"

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT CEditComboxView : public QListView {
    Q_OBJECT
public:
    explicit CEditComboxView(QWidget* parent = nullptr);
    ~CEditComboxView() override;

signals:
    void SignalClicked(const QModelIndex& miItem);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace Lumenkit
