// One user's way through the real main window, from an empty data folder: a period with a
// lateness allowance, a shift with it, a punch file imported with its persons, the department
// scheduled, the days calculated and exported; then the program is started again on the same
// folder and everything, results included, is still there. Data is made only through the window;
// the store is read only to check what was kept.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "Toleron/CXlntExcelAPI.h"
#include "WindowDriver.h"

using namespace WindowDriver;

namespace {
// Stack indexes handed to host.Page(). They must match the order of the pages in the workspace,
// since nothing here looks a page up by its title.
constexpr int kPeriodPage = 0;
constexpr int kShiftPage = 1;
constexpr int kSchedulePage = 2;
constexpr int kStatisticsPage = 4;
// Typed into the period, and read back from the store in CheckStored(). The punch data is built
// around it: Ann's 09:08 lies inside the 10 minutes, her 09:45 outside.
constexpr int kLateAllowanceMinutes = 10;
// The data rows of PunchSheet(), five of Ann and two of Bob. The import summaries in the two tests
// spell the same 7 out as text, so a row added to the sheet changes all three places.
constexpr int kPunches = 7;
constexpr int kApplyColumn = 3;       // the period list's "Apply" button
constexpr int kPeriodNameRole = 764;  // the period a day cell of a shift carries
const QString kView = QStringLiteral("View");
const QString kPeriodName = QStringLiteral("Office day");
const QString kShiftName = QStringLiteral("Office");
const QString kDepartment = QStringLiteral("Sales");
// Used for writing the punches and for printing the stored ones in CheckStored(), so that both
// sides compare as equal text. Without an AM/PM part, "hh" counts to 23: 18:05 stays 18:05.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// The system's interpreter, where the Debian package of openpyxl installs.
const QString kSystemPython = QStringLiteral("/usr/bin/python3");

// The columns of the day results, as the page shows and exports them.
enum DayColumn { ColNum = 1, ColAbsence = 10 };

// Milliseconds since midnight, the unit in which CheckStored() compares a sub-period's times:
// 09:00 gives 9 * 3,600,000 = 32,400,000.
int64_t MsOfDay(const QTime& time)
{
    return time.msecsSinceStartOfDay();
}

// The steps call ClearTexts() right before the click they examine, so what is listed here
// afterwards belongs to that click.
QStringList Messages()
{
    return RUZAR::KWMessageBox::ShownTexts();
}
QStringList Notifications()
{
    return RUZAR::KWMessageNotify::NotificationTexts();
}
// Belongs before the click whose texts are checked, never between the click and the check.
// ImportPunches() compares the whole notification list, so one text left from an earlier step
// would fail it.
void ClearTexts()
{
    RUZAR::KWMessageBox::ClearShownTexts();
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    RUZAR::KWMessageNotify::ClearNotifications();
}

// All cells of a view's model, row by row.
QList<QStringList> Rows(const QAbstractItemView* view)
{
    // Only the model's top-level rows are read, each cell by its display text; children in a tree
    // model are not visited. The view must not be null.
    QList<QStringList> rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

// Runs a python script (a file, or "-c" and the code) and returns what it printed; empty on
// failure.
QString RunPython(const QString& interpreter, const QStringList& arguments, const QByteArray& input = {})
{
    // The input is buffered until the process runs. Closing the write channel then gives the
    // script its end of file; without it a script that calls sys.stdin.read() would wait until the
    // timeout.
    QProcess python;
    python.start(interpreter, arguments);
    python.write(input);
    python.closeWriteChannel();
    // waitForFinished() is also false when the interpreter could not be started or runs longer
    // than the default 30 seconds. An uncaught Python exception shows as exit code 1. As each of
    // these yields an empty string, a script has to print something for its success to be seen.
    if (!python.waitForFinished() || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return QString();
    return QString::fromUtf8(python.readAllStandardOutput());
}

// A failed import makes Python exit with an error, so RunPython() returns nothing and the answer
// is false. startsWith() is used because print() adds a line end. Each call starts a new process.
bool HasOpenpyxl()
{
    return RunPython(kSystemPython, {QStringLiteral("-c"), QStringLiteral("import openpyxl; print('yes')")})
        .startsWith(QStringLiteral("yes"));
}

// The tab-separated lines of a reader, below the header; short rows filled up to width, since a
// sheet does not store trailing empty cells.
QList<QStringList> SheetRows(const QString& printed, int width)
{
    // The rows come back sorted, so the caller has to sort its expected rows the same way; the
    // order of the rows in the sheet is not part of the comparison.
    QList<QStringList> rows;
    const QStringList lines = printed.split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(1)) {
        // The line end after the last row leaves an empty piece in the split, which is no row.
        // Lines starting with "merged:" are not counted as rows either.
        if (line.isEmpty() || line.startsWith(QStringLiteral("merged:"))) continue;
        // Empty pieces are kept, so an empty cell in the middle holds its column: "a", tab, tab,
        // "b" gives three cells, and with a width of 5 two more empty ones follow.
        QStringList cells = line.split(QLatin1Char('\t'));
        while (cells.size() < width) cells << QString();
        rows << cells;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// One line per row with the cells joined by "|", for failure messages and for searches. A search
// for "x|y" therefore matches only cells that stand side by side.
QString Dump(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows) lines << row.join(QLatin1Char('|'));
    return lines.join(QLatin1Char('\n'));
}
}  // namespace

// Two test slots that depend on each other: Qt Test runs them in the order of declaration, and the
// second opens the folder the first one filled. m_firstRunDone, m_results and the punch file carry
// over between them, while each slot makes its own host. Within the first slot the steps build on
// one another as well: the shift needs the period, the schedule needs the shift and the imported
// department, and the calculation needs them all.
class tst_EndToEnd : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    // A member rather than a local of the first test, because the folder is deleted with its
    // QTemporaryDir and the restart has to find it again.
    QTemporaryDir m_dataDir;
    // Holds the punch file and the export, kept apart from the program's data folder. The second
    // test imports the same punch file from here.
    QTemporaryDir m_files;
    // The three days before today: on time, late, and without a check-out.
    const QDate m_onTime = kwl::Clock::Today().addDays(-3);
    // The days are worked out once, when the test object is made, so both runs use the same three
    // dates. Members are initialised in the order of declaration, which is why m_clock has to stay
    // above them.
    const QDate m_late = kwl::Clock::Today().addDays(-2);
    const QDate m_noCheckOut = kwl::Clock::Today().addDays(-1);
    QList<QStringList> m_results;  // the day results the first run showed
    bool m_firstRunDone = false;

    // The seconds are zero, so Punch(day, 9, 8) ends in "09:08:00".
    QString Punch(const QDate& day, int hour, int minute) const
    {
        return QDateTime(day, QTime(hour, minute)).toString(kTimeFormat);
    }

    // The punch file as the client exports it: Ann on time, late, then without a check-out;
    // Bob on the first day only.
    QList<QStringList> PunchSheet() const
    {
        const QString in = QStringLiteral("sign in[1]");
        const QString out = QStringLiteral("sign out[4]");
        const QString card = QStringLiteral("Card[3]");
        // Puts the values under the eight headings below; the Attendance Name and Picture cells
        // stay empty. A new heading needs a new cell here at the same position.
        auto row = [&](const QString& time, const QString& number, const QString& name,
                       const QString& event) {
            return QStringList{time, number, name, kDepartment, QString(), event, card, QString()};
        };
        // The rows are not in order of time: Bob's punches of the first day follow Ann's of the
        // third. The import thus has to assign each row by its number and time, not by its place
        // in the file.
        return {{"Time", "Num", "Name", "Department", "Attendance Name", "Attendance Event",
                 "Attendance Method", "Picture"},
                row(Punch(m_onTime, 9, 8), "2001", "Ann", in),
                row(Punch(m_onTime, 18, 5), "2001", "Ann", out),
                row(Punch(m_late, 9, 45), "2001", "Ann", in),
                row(Punch(m_late, 18, 2), "2001", "Ann", out),
                row(Punch(m_noCheckOut, 9, 0), "2001", "Ann", in),
                row(Punch(m_onTime, 8, 55), "2002", "Bob", in),
                row(Punch(m_onTime, 18, 10), "2002", "Bob", out)};
    }

    // Written by another program when the system's python has openpyxl, else by the repository's
    // own writer.
    QString WritePunchFile() const
    {
        // The name is fixed, since the second test builds the same path to import the file once
        // more.
        const QString path = m_files.filePath(QStringLiteral("punches.xlsx"));
        const QList<QStringList> sheet = PunchSheet();
        if (HasOpenpyxl()) {
            QStringList lines;
            // Tabs separate the cells and line ends the rows on the way to the script, so no cell
            // of the sheet may contain either.
            for (const QStringList& row : sheet) lines << row.join(QLatin1Char('\t'));
            // The sheet arrives on standard input and the target path as sys.argv[1]. The final
            // print matters: an empty output is taken as a failure to write.
            const QString script = QStringLiteral(
                "import sys, openpyxl\n"
                "book = openpyxl.Workbook()\n"
                "for line in sys.stdin.read().splitlines():\n"
                "    book.active.append(line.split('\\t'))\n"
                "book.save(sys.argv[1])\n"
                "print('saved')\n");
            if (RunPython(kSystemPython, {QStringLiteral("-c"), script, path}, lines.join('\n').toUtf8())
                    .isEmpty())
                return QString();
            qInfo("punch file written with openpyxl");
            return path;
        }
        qInfo("no openpyxl: punch file written with the built-in writer");
        Toleron::CXlntExcelAPI book;
        if (!book.OpenExcel(path.toStdString(), true)) return QString();
        // The writer counts rows and columns from 1, so the heading at sheet[0][0] goes to cell
        // (1, 1). Empty cells are left out of the file altogether.
        for (int r = 0; r < sheet.size(); ++r)
            for (int c = 0; c < sheet[r].size(); ++c)
                if (!sheet[r][c].isEmpty()) book.SetCellValue(r + 1, c + 1, sheet[r][c].toStdString());
        return book.Save() ? path : QString();
    }

    // ---- the steps, each through one page ----

    void AddPeriod(PluginHarness& host)
    {
        QVERIFY(host.ChooseMenu(kView, QStringLiteral("Attendance Period")));
        QWidget* page = host.Page(kPeriodPage);
        QVERIFY(ClickChild(page, QStringLiteral("btnGotoAdd")));  // an empty store offers "go to add"
        QVERIFY(
            TypeText(Child<QLineEdit>(page, QStringLiteral("linePeriodName")), kPeriodName, "period name"));
        // The time fields are looked up below this one sub-period widget, so a field of the same
        // name elsewhere on the page cannot be taken by mistake.
        QWidget* slot = Child(page, QStringLiteral("tsTimeSet1"));
        // Work from 09:00 to 18:00, check-in accepted from 06:00 to 12:00 and check-out from 14:00
        // to 20:30. All punches of the sheet fall inside these windows: check-ins from 08:55 to
        // 09:45, check-outs from 18:02 to 18:10. Moving a window or a punch can change the
        // expected day results.
        const QList<QPair<const char*, QTime>> times = {
            {"teStartTime", QTime(9, 0)},          {"teEndTime", QTime(18, 0)},
            {"teStartCheckInTime", QTime(6, 0)},   {"teEndCheckInTime", QTime(12, 0)},
            {"teStartCheckOutTime", QTime(14, 0)}, {"teEndCheckOutTime", QTime(20, 30)}};
        for (const auto& field : times)
            QVERIFY(TypeTime(Child<QTimeEdit>(slot, QLatin1String(field.first)), field.second, field.first));
        // The tab key at the end of TypeText() takes the focus out of the field, so the value has
        // been entered before Save is clicked.
        QVERIFY(TypeText(Child<QLineEdit>(page, QStringLiteral("lineLateTime")),
                         QString::number(kLateAllowanceMinutes), "lateness allowance"));
        ClearTexts();
        QVERIFY(ClickChild(page, QStringLiteral("btnSaveTime")));
        // Any message box raised by the save counts as a refusal, and its text becomes the reason
        // of the failure.
        QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
        auto* list = Child<QAbstractItemView>(page, QStringLiteral("tvPeriodList"));
        QVERIFY(list);
        QVERIFY2(Dump(Rows(list)).contains(kPeriodName), qPrintable(Dump(Rows(list))));
    }

    void AddShift(PluginHarness& host)
    {
        QVERIFY(host.ChooseMenu(kView, QStringLiteral("Attendance Classes")));
        QWidget* page = host.Page(kShiftPage);
        QVERIFY(ClickChild(page, QStringLiteral("btnGotoAdd")));
        QVERIFY(TypeText(Child<QLineEdit>(page, QStringLiteral("lineClassName")), kShiftName, "shift name"));
        // A one-day cycle: its day chosen, then "Apply" on the period's row of the period list.
        QVERIFY(
            TypeText(Child<QLineEdit>(page, QStringLiteral("lineDay")), QStringLiteral("1"), "cycle days"));
        // May be null. The next line then passes an invalid index, and ClickCell() records the
        // failure instead of the model being read through a null pointer.
        auto* days = VisibleChild<QTableView>(page, QStringLiteral("m_pTableDay"));
        QVERIFY(ClickCell(days, days ? days->model()->index(1, 0) : QModelIndex()));
        // Two lookups in a row: Child() accepts a null parent and returns null, so a missing outer
        // widget also ends at the check below.
        auto* periods = Child<QAbstractItemView>(Child(page, QStringLiteral("m_pPeriodList")),
                                                 QStringLiteral("m_pTableView"));
        QVERIFY(periods);
        // Column 1 holds the period's name. The match is by the start of the text, so another
        // period whose name begins with "Office day" and stands higher up would be found first.
        const QModelIndex name = FindText(periods->model(), kPeriodName, QModelIndex(), 1);
        QVERIFY2(name.isValid(), qPrintable(Dump(Rows(periods))));
        // Only the cell's rectangle is known here, as there is no button widget to look up.
        // visualRect() is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the view. Its point lies 4 pixels right of the style's left margin and 12
        // below the cell's top; with a margin of 9, for example, that is (13, 12) from the corner.
        const QRect apply = periods->visualRect(periods->model()->index(name.row(), kApplyColumn));
        const int margin = periods->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, periods);
        QTest::mouseClick(periods->viewport(), Qt::LeftButton, {}, apply.topLeft() + QPoint(margin + 4, 12));
        // Checked before saving, so that a click that missed "Apply" is told apart from a save
        // that failed. It reads the same day cell, row 1 and column 0, that was clicked above.
        QCOMPARE(days->model()->index(1, 0).data(kPeriodNameRole).toString(), kPeriodName);
        ClearTexts();
        QVERIFY(ClickChild(page, QStringLiteral("btnSave")));
        QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
        auto* list = Child<QAbstractItemView>(page, QStringLiteral("tvClassList"));
        QVERIFY(list);
        const QString shown = Dump(Rows(list));
        // The name and the cycle have to stand in neighbouring columns: "Office|Daily Cycle".
        QVERIFY2(shown.contains(kShiftName + QStringLiteral("|Daily Cycle")), qPrintable(shown));
    }

    // "Import" on the punch records, with the persons taken over into the system.
    // summary: the import's notification, expected exactly.
    void ImportPunches(PluginHarness& host, const QString& file, const QString& summary)
    {
        QVERIFY(host.ChooseMenu(kView, QStringLiteral("Statistics")));
        QWidget* page = host.Page(kStatisticsPage);
        QVERIFY(ClickChild(page, QStringLiteral("m_BtnRecord")));
        // Both dialogs get their answers prepared before the Import click, because that click may
        // not return until they have closed. The two timers run side by side, and the 20 seconds
        // of each count from here, so the file dialog's wait includes the time spent on the
        // choice.
        WhenShown([] { return ShownTopLevel<QWidget>(QStringLiteral("CImportChoiceDlg")); },
                  [](QWidget* choice) {
                      auto* persons = Child<QCheckBox>(choice, QStringLiteral("chkImportUser"));
                      // Click() has already recorded the failure when this returns early;
                      // WhenShown() then sees it and closes the dialog that is still open.
                      if (!Click(persons, "Import User to System")) return;
                      if (!persons->isChecked()) QTest::qFail("the box did not tick", __FILE__, __LINE__);
                      ClickChild(choice, QStringLiteral("btnImportPlateformData"));
                  },
                  "the import choice");
        AnswerFileDialog(file);
        ClearTexts();
        QVERIFY(ClickChild(page, QStringLiteral("m_btnImport")));
        // Waits for the list to equal exactly one entry. A second notification, or another count
        // in the text, fails the step even if the import itself went through.
        QTRY_COMPARE(Notifications(), QStringList{summary});
        // A search lists the punches.
        QVERIFY(ClickChild(page, QStringLiteral("m_btnSearch")));
        // The details panel of the same page has a "labCount" too, read in Calculate(), so the
        // label is looked up inside the records panel.
        QWidget* records = Child(page, QStringLiteral("m_PersonAttendanceRecord"));
        QTRY_COMPARE(Child<QLabel>(records, QStringLiteral("labCount"))->text(),
                     QStringLiteral("Total %1").arg(kPunches));
    }

    // The department's shift from the first punch day on, through the department panel.
    void ScheduleDepartment(PluginHarness& host)
    {
        QVERIFY(host.ChooseMenu(kView, QStringLiteral("Shift Schedule")));
        QWidget* page = host.Page(kSchedulePage);
        // The handler below captures this date by value, and the page pointer likewise. Its timer
        // can still fire after this method has returned, for instance when the click that should
        // open the panel failed.
        const QDate first = m_onTime;
        // The panel is recognised by its visible OK button, and the handler is given that button,
        // not the panel.
        WhenShown([page] { return VisibleChild<QPushButton>(page, QStringLiteral("m_pBtnOK")); },
                  [page, first](QWidget* ok) {
                      QWidget* panel = ok->parentWidget();
                      // Climbs from the button to the nearest ancestor that also contains the
                      // department tree. Lookups below that ancestor stay within the panel;
                      // without one the loop ends on null.
                      while (panel && !Child(panel, QStringLiteral("wgtDepTree")))
                          panel = panel->parentWidget();
                      if (!panel) return QTest::qFail("no department panel", __FILE__, __LINE__);
                      // No object name is given, so this takes the first tree view found inside
                      // wgtDepTree.
                      auto* tree = Child<QTreeView>(Child(panel, QStringLiteral("wgtDepTree")), QString());
                      if (!tree) return QTest::qFail("no department tree", __FILE__, __LINE__);
                      // FindText() searches depth first, so the department may lie below other
                      // nodes. If it is still collapsed, the scrollTo() in ClickCell() opens its
                      // parents before the click position is taken.
                      if (!ClickCell(tree, FindText(tree->model(), kDepartment))) return;
                      if (!ClickChild(panel, QStringLiteral("m_pBtnAdd"))) return;
                      auto* rows = Child<QAbstractItemView>(panel, QStringLiteral("m_pClassList"));
                      // Exactly one row is expected, as the store has no schedule before this
                      // step.
                      if (!rows || rows->model()->rowCount() != 1)
                          return QTest::qFail("no shift row was added", __FILE__, __LINE__);
                      // Nothing here picks a shift: the added row is expected to come with the
                      // only existing one already in column 2.
                      if (rows->model()->index(0, 2).data().toString() != kShiftName)
                          return QTest::qFail("the row has not the shift", __FILE__, __LINE__);
                      // The start date: its field opens over the cell, its calendar on a click.
                      if (!ClickCell(rows, rows->model()->index(0, 0))) return;
                      // Looked up only after the click on the cell, and only among visible labels,
                      // since the field is expected to show once the cell has been clicked.
                      auto* field = VisibleChild<QLabel>(rows, QStringLiteral("KWDateCalendar"));
                      if (!Click(field, "start date field")) return;
                      if (!PickDay(Child<QCalendarWidget>(field, QStringLiteral("KWCalendarWidget")), first))
                          return;
                      // Reads the date back from the model before OK is pressed, so a day that was
                      // clicked but not taken over is reported with the date the cell really
                      // holds.
                      if (rows->model()->index(0, 0).data().toString() != first.toString(Qt::ISODate))
                          return QTest::qFail(qPrintable(rows->model()->index(0, 0).data().toString()),
                                              __FILE__, __LINE__);
                      ClickChild(panel, QStringLiteral("m_pBtnOK"));
                  },
                  "the department panel");
        ClearTexts();
        QVERIFY(ClickChild(page, QStringLiteral("m_DepSchduleSet")));
        // A failure inside the handler does not leave this method by itself. Checking here avoids
        // waiting for a notification that will not come.
        QVERIFY(!QTest::currentTestFailed());
        const QString applied = QStringLiteral("Apply Success!");
        // Other notifications may stand beside this one, unlike in ImportPunches(), where the
        // whole list has to match.
        QTRY_VERIFY2(Notifications().contains(applied), qPrintable(Notifications().join('|')));
    }

    // "Calculate" over the three punch days; returns the rows shown.
    QList<QStringList> Calculate(PluginHarness& host)
    {
        // QVERIFY returns without a value and cannot be used in a method that returns rows.
        // Failures are recorded by hand instead and the rows come back empty, so the caller has to
        // ask currentTestFailed() before using them.
        QList<QStringList> rows;
        if (!host.ChooseMenu(kView, QStringLiteral("Statistics"))) return rows;
        QWidget* page = host.Page(kStatisticsPage);
        // The text is compared as well as the object name, because "m_BtnDetails" alone does not
        // show that this button leads to the calculation.
        auto* tab = VisibleChild<QPushButton>(page, QStringLiteral("m_BtnDetails"));
        if (!tab || tab->text() != QStringLiteral("Attendance Calculate")) {
            QTest::qFail("no Attendance Calculate tab", __FILE__, __LINE__);
            return rows;
        }
        if (!Click(tab, "Attendance Calculate")) return rows;
        // ImportPunches() clicks a button of the same name to list the punches. Taking the visible
        // one and comparing its text makes sure that this click calculates.
        auto* button = VisibleChild<QPushButton>(page, QStringLiteral("m_btnSearch"));
        if (!button || button->text() != QStringLiteral("Calculate")) {
            QTest::qFail("no Calculate button", __FILE__, __LINE__);
            return rows;
        }
        // The range: a click on its first day, then on its last.
        QWidget* range = Child(page, QStringLiteral("dateTimeAttendance"));
        if (!ClickChild(range, QStringLiteral("KWDateTimeCalendarButton"))) return rows;
        auto* calendar = VisibleChild<QCalendarWidget>(range, QStringLiteral("KWCalendarWidget"));
        // The left side runs first, so the range is given as first day, then last. PickDay()
        // counts its key presses from the day the calendar stands on: from the first day to the
        // last, that is two steps to the right.
        if (!PickDay(calendar, m_onTime) || !PickDay(calendar, m_noCheckOut)) return rows;
        ClearTexts();
        if (!Click(button, "Calculate")) return rows;
        if (!Messages().isEmpty()) {
            QTest::qFail(qPrintable(Messages().join('|')), __FILE__, __LINE__);
            return rows;
        }
        QWidget* details = Child(page, QStringLiteral("m_PersonAttendanceDetails"));
        auto* count = Child<QLabel>(details, QStringLiteral("labCount"));
        // Two persons on three days.
        if (!QTest::qWaitFor([count] { return count && count->text() == QStringLiteral("Total 6"); })) {
            QTest::qFail(qPrintable(count ? count->text() : QStringLiteral("no count")), __FILE__, __LINE__);
            return rows;
        }
        return Rows(Child<QAbstractItemView>(details, QStringLiteral("tableView")));
    }

    // The shown days, sorted by number and day: number, name, day, period, check-in, check-out,
    // then late, early, overtime and absence hours. Eight minutes are inside the allowance, 45
    // minutes late are 0.75 hours, and a day without its check-out or without any punch is absent
    // for the period's 8 hours. Department first; the handling, leave, break and remark cells stay
    // empty.
    void CheckDayResults(const QList<QStringList>& rows)
    {
        // The text of the period column: the period's name followed by its sub-period with the
        // work times typed in AddPeriod().
        const QString slot = kPeriodName + QStringLiteral("(SubPeriod(09:00-18:00))");
        const QString missingIn = QStringLiteral("Not CheckIn");
        const QString missingOut = QStringLiteral("Not CheckOut");
        const QString day = QStringLiteral("8.00");
        auto date = [](const QDate& d) { return d.toString(Qt::ISODate); };
        // Already in the order in which the page has to show them, by number and then by day,
        // since the rows are compared one to one without sorting. Lateness counts from the start
        // of work and not from the end of the allowance: 09:45 is 45 / 60 = 0.75 hours, not the 35
        // minutes beyond the allowed 10.
        const QList<QStringList> expected = {
            {"2001", "Ann", date(m_onTime), slot, "09:08", "18:05", "", "", "", ""},
            {"2001", "Ann", date(m_late), slot, "09:45", "18:02", "0.75", "", "", ""},
            {"2001", "Ann", date(m_noCheckOut), slot, "09:00", missingOut, "", "", "", day},
            {"2002", "Bob", date(m_onTime), slot, "08:55", "18:10", "", "", "", ""},
            {"2002", "Bob", date(m_late), slot, missingIn, missingOut, "", "", "", day},
            {"2002", "Bob", date(m_noCheckOut), slot, missingIn, missingOut, "", "", "", day}};
        QCOMPARE(rows.size(), expected.size());
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList& row = rows[r];
            // The department cell holds a path, of which only the last part is compared; what
            // stands above the department is left open.
            QVERIFY2(row.value(0).endsWith(QLatin1Char('\\') + kDepartment), qPrintable(row.value(0)));
            // The second argument of mid() is a length, not an end. It fits because the numbers
            // start in column 1: ten cells from there are the columns 1 to 10, ending with the
            // absence.
            QCOMPARE(row.mid(ColNum, ColAbsence).join(QLatin1Char('|')), expected[r].join(QLatin1Char('|')));
            // Joins all cells after the absence without a separator, so the result is empty only
            // if every one of them is.
            QCOMPARE(row.mid(ColAbsence + 1).join(QString()), QString());
        }
    }

    // "Export" of the shown results; the name is typed without a suffix, as users do.
    void ExportAndRead(PluginHarness& host, const QList<QStringList>& shown)
    {
        // Opens no page of its own: it relies on Calculate() having left the results on the
        // statistics page.
        QWidget* page = host.Page(kStatisticsPage);
        const QString typed = m_files.filePath(QStringLiteral("day results"));
        AnswerFileDialog(typed);
        ClearTexts();
        QVERIFY(ClickChild(page, QStringLiteral("m_btnExport")));
        const QString exported = QStringLiteral("Export successfully!");
        QTRY_VERIFY2(Notifications().contains(exported), qPrintable(Notifications().join('|')));
        // The suffix is expected to be added by the program, as the typed path ends in "day
        // results".
        const QString file = typed + QStringLiteral(".xlsx");
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // Read back by the standard library's zip and XML reader, and by openpyxl where installed.
        const QString printed =
            RunPython(QStringLiteral("python3"), {QStringLiteral(HORALUX_XLSX_READER), file});
        QVERIFY2(printed.startsWith(QStringLiteral("Department\tNum\tName\t")), qPrintable(printed));
        // Sorted as a copy, to match the sorted rows of SheetRows(); the caller's rows keep the
        // order in which they were shown.
        QList<QStringList> expected = shown;
        std::sort(expected.begin(), expected.end());
        // Taken from the shown rows, so a column missing at the right of the sheet is filled up as
        // empty, while a missing column with content still fails the comparison. With no rows
        // shown the width is 0.
        const int width = shown.value(0).size();
        QCOMPARE(SheetRows(printed, width), expected);
        if (!HasOpenpyxl()) return;
        // Prints the sheet in the form SheetRows() expects: tabs between cells, nothing for an
        // empty cell, and a line end inside a cell written as a backslash and an "n", so that one
        // row stays one line.
        const QString script = QStringLiteral(
            "import sys, openpyxl\n"
            "for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):\n"
            "    print('\\t'.join('' if v is None else str(v).replace('\\n', '\\\\n') for v in row))\n");
        const QString byOpenpyxl = RunPython(kSystemPython, {QStringLiteral("-c"), script, file});
        QVERIFY2(!byOpenpyxl.isEmpty(), "openpyxl cannot open the export");
        QCOMPARE(SheetRows(byOpenpyxl, width), expected);
    }

    // ---- what the store kept ----

    void CheckStored(PluginHarness& host)
    {
        // Called at the end of the first run and again right after the restart, so it may only
        // check what holds at both moments.
        std::vector<PeriodInfo> periods;
        host.Access()->QueryPeriodInfo(periods);
        QCOMPARE(periods.size(), size_t(1));
        const PeriodInfo& period = periods[0];
        QCOMPARE(QString::fromStdString(period.name), kPeriodName);
        QCOMPARE(period.subPeriods.size(), size_t(1));
        const SubPeriod& slot = period.subPeriods[0];
        // The sub-period's times are compared in milliseconds of the day, while the lateness
        // threshold further down is in minutes.
        QCOMPARE(slot.workBegin, MsOfDay(QTime(9, 0)));
        QCOMPARE(slot.workEnd, MsOfDay(QTime(18, 0)));
        QCOMPARE(slot.signInEnd, MsOfDay(QTime(12, 0)));
        QCOMPARE(slot.signOutBegin, MsOfDay(QTime(14, 0)));
        QCOMPARE(period.thresholds[PermitLate], kLateAllowanceMinutes);

        std::vector<ClassInfo> shifts;
        host.Access()->QueryClassInfo(shifts);
        QCOMPARE(shifts.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shifts[0].name), kShiftName);
        QCOMPARE(shifts[0].cycleMode, int(Daily));
        // Links the shift to the period by its stored id. One entry is expected, as the cycle has
        // one day with one period.
        QCOMPARE(shifts[0].periodIds, std::vector<int64_t>{period.id});

        const uint32_t ann = host.Users()->GetPersonCode(QStringLiteral("2001"));
        const uint32_t bob = host.Users()->GetPersonCode(QStringLiteral("2002"));
        // A code of 0 is treated as a person who was not found. Both codes are needed below, to
        // read the persons and to name the punches.
        QVERIFY(ann != 0 && bob != 0);
        CorvModel::_PERSON person;
        host.Users()->GetPersonByID(ann, person);
        QCOMPARE(person.strName, QStringLiteral("Ann"));
        const uint32_t sales = person.uDepartmentID;
        CorvModel::_DepartmentnodeInfo department;
        QVERIFY(host.Users()->GetDepartmentByDepID(sales, department));
        QVERIFY2(host.Users()->ChangeDepStuToString(department).endsWith(QLatin1Char('\\') + kDepartment),
                 qPrintable(host.Users()->ChangeDepStuToString(department)));
        // Emptied before it is used again, so that Ann's department cannot pass for Bob's if the
        // call fills nothing in.
        person = CorvModel::_PERSON();
        host.Users()->GetPersonByID(bob, person);
        QCOMPARE(person.uDepartmentID, sales);

        std::vector<DepartmentScheduleRecord> schedules;
        host.Access()->QueryDepartmentSchedule(schedules);
        QCOMPARE(schedules.size(), size_t(1));
        QCOMPARE(schedules[0].departmentId, uint64_t(sales));
        QCOMPARE(schedules[0].shiftId, shifts[0].id);
        // The schedule starts at local midnight of the first punch day, the date picked in the
        // panel. No end date was chosen there, so the next line only asks that it reaches today.
        QCOMPARE(schedules[0].begin, m_onTime.startOfDay().toMSecsSinceEpoch());
        QVERIFY(schedules[0].end >= kwl::Clock::Today().startOfDay().toMSecsSinceEpoch());

        std::vector<PunchRecord> punches;
        // From midnight of the first punch day to midnight of today, which takes in all three
        // days; the latest punch is yesterday's at 09:00.
        host.Access()->QueryPunchRecord(m_onTime.startOfDay().toMSecsSinceEpoch(),
                                        kwl::Clock::Today().startOfDay().toMSecsSinceEpoch(), punches);
        QCOMPARE(int(punches.size()), kPunches);
        // The total without a range has to be the same number, which shows that no punch was
        // stored outside the three days.
        QCOMPARE(host.Access()->GetPunchRecordCount(), kPunches);
        // Person and time as text, to find two samples: one of Ann's check-ins and Bob's
        // check-out. A punch that is not Ann's is labelled as Bob's.
        QStringList times;
        for (const PunchRecord& punch : punches)
            times << QStringLiteral("%1 %2").arg(
                punch.personId == ann ? "Ann" : "Bob",
                QDateTime::fromMSecsSinceEpoch(punch.time).toString(kTimeFormat));
        QVERIFY2(times.contains(QStringLiteral("Ann ") + Punch(m_late, 9, 45)), qPrintable(times.join('|')));
        QVERIFY2(times.contains(QStringLiteral("Bob ") + Punch(m_onTime, 18, 10)),
                 qPrintable(times.join('|')));
    }

    // The program as `./run --data-dir DIR` starts it.
    static PluginHarness::Options ProgramOn(const QString& dataDir)
    {
        PluginHarness::Options options;
        options.dataDir = dataDir;
        options.hostWindow = true;
        return options;
    }

private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs neither of the test slots.
        QVERIFY(m_dataDir.isValid() && m_files.isValid());
        // A box nobody expected is answered "closed" and listed, so that no step can hang on it.
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString&, int) { return 0; });
    }

    void fromAnEmptyFolderToExportedResults()
    {
        // Written before the program starts, so a failure to make the file is reported on its own.
        const QString file = WritePunchFile();
        QVERIFY(!file.isEmpty());
        PluginHarness host(ProgramOn(m_dataDir.path()));
        QVERIFY2(host.Boot(), qPrintable(host.Error()));
        AddPeriod(host);
        // A QVERIFY inside a step leaves only that step, not this test. Each step is therefore
        // followed by this question; without it the next one would run on a page in an unknown
        // state and bury the first cause.
        if (QTest::currentTestFailed()) return;
        AddShift(host);
        if (QTest::currentTestFailed()) return;
        ImportPunches(
            host, file,
            QStringLiteral("Import 2 new person!\nImport 7 attendance data!\nImport failed 0 attendance "
                           "data!"));
        if (QTest::currentTestFailed()) return;
        ScheduleDepartment(host);
        if (QTest::currentTestFailed()) return;
        m_results = Calculate(host);
        if (QTest::currentTestFailed()) return;
        CheckDayResults(m_results);
        if (QTest::currentTestFailed()) return;
        ExportAndRead(host, m_results);
        if (QTest::currentTestFailed()) return;
        CheckStored(host);
        // Ends the first program before the second test opens the same folder.
        host.Quit();
        // Reached only when the steps up to the export have passed; the second test skips itself
        // otherwise.
        m_firstRunDone = true;
    }

    void aRestartOnTheSameFolderKeepsEverything()
    {
        if (!m_firstRunDone) QSKIP("the first run did not get through");
        PluginHarness host(ProgramOn(m_dataDir.path()));
        QVERIFY2(host.Boot(), qPrintable(host.Error()));
        // Runs before anything is clicked, so what it finds can only come from the data folder.
        CheckStored(host);
        if (QTest::currentTestFailed()) return;
        // The pages show what was made.
        QVERIFY(host.ChooseMenu(kView, QStringLiteral("Attendance Period")));
        QVERIFY(Dump(Rows(Child<QAbstractItemView>(host.Page(kPeriodPage), QStringLiteral("tvPeriodList"))))
                    .contains(kPeriodName));
        // The same file once more adds no person and no punch.
        ImportPunches(
            host, m_files.filePath(QStringLiteral("punches.xlsx")),
            QStringLiteral("Import 0 new person!\nImport 0 attendance data!\nImport failed 7 attendance "
                           "data!"));
        if (QTest::currentTestFailed()) return;
        // The store's own count, besides the summary above: all 7 rows were turned down and the
        // earlier 7 punches are still there.
        QCOMPARE(host.Access()->GetPunchRecordCount(), kPunches);
        const QList<QStringList> again = Calculate(host);
        if (QTest::currentTestFailed()) return;
        // Calculated anew from the kept data and compared with the rows of the first run, the
        // order included. Comparing the dumps puts the texts into the failure message.
        QCOMPARE(Dump(again), Dump(m_results));
        host.Quit();
    }
};

// Creates the application object before the test object and its members, then runs the private
// slots.
QTEST_MAIN(tst_EndToEnd)
#include "tst_EndToEnd.moc"
