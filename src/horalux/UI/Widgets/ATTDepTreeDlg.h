#pragma once
// The drop-down of the department combo box: a frameless popup holding a department tree.

#include <QDialog>

namespace Ui {
class ATTDepComboxTree;
}

namespace Horalux {

class DepTreeWidget;

class ATTDepTreeDlg : public QDialog {
    Q_OBJECT
public:
    explicit ATTDepTreeDlg(QWidget* parent = nullptr);
    ~ATTDepTreeDlg() override;

    DepTreeWidget* Tree() const;

private:
    Ui::ATTDepComboxTree* ui;
};

}  // namespace Horalux
