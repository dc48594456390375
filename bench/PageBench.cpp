// horalux-page-bench --store PATH [--days N]
// The Statistics page's search as a user makes it, in the running program (the real plug-in on a
// copy of the store): the Details page, the benchmark's range, a click on Search. Prints
// "name: value" lines: the program's resident size before the search (baseline_mb), the peak
// while it ran (peak_mb) and their difference (added_mb), the longest stretch in which the window
// handled no event (longest_freeze_ms: ticks of a 5 ms timer on the GUI thread, whose gaps are the
// time the window could not answer), the time from the click to the first page shown and the
// rows the view chose; then the same for a second press (second_...).
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "BenchArguments.h"
#include "BenchStoreBuilder.h"
#include "PluginHarness.h"
#include "ProcessMemory.h"
#include "RUZAR/KWDateTimeCalendar.h"
#include "app/HeapPolicy.h"

namespace {

using HoraluxBench::IntOption;
using HoraluxBench::TextOption;

constexpr int kStatisticsPage = 4;
constexpr int kTickMs = 5;
constexpr int kSearchTimeoutMs = 600000;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

// The store and its key under the names the program opens in its data folder.
bool CopyStore(const QString& store, const QString& dataDir)
{
    const QString target = dataDir + QStringLiteral("/horalux.db");
    if (!QFile::copy(store, target)) return false;
    const QString key = store + QStringLiteral(".key");
    return !QFile::exists(key) || QFile::copy(key, target + QStringLiteral(".key"));
}

// The longest gap between ticks of a timer on the GUI thread while it runs.
class FreezeMeter {
public:
    FreezeMeter()
    {
        m_timer.setInterval(kTickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
    }
    void Start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_timer.start();
    }
    void Stop()
    {
        Tick();
        m_timer.stop();
    }
    qint64 LongestMs() const { return m_longest; }

private:
    void Tick()
    {
        const qint64 now = m_clock.elapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

qint64 g_lastSearchMs = 0;
qint64 g_lastFreezeMs = 0;

// Clicks Search inside the event loop, as a user does: the wait dialog's loop turns during the job,
// and the rows arrive on the GUI thread when it ends. False when no count showed in time.
bool Search(QPushButton* search, QLabel* count)
{
    FreezeMeter freezes;
    QElapsedTimer searched;
    qint64 shownMs = -1;
    QTimer::singleShot(0, search, [&] {
        searched.start();
        QTest::mouseClick(search, Qt::LeftButton);
        shownMs = searched.elapsed();
    });
    freezes.Start();
    const bool done = QTest::qWaitFor(
        [&] { return shownMs >= 0 && count->text().startsWith(QLatin1String("Total")); }, kSearchTimeoutMs);
    QTest::qWait(kTickMs * 20);  // the window's next events after the rows
    freezes.Stop();
    if (!done) std::fprintf(stderr, "the search did not end\n");
    g_lastSearchMs = shownMs;
    g_lastFreezeMs = freezes.LongestMs();
    return done;
}

int Run(const QString& store, int days)
{
    QTemporaryDir dataDir;
    if (!dataDir.isValid() || !CopyStore(store, dataDir.path())) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(store));
        return 1;
    }
    PluginHarness::Options options;
    options.dataDir = dataDir.path();
    PluginHarness harness(options);
    if (!harness.Boot()) {
        std::fprintf(stderr, "boot: %s\n", qPrintable(harness.Error()));
        return 1;
    }
    harness.ShowPage(kStatisticsPage);
    QWidget* page = harness.Page(kStatisticsPage);
    auto* details = page ? page->findChild<QPushButton*>(QStringLiteral("m_BtnDetails")) : nullptr;
    auto* range =
        page ? page->findChild<RUZAR::KWDateTimeCalendar*>(QStringLiteral("dateTimeAttendance")) : nullptr;
    auto* search = page ? page->findChild<QPushButton*>(QStringLiteral("m_btnSearch")) : nullptr;
    if (!details || !range || !search) {
        std::fprintf(stderr, "the Statistics page lacks its Details button, range or Search\n");
        return 1;
    }
    QTest::mouseClick(details, Qt::LeftButton);  // the Details view is made when first chosen
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // and its placeholder goes
    QWidget* view = page ? page->findChild<QWidget*>(QStringLiteral("m_PersonAttendanceDetails")) : nullptr;
    QLabel* count = view ? view->findChild<QLabel*>(QStringLiteral("labCount")) : nullptr;
    if (!count) {
        std::fprintf(stderr, "the Statistics page has no Details view with its count\n");
        return 1;
    }
    const HoraluxBench::BenchShape shape;
    range->SetSelDate(QDateTime(shape.first, QTime(0, 0)),
                      QDateTime(shape.first.addDays(days - 1), QTime(23, 59, 59)));
    QCoreApplication::processEvents();

    // The first press, then a second on the same range, as a user repeats a search: the view holds
    // the first search's rows until the second's arrive.
    const double baseline = ResidentBytes();
    for (const char* press : {"", "second_"}) {
        count->clear();
        if (!Search(search, count)) return 1;
        const QAbstractItemView* table = view->findChild<QAbstractItemView*>(QStringLiteral("tableView"));
        const double peak = PeakBytes();
        std::printf("%ssearch_ms: %lld\n%slongest_freeze_ms: %lld\n%sshown_rows: %d\n%scount: %s\n", press,
                    g_lastSearchMs, press, g_lastFreezeMs, press,
                    table && table->model() ? table->model()->rowCount() : 0, press,
                    qPrintable(count->text()));
        std::printf("%sbaseline_mb: %.1f\n%speak_mb: %.1f\n%sadded_mb: %.1f\n", press, baseline / kBytesPerMb,
                    press, peak / kBytesPerMb, press, (peak - baseline) / kBytesPerMb);
        std::fflush(stdout);
    }
    harness.Shutdown();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    HoraluxHost::ApplyHeapPolicy();  // as the program does
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString store = TextOption(args, QStringLiteral("--store"));
    if (store.isEmpty()) {
        std::fprintf(stderr, "usage: %s --store PATH [--days N]\n", argv[0]);
        return 2;
    }
    return Run(store, IntOption(args, QStringLiteral("--days"), HoraluxBench::BenchShape().days));
}
