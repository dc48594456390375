/*
 * Builds the popup from its form and gives access to the tree inside.
 */
#include "ATTDepTreeDlg.h"

#include "DepTreeWidget.h"
#include "ui_ATTDepTreeDlg.h"

namespace Horalux {

ATTDepTreeDlg::ATTDepTreeDlg(QWidget* parent) : QDialog(parent), ui(new Ui::ATTDepComboxTree)
{
    ui->setupUi(this);
    // A Qt::Popup window closes when the user clicks outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, false);
}

ATTDepTreeDlg::~ATTDepTreeDlg()
{
    delete ui;
}

DepTreeWidget* ATTDepTreeDlg::Tree() const
{
    return ui->deptreeDepartment;
}

}  // namespace Horalux
