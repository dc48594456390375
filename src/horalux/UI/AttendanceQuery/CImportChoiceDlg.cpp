/*
 * Asks for the kind of import: either button stores its choice and accepts the dialog, while the
 * check box keeps m_createPersons current, so both values are ready for the caller once exec
 * returns.
 */
#include "CImportChoiceDlg.h"

#include <QVBoxLayout>

#include "PunchRecordImport.h"
#include "ui_CImportChoiceDlg.h"

namespace Horalux {

namespace {
const QSize kDialogSize(300, 200);
}

CImportChoiceDlg::CImportChoiceDlg(QWidget* parent)
    : RUZAR::KWDialog(parent), m_ui(new ::Ui::CImportChoiceDlg)
{
    setObjectName(QStringLiteral("CImportChoiceDlg"));
    auto* content = new QWidget(this);
    m_ui->setupUi(content);
    auto* layout = new QVBoxLayout(this);
    // The top margin leaves the height of the title bar free above the form.
    layout->setContentsMargins(0, kTitleBarHeight, 0, 0);
    layout->addWidget(content);
    SetTitle(tr("Please select"));
    setFixedSize(kDialogSize);
    connect(m_ui->btnImportPlateformData, &QPushButton::clicked, this, &CImportChoiceDlg::OnChoiceBtnClicked);
    connect(m_ui->btnImportDeviceData, &QPushButton::clicked, this, &CImportChoiceDlg::OnChoiceBtnClicked);
    connect(m_ui->chkImportUser, &QCheckBox::stateChanged, this, &CImportChoiceDlg::OnShowEventFilter);
}

CImportChoiceDlg::~CImportChoiceDlg()
{
    delete m_ui;
}

void CImportChoiceDlg::OnChoiceBtnClicked()
{
    // One slot serves both buttons, so sender() tells them apart; called from elsewhere it would
    // keep m_choice and still accept.
    if (sender() == m_ui->btnImportPlateformData)
        m_choice = PunchRecordImport::ChoiceClient;
    else if (sender() == m_ui->btnImportDeviceData)
        m_choice = PunchRecordImport::ChoiceDevice;
    accept();
}

void CImportChoiceDlg::OnShowEventFilter()
{
    m_createPersons = m_ui->chkImportUser->isChecked();
}

}  // namespace Horalux
