#pragma once
// The button cell of one person row: Modify, Delete, report loss and freeze/unfreeze. The loss and
// freeze buttons carry their kind in the "ButtonType" property (0 loss, 2 freeze, 3 unfreeze),
// which the style sheet draws and SignalClickLabelBtn reports.

#include <QWidget>

class QPushButton;

namespace Horalux {

class TableListOperateBtn : public QWidget {
    Q_OBJECT
public:
    enum LabelButtonType { ReportLoss = 0, Freeze = 2, Unfreeze = 3 };

    explicit TableListOperateBtn(QWidget* parent);
    ~TableListOperateBtn() override;

    QPushButton* EditButton() const { return m_edit; }
    QPushButton* DeleteButton() const { return m_delete; }
    // True shows "Freeze" (the card is not frozen), false "Unfreeze".
    void SetFreezeState(bool showFreeze);
    void SetCardButtonsEnabled(bool enabled);

signals:
    void SignalClickLabelBtn(int iBtnType);

private:
    void OnClick();
    QPushButton* AddButton(const char* objectName, const QString& toolTip);

    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_loss = nullptr;
    QPushButton* m_freeze = nullptr;
};

}  // namespace Horalux
