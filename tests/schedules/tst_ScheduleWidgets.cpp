// The schedule editors, panels and the month calendar on a real store, without the plug-in.
#include <sqlite3.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "Engine/AttendanceCalculator.h"
#include "FixedClock.h"
#include "HoverToolTip.h"
#include "Lumenkit/CFloatDialog.h"
#include "PaintedTexts.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWSearchEdit.h"
#include "RUZAR/KWTableView.h"
#include "ScheduleFixture.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/COperationEnableModel.h"
#include "UI/Model/CPersonManagerModel.h"
#include "UI/Schedule/AttendanceCalendar.h"
#include "UI/Schedule/AttendanceCalendarItemDelegate.h"
#include "UI/Schedule/AttendanceDepSchdule.h"
#include "UI/Schedule/CCalendarDelegate.h"
#include "UI/Schedule/CClassSelectEditDelegate.h"
#include "UI/Schedule/CClassSelectWidget.h"
#include "UI/Schedule/CPeriodSelectWidget.h"
#include "UI/Schedule/CPersonShiftConfigWidget.h"
#include "UI/Schedule/CalendarCellRole.h"
#include "UI/Schedule/CalendarTable.h"
#include "UI/Schedule/ScheduleConvert.h"
#include "UI/Schedule/ScheduleDlg.h"
#include "UI/Schedule/TemporaryScheduleDlg.h"
#include "UI/Widgets/CClassSelectComboBox.h"
#include "UI/Widgets/CPersonChooseUI.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "WindowDriver.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using namespace Horalux;
using AccessControlLogical::ScheduleInfo_t;
using AccessControlLogical::ScheduleRow;

namespace {
// The dates are kept as plain text and not checked, so a test can build a reversed range on
// purpose. A shift of 0 becomes an empty shiftId, which is how a row without a chosen shift looks;
// any other id becomes its decimal text.
ScheduleRow Row(const char* start, const char* end, int64_t shift, int flag = 0)
{
    ScheduleRow row;
    row.startDate = start;
    row.endDate = end;
    row.shiftId = shift ? std::to_string(shift) : std::string();
    row.overtimeFlag = flag;
    return row;
}

// Gives the texts gathered since the last ClearNotifications, in a form that can be compared as a
// whole list. Such a comparison also proves that nothing else was reported.
QStringList Notes()
{
    return RUZAR::KWMessageNotify::NotificationTexts();
}
}  // namespace

// Tests the schedule editors, panels, dialogs and the month calendar against a store file in a
// temporary directory. initTestCase opens the store, puts the access and user managers on it and
// fills it from the fixture; after that the test functions share this one store for the whole run.
// They keep apart by mostly using different persons, and they delete holidays and drop triggers
// they add, since those would reach into other tests. User messages are read back through Notes,
// and refused writes are produced by SQLite triggers set over a second connection to the same
// file.
class TestScheduleWidgets : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    // Members are destroyed in reverse order, so the two managers go before the store they were
    // built on, and the directory holding the database file goes after the store. Keep this order
    // when adding members.
    QTemporaryDir m_dir;
    std::unique_ptr<HoraluxHost::HostStore> m_store;
    std::unique_ptr<HoraluxHost::StoreAccessControl> m_access;
    std::unique_ptr<HoraluxHost::StoreUserDataManager> m_users;
    ScheduleFixture m_fixture;
    QWidget m_page;  // stands in for the schedule page as the panels' parent

    // The grid also holds days of the neighbouring months, so a matching date is not enough and
    // the cell must be marked as in the month. With February 2026 shown, 2026-03-07 is in the last
    // cell but still gives null here. Callers use the result directly, so the right month has to
    // be shown first.
    QTableWidgetItem* Cell(AttendanceCalendar& calendar, const QDate& date)
    {
        for (int r = 0; r < AttendanceCalendar::kRows; ++r) {
            for (int c = 0; c < AttendanceCalendar::kColumns; ++c) {
                QTableWidgetItem* item = calendar.Table()->item(r, c);
                if (item && item->data(CalendarDateRole).toDate() == date &&
                    item->data(CalendarInMonthRole).toBool())
                    return item;
            }
        }
        return nullptr;
    }

    void ShowMonth(AttendanceCalendar& calendar, int year, int month)
    {
        // Year and month are folded into one running number, so stepping works across New Year:
        // 2026-12 gives 24324 and 2027-01 gives 24325, one step apart. At most one of the two
        // loops runs, depending on the side the calendar starts from.
        const int target = year * 12 + month;
        while (calendar.Year() * 12 + calendar.Month() < target) calendar.NextMonth();
        while (calendar.Year() * 12 + calendar.Month() > target) calendar.PreviousMonth();
    }

private slots:
    void initTestCase()
    {
        QString error;
        // The order matters from here on: both managers take the open store, the fixture writes
        // through both managers, and the two shared instances are then given the same managers the
        // tests use.
        m_store = HoraluxHost::HostStore::Open(m_dir.filePath("store.db"), &error);
        QVERIFY2(m_store, qPrintable(error));
        m_access = std::make_unique<HoraluxHost::StoreAccessControl>(*m_store);
        m_users = std::make_unique<HoraluxHost::StoreUserDataManager>(*m_store);
        QVERIFY(m_fixture.Build(m_access.get(), m_users.get()));
        // The instance is requested with this object as its key, and cleanupTestCase releases it
        // with the same pointer.
        AttendanceSetDataManage::GetInstance(this)->SetLogic(m_access.get());
        // No device takes part in these tests, so the third manager is null; the cast only gives
        // the null its type.
        AttendanceCalculator::GetInstance()->Init(m_access.get(), m_users.get(),
                                                  static_cast<CorvLogic::IDeviceManager*>(nullptr));
        // Shown once for the whole run, because panels parented to a hidden widget would not
        // become visible.
        m_page.resize(1280, 800);
        m_page.show();
    }

    // Qt Test calls this before each test function and before each data row, so every case starts
    // with an empty message list. The comparisons of Notes() with a whole list depend on it.
    void init() { RUZAR::KWMessageNotify::ClearNotifications(); }

    void checkRows_data()
    {
        QTest::addColumn<QVector<QStringList>>("rows");  // start, end, "shift" or ""
        QTest::addColumn<QString>("message");            // empty: the rows pass
        const QString overlap = "The shift have time overlapped!";
        QTest::newRow("no rows") << QVector<QStringList>{} << QString();
        QTest::newRow("one day") << QVector<QStringList>{{"2026-03-01", "2026-03-01", "s"}} << QString();
        QTest::newRow("next day") << QVector<QStringList>{{"2026-03-01", "2026-03-15", "s"},
                                                          {"2026-03-16", "2026-03-31", "s"}}
                                  << QString();
        // Both ends of a range belong to it: the 15th ends one row and starts the other, so that
        // day is covered twice. The case above, 15th and 16th, is the closest pair that passes.
        QTest::newRow("shared day") << QVector<QStringList>{{"2026-03-01", "2026-03-15", "s"},
                                                            {"2026-03-15", "2026-03-31", "s"}}
                                    << overlap;
        // These rows overlap as well, yet the message is about the repeated date, so equal starts
        // are reported ahead of the overlap.
        QTest::newRow("same start") << QVector<QStringList>{{"2026-03-01", "2026-03-02", "s"},
                                                            {"2026-03-01", "2026-03-09", "s"}}
                                    << "Shift date has repeat.";
        // The message counts rows from 1: the faulty entry has index 2 in the list and is named as
        // row 3.
        QTest::newRow("end before start, row 3") << QVector<QStringList>{{"2026-01-01", "2026-01-02", "s"},
                                                                         {"2026-02-01", "2026-02-02", "s"},
                                                                         {"2026-03-09", "2026-03-01", "s"}}
                                                 << "Start time can not large than end time at row 3.";
        // The dates are reversed too, but the missing shift is what gets reported, which fixes the
        // order of the two checks.
        QTest::newRow("no shift before dates")
            << QVector<QStringList>{{"2026-03-09", "2026-03-01", ""}} << "Please add one shift first.";
    }

    void checkRows()
    {
        QFETCH(QVector<QStringList>, rows);
        QFETCH(QString, message);
        CClassSelectWidget editor;
        editor.Init();
        ScheduleInfo_t info;
        for (const QStringList& r : rows)
            info.rows.push_back(
                Row(qPrintable(r[0]), qPrintable(r[1]), r[2].isEmpty() ? 0 : m_fixture.weekShift));
        editor.SetRows(info);
        QCOMPARE(editor.CheckRows(), message.isEmpty());
        // Checked for passing rows too: they must stay silent, and failing rows must give exactly
        // one message, not one for each broken rule.
        QCOMPARE(Notes(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void rowsRoundTripWithTheOvertimeRule()
    {
        CClassSelectWidget editor;
        editor.Init();
        ScheduleInfo_t in;
        // Two different flags are used because the rules column has a text for 817 and shows
        // nothing for 5. The pair separates what is displayed from what is stored.
        in.rows = {Row("2026-03-01", "2026-03-31", m_fixture.weekShift, 817),
                   Row("2026-04-01", "2026-04-30", m_fixture.weekShift, 5)};
        editor.SetRows(in);
        QCOMPARE(editor.RowModel()->index(0, CClassSelectWidget::ColumnShift).data().toString(),
                 QString("W"));
        QCOMPARE(editor.RowModel()->index(0, CClassSelectWidget::ColumnRules).data().toString(),
                 QString("Overtime Valid"));
        QCOMPARE(editor.RowModel()->index(1, CClassSelectWidget::ColumnRules).data().toString(), QString());
        ScheduleInfo_t out;
        editor.GetRows(out);
        QCOMPARE(int(out.rows.size()), 2);
        QCOMPARE(out.rows[0].overtimeFlag, 817);
        // A flag without a display text must still come back unchanged; an editor that rebuilt the
        // flag from the visible text would lose the 5.
        QCOMPARE(out.rows[1].overtimeFlag, 5);
        QCOMPARE(out.rows[1].endDate, std::string("2026-04-30"));
    }

    void fixedPeriodsMustNotOverlap_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("message");
        QTest::newRow("apart") << "08:00-12:00"
                               << "12:01-17:00" << QString();
        // The end minute counts as part of the period, so 12:00 belongs to both. Starting one
        // minute later, as in the case above, is enough to pass.
        QTest::newRow("touching") << "08:00-12:00"
                                  << "12:00-17:00"
                                  << "Time is overlapped between selected periods.";
        // The second period lies inside the first, but the equal begin is recognised before the
        // overlap and gets its own message.
        QTest::newRow("same begin") << "08:00-12:00"
                                    << "08:00-09:00"
                                    << "Selected period already exists.";
        // An end earlier than the begin means the next day. 20:00-04:00 and 22:00-06:00 therefore
        // share 22:00 to 04:00, which a comparison of the bare clock times would have to handle
        // specially.
        QTest::newRow("both past midnight") << "20:00-04:00"
                                            << "22:00-06:00"
                                            << "Time is overlapped between selected periods.";
        QTest::newRow("night then morning") << "20:00-23:00"
                                            << "06:00-10:00" << QString();
        // The bar separates segments of one period. The second period is far away at 18:00; the
        // clash is between the first period's own segments, which share 11:00 to 12:00, so each
        // argument is also checked against itself.
        QTest::newRow("own segments overlap") << "08:00-12:00|11:00-13:00"
                                              << "18:00-19:00"
                                              << "Time is overlapped between selected periods.";
    }

    void fixedPeriodsMustNotOverlap()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, message);
        // The check is static and takes the periods as text, so no picker is built. It also posts
        // the message itself, besides returning the result.
        QCOMPARE(CPeriodSelectWidget::SegmentsOverlapFree(first, second), message.isEmpty());
        QCOMPARE(Notes(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void periodPickerRules()
    {
        CPeriodSelectWidget picker;
        picker.Init();
        AccessControlLogical::TempScheduleEntry entry;
        // One fixed and one flexible period around an id that the store does not know. The unknown
        // id must vanish without upsetting its neighbours, and the remaining two must then clash
        // by type.
        entry.periodIds = {std::to_string(m_fixture.dayPeriod), "999", std::to_string(m_fixture.freePeriod)};
        picker.SetPeriods(entry);
        QCOMPARE(picker.RowCount(), 2);  // no blank row for the unknown period
        QVERIFY(!picker.CheckPeriods());
        QCOMPARE(Notes(), QStringList{"You cannot select two types of attendance period."});
        picker.Clear();
        // The same fixed period three times breaks the limit and repeats itself at once; the limit
        // is the message expected last. Notes still holds the earlier message about the types,
        // hence last() instead of a whole list.
        entry.periodIds = {std::to_string(m_fixture.dayPeriod), std::to_string(m_fixture.dayPeriod),
                           std::to_string(m_fixture.dayPeriod)};
        picker.SetPeriods(entry);
        QVERIFY(!picker.CheckPeriods());
        QCOMPARE(Notes().last(), QString("You can select max two fixed attendance periods."));
        picker.Clear();
        picker.SetDate(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        entry.periodIds = {std::to_string(m_fixture.freePeriod)};
        picker.SetPeriods(entry);
        QVERIFY(picker.CheckPeriods());
        // A fresh entry is filled, so the day and the period can only come from the picker and not
        // from what was passed in. The date set as midnight of 10 March comes back as
        // "2026-03-10".
        AccessControlLogical::TempScheduleEntry data;
        picker.GetData(data);
        QCOMPARE(data.day, std::string("2026-03-10"));
        QCOMPARE(data.periodIds, std::vector<std::string>{std::to_string(m_fixture.freePeriod)});
    }

    void calendarShowsTheMergedMonth()
    {
        const uint32_t person = m_fixture.persons[0];
        PersonScheduleRecord entry;
        entry.personId = person;
        entry.shiftId = m_fixture.weekShift;
        // The range starts before and ends long after the month shown, so the cells' contents
        // cannot come from the edges of the entry.
        entry.begin = ScheduleFixture::Day(QDate(2026, 1, 1));
        entry.end = ScheduleFixture::Day(QDate(2027, 12, 31));
        QCOMPARE(m_access->ReplacePersonSchedules({person}, {entry}), 0);
        AttendanceCalendar calendar;
        calendar.resize(900, 600);
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(person);
        ShowMonth(calendar, 2026, 2);  // starts on a Sunday: row 0 is the end of January
        QCOMPARE(calendar.Table()->item(0, 0)->data(CalendarDateRole).toDate(), QDate(2026, 1, 25));
        QCOMPARE(calendar.Table()->item(1, 0)->data(CalendarDateRole).toDate(), QDate(2026, 2, 1));
        // Six rows of seven days make 42 cells: from 25 January, 7 days of January and 28 of
        // February leave 7 for March, so the last cell is 7 March.
        QCOMPARE(calendar.Table()->item(5, 6)->data(CalendarDateRole).toDate(), QDate(2026, 3, 7));
        // Days outside the shown month are filled in for orientation but disabled.
        QVERIFY(!(calendar.Table()->item(0, 0)->flags() & Qt::ItemIsEnabled));
        QTableWidgetItem* monday = Cell(calendar, QDate(2026, 2, 2));
        QCOMPARE(monday->data(CalendarPeriodTimeRole).toString(), QString("08:00-12:00"));
        QCOMPARE(monday->data(CalendarPeriodTime2Role).toString(), QString("13:00-17:00"));
        // 1 February is a Sunday, on which the week shift has no work. The entry covers the day,
        // yet the period id reads "0".
        QCOMPARE(Cell(calendar, QDate(2026, 2, 1))->data(CalendarPeriodIdRole).toString(), QString("0"));

        calendar.SetPersonId(0);  // no person: dates only, day 1 of February in row 0
        // The same month is laid out one row higher than with a person, so a row number must not
        // be kept across a change of person; Cell searches by date for that reason.
        QCOMPARE(calendar.Table()->item(0, 0)->data(CalendarDateRole).toDate(), QDate(2026, 2, 1));
    }

    // A resting mouse on a day cell explains what the cell shows: the period's time lines, the holiday's
    // name, the leave's times, a temporary day's strip and each half of a two-period temporary day,
    // whose half-width bars are elided.
    void calendarToolTipsExplainBarsAndStrips()
    {
        const uint32_t person = m_fixture.persons[6];
        PersonScheduleRecord entry;
        entry.personId = person;
        entry.shiftId = m_fixture.weekShift;
        entry.begin = ScheduleFixture::Day(QDate(2026, 4, 1));
        entry.end = ScheduleFixture::Day(QDate(2026, 4, 30));
        QCOMPARE(m_access->ReplacePersonSchedules({person}, {entry}), 0);
        // The end is the start of the day after the last one, so this holiday covers 6 April only.
        // The leave on the 7th then has the top strip of its cell to itself, which the cases below
        // rely on.
        HolidayInfo holiday;
        holiday.name = "Spring Day";
        holiday.start = ScheduleFixture::Day(QDate(2026, 4, 6));
        holiday.end = ScheduleFixture::Day(QDate(2026, 4, 7));
        const int64_t holidayId = m_access->AddHolidayInfo(holiday);
        QVERIFY(holidayId > 0);
        LeaveFormRecord leave;
        leave.personId = person;
        leave.category = 1;
        leave.begin = QDateTime(QDate(2026, 4, 7), QTime(9, 0)).toMSecsSinceEpoch();
        leave.end = QDateTime(QDate(2026, 4, 7), QTime(11, 30)).toMSecsSinceEpoch();
        QCOMPARE(m_access->AddLeaveRecord(leave), 0);
        // Returns the store's result, where 0 means the temporary day was written.
        const auto temporary = [&](const QDate& day, std::vector<int64_t> periods) {
            TemporaryScheduleRecord record;
            record.personId = person;
            record.day = ScheduleFixture::Day(day);
            record.periodIds = std::move(periods);
            return m_access->AddTemporarySchedule(record);
        };
        // The 8th gets two periods and so a cell split into halves, the 9th only one period across
        // the whole cell. Both are working days of the shift, so the tips also show that the
        // temporary periods take the place of 08:00-17:00.
        QCOMPARE(temporary(QDate(2026, 4, 8), {m_fixture.dayPeriod, m_fixture.freePeriod}), 0);
        QCOMPARE(temporary(QDate(2026, 4, 9), {m_fixture.freePeriod}), 0);

        AttendanceCalendar calendar;
        calendar.resize(900, 600);
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(person);
        ShowMonth(calendar, 2026, 4);
        calendar.show();
        // Cell rectangles and tooltips need a laid out, visible table, so the mouse positions are
        // computed only after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        QTableWidget* table = calendar.Table();
        enum Spot { Centre, Strip1, Strip2, LeftHalf, RightHalf };
        // Turns a day and a named spot into a point of the viewport. Strips are stacked from the
        // top of the cell, so their centres lie at one half and three halves of the strip height.
        // The halves are probed a quarter of the width in from each side, well away from the
        // dividing line.
        const auto at = [&](const QDate& date, Spot spot) {
            const QRect r = table->visualItemRect(Cell(calendar, date));
            switch (spot) {
                case Strip1:
                    return QPoint(r.center().x(), r.top() + CCalendarDelegate::kStripHeight / 2);
                case Strip2:
                    return QPoint(r.center().x(), r.top() + 3 * CCalendarDelegate::kStripHeight / 2);
                case LeftHalf:
                    return QPoint(r.left() + r.width() / 4, r.center().y());
                case RightHalf:
                    return QPoint(r.right() - r.width() / 4, r.center().y());
                default:
                    return r.center();
            }
        };
        // A period with two slots gives one line for each slot in the tip.
        const QString dayTimes = QStringLiteral("08:00-12:00\n13:00-17:00");
        const struct {
            QDate date;
            Spot spot;
            QString tip;
        } cases[] = {
            {QDate(2026, 4, 13), Centre, dayTimes},
            {QDate(2026, 4, 12), Centre, QStringLiteral("Reset Period")},
            {QDate(2026, 4, 6), Strip1, QStringLiteral("Spring Day")},
            {QDate(2026, 4, 7), Strip1, QStringLiteral("09:00-11:30")},
            {QDate(2026, 4, 8), LeftHalf, dayTimes},
            {QDate(2026, 4, 8), RightHalf, QStringLiteral("8 hours")},
            {QDate(2026, 4, 8), Strip1, QStringLiteral("Temporary")},
            {QDate(2026, 4, 9), Centre, QStringLiteral("8 hours")},
            {QDate(2026, 4, 9), Strip2, QString()},
        };
        // The spots are worked out inside the loop from the current layout. The last case probes
        // the second strip of a day that has no second strip and expects no tip at all, although
        // the centre of the same cell has one.
        for (const auto& c : cases) QCOMPARE(HoverToolTipAt(table, at(c.date, c.spot)), c.tip);
        QToolTip::hideText();
        // A holiday record names no person and would show in the calendars of later tests, so it
        // is removed, unlike the entries tied to this test's person.
        m_access->DeleteHolidayInfo(holidayId);
    }

    // Holiday names share the cell's one font whatever their length: a name wider than its strip
    // is elided and the strip's tooltip gives it whole.
    void holidayStripsElideInOneFont()
    {
        const uint32_t person = m_fixture.persons[9];
        PersonScheduleRecord entry;
        entry.personId = person;
        entry.shiftId = m_fixture.weekShift;
        entry.begin = ScheduleFixture::Day(QDate(2026, 6, 1));
        entry.end = ScheduleFixture::Day(QDate(2026, 6, 30));
        QCOMPARE(m_access->ReplacePersonSchedules({person}, {entry}), 0);
        // Two neighbouring days with the same cell size, so only the length of the name can make
        // the difference in how it is drawn.
        const QDate shortDay(2026, 6, 8), longDay(2026, 6, 9);
        std::vector<int64_t> holidays;
        for (const auto& h : {std::make_pair(shortDay, "Eid"), std::make_pair(longDay, "Foundation")}) {
            HolidayInfo holiday;
            holiday.name = h.second;
            holiday.start = ScheduleFixture::Day(h.first);
            // The end is exclusive, so adding one day gives a holiday of a single day and the
            // short name cannot run on into the cell of the long one.
            holiday.end = ScheduleFixture::Day(h.first.addDays(1));
            holidays.push_back(m_access->AddHolidayInfo(holiday));
            QVERIFY(holidays.back() > 0);
        }
        AttendanceCalendar calendar;
        calendar.resize(900, 600);
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(person);
        ShowMonth(calendar, 2026, 6);
        QVERIFY(WindowDriver::Show(&calendar));
        QTableWidget* table = calendar.Table();
        const auto strip = [&](const QDate& day) {  // the first strip along the top of the day's cell
            const QRect cell = table->visualItemRect(Cell(calendar, day));
            return QRect(cell.left() + CCalendarDelegate::kStripIndent, cell.top(),
                         cell.width() - CCalendarDelegate::kStripIndent - 1, CCalendarDelegate::kStripHeight);
        };
        QList<PaintedText> names;
        // The viewport's painted texts include day numbers and period times of the whole month.
        // Only those placed inside the two strips are kept, in the order they were painted, which
        // puts 8 June before 9 June.
        for (const PaintedText& painted : PaintedTexts(table->viewport()))
            if (strip(shortDay).contains(painted.at.toPoint()) ||
                strip(longDay).contains(painted.at.toPoint()))
                names << painted;
        // Exactly two texts: a name left out, or one drawn in several pieces, would change the
        // count and make the indexes below meaningless.
        QCOMPARE(names.size(), 2);
        QCOMPARE(names[0].text, QStringLiteral("Eid"));
        // Looks for the single ellipsis character U+2026 that Qt puts at the end of an elided
        // text, not for three dots.
        QVERIFY2(names[1].text.endsWith(QChar(0x2026)), qPrintable(names[1].text));
        // A name squeezed in by a smaller font would pass a check of its text alone, so the pixel
        // sizes are compared too.
        QCOMPARE(names[1].pixelSize, names[0].pixelSize);
        QCOMPARE(HoverToolTipAt(table, strip(longDay).center()), QStringLiteral("Foundation"));
        QToolTip::hideText();
        for (int64_t id : holidays) m_access->DeleteHolidayInfo(id);
    }

    // A yearly holiday of two days from 12-31 covers 31 December and 1 January. When January 2027
    // is shown, the occurrence that reaches into it began in 2026, so looking only at the dates of
    // the shown year would miss it. 2 January must be free, which fixes the day count at exactly
    // two.
    void yearlyHolidayOverNewYearCoversJanuary()
    {
        HolidayInfo holiday;
        holiday.name = "Year End";
        holiday.mode = YearCycle;
        holiday.dateSpec = "12-31";
        holiday.dayCount = 2;
        const int64_t id = m_access->AddHolidayInfo(holiday);
        QVERIFY(id > 0);
        AttendanceCalendar calendar;
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(m_fixture.persons[0]);
        ShowMonth(calendar, 2027, 1);
        QCOMPARE(Cell(calendar, QDate(2027, 1, 1))->data(CalendarHolidayRole).toString(),
                 QString("Year End"));
        QVERIFY(Cell(calendar, QDate(2027, 1, 2))->data(CalendarHolidayRole).toString().isEmpty());
        m_access->DeleteHolidayInfo(id);
    }

    void temporaryScheduleIsAppliedAndDrawn()
    {
        const uint32_t person = m_fixture.persons[1];
        AttendanceCalendar calendar;
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(person);
        ShowMonth(calendar, 2026, 3);
        AccessControlLogical::TempScheduleParam_t param;
        // The signal is emitted on the calendar from outside, in place of the user action that
        // would raise it. With no person in the parameter the request must end in a message.
        emit calendar.signalPersonTemporarySchedule(param);
        QCOMPARE(Notes(), QStringList{"Please at least choose one person!"});

        // The second person is not the one shown, so the test covers writing for several persons
        // while the calendar displays one.
        param.personIds = {std::to_string(person), std::to_string(m_fixture.persons[2])};
        param.entry.day = "2026-03-10";
        param.entry.periodIds = {std::to_string(m_fixture.freePeriod)};
        emit calendar.signalPersonTemporarySchedule(param);
        // The outcome may be reported later than the signal returns, so the message is awaited.
        // The cell is looked up afterwards, to read the data of the updated month.
        QTRY_VERIFY(Notes().contains("Apply Success!"));
        QTableWidgetItem* day = Cell(calendar, QDate(2026, 3, 10));
        QVERIFY(day->data(CalendarTemporaryRole).toBool());
        QCOMPARE(day->data(CalendarTempPeriod1HoursRole).toString(), QString("8 hours"));

        // Of these two only the second person has the temporary day, and the click must still
        // report it: one person of the group is enough. The group without that person then gives
        // false for the same cell, without another click.
        calendar.SetPersonIds({m_fixture.persons[5], m_fixture.persons[2]});
        // The slot is called by name through the meta-object, with the row and column of 10 March,
        // so no mouse position has to be found.
        QVERIFY(QMetaObject::invokeMethod(
            &calendar, "OnClicked",
            Q_ARG(QModelIndex, calendar.Table()->model()->index(day->row(), day->column())),
            Q_ARG(int, int(Qt::LeftButton))));
        QCOMPARE(calendar.LastCellDayStart(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        QVERIFY(calendar.LastCellHasTemporarySchedule());
        calendar.SetPersonIds({m_fixture.persons[5]});
        QVERIFY(!calendar.LastCellHasTemporarySchedule());

        param.entry.periodIds.clear();  // an empty list only removes the day's schedules
        emit calendar.signalPersonTemporarySchedule(param);
        std::vector<TemporaryScheduleRecord> left;
        // 86399000 ms is 23:59:59, so the query runs from the first to the last second of the day
        // and does not touch the next one.
        const int64_t begin = ScheduleFixture::Day(QDate(2026, 3, 10));
        // Asks about the person who is not on display, which shows that the removal reached
        // everyone in the list.
        m_access->QueryTemporarySchedule(m_fixture.persons[2], begin, begin + 86399000, left);
        QVERIFY(left.empty());
    }

    // A refused temporary schedule is reported as failed and leaves the day unscheduled.
    void refusedTemporaryScheduleIsReported()
    {
        const uint32_t person = m_fixture.persons[3];
        AttendanceCalendar calendar;
        calendar.SetManagers(m_access.get(), m_users.get());
        calendar.SetPersonId(person);
        // A second connection to the store's own file. A trigger is part of the database itself,
        // so one created here also acts on inserts made through the store's connection.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(m_dir.filePath("store.db")), &db), SQLITE_OK);
        // RAISE(ABORT) makes each insert into temporary_schedule fail, which gives a true write
        // error without a change to the store's code.
        QCOMPARE(sqlite3_exec(db,
                              "CREATE TRIGGER refuse_temp BEFORE INSERT ON temporary_schedule "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        AccessControlLogical::TempScheduleParam_t param;
        param.personIds = {std::to_string(person)};
        param.entry.day = "2026-03-12";
        param.entry.periodIds = {std::to_string(m_fixture.freePeriod)};
        emit calendar.signalPersonTemporarySchedule(param);
        QTRY_VERIFY(Notes().contains("Apply Failed!"));
        QVERIFY(!Notes().contains("Apply Success!"));
        // Dropped before the store is used again, because the trigger would stay in the shared
        // file and refuse the temporary schedules of later tests too.
        sqlite3_exec(db, "DROP TRIGGER refuse_temp", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::vector<TemporaryScheduleRecord> left;
        const int64_t begin = ScheduleFixture::Day(QDate(2026, 3, 12));
        m_access->QueryTemporarySchedule(person, begin, begin + 86399000, left);
        // The message alone does not prove that nothing was written, so the day is also read back.
        QVERIFY(left.empty());
    }

    // Appended rows, the delete-cell item and the read-only mode of the shift rows editor.
    void shiftRowsEditorAppendsAndLocks()
    {
        CClassSelectWidget editor;
        editor.Init();
        editor.resize(500, 300);
        // isVisible is false as long as a parent window is hidden, so the checks on the operation
        // area below need the editor on screen.
        editor.show();
        editor.AppendRow("2026-05-01", "2026-05-31", QString::number(m_fixture.weekShift), "W");
        ScheduleInfo_t out;
        editor.GetRows(out);
        QCOMPARE(int(out.rows.size()), 1);
        QCOMPARE(out.rows[0].shiftId, std::to_string(m_fixture.weekShift));
        QVERIFY(editor.CheckRows());
        // The item belongs to no model, so the caller owns it and the pointer frees it at the end
        // of the test.
        std::unique_ptr<QStandardItem> item(CClassSelectWidget::MakeDeleteButtonItem());
        QCOMPARE(item->data(RUZAR::struTreeViewData::FirstButtonTipRole).toString(), QString("Delete"));
        QVERIFY(item->data(RUZAR::struTreeViewData::FirstButtonPixmapRole).isValid());

        auto* table = editor.findChild<RUZAR::KWTableView*>("m_pClassList");
        const QModelIndex shift = editor.RowModel()->index(0, CClassSelectWidget::ColumnShift);
        QVERIFY(WindowDriver::ClickCell(table, shift));
        // The click must have opened an editor inside the shift cell. It is left open on purpose,
        // since locking has to deal with an edit in progress.
        QVERIFY(table->indexWidget(shift));
        editor.SetEditable(false);
        // Going read-only closes the open cell editor, hides the operation column and the button
        // area, and takes the delete picture out of the row's data, so that no way of editing
        // remains. Going back has to bring the column and the area back.
        QVERIFY(!table->indexWidget(shift));
        QVERIFY(table->isColumnHidden(CClassSelectWidget::ColumnOperation));
        QVERIFY(!editor.findChild<QWidget*>("wgtOperation")->isVisible());
        QVERIFY(!editor.RowModel()
                     ->index(0, CClassSelectWidget::ColumnOperation)
                     .data(RUZAR::struTreeViewData::FirstButtonPixmapRole)
                     .isValid());
        editor.SetEditable(true);
        QVERIFY(!table->isColumnHidden(CClassSelectWidget::ColumnOperation));
        QVERIFY(editor.findChild<QWidget*>("wgtOperation")->isVisible());
    }

    // The delegate form of the shift rows editing: dates as "yyyy-MM-dd", the shift as name and id.
    void shiftRowsDelegateEditsDatesAndShift()
    {
        QStandardItemModel model(1, 4);
        model.setData(model.index(0, 0), "2026-02-03");
        model.setData(model.index(0, 2), "W");
        model.setData(model.index(0, 2), QString::number(m_fixture.weekShift), ClassIdRole);
        CClassSelectEditDelegate delegate;
        QWidget parent;
        QStyleOptionViewItem option;
        // The editor has both a parent widget and a unique_ptr. That works because the pointer is
        // declared after the parent and is destroyed first, which takes the editor out of the
        // parent's children before the parent deletes them.
        std::unique_ptr<QWidget> date(delegate.createEditor(&parent, option, model.index(0, 0)));
        auto* calendar = qobject_cast<RUZAR::KWDateCalendar*>(date.get());
        QVERIFY(calendar);
        delegate.setEditorData(calendar, model.index(0, 0));
        QCOMPARE(calendar->GetDate(), QDate(2026, 2, 3));
        calendar->InitDate(QDateTime(QDate(2026, 2, 9), QTime(0, 0)));
        // The editor made for the first column is written to the second, so a value found there
        // can only come from the editor. The date changes from the 3rd to the 9th to tell the
        // picked value from the loaded one.
        delegate.setModelData(calendar, &model, model.index(0, 1));
        QCOMPARE(model.index(0, 1).data().toString(), QString("2026-02-09"));

        std::unique_ptr<QWidget> shift(delegate.createEditor(&parent, option, model.index(0, 2)));
        auto* combo = qobject_cast<CClassSelectComboBox*>(shift.get());
        QVERIFY(combo);
        // The combo box already shows the cell's shift on creation, without a call to
        // setEditorData.
        QCOMPARE(combo->currentText(), QString("W"));
        // The id is emptied first; otherwise the comparison below would pass even if setModelData
        // wrote nothing.
        model.setData(model.index(0, 2), QString(), ClassIdRole);
        delegate.setModelData(combo, &model, model.index(0, 2));
        QCOMPARE(model.index(0, 2).data(ClassIdRole).toString(), QString::number(m_fixture.weekShift));
        QCOMPARE(model.index(0, 2).data().toString(), QString("W"));
        // The fourth column has no editor, so the delegate must return null for it.
        QVERIFY(!delegate.createEditor(&parent, option, model.index(0, 3)));
    }

    // The older calendar cell marks rest days red and working days off blue in its corner.
    void olderCalendarCellMarksTheKindOfDay_data()
    {
        QTest::addColumn<QVariant>("kind");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("rest") << QVariant(0) << QColor(200, 5, 5);
        QTest::newRow("holiday") << QVariant(1) << QColor(200, 5, 5);
        QTest::newRow("working day off") << QVariant(2) << QColor(12, 85, 193);
        // An invalid QVariant means that the role is left unset. The expected colour is that of
        // the cell's background, checked at the top of each cell below, so no triangle may be
        // drawn.
        QTest::newRow("working day") << QVariant() << QColor(48, 53, 60);
    }
    void olderCalendarCellMarksTheKindOfDay()
    {
        QFETCH(QVariant, kind);
        QFETCH(QColor, corner);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), "12");
        model.setData(model.index(0, 0), true, CalendarInMonthRole);
        if (kind.isValid())
            model.setData(model.index(0, 0), kind, AttendanceCalendarItemDelegate::DayKindRole);
        AttendanceCalendarItemDelegate delegate;
        QImage image(120, 90, QImage::Format_RGB32);
        // Black is none of the expected colours, so a pixel the delegate did not paint cannot pass
        // by chance.
        image.fill(Qt::black);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.state = QStyle::State_Enabled;
        delegate.paint(&painter, option, model.index(0, 0));
        // The painter is ended before the pixels are read, so that all drawing has reached the
        // image.
        painter.end();
        QCOMPARE(QColor(image.pixel(112, 70)), corner);  // inside the triangle, clear of the letter
        QCOMPARE(QColor(image.pixel(60, 5)), QColor(48, 53, 60));
    }

    // A refused write inside a replace leaves every stored entry as it was.
    void replacingSchedulesIsAllOrNothing()
    {
        const uint32_t first = m_fixture.persons[3];
        const uint32_t refused = m_fixture.persons[4];
        // The entry carries no person; the persons come from the list passed beside it.
        PersonScheduleRecord entry;
        entry.shiftId = m_fixture.weekShift;
        entry.begin = ScheduleFixture::Day(QDate(2026, 1, 1));
        entry.end = ScheduleFixture::Day(QDate(2026, 6, 30));
        QCOMPARE(m_access->ReplacePersonSchedules({first}, {entry}), 0);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(m_dir.filePath("store.db")), &db), SQLITE_OK);
        // The condition lets every other person through, so the replace gets as far as real writes
        // and fails only for the second person.
        const QByteArray trigger =
            QString(
                "CREATE TRIGGER refuse BEFORE INSERT ON person_schedule WHEN NEW.person_id = %1 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(refused)
                .toUtf8();
        QCOMPARE(sqlite3_exec(db, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        entry.end = ScheduleFixture::Day(QDate(2026, 12, 31));
        // The accepted person is listed ahead of the refused one, so the failure can come after
        // that person's old entry is already gone. Only undoing the whole call brings it back.
        QVERIFY(m_access->ReplacePersonSchedules({first, refused}, {entry, entry}) != 0);
        std::vector<PersonScheduleRecord> stored;
        m_access->QueryPersonSchedule(first, stored);
        QCOMPARE(int(stored.size()), 1);
        // The refused call carried 31 December, so finding 30 June proves that the old entry
        // survived and not just that one entry exists.
        QCOMPARE(stored[0].end, ScheduleFixture::Day(QDate(2026, 6, 30)));
        sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    void departmentPanelStoresEveryRowAndReloadsOnReopening()
    {
        AttendanceDepSchdule panel(&m_page);
        // Without the animation the panel opens and closes at once, and no check has to wait for a
        // moving panel.
        panel.FloatDialog()->SetAnimationDuration(0);
        panel.SetManagers(m_access.get(), m_users.get());
        ScheduleInfo_t info;
        info.rows = {Row("2026-03-01", "2026-03-15", m_fixture.weekShift),
                     Row("2026-03-16", "2026-03-31", m_fixture.weekShift)};
        // Each run is one opening of the same panel object: reset, then exec, which blocks while
        // the callback works inside. The callback has to end with a click that closes the panel,
        // or exec would not return.
        auto run = [&](const std::function<void()>& inside) {
            panel.ResetPanel();
            WhileModal(inside, [&] { panel.exec(); });
        };
        run([&] {
            panel.Editor()->SetRows(info);
            QVERIFY(WindowDriver::ClickChild(panel.FloatDialog(), "m_pBtnOK"));  // no department clicked yet
            QCOMPARE(Notes(), QStringList{"Please at least choose one department!"});
            auto* tree = panel.FloatDialog()->findChild<DepTreeWidget*>("wgtDepTree");
            QVERIFY(tree);
            // The view shows the filter model, so the department's index in the source tree has to
            // be mapped to it before it can be clicked.
            QVERIFY(WindowDriver::ClickCell(
                tree->View(),
                tree->FilterModel()->mapFromSource(tree->TreeModel()->GetItem(m_fixture.staff)->index())));
            // Set again after the click, so that the save does not depend on what choosing a
            // department put into the editor.
            panel.Editor()->SetRows(info);
            QVERIFY(WindowDriver::ClickChild(panel.FloatDialog(), "m_pBtnOK"));
        });
        QCOMPARE(Notes().last(), QString("Apply Success!"));
        std::vector<DepartmentScheduleRecord> all;
        m_access->QueryDepartmentSchedule(all);
        int rows = 0;
        // Adds 1 for each entry of the department, since the query returns those of all
        // departments. Two are expected: the second row must not replace the first.
        for (const auto& entry : all) rows += entry.departmentId == m_fixture.staff;
        QCOMPARE(rows, 2);

        run([&] {
            QCOMPARE(panel.Editor()->RowCount(), 2);  // the remembered department's rows, not an empty editor
            // Queued ahead of the cancel click, so that a confirmation finds its answer at once; a
            // box waiting for input would hold up the callback.
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
            QVERIFY(WindowDriver::ClickChild(panel.FloatDialog(), "m_pBtnCancel"));
        });
        QVERIFY(panel.IsPanelHidden());
    }

    void personPanelAlwaysLoadsThePersonGiven()
    {
        const uint32_t person = m_fixture.persons[5];
        PersonScheduleRecord entry;
        entry.shiftId = m_fixture.weekShift;
        entry.begin = ScheduleFixture::Day(QDate(2026, 3, 1));
        entry.end = ScheduleFixture::Day(QDate(2026, 3, 31));
        // The entry is given twice so that this person has two rows. The person loaded first has
        // at most the one entry stored by calendarShowsTheMergedMonth, so a count of 2 cannot be
        // left over from there.
        QCOMPARE(m_access->ReplacePersonSchedules({person}, {entry, entry}), 0);
        CPersonShiftConfigWidget panel(&m_page);
        panel.SetManagers(m_users.get(), m_access.get());
        panel.SetPerson("P001", "Person 1", "Staff", m_fixture.persons[0]);
        // The same panel is given a second person with an empty number. What identifies a person
        // is the id in the last argument; a panel that took the empty number for "no person" would
        // keep the first one.
        panel.SetPerson(QString(), "Nameless", "Staff", person);  // no person number
        QCOMPARE(panel.Editor()->RowCount(), 2);
        AccessControlLogical::CodeVec persons;
        ScheduleInfo_t info;
        panel.GetSchedule(persons, info);
        // Saving must name the second person as well; right rows under the wrong id would
        // overwrite somebody else's schedule.
        QCOMPARE(persons, AccessControlLogical::CodeVec{std::to_string(person)});
    }

    void chooserResetForgetsTheKeyword()
    {
        CPersonChooseUI chooser;
        chooser.SetUserManager(m_users.get(), true, false);
        auto* search = chooser.findChild<RUZAR::KWSearchEdit*>("m_pSearchEdit");
        auto* combo = chooser.findChild<QWidget*>("cmbDeptSelect");
        QVERIFY(search && combo);
        // The department is chosen by raising the combo box's own signal, which spares the test
        // its popup list.
        QMetaObject::invokeMethod(combo, "SignalDepartChange", Q_ARG(ulong, m_fixture.staff));
        QCOMPARE(chooser.CandidateModel()->rowCount(), 65);
        // Shown before the search, as the keyword is entered through the real search field.
        QVERIFY(WindowDriver::Show(&chooser));
        QVERIFY(WindowDriver::Search(search, "P001"));
        QCOMPARE(chooser.CandidateModel()->rowCount(), 1);
        chooser.CandidateModel()->setData(chooser.CandidateModel()->index(0, 0), Qt::Checked,
                                          Qt::CheckStateRole);
        // One person is chosen, so that Reset has both a choice and a keyword to forget.
        QCOMPARE(chooser.ChosenCount(), 1);
        chooser.Reset();
        QCOMPARE(chooser.ChosenCount(), 0);
        // The list is loaded again for the same department. A keyword left in force would give 1
        // row here instead of 65, even with an empty selection.
        QMetaObject::invokeMethod(combo, "SignalDepartChange", Q_ARG(ulong, m_fixture.staff));
        QCOMPARE(chooser.CandidateModel()->rowCount(), 65);
    }

    // A date cell shows its picker; the next click writes the picked date into the cell and hides it.
    void scheduleDialogWritesPickedDates()
    {
        ScheduleDlg dialog;
        dialog.SetAccessControl(m_access.get());
        dialog.SetPersons({m_fixture.persons[10]});
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnAdd"));
        auto* table = dialog.findChild<QAbstractItemView*>("tableScheduleList");
        QVERIFY(table);
        // Finds the picker in use by its own hidden flag, since the dialog may keep pickers that
        // are not shown. Null means no date is being edited.
        const auto shownPicker = [&dialog]() -> RUZAR::KWDateCalendar* {
            for (RUZAR::KWDateCalendar* picker : dialog.findChildren<RUZAR::KWDateCalendar*>())
                if (!picker->isHidden()) return picker;
            return nullptr;
        };
        const QModelIndex shift = dialog.Model()->index(0, ScheduleDlg::ColumnShift);
        // Both date columns go through the same steps. The day depends on the column number, so
        // the two get different dates and a value written to the wrong cell would be noticed.
        for (int column : {int(ScheduleDlg::ColumnStart), int(ScheduleDlg::ColumnEnd)}) {
            const QModelIndex cell = dialog.Model()->index(0, column);
            QVERIFY(WindowDriver::ClickCell(table, cell));
            RUZAR::KWDateCalendar* picker = shownPicker();
            QVERIFY(picker);
            picker->SetDateTime(QDateTime(QDate(2026, 5, 4 + column), QTime(0, 0)));
            // Clicking the shift cell is what ends the edit; the date reaches the model only then,
            // and the picker hides.
            QVERIFY(WindowDriver::ClickCell(table, shift));
            QCOMPARE(cell.data().toString(), QDate(2026, 5, 4 + column).toString("yyyy-MM-dd"));
            QVERIFY(picker->isHidden());
        }
    }

    // A refused write keeps the dialog open with a message; a stored one refreshes and closes.
    void scheduleDialogChecksAndReportsRefusals()
    {
        const std::vector<uint32_t> persons{m_fixture.persons[10], m_fixture.persons[11]};
        ScheduleDlg dialog;
        dialog.SetAccessControl(m_access.get());
        dialog.SetPersons(persons);
        QSignalSpy refreshed(&dialog, &ScheduleDlg::SignalRefreshSchedule);
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnAdd"));
        // Read from the same fixed clock as the dialog's default, so the date cannot change
        // between adding the row and comparing it.
        const QString today = kwl::Clock::Today().toString("yyyy-MM-dd");
        QCOMPARE(dialog.Model()->index(0, ScheduleDlg::ColumnShift).data().toString(), QString("NULL"));
        QCOMPARE(dialog.Model()->index(0, ScheduleDlg::ColumnEnd).data().toString(), today);
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnOk"));
        QCOMPARE(Notes(), QStringList{"Please select class!"});
        // The shift id is written straight into the model under Qt::UserRole, in place of a choice
        // in the cell. The test is about saving, which needs the id.
        dialog.Model()->setData(dialog.Model()->index(0, ScheduleDlg::ColumnShift),
                                qulonglong(m_fixture.weekShift), Qt::UserRole);

        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(qPrintable(m_dir.filePath("store.db")), &db), SQLITE_OK);
        const QByteArray trigger =
            QString(
                "CREATE TRIGGER refuse BEFORE INSERT ON person_schedule WHEN NEW.person_id = %1 "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(persons[1])
                .toUtf8();
        QCOMPARE(sqlite3_exec(db, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnOk"));
        QCOMPARE(Notes().last(), QString("Apply Failed!"));
        // Rejected is also a dialog's result before it is closed, so this says that the dialog was
        // not accepted. The count of refresh signals shows that nobody was told to reload.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(refreshed.count(), 0);
        sqlite3_exec(db, "DROP TRIGGER refuse", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        // The same dialog with the same rows succeeds once the trigger is gone, so a failed save
        // must not use up or clear the input.
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnOk"));
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        for (uint32_t person : persons) {
            std::vector<PersonScheduleRecord> stored;
            m_access->QueryPersonSchedule(person, stored);
            // One entry each: the failed attempt left nothing behind for the first person that the
            // second attempt would add to.
            QCOMPARE(int(stored.size()), 1);
        }
    }

    void temporaryDialogLimitsAndOrdersPeriods()
    {
        // Builds a period with a single slot from whole hours, stored as milliseconds since
        // midnight, and returns the id of the new period.
        auto fixed = [this](const char* name, int from, int to) {
            PeriodInfo period;
            period.name = name;
            SubPeriod slot;
            slot.workBegin = from * ScheduleFixture::kHourMs;
            slot.workEnd = to * ScheduleFixture::kHourMs;
            period.subPeriods = {slot};
            return AttendanceSetDataManage::GetInstance(this)->AddPeriod(
                period);  // the cache writes the host
        };
        const int64_t morning = fixed("Morning", 8, 12);
        const int64_t afternoon = fixed("Afternoon", 13, 17);
        const int64_t touching = fixed("Noon", 12, 17);
        std::vector<int64_t> ids{afternoon, morning};
        QVERIFY(TemporaryScheduleDlg::ValidateIntervals(ids));
        // The call also sorts the ids in place by begin time: passed as 13:00, 8:00, they come
        // back with the 8:00 period first.
        QCOMPARE(ids, (std::vector<int64_t>{morning, afternoon}));
        ids = {morning, touching};
        // 8-12 and 12-17 meet at 12:00, and a shared end point already counts as an overlap.
        QVERIFY(!TemporaryScheduleDlg::ValidateIntervals(ids));

        TemporaryScheduleDlg dialog;
        dialog.LoadPeriods(m_access.get());
        dialog.SetPersonsAndDay({m_fixture.persons[12]}, ScheduleFixture::Day(QDate(2026, 3, 11)));
        for (const char* name : {"Morning", "Afternoon", "Noon"}) dialog.CheckPeriodByName(name);
        // Choosing a third period is allowed; the limit of two applies only when OK is pressed.
        QCOMPARE(dialog.ChosenModel()->rowCount(), 3);
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::ClickChild(&dialog, "btnOk"));
        // Morning and Noon also touch, but the only message is about the number, so the count is
        // checked before the times.
        QCOMPARE(Notes(), QStringList{"Cannot select more than two time interval!"});
    }

    // The header box chooses every person of the query, also those on pages not shown yet.
    void chooserHeaderBoxChoosesTheWholeQuery()
    {
        const uint32_t big = m_users->AddDepartment(1, "Big");
        QVector<CorvModel::_PERSON> list(250);
        for (int i = 0; i < list.size(); ++i) {
            // The numbers are padded to three digits, B001 to B250, so sorting them as text keeps
            // the numeric order.
            list[i].strPersonID = QString("B%1").arg(i + 1, 3, 10, QChar('0'));
            list[i].strName = QString("Big %1").arg(i + 1);
            list[i].uDepartmentID = big;
        }
        QCOMPARE(m_users->AddPersonInfoToDB(list, false), 0);
        CPersonChooseUI chooser;
        chooser.resize(695, 405);
        chooser.show();
        chooser.SetUserManager(m_users.get(), true, false);
        QMetaObject::invokeMethod(chooser.findChild<QWidget*>("cmbDeptSelect"), "SignalDepartChange",
                                  Q_ARG(ulong, big));
        // Of the 250 persons only the first page of 100 is listed after loading.
        QCOMPARE(chooser.CandidateModel()->rowCount(), 100);
        auto* table = chooser.findChild<RUZAR::KWTableView*>("tbvUnChoose");
        table->SetAllRowsChecked(true);
        // Awaited, since the choice covers 150 persons whose rows are not loaded and may arrive
        // later than the call returns.
        QTRY_COMPARE(chooser.ChosenCount(), 250);
        QTRY_COMPARE(chooser.findChild<QLabel*>("m_pLabSelect")->text(), QString("Selected(250)"));
        QVector<std::string> ids;
        chooser.GetSelectedPersonIds(ids);
        // The ids must be complete too, not only the counter, although most of them have no row in
        // the list yet.
        QCOMPARE(ids.size(), 250);
        // Scrolling to the end loads the next page, which takes the list from 100 to 200 rows. Row
        // 150 is on that page and has to arrive already checked.
        table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
        QTRY_COMPARE(chooser.CandidateModel()->rowCount(), 200);
        QCOMPARE(chooser.CandidateModel()->index(150, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(WindowDriver::Click(chooser.findChild<QPushButton*>("m_pBtnClean")));
        QTRY_COMPARE(chooser.findChild<QLabel*>("m_pLabSelect")->text(), QString("Selected(0)"));
        QCOMPARE(chooser.ChosenCount(), 0);
    }

    // Checking listed candidates by id chooses exactly those and marks the header box partly.
    void chooserChecksListedCandidates()
    {
        CPersonChooseUI chooser;
        chooser.resize(695, 405);
        chooser.show();
        chooser.SetUserManager(m_users.get(), true, false);
        QMetaObject::invokeMethod(chooser.findChild<QWidget*>("cmbDeptSelect"), "SignalDepartChange",
                                  Q_ARG(ulong, m_fixture.staff));
        QVERIFY(chooser.CandidateModel()->rowCount() > 3);
        const QString second = QString::number(m_fixture.persons[1]);
        const QString third = QString::number(m_fixture.persons[2]);
        QCOMPARE(chooser.FindCandidateRow(second), 1);
        QCOMPARE(chooser.FindCandidateRow("no such id"), -1);
        chooser.CheckCandidates({second, third});
        // Two of many rows are checked, so the header shows the middle state; fully checked would
        // claim the whole query.
        QCOMPARE(chooser.CandidateModel()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(),
                 int(Qt::PartiallyChecked));
        QTRY_COMPARE(chooser.ChosenCount(), 2);
        // Unchecks by row number: row 1 is the person found there above, which leaves just the
        // third person chosen.
        chooser.SetCandidateChecked(1, false);
        QTRY_COMPARE(chooser.ChosenCount(), 1);
        QCOMPARE(chooser.CurrentCandidateRow(), 0);  // the first row is current after loading
        QCOMPARE(chooser.CurrentCandidatePersonId(), QString::number(m_fixture.persons[0]));
    }

    // Counterpart of the GetInstance(this) call in initTestCase. It runs before the members are
    // destroyed, so the shared instance is released while the access manager it was given still
    // exists.
    void cleanupTestCase() { AttendanceSetDataManage::Release(this); }
};

QTEST_MAIN(TestScheduleWidgets)
#include "tst_ScheduleWidgets.moc"
