// The person manager page's card issuing: mass issuing, the cards it stored, and the desk
// issuer's card type.
#include <QStyle>

#include "ATTMassSendCardDlg.h"
#include "AttUserManagerWidget.h"
#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/UserModel.h"
#include "Pellix/CardIssuer.h"
#include "SetCardTypeDlg.h"
#include "TableListOperateBtn.h"
#include "ui_AttUserManagerWidget.h"

namespace Horalux {

using CorvModel::UserModel;

// --- Card issuing and the card type ---------------------------------------------------------

void AttUserManagerWidget::OnAutoSendCard()
{
    if (!m_massSendDialog) m_massSendDialog = new ATTMassSendCardDlg(this);
    m_massSendDialog->Init(m_personModel ? CheckedPersonCodes() : std::vector<uint32_t>(), m_registry,
                           m_cardIssuer);
    m_massSendDialog->exec();
}

void AttUserManagerWidget::UpdateIssuedCards(const std::map<uint32_t, QString>& cards)
{
    if (!m_personModel) return;
    for (int row = 0; row < m_personModel->rowCount(); ++row) {
        const auto found = cards.find(m_personModel->GetPersonID(row));
        if (found == cards.end()) continue;
        m_personModel->item(row, UserModel::ColumnCard)->setData(found->second, Qt::EditRole);
        if (TableListOperateBtn* cell = CellOfRow(row)) {
            cell->SetCardButtonsEnabled(!found->second.isEmpty());
            cell->SetFreezeState(true);
        }
    }
    EmitRefresh();
}

void AttUserManagerWidget::ShowCardTypeButton(int type)
{
    static const char* const kTips[] = {QT_TR_NOOP("ID card"), QT_TR_NOOP("IC card"), QT_TR_NOOP("CPU card"),
                                        QT_TR_NOOP("China ID card")};
    const int shown = type >= Pellix::CHECKIN_IC_CARD && type <= Pellix::CHECKIN_CHINA_ID_CARD ? type : 0;
    m_ui->btnCardType->setToolTip(tr(kTips[shown]));
    m_ui->btnCardType->setProperty(kButtonTypeProperty, shown);
    m_ui->btnCardType->style()->polish(m_ui->btnCardType);
}

void AttUserManagerWidget::SetCardIssuerType(int type, QString password, int psamIndex)
{
    ShowCardTypeButton(type);
    m_ui->btnCardType->setProperty(kButtonTypeProperty, type);
    m_ui->btnCardType->style()->polish(m_ui->btnCardType);
    if (m_userManager && !m_userManager->SetCardIssuerType(type, password, psamIndex))
        ATTCommon::AddTextNotification(tr("Failed to save the card type."));
    m_cardIssuer->SetSendCardMode(type, password, psamIndex);
}

void AttUserManagerWidget::OnClickSetCardType()
{
    if (!m_cardTypeDialog) {
        m_cardTypeDialog = new SetCardTypeDlg(this);
        connect(m_cardTypeDialog, &SetCardTypeDlg::SignalBtnOk, this, &AttUserManagerWidget::OnSetCardIDOk);
    }
    int type = 0;
    QString password;
    int psamIndex = 0;
    if (m_userManager) m_userManager->GetCardIssuerType(type, password, psamIndex);
    m_cardTypeDialog->SetCardTypeInfo(static_cast<Pellix::CHECKIN_CARD_TYPE_e>(type), password, psamIndex,
                                      m_userManager, m_chinese);
    m_cardTypeDialog->exec();
}

void AttUserManagerWidget::OnSetCardIDOk()
{
    if (m_currentDepartment != 0) RefreshPersonTable();
}

}  // namespace Horalux
