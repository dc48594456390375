/*
 * Shows one person's schedule for one month in a table of day cells and lets the user set or
 * delete temporary schedules. A refresh loads day records, holidays and leaves, settles the type
 * of each day and writes the outcome as data roles on the table items. Accepted panels lead to one
 * signal, whose slot checks the payload, has it stored on a worker thread and refreshes the grid.
 * TakeShownMonth derives the year, month and selected day from m_shown, so m_shown has to change
 * first and the refresh has to come last.
 */
#include "AttendanceCalendar.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QToolTip>
#include <cmath>
#include <map>

#include "AttendanceWeekLabel.h"
#include "CCalendarDelegate.h"
#include "CTemporaryShiftConfigWidget.h"
#include "CalendarCellRole.h"
#include "CalendarTable.h"
#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "RUZAR/KWMenu.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "ScheduleConvert.h"
#include "UI/Common/CPeriodColor.h"
#include "kwl/Clock.h"
#include "ui_AttendanceCalendar.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int kLeaveQueryDays = 30;
constexpr int kSecondMs = 1000;
constexpr int kSegmentsOnTwoLines = 2;
constexpr int kPanelAncestorLevels = 3;

// Turns milliseconds since midnight into clock text: 30600000 gives "08:30". QTime wraps at a full
// day, so 86400000 gives "00:00" rather than "24:00".
QString TimeText(int64_t msSinceMidnight)
{
    return QTime(0, 0).addMSecs(static_cast<int>(msSinceMidnight)).toString(QStringLiteral("hh:mm"));
}
}  // namespace

AttendanceCalendar::AttendanceCalendar(QWidget* parent) : QWidget(parent), m_ui(new Ui::AttendanceCalendar)
{
    m_ui->setupUi(this);
    // The month has to be set before any refresh, because the grid is laid out from m_year and
    // m_month.
    m_shown = kwl::Clock::Now();
    TakeShownMonth();
    BuildGrid();
}

AttendanceCalendar::~AttendanceCalendar()
{
    // PanelParent hangs the panels on an ancestor when there is one, so Qt does not delete them
    // along with the calendar. They are disconnected first, so that nothing they emit while being
    // deleted reaches a calendar that is itself being destroyed. A panel that was never opened is
    // null, and deleting null does nothing.
    for (CTemporaryShiftConfigWidget* panel : {m_dayPanel, m_buttonPanel}) {
        if (panel) disconnect(panel, nullptr, this, nullptr);
        delete panel;
    }
    delete m_ui;
}

void AttendanceCalendar::BuildGrid()
{
    m_weekLabel = new AttendanceWeekLabel(this);
    m_table = new CalendarTable(this);
    m_table->setObjectName(QStringLiteral("CalendarView"));
    m_table->setRowCount(kRows);
    m_table->setColumnCount(kColumns);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setMouseTracking(true);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_delegate = new CCalendarDelegate(m_table);
    m_table->setItemDelegate(m_delegate);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &AttendanceCalendar::OnSelectionChanged);
    connect(m_table, &QTableWidget::doubleClicked, this, &AttendanceCalendar::OnDoubleClicked);
    connect(m_table, &CalendarTable::SignalClicked, this, &AttendanceCalendar::OnClicked);
    connect(m_table, &CalendarTable::SignalMouseMouse, this, &AttendanceCalendar::OnMouseMove);
    AccessControlLogical::RegisterSchedulePayloads();
    // The calendar listens to its own signal: OpenDayPanel and OpenTemporaryPanel emit it, and
    // OnPersonTemporarySchedule does the work. This form of connect compares the signatures as
    // text at run time, so the type must be spelled with its full namespace here just as in the
    // declarations.
    connect(this, SIGNAL(signalPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t&)), this,
            SLOT(OnPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t&)));
    // ApplyTemporarySchedule emits this from a pool thread. The default connection type sees that
    // the calendar lives in another thread and queues the call, so the notification is shown from
    // the calendar's own thread.
    connect(this, &AttendanceCalendar::signalMessageNotifyText, this,
            &AttendanceCalendar::OnMessageNotifyText);
}

// Overwrites m_selectDay too, so a day picked by a click is dropped and the day of m_shown becomes
// the selected one again.
void AttendanceCalendar::TakeShownMonth()
{
    m_year = m_shown.date().year();
    m_month = m_shown.date().month();
    m_selectDay = m_shown.date().day();
}

// The panels receive m_users when they are first created, so the managers have to be set before a
// panel is opened.
void AttendanceCalendar::SetManagers(CorvLogic::IAccessControl* access, CorvModel::ACSUserDataManager* users)
{
    m_access = access;
    m_users = users;
    OnRefreshSchedule();
}

void AttendanceCalendar::SetPersonId(uint32_t personId)
{
    m_personId = personId;
    OnRefreshSchedule();
}

void AttendanceCalendar::PreviousMonth()
{
    m_table->clearContents();
    // addMonths shortens the day to fit the month: 31 March goes to 28 or 29 February, and the
    // next step forward gives 28 or 29 March, not the 31st. The selected day therefore exists in
    // the month shown.
    m_shown = m_shown.addMonths(-1);
    TakeShownMonth();
    OnRefreshSchedule();
}

void AttendanceCalendar::NextMonth()
{
    m_table->clearContents();
    m_shown = m_shown.addMonths(1);
    TakeShownMonth();
    OnRefreshSchedule();
}

void AttendanceCalendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Whole-pixel cells keep all columns and all rows equal. The remainder stays empty at the
    // right and bottom: a width of 705 over seven columns gives 100 each and leaves 5 pixels. The
    // label uses the same total width as the table, so that the weekdays stand above their
    // columns.
    const int cw = width() / kColumns;
    const int rh = (height() - AttendanceWeekLabel::kHeight) / kRows;
    m_weekLabel->setGeometry(0, 0, kColumns * cw, AttendanceWeekLabel::kHeight);
    m_table->setGeometry(0, AttendanceWeekLabel::kHeight, kColumns * cw, kRows * rh);
    for (int c = 0; c < kColumns; ++c) m_table->setColumnWidth(c, cw);
    for (int r = 0; r < kRows; ++r) m_table->setRowHeight(r, rh);
}

void AttendanceCalendar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TakeShownMonth();
}

// ---- refresh ----

void AttendanceCalendar::OnRefreshSchedule()
{
    // The old items go with all their roles, so nothing of the former month or person can linger
    // in a cell that gets fewer roles this time.
    m_table->clearContents();
    if (m_personId != 0 && m_access) {
        LoadMonth();
    } else {
        // No person (or no host): dates only, not the last person's month.
        m_dayRecords.clear();
        m_leaves.clear();
    }
    const std::vector<Day> days = BuildDays();
    // FillWithSchedule takes the record of day d from days[d - 1], so it needs one record for each
    // day of the month. Any other count, such as the empty list left when there is no person,
    // shows bare dates instead.
    if (static_cast<int>(days.size()) == QDate(m_year, m_month, 1).daysInMonth())
        FillWithSchedule(days);
    else
        FillDatesOnly();
    // Has to follow the filling, since it reads the in-month role that PutCell sets on the new
    // items.
    ApplyEnabledFlags();
}

// Reads everything a refresh needs into the three member lists. It uses m_access unchecked;
// OnRefreshSchedule calls it only with a host and a person set.
void AttendanceCalendar::LoadMonth()
{
    m_dayRecords.clear();
    AttendanceCalculator::GetInstance()->GetPersonMonthDays(static_cast<int64_t>(m_personId), m_year, m_month,
                                                            m_dayRecords);
    m_holidays.clear();
    m_access->QueryHolidayInfo(m_holidays);
    m_leaves.clear();
    const QDate first(m_year, m_month, 1);
    const int64_t begin = ScheduleConvert::DayStart(first);
    // The window covers 31 days from the first, whatever the month's length, and ends one second
    // before the next day. For April it runs to 1 May 23:59:59. Leaves that begin after the
    // month's end do no harm, as SetLeaveCell is asked only about dates of the shown month.
    const int64_t end = ScheduleConvert::DayStart(first.addDays(kLeaveQueryDays + 1)) - kSecondMs;
    m_access->QueryLeaveRecord(m_leaves, begin, end, {static_cast<int64_t>(m_personId)});
}

std::vector<AttendanceCalendar::Day> AttendanceCalendar::BuildDays() const
{
    std::vector<Day> days;
    days.reserve(m_dayRecords.size());
    for (const CalendarDayRecord& record : m_dayRecords) {
        Day day;
        day.type = record.dayType;
        day.periods = record.periods;
        // A temporary schedule outranks a holiday, and a holiday outranks work and rest. The
        // periods stay in the day, but WriteDay does not draw them for a holiday.
        if (day.type != DayTemporary && IsHolidayInstant(record.day)) day.type = DayHoliday;
        days.push_back(std::move(day));
    }
    return days;
}

// A recurring holiday is placed in the day's year and in the year before, so that one running
// over New Year also covers the first days of January.
std::vector<std::pair<QDate, QDate>> AttendanceCalendar::HolidayPlacements(const HolidayInfo& holiday,
                                                                           const QDate& near) const
{
    std::vector<std::pair<QDate, QDate>> placements;
    // For 2 January 2025 and a holiday from 30 December to 3 January, the round for 2024 gives the
    // span that covers the date; the round for 2025 gives one that starts only the next December.
    for (const QDate& year : {near.addYears(-1), near}) {
        // Resolving works on a copy, because start and end are read back from it afterwards while
        // m_holidays must keep the values as queried for the other year and the other days.
        HolidayInfo copy = holiday;
        const int64_t moment = ScheduleConvert::DayStart(year);
        if (!ATTCommon::ResolveHolidayDate(copy, moment)) continue;
        if (copy.end <= copy.start) continue;
        placements.emplace_back(QDateTime::fromMSecsSinceEpoch(copy.start).date(),
                                QDateTime::fromMSecsSinceEpoch(copy.end).date());
        // One placement is enough for a fixed date; a second round would only add another entry
        // for the same holiday.
        if (copy.mode == FixedDate) break;
    }
    return placements;
}

bool AttendanceCalendar::IsHolidayInstant(int64_t instant) const
{
    const QDate date = QDateTime::fromMSecsSinceEpoch(instant).date();
    for (const HolidayInfo& holiday : m_holidays) {
        for (const auto& placement : HolidayPlacements(holiday, date)) {
            // The end date is exclusive: a placement from 1 May to 4 May covers 1, 2 and 3 May.
            // MarkHoliday applies the same test, and the two must stay alike, or a day could count
            // as a holiday and yet get no name.
            if (placement.first <= date && date < placement.second) return true;
        }
    }
    return false;
}

// Places a fresh item, which the table then owns, and returns its index so that WriteDay can add
// more roles. Cells of the neighbouring months get no in-month role; it reads as false, and the
// click handlers and ApplyEnabledFlags rely on that.
QModelIndex AttendanceCalendar::PutCell(int row, int column, const QDate& date, bool inMonth)
{
    auto* item = new QTableWidgetItem;
    item->setData(CalendarDayRole, date.day());
    item->setData(CalendarDateRole, date);
    if (inMonth) {
        item->setData(CalendarInMonthRole, true);
        item->setData(Qt::TextAlignmentRole, kCentred);
    }
    m_table->setItem(row, column, item);
    const QModelIndex index = m_table->model()->index(row, column);
    // The in-month test matters because day numbers repeat in the grid: with 30 selected, the 30th
    // of the previous month may be visible as well and must not be selected.
    const bool selected = inMonth && date.day() == m_selectDay;
    m_table->selectionModel()->select(index,
                                      selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    return index;
}

void AttendanceCalendar::FillWithSchedule(const std::vector<Day>& days)
{
    const QDate first(m_year, m_month, 1);
    // Qt numbers the weekdays from Monday 1 to Sunday 7, so the remainder moves Sunday to column 0
    // and leaves the others as they are: Wednesday stays 3.
    const int dow = first.dayOfWeek() % kColumns;  // Sunday 0
    // A month starting on Sunday begins in row 1: row 0 holds the last week of the previous month.
    const int leading = dow == 0 ? kColumns : dow;
    int slot = leading;
    // For May 2024, which begins on a Wednesday, leading is 3: day 1 goes to row 0, column 3, and
    // day 5 has slot 7, which is row 1, column 0.
    for (int d = 1; d <= first.daysInMonth(); ++d, ++slot) {
        const QDate date(m_year, m_month, d);
        const QModelIndex index = PutCell(slot / kColumns, slot % kColumns, date, true);
        WriteDay(index, date, days[static_cast<size_t>(d - 1)]);
        if (d == 1) {
            // The offsets run from -leading to -1, so for May 2024 the cells before day 1 hold 28,
            // 29 and 30 April.
            for (int i = 0; i < leading; ++i) PutCell(0, i, first.addDays(i - leading), false);
        }
    }
    // slot carries on from the last day, so the rest of the grid counts up from the first of the
    // next month.
    for (int i = 0; slot < kRows * kColumns; ++slot, ++i)
        PutCell(slot / kColumns, slot % kColumns, first.addMonths(1).addDays(i), false);
    if (m_selectDay != 1 && m_selectDay <= first.daysInMonth())
        m_lastCellDate = QDate(m_year, m_month, m_selectDay);
}

// The result is an invalid QDateTime as long as no cell date has been noted, so callers have to
// test it before use.
QDateTime AttendanceCalendar::LastCellDayStart() const
{
    return m_lastCellDate.isValid() ? QDateTime(m_lastCellDate, QTime(0, 0)) : QDateTime();
}

// Asks for the persons in m_personIds, which OpenDayPanel sets, and not for m_personId. The first
// person with a stored record settles the answer; an empty list gives false.
bool AttendanceCalendar::LastCellHasTemporarySchedule() const
{
    if (!m_access || !m_lastCellDate.isValid()) return false;
    const int64_t begin = ScheduleConvert::DayStart(m_lastCellDate);
    const int64_t end = ScheduleConvert::DayStart(m_lastCellDate.addDays(1)) - kSecondMs;
    for (uint32_t person : m_personIds) {
        std::vector<TemporaryScheduleRecord> stored;
        m_access->QueryTemporarySchedule(static_cast<int64_t>(person), begin, end, stored);
        if (!stored.empty()) return true;
    }
    return false;
}

// Used when there are no matching day records, so no periods, holidays or leaves are written. A
// month starting on Sunday has leading 0 here and begins in row 0, whereas FillWithSchedule puts
// it in row 1.
void AttendanceCalendar::FillDatesOnly()
{
    const QDate first(m_year, m_month, 1);
    const int leading = first.dayOfWeek() % kColumns;
    for (int i = 0; i < leading; ++i) PutCell(0, i, first.addDays(i - leading), false);
    int slot = leading;
    for (int d = 1; d <= first.daysInMonth(); ++d, ++slot)
        PutCell(slot / kColumns, slot % kColumns, QDate(m_year, m_month, d), true);
    for (int i = 0; slot < kRows * kColumns; ++slot, ++i)
        PutCell(slot / kColumns, slot % kColumns, first.addMonths(1).addDays(i), false);
}

void AttendanceCalendar::WriteDay(const QModelIndex& index, const QDate& date, const Day& day)
{
    switch (day.type) {
        case DayRest:
            // A rest day without periods keeps this 0 as its period id. If it does have periods,
            // the shared code below overwrites it with the real id.
            m_table->model()->setData(index, 0, CalendarPeriodIdRole);
            [[fallthrough]];
        case DayWork:
            for (const PeriodInfo& period : day.periods) {
                CalendarDisplayPeriod shown;
                ToDisplayPeriod(shown, period);
                SetPeriodCell(index, shown);
            }
            break;
        case DayHoliday:
            // The day is known to be a holiday, but not which one, so all holidays are placed
            // again around this date and each writes its name over its whole span.
            for (const HolidayInfo& holiday : m_holidays) {
                for (const auto& placement : HolidayPlacements(holiday, date))
                    MarkHoliday(placement.first, placement.second, QString::fromStdString(holiday.name));
            }
            break;
        case DayTemporary: {
            std::vector<CalendarDisplayPeriod> shown;
            for (const PeriodInfo& period : day.periods) {
                shown.emplace_back();
                ToDisplayPeriod(shown.back(), period);
            }
            if (!shown.empty()) SetTemporaryPeriodCells(index, shown);
            break;
        }
        default:
            break;
    }
    // Runs after the switch for each day type, so a leave is added to holidays and temporary days
    // as well as to ordinary ones.
    SetLeaveCell(index, date.toString(QStringLiteral("yyyy-MM-dd")));
}

void AttendanceCalendar::ApplyEnabledFlags()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            if (!item) continue;
            const bool inMonth = item->data(CalendarInMonthRole).toBool();
            // Only the enabled bit changes and the item's other flags are kept. Qt lets the user
            // neither select nor activate a disabled item, which keeps the days of neighbouring
            // months inert.
            item->setFlags(inMonth ? (item->flags() | Qt::ItemIsEnabled)
                                   : (item->flags() & ~Qt::ItemIsEnabled));
        }
    }
}

// ---- cell writers ----

void AttendanceCalendar::ToDisplayPeriod(CalendarDisplayPeriod& out, const PeriodInfo& period)
{
    out.id = std::to_string(period.id);
    out.name = period.name;
    out.colorIndex = period.colorId;
    out.kind = period.type;
    const double hours = period.freeInfo.workSystemSeconds / 3600.0;
    // Rounds to two decimals by way of text: 28000 seconds are 7.777... hours, which become "7.78"
    // and then 7.78.
    out.hours = QString::asprintf("%.2f", hours).toFloat();
    out.segments.clear();
    for (const SubPeriod& sub : period.subPeriods)
        out.segments.emplace_back(TimeText(sub.workBegin).toStdString(), TimeText(sub.workEnd).toStdString());
}

// Writes one period into the role set it is given, so the same code serves an ordinary day and
// both temporary periods. The id and colour are written for all kinds; what follows depends on
// whether the period has fixed times.
void AttendanceCalendar::WritePeriodRoles(const QModelIndex& index, const CalendarDisplayPeriod& period,
                                          const CalendarPeriodRoles& roles)
{
    QAbstractItemModel* model = m_table->model();
    model->setData(index, QString::fromStdString(period.id), roles.id);
    PeriodColorItem colour;
    CPeriodColor::Instance()->GetColor(period.colorIndex, colour);
    model->setData(index, QColor(colour.color), roles.color);
    if (period.kind != FixAtten) {
        // Six significant digits hide the float's inexact tail and drop trailing zeros, so 7.78
        // shows as "7.78" and 8.00 as "8". Such a period has no time, count or name roles, hence
        // the early return.
        model->setData(index, tr("%1 hours").arg(QString::number(period.hours, 'g', 6)), roles.hours);
        return;
    }
    QStringList segments;
    for (const auto& segment : period.segments)
        segments << QStringLiteral("%1-%2").arg(QString::fromStdString(segment.first),
                                                QString::fromStdString(segment.second));
    const int n = segments.size();
    if (n == 1) {
        model->setData(index, segments[0], roles.time);
    } else if (n == kSegmentsOnTwoLines) {
        model->setData(index, segments[0], roles.time);
        model->setData(index, segments[1], roles.time2);
    } else {
        // The first line takes the larger half: three segments split into two and one, five into
        // three and two. With no segments at all the text is just the line break.
        const int head = (n + 1) / 2;
        const QString lines = segments.mid(0, head).join(QLatin1Char(' ')) + QLatin1Char('\n') +
                              segments.mid(head).join(QLatin1Char(' '));
        model->setData(index, lines, roles.time);
    }
    model->setData(index, QString::number(n), roles.count);
    model->setData(index, QString::fromStdString(period.name), roles.name);
}

void AttendanceCalendar::SetPeriodCell(const QModelIndex& index, const CalendarDisplayPeriod& period)
{
    if (!index.isValid()) return;
    WritePeriodRoles(index, period, kDayPeriodRoles);
}

void AttendanceCalendar::SetTemporaryPeriodCells(const QModelIndex& index,
                                                 const std::vector<CalendarDisplayPeriod>& periods)
{
    if (!index.isValid() || !m_table->model() || periods.empty()) return;
    WritePeriodRoles(index, periods[0], kTempPeriod1Roles);
    m_table->model()->setData(index, true, CalendarTemporaryRole);
    // The cell has roles for two temporary periods, so a third or later one is not shown.
    if (periods.size() >= 2) WritePeriodRoles(index, periods[1], kTempPeriod2Roles);
}

// Looks for the first leave that begins on the given date. A record that runs over several days
// therefore appears on its first day only, and most dates find none and leave the cell untouched.
void AttendanceCalendar::SetLeaveCell(const QModelIndex& index, const QString& dateText)
{
    if (!index.isValid() || !m_table->model()) return;
    auto found = m_leaves.begin();
    for (; found != m_leaves.end(); ++found) {
        if (QString::fromStdString(ScheduleConvert::DateText(found->begin)) == dateText) break;
    }
    if (found == m_leaves.end()) return;
    QAbstractItemModel* model = m_table->model();
    model->setData(index, static_cast<int>(found->category), CalendarLeaveCategoryRole);
    model->setData(index, static_cast<int>(found->subType), CalendarLeaveTypeRole);
    // Categories other than 1 and 3 are all labelled as travel.
    const QString text = found->category == 1   ? tr("DayOff")
                         : found->category == 3 ? tr("PaidLeave")
                                                : tr("Travel");
    model->setData(index, text, CalendarLeaveTextRole);
    std::map<int, std::string> types;
    // Without a host, or for a subtype the host does not list, the lookup below fails and the
    // fallback text is used.
    if (m_access) m_access->QueryLeaveType(static_cast<int>(found->category), types);
    const auto type = types.find(static_cast<int>(found->subType));
    model->setData(index, type != types.end() ? QString::fromStdString(type->second) : tr("Unkown"),
                   CalendarLeaveTypeRole);
    const QString begin =
        QDateTime::fromMSecsSinceEpoch(found->begin).time().toString(QStringLiteral("hh:mm"));
    const QString end = QDateTime::fromMSecsSinceEpoch(found->end).time().toString(QStringLiteral("hh:mm"));
    model->setData(index, dateText, CalendarLeaveDateRole);
    model->setData(index, begin, CalendarLeaveBeginRole);
    model->setData(index, end, CalendarLeaveEndRole);
    model->setData(index, QString(begin + QLatin1Char('-') + end), CalendarLeaveSpanRole);
    // Each leave is shown once, and later days have fewer to search. This has to stay the last
    // step, because the iterator is read until here and is invalid afterwards. LoadMonth fills the
    // list again for the next refresh.
    m_leaves.erase(found);
}

// Goes through the whole grid, not just the day being written, but a cell can take the name only
// once its item exists. Days placed later get it when their own turn in FillWithSchedule comes.
void AttendanceCalendar::MarkHoliday(const QDate& begin, const QDate& end, const QString& name)
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QTableWidgetItem* item = m_table->item(r, c);
            if (!item) continue;
            const QDate date = item->data(CalendarDateRole).toDate();
            if (begin <= date && date < end) item->setData(CalendarHolidayRole, name);
        }
    }
}

// ---- grid reactions ----

void AttendanceCalendar::OnSelectionChanged()
{
    m_table->viewport()->update();
}

void AttendanceCalendar::OnClicked(QModelIndex iIndex, int iMouseButton)
{
    if (!iIndex.isValid() || !iIndex.data(CalendarInMonthRole).toBool()) return;
    // The date is noted even when no person is chosen; selecting the day and opening the menu need
    // a person.
    m_lastCellDate = iIndex.data(CalendarDateRole).toDate();
    if (m_personId == 0) return;
    m_selectDay = iIndex.data(CalendarDayRole).toInt();
    if (iMouseButton == Qt::RightButton) ShowDayMenu(m_selectDay);
}

void AttendanceCalendar::OnMouseMove(QModelIndex, QPoint)
{
    QToolTip::hideText();
    update();
}

// ---- temporary schedules ----

int64_t AttendanceCalendar::DayBegin(int day) const
{
    return ScheduleConvert::DayStart(QDate(m_year, m_month, day));
}

int64_t AttendanceCalendar::DayEnd(int day) const
{
    // Counting back from the next day's start gives the last full second of the day, also across a
    // month's end and on days that a clock change makes 23 or 25 hours long.
    return ScheduleConvert::DayStart(QDate(m_year, m_month, day).addDays(1)) - kSecondMs;
}

// Offers a single action, chosen by whether the day already has a temporary schedule: delete it,
// or open the panel to add one.
void AttendanceCalendar::ShowDayMenu(int day)
{
    if (!m_access) return;
    const int64_t begin = DayBegin(day);
    std::vector<TemporaryScheduleRecord> stored;
    m_access->QueryTemporarySchedule(static_cast<int64_t>(m_personId), begin, DayEnd(day), stored);
    RUZAR::KWMenu menu;
    menu.setObjectName(QStringLiteral("CalendarDayMenu"));
    const bool hasTemporary = !stored.empty();
    QAction* action =
        menu.addAction(hasTemporary ? tr("Delete Temporary Schedule") : tr("Temporary Schedule"));
    // exec blocks until the menu closes and returns null when it is dismissed, which also ends
    // here.
    if (menu.exec(QCursor::pos()) != action) return;
    if (hasTemporary) {
        m_access->DeleteTemporarySchedule(static_cast<int64_t>(m_personId), begin);
        OnRefreshSchedule();
    } else {
        OpenDayPanel(day);
    }
}

// Opens the panel even for a day that has a temporary schedule; OpenDayPanel then presets the
// stored periods for editing.
void AttendanceCalendar::OnDoubleClicked(QModelIndex iIndex)
{
    if (!iIndex.isValid() || !iIndex.data(CalendarInMonthRole).toBool()) return;
    m_lastCellDate = iIndex.data(CalendarDateRole).toDate();
    OpenDayPanel(iIndex.data(CalendarDayRole).toInt());
}

// The schedule page: the panels slide in over the whole page, not over the calendar.
QWidget* AttendanceCalendar::PanelParent()
{
    QWidget* ancestor = this;
    // Climbs at most three levels and stops at a widget without a parent, so the result is never
    // null, though it may be the calendar itself.
    for (int i = 0; i < kPanelAncestorLevels && ancestor->parentWidget(); ++i)
        ancestor = ancestor->parentWidget();
    return ancestor;
}

// Creates the panel on first use and keeps it for later, so the connections are made once and a
// second opening cannot double them.
CTemporaryShiftConfigWidget* AttendanceCalendar::DayPanel()
{
    if (!m_dayPanel) {
        m_dayPanel = new CTemporaryShiftConfigWidget(PanelParent());
        m_dayPanel->setObjectName(QStringLiteral("TemporaryShiftPanelDay"));
        m_dayPanel->SetUserManager(m_users);
        AccessControlLogical::RegisterSchedulePayloads();
        connect(m_dayPanel, SIGNAL(signalPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t&)),
                this, SLOT(OnPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t&)));
        connect(m_dayPanel, &CTemporaryShiftConfigWidget::signalEnableControl, this,
                &AttendanceCalendar::signalEnableControl);
    }
    return m_dayPanel;
}

CTemporaryShiftConfigWidget* AttendanceCalendar::ButtonPanel()
{
    // Built on first use like the day panel, but only signalEnableControl is passed on;
    // OpenTemporaryPanel fetches the chosen schedule itself once the panel closes.
    if (!m_buttonPanel) {
        m_buttonPanel = new CTemporaryShiftConfigWidget(PanelParent());
        m_buttonPanel->setObjectName(QStringLiteral("TemporaryShiftPanelChooser"));
        m_buttonPanel->SetUserManager(m_users);
        connect(m_buttonPanel, &CTemporaryShiftConfigWidget::signalEnableControl, this,
                &AttendanceCalendar::signalEnableControl);
    }
    return m_buttonPanel;
}

// Fills the panel with the person, the day and the periods already stored, then runs it modally.
// Without a person or a host it does nothing.
void AttendanceCalendar::OpenDayPanel(int day)
{
    if (m_personId == 0 || !m_access) return;
    m_personIds = {static_cast<uint32_t>(m_personId)};
    CTemporaryShiftConfigWidget* panel = DayPanel();
    const int64_t begin = DayBegin(day);
    std::vector<TemporaryScheduleRecord> stored;
    m_access->QueryTemporarySchedule(static_cast<int64_t>(m_personId), begin, DayEnd(day), stored);
    AccessControlLogical::TempScheduleEntry entry;
    for (const TemporaryScheduleRecord& record : stored) {
        if (record.personId != static_cast<int64_t>(m_personId)) continue;
        for (int64_t id : record.periodIds) entry.periodIds.push_back(std::to_string(id));
    }
    CorvModel::_PERSON person;
    if (m_users) m_users->GetPersonByID(static_cast<uint32_t>(m_personId), person);
    panel->SetFixedPerson(person.strPersonID, person.strName, static_cast<int64_t>(m_personId));
    panel->SetDate(QDateTime::fromMSecsSinceEpoch(begin));
    panel->SetChosenPeriods(entry);
    // A panel that is already open is not run a second time, and any result other than 1 leaves
    // the schedule as it was.
    if (!panel->IsPanelHidden() || panel->exec() != 1) return;
    AccessControlLogical::TempScheduleParam_t param;
    panel->GetParam(param);
    // param is a local passed by reference; the slot runs directly in this thread, so it is
    // finished before param goes out of scope.
    emit signalPersonTemporarySchedule(param);
}

void AttendanceCalendar::OpenTemporaryPanel()
{
    CTemporaryShiftConfigWidget* panel = ButtonPanel();
    // Tested before Reset, so that a second press of the button does not wipe what the user is
    // entering in the open panel.
    if (!panel->IsPanelHidden()) return;
    panel->Reset();
    panel->SetDate(kwl::Clock::Now());
    if (panel->exec() != 1) return;
    AccessControlLogical::TempScheduleParam_t param;
    panel->GetParam(param);
    emit signalPersonTemporarySchedule(param);
}

void AttendanceCalendar::OnPersonTemporarySchedule(AccessControlLogical::TempScheduleParam_t& param)
{
    if (param.personIds.empty()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please at least choose one person!"));
        return;
    }
    if (!m_access) return;
    // The job gets its own copy of param. The refresh below can show the new periods only if the
    // job has finished by the time this call returns.
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(
        this, &AttendanceCalendar::ApplyTemporarySchedule, param, nullptr, this);
    OnRefreshSchedule();
}

// Runs on the thread pool; reads only its copy of the payload. All persons' days change together
// or not at all.
void AttendanceCalendar::ApplyTemporarySchedule(AccessControlLogical::TempScheduleParam_t param)
{
    std::vector<int64_t> persons;
    for (const std::string& text : param.personIds) persons.push_back(ScheduleConvert::Id64(text));
    std::vector<int64_t> periods;
    for (const std::string& text : param.entry.periodIds) periods.push_back(ScheduleConvert::Id64(text));
    const int64_t day = ScheduleConvert::DayStart(param.entry.day);
    // A negative day start is refused before the host is asked, and the host reports success with
    // 0. Either failure ends in the same "Apply Failed!" text.
    const bool stored = day >= 0 && m_access->ReplaceTemporarySchedules(persons, day, periods) == 0;
    emit signalMessageNotifyText(stored ? tr("Apply Success!") : tr("Apply Failed!"));
}

void AttendanceCalendar::OnMessageNotifyText(QString strNotify)
{
    RUZAR::KWMessageNotify::AddTextNotification(strNotify);
}

}  // namespace Horalux
