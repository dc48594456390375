#include "AttConfiguration.h"

#include "AttLeaveType.h"
#include "AttOvertimeLevel.h"
#include "AttStatisticalRule.h"
#include "AttStatisticsItems.h"
#include "AttTerminal.h"
#include "UI/Common/AttSettingsCommon.h"
#include "ui_AttConfiguration.h"

namespace Horalux {

AttConfiguration::AttConfiguration(QWidget* parent) : QWidget(parent), ui(new Ui::AttConfiguration)
{
    ui->setupUi(this);
    AddTabs();
    connect(ui->btnAttTerminals, &QPushButton::clicked, this, &AttConfiguration::OnAttTerminalsClicked);
    connect(ui->btnStaticRule, &QPushButton::clicked, this, &AttConfiguration::OnStaticRule);
    connect(ui->btnLeaveType, &QPushButton::clicked, this, &AttConfiguration::OnLeaveType);
    connect(ui->btnStaticItem, &QPushButton::clicked, this, &AttConfiguration::OnStaticItem);
    connect(ui->btnOvertimeLevel, &QPushButton::clicked, this, &AttConfiguration::OnOvertimeLevel);
    SelectTab(TabTerminals, true);
    setObjectName(QStringLiteral("AttConfiguration"));
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttConfiguration::~AttConfiguration()
{
    delete ui;
}

// The tabs are built at once (not when first shown): the overtime tab's load is what gives the
// engine its overtime sections, and the leave tab's load writes the built-in leave types.
void AttConfiguration::AddTabs()
{
    ui->stackedWidget->addWidget(new AttTerminal());
    ui->stackedWidget->addWidget(new AttStatisticalRule());
    ui->stackedWidget->addWidget(new AttLeaveType());
    ui->stackedWidget->addWidget(new AttStatisticsItems());
    ui->stackedWidget->addWidget(new AttOvertimeLevel());
}

template <typename T>
T* AttConfiguration::TabAt(int index) const
{
    return qobject_cast<T*>(ui->stackedWidget->widget(index));
}

void AttConfiguration::Init(CResourceRegistry* registry)
{
    if (!registry) return;
    m_registry = registry;
    if (auto* terminals = TabAt<AttTerminal>(TabTerminals)) {
        terminals->Init(registry);
        terminals->LoadTerminals();
    }
    if (auto* leave = TabAt<AttLeaveType>(TabLeaveType)) leave->Init(registry);
    if (auto* items = TabAt<AttStatisticsItems>(TabReportDisplay)) items->Init(registry);
    if (auto* overtime = TabAt<AttOvertimeLevel>(TabOvertime)) overtime->Init(registry);
}

void AttConfiguration::ClearResourceRegistry()
{
    m_registry = nullptr;
    for (int i = 0; i < ui->stackedWidget->count(); ++i)
        if (auto* client = dynamic_cast<IRegistryClient*>(ui->stackedWidget->widget(i)))
            client->ClearResourceRegistry();
}

void AttConfiguration::ShowPage(int page)
{
    if (page == TabTerminals) SelectTab(TabTerminals, true);
}

int AttConfiguration::CurrentTab() const
{
    return ui->stackedWidget->currentIndex();
}

QPushButton* AttConfiguration::TabButton(int index) const
{
    QPushButton* const buttons[TabCount] = {ui->btnAttTerminals, ui->btnStaticRule, ui->btnLeaveType,
                                            ui->btnStaticItem, ui->btnOvertimeLevel};
    return index >= 0 && index < TabCount ? buttons[index] : nullptr;
}

// Exactly one button stays checked: a click on the checked button unchecks it in Qt, and the
// slot checks it again without touching the others.
void AttConfiguration::SelectTab(int index, bool uncheckOthers)
{
    ui->stackedWidget->setCurrentIndex(index);
    TabButton(index)->setChecked(true);
    if (!uncheckOthers) return;
    for (int i = 0; i < TabCount; ++i)
        if (i != index) TabButton(i)->setChecked(false);
}

void AttConfiguration::OnAttTerminalsClicked(bool checked)
{
    SelectTab(TabTerminals, checked);
}

void AttConfiguration::OnStaticRule(bool checked)
{
    SelectTab(TabStatisticalRule, checked);
}

void AttConfiguration::OnLeaveType(bool checked)
{
    SelectTab(TabLeaveType, checked);
}

void AttConfiguration::OnStaticItem(bool checked)
{
    SelectTab(TabReportDisplay, checked);
}

void AttConfiguration::OnOvertimeLevel(bool checked)
{
    SelectTab(TabOvertime, checked);
}

}  // namespace Horalux
