// The exception, processing, overtime and employee reports' benchmark: each report's lines for N
// persons over 31 days (N = 1,000 and 20,000), then the engine's layout of them. Host look-ups go
// to in-memory stores indexed by id, so that the figures are the report code's own. Prints
// "name: value" lines; "ratio" is the cost a person at 20,000 over the cost a person at 1,000.
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceDayResult.h"
#include "FakeAccessControl.h"
#include "FakeVaneManager.h"
#include "FixtureTexts.h"
#include "NCReport.h"
#include "Registry/CResourceRegistry.h"
#include "ReportBenchOptions.h"
#include "UI/Report/AttendanceReport.h"
#include "app/HeapPolicy.h"

namespace {

// December 2026 has 31 days, so rows counted from the first of that month fill the range main
// gives the page. Changing this value means changing the dates in MakeData and SetReportRange with
// it.
const int kDays = 31;
const int kDepartments = 20;
const int64_t kHour = 3600000;

// Persons and departments by id.
class BenchUsers : public CorvModel::ACSUserDataManager {
public:
    // Ids run from 1 to the number of persons without gaps. All depends on that, since it looks up
    // each id up to the size of the store.
    void Fill(int persons)
    {
        m_persons.clear();
        for (uint32_t p = 1; p <= uint32_t(persons); ++p) {
            CorvModel::_PERSON person;
            person.uPersonCode = p;
            person.strPersonID = QString::number(p);
            person.strName = QString("Person %1").arg(p);
            // The remainder spreads persons over departments 10 to 29: person 1 is in 11, person
            // 19 in 29 and person 20 in 10. MakeData repeats this formula for the department text,
            // so the two must change together.
            person.uDepartmentID = 10 + p % kDepartments;
            person.strCardNumber = QString("C%1").arg(p, 8, 10, QChar('0'));
            person.strPhone = "555-0100";
            person.strPhoto = QString("p%1.png").arg(p);
            m_persons.insert(p, person);
        }
    }
    using ACSUserDataManager::GetPersonByID;
    // An unknown id also gets true, with out left as the caller passed it, so the return value
    // does not tell a miss from a hit.
    bool GetPersonByID(uint32_t personId, CorvModel::_PERSON& out) override
    {
        const auto found = m_persons.constFind(personId);
        if (found != m_persons.constEnd()) out = found.value();
        return true;
    }
    int QueryPersonInfoFromDBEx(const CorvModel::_PERSON&, CorvModel::QUERYPERSONDB_TYPE_e, int,
                                std::vector<CorvModel::_PERSON>&) override
    {
        return 0;
    }
    bool CheckPersonIsExist(uint32_t) override { return false; }
    int GetPersonDepSzie(uint32_t) override { return 0; }
    int GetAllPersonCount() override { return m_persons.size(); }
    bool GetDepartmentByDepID(uint32_t departmentId, CorvModel::_DepartmentnodeInfo& out) override
    {
        // Filling two levels is enough for ChangeDepStuToString, which joins just these.
        // Department 15 becomes "Company\Department 15", the same text that MakeData puts into
        // departmentPath.
        out.strLevelName[0] = "Company";
        out.strLevelName[1] = QString("Department %1").arg(departmentId);
        return true;
    }
    QString ChangeDepStuToString(const CorvModel::_DepartmentnodeInfo& record) override
    {
        return record.strLevelName[0] + "\\" + record.strLevelName[1];
    }
    bool GetChildDepIDByDepID(uint32_t, std::vector<uint32_t>&) override { return true; }
    bool GetMapDepartmentInfo(std::map<uint32_t, CorvModel::_DepartmentnodeInfo>&) override { return true; }
    bool GetAllDepartmentID(std::vector<uint32_t>&) override { return true; }
    uint32_t AddDepartment(uint32_t, const QString&) override { return 0; }
    bool ModifyDepartment(uint32_t, const QString&) override { return false; }
    bool DeleteDepartment(uint32_t) override { return false; }

    // Walks the ids upwards instead of iterating the hash, whose order is arbitrary. The persons
    // thus come in the same order in each run, which keeps a digest of rows built from them
    // comparable.
    std::vector<CorvModel::_PERSON> All() const
    {
        std::vector<CorvModel::_PERSON> out;
        for (uint32_t p = 1; p <= uint32_t(m_persons.size()); ++p) out.push_back(m_persons.value(p));
        return out;
    }

private:
    QHash<uint32_t, CorvModel::_PERSON> m_persons;
};

// Gives one leave type whatever category is asked for. Its id 1 is the SubType that MakeData puts
// into each processing item, so a look-up of that id in the map finds a name.
class BenchStore : public FakeAccessControl {
public:
    bool QueryLeaveType(int category, std::map<int, std::string>& out) override
    {
        out = {{1, "Annual"}};
        return true;
    }
};

// The results and items run in step: index (p - 1) * 31 + d holds person p on day d in both
// vectors, so person 2 starts at index 31.
struct Data {
    std::vector<Horalux::AttendanceDayResult> results;
    std::vector<Horalux::ProcessItem> items;
    std::vector<CorvModel::_PERSON> persons;
};

// Every person works the day period on every day, a free period on every fifth, is absent on
// every seventh, does overtime on every third and has one processing entry a day.
Data MakeData(int persons, int64_t dayPeriod, int64_t freePeriod, BenchUsers& users)
{
    Data data;
    users.Fill(persons);
    data.persons = users.All();
    const QDate first(2026, 12, 1);
    FixtureTexts texts(first, kDays);
    // For 20,000 persons this is 620,000 elements in each vector, reserved at once so that
    // push_back never has to move the rows already built.
    data.results.reserve(size_t(persons) * kDays);
    data.items.reserve(size_t(persons) * kDays);
    for (int p = 1; p <= persons; ++p) {
        // The texts of a person are built once, outside the day loop. QString shares its buffer on
        // copy, so the 31 rows of a person do not each hold their own characters.
        const QString number = QString::number(p);
        const QString name = QString("Person %1").arg(p);
        const QString& department =
            texts.Shared(QString("Company\\Department %1").arg(10 + p % kDepartments));
        for (int d = 0; d < kDays; ++d) {
            Horalux::AttendanceDayResult r;
            r.personId = p;
            r.personNumber = number;
            r.personName = name;
            r.departmentPath = department;
            r.date = texts.Day(d);
            // Days 0, 5, 10 and so on to 30 take the free period, which makes 7 of the 31; the
            // other 24 take the day period.
            r.periodId = uint32_t(d % 5 == 0 ? freePeriod : dayPeriod);
            // The punches equal the bounds main sets for the day period, 32,400,000 and 64,800,000
            // ms.
            r.checkIn = 9 * kHour;
            r.checkOut = 18 * kHour;
            // Days 0, 7, 14, 21 and 28 carry 8 hours each, 40 hours a person in the month.
            r.absenceHours = d % 7 == 0 ? 8.0 : 0.0;
            r.overtimeMinutes = d % 3 == 0 ? 45 : 0;
            // Level 0 goes with the 45 minutes of overtime, so a day without overtime needs -1 to
            // be told apart from it. Eleven days, 0 to 30 in steps of three, have overtime.
            r.overtimeLevel = d % 3 == 0 ? 0 : -1;
            r.handled = true;
            data.results.push_back(r);
            Horalux::ProcessItem item;
            item.PersonId = uint32_t(p);
            item.HandleTime = r.date;
            // The categories go round 0, 1, 2, 3 by day, so each person has items of all four.
            item.Category = uint32_t(d % 4);
            item.SubType = 1;
            // The time is nine o'clock local time on the same day that HandleTime holds as text,
            // so the two fields agree.
            item.BeginTime = QDateTime(first.addDays(d), QTime(9, 0)).toMSecsSinceEpoch();
            item.Hours = 1;
            data.items.push_back(item);
        }
    }
    return data;
}

// One entry of the benchmark table. The name both selects the report on the command line and
// starts its output keys. The two list ids are what the engine gets the string lists under, and
// their spelling differs by template: baseInfo, basicInfo or BasicInfo.
struct Report {
    const char* name;
    const char* file;
    const char* headerList;
    const char* detailList;
    std::function<QStringList(Horalux::AttendanceReport&)> header;
    std::function<QStringList(Horalux::AttendanceReport&, const Data&)> detail;
};

// Returns the time since the timer was last started and restarts it, so that successive calls
// measure successive phases. The timer must already be running at the first call.
double Seconds(QElapsedTimer& timer)
{
    const double seconds = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    HoraluxHost::ApplyHeapPolicy();  // as the program does
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set before that. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchStore store;
    PeriodInfo day;
    day.subPeriods.resize(1);
    day.subPeriods[0].workBegin = 9 * kHour;
    day.subPeriods[0].workEnd = 18 * kHour;
    day.subPeriods[0].hours = 8;
    // The store hands out the period ids. They are kept because the rows made later must refer to
    // periods that exist in this store.
    const int64_t dayPeriod = store.AddPeriodInfo(day);
    PeriodInfo flexible;
    flexible.type = FreeAtten;
    // This field counts seconds, 28,800 here, while workingHours beside it counts hours.
    flexible.freeInfo.workSystemSeconds = 8 * 3600;
    flexible.freeInfo.workingHours = 8;
    const int64_t freePeriod = store.AddPeriodInfo(flexible);
    BenchUsers users;
    FakeVaneManager vane;
    vane.access = &store;
    vane.users = &users;
    Horalux::CResourceRegistry registry;
    registry.AddResource(&vane);
    Horalux::AttendanceReport page;
    page.Init(&registry);
    Horalux::AttendanceSetDataManage* cache = Horalux::AttendanceSetDataManage::GetInstance(&page);
    // The cache gets its store before it is asked for periods, and both periods are already stored
    // by then. The list it returns is not used afterwards.
    cache->SetLogic(&store);
    std::vector<PeriodInfo> loaded;
    cache->GetAllPeriods(loaded);
    page.SetPeriodCache(cache);
    page.SetReportRange(QDateTime(QDate(2026, 12, 1), QTime(0, 0)),
                        QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));

    using Page = Horalux::AttendanceReport;
    // The lambdas give reports with different inputs one signature: some take the day results,
    // some the persons, and others two of the vectors together. A new report needs an entry here
    // and no change to the loop below.
    const std::vector<Report> reports = {
        {"flexible_schedule", "flexibleSchedule.ncr", "baseInfo", "flexibleScheduleInfo",
         [](Page& p) { return p.BuildFlexibleScheduleHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildFlexibleScheduleDetailList(d.results); }},
        {"absence", "absence.ncr", "baseInfo", "absence", [](Page& p) { return p.BuildAbsenceHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildAbsenceDetailList(d.results); }},
        {"attendance_process", "exception.ncr", "basicInfo", "detailInfo",
         [](Page& p) { return p.BuildAttendanceProcessHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildAttendanceProcessDetailList(d.persons, d.items); }},
        {"overtime_statistics", "overtime.ncr", "baseInfo", "detailInfo",
         [](Page& p) { return p.BuildOvertimeStatisticsHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildOvertimeStatisticsDetailList(d.results); }},
        {"employee_detail", "employee.ncr", "basicInfo", "detailInfo",
         [](Page& p) { return p.BuildEmployeeDetailHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildEmployeeDetailDetailList(d.persons); }},
        {"employee_information", "employeeInformation.ncr", "basicInfo", "detailInfo",
         [](Page& p) { return p.BuildEmployeeInformationHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildEmployeeInformationDetailList(d.persons); }},
        {"employee_shift", "employeeShift.ncr", "BasicInfo", "Shift",
         [](Page& p) { return p.BuildEmployeeShiftHeaderList(); },
         [](Page& p, const Data& d) { return p.BuildEmployeeShiftDetailList(d.results, d.items); }},
    };
    // "horalux-report-families-bench [NAME] --persons N" times that report (each without a name) at N
    // persons; without --persons both sizes in turns, each in a process of its own.
    const ReportBenchOptions options = ReportBenchOptions::Parse(argc, argv);
    // The parent process returns here before it builds rows, so it holds no benchmark data while
    // its children are timed.
    if (options.inTurns) {
        QStringList all;
        for (const Report& report : reports) all << report.name;
        return RunReportsInTurns(QCoreApplication::applicationFilePath(),
                                 options.only.isEmpty() ? all : QStringList{options.only});
    }
    // Just the first size is timed in this process, and front() needs the list to hold at least
    // one.
    const int persons = options.sizes.front();
    // The data is built once, outside the timed part, and passed on as const, so each report works
    // from the same rows.
    const Data data = MakeData(persons, dayPeriod, freePeriod, users);
    for (const Report& report : reports) {
        if (!options.Runs(report.name)) continue;
        // These live outside the lambda because it returns nothing but timings. Each call
        // overwrites them, so the printed values are those of the last one.
        int lines = 0, pages = 0;
        QString digest;
        const ReportFigures figures = TimeRuns([&] {
            ReportSample sample;
            QElapsedTimer timer;
            timer.start();
            const QStringList header = report.header(page);
            const QStringList detail = report.detail(page, data);
            // This call ends the rows phase and starts the layout phase, which therefore includes
            // constructing the engine and loading the template.
            sample.rows = Seconds(timer);
            NCReport engine;
            engine.setReportFile(QStringLiteral(HORALUX_REPORT_DIR "/") + report.file, true);
            engine.addStringList(report.headerList, header);
            engine.addStringList(report.detailList, detail);
            engine.runReportToPreview();
            // Taken before the digest and the page count, so that neither is part of the layout
            // time.
            sample.layout = Seconds(timer);
            lines = detail.size();
            digest = RowsDigest(detail);
            // The engine may have no output object, in which case the page count is printed as 0.
            pages = engine.output() ? engine.output()->pageCount() : 0;
            return sample;
        });
        std::printf("%s_%d_persons_lines: %d\n", report.name, persons, lines);
        std::printf("%s_%d_persons_rows_digest: %s\n", report.name, persons, qPrintable(digest));
        std::printf("%s_%d_persons_rows_s: %.6f\n", report.name, persons, figures.rows);
        std::printf("%s_%d_persons_layout_s: %.6f\n", report.name, persons, figures.layout);
        std::printf("%s_%d_persons_pages: %d\n", report.name, persons, pages);
        // Output to a pipe is buffered in blocks, so the flush passes on the figures of each
        // report as soon as it is finished.
        std::fflush(stdout);
    }
    return 0;
}
