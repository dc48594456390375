/*
 * Moves a FreeAttendanceInfo block into the form's editors and back, turning seconds into times of
 * day on the way. SetData and SetDefault fill the editors, GetData reads them, and the slots keep
 * dependent rows in step with their check box or combo box. The widgets hold the state; no copy of
 * the block is kept. A form that is to be read-only needs SetReadOnly(true) after SetData, because
 * SetData may enable the late-time editor again.
 */
#include "FreeAttendanceSet.h"

#include <QIntValidator>

#include "Lumenkit/CommonFun.h"
#include "ui_FreeAttendanceSet.h"

namespace Horalux {

namespace {
constexpr int kLimitIndex = 0;  // "limit": the final punch-in time applies
constexpr int kUnlimitIndex = 1;
constexpr double kDefaultHours = 8.0;
constexpr double kHoursStep = 0.1;
constexpr double kMinHours = 0.1;
constexpr double kMaxHours = 24.0;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 120;
const QTime kDefaultWorkTime(8, 0);
const QTime kDefaultLateTime(9, 0);
const QTime kDefaultDayChange(23, 59);

// Drops the seconds of the time, so 08:30:45 becomes 8 * 3600 + 30 * 60 = 30600.
int32_t ToSeconds(const QTime& t)
{
    return t.hour() * kSecondsPerHour + t.minute() * kSecondsPerMinute;
}
// Reverse of ToSeconds: 30600 / 3600 gives hour 8 and the remainder 1800 / 60 gives minute 30.
// Input must stay within 0 to 86399, since 86400 would ask for hour 24, which is not a valid
// QTime.
QTime FromSeconds(int32_t s)
{
    return QTime(s / kSecondsPerHour, (s % kSecondsPerHour) / kSecondsPerMinute);
}

// The range is set before the value because a spin box clamps its value to the range in force.
void SetUpHours(QDoubleSpinBox* spin)
{
    spin->setSingleStep(kHoursStep);
    spin->setMaximum(kMaxHours);
    spin->setMinimum(kMinHours);
    spin->setValue(kDefaultHours);
}
}  // namespace

FreeAttendanceSet::FreeAttendanceSet(QWidget* parent) : QWidget(parent), ui(new Ui::FreeAttendanceSet)
{
    ui->setupUi(this);
    ui->tWorkTime->setTime(kDefaultWorkTime);
    ui->cbbIsLimitCheckInTime->addItem(tr("limit"));
    ui->cbbIsLimitCheckInTime->addItem(tr("unlimit"));
    ui->cbbIsLimitCheckInTime->setCurrentIndex(kLimitIndex);
    ui->tLateTime->setTime(kDefaultLateTime);
    SetUpHours(ui->spinWokHours);
    SetUpHours(ui->spinOvertime);
    ui->wgtOvertime->hide();
    // The line edit is the validator's parent and deletes it. The validator restrains typing,
    // while setText in code bypasses it.
    ui->leIntervalTime->setValidator(new QIntValidator(kMinInterval, kMaxInterval, ui->leIntervalTime));
    ui->leIntervalTime->setText(QStringLiteral("1"));
    ui->wgtIntervalTime->hide();
    ui->tDayChangeTime->setTime(kDefaultDayChange);
    // Connected after the first values are set, so no slot runs during construction and the rows
    // hidden above stay hidden.
    connect(ui->cbbIsLimitCheckInTime, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FreeAttendanceSet::OnCurrentChanged);
    connect(ui->m_chOvertime, &QCheckBox::stateChanged, this, &FreeAttendanceSet::OnOvertimeCheckStateChange);
    connect(ui->m_chOddInEvenOut, &QCheckBox::stateChanged, this,
            &FreeAttendanceSet::OnOddInEvenOutCheckStateChange);
    connect(ui->m_chCheckOut, &QCheckBox::stateChanged, this, &FreeAttendanceSet::OnMustCheckOutStateChange);
    ui->m_chOddInEvenOut->hide();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

FreeAttendanceSet::~FreeAttendanceSet()
{
    delete ui;
}

// The late time is stored even when "unlimit" is chosen, so SetData can show it again;
// checkInLimited tells whether it applies.
void FreeAttendanceSet::GetData(FreeAttendanceInfo& out) const
{
    out.checkInLimited = ui->cbbIsLimitCheckInTime->currentIndex() == kLimitIndex;
    out.reserved = 0;
    out.workingHours = ui->spinWokHours->value();
    out.workSystemSeconds = ToSeconds(ui->tWorkTime->time());
    out.finalPunchIn = ToSeconds(ui->tLateTime->time());
    out.finalPunchOut = ToSeconds(ui->tDayChangeTime->time());
    out.overtime = ui->m_chOvertime->isChecked();
    out.overtimeAfter = ui->spinOvertime->value();
    out.mustCheckOut = ui->m_chCheckOut->isChecked();
}

void FreeAttendanceSet::SetData(const FreeAttendanceInfo& block)
{
    if (block.workSystemSeconds <= 0) return;
    ui->tWorkTime->setTime(FromSeconds(block.workSystemSeconds));
    ui->tLateTime->setTime(FromSeconds(block.finalPunchIn));
    ui->tDayChangeTime->setTime(FromSeconds(block.finalPunchOut));
    ui->spinWokHours->setValue(block.workingHours);
    ui->cbbIsLimitCheckInTime->setCurrentIndex(block.checkInLimited ? kLimitIndex : kUnlimitIndex);
    ui->spinOvertime->setValue(block.overtimeAfter);
    ui->m_chOvertime->setChecked(block.overtime);
    ui->m_chCheckOut->setChecked(block.mustCheckOut);
    // Set directly because setChecked emits nothing when the box already has that state, and the
    // row could then disagree with the box.
    ui->wgtCheckOut->setVisible(block.mustCheckOut);
    // Called by hand for the same reason: with "limit" already selected, setCurrentIndex(0) emits
    // no signal and the editor's enabled state would not be refreshed.
    OnCurrentChanged(ui->cbbIsLimitCheckInTime->currentIndex());
    OnOvertimeCheckStateChange(ui->m_chOvertime->checkState());
}

void FreeAttendanceSet::SetDefault()
{
    ui->tWorkTime->setTime(kDefaultWorkTime);
    ui->tLateTime->setTime(kDefaultLateTime);
    ui->spinWokHours->setValue(kDefaultHours);
    ui->cbbIsLimitCheckInTime->setCurrentIndex(kLimitIndex);
    ui->m_chOvertime->setChecked(false);
    ui->spinOvertime->setValue(kDefaultHours);
    // Hidden explicitly, as unchecking an already unchecked overtime box triggers no slot.
    ui->wgtOvertime->hide();
    ui->wgtIntervalTime->hide();
    ui->tDayChangeTime->setTime(kDefaultDayChange);
    ui->m_chCheckOut->setChecked(true);
    ui->wgtCheckOut->show();
}

void FreeAttendanceSet::SetReadOnly(bool readOnly)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->tWorkTime, ui->tLateTime, ui->spinWokHours,
                                                      ui->cbbIsLimitCheckInTime, ui->tDayChangeTime,
                                                      ui->spinOvertime, ui->m_chOvertime, ui->m_chCheckOut})
        w->setEnabled(!readOnly);
    // The loop enabled the late-time editor along with the rest; in an editable form it must still
    // follow the limit choice.
    if (ui->cbbIsLimitCheckInTime->isEnabled())
        ui->tLateTime->setEnabled(ui->cbbIsLimitCheckInTime->currentIndex() == kLimitIndex);
}

void FreeAttendanceSet::OnCurrentChanged(int index)
{
    // An index that is neither entry, such as -1 for no selection, leaves the editor as it is.
    if (index == kLimitIndex)
        ui->tLateTime->setEnabled(true);
    else if (index == kUnlimitIndex)
        ui->tLateTime->setEnabled(false);
}

void FreeAttendanceSet::OnOvertimeCheckStateChange(int state)
{
    ui->wgtOvertime->setVisible(state == Qt::Checked);
}

void FreeAttendanceSet::OnOddInEvenOutCheckStateChange(int state)
{
    ui->wgtIntervalTime->setVisible(state == Qt::Checked);
}

void FreeAttendanceSet::OnMustCheckOutStateChange(int state)
{
    ui->wgtCheckOut->setVisible(state == Qt::Checked);
}

}  // namespace Horalux
