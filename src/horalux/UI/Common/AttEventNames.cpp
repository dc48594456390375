/*
 * Finds the name to show for a numeric code: text stored in the ini section wins, and an empty
 * result falls back to the default at that index. The caller passes the ini object, the section
 * and the default list, and these must belong together. Nothing is cached or written here.
 */
#include "AttEventNames.h"

#include "CorvModel/GetConfigPath.h"
#include "Lumenkit/CIniFile.h"

namespace Horalux {

const char* const AttEventNames::kEventSection = "EventName";
const char* const AttEventNames::kReportSection = "ReportEventName";

namespace {
const char* const kFileName = "AttendanceEventName.ini";
}  // namespace

QString AttEventNames::FilePath()
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(kFileName));
}

QStringList AttEventNames::PunchEventDefaults()
{
    // The position is the event code, so a name inserted in the middle would shift the later
    // defaults to wrong codes.
    return {tr("punch the clock"),
            tr("sign in"),
            tr("go out"),
            tr("come back"),
            tr("sign out"),
            tr("work OverTime Sign in"),
            tr("work OverTime Sign Out"),
            tr("Change Check"),
            tr("Day off"),
            tr("Travel"),
            tr("PaidLeave"),
            tr("Change Check In"),
            tr("Change Check Out"),
            tr("Day off Start"),
            tr("Day off End"),
            tr("Travel Start"),
            tr("Travel End"),
            tr("PaidLeave Start"),
            tr("PaidLeave End")};
}

QStringList AttEventNames::StatisticsItemDefaults()
{
    return {tr("Require Work"), tr("Round Work"), tr("Actual Work"), tr("LeaveTrip"),  tr("Late-In"),
            tr("Early-Out"),    tr("Absence"),    tr("OverLevel1"),  tr("OverLevel2"), tr("OverLevel3")};
}

QString AttEventNames::StoredName(const Lumenkit::CIniFile& file, const QString& section, int code)
{
    return file.ReadValue(section, QStringLiteral("%1").arg(code), QVariant()).toString();
}

QString AttEventNames::DisplayName(const Lumenkit::CIniFile& file, const QString& section, int code,
                                   const QStringList& defaults)
{
    const QString stored = StoredName(file, section, code);
    if (!stored.isEmpty()) return stored;
    // With the ten statistics defaults, code 9 gives "OverLevel3", while 10 or -1 gives an empty
    // string instead of reading outside the list.
    return code >= 0 && code < defaults.size() ? defaults.at(code) : QString();
}

}  // namespace Horalux
