// The Attendance Process report (the processing entries of the range) and the Overtime Statistics
// report (every calculated slot with overtime).
#include <QCoreApplication>
#include <QHash>
#include <map>
#include <string>

#include "AttendanceReport.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Engine/AttendanceCalculator.h"
#include "NCReport.h"
#include "Registry/CResourceRegistry.h"
#include "ReportCatalogue.h"
#include "ReportFieldCodec.h"
#include "ReportFields.h"

namespace Horalux {

namespace {

enum ProcessKind { KindCorrection = 0, KindDayOff = 1, KindTravel = 2, KindPaidLeave = 3 };
enum CorrectionSubType { CorrectSignIn = 0, CorrectSignOut = 1 };
const char* const kDateText = "yyyy-MM-dd";

QString Fields(std::initializer_list<QString> values)
{
    return ReportFields::Join(values);
}

QString PlainHeader(const QString& company, const QString& title, const QString& period,
                    const QString& checked, const QString& approved, const QString& printedAt)
{
    return Fields({company, title, period, checked, approved}) + ReportFieldCodec::Escape(printedAt);
}

}  // namespace

QString AttendanceReport::FormatMsAsTimeText(qint64 ms)
{
    if (ms == 0) return QStringLiteral("0.0");
    const QString text = QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd hh:mm:ss");
    return text.mid(text.indexOf(' '));
}

QString AttendanceReport::LeaveTypeName(uint32_t category, int subType) const
{
    auto names = m_leaveTypeNames.find(category);
    if (names == m_leaveTypeNames.end()) {
        QHash<int, QString> byId;
        if (m_accessControl) {
            std::map<int, std::string> types;
            m_accessControl->QueryLeaveType(int(category), types);
            for (const auto& type : types)
                byId.insert(type.first,
                            QObject::tr(QString::fromStdString(type.second).toUtf8().constData()));
        }
        names = m_leaveTypeNames.insert(category, byId);
    }
    return names.value().value(subType);
}

QString AttendanceReport::FormatProcessType(uint32_t category, int subType) const
{
    if (category == KindCorrection) {
        if (subType == CorrectSignIn) return QString("%1(%2)").arg(tr("Change Check"), tr("Sign in"));
        if (subType == CorrectSignOut) return QString("%1(%2)").arg(tr("Change Check"), tr("Sign out"));
        return QString("%1(%2/%3)").arg(tr("Change Check"), tr("Sign in"), tr("Sign out"));
    }
    if (category < KindDayOff || category > KindPaidLeave) return tr("Unknown");
    const QString name = LeaveTypeName(category, subType);
    if (name.isNull()) return tr("Unknown");
    return QString("%1(%2)").arg(GetProcessCategoryName(category), name);
}

QStringList AttendanceReport::BuildAttendanceProcessHeaderList() const
{
    return {PlainHeader(m_companyName, tr("Attendance Processing Report"), PeriodText(m_jobBegin, m_jobEnd),
                        tr("Checked By"), tr("Approved By"), PrintedAtText())};
}

QStringList AttendanceReport::BuildAttendanceProcessDetailList(const std::vector<CorvModel::_PERSON>& persons,
                                                               const std::vector<ProcessItem>& items) const
{
    m_leaveTypeNames.clear();                               // sub-types are read afresh for every report
    QHash<uint32_t, const CorvModel::_PERSON*> personById;  // the first record of each id
    for (const CorvModel::_PERSON& person : persons) {
        if (!personById.contains(person.uPersonCode)) personById.insert(person.uPersonCode, &person);
    }
    QHash<uint32_t, QString> departments;  // department name by id, for this report
    const QString captions = Fields({tr("Employee ID"), tr("Full Name"), tr("Date"), tr("Start Time"),
                                     tr("End Time"), tr("Type"), tr("Range")});
    QStringList detail;
    for (const ProcessItem& item : items) {
        const CorvModel::_PERSON* person = personById.value(item.PersonId);
        if (!person) continue;
        auto department = departments.find(person->uDepartmentID);
        if (department == departments.end())
            department =
                departments.insert(person->uDepartmentID, GetDepartmentNameById(person->uDepartmentID));
        detail << AppendFieldSeparator(tr("Department")) + AppendFieldSeparator(department.value()) +
                      captions +
                      Fields({person->strPersonID, person->strName, item.HandleTime,
                              FormatMsAsTimeText(item.BeginTime), FormatMsAsTimeText(item.EndTime),
                              FormatProcessType(item.Category, int(item.SubType)),
                              QString::number(item.Hours, 'f', 2)});
    }
    return detail;
}

void AttendanceReport::CreateAttendanceProcessReport()
{
    LoadDefinition(ReportAttendanceProcess);
    const QString begin = m_jobBegin.toString(kDateText);
    const QString end = m_jobEnd.toString(kDateText);
    std::vector<ProcessItem> kept;
    for (const ProcessItem& item : m_processItems) {
        // Loaded entries carry their begin date; an empty one sorts before every range.
        const QString date = item.HandleTime.left(10);
        if (date >= begin && date <= end && !date.isEmpty()) kept.push_back(item);
    }
    if (!HasRowsOrTell(ReportAttendanceProcess, kept.size())) return;
    std::vector<CorvModel::_PERSON> persons;
    CollectCheckedPersons(persons);
    const QStringList header = BuildAttendanceProcessHeaderList();
    ShowCatalogueReport(ReportAttendanceProcess, header, BuildAttendanceProcessDetailList(persons, kept));
}

QStringList AttendanceReport::BuildOvertimeStatisticsHeaderList() const
{
    return {PlainHeader(m_companyName, tr("Overtime Statistics Report"), PeriodText(m_jobBegin, m_jobEnd),
                        tr("Checked By"), tr("Approved By"), PrintedAtText())};
}

QStringList AttendanceReport::BuildOvertimeStatisticsDetailList(
    const std::vector<AttendanceDayResult>& results) const
{
    const QString captions = Fields({tr("Department"), tr("Full Name"), tr("Card Number"), tr("Employee ID"),
                                     tr("Date"), tr("Overtime"), tr("Total"), tr("Department Overtime")});
    const QString levelCaption = tr("Overtime Level");
    QHash<int64_t, QString> cards;  // card number by person id, for this report
    QStringList detail;
    for (const AttendanceDayResult& result : results) {
        if (result.overtimeMinutes <= 0) continue;
        auto card = cards.find(result.personId);
        if (card == cards.end()) card = cards.insert(result.personId, GetCardNumberById(result.personId));
        detail << ReportFields::Join(
            {GetDepartmentLeafName(result.departmentPath), result.personName, card.value(),
             result.personNumber, result.date, FormatMinutesAsHours(result.overtimeMinutes), levelCaption,
             FormatOvertimeLevel(result.overtimeLevel)},
            captions);
    }
    return detail;
}

void AttendanceReport::CreateOvertimeStatisticsReport()
{
    std::vector<AttendanceDayResult> results;
    if (!StartDayResultReport(ReportOvertimeStatistics, results)) return;
    // In the engine's order (person numbers as numbers), not by department.
    const QStringList detail = BuildOvertimeStatisticsDetailList(results);
    if (!HasLinesOrTell(detail, tr("No any work overtime recode, please check choose data."))) return;
    ShowCatalogueReport(ReportOvertimeStatistics, BuildOvertimeStatisticsHeaderList(), detail);
}

}  // namespace Horalux
