#pragma once
// A table cell holder: added widgets sit centred between two expanding spacers.

#include <QWidget>

class QHBoxLayout;

namespace Horalux {

class QTableOperateWidget : public QWidget {
    Q_OBJECT
public:
    explicit QTableOperateWidget(QWidget* parent = nullptr);
    ~QTableOperateWidget() override;

    // Inserts widget after those added before.
    void AddWidget(QWidget* widget);

protected:
    QHBoxLayout* m_layout;
    int32_t m_widgetCount = 0;
};

}  // namespace Horalux
