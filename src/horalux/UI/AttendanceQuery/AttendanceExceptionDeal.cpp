#include "AttendanceExceptionDeal.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QRadioButton>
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
constexpr int kRadioWidth = 100;  // the form's width of a radio button, pixels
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
    ui->cmbHolidaySelect->addItems(
        {tr("Annual leave"), tr("private affair leave"), tr("Travel"), tr("Sick Leave")});
    FitRadioButtons();
    ResetControls();
    connect(ui->radBtPostCard, &QRadioButton::clicked, this, &AttendanceExceptionDeal::OnClicked);
    connect(ui->radBtnHoliday, &QRadioButton::clicked, this, &AttendanceExceptionDeal::OnClicked);
    connect(this, &KWCustomDialog::SignalOkButtonClicked, this, &AttendanceExceptionDeal::OnBtnOkClicked);
    connect(this, &KWCustomDialog::SignalCancelButtonClicked, this,
            &AttendanceExceptionDeal::OnBtnCanlcClicked);
    connect(ui->EditInfo, &QTextEdit::textChanged, this, &AttendanceExceptionDeal::OnDescTextChanged);
}

// The form's width is too narrow for "Change Check" in the shipped font, and the row would squeeze
// the button to it: each radio button is at least as wide as its indicator and text need, and so is
// each row holding them (the rows' own minimum would otherwise hide that need from the dialog).
void AttendanceExceptionDeal::FitRadioButtons()
{
    for (QRadioButton* radio :
         {ui->radBtPostCard, ui->radBtnHoliday, ui->radBtnCheckIn, ui->radBtnCheckOut}) {
        radio->ensurePolished();
        radio->setMinimumWidth(qMax(kRadioWidth, radio->sizeHint().width()));
    }
    for (QWidget* row : {ui->widget, ui->wgtCheckType})
        row->setMinimumWidth(qMax(row->minimumWidth(), row->layout()->minimumSize().width()));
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
    if (checkIn == 0 && checkOut != 0) {
        ui->radBtnCheckOut->setVisible(false);
        ui->radBtnCheckIn->setChecked(true);
    } else if (checkIn != 0 && checkOut == 0) {
        ui->radBtnCheckIn->setVisible(false);
        ui->radBtnCheckOut->setChecked(true);
    } else if (checkIn == 0 && checkOut == 0) {
        ui->radBtPostCard->setVisible(false);
        ui->radBtnHoliday->setChecked(true);
        ShowLeaveRows(true);
    }
    ConnectHours(true);
}

void AttendanceExceptionDeal::SetLeaveHours(double hours)
{
    ConnectHours(false);
    ui->cmbLeaveDay->clear();
    for (double v = kHalfHour; hours - v > std::numeric_limits<double>::epsilon(); v += kHalfHour)
        ui->cmbLeaveDay->addItem(QString::number(v, 'g', 6));
    ui->cmbLeaveDay->addItem(QString::number(hours, 'g', 6));
    ui->cmbLeaveDay->setCurrentIndex(ui->cmbLeaveDay->count() - 1);
    ConnectHours(true);
}

void AttendanceExceptionDeal::MoveToDesktopCenter()
{
    const QRect desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    // The given size, or larger where the form needs more to show its texts whole.
    const QSize size = QSize(kWidth, kHeight).expandedTo(minimumSizeHint());
    setGeometry((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2, size.width(),
                size.height());
}

void AttendanceExceptionDeal::OnClicked(bool)
{
    ShowLeaveRows(!ui->radBtPostCard->isChecked());
}

void AttendanceExceptionDeal::OnCbmLeaveDayChanged(int index)
{
    const int count = ui->cmbLeaveDay->count();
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
    info.iKind = kind >= 0 && kind < kLeaveKinds ? kind : 0;
    emit signalExceptionDelInfo(info);
}

void AttendanceExceptionDeal::OnBtnCanlcClicked()
{
    emit signalCanle();
}

}  // namespace Horalux
