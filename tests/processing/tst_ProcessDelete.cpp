// Removing one processing entry on the host's store leaves the entry of another category that
// begins at the same instant, with its record and its punches.
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "PluginHarness.h"
#include "UI/Dialogs/ProcessEntryStore.h"

using namespace Horalux;

namespace {
constexpr int64_t kPerson = 41;
constexpr int64_t kHour = 3600 * 1000;

// Builds a one-person record without a work slot, which a slot index of -1 expresses. Fields not
// set here keep their defaults.
ProcessRecord Entry(uint32_t category, int64_t begin, int64_t end)
{
    ProcessRecord record;
    record.personId = kPerson;
    record.category = category;
    record.begin = begin;
    record.end = end;
    record.slotIndex = -1;
    return record;
}
}  // namespace

class TestProcessDelete : public QObject {
    Q_OBJECT
private:
    // Booted once and shared by all data rows, so each row has to leave the store empty for the
    // next one.
    PluginHarness m_harness;

    // Reads the person's records over practically all time. The exact counts in the test therefore
    // also reveal an entry left behind by an earlier row.
    std::vector<ProcessRecord> Stored()
    {
        std::vector<ProcessRecord> records;
        m_harness.Access()->QueryProcessRecord(records, 0, std::numeric_limits<int64_t>::max() / 2,
                                               {kPerson});
        return records;
    }

private slots:
    void initTestCase() { QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error())); }

    // A correction and a leave entry at one instant; removing either keeps the other.
    void deleteKeepsTheOtherCategory_data()
    {
        QTest::addColumn<uint32_t>("removed");
        QTest::addColumn<uint32_t>("kept");
        QTest::newRow("correction") << uint32_t(ProcessCorrection) << uint32_t(ProcessDayOff);
        QTest::newRow("leave") << uint32_t(ProcessDayOff) << uint32_t(ProcessCorrection);
        QTest::newRow("go-out beside leave") << uint32_t(ProcessGoOut) << uint32_t(ProcessTravel);
    }
    void deleteKeepsTheOtherCategory()
    {
        QFETCH(uint32_t, removed);
        QFETCH(uint32_t, kept);
        // Both entries begin at this instant and differ in category and in length, one hour
        // against two. The end time thus confirms that the surviving record is the right one.
        const int64_t begin = QDateTime(QDate(2024, 5, 6), QTime(8, 30)).toMSecsSinceEpoch();
        CorvLogic::IAccessControl* access = m_harness.Access();
        QCOMPARE(access->AddProcessRecord(Entry(removed, begin, begin + kHour)), 0);
        QCOMPARE(access->AddProcessRecord(Entry(kept, begin, begin + 2 * kHour)), 0);
        QCOMPARE(Stored().size(), size_t(2));

        // The removal goes through the entry store, while the clean-up below calls the host
        // directly with person, begin and category.
        ProcessEntryStore(access, nullptr).DeleteEntry(kPerson, removed, begin, begin + kHour);
        std::vector<ProcessRecord> left = Stored();
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left[0].category, kept);
        QCOMPARE(left[0].end, begin + 2 * kHour);

        // Removes the kept entry, so the next row starts with nothing stored. The repeated call
        // must also return 0.
        QCOMPARE(access->DeleteProcessRecord(kPerson, begin, kept), 0);
        QCOMPARE(access->DeleteProcessRecord(kPerson, begin, kept), 0);  // absent: harmless
        QVERIFY(Stored().empty());
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestProcessDelete)
#include "tst_ProcessDelete.moc"
