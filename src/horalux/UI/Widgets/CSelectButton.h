#pragma once
// Three checkable buttons ("Day", "Week", "Month" unless renamed) of which exactly one is checked.

#include <QWidget>

namespace Ui {
class CSelectButton;
}

namespace Horalux {

class CSelectButton : public QWidget {
    Q_OBJECT
public:
    explicit CSelectButton(QWidget* parent = nullptr);
    ~CSelectButton() override;

    // 0, 1 or 2 becomes the only checked button; other values change nothing. Emits nothing.
    void SetCurrentButton(int index);
    void SetButtonText(int index, const QString& text);

signals:
    void SignalBtnClicked(int iBtnPage);

public slots:
    void OnBtnClicked();

private:
    Ui::CSelectButton* ui;
};

}  // namespace Horalux
