/*
 * Asks for one whole number in a modal dialog. GetInt fills a local dialog, blocks in exec and
 * then reads the outcome from two members, which OnBtnOkClicked sets before it closes the window.
 */
#include "CReportInputDialog.h"

#include "UI/Common/OwnStyleSheet.h"
#include "ui_CReportInputDialog.h"

namespace Horalux {

CReportInputDialog::CReportInputDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui::CReportInputDialog>())
{
    m_ui->setupUi(this);
    OwnStyleSheet::Apply(this);
    connect(m_ui->btnOk, &QPushButton::clicked, this, &CReportInputDialog::OnBtnOkClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &QDialog::close);
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
CReportInputDialog::~CReportInputDialog() = default;

int CReportInputDialog::GetInt(QWidget* parent, const QString& title, const QString& label, int value,
                               int minimum, int maximum, int step, bool* accepted, Qt::WindowFlags flags)
{
    CReportInputDialog dialog(parent, flags);
    dialog.setWindowTitle(title);
    dialog.m_ui->labPrompt->setText(label);
    dialog.m_ui->spinInput->setValue(value);
    dialog.m_ui->spinInput->setRange(minimum, maximum);
    dialog.m_ui->spinInput->setSingleStep(step);
    dialog.exec();
    if (accepted) *accepted = dialog.m_accepted;
    // The result of exec is not used: closing by any way other than OK leaves m_accepted false,
    // and the caller gets its own number back.
    return dialog.m_accepted ? dialog.m_value : value;
}

void CReportInputDialog::OnBtnOkClicked()
{
    m_value = m_ui->spinInput->value();
    m_accepted = true;
    close();
}

}  // namespace Horalux
