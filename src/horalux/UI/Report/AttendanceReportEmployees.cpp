// The employee reports: Employee Detail (a sheet per person with the photo), Employee Information
// (a table of persons) and Employee Shift (each person's period and punches per day).
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "AttendanceReport.h"
#include "Core/AttendanceSetDataManage.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "Registry/CResourceRegistry.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportFields.h"
#include "ReportResultOrder.h"
#include "Toleron/PictureFolder.h"

namespace Horalux {

namespace {

// The two person-list reports share CreatePersonListReport, which collects the checked persons,
// sorts them and calls the header and detail builders it is given as member pointers. The shift
// report starts from the calculated day results instead: it merges them into day rows and adds to
// each row the person's process item, period text, punches and card number. Look-ups that repeat
// from line to line are kept in hashes local to a builder, so no report prints texts remembered
// from an earlier one.
const int kPersonNodeKind = 1;
const char* const kPersonDateFormat = "yyyy/MM/dd";
const char* const kPhotoFolder = "/PersonPic/";
const double kSecondsPerHour = 3600.0;
const int kShiftValuesReserve = 128;  // characters of a line's values, most lines

QString Fields(std::initializer_list<QString> values)
{
    return ReportFields::Join(values);
}

// A person date as the employee reports print it; unset gives the filler.
QString PersonDate(const QDate& date, const QString& unset)
{
    // Callers with a date and time pass its date part, which is invalid when the time was never
    // set, so those cases reach the filler too.
    return date.isValid() ? date.toString(kPersonDateFormat) : unset;
}

// Texts two to a line: "|" before the second, fourth, ...; a line break before the third, fifth, ...
QString TwoToALine(const QStringList& parts)
{
    QString text;
    for (int i = 0; i < parts.size(); ++i) {
        // An odd index is the second text of its line. The texts 08:00-12:00, 13:00-17:00 and
        // 18:00-20:00 give the first two joined by "|" and the third on a new line.
        if (i > 0) text += i % 2 == 1 ? "|" : "\n";
        text += parts.at(i);
    }
    return text;
}

QString HourMinuteOfDay(int64_t ms)
{
    // Counts from midnight and wraps after 24 hours, so a slot end of 93600000 ms (26 hours)
    // prints as "02:00".
    return QTime(0, 0).addMSecs(int(ms)).toString("hh:mm");
}

}  // namespace

bool AttendanceReport::LessPersonByDepartment(const CorvModel::_PERSON& a, const CorvModel::_PERSON& b)
{
    // Departments are ordered by id, not by name. Within one, the person numbers are compared as
    // text, so "10" comes before "9".
    if (a.uDepartmentID != b.uDepartmentID) return a.uDepartmentID < b.uDepartmentID;
    return a.strPersonID < b.strPersonID;
}

void AttendanceReport::GetCheckedPersonIds(std::vector<int64_t>& ids) const
{
    for (const CheckedItem& item : CheckedItems()) {
        // Checked nodes of other kinds are passed over. The ids are appended, and what the list
        // already holds stays in it.
        if (item.kind == kPersonNodeKind) ids.push_back(item.id);
    }
}

void AttendanceReport::CollectCheckedPersons(std::vector<CorvModel::_PERSON>& persons) const
{
    std::vector<int64_t> ids;
    GetCheckedPersonIds(ids);
    CorvModel::ACSUserDataManager* users = m_registry ? m_registry->GetUserDataManager() : nullptr;
    // Without the user manager the list is left as it was, and CreatePersonListReport then ends at
    // its row test.
    if (!users) return;
    persons.reserve(persons.size() + ids.size());
    // Each checked id gives one entry, found or not, so the number of rows equals the number of
    // checked persons. The cleared birthday makes PersonDate print its filler.
    for (int64_t id : ids) {
        CorvModel::_PERSON person;
        users->GetPersonByID(uint32_t(id), person);
        if (person.uPersonCode == 0) person.dtBirthDay = QDate();  // not found: a row of empty texts
        persons.push_back(person);
    }
}

QString AttendanceReport::GetDepartmentNameById(uint32_t departmentId) const
{
    CorvModel::ACSUserDataManager* users = m_registry ? m_registry->GetUserDataManager() : nullptr;
    if (!users) return GetDepartmentLeafName(QString());
    CorvModel::_DepartmentnodeInfo department;
    users->GetDepartmentByDepID(departmentId, department);
    // The department is first turned into its path text, because the leaf name is cut from a path.
    return GetDepartmentLeafName(users->ChangeDepStuToString(department));
}

QString AttendanceReport::GetProcessCategoryName(uint32_t category)
{
    // The numbers are the Category values of the process items; a category without a case here
    // prints as "Unknown" in the shift report.
    switch (category) {
        case 0:
            return tr("Change Check");
        case 1:
            return tr("DayOff");
        case 2:
            return tr("Travel");
        case 3:
            return tr("PaidLeave");
        default:
            return tr("Unknown");
    }
}

QString AttendanceReport::GetPeriodText(int64_t periodId) const
{
    PeriodInfo period;
    // An unknown period, or no cache, gives an empty text instead of a message.
    if (!m_cache || !m_cache->GetPeriod(periodId, period)) return QString();
    // Fixed periods are described by the times of their slots, the other kinds by their working
    // hours alone.
    if (period.type == FixAtten) {
        QStringList slotTexts;
        for (const SubPeriod& slot : period.subPeriods)
            slotTexts << HourMinuteOfDay(slot.workBegin) + "-" + HourMinuteOfDay(slot.workEnd);
        return TwoToALine(slotTexts);
    }
    // The detour through text rounds to two decimals, and the number format below then drops
    // trailing zeros: 27000 seconds give "7.50" and print as "7.5 hours", 28800 seconds print as
    // "8 hours".
    const double hours =
        QString::asprintf("%.2f", period.freeInfo.workSystemSeconds / kSecondsPerHour).toDouble();
    return tr("%1 hours").arg(QString::number(hours, 'g', 6));
}

QString AttendanceReport::PersonPhotoPath(const QString& photoText)
{
    const QString folder = Toleron::QGetPictureDirPath() + kPhotoFolder;
    // Only the part before the first "|" names the picture.
    const QString name = photoText.section('|', 0, 0);
    // Photos are bare file names in the photo folder; a text naming another folder shows none.
    if (name.isEmpty() || QFileInfo(name).fileName() != name || name.contains('\\') || name == "..")
        return folder;
    return folder + name;
}

QStringList AttendanceReport::BuildEmployeeDetailHeaderList() const
{
    // The printing time is added straight after the joined fields, which needs Fields to end its
    // last field with a separator.
    return {Fields({m_companyName, tr("Employee Report"), tr("Checked By"), tr("Approved By")}) +
            ReportFieldCodec::Escape(PrintedAtText())};
}

QStringList AttendanceReport::BuildEmployeeInformationHeaderList() const
{
    // Here the column captions are part of the header, while the other two reports repeat them in
    // each detail line. Their order, from name to department, must match the values in
    // BuildEmployeeInformationDetailList.
    return {Fields({m_companyName, tr("Employee Information Report"), tr("Name"), tr("Hire Date"),
                    tr("Dismission Date"), tr("Gender"), tr("Birthday"), tr("Department"), tr("Checked By"),
                    tr("Approved By")}) +
            ReportFieldCodec::Escape(PrintedAtText())};
}

QStringList AttendanceReport::BuildEmployeeShiftHeaderList() const
{
    return {Fields({m_companyName, tr("Employee Shift Report"), PeriodText(m_jobBegin, m_jobEnd),
                    tr("Checked By"), tr("Approved By")}) +
            ReportFieldCodec::Escape(PrintedAtText())};
}

QStringList AttendanceReport::BuildEmployeeDetailDetailList(
    const std::vector<CorvModel::_PERSON>& persons) const
{
    // This order differs from that of the values below: the phone caption is the last one, the
    // phone value the first.
    const QString captions = Fields({tr("Employee ID"), tr("Name"), tr("Department"), tr("Academic Title"),
                                     tr("Address"), tr("Birthday"), tr("Gender"), tr("Hired Date"),
                                     tr("Dimission Date"), tr("Card Number"), tr("Mobile Phone")});
    QHash<uint32_t, QString> departments;  // department name by id, for this report
    QStringList detail;
    detail.reserve(int(persons.size()));
    for (const CorvModel::_PERSON& person : persons) {
        // Persons of one department share a single look-up; an id without a department is
        // remembered in the same way.
        auto department = departments.find(person.uDepartmentID);
        if (department == departments.end())
            department =
                departments.insert(person.uDepartmentID, GetDepartmentNameById(person.uDepartmentID));
        // The values start with the phone, the photo path last.
        detail << captions +
                      Fields({person.strPhone, person.strPersonID, person.strName, department.value(),
                              person.strAcademicTitle, person.strAddress,
                              PersonDate(person.dtBirthDay, QString()),
                              person.iSex == 0 ? tr("male") : tr("Female"),
                              PersonDate(person.dtPerformanceTime.date(), QString()),
                              PersonDate(person.dtResigningTime.date(), QString()),
                              GetCardNumberById(person.uPersonCode), PersonPhotoPath(person.strPhoto)});
    }
    return detail;
}

QStringList AttendanceReport::BuildEmployeeInformationDetailList(
    const std::vector<CorvModel::_PERSON>& persons) const
{
    // An unset date prints as one blank in this table, while the detail sheet leaves the field
    // empty.
    const QString unset = QStringLiteral(" ");
    QHash<uint32_t, QString> departments;  // department name by id, for this report
    QStringList detail;
    detail.reserve(int(persons.size()));
    for (const CorvModel::_PERSON& person : persons) {
        auto department = departments.find(person.uDepartmentID);
        if (department == departments.end())
            department =
                departments.insert(person.uDepartmentID, GetDepartmentNameById(person.uDepartmentID));
        detail << Fields({person.strName, PersonDate(person.dtPerformanceTime.date(), unset),
                          PersonDate(person.dtResigningTime.date(), unset),
                          person.iSex == 0 ? tr("male") : tr("Female"), PersonDate(person.dtBirthDay, unset),
                          department.value()});
    }
    return detail;
}

QStringList AttendanceReport::BuildEmployeeShiftDetailList(const std::vector<AttendanceDayResult>& results,
                                                           const std::vector<ProcessItem>& items) const
{
    std::vector<ReportDayRow> rows;
    rows.reserve(results.size());
    MergeDayResults(results, rows);
    // Each person's process items in list order, instead of a scan of all items per row: a row then
    // looks only through its own person's few items of the range.
    QHash<int64_t, std::vector<const ProcessItem*>> itemsOfPerson;
    // The index holds pointers into the caller's list, which must therefore not change while the
    // lines are built. Appending keeps the list order within each person.
    for (const ProcessItem& item : items) itemsOfPerson[item.PersonId].push_back(&item);
    auto firstItem = [&itemsOfPerson](int64_t personId, const QString& date) -> const ProcessItem* {
        // constFind leaves the hash as it is, whereas operator[] would add an empty entry for each
        // person without items.
        const auto own = itemsOfPerson.constFind(personId);
        if (own == itemsOfPerson.constEnd()) return nullptr;
        for (const ProcessItem* item : own.value()) {
            // Dates are compared as text, so both sides must be written in the same format. When a
            // person has several items on one day, the first in the list wins.
            if (item->HandleTime == date) return item;
        }
        return nullptr;
    };
    QHash<int64_t, QString> periodTexts;  // for this report
    // Period 0 goes through the same hash, so the rest period's text is also worked out only once.
    auto periodText = [this, &periodTexts](int64_t periodId) {
        auto known = periodTexts.find(periodId);
        if (known == periodTexts.end()) known = periodTexts.insert(periodId, GetPeriodText(periodId));
        return known.value();
    };
    QHash<int64_t, QString> cards;  // card number by person id, for this report
    const QString captions =
        Fields({tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"), tr("Date"),
                tr("Timetable/Exception"), tr("Check-Date"), tr("Break time")});
    QStringList detail;
    detail.reserve(int(rows.size()));
    for (const ReportDayRow& row : rows) {
        auto card = cards.find(row.personId);
        if (card == cards.end()) card = cards.insert(row.personId, GetCardNumberById(row.personId));
        // The two blanks stay when the row is not handled, and also when it is but no item of that
        // date is found.
        QString exception = QStringLiteral("  ");
        if (row.handled) {
            const ProcessItem* item = firstItem(row.personId, row.date);
            if (item) exception = GetProcessCategoryName(item->Category);
        }
        QStringList punches;
        // Each pair becomes one text such as "08:01-12:03"; TwoToALine then puts two of them on a
        // printed line.
        for (const auto& pair : row.punchPairs)
            punches << FormatMsAsHourMinute(pair.first) + "-" + FormatMsAsHourMinute(pair.second);
        // Period 0 marks a rest day. Its timetable field stays blank, and the text of period 0
        // goes into the closing field instead.
        const QString timetable = row.periodId != 0 ? periodText(row.periodId) : QStringLiteral(" ");
        // A rest day ends with the rest period's times and ","; any other day with one blank.
        const QString last = row.periodId == 0 ? AppendFieldSeparator(periodText(0)) : QStringLiteral(" ");
        // Appended in place: one string per line, without a copy per field.
        QString line;
        // Reserving before the first append lets most lines get by with one allocation; a longer
        // line simply grows.
        line.reserve(captions.size() + kShiftValuesReserve);
        line += captions;
        for (const QString& value : {GetDepartmentLeafName(row.departmentPath), row.name, card.value(),
                                     row.number, row.date, timetable, exception, TwoToALine(punches)})
            line += AppendFieldSeparator(value);
        line += last;
        detail << line;
    }
    return detail;
}

// The two person-list reports: the checked persons by department, one line each.
void AttendanceReport::CreatePersonListReport(int index, PersonHeaderBuilder header,
                                              PersonDetailBuilder detail)
{
    LoadDefinition(index);
    std::vector<CorvModel::_PERSON> persons;
    CollectCheckedPersons(persons);
    // Tested before sorting and building, so with nobody checked the user gets a message and no
    // report is shown.
    if (!HasRowsOrTell(index, persons.size())) return;
    // Persons with the same department and number keep the order in which they were checked in the
    // list.
    std::stable_sort(persons.begin(), persons.end(), LessPersonByDepartment);
    // The builders are called through member pointers on this object, so a further person list
    // needs only its own pair of builders and a Create method like the two below.
    const QStringList headerList = (this->*header)();
    ShowCatalogueReport(index, headerList, (this->*detail)(persons));
}

void AttendanceReport::CreateEmployeeDetailReport()
{
    CreatePersonListReport(ReportEmployeeDetail, &AttendanceReport::BuildEmployeeDetailHeaderList,
                           &AttendanceReport::BuildEmployeeDetailDetailList);
}

void AttendanceReport::CreateEmployeeInformationReport()
{
    CreatePersonListReport(ReportEmployeeInformation, &AttendanceReport::BuildEmployeeInformationHeaderList,
                           &AttendanceReport::BuildEmployeeInformationDetailList);
}

void AttendanceReport::CreateEmployeeShiftReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportEmployeeShift, results)) return;
    // Sorting comes before the builder, which merges the results in the order it receives them.
    ReportResultOrder::SortByDepartment(results);
    const QStringList header = BuildEmployeeShiftHeaderList();
    ShowCatalogueReport(ReportEmployeeShift, header, BuildEmployeeShiftDetailList(results, m_processItems));
}

}  // namespace Horalux
