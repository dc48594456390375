#pragma once
// Small static helpers of the module. The date helpers link no widgets (ATTCommon.cpp); the
// notification and confirmation helpers live with the user interface (ATTCommonUi.cpp).

#include <QObject>
#include <QString>

#include "AttendanceRecords.h"

class QWidget;

namespace Horalux {

class ATTCommon : public QObject {
    Q_OBJECT
public:
    static void AddTextNotification(const QString& text);
    static void AddFileNotification(const QString& text, const QString& filePath);
    static void ShowModalProgressBar(bool show);
    // Yes/No box; true only for Yes.
    static bool ShowConfirmBox(QWidget* parent, const QString& text);

    // Monday 0 ... Sunday 6 for a "yyyy-MM-dd" text; -1 for a text that is no date.
    static int32_t GetWeekDayIndex(const QString& date);
    // Places a recurring holiday into the calendar year of moment (ms, local time) and sets its
    // start and end. Fixed dates stay unchanged. A date cycle the month lacks gives false. A year
    // cycle the year lacks (29 February in a common year) gives true with an empty range (0, 0).
    static bool ResolveHolidayDate(HolidayInfo& holiday, int64_t moment);
    // folder + "/" + fileName, without doubling the slash; an empty folder gives fileName.
    static QString JoinPath(const QString& folder, const QString& fileName);

private:
    ATTCommon() = default;
};

}  // namespace Horalux
