#pragma once
// The operator's own display names of punch events and report statistics items, kept in
// AttendanceEventName.ini in the configuration folder. A missing file, section or key, and an
// empty value, all mean "no name of one's own": the default name is shown.

#include <QObject>
#include <QString>
#include <QStringList>

namespace Lumenkit {
class CIniFile;
}

namespace Horalux {

class AttEventNames : public QObject {
    Q_OBJECT
public:
    static const char* const kEventSection;   // "EventName": PunchEventType codes 0 to 18
    static const char* const kReportSection;  // "ReportEventName": StatisticsItem indexes 0 to 9

    // The file's full path under the host's configuration folder.
    static QString FilePath();
    // Translated default names, in code order.
    static QStringList PunchEventDefaults();      // 19 names, codes 0 to 18
    static QStringList StatisticsItemDefaults();  // 10 names, items 0 to 9
    // The stored text of the code ("%1" key), empty when there is none.
    static QString StoredName(const Lumenkit::CIniFile& file, const QString& section, int code);
    // The stored text, or the default name when it is empty.
    static QString DisplayName(const Lumenkit::CIniFile& file, const QString& section, int code,
                               const QStringList& defaults);

private:
    AttEventNames() = default;
};

}  // namespace Horalux
