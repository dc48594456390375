// The displayer manager with simulated terminals on loopback: logins against the stored displayers,
// bound-device answers only for accepted, live logins and only with a configured key, the save checks,
// the link tree, and the list.

#include <sqlite3.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvSecurity/CorvSecurity.h"
#include "MonitorFixture.h"
#include "RUZAR/KWBaseViewItemDelegate.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWSearchEdit.h"
#include "UI/MainControl/CATDDisplayerDevTree.h"
#include "UI/MainControl/CATDDisplayerMgr.h"
#include "UI/MainControl/CATDDisplayerTableView.h"
#include "UI/MainControl/DisplayerKeySetting.h"
#include "WindowDriver.h"
#include "devices/SimulatedDisplayTerminal.h"
#include "store/HostStore.h"
#include "store/StoreAccessControl.h"

using Horalux::CATDDisplayerDevTree;
using Horalux::CATDDisplayerMgr;
using Horalux::CATDDisplayerTableView;
using HoraluxHost::SimulatedDisplayTerminal;

namespace {

const char kKey[] = "K3y-For-Tests-16";
constexpr int64_t kTerminalDevice = 101;  // kind 1, online
constexpr int64_t kGateDevice = 104;      // kind 5, offline

DisplayerInfo Displayer(const std::string& id, const std::string& name)
{
    return DisplayerInfo{id, name, "PRX-A12"};
}

}  // namespace

class DisplayerManagerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loginIsAnsweredFromAllStoredDisplayers();
    void repeatedLoginClosesOnlyTheNewConnection();
    void bondAnswerNeedsLiveLoginAndKey_data();
    void bondAnswerNeedsLiveLoginAndKey();
    void saveChecks_data();
    void saveChecks();
    void addingAHiddenRegisterIdIsRefused();
    void failedLinkSaveWhileAddingRetriesAsModify();
    void offlineUnlinkedDeviceLosesPreviousTick();
    void linksBecomeEditableAgain();
    void deleteAsksThenClosesTheConnection();
    void tableRowsAreNumberedAndFoundExactly();

private:
    void Build(bool withKey = true);
    template <typename T>
    T* Find(const char* name) const
    {
        return m_manager->findChild<T*>(QString::fromLatin1(name));
    }
    CATDDisplayerTableView* List() const { return Find<CATDDisplayerTableView>("displayerTableView"); }
    CATDDisplayerDevTree* Tree() const { return Find<CATDDisplayerDevTree>("DevTree"); }
    QStandardItem* TreeItem(int64_t deviceId) const;
    void Fill(const QString& name, const QString& id);
    bool Press(const char* button) const
    {
        return WindowDriver::ClickChild(m_manager.get(), QLatin1String(button));
    }
    bool SearchFor(const QString& keyword) const
    {
        return WindowDriver::Search(Find<RUZAR::KWSearchEdit>("m_pSearchListBar"), keyword,
                                    "the search field");
    }
    bool ClickRowButton(int row, RUZAR::struTreeViewData::KWItemDataRole role) const;
    SimulatedDisplayTerminal* LoggedIn(const std::string& id);

    std::unique_ptr<MonitorFixture> m_fixture;
    std::unique_ptr<CATDDisplayerMgr> m_manager;
    std::vector<std::unique_ptr<SimulatedDisplayTerminal>> m_terminals;
};

void DisplayerManagerTest::init()
{
    m_fixture = std::make_unique<MonitorFixture>();
    QVERIFY(m_fixture->Open());
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    RUZAR::KWMessageBox::ClearShownTexts();
    RUZAR::KWMessageNotify::ClearNotifications();
    auto& access = m_fixture->Services().AccessControl();
    for (int64_t device : {kTerminalDevice, kGateDevice}) {
        AttendancePointInfo point;
        point.deviceId = device;
        point.flag = 1;
        QCOMPARE(access.AddAttendancePoint(point), 0);
    }
    QCOMPARE(access.SaveDisplayerInfo(Displayer("DSP01", "Hall"), Displayer("DSP01", "Hall")), 0);
    QCOMPARE(access.SaveDisplayerInfo(Displayer("DSP02", "Yard"), Displayer("DSP02", "Yard")), 0);
    QCOMPARE(access.SaveDisplayerDevice(Displayer("DSP01", "Hall"), {{kTerminalDevice, {0}}}), 0);
}

void DisplayerManagerTest::cleanup()
{
    m_terminals.clear();
    m_manager.reset();
    m_fixture.reset();
}

void DisplayerManagerTest::Build(bool withKey)
{
    if (withKey) QVERIFY(Horalux::DisplayerKeySetting::Save(QString::fromLatin1(kKey)));
    m_manager = std::make_unique<CATDDisplayerMgr>();
    m_manager->resize(1280, 800);
    m_manager->Init(m_fixture->Registry());
    m_manager->show();
    QVERIFY(m_manager->ServiceStarted());
}

QStandardItem* DisplayerManagerTest::TreeItem(int64_t deviceId) const
{
    QStandardItemModel* model = Tree()->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row)->data(CATDDisplayerDevTree::TreeNodeIdRole).toLongLong() == deviceId)
            return model->item(row);
    return nullptr;
}

void DisplayerManagerTest::Fill(const QString& name, const QString& id)
{
    Find<QLineEdit>("editDisplayerName")->setText(name);
    Find<QLineEdit>("editID")->setText(id);
}

// A click on the edit (first) or delete (second) button drawn in the row's operation cell.
bool DisplayerManagerTest::ClickRowButton(int row, RUZAR::struTreeViewData::KWItemDataRole role) const
{
    const QModelIndex cell = List()->model()->index(row, CATDDisplayerTableView::OperationColumn());
    List()->scrollTo(cell);
    for (const auto& button : RUZAR::KWBaseViewItemDelegate::CellButtons(List()->visualRect(cell), cell)) {
        if (button.first != role) continue;
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, button.second.center());
        return true;
    }
    return WindowDriver::Fail(QStringLiteral("row %1 shows no such button").arg(row));
}

SimulatedDisplayTerminal* DisplayerManagerTest::LoggedIn(const std::string& id)
{
    m_terminals.push_back(std::make_unique<SimulatedDisplayTerminal>(id));
    SimulatedDisplayTerminal* terminal = m_terminals.back().get();
    if (!terminal->Connect(m_fixture->Port())) return nullptr;
    terminal->Login();
    if (!QTest::qWaitFor([&] { return !terminal->LoginAnswers().empty(); }, 3000)) return nullptr;
    return terminal;
}

// A search narrows the list; logins are still answered from every stored displayer.
void DisplayerManagerTest::loginIsAnsweredFromAllStoredDisplayers()
{
    Build();
    QVERIFY(SearchFor(QStringLiteral("  Yard ")));
    QCOMPARE(List()->RowCount(), 1);
    QCOMPARE(List()->model()->index(0, CATDDisplayerTableView::ColRegisterId).data().toString(),
             QStringLiteral("DSP02"));

    SimulatedDisplayTerminal* hall = LoggedIn("DSP01");
    QVERIFY(hall);
    QCOMPARE(hall->LoginAnswers().front().status, 200u);
    QCOMPARE(hall->LoginAnswers().front().result, uint8_t(1));
    QCOMPARE(hall->LoginAnswers().front().displayerName, std::string("Hall"));
    QVERIFY(hall->IsConnected());

    SimulatedDisplayTerminal* yard = LoggedIn("DSP02");
    QVERIFY(yard);
    QCOMPARE(yard->LoginAnswers().front().status, 200u);
    QCOMPARE(List()->model()->index(0, CATDDisplayerTableView::ColOnline).data().toString(),
             QStringLiteral("Connected"));

    SimulatedDisplayTerminal* stranger = LoggedIn("NOPE9");
    QVERIFY(stranger);
    QCOMPARE(stranger->LoginAnswers().front().status, 502u);
    QCOMPARE(stranger->LoginAnswers().front().result, uint8_t(0));
    QVERIFY(stranger->LoginAnswers().front().displayerName.empty());
    QTRY_VERIFY(!stranger->IsConnected());

    yard->Disconnect();
    QTRY_COMPARE(List()->model()->index(0, CATDDisplayerTableView::ColOnline).data().toString(),
                 QStringLiteral("Disconnect"));
}

void DisplayerManagerTest::repeatedLoginClosesOnlyTheNewConnection()
{
    Build();
    SimulatedDisplayTerminal* first = LoggedIn("DSP01");
    QVERIFY(first);
    SimulatedDisplayTerminal* again = LoggedIn("DSP01");
    QVERIFY(again);
    QCOMPARE(again->LoginAnswers().front().status, 503u);
    QCOMPARE(again->LoginAnswers().front().result, uint8_t(0));
    QTRY_VERIFY(!again->IsConnected());
    QTest::qWait(100);
    QVERIFY(first->IsConnected());
    const int row = List()->FindRow("DSP01");
    QCOMPARE(List()->model()->index(row, CATDDisplayerTableView::ColOnline).data().toString(),
             QStringLiteral("Connected"));
}

void DisplayerManagerTest::bondAnswerNeedsLiveLoginAndKey_data()
{
    QTest::addColumn<bool>("withKey");
    QTest::addColumn<QString>("registerId");
    QTest::addColumn<uint>("status");
    QTest::addColumn<int>("devices");
    QTest::newRow("linked, key set") << true << "DSP01" << 200u << 1;
    QTest::newRow("no links") << true << "DSP02" << 200u << 0;
    QTest::newRow("no key configured") << false << "DSP01" << 502u << 0;
}

void DisplayerManagerTest::bondAnswerNeedsLiveLoginAndKey()
{
    QFETCH(bool, withKey);
    QFETCH(QString, registerId);
    QFETCH(uint, status);
    QFETCH(int, devices);
    Build(withKey);
    SimulatedDisplayTerminal* terminal = LoggedIn(registerId.toStdString());
    QVERIFY(terminal);
    terminal->RequestBondDevices();
    QTRY_COMPARE(terminal->BondAnswers().size(), size_t(1));
    const Brisolo::BondDeviceRes& answer = terminal->BondAnswers().front();
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.result, uint8_t(status == 200u ? 1 : 0));
    QCOMPARE(answer.key, std::string(withKey ? kKey : ""));
    QCOMPARE(int(answer.devices.size()), devices);
    if (devices > 0) {
        QCOMPARE(CorvSecurity::AesDecrypt(answer.devices.front().ip, kKey).value_or(""),
                 std::string("192.168.10.21"));
        QCOMPARE(answer.devices.front().channels, std::set<int32_t>{0});
    }
}

// A request for a listed displayer that is not logged in learns nothing.
void DisplayerManagerTest::addingAHiddenRegisterIdIsRefused()
{
    Build();
    QSignalSpy none(m_manager.get(), &CATDDisplayerMgr::SignalDisplayerCloseRepeat);
    m_terminals.push_back(std::make_unique<SimulatedDisplayTerminal>("DSP01"));
    QVERIFY(m_terminals.back()->Connect(m_fixture->Port()));
    m_manager->OnDisplayerBondDev(QStringLiteral("DSP01"));  // as if a forged request reached it
    QTest::qWait(100);
    QVERIFY(m_terminals.back()->BondAnswers().empty());  // nothing goes to a connection not logged in

    QVERIFY(SearchFor(QStringLiteral("Yard")));
    QVERIFY(Press("btnAdd"));
    Fill(QStringLiteral("Other hall"), QStringLiteral("DSP01"));
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
    QVERIFY(Press("btnOK"));
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts().value(0), QStringLiteral("Displayer ID exist already !"));
    std::vector<DisplayerInfo> stored;
    m_fixture->Services().AccessControl().QueryDisplayerInfo(stored);
    QCOMPARE(stored.front().name, std::string("Hall"));
    QCOMPARE(m_manager->GetEditMode(), int(CATDDisplayerMgr::EditAdding));
}

void DisplayerManagerTest::saveChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("linkTerminal");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << ""
                                << "DSP03" << false << "Displayer name or displayer ID can not be empty!";
    QTest::newRow("empty id") << "Gate"
                              << "" << false << "Displayer name or displayer ID can not be empty!";
    QTest::newRow("valid") << "Gate"
                           << "DSP03" << true << "";
}

void DisplayerManagerTest::saveChecks()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QFETCH(bool, linkTerminal);
    QFETCH(QString, message);
    Build();
    QVERIFY(Press("btnAdd"));
    Fill(name, id);
    if (linkTerminal) TreeItem(kTerminalDevice)->setCheckState(Qt::Checked);
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
    QVERIFY(Press("btnOK"));
    if (!message.isEmpty()) {
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts().value(0), message);
        QCOMPARE(m_manager->GetEditMode(), int(CATDDisplayerMgr::EditAdding));
        return;
    }
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts().value(0),
             QStringLiteral("Save displayer Info successful!"));
    QCOMPARE(m_manager->GetEditMode(), int(CATDDisplayerMgr::EditNone));
    QCOMPARE(List()->CurrentRow(), List()->FindRow("DSP03"));
    DisplayerDeviceMap links;
    m_fixture->Services().AccessControl().QueryDisplayerDevice("DSP03", links);
    QCOMPARE(links, (DisplayerDeviceMap{{kTerminalDevice, {0}}}));
    QVERIFY(!(TreeItem(kTerminalDevice)->flags() & Qt::ItemIsUserCheckable));  // read-only again
}

// After the displayer was stored but its links were refused, a retry modifies that displayer.
void DisplayerManagerTest::failedLinkSaveWhileAddingRetriesAsModify()
{
    Build();
    {
        HoraluxHost::HostStore::Writer writer(m_fixture->Services().Store());
        QCOMPARE(sqlite3_exec(writer.Db(),
                              "CREATE TRIGGER refuse_links BEFORE INSERT ON displayer_device "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(writer.Commit());
    }
    QVERIFY(Press("btnAdd"));
    Fill(QStringLiteral("Gate"), QStringLiteral("DSP03"));
    TreeItem(kTerminalDevice)->setCheckState(Qt::Checked);
    QVERIFY(Press("btnOK"));
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts().value(0),
             QStringLiteral("Save device info linked displayer failed!"));
    QCOMPARE(m_manager->GetEditMode(), int(CATDDisplayerMgr::EditModifying));
    QCOMPARE(m_manager->RememberedRow(), List()->FindRow("DSP03"));

    {
        HoraluxHost::HostStore::Writer writer(m_fixture->Services().Store());
        QCOMPARE(sqlite3_exec(writer.Db(), "DROP TRIGGER refuse_links", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(writer.Commit());
    }
    QVERIFY(Press("btnOK"));
    QVERIFY(!RUZAR::KWMessageBox::ShownTexts().contains(QStringLiteral("Displayer ID exist already !")));
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts().last(),
             QStringLiteral("Save displayer Info successful!"));
    QCOMPARE(m_manager->GetEditMode(), int(CATDDisplayerMgr::EditNone));
}

// The offline gate (kind 5, no channels) linked to one displayer must not keep that tick when the
// next displayer, not linked to it, is shown.
void DisplayerManagerTest::offlineUnlinkedDeviceLosesPreviousTick()
{
    auto& access = m_fixture->Services().AccessControl();
    QCOMPARE(access.SaveDisplayerDevice(Displayer("DSP02", "Yard"), {{kGateDevice, {0}}}), 0);
    Build();
    Tree()->LoadLinks("DSP02", false);
    QStandardItem* gate = TreeItem(kGateDevice);
    QVERIFY(gate);
    gate->setCheckState(Qt::Checked);  // a tick left from before
    Tree()->LoadLinks("DSP01", true);
    QCOMPARE(TreeItem(kTerminalDevice)->checkState(), Qt::Checked);
    DisplayerDeviceMap links;
    Tree()->CollectLinks(links);
    QCOMPARE(links, (DisplayerDeviceMap{{kTerminalDevice, {0}}}));
    QVERIFY(!(gate->flags() & Qt::ItemIsUserCheckable));  // offline: not editable
}

void DisplayerManagerTest::linksBecomeEditableAgain()
{
    Build();
    QStandardItem* terminal = TreeItem(kTerminalDevice);
    QVERIFY(!(terminal->flags() & Qt::ItemIsUserCheckable));
    for (bool editable : {true, false, true}) {
        Tree()->LoadLinks("DSP01", editable);
        QCOMPARE(bool(terminal->flags() & Qt::ItemIsUserCheckable), editable);
    }
    QVERIFY(WindowDriver::ClickCell(List(), List()->model()->index(List()->FindRow("DSP01"), 1)));
    List()->SelectRow(List()->FindRow("DSP01"));
    QVERIFY(ClickRowButton(List()->FindRow("DSP01"), RUZAR::struTreeViewData::FirstButtonPixmapRole));
    QVERIFY(terminal->flags() & Qt::ItemIsUserCheckable);
    QVERIFY(!Find<QLineEdit>("editID")->isEnabled());
    terminal->setCheckState(Qt::Unchecked);
    QVERIFY(Press("btnOK"));
    DisplayerDeviceMap links;
    m_fixture->Services().AccessControl().QueryDisplayerDevice("DSP01", links);
    QVERIFY(links.empty());
}

void DisplayerManagerTest::deleteAsksThenClosesTheConnection()
{
    Build();
    SimulatedDisplayTerminal* hall = LoggedIn("DSP01");
    QVERIFY(hall);
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
    QVERIFY(Press("btnDel"));
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts().value(0), QStringLiteral("No displayer is selected!"));

    const int row = List()->FindRow("DSP01");
    List()->model()->setData(List()->model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Cancel);
    QVERIFY(Press("btnDel"));
    QCOMPARE(List()->RowCount(), 2);
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
    QVERIFY(Press("btnDel"));
    QCOMPARE(RUZAR::KWMessageBox::ShownTexts().value(1),
             QStringLiteral("Are you sure to delete the displayer?"));
    QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts().value(0),
             QStringLiteral("Delete displayer successful!"));
    QCOMPARE(List()->FindRow("DSP01"), -1);
    QTRY_VERIFY(!hall->IsConnected());
    DisplayerDeviceMap links;
    m_fixture->Services().AccessControl().QueryDisplayerDevice("DSP01", links);
    QVERIFY(links.empty());
}

void DisplayerManagerTest::tableRowsAreNumberedAndFoundExactly()
{
    CATDDisplayerTableView table;
    table.SetDisplayers({Displayer("AB1", "One"), Displayer("CD2", "Two"), Displayer("EF3", "Three")});
    QCOMPARE(table.FindRow("ab1"), -1);
    QVERIFY(!table.RemoveRows({"CD2", "XX9", "EF3"}));
    QCOMPARE(table.RowCount(), 2);
    QCOMPARE(table.model()->index(1, 0).data().toString(), QStringLiteral("2"));
    table.SelectRow(-1);
    QCOMPARE(table.CurrentRow(), -1);
    table.SetOnline("ZZ0", true);
    QCOMPARE(table.model()->index(0, CATDDisplayerTableView::ColOnline).data().toString(),
             QStringLiteral("Disconnect"));
}

QTEST_MAIN(DisplayerManagerTest)
#include "tst_DisplayerManager.moc"
