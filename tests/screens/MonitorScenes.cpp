/*
 * Fills the demo store with displayers, attendance points and persons, opens the monitor's windows
 * on that data one after another, and saves a picture of each state. One resource registry serves
 * the displayer manager, the node setting and the monitor window, and it outlives them. Live input
 * is imitated at two places: a simulated terminal logs in over the listening port, and punches are
 * raised through the alarm service. Data is stored before the window that shows it is set up, and
 * later scenes add to the same store, so the order of the scenes decides what each picture
 * contains.
 */
#include "MonitorScenes.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <cstdio>

#include "Brisolo/Vistrel.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "RUZAR/KWBaseViewItemDelegate.h"
#include "Registry/CResourceRegistry.h"
#include "ScreenShooter.h"
#include "UI/MainControl/ATTDrawCardInfo.h"
#include "UI/MainControl/AttendanceMainControl.h"
#include "UI/MainControl/AttendanceNodeManager.h"
#include "UI/MainControl/CATDDisplayerMgr.h"
#include "UI/MainControl/CATDDisplayerTableView.h"
#include "UI/MainControl/DeviceDetailedInfo.h"
#include "UI/MainControl/DeviceTreeCtrl.h"
#include "UI/MainControl/DeviceTreeModel.h"
#include "WindowDriver.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedDisplayTerminal.h"
#include "kwl/Clock.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace {

constexpr int64_t kDemoTerminal = 101;
// Upper limit for the waits on a login answer and on the punches. Running out of time only prints
// a message; the picture is still taken.
constexpr int kWaitMs = 3000;

// Must run before the displayer manager and the node setting load their data. Only the hall screen
// gets a device, so the list shows one displayer with a terminal and one without.
void StoreDisplayers(CorvLogic::IAccessControl& access)
{
    AttendancePointInfo point;
    point.deviceId = kDemoTerminal;
    point.flag = 1;
    access.AddAttendancePoint(point);
    // The code DSP01 is also the one the simulated terminal logs in with; the two must stay equal.
    const DisplayerInfo hall{"DSP01", "Main hall screen", "PRX-A12"};
    const DisplayerInfo yard{"DSP02", "Yard screen", "PRX-B12"};
    access.SaveDisplayerInfo(hall, hall);
    access.SaveDisplayerInfo(yard, yard);
    access.SaveDisplayerDevice(hall, {{kDemoTerminal, {0}}});
}

// Raises the card punch; AddMonitorPersons makes its channel 3 an attendance point.
constexpr int64_t kDemoController = 102;
// Raises the punch with a picture, and is the node whose menu is opened in the device tree.
constexpr int64_t kDemoFace = 103;

// A picture as a face device sends one: a JPEG of a head and shoulders.
std::string FacePicture()
{
    QImage image(320, 290, QImage::Format_RGB32);
    image.fill(QColor(0x9a, 0xa7, 0xb8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf1, 0xd3, 0xb8));
    // Centre and radii: the head covers x 105 to 215 and y 52 to 188, which leaves a gap of 12
    // above the shoulders.
    painter.drawEllipse(QPoint(160, 120), 55, 68);
    painter.setBrush(QColor(0x34, 0x49, 0x5e));
    // The shoulders run from y 200 to 320, but the image ends at 290, so the lowest 30 rows are
    // clipped and the body seems to go on below the edge.
    painter.drawRoundedRect(70, 200, 180, 120, 60, 60);
    // Ends painting before the image is read for saving; otherwise the painter would stay active
    // on it until the function returns.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to derive it from.
    image.save(&buffer, "JPG", 80);
    return bytes.toStdString();
}

// A click on the edit (first) or delete (second) button drawn in a row's operation cell.
bool ClickRowButton(QAbstractItemView* list, int row, RUZAR::struTreeViewData::KWItemDataRole role)
{
    if (!WindowDriver::Reachable(list, "the displayer list")) return false;
    const QModelIndex cell = list->model()->index(row, Horalux::CATDDisplayerTableView::OperationColumn());
    // Comes before visualRect: a row scrolled out of sight has a rectangle outside the viewport,
    // and the click would miss it.
    list->scrollTo(cell);
    for (const auto& button : RUZAR::KWBaseViewItemDelegate::CellButtons(list->visualRect(cell), cell)) {
        if (button.first != role) continue;
        // The buttons are painted, not widgets, so the click goes to the viewport, in whose
        // coordinates the rectangles are given.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button.second.center());
        return true;
    }
    return WindowDriver::Fail(QStringLiteral("row %1 of the displayer list shows no such button").arg(row));
}

// Raises one event as if the device had sent it. The time is in seconds, and the picture stays
// empty for a punch without a photo.
void Punch(HoraluxHost::HostServices& services, int64_t device, uint32_t kind, uint32_t channel,
           const char* card, const char* user, int64_t time, const std::string& picture = std::string())
{
    CorvLogic::LogicEventInfo event;
    event.kind = kind;
    event.time = time;
    event.channel = channel;
    event.cardNumber = card;
    event.userId = user;
    event.eventCode = 1;
    services.Alarms().RaiseDeviceEvent(device, event, picture);
}

// The ids and card numbers here are the ones the two punches in SaveMonitorWindow carry, so a
// change must be made in both places.
void AddMonitorPersons(HoraluxHost::HostServices& services)
{
    QVector<CorvModel::_PERSON> persons(2);
    const char* numbers[] = {"9001", "9002"};
    const char* names[] = {"Lena Park", "Omar Reyes"};
    const char* cards[] = {"1A2B3C", "4D5E6F"};
    // The three arrays run in parallel and need at least as many entries as the vector has
    // persons.
    for (int i = 0; i < persons.size(); ++i) {
        persons[i].strPersonID = QString::fromLatin1(numbers[i]);
        persons[i].strName = QString::fromLatin1(names[i]);
        persons[i].strCardNumber = QString::fromLatin1(cards[i]);
        persons[i].uDepartmentID = 1;
        // Valid from yesterday to a year ahead, so punches dated one and two minutes back fall
        // inside the period.
        persons[i].dtValidStart = kwl::Clock::Now().addDays(-1);
        persons[i].dtValidEnd = kwl::Clock::Now().addYears(1);
    }
    services.Users().AddPersonInfoToDB(persons, false);
    AttendancePointInfo point;
    point.deviceId = kDemoController;
    point.channel = 3;
    point.flag = 1;
    services.AccessControl().AddAttendancePoint(point);
}

void SaveMonitorWindow(HoraluxHost::HostServices& services, Horalux::CResourceRegistry& registry,
                       ScreenShooter& shooter)
{
    AddMonitorPersons(services);
    Horalux::AttendanceMainControl monitor;
    monitor.resize(1146, 624);
    monitor.Init(&registry);
    monitor.show();
    // Milliseconds become seconds. With now = 1000 the card punch is dated 880 and the face punch
    // 940.
    const int64_t now = (kwl::Clock::NowMs() / 1000);
    Punch(services, kDemoController, 3, 3, "4D5E6F", "9002", now - 120);
    Punch(services, kDemoFace, 4, 1, "1A2B3C", "9001", now - 60, FacePicture());
    // Keeps the event loop running while it polls. The count must be exactly 2: a further row
    // would also end in the message.
    if (!QTest::qWaitFor([&monitor] { return monitor.EventModel()->rowCount() == 2; }, kWaitMs))
        std::fprintf(stderr, "horalux-screens: the monitor showed no punches\n");
    shooter.Save(&monitor, QStringLiteral("monitor-window"));
    shooter.SaveDialog(QStringLiteral("monitor-device-menu"), [&monitor] {
        QTreeView* view = monitor.GroupTree()->View();
        QStandardItemModel* model = monitor.GroupTree()->GetModel();
        // The recursive match starts at the first top-level node and descends into its children;
        // one hit is enough.
        const QModelIndexList face =
            model->match(model->index(0, 0), CorvModel::DeviceTreeModel::kNodeIdRole, qlonglong(kDemoFace), 1,
                         Qt::MatchRecursive | Qt::MatchExactly);
        if (face.isEmpty()) return;
        // The index is used unmapped, so the view must show this very model. A node under a
        // collapsed parent has an empty rectangle and could not be hit.
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualRect(face.first()).center());
    });
    // Follows the menu picture, which needs the device tree. The switch stays in force, so the
    // last picture shows the region tree too, with the details hidden.
    monitor.OnChangeTreeModel();
    shooter.Save(&monitor, QStringLiteral("monitor-window-region-tree"));
    WindowDriver::ClickChild(&monitor, QStringLiteral("btnShowHideDetail"));
    shooter.Save(&monitor, QStringLiteral("monitor-window-details-hidden"));
}

void SaveDrawCardInfo(HoraluxHost::HostServices& services, QWidget* parent, ScreenShooter& shooter)
{
    Horalux::ATTDrawCardInfo dialog(parent);
    dialog.SetManagers(&services.Users(), &services.AccessControl());
    dialog.SetDeviceTitle(QStringLiteral("Workshop Face Terminal"));
    // The third card has neither name nor fingers, which gives the picture a row with gaps.
    const struct {
        const char* number;
        const char* name;
        const char* card;
        int fingers;
    } cards[] = {
        {"007", "Lena Park", "1A2B3C", 2}, {"1002", "Omar Reyes", "4D5E6F", 1}, {"1003", "", "778899", 0}};
    for (const auto& card : cards) {
        Horalux::DrawCardInfo_t info;
        info.personNumber = QString::fromLatin1(card.number);
        info.name = QString::fromLatin1(card.name);
        info.cardNumber = QString::fromLatin1(card.card);
        info.cardType = QObject::tr("Normal");
        info.fingerCount = card.fingers;
        info.fingerData = {QString(), QString(), QString()};
        // AddDrawCardRow takes no argument, so each card has to be set before its row is added.
        dialog.SetDrawCardInfo(info);
        dialog.AddDrawCardRow();
    }
    // Row 0 exists only once the loop has added the cards.
    dialog.Model()->item(0, Horalux::ATTDrawCardInfo::ColNo)->setCheckState(Qt::Checked);
    dialog.SetDrawStopped(false);
    dialog.show();
    QTest::qWait(50);
    shooter.Save(&dialog, QStringLiteral("monitor-draw-card-info"));
}

}  // namespace

void SaveMonitorScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    HoraluxHost::HostServices* services = harness.Session().Services();
    if (!services || !harness.Access()) return;
    StoreDisplayers(*harness.Access());
    // Declared ahead of the windows that receive its address, so it is destroyed after them.
    Horalux::CResourceRegistry registry;
    registry.AddResource(services->ResourceManager());
    // Port 0 leaves the choice of a free port to the system; the terminal therefore asks for
    // ListeningPort instead of using a fixed number.
    Brisolo::Vistrel::SetPortOverride(0);
    {
        Horalux::CATDDisplayerMgr manager;
        manager.resize(1280, 800);
        manager.Init(&registry);
        manager.show();
        HoraluxHost::SimulatedDisplayTerminal terminal("DSP01");
        if (terminal.Connect(static_cast<quint16>(Brisolo::Vistrel::GetInstance()->ListeningPort()))) {
            terminal.Login();
            if (!QTest::qWaitFor([&terminal] { return !terminal.LoginAnswers().empty(); }, kWaitMs))
                std::fprintf(stderr, "horalux-screens: the simulated terminal got no answer\n");
        }
        QTest::qWait(50);
        shooter.Save(&manager, QStringLiteral("monitor-displayer-manager"));
        auto* list = manager.findChild<QAbstractItemView*>(QStringLiteral("displayerTableView"));
        WindowDriver::ClickCell(list, list->model()->index(0, 1));
        ClickRowButton(list, 0, RUZAR::struTreeViewData::FirstButtonPixmapRole);
        shooter.Save(&manager, QStringLiteral("monitor-displayer-editing"));
        // Leaves the editing state of the previous picture before adding starts.
        WindowDriver::ClickChild(&manager, QStringLiteral("btnCancel"));
        WindowDriver::ClickChild(&manager, QStringLiteral("btnAdd"));
        shooter.Save(&manager, QStringLiteral("monitor-displayer-adding"));
    }
    // The block above has already destroyed the terminal and the manager. The override is cleared
    // last, so it applies for the whole life of this instance.
    Brisolo::Vistrel::UnInstance();
    Brisolo::Vistrel::ClearPortOverride();
    {
        Horalux::AttendanceNodeManager nodes(harness.Workspace());
        nodes.Init(&registry, harness.Access());
        // Of the points stored in these scenes, only terminal 101 exists by now.
        nodes.LoadAttendancePoints();
        nodes.CenterOnDesktop();
        nodes.show();
        shooter.Save(&nodes, QStringLiteral("monitor-attendance-node-setting"));
    }
    {
        Horalux::DeviceDetailedInfo details(harness.Workspace());
        Horalux::DeviceDetailInfo_t info;
        info.title = QStringLiteral("Office Door Controller");
        info.ip = QStringLiteral("192.168.10.30");
        info.type = QObject::tr("Access Controller");
        info.state = QObject::tr("Online");
        info.cardReaderCount = 2;
        details.SetDeviceInfo(info);
        details.show();
        shooter.Save(&details, QStringLiteral("monitor-device-details"));
    }
    // Runs after the node setting because it stores another attendance point, which would
    // otherwise appear in that picture.
    SaveMonitorWindow(*services, registry, shooter);
    SaveDrawCardInfo(*services, harness.Workspace(), shooter);
}
