// Weekdays, the placing of recurring holidays into a year, path joining, and the clock's
// overrides.
#include <QDateTime>
#include <QtTest>

#include "Core/ATTCommon.h"
#include "kwl/Clock.h"

using Horalux::ATTCommon;

namespace {
qint64 Midnight(int y, int m, int d)
{
    // Midnight in local time, so the expected values hold in whichever time zone the test runs.
    return QDateTime(QDate(y, m, d), QTime(0, 0)).toMSecsSinceEpoch();
}

HolidayInfo Holiday(int32_t mode, const char* spec, int32_t days)
{
    HolidayInfo h;
    h.mode = mode;
    h.dateSpec = spec;
    h.dayCount = days;
    // Recognisable values: a row that expects 111 and 222 shows that the range was left alone.
    h.start = 111;  // what the editor last held
    h.end = 222;
    return h;
}
}  // namespace

class tst_DateHelpers : public QObject {
    Q_OBJECT
private slots:
    void weekDayIndex_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("index");
        // The index runs from 0 for Monday to 6 for Sunday, and -1 stands for text that is not a
        // valid date.
        QTest::newRow("sunday") << "2022-03-13" << 6;
        QTest::newRow("monday") << "2022-03-14" << 0;
        QTest::newRow("no such month") << "2022-13-01" << -1;
        QTest::newRow("not a date") << "soon" << -1;
    }
    void weekDayIndex()
    {
        QFETCH(QString, date);
        QFETCH(int, index);
        QCOMPARE(ATTCommon::GetWeekDayIndex(date), index);
    }

    void resolveHoliday_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        // The parts are month, week and weekday, with 1 for Sunday. May 2022 begins on a Sunday,
        // so the second one is the 8th; three days end at midnight on the 11th, which is no longer
        // part of the holiday.
        QTest::newRow("second sunday of may")
            << 2 << "5-2-1" << 3 << true << Midnight(2022, 5, 8) << Midnight(2022, 5, 11);
        // February 2022 has Mondays on the 7th, 14th, 21st and 28th, so there is no fifth: the
        // call fails and the range is untouched.
        QTest::newRow("fifth monday of february") << 2 << "2-5-2" << 1 << false << qint64(111) << qint64(222);
        QTest::newRow("malformed cycle") << 2 << "5-2" << 1 << false << qint64(111) << qint64(222);
        // Two days from 31 December run across the year's end, up to midnight on 2 January.
        QTest::newRow("new year's eve, two days")
            << 3 << "12-31" << 2 << true << Midnight(2022, 12, 31) << Midnight(2023, 1, 2);
        // A common year has no 29 February: an empty range, so no day counts as the holiday.
        QTest::newRow("leap day in a common year") << 3 << "2-29" << 1 << true << qint64(0) << qint64(0);
        QTest::newRow("leap day in a leap year")
            << 3 << "2-29" << 1 << true << Midnight(2024, 2, 29) << Midnight(2024, 3, 1);
        // A fixed date succeeds without being worked out again, so even these made-up values
        // survive.
        QTest::newRow("fixed date unchanged") << 1 << "2022-5-1" << 1 << true << qint64(111) << qint64(222);
    }
    void resolveHoliday()
    {
        QFETCH(int, mode);
        QFETCH(QString, spec);
        QFETCH(int, days);
        QFETCH(bool, ok);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        // The converted text lives until the end of this statement, by which time the record holds
        // its own copy.
        HolidayInfo h = Holiday(mode, qPrintable(spec), days);
        // The year hangs on the row's name, so a renamed leap-year row would be resolved in 2022
        // and fail.
        const int year = QTest::currentDataTag() == QByteArray("leap day in a leap year") ? 2024 : 2022;
        QCOMPARE(ATTCommon::ResolveHolidayDate(h, Midnight(year, 6, 15)), ok);
        QCOMPARE(h.start, start);
        QCOMPARE(h.end, end);
    }

    // An override fixes now and today until it ends; a nested one gives the outer one back.
    void clockOverridesNestAndRestore()
    {
        const QDateTime eleven(QDate(2024, 3, 4), QTime(11, 0));
        {
            kwl::Clock::Override outer(eleven);
            QCOMPARE(kwl::Clock::NowMs(), eleven.toMSecsSinceEpoch());
            QCOMPARE(kwl::Clock::Today(), QDate(2024, 3, 4));
            {
                kwl::Clock::Override inner(eleven.addDays(1));
                QCOMPARE(kwl::Clock::Today(), QDate(2024, 3, 5));
            }
            QCOMPARE(kwl::Clock::Now(), eleven);
            // Moves the override still in force, which shows that the outer one works on after the
            // inner one has ended.
            outer.Set(eleven.addSecs(60));
            QCOMPARE(kwl::Clock::Now(), eleven.addSecs(60));
        }
        // The fixed time lies in 2024, so being within a minute of the system clock proves that
        // the override is gone.
        QVERIFY(qAbs(kwl::Clock::NowMs() - QDateTime::currentMSecsSinceEpoch()) < 60000);
    }

    void joinPath()
    {
        QCOMPARE(ATTCommon::JoinPath("C:/out", "a.xlsx"), QStringLiteral("C:/out/a.xlsx"));
        QCOMPARE(ATTCommon::JoinPath("C:/out/", "a.xlsx"), QStringLiteral("C:/out/a.xlsx"));
        // An empty folder must not add a slash, which would turn the name into a path from the
        // root.
        QCOMPARE(ATTCommon::JoinPath("", "a.xlsx"), QStringLiteral("a.xlsx"));
        // Percent markers in either part are plain text; filling them in with chained arg calls
        // would mangle such names.
        QCOMPARE(ATTCommon::JoinPath("/tmp/%2", "%1.pdf"), QStringLiteral("/tmp/%2/%1.pdf"));
    }
};

QTEST_GUILESS_MAIN(tst_DateHelpers)
#include "tst_DateHelpers.moc"
