#pragma once
// Reads punch records from an .xlsx file into the host: the client layout (the Record view's
// export, eight columns), the device layout (seven columns) and the short device layout (five
// or six columns under three header rows). Person numbers are resolved in one host call; the
// records go to the host in batches; the outcome is counted from the host's stored total before
// and after, so records the host refuses count as failed. Runs on a pool thread; it reports only
// through its signals.

#include <QDateTime>
#include <QObject>
#include <map>
#include <vector>

#include "AttendanceRecords.h"

namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
}  // namespace CorvLogic
namespace CorvModel {
class ACSUserDataManager;
}
namespace Toleron {
class CXlntExcelAPI;
}

namespace Horalux {

class PunchRecordImport : public QObject {
    Q_OBJECT
public:
    enum Choice { ChoiceClient = 1, ChoiceDevice = 2 };
    static constexpr int kBatchSize = 500;

    PunchRecordImport(CorvLogic::IAccessControl* logic, CorvLogic::IDeviceManager* devices,
                      CorvModel::ACSUserDataManager* users);

    // Checks and opens the file and reads it with the reader of its layout.
    void Run(const QString& path, int choice);

    static int MethodCodeFromText(const QString& text);
    // The decimal number between the first "[" and the first "]" (the whole text without them).
    static int CodeInBrackets(const QString& text);
    // A device's time text: a "T" for the blank, fractions of a second dropped; local time.
    static QDateTime DeviceTime(QString text);

signals:
    void SignalWaitRateValue(int value);
    void sgnTextNotify(QString info);

private:
    enum class Layout { Client, Device, Short };
    struct RowOutcome {
        bool stored = false;
        bool unknown = false;
        QString number;
        QString name;
        PunchRecord record;
    };

    void ReadFile(const Toleron::CXlntExcelAPI& book, Layout layout);
    RowOutcome ReadRow(const Toleron::CXlntExcelAPI& book, Layout layout, int row, int columns);
    bool ReadCells(const Toleron::CXlntExcelAPI& book, int row, int columns, bool allReadable,
                   QStringList& cells) const;
    void CollectNumbers(const Toleron::CXlntExcelAPI& book, int headerRows, int numberColumn);
    void Progress();
    void Flush(std::vector<PunchRecord>& batch);
    int64_t DeviceIdByName(const QString& name) const;

    CorvLogic::IAccessControl* m_logic;
    CorvLogic::IDeviceManager* m_devices;
    CorvModel::ACSUserDataManager* m_users;
    std::map<QString, unsigned long> m_numbers;
    std::map<QString, QString> m_unknown;
    std::vector<std::pair<QString, int64_t>> m_deviceNames;
    int m_counter = 0;
    int m_step = 1;
};

}  // namespace Horalux
