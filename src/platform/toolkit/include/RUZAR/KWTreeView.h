#pragma once
// The toolkit's tree view. SignalClicked(index, button) follows every mouse press, for the left and the
// right button alike and also on empty space (index invalid); button is the Qt::MouseButton value.

#include "RUZAR/KWBaseView.h"

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWTreeView : public KWBaseView {
    Q_OBJECT
public:
    explicit KWTreeView(QWidget* parent = nullptr);
    ~KWTreeView() override;

signals:
    void SignalClicked(const QModelIndex& index, int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace RUZAR
