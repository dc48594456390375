#include "AttendanceLeaveExceptionDeal.h"

#include <QApplication>
#include <QScreen>
#include <QSignalBlocker>

#include "AttendanceRecords.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CommonFun.h"
#include "RemarkLengthLimit.h"
#include "kwl/Clock.h"
#include "ui_AttendanceLeaveExceptionDeal.h"

namespace Horalux {

namespace {
constexpr int kOkCancel = 0x400400;
constexpr int kMinuteSeconds = 60;
const QTime kDayStart(0, 0, 1);
const QTime kDayEnd(23, 59, 59);
}  // namespace

AttendanceLeaveExceptionDeal::AttendanceLeaveExceptionDeal(QWidget* parent)
    : KWCustomDialog(parent, kOkCancel, DialogCloseButton), ui(new Ui::AttendanceLeaveExceptionDeal)
{
    ui->setupUi(GetCentralWidget());
    InitControls();
    SetTitle(tr("Exception Handling"));
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttendanceLeaveExceptionDeal::~AttendanceLeaveExceptionDeal()
{
    m_engine = nullptr;
    delete ui;
}

void AttendanceLeaveExceptionDeal::InitControls()
{
    ResetControls();
    ui->lblOverDayHint->hide();
    connect(this, &KWCustomDialog::SignalOkButtonClicked, this,
            &AttendanceLeaveExceptionDeal::OnBtnOkClicked);
    connect(this, &KWCustomDialog::SignalCancelButtonClicked, this,
            &AttendanceLeaveExceptionDeal::OnBtnCanlcClicked);
    connect(ui->tmBegin, &QTimeEdit::timeChanged, this, &AttendanceLeaveExceptionDeal::OnTimeChange);
    connect(ui->tmEnd, &QTimeEdit::timeChanged, this, &AttendanceLeaveExceptionDeal::OnTimeChange);
    connect(ui->EditInfo, &QTextEdit::textChanged, this, &AttendanceLeaveExceptionDeal::OnDescTextChanged);
}

void AttendanceLeaveExceptionDeal::ResetControls()
{
    ui->tmBegin->setEnabled(false);
    ui->tmEnd->setEnabled(false);
    ui->EditInfo->clear();
}

void AttendanceLeaveExceptionDeal::SetCalculator(AttendanceCalculator* engine)
{
    m_engine = engine;
}

// Lets `edit` take the instants from lowest to highest (both valid) or, without bounds, the whole
// day; shows `start`, or `unbounded` without bounds.
void AttendanceLeaveExceptionDeal::Enter(RUZAR::KWTimeEdit* edit, Bounds& bounds, const QDateTime& lowest,
                                         const QDateTime& highest, const QTime& start, const QTime& unbounded)
{
    edit->setEnabled(true);
    edit->clearMinimumTime();
    edit->clearMaximumTime();
    bounds = Bounds();
    if (!lowest.isValid() || !highest.isValid()) {
        edit->setTime(unbounded);
        return;
    }
    bounds.min = lowest;
    bounds.max = highest;
    // One date: the edit's own range holds it; over midnight KeepInBounds does.
    if (lowest.date() == highest.date()) edit->setTimeRange(lowest.time(), highest.time());
    edit->setTime(start);
}

void AttendanceLeaveExceptionDeal::KeepInBounds(RUZAR::KWTimeEdit* edit, const Bounds& bounds)
{
    if (!edit->isEnabled() || !bounds.IsSet() || bounds.min.date() == bounds.max.date()) return;
    const QTime t = edit->time();
    const QDateTime at(t >= bounds.min.time() ? bounds.min.date() : bounds.min.date().addDays(1), t);
    if (at <= bounds.max) return;
    const QSignalBlocker block(edit);
    edit->setTime(bounds.max.time());
}

void AttendanceLeaveExceptionDeal::SetExceptionData(const QString& date, int64_t goOut, int64_t comeBack,
                                                    uint32_t periodId, uint32_t slotIndex,
                                                    const QString& remark)
{
    ResetControls();
    const QDate rowDate = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!date.isEmpty()) m_goOutDate = m_comeBackDate = rowDate;
    int64_t slotBegin = 0;
    int64_t slotEnd = 0;
    if (m_engine) m_engine->GetSlotTimes(&periodId, &slotIndex, slotBegin, slotEnd);
    // The engine places the slot on the current date: move it to the row's day, by calendar days.
    const qint64 shift = rowDate.isValid() ? kwl::Clock::Today().daysTo(rowDate) : 0;
    const QDateTime begin =
        slotBegin != 0 ? QDateTime::fromMSecsSinceEpoch(slotBegin).addDays(shift) : QDateTime();
    const QDateTime end = slotEnd != 0 ? QDateTime::fromMSecsSinceEpoch(slotEnd).addDays(shift) : QDateTime();
    const QDateTime goOutAt = goOut != 0 ? QDateTime::fromMSecsSinceEpoch(goOut) : QDateTime();
    const QDateTime comeBackAt = comeBack != 0 ? QDateTime::fromMSecsSinceEpoch(comeBack) : QDateTime();

    if (goOutAt.isValid()) {
        ui->tmBegin->clearMinimumTime();
        ui->tmBegin->clearMaximumTime();
        ui->tmBegin->setTime(goOutAt.time());
        m_goOutDate = goOutAt.date();
    } else {
        const QDateTime lowest = begin.isValid() ? begin.addSecs(kMinuteSeconds) : QDateTime();
        const QDateTime highest = comeBackAt.isValid() ? comeBackAt : end;
        Enter(ui->tmBegin, m_goOutBounds, lowest, highest, lowest.time(), kDayStart);
    }
    if (comeBackAt.isValid()) {
        ui->tmEnd->clearMinimumTime();
        ui->tmEnd->clearMaximumTime();
        ui->tmEnd->setTime(comeBackAt.time());
        m_comeBackDate = comeBackAt.date();
    } else {
        const QDateTime from = goOutAt.isValid() ? goOutAt : begin;
        const QDateTime lowest = from.isValid() && end.isValid() ? from.addSecs(kMinuteSeconds) : QDateTime();
        Enter(ui->tmEnd, m_comeBackBounds, lowest, end, end.time(), kDayEnd);
    }
    ui->EditInfo->setPlainText(remark);
}

void AttendanceLeaveExceptionDeal::MoveToDesktopCenter()
{
    const QRect desktop = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    setGeometry((desktop.width() - kWidth) / 2, (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

void AttendanceLeaveExceptionDeal::OnTimeChange(const QTime&)
{
    KeepInBounds(ui->tmBegin, m_goOutBounds);
    KeepInBounds(ui->tmEnd, m_comeBackBounds);
    const QTime g = ui->tmBegin->time();
    const QTime c = ui->tmEnd->time();
    const bool overDay = g > c || QDateTime(m_comeBackDate, c) < QDateTime(m_goOutDate, g);
    ui->lblOverDayHint->setVisible(overDay);
}

void AttendanceLeaveExceptionDeal::OnDescTextChanged()
{
    RemarkLengthLimit::Apply(ui->EditInfo);
}

void AttendanceLeaveExceptionDeal::OnBtnOkClicked()
{
    const QTime g = ui->tmBegin->time();
    const QTime c = ui->tmEnd->time();
    const bool sameDay = m_goOutDate.day() == m_comeBackDate.day();
    if (ui->tmBegin->isEnabled()) {
        if (g > c && sameDay) m_goOutDate = m_goOutDate.addDays(-1);
    } else if (ui->tmEnd->isEnabled()) {
        if (g > c && sameDay) m_comeBackDate = m_comeBackDate.addDays(1);
    }
    ExceptionDateInfo_t info;
    info.iCategory = CategoryGoOut;
    info.iKind = 0;
    info.iCheckType = 0;
    info.iSubType = 0;
    info.dHours = 0.0;
    info.iBeginTime = QDateTime(m_goOutDate, g).toMSecsSinceEpoch();
    info.iEndTime = QDateTime(m_comeBackDate, c).toMSecsSinceEpoch();
    info.strRemark = ui->EditInfo->toPlainText();
    ResetControls();
    emit signalExceptionDelInfo(info);
}

void AttendanceLeaveExceptionDeal::OnBtnCanlcClicked()
{
    emit signalCanle();
}

}  // namespace Horalux
