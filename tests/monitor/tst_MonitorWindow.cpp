// The monitor window over the host's store and simulated devices: which devices the trees show, live
// punches from the host's threads to the event list, the store, the picture folder and the display
// terminals, and the trees' menus with their device operations.

#include <sqlite3.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTreeView>
#include <QtTest>
#include <functional>
#include <limits>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "Lumenkit/VNAddGroup.h"
#include "MonitorFixture.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/MainControl/ATTDrawCardInfo.h"
#include "UI/MainControl/AttendanceMainControl.h"
#include "UI/MainControl/AttendanceNodeManager.h"
#include "UI/MainControl/CATDDisplayerMgr.h"
#include "UI/MainControl/DeviceDetailedInfo.h"
#include "UI/MainControl/DeviceTreeCtrl.h"
#include "UI/MainControl/DeviceTreeModel.h"
#include "UI/MainControl/EventPictureStore.h"
#include "WindowDriver.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedDeviceManager.h"
#include "devices/SimulatedDisplayTerminal.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using CorvModel::DeviceTreeModel;
using Horalux::AttendanceMainControl;

namespace {

constexpr int64_t kTerminal = 101;    // kind 1, no channels
constexpr int64_t kController = 102;  // kind 12: readers 1 and 2 (type 1), door 3 (type 6)
constexpr int64_t kFace = 103;        // kind 16, stores three users
constexpr int64_t kGate = 104;        // kind 5, offline
constexpr int64_t kReader1 = 10201;
constexpr int64_t kReader2 = 10202;
constexpr int64_t kDoor3 = 10203;
constexpr int64_t kPunchTime = 1767000000;

// Polls step every 20 ms from the event loop until it returns true; stops when it goes out of scope,
// so a step never outlives the locals it refers to.
class Poll {
public:
    explicit Poll(std::function<bool()> step) : m_step(std::move(step))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            if (m_step()) m_timer.stop();
        });
        m_timer.start(20);
    }

private:
    std::function<bool()> m_step;
    QTimer m_timer;
};

template <class T>
T* Modal()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

}  // namespace

class MonitorWindowTest : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
private slots:
    void init();
    void cleanup();
    void treesShowAttendancePointsOnly();
    void punchAtAFaceDeviceIsShownStoredAndPictured();
    void punchAtAControllerNeedsItsChannelRegistered();
    void refusedPunchesLeaveNoPicture();
    void aPunchTheStoreRefusesIsReported();
    void faceMatchAndStrangerReachTheLinkedTerminal();
    void drawCardListsTheDeviceCards();
    void deviceMenusFollowKindAndState();
    void groupMenuCreatesAndDeletes();

private:
    uint32_t AddPerson(const QString& number, const QString& name, const QString& card);
    void RegisterPoint(int64_t device, int32_t channel);
    void Punch(int64_t device, uint32_t kind, uint32_t channel, const std::string& card,
               const std::string& user, const std::string& picture = std::string());
    QStandardItem* Node(Horalux::AttendanceMainControl* monitor, int64_t id, int kind) const;
    // Right-clicks the node (null: the empty area) and returns the menu's entries ("-" before a
    // disabled one); chooses the entry of that text when given.
    QStringList RightClick(CorvComponent::DeviceTreeCtrl* tree, QStandardItem* item,
                           const QString& choose = {});
    std::unique_ptr<AttendanceMainControl> Monitor();
    HoraluxHost::SimulatedDeviceManager& Devices() { return m_fixture->Services().Devices(); }

    std::unique_ptr<MonitorFixture> m_fixture;
};

void MonitorWindowTest::init()
{
    m_fixture = std::make_unique<MonitorFixture>();
    QVERIFY(m_fixture->Open());
    RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    RUZAR::KWMessageNotify::ClearNotifications();
    RUZAR::KWMessageBox::ClearShownTexts();
    RUZAR::KWMessageBox::ClearScriptedAnswers();
}

void MonitorWindowTest::cleanup()
{
    m_fixture.reset();
}

uint32_t MonitorWindowTest::AddPerson(const QString& number, const QString& name, const QString& card)
{
    QVector<CorvModel::_PERSON> persons(1);
    persons[0].strPersonID = number;
    persons[0].strName = name;
    persons[0].strCardNumber = card;
    persons[0].uDepartmentID = 1;
    persons[0].dtValidStart = kwl::Clock::Now().addDays(-1);
    persons[0].dtValidEnd = kwl::Clock::Now().addYears(1);
    if (m_fixture->Services().Users().AddPersonInfoToDB(persons, false) != 0) return 0;
    return persons[0].uPersonCode;
}

void MonitorWindowTest::RegisterPoint(int64_t device, int32_t channel)
{
    AttendancePointInfo point;
    point.deviceId = device;
    point.channel = channel;
    point.flag = 1;
    QCOMPARE(m_fixture->Services().AccessControl().AddAttendancePoint(point), 0);
}

void MonitorWindowTest::Punch(int64_t device, uint32_t kind, uint32_t channel, const std::string& card,
                              const std::string& user, const std::string& picture)
{
    CorvLogic::LogicEventInfo event;
    event.kind = kind;
    event.time = kPunchTime;
    event.channel = channel;
    event.cardNumber = card;
    event.userId = user;
    event.eventCode = 1;
    m_fixture->Services().Alarms().RaiseDeviceEvent(device, event, picture);
    m_fixture->Services().Alarms().Observers().Flush();
}

std::unique_ptr<AttendanceMainControl> MonitorWindowTest::Monitor()
{
    auto monitor = std::make_unique<AttendanceMainControl>();
    monitor->Init(m_fixture->Registry());
    monitor->resize(1146, 624);
    monitor->show();
    return monitor;
}

QStandardItem* MonitorWindowTest::Node(AttendanceMainControl* monitor, int64_t id, int kind) const
{
    QStandardItemModel* model = monitor->VisibleTree()->GetModel();
    const QModelIndexList found = model->match(model->index(0, 0), DeviceTreeModel::kNodeIdRole,
                                               qlonglong(id), -1, Qt::MatchRecursive | Qt::MatchExactly);
    for (const QModelIndex& index : found)
        if (index.data(DeviceTreeModel::kNodeKindRole).toInt() == kind) return model->itemFromIndex(index);
    return nullptr;
}

QStringList MonitorWindowTest::RightClick(CorvComponent::DeviceTreeCtrl* tree, QStandardItem* item,
                                          const QString& choose)
{
    QStringList entries;
    bool shown = false;
    Poll poll([&]() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return false;
        shown = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            entries << (action->isEnabled() ? QString() : QStringLiteral("-")) + action->text();
            if (action->text() == choose) chosen = action;
        }
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
        return true;
    });
    QTreeView* view = tree->View();
    view->expandAll();
    const QPoint where =
        item ? view->visualRect(item->index()).center() : QPoint(5, view->viewport()->height() - 5);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, where);
    QCoreApplication::processEvents();
    return shown ? entries : QStringList();
}

void MonitorWindowTest::treesShowAttendancePointsOnly()
{
    RegisterPoint(kController, 2);
    RegisterPoint(kTerminal, 0);
    auto monitor = Monitor();
    CorvComponent::DeviceTreeCtrl* tree = monitor->GroupTree();
    QCOMPARE(monitor->EventModel()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Attendance Name"));
    QVERIFY(tree->IsShown(Node(monitor.get(), kFace, 2)));  // kind 16 needs no point
    QVERIFY(tree->IsShown(Node(monitor.get(), kTerminal, 2)));
    QVERIFY(!tree->IsShown(Node(monitor.get(), kGate, 2)));     // kind 5 without a point
    QVERIFY(tree->IsShown(Node(monitor.get(), kReader2, 3)));   // registered reader
    QVERIFY(!tree->IsShown(Node(monitor.get(), kReader1, 3)));  // unregistered reader
    QVERIFY(!tree->IsShown(Node(monitor.get(), kDoor3, 3)));    // unregistered door
    // The node setting replaces the points: accepted, both trees are filtered again at once.
    Poll answerNodeDialog([this]() {
        auto* dialog = Modal<Horalux::AttendanceNodeManager>();
        if (!dialog) return false;
        QStandardItemModel* model = dialog->Model();
        const QModelIndexList reader =
            model->match(model->index(0, 0), Horalux::AttendanceNodeManager::TreeNodeIdRole,
                         qlonglong(kReader1), 1, Qt::MatchRecursive | Qt::MatchExactly);
        if (reader.isEmpty()) return false;
        model->itemFromIndex(reader.first())->setCheckState(Qt::Checked);
        WindowDriver::ClickChild(dialog, QStringLiteral("btnOk"));
        return true;
    });
    QVERIFY(WindowDriver::ClickChild(monitor.get(), QStringLiteral("btnDoorAsAttNodeSet")));
    QVERIFY(tree->IsShown(Node(monitor.get(), kReader1, 3)));
    QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().contains(QStringLiteral("Successful")));
}

void MonitorWindowTest::punchAtAFaceDeviceIsShownStoredAndPictured()
{
    const uint32_t ada = AddPerson("1001", "Ada Stone", "A1B2C3");
    QVERIFY(ada != 0);
    auto monitor = Monitor();
    const std::string jpeg("\xff\xd8\xff\xe0 face picture", 18);
    Punch(kFace, 4, 1, "A1B2C3", "1001", jpeg);
    QTRY_COMPARE(monitor->EventModel()->rowCount(), 1);
    QStandardItemModel* model = monitor->EventModel();
    QCOMPARE(model->item(0, AttendanceMainControl::ColPoint)->text(),
             QStringLiteral("Workshop Face Terminal-Door 1"));
    QCOMPARE(model->item(0, AttendanceMainControl::ColNumber)->text(), QStringLiteral("1001"));
    QCOMPARE(model->item(0, AttendanceMainControl::ColName)->text(), QStringLiteral("Ada Stone"));
    QCOMPARE(model->item(0, AttendanceMainControl::ColTime)->text(),
             QDateTime::fromSecsSinceEpoch(kPunchTime).toString("yyyy-MM-dd hh:mm:ss"));
    const QString picture = model->item(0, 0)->data(AttendanceMainControl::PicturePathRole).toString();
    QVERIFY(picture.startsWith(Horalux::EventPictureStore::Folder()));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(jpeg));

    std::vector<PunchRecord> stored;
    m_fixture->Services().AccessControl().QueryPunchRecord(0, std::numeric_limits<int64_t>::max(), stored);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored[0].personId, int64_t(ada));
    QCOMPARE(stored[0].deviceId, kFace);
    QCOMPARE(stored[0].time / 1000, kPunchTime);
    QCOMPARE(QString::fromStdString(stored[0].pictureFile), QFileInfo(picture).fileName());

    // A second punch goes on top; an unknown person leaves no trace.
    Punch(kFace, 4, 1, "FFFFFF", "9999");
    Punch(kFace, 4, 1, "A1B2C3", "0");
    Punch(kFace, 4, 1, "", "1001");
    QTRY_COMPARE(monitor->EventModel()->rowCount(), 2);
    QCOMPARE(monitor->Events().last().serial, 2u);
}

void MonitorWindowTest::punchAtAControllerNeedsItsChannelRegistered()
{
    AddPerson("1001", "Ada Stone", "A1B2C3");
    auto monitor = Monitor();
    Punch(kController, 3, 3, "A1B2C3", "1001");
    QTest::qWait(100);
    QCOMPARE(monitor->EventModel()->rowCount(), 0);
    std::vector<PunchRecord> stored;
    m_fixture->Services().AccessControl().QueryPunchRecord(0, std::numeric_limits<int64_t>::max(), stored);
    QVERIFY(stored.empty());

    RegisterPoint(kController, 3);
    Punch(kController, 3, 3, "A1B2C3", "1001");
    QTRY_COMPARE(monitor->EventModel()->rowCount(), 1);
    QCOMPARE(monitor->EventModel()->item(0, 0)->text(), QStringLiteral("Office Door Controller-Door 3"));
    // A card reader of a controller reports the true instant minus the zone offset.
    const int offset = kwl::Clock::Now().offsetFromUtc();
    QCOMPARE(monitor->Events().last().timeText,
             QDateTime::fromSecsSinceEpoch(kPunchTime + offset).toString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(monitor->Events().last().channelId, kDoor3);
}

void MonitorWindowTest::refusedPunchesLeaveNoPicture()
{
    AddPerson("1001", "Ada Stone", "A1B2C3");
    auto monitor = Monitor();
    Punch(kGate, 4, 0, "A1B2C3", "1001", std::string("\xff\xd8 refused", 10));  // kind 5, no point
    QTest::qWait(100);
    QCOMPARE(monitor->EventModel()->rowCount(), 0);
    const QDir folder(Horalux::EventPictureStore::Folder());
    QVERIFY(!folder.exists() || folder.entryList({"*.jpg"}, QDir::Files).isEmpty());
}

void MonitorWindowTest::aPunchTheStoreRefusesIsReported()
{
    AddPerson("1001", "Ada Stone", "A1B2C3");
    // The store refuses every new punch, as a full disk or a damaged file would.
    sqlite3* db = nullptr;
    const QString file =
        QDir(m_fixture->Services().DataDir()).filePath(HoraluxHost::HostServices::StoreFileName());
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(
                 db, "CREATE TRIGGER refuse BEFORE INSERT ON punch BEGIN SELECT RAISE(ABORT, 'full'); END",
                 nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    auto monitor = Monitor();
    Punch(kFace, 4, 1, "A1B2C3", "1001");
    QTRY_COMPARE(monitor->EventModel()->rowCount(), 1);
    QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().contains(
        QStringLiteral("Failed to save the attendance record of Ada Stone!")));
}

void MonitorWindowTest::faceMatchAndStrangerReachTheLinkedTerminal()
{
    AddPerson("7", "Lena Park", "1A2B3C");
    auto& access = m_fixture->Services().AccessControl();
    const DisplayerInfo displayer{"DSP01", "Hall", "PRX-A12"};
    QCOMPARE(access.SaveDisplayerInfo(displayer, displayer), 0);
    DisplayerDeviceMap links;
    links[kFace] = {0};
    links[kTerminal] = {0};
    QCOMPARE(access.SaveDisplayerDevice(displayer, links), 0);
    RegisterPoint(kTerminal, 0);
    Horalux::CATDDisplayerMgr manager;
    manager.Init(m_fixture->Registry());
    QVERIFY(manager.ServiceStarted());
    HoraluxHost::SimulatedDisplayTerminal terminal("DSP01");
    QVERIFY(terminal.Connect(m_fixture->Port()));
    terminal.Login();
    QTRY_VERIFY(!terminal.LoginAnswers().empty());
    auto monitor = Monitor();

    TklSdk::FaceMatchBlock match;
    match.channel = 0;
    match.candidateCount = 1;
    match.candidates[0] = {"7", 1, 93};
    TklSdk::FaceAlarmMessage alarm;
    alarm.type = TklSdk::FaceAlarmMessage::kType;
    alarm.alarmType = TklSdk::FaceAlarmMessage::kFaceMatch;
    alarm.deviceId = kFace;
    alarm.timeSeconds = kPunchTime;
    alarm.match = &match;
    QCOMPARE(monitor->OnFaceAlarm(&alarm), 0);
    QTRY_COMPARE(terminal.Punches().size(), size_t(1));
    QCOMPARE(terminal.Punches()[0].status, std::string("Card Success"));
    QCOMPARE(terminal.Punches()[0].name, std::string("Lena Park"));
    QCOMPARE(terminal.Punches()[0].score, 93u);
    QCOMPARE(monitor->EventModel()->rowCount(), 1);

    alarm.alarmType = TklSdk::FaceAlarmMessage::kStranger;
    alarm.deviceId = kTerminal;
    QCOMPARE(monitor->OnFaceAlarm(&alarm), 0);
    QTRY_COMPARE(terminal.Punches().size(), size_t(2));
    QCOMPARE(terminal.Punches()[1].status, std::string("Stranger"));
    QCOMPARE(terminal.Punches()[1].name, std::string("Unknown"));
    QCOMPARE(terminal.Punches()[1].personNumber, std::string("0"));
    QCOMPARE(monitor->EventModel()->rowCount(), 1);  // strangers get no row
}

void MonitorWindowTest::drawCardListsTheDeviceCards()
{
    auto monitor = Monitor();
    Horalux::ATTDrawCardInfo* dialog = monitor->CardDialog();
    QString ending;
    Poll closeWhenRead([&]() {
        const QString expected = QStringLiteral("There are no more cards infomation 3");
        if (!dialog->isVisible() || !RUZAR::KWMessageNotify::NotificationTexts().contains(expected))
            return false;
        ending = expected;
        WindowDriver::ClickChild(dialog, QStringLiteral("btnCancel"));
        return true;
    });
    const QStringList entries = RightClick(monitor->GroupTree(), Node(monitor.get(), kFace, 2),
                                           QStringLiteral("Draw Card Infomation"));
    QCOMPARE(entries, QStringList({"Draw Card Infomation", "Reboot device", "Detailed Info"}));
    QCOMPARE(ending, QStringLiteral("There are no more cards infomation 3"));
    QVERIFY(
        RUZAR::KWMessageNotify::NotificationTexts().contains(QStringLiteral("Start draw card infomation.")));
    QCOMPARE(dialog->Model()->rowCount(), 0);  // closing empties the list
    QVERIFY(!monitor->IsDrawing());
}

void MonitorWindowTest::deviceMenusFollowKindAndState()
{
    RegisterPoint(kController, 1);
    RegisterPoint(kTerminal, 0);
    auto monitor = Monitor();
    QString type;
    QString state;
    Poll readDetails([&]() {
        auto* details = Modal<Horalux::DeviceDetailedInfo>();
        if (!details) return false;
        type = details->findChild<QLabel*>(QStringLiteral("labelType"))->text();
        state = details->findChild<QLabel*>(QStringLiteral("labelState"))->text();
        details->reject();
        return true;
    });
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), kController, 2),
                        QStringLiteral("Detailed Info")),
             QStringList({"Reboot device", "Detailed Info"}));
    QCOMPARE(type, QStringLiteral("Access Controller"));
    QCOMPARE(state, QStringLiteral("Online"));

    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
    RightClick(monitor->GroupTree(), Node(monitor.get(), kController, 2), QStringLiteral("Reboot device"));
    QCOMPARE(Devices().RebootCount(kController), 1);
    QVERIFY(
        RUZAR::KWMessageBox::ShownTexts().contains(QStringLiteral("Are you sure to reboot this device?")));
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), kReader1, 3)),
             QStringList({"Change Channel Name"}));

    Devices().SetOnline(kController, false);
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), kController, 2)), QStringList());
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), kReader1, 3)), QStringList());
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), kTerminal, 2)),
             QStringList());  // kind 1: none
}

void MonitorWindowTest::groupMenuCreatesAndDeletes()
{
    auto monitor = Monitor();
    const QStringList top = RightClick(monitor->GroupTree(), nullptr);
    QCOMPARE(top, QStringList({"New Group", "Sort By Type", "Sort By Name"}));
    // Group 1 is built in: never deletable.
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), 1, 1)),
             QStringList({"New Group", "Rename", "-Delete"}));

    Poll typeName([]() {
        auto* dialog = Modal<Lumenkit::VNAddGroup>();
        if (!dialog) return false;
        dialog->SetName(QStringLiteral("Night Shift Doors"));
        WindowDriver::ClickChild(dialog, QStringLiteral("btnOk"));
        return true;
    });
    RightClick(monitor->GroupTree(), nullptr, QStringLiteral("New Group"));
    std::vector<int64_t> groups;
    QCOMPARE(Devices().QueryGroupChild(-1, groups), 0);
    QCOMPARE(groups.size(), size_t(2));
    const int64_t added = groups.back();
    QTRY_VERIFY(Node(monitor.get(), added, 1) != nullptr);  // the host's 1019 rebuilt the tree

    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
    QCOMPARE(RightClick(monitor->GroupTree(), Node(monitor.get(), added, 1), QStringLiteral("Delete")),
             QStringList({"New Group", "Rename", "Delete"}));
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts().last(), QStringLiteral("Are you sure to delete the group?"));
    groups.clear();
    Devices().QueryGroupChild(-1, groups);
    QCOMPARE(groups.size(), size_t(1));
}

QTEST_MAIN(MonitorWindowTest)
#include "tst_MonitorWindow.moc"
