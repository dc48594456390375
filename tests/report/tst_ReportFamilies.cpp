// The lines of the Flexible Schedule, Absence, Attendance Process, Overtime Statistics and employee
// reports, built by the real page over in-memory person and definition stores.
#include <QImage>
#include <QtTest>
#include <map>

#include "Core/AttendanceSetDataManage.h"
#include "Engine/AttendanceDayResult.h"
#include "FakeAccessControl.h"
#include "FakeUserDataManager.h"
#include "FakeVaneManager.h"
#include "NCReport.h"
#include "NCReportOutput.h"
#include "RUZAR/KWMessageNotify.h"
#include "Registry/CResourceRegistry.h"
#include "ReportFieldCodec.h"
#include "Toleron/PictureFolder.h"
#include "Toleron/ReportFolder.h"
#include "UI/Report/AtdReportPreviewWindow.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Report/ReportIndex.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {

// Milliseconds, the unit of a period's workBegin and of a result's checkIn, both counted from
// midnight: 9 * kHour + 30 * kMinute is printed as 09:30.
const int64_t kHour = 3600000;
const int64_t kMinute = 60000;

// Leave sub-types and card numbers the fakes do not keep.
class Store : public FakeAccessControl {
public:
    // Only category 1 writes to out; for others the caller's map stays as it came in. The answer
    // is true either way, so an empty list reads as "nothing listed", not as a failed query.
    bool QueryLeaveType(int category, std::map<int, std::string>& out) override
    {
        // Counted before the category is looked at, so attendanceProcessKeepsTheRange sees each
        // query, also one that finds nothing.
        ++leaveTypeQueries;
        if (category == 1) out = {{4, "Sick Leave"}};
        return true;
    }
    int leaveTypeQueries = 0;
};

// Ann gets a card number, and the company records can be swapped by a test. The using line keeps
// the base overloads of GetPersonByID in sight, which the override below would otherwise hide.
class Users : public FakeUserDataManager {
public:
    using FakeUserDataManager::GetPersonByID;
    bool GetPersonByID(uint32_t personId, CorvModel::_PERSON& out) override
    {
        // The base result is dropped and the answer is true even for an unknown id, so a caller
        // has to look at uPersonCode, where 0 means that there is no such person.
        FakeUserDataManager::GetPersonByID(personId, out);
        // ann has to be set before persons are read: while it is 0 it equals the code of a person
        // who was not found, and that person would get the card.
        if (out.uPersonCode == ann) out.strCardNumber = "00A7";
        return true;
    }
    uint32_t GetPersonCode(const QString& number) override
    {
        // Only codes 1 to 3 are searched, enough for the one or two persons a test adds. A person
        // with a higher code would not be found by number.
        for (uint32_t code = 1; code <= 3; ++code) {
            CorvModel::_PERSON person;
            // The base version is called directly, since the search needs just the code and the
            // number, not the card added above.
            FakeUserDataManager::GetPersonByID(code, person);
            if (person.uPersonCode != 0 && person.strPersonID == number) return code;
        }
        return 0;
    }
    int QueryAllCompanyInfoFromDB(std::vector<CorvModel::_CompanyInfo>& out) override
    {
        // Null and empty differ: null falls back to the base records, while a pointer to an empty
        // vector answers with success and no record at all.
        if (!companies) return FakeUserDataManager::QueryAllCompanyInfoFromDB(out);
        out = *companies;
        return 0;
    }
    // Code of Ann as handed out by AddTestPerson; 0 until the Fixture has added her.
    uint32_t ann = 0;
    const std::vector<CorvModel::_CompanyInfo>* companies = nullptr;  // null: the default records
};

// Person 7 "Ann" in HQ\Sales, a day period 09:00-18:00 and a free period of 8.5 hours.
struct Fixture {
    // The stores, the manager and the registry stand before the page because members are destroyed
    // in reverse order: the page goes first, while all it was given still exists.
    Store store;
    Users users;
    FakeVaneManager vane;
    CResourceRegistry registry;
    AttendanceReport page;
    // Ids that AddPeriodInfo returned: one slot 09:00-18:00, the free period, and the period with
    // three slots.
    int64_t day = 0, free = 0, split = 0;

    Fixture()
    {
        PeriodInfo fixed;
        fixed.subPeriods.resize(1);
        fixed.subPeriods[0].workBegin = 9 * kHour;
        fixed.subPeriods[0].workEnd = 18 * kHour;
        fixed.subPeriods[0].hours = 8;
        day = store.AddPeriodInfo(fixed);
        PeriodInfo flexible;
        flexible.type = FreeAtten;
        // The same length in two units: 30600 seconds / 3600 = 8.5 hours. Change both together.
        flexible.freeInfo.workSystemSeconds = 30600;
        flexible.freeInfo.workingHours = 8.5;
        free = store.AddPeriodInfo(flexible);
        PeriodInfo three = fixed;
        // Both new slots start as copies of slot 0, and only the times set below differ. Slot 1
        // therefore keeps the end 18:00, which gives 09:00-18:00, 13:00-18:00 and 19:00-23:00, the
        // texts employeeShiftLines expects.
        three.subPeriods.resize(3, fixed.subPeriods[0]);
        three.subPeriods[1].workBegin = 13 * kHour;
        three.subPeriods[2].workBegin = 19 * kHour;
        three.subPeriods[2].workEnd = 23 * kHour;
        split = store.AddPeriodInfo(three);
        // Sales (11) hangs below HQ (10), and Ann is in Sales. The lines show the last part only,
        // "Sales", whether it comes from a result's path or from a person's department id.
        users.AddTestDepartment(10, 0, "HQ");
        users.AddTestDepartment(11, 10, "Sales");
        users.ann = users.AddTestPerson(11, "7", "Ann");
        Toleron::QSetReportDirPath(REPORT_DEFINITION_DIR);
        // The manager gets its stores and goes into the registry before Init, because the registry
        // is the one thing Init is given to find them with.
        vane.access = &store;
        vane.users = &users;
        registry.AddResource(&vane);
        page.Init(&registry);
        AttendanceSetDataManage* cache = AttendanceSetDataManage::GetInstance(&page);
        // The order matters: the cache needs its store before it can load, and it is loaded before
        // the page uses it. The three periods are in the store by then.
        cache->SetLogic(&store);
        std::vector<PeriodInfo> loaded;
        cache->GetAllPeriods(loaded);  // as the calculation does before every report
        page.SetPeriodCache(cache);
        // The whole of December 2026 with its last second, so an entry dated 2026-12-31 is inside
        // and one dated 2026-11-30 is outside.
        page.SetReportRange(QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                            QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    }

    // Result of one slot for Ann on 2026-12-01, a Tuesday. A time of 0 stands for a missing punch.
    // Minutes, absence and flags keep their defaults, and a test sets what it needs on the
    // returned copy.
    AttendanceDayResult Slot(int64_t period, uint32_t slot, int64_t in, int64_t out) const
    {
        AttendanceDayResult r;
        r.departmentPath = "Co\\HQ\\Sales";
        r.personId = users.ann;
        r.personNumber = "7";
        r.personName = "Ann";
        r.date = "2026-12-01";
        r.periodId = uint32_t(period);
        r.slotIndex = slot;
        r.checkIn = in;
        r.checkOut = out;
        return r;
    }
};

// Splits a line as the page's codec wrote it. A comma at the very end closes the last field and
// adds no empty one: the line ending in "00:00-23:59," has that text as its last field.
QStringList FieldsOf(const QString& line)
{
    return ReportFieldCodec::Split(line);
}

// A handling entry that starts at 09:30 local time on the given date and counts 2 hours. EndTime
// stays unset, so a test that wants an end derives it from BeginTime.
ProcessItem Entry(uint32_t person, const QString& date, uint32_t category, uint32_t subType)
{
    ProcessItem item;
    item.PersonId = person;
    item.HandleTime = date;
    item.Category = category;
    item.SubType = subType;
    item.BeginTime = QDateTime(QDate::fromString(date, "yyyy-MM-dd"), QTime(9, 30)).toMSecsSinceEpoch();
    item.Hours = 2;
    return item;
}

}  // namespace

// Each test, and each row of a _data table, makes its own Fixture, so persons, company records and
// entries set in one do not reach the next.
class TestReportFamilies : public QObject {
    Q_OBJECT
private slots:
    void transactionLinesByNumberText();
    void lateInAndEarlyOutLines();
    void companyNameFromTheHost();
    void flexibleScheduleTakesFreeDaysOnly();
    void absenceMergesTheDay();
    void overtimeListsEverySlotInEngineOrder();
    void processTypes_data();
    void processTypes();
    void attendanceProcessKeepsTheRange();
    void employeeDetailAndInformation();
    void employeeShiftLines();
    void periodTexts();
    void nothingToReport_data();
    void nothingToReport();
};

// Every punch gives a line with the person's number; lines go by number text, then time.
void TestReportFamilies::transactionLinesByNumberText()
{
    Fixture f;
    // The number "10" tells the two orders apart: as text it comes before "7", as a number after
    // it.
    const uint32_t ten = f.users.AddTestPerson(11, "10", "Ten");
    const int64_t nine = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).toMSecsSinceEpoch();
    std::vector<PunchRecordRow> punches(3);
    punches[0].personId = f.users.ann;
    punches[0].time = nine;
    // 999 is printed as "Face Recognition", while 25 further down has no text and leaves the field
    // empty.
    punches[0].eventCode = 999;
    punches[0].personName = "Ann";
    punches[1].personId = ten;
    punches[1].time = nine + kMinute;
    punches[1].eventCode = 25;
    punches[1].personName = "Ten";
    // The same person one minute earlier, placed after the later punch. The numbers are equal, so
    // only the comparison by time can put 09:00 before 09:01.
    punches[2] = punches[1];
    punches[2].time = nine;
    std::vector<TransactionRow> rows;
    f.page.BuildTransactionRows(punches, rows);
    QCOMPARE(rows.size(), size_t(3));
    // The punches carry no number; the row gets it from the person record found by personId.
    QCOMPARE((QStringList{rows[0].number, rows[1].number}), (QStringList{"7", "10"}));
    QCOMPARE(rows[1].time, nine + kMinute);  // input order until sorted
    // Building the rows does not sort them and the detail list follows the order it is given, so
    // the caller sorts in between.
    std::sort(rows.begin(), rows.end(), LessTransactionRow);
    const QStringList detail = f.page.BuildTransactionDetailList(rows);
    QCOMPARE(FieldsOf(detail[0]), (QStringList{"10", "Ten", "2026/12/01 09:00:00", ""}));  // code 25: no name
    QCOMPARE(FieldsOf(detail[1]).at(2), QString("2026/12/01 09:01:00"));
    QCOMPARE(FieldsOf(detail[2]), (QStringList{"7", "Ann", "2026/12/01 09:00:00", "Face Recognition"}));
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0)), end(QDate(2026, 12, 31), QTime(23, 59, 59));
    const QStringList header = FieldsOf(f.page.BuildTransactionHeaderList(begin, end).front());
    QCOMPARE(header.size(), 10);
    // The captions are fields 3 to 8 of the ten.
    QCOMPARE(header.mid(3, 6),
             (QStringList{"Employee ID", "Full Name", "Date", "Recode Type", "Checked By", "Approved By"}));
}

// Only late or early person-days are listed, each with the times that made it so and the card of
// the person with that number.
void TestReportFamilies::lateInAndEarlyOutLines()
{
    Fixture f;
    AttendanceDayResult late = f.Slot(f.day, 0, 9 * kHour + 30 * kMinute, 17 * kHour);
    // The minutes are set by hand, as no calculation runs here. The report prints them as hours:
    // 30 / 60 = 0.50 late and 60 / 60 = 1.00 early.
    late.lateMinutes = 30;
    late.earlyMinutes = 60;
    // Both minute fields keep their defaults, so this day must be missing from both lists.
    AttendanceDayResult onTime = f.Slot(f.day, 0, 9 * kHour, 18 * kHour);
    onTime.date = "2026-12-02";
    const std::vector<AttendanceDayResult> results{late, onTime};

    const QStringList lateIn = f.page.BuildLateInDetailList(results);
    QCOMPARE(lateIn.size(), 1);
    QStringList fields = FieldsOf(lateIn.front());
    // Thirteen captions come first, then nine values, so the values start at index 13.
    QCOMPARE(fields.size(), 13 + 9);
    QCOMPARE(fields.mid(7, 2), (QStringList{"Check-In", "Late-In"}));
    QCOMPARE(fields.mid(13, 6), (QStringList{"Sales", "Ann", "00A7", "7", "2026-12-01", "Tue"}));
    // The late report ends with the check-in and the late hours. The early report built from the
    // same result ends with the check-out and the early hours instead.
    QCOMPARE(fields.mid(20), (QStringList{"09:30", "0.50"}));

    const QStringList earlyOut = f.page.BuildEarlyOutDetailList(results);
    QCOMPARE(earlyOut.size(), 1);
    fields = FieldsOf(earlyOut.front());
    QCOMPARE(fields.mid(7, 2), (QStringList{"Check-Out", "Early-Out"}));
    QCOMPARE(fields.mid(20), (QStringList{"17:00", "1.00"}));

    QCOMPARE(FieldsOf(f.page.BuildLateInHeaderList().front()).mid(1, 1), QStringList{"Late In Report"});
    QCOMPARE(FieldsOf(f.page.BuildLateInHeaderList().front()).mid(6),
             (QStringList{"Total Quantity", "Total Late-In"}));
    QCOMPARE(FieldsOf(f.page.BuildEarlyOutHeaderList().front()).mid(6),
             (QStringList{"Total Quantity", "Total Early-Out"}));
}

// The company of a report is the host's first company record; without any record the name stays.
void TestReportFamilies::companyNameFromTheHost()
{
    Fixture f;
    f.page.resize(1200, 1000);
    QVERIFY(WindowDriver::Show(&f.page));
    auto* tile = f.page.findChild<QWidget*>(QString("tileReport%1").arg(ReportEmployeeInformation));
    // Opens the report by its tile and returns the company printed in it. A failure comes back as
    // text too, so QCOMPARE shows the reason in place of a name.
    auto companyOfReport = [&f, tile]() -> QString {
        // Cleared first, so that the texts joined below belong to this click alone.
        RUZAR::KWMessageNotify::ClearNotifications();
        // findChild gives null when there is no such tile, so rect is asked only of a tile that
        // exists.
        if (!WindowDriver::ClickAt(tile, tile ? tile->rect().center() : QPoint(), Qt::LeftButton, "the tile"))
            return QString("no tile to click");
        if (!f.page.PreviewWindow())
            return QString("no preview: ") + RUZAR::KWMessageNotify::NotificationTexts().join("|");
        return f.page.PreviewWindow()->report()->output()->table().company;
    };
    QCOMPARE(companyOfReport(), QString("Company"));  // by default, department 1's name
    const std::vector<CorvModel::_CompanyInfo> acme{{1, "Acme"}, {2, "Other"}};
    // Users keeps the pointer and does not copy the vector, so the vector has to live until the
    // last report of this test is built.
    f.users.companies = &acme;
    QCOMPARE(companyOfReport(), QString("Acme"));
    const std::vector<CorvModel::_CompanyInfo> none;
    f.users.companies = &none;
    // With an empty list the name does not fall back to "Company": the one read for the report
    // before stays.
    QCOMPARE(companyOfReport(), QString("Acme"));
    f.page.PreviewWindow()->close();
}

void TestReportFamilies::flexibleScheduleTakesFreeDaysOnly()
{
    Fixture f;
    // The check-out is smaller than the check-in because the slot ends on the next day: 2 hours up
    // to midnight and 6 after it make the 8.00 in the last field.
    AttendanceDayResult night = f.Slot(f.free, 0, 22 * kHour, 6 * kHour);
    night.crossMidnight = true;
    AttendanceDayResult absent = f.Slot(f.free, 0, 9 * kHour, 0);
    absent.date = "2026-12-02";
    absent.absenceHours = 8.5;
    // A result with a go-out time but neither check-in nor check-out. It belongs to the free
    // period and still gives no line.
    AttendanceDayResult goOut = f.Slot(f.free, 0, 0, 0);
    goOut.goOut = 10 * kHour;
    const QStringList detail = f.page.BuildFlexibleScheduleDetailList(
        {night, f.Slot(f.day, 0, 9 * kHour, 18 * kHour), absent, goOut});
    // Four results go in. The one of the fixed day period and the one with only a go-out time drop
    // out.
    QCOMPARE(detail.size(), 2);
    const QStringList first = FieldsOf(detail[0]);
    QCOMPARE(first.size(), 21);
    // Eleven captions precede the ten values. Field 17 holds the period's 8.5 regular hours, 19
    // the absence and 20 the time between the punches.
    QCOMPARE(first.mid(11), (QStringList{"7", "Ann", "Sales", "2026-12-01", "22:00", "06:00", "8.50", "0.00",
                                         "0.00", "8.00"}));
    const QStringList second = FieldsOf(detail[1]);
    QCOMPARE(second.at(17), QString("0.00"));  // regular hours are void on a day with absence
    QCOMPARE(second.at(19), QString("8.50"));
    QCOMPARE(second.at(20), QString("0.00"));  // no check-out
    QCOMPARE(FieldsOf(f.page.BuildFlexibleScheduleHeaderList().front()).size(), 6);
}

void TestReportFamilies::absenceMergesTheDay()
{
    Fixture f;
    // The first slot of the day has no absence but belongs to the same date, so it must neither
    // add a line nor change the sum.
    AttendanceDayResult morning = f.Slot(f.split, 0, 9 * kHour, 12 * kHour);
    AttendanceDayResult afternoon = f.Slot(f.split, 1, 0, 0);
    afternoon.absenceHours = 2.5;
    AttendanceDayResult evening = f.Slot(f.split, 2, 0, 0);
    evening.absenceHours = 1;
    // Another date without absence, which must not be listed.
    AttendanceDayResult present = f.Slot(f.day, 0, 9 * kHour, 18 * kHour);
    present.date = "2026-12-02";
    const QStringList detail = f.page.BuildAbsenceDetailList({morning, afternoon, evening, present});
    QCOMPARE(detail.size(), 1);
    const QStringList fields = FieldsOf(detail.front());
    QCOMPARE(fields.size(), 20);
    QCOMPARE(fields.at(0), QString("Department"));
    QCOMPARE(fields.mid(12, 6), (QStringList{"Sales", "Ann", "00A7", "7", "2026-12-01", "Tue"}));
    // One line for the three slots of the day: 0 + 2.5 + 1 = 3.50.
    QCOMPARE(fields.at(19), QString("3.50"));
    const QStringList header = FieldsOf(f.page.BuildAbsenceHeaderList().front());
    QCOMPARE(header.mid(6), (QStringList{"Total Quantity", "Total Absence"}));
}

void TestReportFamilies::overtimeListsEverySlotInEngineOrder()
{
    Fixture f;
    AttendanceDayResult first = f.Slot(f.split, 0, 9 * kHour, 12 * kHour);
    // 90 minutes are printed as 1.50 hours. Level 0 is a real level, shown as "Overtime Level 1";
    // the third slot sets no level and shows "No Record".
    first.overtimeMinutes = 90;
    first.overtimeLevel = 0;
    AttendanceDayResult second = f.Slot(f.split, 1, 13 * kHour, 18 * kHour);
    AttendanceDayResult third = f.Slot(f.split, 2, 19 * kHour, 23 * kHour);
    third.overtimeMinutes = 30;
    AttendanceDayResult other = f.Slot(f.day, 0, 9 * kHour, 20 * kHour);
    // The number "10" would come first if lines were sorted by number text. It stays last, which
    // shows that the input order is kept.
    other.personNumber = "10";
    other.personId = 99;  // no such person: no card number
    other.overtimeMinutes = 120;
    other.overtimeLevel = 2;
    const QStringList detail = f.page.BuildOvertimeStatisticsDetailList({first, second, third, other});
    // Slots are not merged: the first and the third have the same date and keep a line each. Only
    // the slot without overtime is left out.
    QCOMPARE(detail.size(), 3);
    QCOMPARE(FieldsOf(detail[0]).mid(8), (QStringList{"Sales", "Ann", "00A7", "7", "2026-12-01", "1.50",
                                                      "Overtime Level", "Overtime Level 1"}));
    QCOMPARE(FieldsOf(detail[1]).mid(13), (QStringList{"0.50", "Overtime Level", "No Record"}));
    // A missing card number is printed as one blank, not as an empty field.
    QCOMPARE(FieldsOf(detail[2]).mid(10, 2), (QStringList{" ", "10"}));
}

// QtTest runs processTypes once for each row. The values must have exactly the column types, hence
// 0u for the uint category and a plain int for the sub-type.
void TestReportFamilies::processTypes_data()
{
    QTest::addColumn<uint>("category");
    QTest::addColumn<int>("subType");
    QTest::addColumn<QString>("text");
    QTest::newRow("sign-in correction") << 0u << 0 << "Change Check(Sign in)";
    QTest::newRow("sign-out correction") << 0u << 1 << "Change Check(Sign out)";
    QTest::newRow("both") << 0u << 2 << "Change Check(Sign in/Sign out)";
    // Category 1 takes the name from the store's list, which holds only sub-type 4. Sub-type 5 in
    // the next row is not in it and becomes "Unknown".
    QTest::newRow("listed day off") << 1u << 4 << "DayOff(Sick Leave)";
    QTest::newRow("deleted sub-type") << 1u << 5 << "Unknown";
    // The query succeeds but fills nothing for category 2, so the same sub-type 4 has no name
    // here.
    QTest::newRow("travel, none listed") << 2u << 4 << "Unknown";
    QTest::newRow("go-out correction") << 4u << 0 << "Unknown";
}

void TestReportFamilies::processTypes()
{
    QFETCH(uint, category);
    QFETCH(int, subType);
    QFETCH(QString, text);
    Fixture f;
    QCOMPARE(f.page.FormatProcessType(category, subType), text);
}

void TestReportFamilies::attendanceProcessKeepsTheRange()
{
    Fixture f;
    const uint32_t ann = f.users.ann;
    // Dated on the last day of the range, so it is kept. Its missing end is printed as "0.0".
    ProcessItem noEnd = Entry(ann, "2026-12-31", 0, 0);
    ProcessItem before = Entry(ann, "2026-11-30", 1, 4);
    before.EndTime = before.BeginTime + 48 * kHour;  // lasts into the range, but begins before it
    // The date is inside the range, but no person has the id 99, so the entry is dropped.
    ProcessItem stranger = Entry(99, "2026-12-05", 1, 4);
    ProcessItem leave = Entry(ann, "2026-12-10", 1, 4);
    // 09:30 plus 2:15 gives the end 11:45 expected below.
    leave.EndTime = leave.BeginTime + 2 * kHour + 15 * kMinute;
    // Five entries, of which two remain. The one with the empty date cannot be placed in the range
    // and is dropped too.
    f.page.SetProcessItems({noEnd, before, Entry(ann, "", 0, 1), stranger, leave});
    f.page.CreateAttendanceProcessReport();
    QVERIFY(f.page.PreviewWindow());
    // A reference into the preview's report, so the window is closed only after the last check.
    const ReportTable& table = f.page.PreviewWindow()->report()->output()->table();
    QCOMPARE(table.captions, (QStringList{"Department", "Employee ID", "Full Name", "Date", "Start Time",
                                          "End Time", "Type", "Range"}));
    QCOMPARE(table.rows.size(),
             size_t(3));  // the two entries of Ann in the range, and her department's total
    // December 31 stands before December 10: the entries keep the order in which they were set and
    // are not sorted by date.
    QCOMPARE(table.rows[0].cells, (QStringList{"Sales", "7", "Ann", "2026-12-31", " 09:30:00", "0.0",
                                               "Change Check(Sign in)", "2.00"}));
    QCOMPARE(table.rows[1].cells.mid(4, 3), (QStringList{" 09:30:00", " 11:45:00", "DayOff(Sick Leave)"}));
    QCOMPARE(table.rows[2].kind, ReportRow::GroupTotal);
    QCOMPARE(table.rows[2].cells.at(0), QString("Sales"));
    // The total row counts the entries in the date column.
    QCOMPARE(table.rows[2].cells.at(3), QString("2"));
    // The sum uses the entries' Hours, 2 + 2. The 2:15 between start and end of the leave does not
    // enter it.
    QCOMPARE(table.rows[2].cells.at(7), QString("4.00"));
    // The correction of category 0 gets its text without asking the store, so the leave causes the
    // only query.
    QCOMPARE(f.store.leaveTypeQueries, 1);  // once per category and report
    f.page.PreviewWindow()->close();
}

void TestReportFamilies::employeeDetailAndInformation()
{
    Fixture f;
    CorvModel::_PERSON ann;
    // Read through the override in Users, so the copy already carries the card number.
    f.users.GetPersonByID(f.users.ann, ann);
    ann.strPhone = "555-0107";
    // 1 is printed as "Female"; Bob keeps the default and is printed as "male".
    ann.iSex = 1;
    ann.dtBirthDay = QDate();
    ann.dtPerformanceTime = QDateTime(QDate(2020, 3, 1), QTime(0, 0));
    // Only the part before the bar is the file name, so the line must end in ann.png.
    ann.strPhoto = "ann.png|front";
    // Bob is never added to the store. The lists are built from the records passed in, and the
    // store only supplies the name of department 11.
    CorvModel::_PERSON bob;
    bob.uPersonCode = 2;
    bob.strPersonID = "2";
    bob.strName = "Bob";
    bob.uDepartmentID = 11;
    bob.strPhoto = "../../secret.png";
    std::vector<CorvModel::_PERSON> persons{ann, bob};
    std::stable_sort(persons.begin(), persons.end(), AttendanceReport::LessPersonByDepartment);
    QCOMPARE(persons.front().strName, QString("Bob"));  // same department: by number text
    const QString photos = Toleron::QGetPictureDirPath() + "/PersonPic/";

    // The unsorted pair goes in, and the lines come out in that order with Ann first.
    const QStringList detail = f.page.BuildEmployeeDetailDetailList({ann, bob});
    const QStringList fields = FieldsOf(detail.front());
    QCOMPARE(fields.size(), 23);
    QCOMPARE(fields.at(10), QString("Mobile Phone"));
    // Eleven captions, then twelve values. Missing data such as the invalid birthday gives an
    // empty field here, while the information list below prints a blank for it.
    QCOMPARE(fields.mid(11), (QStringList{"555-0107", "7", "Ann", "Sales", "", "", "", "Female", "2020/03/01",
                                          "", "00A7", photos + "ann.png"}));
    QCOMPARE(FieldsOf(detail.back()).at(18), QString("male"));
    QCOMPARE(FieldsOf(detail.back()).at(22), photos);  // a name leaving the photo folder shows none

    const QStringList information = f.page.BuildEmployeeInformationDetailList({ann});
    QCOMPARE(FieldsOf(information.front()), (QStringList{"Ann", "2020/03/01", " ", "Female", " ", "Sales"}));
    QCOMPARE(FieldsOf(f.page.BuildEmployeeInformationHeaderList().front()).size(), 11);
    QCOMPARE(FieldsOf(f.page.BuildEmployeeDetailHeaderList().front()).size(), 5);
}

void TestReportFamilies::employeeShiftLines()
{
    Fixture f;
    // Period id 0 means that no shift is assigned. The line then has a blank in field 13 and the
    // all-day text 00:00-23:59 at its end.
    AttendanceDayResult rest = f.Slot(0, 0, 0, 0);
    AttendanceDayResult a = f.Slot(f.split, 0, 9 * kHour, 12 * kHour);
    a.date = "2026-12-02";
    // Only the first slot carries the flag, and that is enough for the line of the whole day to
    // show the handling.
    a.handled = true;
    AttendanceDayResult b = f.Slot(f.split, 1, 13 * kHour, 0);
    b.date = a.date;
    AttendanceDayResult c = f.Slot(f.split, 2, 19 * kHour, 23 * kHour);
    c.date = a.date;
    AttendanceDayResult handledUnknown = f.Slot(f.day, 0, 9 * kHour, 18 * kHour);
    handledUnknown.date = "2026-12-03";
    handledUnknown.handled = true;
    // Two entries fall on December 2. The line shows "Travel" from the first of them, and the sick
    // leave adds nothing.
    const std::vector<ProcessItem> items{Entry(f.users.ann, "2026-12-02", 2, 0),
                                         Entry(f.users.ann, "2026-12-02", 1, 4),
                                         Entry(f.users.ann, "2026-12-03", 4, 0)};
    // Five slot results on three dates give three lines.
    const QStringList detail = f.page.BuildEmployeeShiftDetailList({rest, a, b, c, handledUnknown}, items);
    QCOMPARE(detail.size(), 3);
    QVERIFY(detail[0].endsWith("00:00-23:59,"));
    QCOMPARE(FieldsOf(detail[0]).mid(8),
             (QStringList{"Sales", "Ann", "00A7", "7", "2026-12-01", " ", "  ", "0.00-0.00", "00:00-23:59"}));
    QVERIFY(detail[1].endsWith(", "));
    // A bar joins the first two slots and a line break comes before the third, in the planned
    // times as in the punches. The missing check-out of slot 1 is printed as 0.00.
    QCOMPARE(FieldsOf(detail[1]).mid(13), (QStringList{"09:00-18:00|13:00-18:00\n19:00-23:00", "Travel",
                                                       "09:00-12:00|13:00-0.00\n19:00-23:00", " "}));
    QCOMPARE(FieldsOf(detail[2]).at(14), QString("Unknown"));
}

void TestReportFamilies::periodTexts()
{
    Fixture f;
    // Three cases: id 0 has a fixed all-day text, a free period shows its length instead of times,
    // and an id the cache does not know gives an empty text.
    QCOMPARE(f.page.GetPeriodText(0), QString("00:00-23:59"));
    QCOMPARE(f.page.GetPeriodText(f.free), QString("8.5 hours"));
    QCOMPARE(f.page.GetPeriodText(12345), QString());
}

void TestReportFamilies::nothingToReport_data()
{
    // The messages are compared letter by letter, so these texts follow the page's wording
    // exactly.
    const char* const noRecord = "Get any attendance recode, please check choose data.";
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("message");
    QTest::newRow("transactions") << int(ReportTransactionRt) << noRecord;
    QTest::newRow("device state") << int(ReportDeviceAttendanceStateSummary) << noRecord;
    QTest::newRow("daily total") << int(ReportDailyTotal) << noRecord;
    QTest::newRow("time card") << int(ReportTimeCard) << noRecord;
    QTest::newRow("total time card") << int(ReportTotalTimeCard) << noRecord;
    QTest::newRow("time summary") << int(ReportTimeSummary)
                                  << "No time summary recode, please check database.";
    QTest::newRow("time card list") << int(ReportTimeCardList) << noRecord;
    QTest::newRow("daily attendance") << int(ReportDailyAttendance) << noRecord;
    QTest::newRow("monthly summary") << int(ReportMonthlySummary) << noRecord;
    QTest::newRow("attendance card") << int(ReportAttendanceCard) << noRecord;
    QTest::newRow("flexible schedule")
        << int(ReportFlexibleSchedule) << "No any flexibleSchedule recode, please choose report data.";
    QTest::newRow("early-out") << int(ReportEarlyOut) << noRecord;
    QTest::newRow("late-in") << int(ReportLateIn) << noRecord;
    QTest::newRow("absence") << int(ReportAbsence) << noRecord;
    QTest::newRow("attendance process")
        << int(ReportAttendanceProcess) << "No attendance processing recode, please check database.";
    QTest::newRow("overtime") << int(ReportOvertimeStatistics)
                              << "No any work overtime recode, please check choose data.";
    QTest::newRow("employee shift") << int(ReportEmployeeShift)
                                    << "No any employee shift recode, please check database.";
}

// Without punches, day results, statistics or entries each report says so and opens no preview.
void TestReportFamilies::nothingToReport()
{
    using Builder = void (AttendanceReport::*)();
    // Maps the report index of a data row to the page method that builds it. A new row needs an
    // entry here as well, since at() throws for an unknown index.
    const std::map<int, Builder> builders = {
        {ReportTransactionRt, &AttendanceReport::CreateTransactionReport},
        {ReportDeviceAttendanceStateSummary, &AttendanceReport::CreateDeviceAttendanceStateSummaryReport},
        {ReportDailyTotal, &AttendanceReport::CreateDailyTotalReport},
        {ReportTimeCard, &AttendanceReport::CreateTimeCardReport},
        {ReportTotalTimeCard, &AttendanceReport::CreateTotalTimeCardReport},
        {ReportTimeSummary, &AttendanceReport::CreateTimeSummaryReport},
        {ReportTimeCardList, &AttendanceReport::CreateTimeCardListReport},
        {ReportDailyAttendance, &AttendanceReport::CreateDailyAttendanceReport},
        {ReportMonthlySummary, &AttendanceReport::CreateMonthlySummaryReport},
        {ReportAttendanceCard, &AttendanceReport::CreateAttendanceCardReport},
        {ReportFlexibleSchedule, &AttendanceReport::CreateFlexibleScheduleReport},
        {ReportEarlyOut, &AttendanceReport::CreateEarlyOutReport},
        {ReportLateIn, &AttendanceReport::CreateLateInReport},
        {ReportAbsence, &AttendanceReport::CreateAbsenceReport},
        {ReportAttendanceProcess, &AttendanceReport::CreateAttendanceProcessReport},
        {ReportOvertimeStatistics, &AttendanceReport::CreateOvertimeStatisticsReport},
        {ReportEmployeeShift, &AttendanceReport::CreateEmployeeShiftReport}};
    QFETCH(int, report);
    QFETCH(QString, message);
    Fixture f;
    // The list of entries is not empty, so the attendance process report has to find out by the
    // range that nothing is left.
    f.page.SetProcessItems({Entry(f.users.ann, "2026-11-30", 0, 0)});  // before the range
    RUZAR::KWMessageNotify::ClearNotifications();
    (f.page.*builders.at(report))();
    // Compared with a list of one, so a second message fails the test as well.
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{message});
    QVERIFY(!f.page.PreviewWindow());
}

QTEST_MAIN(TestReportFamilies)
#include "tst_ReportFamilies.moc"
