/*
 * Moves overtime settings between the widgets, the host configuration, the access-control logic
 * and the calculator. Init fetches the logic and loads; LoadSettings fills the widgets and passes
 * the stored sections to the calculator, while OnBtnOkClicked takes the opposite path and gives
 * the calculator new sections only after both stores accepted them. Whether wgtBottom is hidden is
 * the sole record of unsaved edits: edit handlers show it, a successful save or a confirmed cancel
 * hides it, and hideEvent warns while it is still up. Without a logic object the default sections
 * are shown and saving reports failure.
 */
#include "AttOvertimeLevel.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "Engine/AttendanceCalculator.h"
#include "Registry/CResourceRegistry.h"
#include "SectionWgt.h"
#include "Toleron/QSystem.h"
#include "UI/Common/AttSettingsCommon.h"
#include "ui_AttOvertimeLevel.h"

namespace Horalux {

namespace {
constexpr int kRatioChoices = 3;  // ratios 1, 2, 3
const char* const kLevelColorSheets[AttOvertimeLevel::kLevels] = {
    "background-color: #ffcb75;", "background-color: #71cf73;", "background-color: #5795f0;"};

// Returns a pointer into the caller's config, so one accessor serves both reading and writing and
// a loop can replace three named fields. The pointer lives no longer than config, and level must
// be 0 to 2 because nothing checks it.
int* EnabledField(Toleron::AttendanceConfig& config, int level)
{
    int* fields[AttOvertimeLevel::kLevels] = {&config.Level1Enabled, &config.Level2Enabled,
                                              &config.Level3Enabled};
    return fields[level];
}

int* RatioField(Toleron::AttendanceConfig& config, int level)
{
    int* fields[AttOvertimeLevel::kLevels] = {&config.Level1Ratio, &config.Level2Ratio, &config.Level3Ratio};
    return fields[level];
}
}  // namespace

AttOvertimeLevel::AttOvertimeLevel(QWidget* parent)
    : QWidget(parent), ui(new Ui::AttOvertimeLevel), m_weekendGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    connect(ui->btnApply, &QPushButton::clicked, this, &AttOvertimeLevel::OnBtnOkClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AttOvertimeLevel::OnBtnCancelClicked);
    ui->cbLevel1->setChecked(true);
    ui->cbLevel2->setChecked(true);
    ui->cbLevel3->setChecked(true);
    connect(ui->cbLevel1, &QCheckBox::clicked, this, &AttOvertimeLevel::OnBtnLevel1Clicked);
    connect(ui->cbLevel2, &QCheckBox::clicked, this, &AttOvertimeLevel::OnBtnLevel2Clicked);
    connect(ui->cbLevel3, &QCheckBox::clicked, this, &AttOvertimeLevel::OnBtnLevel3Clicked);
    // Weekday and level loops here rely on the indexed accessors, so the order in Slider() decides
    // which day each index means.
    for (int day = 0; day < kWeekdays; ++day)
        connect(Slider(day), &SectionWgt::sgnExchangeData, this, &AttOvertimeLevel::OnExchange);
    // The button ids are the values kept in WeekendRule: OK stores checkedId() and LoadSettings
    // looks the button up by the same number. Renumbering them would change the meaning of
    // configurations already stored.
    m_weekendGroup->addButton(ui->cbWeekendNormal, 0);
    m_weekendGroup->addButton(ui->cbWeekendLevel1, 1);
    m_weekendGroup->addButton(ui->cbWeekendLevel2, 2);
    m_weekendGroup->addButton(ui->cbWeekendLevel3, 3);
    connect(m_weekendGroup, &QButtonGroup::idToggled, this, &AttOvertimeLevel::OnBtnGroupClicked);
    FillRatios();
    connect(ui->btnHelpTimeRatio, &QPushButton::clicked, this, &AttOvertimeLevel::OnBtnHelpTimeRatioClick);
    connect(ui->btnHelpWeekend, &QPushButton::clicked, this, &AttOvertimeLevel::OnBtnHelpWeekendClick);
    ui->Level1Color->setStyleSheet(QString::fromLatin1(kLevelColorSheets[0]));
    ui->Level2Color->setStyleSheet(QString::fromLatin1(kLevelColorSheets[1]));
    ui->Level3Color->setStyleSheet(QString::fromLatin1(kLevelColorSheets[2]));
    ui->wgtBottom->hide();
    ui->labNotifyTimeRatio->hide();
    ui->labNotifyWeekend->hide();
    ui->wgtTime->SetDisplayMode(false, true);
    setObjectName(QStringLiteral("AttOvertimeLevel"));
    AttSettingsCommon::ApplyStyleSheet(this);
}

AttOvertimeLevel::~AttOvertimeLevel()
{
    // Frees only the plain holder of widget pointers. The widgets and m_weekendGroup are QObject
    // children of this tab and go with it.
    delete ui;
}

void AttOvertimeLevel::FillRatios()
{
    for (int level = 0; level < kLevels; ++level) {
        QComboBox* box = RatioBox(level);
        // The items go in before the connection below, because adding the first item to an empty
        // combo box moves its index from -1 to 0 and would count as an edit.
        for (int ratio = 1; ratio <= kRatioChoices; ++ratio) box->addItem(QString::number(ratio), ratio);
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &AttOvertimeLevel::OnCurrenIndexChanged);
    }
}

// Index 0 is Monday and 6 is Sunday. The same index is the weekday passed to the logic and used as
// map key, so it must stay in this order.
SectionWgt* AttOvertimeLevel::Slider(int weekday) const
{
    SectionWgt* const sliders[kWeekdays] = {ui->wgtMon, ui->wgtTue, ui->wgtWed, ui->wgtThu,
                                            ui->wgtFri, ui->wgtSat, ui->wgtSun};
    return sliders[weekday];
}

QComboBox* AttOvertimeLevel::RatioBox(int level) const
{
    QComboBox* const boxes[kLevels] = {ui->cmbRatio1, ui->cmbRatio2, ui->cmbRatio3};
    return boxes[level];
}

void AttOvertimeLevel::Init(CResourceRegistry* registry)
{
    m_logic = registry ? registry->GetAccessControl() : nullptr;
    LoadSettings();
}

void AttOvertimeLevel::StoredSection(int weekday, int level, int* begin, int* end) const
{
    // A result of zero or more means that the logic filled begin and end. Otherwise the default
    // follows from the level alone: level 1 gets minutes 120 to 240 on any weekday.
    if (m_logic && m_logic->GetOvertimeSection(weekday, level, begin, end) >= 0) return;
    *begin = level * kDefaultSectionMinutes;
    *end = *begin + kDefaultSectionMinutes;
}

OvertimeLevelMap AttOvertimeLevel::StoredSections() const
{
    OvertimeLevelMap map;
    // One counter walks all 21 pairs, the weekday changing fastest: i = 9 gives weekday 2 and
    // level 1.
    for (int i = 0; i < kWeekdays * kLevels; ++i) {
        OvertimeSection section;
        section.weekday = i % kWeekdays;
        section.level = i / kWeekdays;
        StoredSection(section.weekday, section.level, &section.beginMinute, &section.endMinute);
        map[{section.weekday, section.level}] = section;
    }
    return map;
}

void AttOvertimeLevel::LoadSettings()
{
    // Works on a copy of the host configuration, which EnabledField and RatioField then point
    // into.
    Toleron::AttendanceConfig config = Toleron::QSystem::GetInstance()->GetATTConfig();
    QCheckBox* const levelBoxes[kLevels] = {ui->cbLevel1, ui->cbLevel2, ui->cbLevel3};
    // No blocker is needed for these boxes: they are connected through clicked, which setChecked
    // does not emit.
    for (int level = 0; level < kLevels; ++level)
        levelBoxes[level]->setChecked(*EnabledField(config, level) != 0);
    for (int level = 0; level < kLevels; ++level) {
        // Without the blocker, currentIndexChanged would show the bar although the user changed
        // nothing.
        const QSignalBlocker quiet(RatioBox(level));
        const int index = RatioBox(level)->findText(QString::number(*RatioField(config, level)));
        // A stored ratio outside 1 to 3 has no item and leaves the box on its present choice.
        if (index >= 0) RatioBox(level)->setCurrentIndex(index);
    }
    // A WeekendRule that matches no button id yields null, and the present selection stays.
    if (QAbstractButton* weekend = m_weekendGroup->button(config.WeekendRule)) {
        const QSignalBlocker quiet(m_weekendGroup);
        weekend->setChecked(true);
    }
    // Calls the sliders directly, since SetLevelOnSliders would also show the bar.
    for (int day = 0; day < kWeekdays; ++day)
        for (int level = 0; level < kLevels; ++level)
            Slider(day)->SetLevelEnabled(level, *EnabledField(config, level) != 0);
    const OvertimeLevelMap map = StoredSections();
    for (const auto& entry : map)
        Slider(entry.second.weekday)
            ->SetSection(entry.second.level, entry.second.beginMinute, entry.second.endMinute);
    AttendanceCalculator::GetInstance()->SetOvertimeLevels(map);
}

// Stores every slider's sections (all weekdays of level 0 first); false when the host refused one.
bool AttOvertimeLevel::StoreSliderSections(OvertimeLevelMap& map)
{
    // Starts as false without a logic object, so OK cannot report success then, though the map is
    // still filled from the sliders.
    bool stored = m_logic != nullptr;
    for (int i = 0; i < kWeekdays * kLevels; ++i) {
        OvertimeSection section;
        section.level = i / kWeekdays;
        section.weekday = i % kWeekdays;
        Slider(section.weekday)->GetSection(section.level, &section.beginMinute, &section.endMinute);
        // A refusal does not end the loop: the remaining sections are still offered and sections
        // accepted earlier stay stored. That is why the caller reads the stored sections back
        // after a failure.
        if (m_logic && m_logic->SetOvertimeSection(section.weekday, section.level, section.beginMinute,
                                                   section.endMinute) != 0)
            stored = false;
        map[{section.weekday, section.level}] = section;
    }
    return stored;
}

void AttOvertimeLevel::OnBtnOkClicked()
{
    Toleron::QSystem* system = Toleron::QSystem::GetInstance();
    // Starts from the current configuration so that fields this tab does not edit, such as
    // RoundRule, are written back unchanged.
    Toleron::AttendanceConfig config = system->GetATTConfig();
    QCheckBox* const levelBoxes[kLevels] = {ui->cbLevel1, ui->cbLevel2, ui->cbLevel3};
    for (int level = 0; level < kLevels; ++level)
        *EnabledField(config, level) = levelBoxes[level]->isChecked() ? 1 : 0;
    config.WeekendRule = m_weekendGroup->checkedId();
    for (int level = 0; level < kLevels; ++level)
        *RatioField(config, level) = RatioBox(level)->currentText().toInt();
    system->SetATTConfig(config);
    const bool configStored = system->WriteATTConfig();
    OvertimeLevelMap map;
    // Runs even when the configuration write failed; the two results are judged together below.
    const bool sectionsStored = StoreSliderSections(map);
    // A refused section must not reach the engine: it would be gone after a restart. The engine
    // then keeps what the host holds, and the bar stays for another try.
    if (!configStored || !sectionsStored) {
        AttendanceCalculator::GetInstance()->SetOvertimeLevels(StoredSections());
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
        return;
    }
    AttendanceCalculator::GetInstance()->SetOvertimeLevels(map);
    ATTCommon::AddTextNotification(tr("Modify Success!"));
    ui->wgtBottom->hide();
}

void AttOvertimeLevel::OnBtnCancelClicked()
{
    // Declining the question leaves both the edits and the bar in place.
    if (!AttSettingsCommon::ConfirmCancel(parentWidget())) return;
    LoadSettings();
    // Comes after the reload, so that a change signalled while the widgets are refilled cannot
    // leave the bar up.
    ui->wgtBottom->hide();
}

// Enables or disables one level on all seven weekdays at once; the change reaches the
// configuration only with OK.
void AttOvertimeLevel::SetLevelOnSliders(int level, bool enabled)
{
    for (int day = 0; day < kWeekdays; ++day) Slider(day)->SetLevelEnabled(level, enabled);
    ui->wgtBottom->show();
}

void AttOvertimeLevel::OnBtnLevel1Clicked(bool bClickd)
{
    SetLevelOnSliders(0, bClickd);
}

void AttOvertimeLevel::OnBtnLevel2Clicked(bool bClickd)
{
    SetLevelOnSliders(1, bClickd);
}

void AttOvertimeLevel::OnBtnLevel3Clicked(bool bClickd)
{
    SetLevelOnSliders(2, bClickd);
}

// Choosing another button calls this twice, once for the one switched off and once for the one
// switched on. Both calls merely show the bar, so the arguments are not needed.
void AttOvertimeLevel::OnBtnGroupClicked(int /*iId*/, bool /*bClickd*/)
{
    ui->wgtBottom->show();
}

void AttOvertimeLevel::OnCurrenIndexChanged(int /*iIndex*/)
{
    ui->wgtBottom->show();
}

void AttOvertimeLevel::OnExchange()
{
    if (ui->wgtBottom->isHidden()) ui->wgtBottom->show();
}

void AttOvertimeLevel::ToggleHelp(QLabel* label, const QString& text)
{
    // isHidden() tells whether the label itself was hidden, whereas isVisible() would also depend
    // on its parents.
    if (!label->isHidden()) {
        label->hide();
        return;
    }
    label->setText(text);
    label->show();
}

void AttOvertimeLevel::OnBtnHelpTimeRatioClick()
{
    ToggleHelp(ui->labNotifyTimeRatio, tr("After setting the multiplier, the overtime time in the attendance "
                                          "report = the actual overtime time * the time multiplier."));
}

void AttOvertimeLevel::OnBtnHelpWeekendClick()
{
    ToggleHelp(ui->labNotifyWeekend, tr("Calculate the total working hours of the day."));
}

// A press that no child widget consumes arrives here and closes both help texts.
void AttOvertimeLevel::mousePressEvent(QMouseEvent* event)
{
    ui->labNotifyTimeRatio->hide();
    ui->labNotifyWeekend->hide();
    QWidget::mousePressEvent(event);
}

void AttOvertimeLevel::hideEvent(QHideEvent* event)
{
    // Asks for the bar's own hidden flag, which stays meaningful while the whole tab is being
    // hidden. The edits are not discarded here.
    if (!ui->wgtBottom->isHidden()) AttSettingsCommon::NotifyNotSaved(tr("Overtime Setting"));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
