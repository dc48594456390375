/*
 * Asks for one or more persons in a modal popup built around a CPersonChooseUI. The caller passes
 * a user manager in, runs the dialog, reads the ids after an accepted result and finally detaches
 * the manager. OK goes through CheckInput, so an accepted result means that at least one person
 * was selected.
 */
#include "CPersonSelectWnd.h"

#include <QHBoxLayout>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/Widgets/CPersonChooseUI.h"

namespace Horalux {

// The widgets and layouts are built in code and owned through their Qt parents, so no destructor
// is needed. The object name is set first because the style sheet's file name is made from it.
CPersonSelectWnd::CPersonSelectWnd(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons, DialogCloseButton)
{
    setObjectName(QStringLiteral("CPersonSelectWnd"));
    auto* outer = new QHBoxLayout(GetCentralWidget());
    outer->setSpacing(0);
    outer->setContentsMargins(5, 5, 5, 5);
    auto* frame = new QWidget(GetCentralWidget());
    frame->setObjectName(QStringLiteral("widget"));
    outer->addWidget(frame);
    auto* inner = new QHBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(1, 1, 1, 1);
    m_chooser = new CPersonChooseUI(frame);
    m_chooser->setObjectName(QStringLiteral("m_pPersonChoose"));
    m_chooser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    inner->addWidget(m_chooser);
    // Set before the dialog is shown: changing the window flags of a visible widget hides it.
    setWindowFlags(windowFlags() | Qt::Popup);
    setWindowModality(Qt::ApplicationModal);
    // The fixed height also lets a caller place the dialog by its height() before it is shown.
    setFixedSize(kWidth, kHeight);
    m_chooser->SetCompactLayout(true);
    SetTitle(tr("Apply Schedule"));
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &CPersonSelectWnd::OnBtnOkClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this,
            &CPersonSelectWnd::OnBtnCancelClicked);
    QString sheet;
    if (Lumenkit::CommonFun::loadStyleSheet(
            Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"),
                                             objectName() + QStringLiteral(".qss")),
            sheet))
        setStyleSheet(sheet);
}

void CPersonSelectWnd::SetUserManager(CorvModel::ACSUserDataManager* manager)
{
    if (!manager) return;
    m_chooser->SetUserManager(manager, true, false);
    m_chooser->HideSelectionPanel();
}

void CPersonSelectWnd::GetSelectedPersonIds(QVector<std::string>& out) const
{
    m_chooser->GetSelectedPersonIds(out);
}

void CPersonSelectWnd::DetachUserManager()
{
    m_chooser->DetachUserManager();
}

bool CPersonSelectWnd::CheckInput()
{
    QVector<std::string> ids;
    m_chooser->GetSelectedPersonIds(ids);
    if (ids.isEmpty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one person!"));
        return false;
    }
    return true;
}

void CPersonSelectWnd::OnBtnOkClicked()
{
    // With nobody selected the dialog stays open after the message, so the user can correct the
    // choice.
    if (CheckInput()) accept();
}

void CPersonSelectWnd::OnBtnCancelClicked()
{
    reject();
}

}  // namespace Horalux
