/*
 * Edits one sub-period of an attendance period: its work times, sign-in and sign-out windows,
 * credited hours and optional break. SetData fills the widgets and GetData reads them back as
 * plain clock times, while GetDateTimes places them on today or tomorrow so that CheckData can
 * compare them across midnight. Work that begins later than it ends counts as running into the
 * next day, and a change of that state is signalled to the owner. Add and delete clicks are only
 * passed on with the editor's id. The owner should call SetReadOnly before SetMustCheckEnabled,
 * and SetFirstSignIn before CheckData.
 */
#include "AttPeriodTimeSet.h"

#include <QPainter>
#include <QtMath>

#include "Lumenkit/CommonFun.h"
#include "UI/Common/AttEditType.h"
#include "ui_AttPeriodTimeSet.h"

namespace Horalux {

namespace {
int g_editorCounter = 0;  // editor ids; never positions

constexpr double kDefaultHours = 8.0;
constexpr double kHoursStep = 0.1;
constexpr double kMinHours = 0.1;
constexpr double kMaxHours = 24.0;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kButtonSize = 18;
constexpr int kSeparatorInset = 10;
const QColor kSeparatorColor(130, 135, 144);

// Credited seconds of an hours value: one decimal, as the spin box shows it, in whole seconds.
qint64 CreditedSeconds(double hours)
{
    // Formatting first removes the residue of repeated 0.1 steps: a value just under 8.3 becomes
    // "8.3" and then 29,880 s, so it still fits a span of exactly 8 h 18 min.
    return qRound64(QString::number(hours, 'f', 1).toDouble() * kSecondsPerHour);
}
}  // namespace

AttPeriodTimeSet::AttPeriodTimeSet(QWidget* parent) : QWidget(parent), ui(new Ui::AttPeriodTimeSet)
{
    ui->setupUi(this);
    InitWidgets();
    connect(ui->btnAdd, &QPushButton::clicked, this, &AttPeriodTimeSet::OnBtnAdd);
    connect(ui->btnDel, &QPushButton::clicked, this, &AttPeriodTimeSet::OnBtnDel);
    connect(ui->cbCafePeriod, &QCheckBox::clicked, this, &AttPeriodTimeSet::OnCheckboxClicked);
    // Ids start at 1 and are not reused, so they stay distinct across all editors in the process.
    m_id = ++g_editorCounter;
    // A new editor starts locked and without buttons; its owner unlocks it for editing.
    SetReadOnly(true);
    ui->btnAdd->hide();
    ui->wgtAdd->hide();
    ui->btnDel->hide();
    // The break row itself stays visible with its checkbox, and only the fields behind the box are
    // hidden until it is ticked.
    ui->wgtCafeData->hide();
    ui->widgetCafe->show();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttPeriodTimeSet::~AttPeriodTimeSet()
{
    delete ui;
}

void AttPeriodTimeSet::InitWidgets()
{
    ui->spinWokHours->setValue(kDefaultHours);
    ui->spinWokHours->setSingleStep(kHoursStep);
    ui->spinWokHours->setRange(kMinHours, kMaxHours);
    ui->btnDel->setFixedSize(kButtonSize, kButtonSize);
    ui->btnDel->setToolTip(tr("Delete"));
    ui->btnAdd->setToolTip(tr("Add"));
    ui->btnAdd->setText(tr("Add"));
    connect(ui->teStartTime, &QTimeEdit::timeChanged, this, &AttPeriodTimeSet::OnWorkTimeChange);
    connect(ui->teEndTime, &QTimeEdit::timeChanged, this, &AttPeriodTimeSet::OnWorkTimeChange);
    ui->lineCafePeriod->SetType(AttEditMinutes);
    ui->lineSubPeriod->SetType(AttEditName);
    ui->lblOverDayHint->hide();
}

void AttPeriodTimeSet::OnBtnAdd()
{
    emit SignalAddClicked(m_id);
}

void AttPeriodTimeSet::OnBtnDel()
{
    emit SignalDelClicked(m_id);
}

// Connected to clicked, which setChecked doesn't emit, so SetData has to show or hide these fields
// itself.
void AttPeriodTimeSet::OnCheckboxClicked(bool bChecked)
{
    ui->wgtCafeData->setVisible(bChecked);
}

void AttPeriodTimeSet::ShowOverDayHint(bool crossing)
{
    if (crossing) ui->lblOverDayHint->setText(QStringLiteral("+1 (") + tr("Over day") + QStringLiteral(")"));
    ui->lblOverDayHint->setVisible(crossing);
}

// Runs for either work time. Equal times don't count as crossing. The signal goes out only when
// the state flips, but the hint is refreshed each time.
void AttPeriodTimeSet::OnWorkTimeChange(const QTime&)
{
    const bool crossing = ui->teStartTime->time() > ui->teEndTime->time();
    if (crossing != m_overDay) {
        m_overDay = crossing;
        emit SignalOverDayChange(m_id, crossing);
    }
    ShowOverDayHint(crossing);
}

// Uses isHidden because isVisible would also be false while a parent is not on screen, and a
// ticked break would then be lost.
bool AttPeriodTimeSet::BreakEnabled() const
{
    return !ui->widgetCafe->isHidden() && ui->cbCafePeriod->isChecked();
}

void AttPeriodTimeSet::GetData(SubPeriodFormData& out) const
{
    out.hours = ui->spinWokHours->value();
    out.workBegin = ui->teStartTime->time();
    out.workEnd = ui->teEndTime->time();
    out.signInBegin = ui->teStartCheckInTime->time();
    out.signInEnd = ui->teEndCheckInTime->time();
    out.signOutBegin = ui->teStartCheckOutTime->time();
    out.signOutEnd = ui->teEndCheckOutTime->time();
    out.breakBegin = ui->teCafeStartTime->time();
    out.breakEnd = ui->teCafeEndTime->time();
    out.mustCheckIn = ui->cbIsMustCheckIn->isChecked();
    out.mustCheckOut = ui->cbIsMustCheckOut->isChecked();
    out.breakEnabled = BreakEnabled();
    out.breakMinutes = ui->lineCafePeriod->GetIntValue();
    out.name = ui->lineSubPeriod->text().trimmed().toStdString();
}

void AttPeriodTimeSet::SetData(const SubPeriodFormData& form)
{
    ui->spinWokHours->setValue(form.hours);
    // Set before the times because setTime emits nothing for an unchanged value. Going from
    // 22:00-06:00 to 09:00-18:00, the new start briefly still crosses against the old end of
    // 06:00, so two signals go out before the state settles on false.
    m_overDay = form.CrossesMidnight();
    ShowOverDayHint(m_overDay);
    ui->teStartTime->setTime(form.workBegin);
    ui->teEndTime->setTime(form.workEnd);
    ui->teStartCheckInTime->setTime(form.signInBegin);
    ui->teEndCheckInTime->setTime(form.signInEnd);
    ui->teStartCheckOutTime->setTime(form.signOutBegin);
    ui->teEndCheckOutTime->setTime(form.signOutEnd);
    ui->teCafeStartTime->setTime(form.breakBegin);
    ui->teCafeEndTime->setTime(form.breakEnd);
    ui->cbIsMustCheckIn->setChecked(form.mustCheckIn);
    ui->cbIsMustCheckOut->setChecked(form.mustCheckOut);
    ui->cbCafePeriod->setChecked(form.breakEnabled);
    ui->lineCafePeriod->setText(QString::number(form.breakMinutes));
    ui->lineSubPeriod->setText(QString::fromStdString(form.name));
    ui->wgtCafeData->setVisible(form.breakEnabled);
    update();
}

// Fills out completely even when it returns false, which happens only if a night shift's sign-out
// window reaches the day's first sign-in on the next day. For 22:00 to 06:00 with sign-in from
// 21:00 and sign-out 05:30 to 07:00, the work end and both sign-out times fall tomorrow, and 07:00
// is before 21:00, so it returns true.
bool AttPeriodTimeSet::GetDateTimes(SubPeriodDateTimes& out) const
{
    using T = SubPeriodDateTimes;
    const QTime workBegin = ui->teStartTime->time();
    const QTime workEnd = ui->teEndTime->time();
    const QTime signInBegin = ui->teStartCheckInTime->time();
    const QTime signInEnd = ui->teEndCheckInTime->time();
    const QTime signOutBegin = ui->teStartCheckOutTime->time();
    const QTime signOutEnd = ui->teEndCheckOutTime->time();
    const bool crossing = workBegin > workEnd;
    out.mustCheckIn = ui->cbIsMustCheckIn->isChecked();
    out.mustCheckOut = ui->cbIsMustCheckOut->isChecked();
    out.breakEnabled = BreakEnabled();
    out.breakBegin = T::Today(ui->teCafeStartTime->time());
    out.breakEnd = T::Today(ui->teCafeEndTime->time());
    out.breakMinutes = ui->lineCafePeriod->text().toInt();
    out.name = ui->lineSubPeriod->text().toStdString();
    out.workBegin = T::Today(workBegin);
    out.workEnd = crossing ? T::Tomorrow(workEnd) : T::Today(workEnd);
    out.signInBegin = T::Today(signInBegin);
    // In a night shift a sign-in window of 21:00 to 00:30 ends tomorrow, while one of 21:00 to
    // 22:30 ends today.
    out.signInEnd = (crossing && signInBegin > signInEnd) ? T::Tomorrow(signInEnd) : T::Today(signInEnd);
    // Without a crossing everything stays on today, so work until 23:30 can't have a sign-out
    // window that ends at 00:30; CheckData refuses it as earlier than the work end.
    if (!crossing) {
        out.signOutBegin = T::Today(signOutBegin);
        out.signOutEnd = T::Today(signOutEnd);
        return true;
    }
    out.signOutEnd = T::Tomorrow(signOutEnd);
    // A sign-out window of 23:30 to 07:00 opens today, one of 05:30 to 07:00 tomorrow.
    out.signOutBegin = signOutBegin > signOutEnd ? T::Today(signOutBegin) : T::Tomorrow(signOutBegin);
    const QTime limit = m_firstSignIn.isValid() ? m_firstSignIn : signInBegin;
    return signOutEnd < limit;
}

// Appends to the message, so the caller must pass it in empty. The constant false lets a check
// report, move the focus and return in one statement.
bool AttPeriodTimeSet::Fail(const QString& text, QWidget* focus, QString& message)
{
    message += text;
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

// The first failed check ends the run and puts the focus on the field to correct. The order goes
// from the name through the windows and the break to the credited hours, so later checks can rely
// on the earlier ones.
bool AttPeriodTimeSet::CheckData(QString& message)
{
    // Returns with the message untouched, unlike the checks below.
    if (ui->lineSubPeriod->CheckEmpty(tr("Please input the sub-period name!"))) {
        ui->lineSubPeriod->setFocus(Qt::OtherFocusReason);
        return false;
    }
    SubPeriodDateTimes t;
    if (!GetDateTimes(t))
        return Fail(tr("End sign out time cannot be later than start sign in time!"), ui->teEndCheckOutTime,
                    message);
    if (ui->teStartTime->time() == ui->teEndTime->time())
        return Fail(tr("Begin work time can't equal to end work time!"), ui->teStartTime, message);
    // The sign-in window must open before work begins and close between work begin and work end.
    // The sign-out window must open within the work time and close after it. For 09:00 to 18:00, a
    // sign-in start of 09:00 fails but a sign-in end of 09:00 passes.
    if (!(t.signInBegin < t.workBegin))
        return Fail(tr("Start sign in time must be earlier than start work time!"), ui->teStartCheckInTime,
                    message);
    if (t.signInEnd < t.workBegin)
        return Fail(tr("End sign in time cannot be earlier than start work time!"), ui->teEndCheckInTime,
                    message);
    if (t.workEnd < t.signInEnd)
        return Fail(tr("End sign in time cannot be later than end work time!"), ui->teEndCheckInTime,
                    message);
    if (t.signOutBegin < t.workBegin)
        return Fail(tr("Begin checkout time can't earlyer than begin work time!"), ui->teStartCheckOutTime,
                    message);
    if (t.workEnd < t.signOutBegin)
        return Fail(tr("Begin checkout time can't later than end work time!"), ui->teStartCheckOutTime,
                    message);
    // With a required sign-in the two windows may touch but not overlap.
    if (t.mustCheckIn && t.signOutBegin < t.signInEnd)
        return Fail(tr("Start sign out time cannot be earlier than end sign in time!"),
                    ui->teStartCheckOutTime, message);
    if (!(t.signOutEnd > t.workEnd))
        return Fail(tr("End sign out time must be later than end work time!"), ui->teEndCheckOutTime,
                    message);
    if (BreakEnabled()) {
        if (!(t.breakBegin < t.breakEnd))
            return Fail(tr("Begin cafe time must be earlier than end cafe time!"), ui->teCafeEndTime,
                        message);
        if (t.breakBegin < t.workBegin)
            return Fail(tr("Begin cafe time must be later than Begin work time!"), ui->teCafeStartTime,
                        message);
        if (t.workEnd < t.breakEnd)
            return Fail(tr("End cafe time must be earlier than End work time!"), ui->teCafeEndTime, message);
        // A break window of 12:00 to 13:00 holds 3600 s, so 60 minutes pass and 61 fail. The
        // product is 64-bit so that a large entry can't overflow.
        if (qint64(t.breakMinutes) * kSecondsPerMinute > t.breakBegin.secsTo(t.breakEnd))
            return Fail(tr("time cannot exceed cafe Period time!"), ui->lineCafePeriod, message);
    }
    const qint64 span = t.workBegin.secsTo(t.workEnd);
    const qint64 credited = CreditedSeconds(ui->spinWokHours->value());
    // From 09:00 to 18:00 the span is 32,400 s: 9.0 hours pass, 9.1 hours (32,760 s) fail.
    if (credited > span) return Fail(tr("Time cannot exceed Working hours!"), ui->spinWokHours, message);
    const QDateTime signOutBegin = ui->teStartTime->time() > ui->teEndTime->time()
                                       ? SubPeriodDateTimes::Tomorrow(ui->teStartCheckOutTime->time())
                                       : SubPeriodDateTimes::Today(ui->teStartCheckOutTime->time());
    const qint64 allowedLate = t.workBegin.secsTo(SubPeriodDateTimes::Today(ui->teEndCheckInTime->time()));
    const qint64 allowedEarly = signOutBegin.secsTo(t.workEnd);
    // For a day shift from 09:00 to 18:00 with sign-in until 09:30 and sign-out from 17:30, the
    // lateness and the early leave allowed are 1800 s each, so at least 3600 s must be credited.
    if (credited < allowedLate + allowedEarly)
        return Fail(tr("Time cannot less than the sum of the maxinum late and erliy time!"), ui->spinWokHours,
                    message);
    return true;
}

void AttPeriodTimeSet::FocusField(int field)
{
    // Also the target for FieldWorkBegin and for unknown values, which reach the default branch.
    QWidget* target = ui->teStartTime;
    switch (field) {
        case FieldWorkEnd:
            target = ui->teEndTime;
            break;
        case FieldSignInBegin:
            target = ui->teStartCheckInTime;
            break;
        case FieldSignInEnd:
            target = ui->teEndCheckInTime;
            break;
        case FieldSignOutBegin:
            target = ui->teStartCheckOutTime;
            break;
        case FieldSignOutEnd:
            target = ui->teEndCheckOutTime;
            break;
        default:
            break;
    }
    target->setFocus(Qt::OtherFocusReason);
}

// Unlocking enables both must-check boxes too, so any lock from SetMustCheckEnabled has to be
// applied again afterwards.
void AttPeriodTimeSet::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->spinWokHours, ui->teStartTime, ui->teEndTime, ui->teStartCheckInTime, ui->teEndCheckInTime,
             ui->teStartCheckOutTime, ui->teEndCheckOutTime, ui->teCafeStartTime, ui->teCafeEndTime,
             ui->cbIsMustCheckIn, ui->cbIsMustCheckOut, ui->cbCafePeriod, ui->lineCafePeriod,
             ui->lineSubPeriod, ui->btnAdd, ui->btnDel})
        w->setEnabled(!readOnly);
}

// A box the user may not change is ticked first, making that check compulsory. A read-only editor
// is left alone, so viewing a period neither alters its stored ticks nor enables the boxes.
void AttPeriodTimeSet::SetMustCheckEnabled(bool canIn, bool canOut)
{
    if (m_readOnly) return;
    if (!canIn) ui->cbIsMustCheckIn->setChecked(true);
    if (!canOut) ui->cbIsMustCheckOut->setChecked(true);
    ui->cbIsMustCheckIn->setEnabled(canIn);
    ui->cbIsMustCheckOut->setEnabled(canOut);
}

void AttPeriodTimeSet::SetAddVisible(bool visible)
{
    ui->btnAdd->setVisible(visible);
    ui->wgtAdd->setVisible(visible);
}

void AttPeriodTimeSet::SetDelVisible(bool visible)
{
    ui->btnDel->setVisible(visible);
}

void AttPeriodTimeSet::SetBreakRowVisible(bool visible)
{
    ui->widgetCafe->setVisible(visible);
}

void AttPeriodTimeSet::SetSeparatorVisible(bool visible)
{
    m_separator = visible;
    update();
}

// The base class paints first so that the line ends up on top.
void AttPeriodTimeSet::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    DrawSeparator();
}

// Must run inside paintEvent, since it paints directly on the widget. The dashed line keeps 10
// pixels from the left, right and bottom edges.
void AttPeriodTimeSet::DrawSeparator()
{
    if (!m_separator) return;
    QPainter painter(this);
    painter.setPen(QPen(kSeparatorColor, 1, Qt::DashLine));
    painter.drawLine(kSeparatorInset, height() - kSeparatorInset, width() - kSeparatorInset,
                     height() - kSeparatorInset);
}

}  // namespace Horalux
