#pragma once
// The cell with one delete button that the issued-card list and the finger list place in their
// last column. The table that creates the cell connects the button and finds the row from the
// cell's position.

#include <QWidget>

class QPushButton;

namespace Horalux {

class ATTListOperationBtn : public QWidget {
    Q_OBJECT
public:
    enum Kind { DeleteKind = 1 };

    ATTListOperationBtn(QWidget* parent, int kind);
    ~ATTListOperationBtn() override;

    QPushButton* m_pBtn = nullptr;  // "BtnDelete" for kind 1
};

}  // namespace Horalux
