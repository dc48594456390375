// The result views of the statistics page on small fixtures: which rows each view takes, its
// cell texts, paging and sorting, and the exports with their messages.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "Engine/AttendanceCalculator.h"
#include "FixedClock.h"
#include "HeaderClick.h"
#include "Lumenkit/AxExcelFunction.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "StatisticsTestKit.h"
#include "Toleron/PictureFolder.h"
#include "UI/AttendanceQuery/AttendanceExceptionDeal.h"
#include "UI/AttendanceQuery/AttendanceLeaveExceptionDeal.h"
#include "UI/AttendanceQuery/AttendanceQuery.h"
#include "UI/AttendanceQuery/ManualDrawDlgEx.h"
#include "UI/AttendanceQuery/PersonAttendanceDayOff.h"
#include "UI/AttendanceQuery/PersonAttendanceDetails.h"
#include "UI/AttendanceQuery/PersonAttendanceExpection.h"
#include "UI/AttendanceQuery/PersonAttendanceFirstLast.h"
#include "UI/AttendanceQuery/PersonAttendanceLeave.h"
#include "UI/AttendanceQuery/PersonAttendanceOverWork.h"
#include "UI/AttendanceQuery/PersonAttendanceRecord.h"
#include "UI/AttendanceQuery/PersonAttendanceStatistics.h"
#include "UI/AttendanceQuery/ResultCellText.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "UI/Widgets/AttEditButtonWidget.h"
#include "WindowDriver.h"

using namespace Horalux;

namespace {
// Milliseconds in an hour. Check-in, check-out and break times in these fixtures are milliseconds
// from midnight, so 9 * kHourMs is shown as "09:00".
constexpr int64_t kHourMs = 3600000;

// An ordinary working day, 09:00 to 18:00 in period 3, unless late or early minutes or absent
// hours are given. The person id is the number read as an integer. Entries that are to match such
// a row must carry the same id, date and period 3.
AttendanceDayResult DayRow(const QString& number, const QString& date, int64_t late = 0, int64_t early = 0,
                           double absence = 0.0)
{
    AttendanceDayResult row;
    row.personId = number.toLongLong();
    row.personNumber = number;
    row.personName = "P" + number;
    row.date = date;
    row.periodId = 3;
    row.checkIn = 9 * kHourMs;
    row.checkOut = 18 * kHourMs;
    row.lateMinutes = late;
    row.earlyMinutes = early;
    row.absenceHours = absence;
    return row;
}

// Reads the display texts from top to bottom. The model holds just the shown page, so on a paged
// view these are the rows of that page and not of the whole result.
QStringList ColumnTexts(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
    return texts;
}

// The model belongs to the table inside the view, so the pointer is good only while the view
// lives.
QAbstractItemModel* ModelOf(ResultViewBase& view)
{
    return view.Table()->GetTableView()->model();
}

// The rows of an .xlsx file as an independent reader sees them; the last entry is "merged: ...".
QStringList ReadXlsx(const QString& path)
{
    // Keeps each line whole, with tabs between the cells. Empty cells stay visible as neighbouring
    // tabs, and a test splits a line itself when it needs single columns.
    return StatisticsTestKit::RunPython("read_xlsx.py", {path}).split('\n', Qt::SkipEmptyParts);
}
}  // namespace

// Each test builds its own view, but the store, the calculator and the list of notifications are
// shared by all of them. A test that checks messages therefore clears the list first.
class TestResultViews : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;

private:
    PluginHarness m_harness;
    QTemporaryDir m_out;

    void ClearNotes() { RUZAR::KWMessageNotify::ClearNotifications(); }
    QStringList Notes() { return RUZAR::KWMessageNotify::NotificationTexts(); }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        // The messages are then not shown as windows, but their texts are still collected, and
        // Notes() reads them.
        RUZAR::KWMessageNotify::SetPopupsEnabled(false);
        AttendanceCalculator::GetInstance()->Init(m_harness.Access(), m_harness.Users(),
                                                  static_cast<CorvLogic::IDeviceManager*>(nullptr));
    }

    void cellTexts()
    {
        // 9,000,000 ms are 2 h 30 min. The line below shows that hours run on past 24 instead of
        // starting again at 00.
        QCOMPARE(ResultCellText::TimeText(9000000), QString("02:30"));
        QCOMPARE(ResultCellText::TimeText(25 * kHourMs + 30 * 60000), QString("25:30"));
        QCOMPARE(ResultCellText::TimeOrMissing(0, "Not CheckIn"), QString("Not CheckIn"));
        // Minutes are divided by 60 and given two decimals, 90 / 60 = "1.50". Zero gives an empty
        // cell and not "0.00".
        QCOMPARE(ResultCellText::MinutesToHoursText(90), QString("1.50"));
        QCOMPARE(ResultCellText::MinutesToHoursText(0), QString());
        // A remainder of floating-point arithmetic such as 1e-17 counts as zero and leaves the
        // cell empty. 0.004 is a real value and is shown, rounded to "0.00".
        QCOMPARE(ResultCellText::Hours(1e-17), QString());
        QCOMPARE(ResultCellText::Hours(0.004), QString("0.00"));
        // The hours decide whether there is a text at all: with empty hours the cell stays empty
        // even for 3 times, while a count of 0 with hours is still written.
        QCOMPARE(ResultCellText::TimesHours(3, "1.50"), QString("3/1.50"));
        QCOMPARE(ResultCellText::TimesHours(0, "1.50"), QString("0/1.50"));
        QCOMPARE(ResultCellText::TimesHours(3, QString()), QString());
    }

    void defaultRangeStepsBackToTheMonthsLastDay()
    {
        QDateTime begin;
        QDateTime end;
        // One month back from 31 March would be 31 February, so the range starts on the 29th, the
        // last day of that month in 2024. It begins at 00:00 and ends at 23:59:59 of the given
        // day.
        AttendanceQuery::DefaultRangeFor(QDate(2024, 3, 31), begin, end);
        QCOMPARE(begin, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
        QCOMPARE(end, QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)));
        AttendanceQuery::DefaultRangeFor(QDate(2023, 1, 15), begin, end);
        QCOMPARE(begin.date(), QDate(2022, 12, 15));
        // The manual dialog takes a date with a time and follows the same rule; the 10:00 does not
        // carry over to the begin.
        ManualDrawDlgEx::DefaultRangeFor(QDateTime(QDate(2024, 3, 31), QTime(10, 0)), begin, end);
        QCOMPARE(begin, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    }

    void detailsFilter_data()
    {
        QTest::addColumn<QString>("boxes");  // letters of the ticked boxes
        QTest::addColumn<QStringList>("dates");
        // Rows: d1 normal, d2 late, d3 late and early, d4 absent, d5 rest period, d6 day off,
        // d7 sign-in correction, d8 go-out only.
        QTest::newRow("none ticked lists all but go-out rows")
            << "" << QStringList{"d1", "d2", "d3", "d4", "d5", "d6", "d7"};
        // Ticked boxes add up. d3 is both late and early and comes in through late alone; the rest
        // period d5 and the corrected d7 count as normal.
        QTest::newRow("normal and late") << "NL" << QStringList{"d1", "d2", "d3", "d5", "d7"};
        QTest::newRow("absent") << "A" << QStringList{"d4"};
        QTest::newRow("leave trip") << "T" << QStringList{"d6"};
        QTest::newRow("rest period") << "R" << QStringList{"d5"};
    }

    void detailsFilter()
    {
        QFETCH(QString, boxes);
        QFETCH(QStringList, dates);
        std::vector<AttendanceDayResult> rows = {
            DayRow("1", "d1"), DayRow("1", "d2", 5), DayRow("1", "d3", 5, 7), DayRow("1", "d4", 0, 0, 8.0),
            DayRow("1", "d5"), DayRow("1", "d6"),    DayRow("1", "d7"),       DayRow("1", "d8")};
        // The index is one less than the number in the date text, so rows[4] is d5. Period 0 makes
        // it a rest period.
        rows[4].periodId = 0;
        // Among handled rows the category tells them apart: 1 makes d6 a day off, 0 makes d7 a
        // sign-in correction that still counts as a normal day.
        rows[5].handled = true;
        rows[5].handlingCategory = 1;
        rows[6].handled = true;
        rows[6].handlingCategory = 0;
        // Without check-in and check-out but with a go-out time, d8 belongs to the view of
        // go-outs. No choice of boxes tested here lists it.
        rows[7].checkIn = rows[7].checkOut = 0;
        rows[7].goOut = 1;
        ResultFilter filter;
        filter.bNormal = boxes.contains('N');
        filter.bLateIn = boxes.contains('L');
        filter.bAbsence = boxes.contains('A');
        filter.bLeaveTrip = boxes.contains('T');
        filter.bReset = boxes.contains('R');
        PersonAttendanceDetails view;
        view.SetFilter(filter);
        view.SetData(rows);
        QStringList chosen;
        for (const AttendanceDayResult& row : view.ChosenRows()) chosen << row.date;
        QCOMPARE(chosen, dates);
    }

    void detailsPagesAndSortsByNumber()
    {
        PersonAttendanceDetails view;
        std::vector<AttendanceDayResult> rows;
        // The numbers run down from 120 to 1, against the order the view is to show, so rows left
        // unsorted would be noticed.
        for (int i = 0; i < 120; ++i) rows.push_back(DayRow(QString::number(120 - i), "2024-01-01"));
        rows[0] = DayRow("10", "2024-01-02");
        rows[1] = DayRow("9", "2024-01-01");
        rows[2] = DayRow("10", "2024-01-01");
        // Pages are cut from the rows as given, and the sort works within a page. The first page
        // holds 10, 9, 10, 117, 116 and so on, and thus starts with 9 although 1 to 8 exist
        // further back. Of the two rows numbered 10, the one of 1 January comes first.
        view.SetData(rows);
        const int size = view.Table()->GetNumOfOnePage();
        // Division rounded up: with 50 rows to a page, (120 + 49) / 50 gives 3 pages.
        QCOMPARE(view.Table()->GetTotalPage(), (120 + size - 1) / size);
        QAbstractItemModel* model = ModelOf(view);
        QCOMPARE(model->rowCount(), size);
        QCOMPARE(model->index(0, 1).data().toString(), QString("9"));           // ascending by number
        QCOMPARE(model->index(1, 3).data().toString(), QString("2024-01-01"));  // equal numbers by date
        QCOMPARE(model->index(5, 5).data().toString(), QString("09:00"));
        QCOMPARE(view.Table()->GetTableView()->currentIndex().row(), 1);

        view.resize(1200, 600);
        view.show();
        // The header is clicked with real mouse events, so the view must be on screen and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView* header = view.Table()->GetTableView()->header();
        const QStringList ascending = ColumnTexts(model, 1);
        ClickHeaderSection(header, 1);  // "Num" reverses the shown page
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // Compared as integers, since as texts "9" would be greater than "117".
        QVERIFY(model->index(0, 1).data().toInt() > model->index(1, 1).data().toInt());
        const QStringList descending = ColumnTexts(model, 1);
        QCOMPARE(descending, QStringList(ascending.crbegin(), ascending.crend()));
        ClickHeaderSection(header, 2);  // "Name" sorts nothing and keeps the indicator on "Num"
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(ColumnTexts(model, 1), descending);
        ClickHeaderSection(header, 1);
        QCOMPARE(ColumnTexts(model, 1), ascending);

        auto* next = WindowDriver::Child<QPushButton>(view.Table(), QStringLiteral("btnNextPage"));
        // One click for each page between the shown one and the last. The starting page is read
        // once, before the first click changes it.
        for (int page = view.Table()->GetCurPage(); page < view.Table()->GetTotalPage(); ++page)
            QVERIFY(WindowDriver::Click(next, "the next page button"));
        // The last page holds what the full pages before it leave over, for example 120 - 50 * 2 =
        // 20 rows.
        QCOMPARE(model->rowCount(), 120 - size * (view.Table()->GetTotalPage() - 1));
    }

    void detailsBreakText()
    {
        AttendanceDayResult row = DayRow("1", "d");
        row.breakCounted = true;
        // Three punches make one pair, 10:00 to 10:30. The one at 15:00 has no partner and does
        // not appear in the text.
        row.breakPunches = {10 * kHourMs, 10 * kHourMs + 30 * 60000, 15 * kHourMs};
        QCOMPARE(PersonAttendanceDetails::BreakText(row), QString("10:00-10:30"));
        row.breakException = true;
        QCOMPARE(PersonAttendanceDetails::BreakText(row), QString("Exception(10:00-10:30)"));
    }

    void recordNames()
    {
        PersonAttendanceRecord view;
        view.SetData({});
        // Codes without a name, such as 13 or -1, give an empty text, whereas method 0 has the
        // name "Unknown". The names come without the bracketed code, which is added for the
        // export.
        QCOMPARE(view.ConvertAttendanceEventToString(999), QString("Face Recognition"));
        QCOMPARE(view.ConvertAttendanceEventToString(3), QString("come back"));
        QCOMPARE(view.ConvertAttendanceEventToString(13), QString());
        QCOMPARE(view.ConvertAttendanceEventToString(-1), QString());
        QCOMPARE(view.ConvertAttendanceMethodToString(100), QString("Hand"));
        QCOMPARE(view.ConvertAttendanceMethodToString(0), QString("Unknown"));
        QVERIFY(!view.ConvertAttendanceMethodToString(2).contains('['));
    }

    // A picture name from a device may not lead out of the picture folder.
    void recordPictureNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "p1.jpg" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "../../etc/passwd" << false;
        // The backslash is refused on every platform, although it is an ordinary character in a
        // file name on some of them.
        QTest::newRow("backslash") << "a\\b.jpg" << false;
        QTest::newRow("dot dot") << ".." << false;
    }

    void recordPictureNamesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        QCOMPARE(PersonAttendanceRecord::IsUsablePictureName(name), usable);
    }

    void recordExportCopiesPicturesAndKeepsOriginals()
    {
        // The path of the picture depends on the time of the punch, so the row below must carry
        // the same time and name for the view to find the file.
        const int64_t now = kwl::Clock::NowMs();
        const QString placeA = PersonAttendanceRecord::PicturePlaceA(now, "p1.jpg");
        QVERIFY(QDir().mkpath(QFileInfo(placeA).path()));
        QFile picture(placeA);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg");
        picture.close();
        PunchRecordRow row;
        row.time = now;
        row.eventCode = 1;
        row.methodCode = 100;
        row.pictureFile = "p1.jpg";
        row.personName = "Ann";
        PersonAttendanceRecord view;
        view.SetData({row});

        const QString elsewhere = m_out.filePath("report.pdf");
        QVERIFY(view.WriteExport(elsewhere));
        // Exporting to a PDF also copies the pictures into a folder named after the date, beside
        // the exported file.
        const QString copy =
            m_out.filePath("EventPic" + kwl::Clock::Today().toString("yyyy-MM-dd") + "/p1.jpg");
        QVERIFY(QFile::exists(copy));
        // Exported into the event-picture folder itself: the picture is its own target.
        QVERIFY(view.WriteExport(QFileInfo(placeA).dir().filePath("../report.pdf")));
        // In the second export source and target are the same file. Removing or truncating the
        // target before copying would destroy the picture; its 4 bytes show that it was left
        // alone.
        QCOMPARE(QFileInfo(placeA).size(), qint64(4));
    }

    // A picture that lies only in the host's picture folder ("EventPic" directly under it) still gets
    // its "Open Image" button, which opens that file.
    void recordFindsAPictureInTheHostPictureFolder()
    {
        const QString placeB = Toleron::QGetPictureDirPath() + "EventPic/only-b.jpg";
        QCOMPARE(PersonAttendanceRecord::PicturePlaceB("only-b.jpg"), placeB);
        QVERIFY(QDir().mkpath(QFileInfo(placeB).path()));
        QFile picture(placeB);
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("jpeg");
        picture.close();
        PunchRecordRow row;
        row.time = kwl::Clock::NowMs();
        row.pictureFile = "only-b.jpg";
        PersonAttendanceRecord view;
        view.SetData({row});
        // Makes sure that the first place has no such file, as otherwise the button would prove
        // nothing about the second one.
        QVERIFY(!QFile::exists(PersonAttendanceRecord::PicturePlaceA(row.time, row.pictureFile)));
        QAbstractItemView* table = view.Table()->GetTableView();
        // Column 7 is the last of the eight, "Picture". A row without a usable picture would have
        // no button widget to find here.
        const QModelIndex cell = table->model()->index(0, 7);
        QWidget* widget = table->indexWidget(cell);
        QVERIFY(widget);
        auto* open = widget->findChild<QPushButton*>("btnOpen");
        QVERIFY(open);
        QCOMPARE(open->toolTip(), QString("Open Image"));
        // The cell itself carries the full path of the picture that was found, under Qt::UserRole.
        QCOMPARE(cell.data(Qt::UserRole).toString(), placeB);
        // This file lies in the host's own picture folder and not in m_out, so the temporary
        // directory does not clean it up.
        QFile::remove(placeB);
    }

    void exportMessages()
    {
        PunchRecordRow row;
        row.time = kwl::Clock::NowMs();
        PersonAttendanceRecord view;
        view.SetData({row});
        ClearNotes();
        const QString good = m_out.filePath("records.pdf");
        // The answer is queued before Export asks for a file name, so no dialog waits for a user.
        ExportFileDialog::PushAnswer(good);
        view.Export();
        QCOMPARE(Notes(), QStringList{"Export successfully!"});
        QFile written(good);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A PDF file starts with these four characters, so the message of success is backed by a
        // real document and not just an existing file.
        QCOMPARE(written.read(4), QByteArray("%PDF"));

        ClearNotes();
        // The folder does not exist, so the file cannot be created. The user is told, in contrast
        // to the unknown suffix below, which ends without a message or a file.
        ExportFileDialog::PushAnswer(m_out.filePath("missing/folder/records.pdf"));
        view.Export();
        QCOMPARE(Notes(), QStringList{"Failure to open,be sure to close file."});

        ClearNotes();
        ExportFileDialog::PushAnswer(m_out.filePath("records.PDF"));  // suffixes are case-sensitive
        view.Export();
        QVERIFY(Notes().isEmpty());
        QVERIFY(!QFile::exists(m_out.filePath("records.PDF")));
    }

    void recordXlsxIsTheClientLayout()
    {
        PunchRecordRow row;
        row.time = QDateTime(QDate(2024, 5, 6), QTime(8, 1, 2)).toMSecsSinceEpoch();
        row.eventCode = 1;
        row.methodCode = 100;
        row.personName = "=1+1";  // stays text
        row.deviceName = "Import";
        PersonAttendanceRecord view;
        view.SetData({row});
        const QString path = m_out.filePath("client.xlsx");
        QVERIFY(view.WriteExport(path));
        const QStringList rows = ReadXlsx(path);
        QCOMPARE(rows.size(), 3);
        // These eight headings in this order are the client layout of the punch import.
        QCOMPARE(rows[0], QString("Time\tNum\tName\tDepartment\tAttendance Name\tAttendance Event\t"
                                  "Attendance Method\tPicture"));
        // Number, department and picture are empty here, and their tabs keep the other cells in
        // place. Event and method carry their codes in brackets, from which the import reads them
        // back.
        QCOMPARE(rows[1], QString("2024-05-06 08:01:02\t\t=1+1\t\tImport\tsign in[1]\tHand[100]\t"));
    }

    void xlsxStartsAFurtherFileEvery50000Rows()
    {
        PersonAttendanceRecord view;
        // One row more than a file takes: the first file gets the full count and the second, named
        // with "1_" in front, a single row under a header of its own.
        std::vector<PunchRecordRow> rows(ResultViewBase::kRowsPerFile + 1);
        // The times lie one second apart, so each row has a text of its own and the row in the
        // second file can be recognized as the last one.
        for (size_t i = 0; i < rows.size(); ++i) rows[i].time = 1714975262000 + int64_t(i) * 1000;
        view.SetData(rows);
        const QString path = m_out.filePath("report.xlsx");
        QVERIFY(view.WriteExport(path));
        QCOMPARE(ReadXlsx(path).size(), ResultViewBase::kRowsPerFile + 2);  // header, rows, merged line
        const QStringList second = ReadXlsx(m_out.filePath("1_report.xlsx"));
        QCOMPARE(second.size(), 3);
        QVERIFY(second[1].startsWith(
            QDateTime::fromMSecsSinceEpoch(rows.back().time).toString("yyyy-MM-dd hh:mm:ss")));
    }

    void statisticsCellsSortAndEscapedHtml()
    {
        AttendanceStatistics a;
        a.personNumber = "10";
        a.personName = "<b>Ann</b>";
        a.lateCount = 3;
        a.lateMinutes = 90;
        AttendanceStatistics b = a;
        b.personNumber = "9";
        b.lateCount = 0;
        b.lateMinutes = 0;
        AttendanceStatistics c = b;
        // A number that is no integer, to see where the sort places it.
        c.personNumber = "A7";
        PersonAttendanceStatistics view;
        view.SetData({a, b, c}, {});
        QAbstractItemModel* model = ModelOf(view);
        // The table joins count and hours in one cell. b has no late minutes, so its hours text is
        // empty and with it the whole cell. The export writes the two values into separate
        // columns, which gives 19 cells.
        QCOMPARE(model->index(0, 5).data().toString(), QString("3/1.50"));
        QCOMPARE(model->index(1, 5).data().toString(), QString());
        QStringList cells = PersonAttendanceStatistics::ExportCellsOf(a);
        QCOMPARE(cells.size(), 19);
        QCOMPARE(cells.mid(5, 2), (QStringList{"3", "1.50"}));
        view.resize(1200, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView* header = view.Table()->GetTableView()->header();
        ClickHeaderSection(header, 1);  // the first click turns the indicator, ascending at start
        // Descending by value: 10, 9, then "A7", which ranks below the numbers. A comparison of
        // texts would give A7, 9, 10 here.
        QCOMPARE(ColumnTexts(model, 1), (QStringList{"10", "9", "A7"}));
        ClickHeaderSection(header, 1);
        QCOMPARE(ColumnTexts(model, 1), (QStringList{"A7", "9", "10"}));
        const QString book = m_out.filePath("statistics.xlsx");
        QVERIFY(view.WriteExport(book));
        const QStringList sheet = ReadXlsx(book);
        QVERIFY2(sheet.last().contains("F1:G1") && sheet.last().contains("A1:A2"), qPrintable(sheet.last()));
        QCOMPARE(sheet[1].split('\t').mid(5, 2), (QStringList{"Times", "Hours"}));
        QCOMPARE(sheet[2].split('\t').mid(5, 2), (QStringList{"3", "1.50"}));
        const QString html = view.BuildHtml();
        // The name goes into the HTML escaped. Unescaped, its tags would act as markup and the
        // printed name would differ from the stored one.
        QVERIFY(html.contains("&lt;b&gt;Ann&lt;/b&gt;"));
        QVERIFY(!html.contains("<b>Ann"));
    }

    // The statistics PDF runs behind the wait dialog; cancelling it leaves no file and says so.
    void statisticsPdfCanBeCancelled()
    {
        std::vector<AttendanceStatistics> rows(150);
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].personNumber = QString::number(i);
            rows[i].personName = QString("Person %1").arg(i);
        }
        PersonAttendanceStatistics view;
        view.SetData(rows, {});
        // A complete export comes first. It shows that these rows do produce a file, so the
        // missing file later can only be due to the cancelling.
        const QString written = m_out.filePath("statistics-whole.pdf");
        QVERIFY(view.WriteExport(written));
        QVERIFY(QFileInfo(written).size() > 0);

        RUZAR::KWMessageNotify::ClearNotifications();
        const QString cancelled = m_out.filePath("statistics-cancelled.pdf");
        QTimer poll;
        // WriteExport does not return until the export has ended, so the click has to come from a
        // timer that fires in the event loop behind the wait dialog. The poll repeats until the
        // cancel button is visible and stops itself after the click.
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* cancel = top->findChild<QPushButton*>("KWWaitDialogCancel");
                if (top->isVisible() && cancel && cancel->isVisible()) {
                    QVERIFY(WindowDriver::Click(cancel));
                    poll.stop();
                }
            }
        });
        // Must be started before the blocking call below; afterwards there would be nothing left
        // to cancel.
        poll.start(1);
        QVERIFY(!view.WriteExport(cancelled));
        // A half-written document must not stay behind under the chosen name.
        QVERIFY(!QFileInfo::exists(cancelled));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Cancel successfully!"});
    }

    // With the platform's automation object the hidden views write .xls too: text cells, and the
    // statistics header's merges. Read back through the .xls reader (tst_IndependentReaders reads
    // the same export with an independent library).
    void hiddenViewsWriteXls()
    {
        AttendanceStatistics a;
        a.personNumber = "007";
        a.personName = "=1+1";
        a.lateCount = 3;
        a.lateMinutes = 90;
        PersonAttendanceStatistics view;
        view.SetData({a}, {});
        const QString path = m_out.filePath("statistics.xls");
        QVERIFY(view.WriteExport(path));
        Lumenkit::AxExcelFunction book;
        QVERIFY2(book.OpenExcel(path, false), qPrintable(book.GetErrorMsg()));
        // Two header rows and one person. Cells count from 1 in this reader, so column 6 is the
        // one that the model and the .xlsx checks reach with index 5.
        QCOMPARE(book.GetRowCout(), 3);
        QCOMPARE(book.GetColumnCout(), 19);
        QCOMPARE(book.GetCellValue(1, 6), QString("Late-In"));
        QCOMPARE(book.GetCellValue(2, 6), QString("Times"));
        QCOMPARE(book.GetCellValue(3, 2), QString("007"));
        QCOMPARE(book.GetCellValue(3, 3), QString("=1+1"));
        QCOMPARE(book.GetCellValue(3, 7), QString("1.50"));

        std::vector<AttendanceDayResult> rows = {DayRow("1", "2024-03-01", 0, 0, 2.0)};
        PersonAttendanceExpection exceptions;
        // Type 2 selects absences, and the row has 2.0 absent hours, so it is taken. This view has
        // a single header row, which makes 2 rows in the file.
        exceptions.SetData(rows, QList<int>{2}, {});
        const QString plain = m_out.filePath("exceptions.xls");
        QVERIFY(exceptions.WriteExport(plain));
        QVERIFY(book.OpenExcel(plain, false));
        QCOMPARE(book.GetRowCout(), 2);
        QCOMPARE(book.GetColumnCout(), 7);
        QCOMPARE(book.GetCellValue(1, 7), QString("Expection type"));
        QCOMPARE(book.GetCellValue(2, 1), QString("2024-03-01"));
    }

    void overtimeRowsAndCount()
    {
        std::vector<AttendanceDayResult> rows = {DayRow("1", "d1"), DayRow("1", "d2"), DayRow("1", "d2"),
                                                 DayRow("1", "d3")};
        // The four rows have 0, 90, 30 and -5 minutes. Only positive overtime is listed, so 2
        // remain, and the two rows of the same day are not merged.
        rows[1].overtimeMinutes = 90;
        rows[2].overtimeMinutes = 30;
        rows[3].overtimeMinutes = -5;
        PersonAttendanceOverWork view;
        // SetData itself posts the number of records, so the list of messages has to be empty
        // before it is called.
        ClearNotes();
        view.SetData(rows);
        QCOMPARE(int(view.Rows().size()), 2);
        QCOMPARE(ModelOf(view)->index(0, 4).data().toString(), QString("1.50"));
        QCOMPARE(Notes(), QStringList{"A total of 2 records."});
        QCOMPARE(PersonAttendanceOverWork::DurationText(90), QString("1H30M"));
    }

    void exceptionRowsAndHandling()
    {
        std::vector<AttendanceDayResult> rows = {DayRow("1", "2024-01-01"), DayRow("1", "2024-01-02", 5),
                                                 DayRow("1", "2024-01-03", 0, 0, 3.5),
                                                 DayRow("1", "2024-01-04", 3, 5)};
        // An entry covers an exception when person, date and period agree, here for the late row
        // of the 2nd. The copy with category 4 is a go-out: it matches the 4th in the same way but
        // leaves that exception open.
        ProcessItem covered;
        covered.PersonId = 1;
        covered.HandleTime = "2024-01-02";
        covered.PeriodId = 3;
        ProcessItem goOut = covered;
        goOut.Category = 4;
        goOut.HandleTime = "2024-01-04";
        PersonAttendanceExpection view;
        view.SetData(rows, QList<int>{0, 1, 2}, {covered, goOut});
        QCOMPARE(int(view.Rows().size()), 2);  // no exception on the 1st, the 2nd covered
        // The second listed row is the 4th, late by 3 and early by 5 minutes. Both are named in
        // one text instead of two rows.
        QCOMPARE(ModelOf(view)->index(1, 6).data().toString(), QString("Late and earliertime"));
        view.SetData(rows, QList<int>{2}, {});
        QCOMPARE(int(view.Rows().size()), 1);
        // An empty list of types selects nothing; it does not stand for all types.
        view.SetData(rows, QList<int>{}, {});
        QCOMPARE(int(view.Rows().size()), 0);

        // The view was emptied just before, so the absence is listed again to give StoreHandling a
        // row 0.
        view.SetData(rows, QList<int>{2}, {});
        view.SetParams(m_harness.Users(), AttendanceCalculator::GetInstance());
        ExceptionHandlingResult leave;
        leave.category = 1;
        // The row has 3.5 absent hours. Leave of 4.0 hours is more than that, so the handling is
        // refused with a message and the call returns false.
        leave.hours = 4.0;
        ClearNotes();
        QVERIFY(!view.StoreHandling(0, leave));
        QCOMPARE(Notes(), QStringList{"Leave more than Currently Day."});
    }

    // The "Operation" button of a row opens the view's handling dialog; what the dialog sends is
    // stored for that row.
    void operationButtonsHandleTheirRow()
    {
        // Both rows have the same date, so only the person tells them apart. The button of the
        // second row is used, because a handler that always took the first row would otherwise go
        // unnoticed.
        std::vector<AttendanceDayResult> rows = {DayRow("1", "2024-02-05", 0, 0, 3.5),
                                                 DayRow("2", "2024-02-05", 0, 0, 2.0)};
        PersonAttendanceExpection exceptions;
        exceptions.SetParams(m_harness.Users(), AttendanceCalculator::GetInstance());
        exceptions.resize(1200, 500);
        exceptions.show();
        exceptions.SetData(rows, QList<int>{2}, {});
        QVERIFY(QTest::qWaitForWindowExposed(&exceptions));
        auto* button = qobject_cast<AttEditButtonWidget*>(exceptions.Table()->GetTableView()->indexWidget(
            ModelOf(exceptions)->index(1, PersonAttendanceExpection::kOperationColumn)));
        QVERIFY(button);
        bool dialogShown = false;
        // The click below does not return while the dialog is open. The timer is therefore set
        // beforehand and runs in the dialog's event loop, where it emits the dialog's signal as if
        // the form had been filled in.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = exceptions.findChild<AttendanceExceptionDeal*>();
            dialogShown = dialog && dialog->isVisible();
            ExceptionDateInfo_t info;
            info.iCategory = 0;
            info.iCheckType = 1;
            if (dialog) emit dialog->signalExceptionDelInfo(info);
        });
        QVERIFY(WindowDriver::Click(button->m_pBtnEdit));
        // Without this check the test could not tell a dialog that never appeared from one that
        // was answered.
        QVERIFY(dialogShown);
        QVERIFY(!exceptions.findChild<AttendanceExceptionDeal*>()->isVisible());
        QCOMPARE(ColumnTexts(ModelOf(exceptions), 2),
                 QStringList{m_harness.Users()->GetPersonID(1)});  // the second row is handled
        std::vector<ProcessRecord> stored;
        // The query covers the one day for person 2 only. The sub type found there is the check
        // type 1 that the dialog sent.
        const int64_t day = QDateTime(QDate(2024, 2, 5), QTime(0, 0)).toMSecsSinceEpoch();
        m_harness.Access()->QueryProcessRecord(stored, day, day + 24 * kHourMs, {2});
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored[0].subType, 1u);

        const QDateTime out(QDate(2024, 2, 6), QTime(10, 5));
        std::vector<AttendanceDayResult> goOuts = {DayRow("3", "2024-02-06")};
        // A go-out time is milliseconds since the epoch, unlike check-in and check-out, which
        // count from midnight. Mixing the two would show a wrong time of day.
        goOuts[0].goOut = out.toMSecsSinceEpoch();
        PersonAttendanceLeave leave;
        leave.SetParams(m_harness.Users(), AttendanceCalculator::GetInstance());
        leave.resize(1200, 500);
        leave.show();
        leave.SetData(goOuts, {});
        QVERIFY(QTest::qWaitForWindowExposed(&leave));
        auto* leaveButton = qobject_cast<AttEditButtonWidget*>(leave.Table()->GetTableView()->indexWidget(
            leave.Table()->GetTableView()->model()->index(0, PersonAttendanceLeave::kOperationColumn)));
        QVERIFY(leaveButton);
        QTimer::singleShot(0, this, [&] {
            auto* dialog = leave.findChild<AttendanceLeaveExceptionDeal*>();
            ExceptionDateInfo_t info;
            info.iCategory = 4;
            info.iBeginTime = out.toMSecsSinceEpoch();
            // One hour after 10:05, which the cell below shows as "10:05-11:05".
            info.iEndTime = out.addSecs(3600).toMSecsSinceEpoch();
            info.strRemark = "post";
            if (dialog && dialog->isVisible()) emit dialog->signalExceptionDelInfo(info);
        });
        QVERIFY(WindowDriver::Click(leaveButton->m_pBtnEdit));
        // A handled go-out stays in this list and shows its range and remark. In the exception
        // view the handled row disappears.
        QVERIFY(leave.Rows()[0].handled);
        QCOMPARE(ModelOf(leave)->index(0, 4).data().toString(), QString("10:05-11:05"));
        QCOMPARE(ModelOf(leave)->index(0, 6).data().toString(), QString("post"));
    }

    void leaveRangesAndHours()
    {
        const QDateTime out(QDate(2024, 1, 1), QTime(10, 5));
        // An end of 0 means that the person has not come back: the range says "None", and the
        // hours are "Abnormal" instead of a number counted from 0.
        QCOMPARE(PersonAttendanceLeave::RangeText(out.toMSecsSinceEpoch(), 0), QString("10:05-None"));
        QCOMPARE(PersonAttendanceLeave::HoursText(out.toMSecsSinceEpoch(), 0), QString("Abnormal"));
        const int64_t back = out.addSecs(90 * 60).toMSecsSinceEpoch();
        // The later time is passed first, and 90 minutes give 90 / 60 = "1.50".
        QCOMPARE(PersonAttendanceLeave::HoursText(back, out.toMSecsSinceEpoch()), QString("1.50"));

        // Two rows of one person and day, of which only the second has a go-out, so one row is
        // listed. The stored entry agrees with it in person, date, period and begin, and supplies
        // the end and the remark.
        std::vector<AttendanceDayResult> rows = {DayRow("1", "2024-01-01"), DayRow("1", "2024-01-01")};
        rows[1].goOut = out.toMSecsSinceEpoch();
        ProcessItem stored;
        stored.Category = 4;
        stored.PersonId = 1;
        stored.HandleTime = "2024-01-01";
        stored.PeriodId = 3;
        stored.BeginTime = out.toMSecsSinceEpoch();
        stored.EndTime = back;
        stored.Remark = "bank";
        PersonAttendanceLeave view;
        view.SetData(rows, {stored});
        QCOMPARE(int(view.Rows().size()), 1);
        QCOMPARE(view.Rows()[0].key, int64_t(1));
        QVERIFY(view.Rows()[0].handled);
        QCOMPARE(ModelOf(view)->index(0, 5).data().toString(), QString("1.50"));
        QCOMPARE(ModelOf(view)->index(0, 6).data().toString(), QString("bank"));
    }

    void dayOffListsDayOffEntriesOnly()
    {
        ProcessItem item;
        item.Category = 1;
        // Sub type 2 is shown as "Travel". It has nothing to do with category 2 of the next item,
        // which is no day off and is left out.
        item.SubType = 2;
        item.Hours = 7.5;
        // A person the host does not know is still listed; the looked-up column 2 just stays
        // empty.
        item.PersonId = 999999;  // unknown to the host
        ProcessItem travel = item;
        travel.Category = 2;
        ProcessItem other = item;
        // Sub type 5 has no name. The entry is kept with an empty type, so 2 of the 3 items
        // remain.
        other.SubType = 5;
        PersonAttendanceDayOff view;
        view.SetParams(m_harness.Users());
        view.SetData({item, travel, other});
        QAbstractItemModel* model = ModelOf(view);
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 4).data().toString(), QString("Travel"));
        QCOMPARE(model->index(0, 5).data().toString(), QString("7.50"));
        QCOMPARE(model->index(0, 2).data().toString(), QString());
        QCOMPARE(model->index(1, 4).data().toString(), QString());
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString("Day off\n(Hours)"));
    }

    void firstLastHoursAndColumns()
    {
        FirstLastResult result;
        // Hours have one decimal in this view, so 9.26 is rounded to "9.3" and a whole 8 becomes
        // "8.0".
        result.totalHours = 9.26;
        result.realHours = 8;
        PersonAttendanceFirstLast view;
        view.SetData({result});
        QAbstractItemModel* model = ModelOf(view);
        QCOMPARE(model->columnCount(), 9);
        QCOMPARE(model->headerData(8, Qt::Horizontal).toString(), QString("Real Hour"));
        QCOMPARE(model->index(0, 7).data().toString(), QString("9.3"));
        QCOMPARE(model->index(0, 8).data().toString(), QString("8.0"));
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

// The views are widgets and need the application object this macro creates before the test object
// is made. The moc output is included below because the class is defined in this .cpp file.
QTEST_MAIN(TestResultViews)
#include "tst_ResultViews.moc"
