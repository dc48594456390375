#pragma once
// What the report page tests share: a report tile clicked as the mouse does it, the preview window
// it opens, the preview's rows as texts, and the day shift most of their stores schedule.

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QVector>
#include <functional>
#include <memory>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/VNDateCalendar.h"
#include "NCReport.h"
#include "NCReportOutput.h"
#include "NCReportPreviewWindow.h"
#include "PluginHarness.h"
#include "ReportTable.h"

// The report window on screen, or null.
inline NCReportPreviewWindow* OpenPreview()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<NCReportPreviewWindow*>(widget);
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// A tile is clicked as the mouse does it: hovered, then pressed and released in one place; the
// tile leaves both to its page. False when the page has no such tile.
inline bool ClickReportTile(PluginHarness& h, int tile)
{
    auto* widget = h.Find<QWidget>(QString("tileReport%1").arg(tile));
    if (!widget) return false;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget, &enter);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
    return true;
}

// The report window titled `title`, once it is on screen within timeoutMs; else null, with the
// page's notifications in the test's log.
inline NCReportPreviewWindow* WaitForPreview(const QString& title, int timeoutMs)
{
    const auto shown = [&] { return OpenPreview() && OpenPreview()->defaultOutputFileName() == title; };
    if (!QTest::qWaitFor(shown, timeoutMs)) {
        qWarning("no preview: %s", qPrintable(PluginHarness::Notifications().join("|")));
        return nullptr;
    }
    return OpenPreview();
}

// The preview's table: the captions, then each row as "kind:cell|cell|...".
inline QStringList PreviewRows(const NCReportOutput& output)
{
    QStringList rows{output.table().captions.join('|')};
    for (const ReportRow& row : output.table().rows)
        rows << QString::number(row.kind) + ":" + row.cells.join('|');
    return rows;
}

// Stores the period "Day" (09:00-18:00 counting 8 hours, sign-in 07:00-11:00, sign-out
// 16:00-20:00, both punches required; an hour late or early is absence, overtime counts after an
// hour), its daily shift "Day shift", and schedules each person on it from the midnight of `from`
// to that of `to`. False when the store refuses any of them.
inline bool StoreDayShift(CorvLogic::IAccessControl* access, const QVector<CorvModel::_PERSON>& persons,
                          const QDate& from, const QDate& to, uint32_t overtimeFlag = 0)
{
    const int64_t hour = 3600000;
    PeriodInfo period;
    period.name = "Day";
    period.thresholds[LateAsAbsence] = 60;  // minutes: half an hour late is late, not absent
    period.thresholds[EarlyLeaveAsAbsence] = 60;
    period.thresholds[OvertimeAfter] = 60;
    SubPeriod slot;
    slot.workBegin = 9 * hour;
    slot.workEnd = 18 * hour;
    slot.hours = 8.0;
    slot.signInBegin = 7 * hour;
    slot.signInEnd = 11 * hour;
    slot.signOutBegin = 16 * hour;
    slot.signOutEnd = 20 * hour;
    slot.mustCheckIn = slot.mustCheckOut = true;
    slot.name = "slot";
    period.subPeriods = {slot};
    const int64_t periodId = access->AddPeriodInfo(period);
    if (periodId <= 0) return false;
    ClassInfo shift;
    shift.name = "Day shift";
    shift.cycleMode = Daily;
    shift.cycleCount = 1;
    shift.periodIds = {periodId};
    const int64_t shiftId = access->AddClassInfo(shift);
    if (shiftId <= 0) return false;
    for (const CorvModel::_PERSON& person : persons) {
        PersonScheduleRecord schedule;
        schedule.personId = person.uPersonCode;
        schedule.shiftId = shiftId;
        schedule.begin = QDateTime(from, QTime(0, 0)).toMSecsSinceEpoch();
        schedule.end = QDateTime(to, QTime(0, 0)).toMSecsSinceEpoch();
        schedule.overtimeFlag = overtimeFlag;
        if (access->AddPersonSchedule(schedule) != 0) return false;
    }
    return true;
}

// The report page of the plug-in started on a store that `fill` filled in a first run, read at
// start as a restart would (so that the definition cache holds its periods), with the range from
// the midnight of `from` to the end of `to` chosen. Null, the failure in the test's log, when a run
// does not start or `fill` fails.
inline std::unique_ptr<PluginHarness> ReportPageOnFilledStore(const QString& dataDir,
                                                              const std::function<void(PluginHarness&)>& fill,
                                                              const QDate& from, const QDate& to)
{
    const int reportPage = 5;
    PluginHarness::Options options;
    options.dataDir = dataDir;
    {
        PluginHarness filling(options);
        if (!filling.Boot()) {
            qWarning("the store was not made: %s", qPrintable(filling.Error()));
            return nullptr;
        }
        fill(filling);
        filling.Shutdown();
        if (QTest::currentTestFailed()) return nullptr;
    }
    auto h = std::make_unique<PluginHarness>(options);
    if (!h->Boot()) {
        qWarning("the plug-in did not start: %s", qPrintable(h->Error()));
        return nullptr;
    }
    h->ShowPage(reportPage);
    auto* calendar = h->Find<Lumenkit::VNDateCalendar>("calendar");
    if (!calendar) return nullptr;
    calendar->SetSelDate(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59, 59)));
    return h;
}
