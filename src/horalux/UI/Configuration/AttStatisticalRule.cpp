/*
 * Lets the user pick one of two rounding rules and writes the choice to the host configuration. A
 * toggle records the chosen id and shows wgtBottom, which marks the tab as edited until a
 * successful save or a confirmed cancel hides it. OnBtnOkClicked saves the recorded id rather than
 * asking the buttons, so it relies on a toggle having come first.
 */
#include "AttStatisticalRule.h"

#include <QButtonGroup>

#include "Core/ATTCommon.h"
#include "Toleron/QSystem.h"
#include "UI/Common/AttSettingsCommon.h"
#include "ui_AttStatisticalRule.h"

namespace Horalux {

AttStatisticalRule::AttStatisticalRule(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttStatisticalRule), m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    // The ids double as the stored RoundRule values, so m_rbRoundUp stands for 1, CutSeconds.
    m_group->addButton(ui->m_rbRoundDown, RoundToNextMinute);
    m_group->addButton(ui->m_rbRoundUp, CutSeconds);
    // The first check comes before the connection: it neither chooses nor marks the tab edited.
    ShowStoredRule();
    connect(m_group, &QButtonGroup::idToggled, this, &AttStatisticalRule::OnCheckRound);
    connect(ui->btnApply, &QPushButton::clicked, this, &AttStatisticalRule::OnBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AttStatisticalRule::OnBtnCancelClicked);
    ui->wgtBottom->hide();
    setObjectName(QStringLiteral("AttStatisticalRule"));
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttStatisticalRule::~AttStatisticalRule()
{
    delete ui;
}

void AttStatisticalRule::ShowStoredRule()
{
    // Any non-zero stored value selects CutSeconds.
    const bool cut = Toleron::QSystem::GetInstance()->GetATTConfig().RoundRule != 0;
    (cut ? ui->m_rbRoundUp : ui->m_rbRoundDown)->setChecked(true);
}

void AttStatisticalRule::OnCheckRound(int iId, bool bClickd)
{
    // A switch emits two toggles, and only the button turned on may set the rule; the other call
    // would record the id just left.
    if (bClickd) m_chosenRule = iId;
    ui->wgtBottom->show();
}

void AttStatisticalRule::OnBtnOkClicked()
{
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    // Copying the whole configuration keeps the overtime fields intact when it is written back.
    Toleron::AttendanceConfig config = system->GetATTConfig();
    config.RoundRule = m_chosenRule;
    system->SetATTConfig(config);
    // A refused write keeps the bar, so that the choice is not taken for stored.
    if (!system->WriteATTConfig()) {
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
        return;
    }
    ATTCommon::AddTextNotification(tr("Modify Success!"));
    ui->wgtBottom->hide();
}

void AttStatisticalRule::OnBtnCancelClicked()
{
    if (!AttSettingsCommon::ConfirmCancel(parentWidget())) return;
    ShowStoredRule();
    // Must follow ShowStoredRule: switching back toggles the buttons, which resets m_chosenRule
    // but also shows the bar again.
    ui->wgtBottom->hide();
}

void AttStatisticalRule::hideEvent(QHideEvent* event)
{
    if (!ui->wgtBottom->isHidden()) AttSettingsCommon::NotifyNotSaved(tr("Statistical Rule"));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
