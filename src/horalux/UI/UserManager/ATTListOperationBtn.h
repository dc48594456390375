#pragma once
// The delete cell of a list row: one 18 x 18 button between two spacers. The table that creates the
// cell connects the button's clicked() and finds the row from the cell's position.

#include <QWidget>

class QPushButton;

namespace Horalux {

class ATTListOperationBtn : public QWidget {
    Q_OBJECT
public:
    // Kind 1 is the delete button ("BtnDelete"), the only kind there is.
    static constexpr int kDeleteKind = 1;

    ATTListOperationBtn(QWidget* parent, int kind);
    ~ATTListOperationBtn() override;

    QPushButton* m_pButton = nullptr;
};

}  // namespace Horalux
