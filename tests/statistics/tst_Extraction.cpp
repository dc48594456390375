// Extracting the devices' stored records on the demo company: the manual record dialog's
// extraction object and the device-by-device dialog, against the simulated devices.
#include <QDateTimeEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "RUZAR/KWMessageNotify.h"
#include "Registry/CResourceRegistry.h"
#include "UI/AttendanceQuery/ExtractAttRecord.h"
#include "UI/AttendanceQuery/ManualDrawDlg.h"
#include "UI/AttendanceQuery/ManualDrawDlgEx.h"
#include "UI/AttendanceQuery/PersonAttendanceRecord.h"
#include "WindowDriver.h"
#include "devices/SimulatedDeviceManager.h"
#include "devices/SimulatedRecordExtractor.h"
#include "store/HostServices.h"
#include "store/VanePluginManager.h"

using namespace Horalux;

namespace {
constexpr int64_t kController = 102;    // type 12, online, an attendance point
constexpr int64_t kFaceTerminal = 103;  // type 16, online
constexpr int64_t kGate = 104;          // type 5, offline, no point
// The first test expects exactly 25 controller punches and one face terminal punch on this day, so
// the demo company must have none of its own for those devices then. noOnlinePoint spells the same
// date out as text.
const QDate kDay(2024, 3, 4);

// Builds the options as a value so that they can initialise m_harness directly in its declaration.
PluginHarness::Options Demo()
{
    PluginHarness::Options options;
    options.demo = true;
    return options;
}

// Builds one record as a device would hand it over, from a local time. The type decides how the
// time is encoded and is not itself kept in the record, so it has to match the device.
CorvLogic::DeviceRecord RecordAt(int64_t device, const QString& user, const QDateTime& local, int32_t type,
                                 const std::string& picture = std::string())
{
    CorvLogic::DeviceRecord record;
    record.deviceId = device;
    record.channel = 1;
    record.userId = user.toStdString();
    // Type 12 carries local wall time counted as if it were UTC; the other types carry true epoch
    // seconds. At UTC+8, 08:00 local is 00:00 UTC, and taking off 28800 seconds gives 16:00 UTC of
    // the day before. The extraction must add the offset back to reach 08:00 again. On a machine
    // running in UTC the shift is zero and this difference goes untested.
    record.timeSeconds = local.toSecsSinceEpoch() - (type == 12 ? local.offsetFromUtc() : 0);
    record.picturePath = picture;
    return record;
}
// Places the record on kDay, the day that SetRange selects in the dialogs.
CorvLogic::DeviceRecord Record(int64_t device, const QString& user, const QTime& time, int32_t type,
                               const std::string& picture = std::string())
{
    return RecordAt(device, user, QDateTime(kDay, time), type, picture);
}

CorvLogic::SubControlInfo SubControl(uint32_t number, const std::string& name)
{
    CorvLogic::SubControlInfo sub;
    sub.number = number;
    sub.name = name;
    return sub;
}
}  // namespace

// Runs the extraction object and both dialogs against one demo store that lives for the whole
// class. Qt Test calls the slots in declaration order, and punches stored by one test remain for
// the next: stopEndsTheWorkWithoutFinish counts on the 25 from the test before it. Later tests
// therefore compare with a count taken beforehand. The simulated devices, by contrast, are set
// back by init before each test.
class TestExtraction : public QObject {
    Q_OBJECT
private:
    // Declared first, so it is constructed before the registry that refers to its services and
    // destroyed after it.
    PluginHarness m_harness{Demo()};
    CResourceRegistry m_registry;
    QTemporaryDir m_dir;

    HoraluxHost::SimulatedRecordExtractor& Extractor() { return m_harness.Session().Services()->Extractor(); }
    // Gives null if the host's manager is not the simulated one. initTestCase checks this once,
    // which is why the tests use the result without checking it.
    HoraluxHost::SimulatedDeviceManager* Devices()
    {
        return dynamic_cast<HoraluxHost::SimulatedDeviceManager*>(
            m_harness.Session().Services()->Manager().GetDeviceManager());
    }
    // Reads the store's punches for 24 hours from local midnight, whatever their device, and keeps
    // those of the given device in the order the query returned them. Tests that look at front()
    // rely on that order being oldest first.
    std::vector<PunchRecord> PunchesOf(int64_t device, const QDate& day = kDay)
    {
        std::vector<PunchRecord> all, out;
        const int64_t from = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
        m_harness.Access()->QueryPunchRecord(from, from + 24LL * 3600 * 1000, all);
        for (const PunchRecord& punch : all)
            if (punch.deviceId == device) out.push_back(punch);
        return out;
    }
    // The dialog's range: the whole test day.
    static void SetRange(QWidget& dialog)
    {
        // Both dialogs must have children with these object names. findChild returns null for an
        // unknown name and the result is used at once, so renaming one in a dialog means renaming
        // it here.
        dialog.findChild<QDateTimeEdit*>("m_StartTime")->setDateTime(QDateTime(kDay, QTime(0, 0)));
        dialog.findChild<QDateTimeEdit*>("m_EndTime")->setDateTime(QDateTime(kDay, QTime(23, 59, 59)));
    }
    void SetAllOnline(bool online)
    {
        std::vector<int64_t> ids;
        Devices()->QueryDeviceID(ids);
        // The gate stays offline even when online is true, so a test that wants it has to switch
        // it on itself after init.
        for (int64_t id : ids) Devices()->SetOnline(id, online && id != kGate);
    }

private slots:
    // If a check fails here, Qt Test skips the test functions, so they can rely on a booted
    // harness, a filled registry and a simulated device manager.
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        // The extraction objects and dialogs are handed nothing but this registry, so the host's
        // resources have to be in it before the first of them is initialised.
        QVERIFY(m_registry.AddResource(m_harness.Session().Services()->ResourceManager()));
        QVERIFY(Devices());
    }

    // Runs before each test function and empties the simulated devices, so a test sees just the
    // records it sets. Punches and attendance points already in the store are left alone.
    void init()
    {
        SetAllOnline(true);
        std::vector<int64_t> ids;
        Devices()->QueryDeviceID(ids);
        for (int64_t id : ids) {
            Extractor().SetRecords(id, {});
            Extractor().SetFailing(id, false);
            Devices()->SetSubControls(id, {});
            Devices()->SetFirstChip(id, false);
        }
        // The notification list is static and shared by all dialogs; without this, texts of an
        // earlier test would upset the exact comparisons.
        RUZAR::KWMessageNotify::ClearNotifications();
    }

    // Start returns before any signal; the punches of every point's device are stored with
    // their pictures; progress rises to 20 and one finish follows; Stop afterwards is harmless.
    void extractionStoresThePointsRecords()
    {
        const QString picture = m_dir.filePath("face7.jpg");
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
        file.close();
        std::vector<CorvLogic::DeviceRecord> records;
        // One punch a minute from 08:00 to 08:24.
        for (int k = 0; k < 25; ++k)
            records.push_back(Record(kController, "1001", QTime(8, 0).addSecs(k * 60), 12));
        Extractor().SetRecords(kController, records);
        Extractor().SetRecords(kFaceTerminal,
                               {Record(kFaceTerminal, "1002", QTime(9, 0), 16, picture.toStdString()),
                                Record(kFaceTerminal, "nobody", QTime(9, 5), 16)});
        // The spies are attached before the start so that no signal can be missed.
        ExtractAttRecord extract;
        extract.InitPtrInterfaceManager(&m_registry);
        QSignalSpy progress(&extract, &ExtractAttRecord::sgnRefreshProgressBar);
        QSignalSpy finish(&extract, &ExtractAttRecord::sgnExtractFinish);
        QSignalSpy texts(&extract, &ExtractAttRecord::sgnExtractTextNotify);
        QString begin = QDateTime(kDay, QTime(0, 0)).toString("yyyy-MM-dd hh:mm:ss");
        QString end = QDateTime(kDay, QTime(23, 59, 59)).toString("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(extract.StartExtractRecord(begin, end), 0);
        // Neither count can be negative, so a sum of zero means neither signal has come. The work
        // proceeds once the event loop runs, which QTRY_COMPARE below sees to.
        QCOMPARE(progress.count() + finish.count(), 0);
        QTRY_COMPARE(finish.count(), 1);
        QVERIFY(!extract.IsRunning());

        const std::vector<PunchRecord> stored = PunchesOf(kController);
        QCOMPARE(stored.size(), size_t(25));
        QCOMPARE(stored.front().time, QDateTime(kDay, QTime(8, 0)).toMSecsSinceEpoch());  // offset added back
        QCOMPARE(PunchesOf(kFaceTerminal).size(), size_t(1));  // the unknown user is dropped
        const PunchRecord face = PunchesOf(kFaceTerminal).front();
        // The record carried a full path, but the punch keeps the bare file name; PicturePlaceA
        // rebuilds the place from the punch time and that name.
        QCOMPARE(face.pictureFile, std::string("face7.jpg"));
        QVERIFY(QFile::exists(PersonAttendanceRecord::PicturePlaceA(face.time, "face7.jpg")));

        // Starting at -1 lets a first value of 0 pass. Equal values in a row are allowed, a step
        // back is not, and with no progress at all last stays -1 and fails the check for 20.
        int last = -1;
        for (const QList<QVariant>& args : progress) {
            QVERIFY(args.at(0).toInt() >= last && args.at(0).toInt() <= 20);
            last = args.at(0).toInt();
        }
        QCOMPARE(last, 20);
        // The devices held 27 records; the text counts the 26 stored, without the unknown user's.
        QCOMPARE(texts.last().at(0).toString(), QString("Had extracted attendance rec 26"));

        extract.StopExtractRecord();
        // A second finish might be queued, and would show up only after the event loop has run.
        QTest::qWait(50);
        QCOMPARE(finish.count(), 1);
    }

    // Stops before the event loop has had a chance to run, so the 10:00 record must never reach
    // the store. Had it been stored, the count would be 26 instead of the 25 left by the previous
    // test.
    void stopEndsTheWorkWithoutFinish()
    {
        Extractor().SetRecords(kController, {Record(kController, "1001", QTime(10, 0), 12)});
        ExtractAttRecord extract;
        extract.InitPtrInterfaceManager(&m_registry);
        QSignalSpy finish(&extract, &ExtractAttRecord::sgnExtractFinish);
        QString begin = QDateTime(kDay, QTime(0, 0)).toString("yyyy-MM-dd hh:mm:ss");
        QString end = QDateTime(kDay, QTime(23, 0)).toString("yyyy-MM-dd hh:mm:ss");
        QCOMPARE(extract.StartExtractRecord(begin, end), 0);
        extract.StopExtractRecord();
        QTest::qWait(100);
        QCOMPARE(finish.count(), 0);
        QVERIFY(PunchesOf(kController).size() == 25);  // nothing of the stopped run
    }

    // The manual record dialog: Extract runs the bar, the dialog closes by itself, and the
    // device's records are stored.
    void manualDialogExtractsAndCloses()
    {
        Extractor().SetRecords(kController, {Record(kController, "1002", QTime(14, 0), 12)});
        const size_t before = PunchesOf(kController).size();
        ManualDrawDlgEx dialog;
        dialog.Init(&m_registry);
        dialog.show();
        SetRange(dialog);
        auto* bar = dialog.findChild<QProgressBar*>("progressExtract");
        QVERIFY(bar);
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        // The click returns while the extraction is still under way, so the running state and the
        // visible bar can be checked before events are processed again.
        QVERIFY(dialog.IsRunning());
        QVERIFY(bar->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(bar->value(), 20);
        QCOMPARE(PunchesOf(kController).size(), before + 1);
    }

    // With the devices offline, the points in the store do not count. Start refuses with a nonzero
    // result and reports the reason before it returns, so no waiting is needed. The dialog shows
    // the same text as its one notification.
    void noOnlinePoint()
    {
        SetAllOnline(false);
        ExtractAttRecord extract;
        extract.InitPtrInterfaceManager(&m_registry);
        QSignalSpy texts(&extract, &ExtractAttRecord::sgnExtractTextNotify);
        QString begin = "2024-03-04 00:00:00", end = "2024-03-04 23:00:00";
        QVERIFY(extract.StartExtractRecord(begin, end) != 0);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(texts.at(0).at(0).toString(), QString("There is no attendance point"));

        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"There is no attendance point"});
    }

    // The controller fails: red text, "Continue to extract", and OK resumes with it and the
    // devices not yet done; the dialog closes when all are done.
    void deviceDialogFailureAndContinue()
    {
        Extractor().SetRecords(kController, {Record(kController, "1003", QTime(11, 0), 12),
                                             Record(kController, "1003", QTime(11, 30), 12)});
        Extractor().SetRecords(kFaceTerminal, {Record(kFaceTerminal, "1004", QTime(12, 0), 16)});
        Extractor().SetFailing(kController, true);
        // Earlier tests have already stored punches for these devices on this day, so the checks
        // below compare growth: two more for the controller, one for the face terminal.
        const size_t controllerBefore = PunchesOf(kController).size();
        const size_t faceBefore = PunchesOf(kFaceTerminal).size();
        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        QSignalSpy finished(&dialog, &ManualDrawDlg::SignalRefreshStatus);
        dialog.show();
        SetRange(dialog);
        auto* info = dialog.findChild<QLabel*>("lblInfo");
        QPushButton* ok = dialog.GetButton(RUZAR::KWCustomDialog::Ok);
        QCOMPARE(ok->text(), QString("Extract"));
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QTRY_COMPARE(ok->text(), QString("Continue to extract"));
        QVERIFY(ok->isEnabled());
        QCOMPARE(info->text(), QString("Extract attendance records failed."));
        QVERIFY(info->isVisible());
        QCOMPARE(PunchesOf(kController).size(), controllerBefore);

        Extractor().SetFailing(kController, false);
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The count spans both runs: two controller records after the retry and one of the face
        // terminal.
        QCOMPARE(dialog.StoredCount(), 3);
        QCOMPARE(finished.count(), 1);  // once, after the last device, not when it started
        QCOMPARE(PunchesOf(kController).size(), controllerBefore + 2);
        QCOMPARE(PunchesOf(kFaceTerminal).size(), faceBefore + 1);
        QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().contains("Start to extract attendance records."));
    }

    // A gate of type 5 is searched through the platform SDK; its records come as face events.
    void deviceDialogSearchesFaceRecords()
    {
        // The gate has no attendance point and init leaves it offline; both must change before the
        // dialog will extract it. The point stays in the store, but init takes the gate offline
        // again for the later tests.
        AttendancePointInfo point;
        point.deviceId = kGate;
        point.channel = 1;
        QCOMPARE(m_harness.Access()->AddAttendancePoint(point), 0);
        Devices()->SetOnline(kGate, true);
        std::vector<CorvLogic::DeviceRecord> records;
        for (int k = 0; k < 23; ++k)
            records.push_back(Record(kGate, "1005", QTime(13, 0).addSecs(k * 60), 5));
        Extractor().SetRecords(kGate, records);
        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        dialog.show();
        SetRange(dialog);
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        const std::vector<PunchRecord> stored = PunchesOf(kGate);
        QCOMPARE(stored.size(), size_t(23));
        QCOMPARE(stored.front().eventCode, 999u);
        QCOMPARE(stored.front().time, QDateTime(kDay, QTime(13, 0)).toMSecsSinceEpoch());
        // The device knows the person by number, "1005"; the stored punch holds the person's code.
        QCOMPARE(stored.front().personId, int64_t(m_harness.Users()->GetPersonCode("1005")));
    }

    // During a run the dialog answers the expansion object's news about the controller's
    // sub-controllers: a failed sub-controller is named, and the finished synchronisation
    // extracts the controller again, after which the dialog still closes by itself. Afterwards
    // the expansion object no longer listens to the host.
    void subControllerSyncDuringARun()
    {
        // Takes the face terminal out of the run, so the texts and the closing of the dialog
        // depend on the controller.
        Devices()->SetOnline(kFaceTerminal, false);
        Devices()->SetSubControls(kController, {SubControl(1, "Sub A"), SubControl(2, "Sub B")});
        Devices()->SetSubControlSyncFailing(kController, 2, true);
        Extractor().SetRecords(kController, {Record(kController, "1002", QTime(15, 0), 12)});
        const size_t before = PunchesOf(kController).size();
        // Taken before the dialog exists: the run must add exactly one observer, and closing must
        // bring the count back to this.
        const int observers = Devices()->Observers().Count();
        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        dialog.show();
        SetRange(dialog);
        QVERIFY(dialog.SyncSubControlRecordFailed(kFaceTerminal));  // it has no sub-controllers
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QCOMPARE(Devices()->Observers().Count(), observers + 1);
        QVERIFY(!dialog.SyncSubControlRecordFailed(kController));
        // Delivers the pending sub-controller news now, while the run is still open.
        Devices()->Observers().Flush();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList texts = RUZAR::KWMessageNotify::NotificationTexts();
        QVERIFY2(texts.contains("Office Door Controller-Sub B sync offline log failed."),
                 qPrintable(texts.join('|')));
        // The texts are joined first because contains on a list matches whole entries, whereas
        // here the name must not occur inside any text.
        QVERIFY(!texts.join('|').contains("Sub A"));
        QCOMPARE(texts.count("Device Office Door Controller start to extract"), 2);
        // The controller is started twice over the same range, yet its 15:00 punch is stored once.
        QCOMPARE(PunchesOf(kController).size(), before + 1);
        QCOMPARE(Devices()->Observers().Count(), observers);
    }

    // Cancel lets go of the expansion object: news arriving later start and show nothing.
    void cancelIgnoresLateSubControllerNews()
    {
        Devices()->SetOnline(kFaceTerminal, false);
        Devices()->SetSubControls(kController, {SubControl(1, "Sub A")});
        Devices()->SetSubControlSyncFailing(kController, 1, true);
        Extractor().SetRecords(kController, {Record(kController, "1002", QTime(15, 30), 12)});
        const int observers = Devices()->Observers().Count();
        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        dialog.show();
        SetRange(dialog);
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Cancel)));
        QCOMPARE(Devices()->Observers().Count(), observers);
        // The started run may have left its own texts, which would hide whether the late news adds
        // one.
        RUZAR::KWMessageNotify::ClearNotifications();
        // The test starts the synchronisation itself. Sub A is set to fail, so a dialog that was
        // still listening would show a failure text.
        QCOMPARE(Devices()->SyncSubControlRecord(kController), 0);
        Devices()->Observers().Flush();
        QTest::qWait(300);
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList());
        QVERIFY(!dialog.isVisible());
    }

    // A first-chip controller hands its records newest first without a lower bound: the
    // extraction is stopped at the first page that ends before the range, so older pages never
    // come.
    void firstChipDeviceStopsBeforeTheRange()
    {
        // Ten punches on the day, 06:00 to 06:09, and twenty on the day before, 06:00 to 06:19.
        // Newest first, a page of 20 holds the day's ten and then 06:19 down to 06:10 of the day
        // before. That page crosses the begin, so the extraction stops, and 06:09 to 06:00 are not
        // fetched. The crossing page is stored whole, including its ten punches outside the range.
        Devices()->SetOnline(kFaceTerminal, false);
        Devices()->SetFirstChip(kController, true);
        const QDate before = kDay.addDays(-1);
        std::vector<CorvLogic::DeviceRecord> records;
        for (int k = 0; k < 10; ++k)
            records.push_back(RecordAt(kController, "1002", QDateTime(kDay, QTime(6, k)), 12));
        for (int k = 0; k < 20; ++k)
            records.push_back(RecordAt(kController, "1002", QDateTime(before, QTime(6, k)), 12));
        Extractor().SetRecords(kController, records);
        const size_t onDay = PunchesOf(kController).size();
        ManualDrawDlg dialog;
        dialog.Init(&m_registry);
        dialog.show();
        SetRange(dialog);
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 5000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(PunchesOf(kController).size(), onDay + 10);
        const std::vector<PunchRecord> older = PunchesOf(kController, before);
        QCOMPARE(older.size(), size_t(10));  // the page that crossed the begin, not the one after
        QCOMPARE(older.front().time, QDateTime(before, QTime(6, 10)).toMSecsSinceEpoch());
    }

    // Shuts the host down while the application object still exists, ahead of the destruction of
    // the members.
    void cleanupTestCase() { m_harness.Shutdown(); }
};

// Creates the application before the test object, which the harness member needs as it is built
// together with that object.
QTEST_MAIN(TestExtraction)
#include "tst_Extraction.moc"
