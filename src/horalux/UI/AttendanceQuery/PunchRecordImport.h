#pragma once
// Reads punch records from an .xlsx file into the host: the client layout (the Record view's
// export, eight columns), the device layout (seven columns) and the short device layout (five
// or six columns under three header rows). Person numbers are resolved in one host call; the
// records go to the host in batches; the outcome is counted from the host's stored total before
// and after, so records the host refuses count as failed. Runs on a pool thread; it reports only
// through its signals.
//
// With "create persons" the readers first create the persons whose numbers the host does not know
// (client layout: in the department that the row's path names, creating missing departments;
// device layouts: in department 1) and then store the rows of every person that exists.

#include <QDateTime>
#include <QObject>
#include <map>
#include <vector>

#include "AttendanceRecords.h"
#include "CorvModel/PersonRecords.h"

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
    // The import creates no person once the host holds this many.
    static constexpr int kMaxPersons = 10000;
    static constexpr int kMaxDepartmentLevels = 5;

    PunchRecordImport(CorvLogic::IAccessControl* logic, CorvLogic::IDeviceManager* devices,
                      CorvModel::ACSUserDataManager* users);

    // Checks and opens the file and reads it with the reader of its layout.
    void Run(const QString& path, int choice, bool createPersons = false);

    // Resolves a department path (names joined by a backslash, from the company down; the company may be
    // left out) to a department id, creating the missing levels. False, with the id 0, for more
    // than five levels, for a host without company department, or when the host refuses a level.
    // Paths resolved once are remembered for the reader's lifetime.
    bool FindDepartmentByPath(const QString& path, unsigned long& departmentId);
    // A person the import creates on the given day: valid from that day 00:00:00 for ten years
    // (to 23:59:59 of the same day, 28 February when 29 February does not exist).
    static CorvModel::_PERSON NewPerson(const QString& number, const QString& name, uint32_t departmentId,
                                        const QDateTime& now);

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

    struct PersonEntry {
        QString name;
        uint32_t departmentId = 1;
    };
    struct CreatedPersons {
        int created = 0;  // new numbers that received an id
        bool limitReached = false;
    };

    void ReadFile(const Toleron::CXlntExcelAPI& book, Layout layout);
    // The readers of the three layouts: unknown persons are reported, or (WithPersons) created.
    void ImportClientFile(const Toleron::CXlntExcelAPI& book);
    void ImportDeviceFile(const Toleron::CXlntExcelAPI& book);
    void ImportDeviceFileShort(const Toleron::CXlntExcelAPI& book);
    void ImportClientFileWithPersons(const Toleron::CXlntExcelAPI& book);
    void ImportDeviceFileWithPersons(const Toleron::CXlntExcelAPI& book);
    void ImportDeviceFileShortWithPersons(const Toleron::CXlntExcelAPI& book);
    void ReadFileWithPersons(const Toleron::CXlntExcelAPI& book, Layout layout);
    std::map<QString, PersonEntry> CollectPersons(const Toleron::CXlntExcelAPI& book, Layout layout);
    CreatedPersons CreatePersons(const std::map<QString, PersonEntry>& persons);
    void ReadDevices();
    int StoreRows(const Toleron::CXlntExcelAPI& book, Layout layout, bool withPersons);
    RowOutcome ReadRow(const Toleron::CXlntExcelAPI& book, Layout layout, int row, int columns,
                       bool withPersons);
    bool ReadCells(const Toleron::CXlntExcelAPI& book, int row, int columns, bool allReadable,
                   QStringList& cells) const;
    void CollectNumbers(const Toleron::CXlntExcelAPI& book, int headerRows, int numberColumn);
    // Raises the progress counter by steps.
    void Progress(int steps = 1);
    void Flush(std::vector<PunchRecord>& batch);
    int64_t DeviceIdByName(const QString& name) const;

    CorvLogic::IAccessControl* m_logic;
    CorvLogic::IDeviceManager* m_devices;
    CorvModel::ACSUserDataManager* m_users;
    std::map<QString, unsigned long> m_numbers;
    std::map<QString, QString> m_unknown;
    std::vector<std::pair<QString, int64_t>> m_deviceNames;
    // Department path (level names joined by a backslash) to id, for the paths met so far.
    std::map<QString, uint32_t> m_departmentPaths;
    int m_counter = 0;
    int m_step = 1;
};

}  // namespace Horalux
