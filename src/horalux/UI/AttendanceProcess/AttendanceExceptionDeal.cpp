/*
 * Collects one correction for an attendance day, either a missing card punch or a number of leave
 * hours, and hands it to the caller by signal. The caller first describes the day through
 * SetExceptionData, which resets the form and hides the choices that do not fit. SetLeaveHours
 * then fills the hour list; calling it last keeps the full amount selected, since the reset goes
 * back to the first entry. OK turns the controls into an ExceptionDateInfo_t, and nothing is
 * stored here.
 */
#include "AttendanceExceptionDeal.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QScreen>
#include <limits>

#include "AttendanceRecords.h"
#include "RUZAR/KWMessageNotify.h"
#include "RemarkLengthLimit.h"
#include "ui_AttendanceExceptionDeal.h"

namespace Horalux {

namespace {
constexpr int kOkCancel = 0x400400;
constexpr double kHalfHour = 0.5;
constexpr int kLeaveKinds = 4;
}  // namespace

AttendanceExceptionDeal::AttendanceExceptionDeal(QWidget* parent)
    : KWCustomDialog(parent, kOkCancel, DialogCloseButton), ui(new Ui::AttendanceExceptionDeal)
{
    ui->setupUi(GetCentralWidget());
    InitControls();
    SetTitle(tr("Exception Handling"));
}

AttendanceExceptionDeal::~AttendanceExceptionDeal()
{
    delete ui;
}

void AttendanceExceptionDeal::InitControls()
{
    // The position in this list is what OnBtnOkClicked sends as iKind, so the order carries
    // meaning and the number of entries must agree with kLeaveKinds.
    ui->cmbHolidaySelect->addItems(
        {tr("Annual leave"), tr("private affair leave"), tr("Travel"), tr("Sick Leave")});
    ResetControls();
    connect(ui->radBtPostCard, &QRadioButton::clicked, this, &AttendanceExceptionDeal::OnClicked);
    connect(ui->radBtnHoliday, &QRadioButton::clicked, this, &AttendanceExceptionDeal::OnClicked);
    connect(this, &KWCustomDialog::SignalOkButtonClicked, this, &AttendanceExceptionDeal::OnBtnOkClicked);
    connect(this, &KWCustomDialog::SignalCancelButtonClicked, this,
            &AttendanceExceptionDeal::OnBtnCanlcClicked);
    connect(ui->EditInfo, &QTextEdit::textChanged, this, &AttendanceExceptionDeal::OnDescTextChanged);
}

void AttendanceExceptionDeal::ResetControls()
{
    ui->radBtPostCard->setVisible(true);
    ui->radBtPostCard->setChecked(true);
    ui->radBtnCheckIn->setChecked(true);
    ui->cmbLeaveDay->setCurrentIndex(0);
    ShowLeaveRows(false);
    ui->radBtnCheckIn->setVisible(true);
    ui->radBtnCheckOut->setVisible(true);
    ui->EditInfo->clear();
}

void AttendanceExceptionDeal::ShowLeaveRows(bool leave)
{
    ui->wgtHodayType->setVisible(leave);
    ui->wgtHolidayTime->setVisible(leave);
    ui->wgtCheckType->setVisible(!leave);
}

// Drops the previous connection first, so repeated calls with true still leave one connection and
// one notice per change. Callers switch it off while they change the list themselves, because
// those index changes are not choices of the user.
void AttendanceExceptionDeal::ConnectHours(bool connected)
{
    disconnect(m_hoursConnection);
    if (connected)
        m_hoursConnection = connect(ui->cmbLeaveDay, QOverload<int>::of(&QComboBox::currentIndexChanged),
                                    this, &AttendanceExceptionDeal::OnCbmLeaveDayChanged);
}

void AttendanceExceptionDeal::SetExceptionData(int64_t checkIn, int64_t checkOut)
{
    ConnectHours(false);
    ResetControls();
    // A zero time means that punch is missing. With checkIn 0 and checkOut set, just the check-in
    // can be added, so the check-out button is hidden. With both zero a single punch would not
    // complete the day and leave is the one choice shown. With both set the state from
    // ResetControls stays.
    if (checkIn == 0 && checkOut != 0) {
        ui->radBtnCheckOut->setVisible(false);
        ui->radBtnCheckIn->setChecked(true);
    } else if (checkIn != 0 && checkOut == 0) {
        ui->radBtnCheckIn->setVisible(false);
        ui->radBtnCheckOut->setChecked(true);
    } else if (checkIn == 0 && checkOut == 0) {
        ui->radBtPostCard->setVisible(false);
        ui->radBtnHoliday->setChecked(true);
        // setChecked does not emit clicked, so OnClicked will not run and the rows have to be
        // switched here.
        ShowLeaveRows(true);
    }
    ConnectHours(true);
}

void AttendanceExceptionDeal::SetLeaveHours(double hours)
{
    ConnectHours(false);
    ui->cmbLeaveDay->clear();
    // Offers half-hour steps below the total and then the total itself: 1.7 gives 0.5, 1, 1.5 and
    // 1.7, while 2 gives 0.5, 1, 1.5 and 2. The epsilon keeps a total that falls on a step from
    // appearing twice. A total of 0 skips the loop and leaves the single entry 0.
    for (double v = kHalfHour; hours - v > std::numeric_limits<double>::epsilon(); v += kHalfHour)
        ui->cmbLeaveDay->addItem(QString::number(v, 'g', 6));
    ui->cmbLeaveDay->addItem(QString::number(hours, 'g', 6));
    ui->cmbLeaveDay->setCurrentIndex(ui->cmbLeaveDay->count() - 1);
    ConnectHours(true);
}

void AttendanceExceptionDeal::MoveToDesktopCenter()
{
    const QRect desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    setGeometry((desktop.width() - kWidth) / 2, (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

void AttendanceExceptionDeal::OnClicked(bool)
{
    // Both radio buttons share this slot, so the state is read from the button and not from the
    // argument.
    ShowLeaveRows(!ui->radBtPostCard->isChecked());
}

void AttendanceExceptionDeal::OnCbmLeaveDayChanged(int index)
{
    const int count = ui->cmbLeaveDay->count();
    // The last entry is the full amount, so any other index leaves hours uncovered. The visibility
    // test keeps the notice away while the punch rows are shown.
    if (count > 0 && ui->cmbLeaveDay->isVisible() && index != count - 1)
        RUZAR::KWMessageNotify::AddTextNotification(tr("Remained time requires regular work!"));
}

void AttendanceExceptionDeal::OnDescTextChanged()
{
    RemarkLengthLimit::Apply(ui->EditInfo);
}

void AttendanceExceptionDeal::OnBtnOkClicked()
{
    ExceptionDateInfo_t info;
    if (ui->radBtPostCard->isChecked()) {
        info.iCategory = CategoryChangeCheck;
        info.dHours = 0.0;
        info.iCheckType = ui->radBtnCheckIn->isChecked() ? 0 : 1;
    } else {
        info.iCategory = CategoryDayOff;
        info.dHours = ui->cmbLeaveDay->currentText().toDouble();
    }
    info.strRemark = ui->EditInfo->toPlainText();
    const int kind = ui->cmbHolidaySelect->currentIndex();
    // The kind is filled in for a punch correction too. An empty selection has index -1 and
    // becomes 0, so the receiver gets a value from 0 to 3.
    info.iKind = kind >= 0 && kind < kLeaveKinds ? kind : 0;
    emit signalExceptionDelInfo(info);
}

void AttendanceExceptionDeal::OnBtnCanlcClicked()
{
    emit signalCanle();
}

}  // namespace Horalux
