#pragma once
// Fills the drop-down tree of online devices, their doors and the readers of each door, from which
// the card and fingerprint screens choose a device and reader. Every item carries the device id,
// the door number and the reader number (0 for device, sub-control and door items) in the roles
// below. Its users differ only in the Settings.

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <set>

class QTreeWidget;
class QTreeWidgetItem;
namespace CorvLogic {
class IDeviceManager;
}
namespace CorvModel {
class ACSTreeModelExpand;
class ACSUserDataManager;
struct _AcsReaderInfo;
}  // namespace CorvModel

namespace Horalux {

constexpr int ReaderTreeDeviceRole = Qt::UserRole + 1;  // qlonglong device id
constexpr int ReaderTreeDoorRole = Qt::UserRole + 2;    // int door number; -1 on sub-controls
constexpr int ReaderTreeReaderRole = Qt::UserRole + 3;  // int reader number; 0 = not a reader

class ATTReaderTreeBuilder {
    Q_DECLARE_TR_FUNCTIONS(ATTReaderTreeBuilder)
public:
    static constexpr int kAccessController = 12;
    static constexpr int kAttendanceDevice = 16;
    static constexpr int kCardReaderDoor = 6;

    struct Settings {
        std::set<int> doorDeviceTypes{kAccessController, kAttendanceDevice};  // built from their doors
        bool attendanceAsOneReader = false;  // type 16: one device item with the single "Reader1"
        bool firstSubControlOnly = false;    // only sub-controls numbered 0
    };
    // The card dialogs' settings and the fingerprint tab's.
    static Settings CardSettings();
    static Settings FingerSettings();

    ATTReaderTreeBuilder(CorvLogic::IDeviceManager* devices, CorvModel::ACSTreeModelExpand* expand,
                         CorvModel::ACSUserDataManager* users, const Settings& settings);

    // One column, hidden header sized to its contents, animated, click focus, the drop-down look
    // (dark panel, border), hidden.
    static void SetupTree(QTreeWidget* tree);
    // The width (pixels) at which the tree shows its longest item text, indentation and frame
    // included, without a horizontal scroll bar.
    static int ContentWidth(const QTreeWidget* tree);
    // Rebuilds the tree; it stays empty without the device manager or the expansion object.
    void FillReaderTree(QTreeWidget* tree);
    void AddDoorDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name, int position);
    void AddSubControlDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name, int position);
    // The two reader names of a door; false when the channel cannot be read.
    bool GetDoorReaderNames(int64_t channelId, CorvModel::_AcsReaderInfo& names);
    // "Reader" followed by the number.
    static QString ReaderName(int number);

private:
    QTreeWidgetItem* AddDeviceItem(QTreeWidget* tree, int64_t deviceId, const QString& name, int position);
    void AddAttendanceDevice(QTreeWidget* tree, int64_t deviceId, int& position);
    static QTreeWidgetItem* AddChild(QTreeWidgetItem* parent, const QString& text, int64_t deviceId, int door,
                                     int reader);
    // The device's type-6 channel with that door number; 0 when none.
    int64_t DoorChannel(int64_t deviceId, int doorNumber);

    CorvLogic::IDeviceManager* m_devices;
    CorvModel::ACSTreeModelExpand* m_expand;
    CorvModel::ACSUserDataManager* m_users;
    Settings m_settings;
};

}  // namespace Horalux
