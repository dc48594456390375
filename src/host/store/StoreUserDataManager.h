#pragma once
// Persons and departments in the store's live person tables ACM_owner and Finger_table and the
// department table. Department 1 always exists, carries the company's name and cannot be deleted;
// persons without a department (0) count as members of department 1. At most five levels.
// Every operation may run on any thread; signals are emitted on the thread that owns the object.
// Card and door passwords are stored sealed (SecretCipher), the key in "<store>.key".

#include <atomic>
#include <map>
#include <memory>

#include "CorvModel/ACSUserDataManager.h"

struct sqlite3;

namespace HoraluxHost {

class HostStore;
class SecretCipher;
class StoreRightDataModule;

// The two passwords as they are stored: sealed by the cipher.
struct StoredSecrets {
    QString cardPassword;
    QString password2;
};

class StoreUserDataManager : public CorvModel::ACSUserDataManager {
    Q_OBJECT
public:
    static constexpr uint32_t kCompanyDepartment = 1;
    static constexpr int kMaxLevels = 5;
    static constexpr int kMaxDoorPasswords = 500;

    explicit StoreUserDataManager(HostStore& store, QObject* parent = nullptr);
    ~StoreUserDataManager() override;

    QString LastReadFailure() override;

    bool GetPersonByID(uint32_t personId, CorvModel::_PERSON& out) override;
    bool GetPersonByID(const QString& card, unsigned long& personCode, QString& name) override;
    // The lowest code among persons sharing the number (numbers are unique when entered here).
    uint32_t GetPersonCode(const QString& number) override;
    QString GetPersonID(uint32_t personCode) override;
    bool bCheckPersonIDIsExist(const QString& number) override;
    bool bCheckPersonIDIsExist(const QString& number, uint32_t& personCode) override;
    // Cards compare in their stored form, letter case ignored; an empty card is nobody's.
    bool bCheckCardIsExist(uint32_t personCode, const QString& card) override;
    bool CheckOpenDoorPwdIsMaxCount() override;
    // Door passwords are sealed: each is opened and compared here, never in SQL.
    bool CheckOpenDoowPwdIsExist(const QString& password) override;
    // Kind 0: everyone; kind 3: direct members of the filter's department; kind 5: persons whose
    // number contains the filter's number text or whose name contains its name text (letter case
    // ignored; an empty text matches nobody), among the direct members of the filter's department
    // or, for department 0, everywhere. Ascending code; returns the number appended, -1 when the
    // store could not be read.
    int QueryPersonInfoFromDBEx(const CorvModel::_PERSON& filter, CorvModel::QUERYPERSONDB_TYPE_e kind,
                                int reserved, std::vector<CorvModel::_PERSON>& out) override;
    // One read of four columns of every person, ascending code; the departments are matched here.
    // -1 when the store could not be read.
    int QueryPersonBriefs(const std::vector<uint32_t>& departments,
                          std::vector<CorvModel::PersonBrief>& out) override;
    // Batch `batch` of all persons, ascending code, read by the batch.
    int QueryPersonInfoFromDB(int batch, std::vector<CorvModel::_PERSON>& out) override;
    using CorvModel::ACSUserDataManager::QueryPersonInfoFromDB;
    // True also when the store cannot tell.
    bool CheckPersonIsExist(uint32_t departmentId) override;
    int GetPersonDepSzie(uint32_t departmentId) override;
    int GetAllPersonCount() override;
    int GetAllPersonCountFromDB() override;

    bool GetDepartmentByDepID(uint32_t departmentId, CorvModel::_DepartmentnodeInfo& out) override;
    QString ChangeDepStuToString(const CorvModel::_DepartmentnodeInfo& record) override;
    // Every department below, at any depth, parents before their children.
    bool GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out) override;
    bool GetMapDepartmentInfo(std::map<uint32_t, CorvModel::_DepartmentnodeInfo>& out) override;
    bool GetAllDepartmentID(std::vector<uint32_t>& out) override;
    uint32_t AddDepartment(uint32_t parentId, const QString& name) override;
    // Renaming department 1 renames the company.
    bool ModifyDepartment(uint32_t departmentId, const QString& name) override;
    // Refuses department 1 and a department with persons in it or below; removes the
    // department's empty sub-departments and their schedule entries with it.
    bool DeleteDepartment(uint32_t departmentId) override;
    // The path is walked from department 1 (level 1) down by name, a level at a time.
    bool CheckDepIsExist(CorvModel::_DepartmentnodeInfo& record) override;
    // Ids come from the department table's sequence: one above any id ever used.
    unsigned long GetNewDepID() override;
    // A level-1 department is accepted only while the store has none (department 1 is the top).
    int AddDepartmentInfoToDepDB(unsigned long id, const CorvModel::_DepartmentnodeInfo& record) override;
    void AddDepartmentInfo(CorvModel::_DepartmentnodeInfo& record) override;
    void UpdateMaxDepID(unsigned long id) override;

    int AddPersonInfoToDB(QVector<CorvModel::_PERSON>& persons, bool notify) override;
    // Only INSERT statements into the two person tables are run; anything else is refused
    // before it runs. Values bind in order (numbers as numbers, null as NULL, the rest as text).
    int AddPersonInfoToDB(const QString& personSql, const QVariantList& personValues,
                          const QString& fingerSql, const QVariantList& fingerValues) override;
    int UpdatePersonInfoToDB(uint32_t personCode, const CorvModel::_PERSON& person) override;
    // Removes the persons with their fingers, schedule entries and temporary schedules.
    int DeletePersonInfoInDB(const std::vector<uint32_t>& personCodes) override;
    uint32_t GetTableAutoIncrementID(int tableType) override;
    bool SetTableAutoIncrementID(int tableType, uint32_t nextCode) override;

    // Person manager check: a person whose department exists (0 counts as department 1) and
    // whose validity starts before it ends.
    int UpdateDepTime(CorvModel::_PERSON& person) override;

    QString CompanyName();

    // The host's interface language (the configuration's "Language" of the System group, "en"
    // when none is set): "zh_cn" gives the person screens their Chinese layouts.
    QString GetLanguage() override;

    // Card issuing and card display (StoreUserDataManagerCards.cpp). The issuer setting and the
    // display live in the settings table; the CPU card password is sealed there.
    bool GetCardIssuerType(int& type, QString& password, int& psamIndex) override;
    bool SetCardIssuerType(int type, const QString& password, int psamIndex) override;
    int GetCardShowType() override;
    bool SetCardShowType(int showType) override;
    // 16 digits in hexadecimal display, 20 in decimal display (64-bit numbers).
    int GetCardShowMaxLenth() override;
    // Hexadecimal display: the stored form itself (upper case). Decimal display: a stored form of
    // 1 to 16 hexadecimal digits shows as its value, zero-padded to as many digits as the largest
    // value of that many hexadecimal digits has, so that the way back restores the stored form
    // exactly; any other text shows as it is.
    QString GetShowCardNumber(const QString& stored) override;
    QString GetActualCardNumber(const QString& shown) override;
    bool GetNoCardPersonByKeyValue(const QString& text, std::map<QString, CorvModel::_PERSON>& out) override;
    int UpdateCardToDB(uint32_t personCode, const QString& card) override;
    CorvModel::ATTUserRightDataModule* GetRightDataModule() override;
    void GetAttendancePoint(uint32_t personCode, std::vector<int64_t>& deviceIds) override;
    StoreRightDataModule& Rights() const { return *m_rights; }

private:
    struct Department {
        uint32_t id = 0;
        uint32_t parentId = 0;
        QString name;
        int level = 1;
    };
    // Every department into all; false when the store could not be read.
    bool LoadDepartments(std::map<uint32_t, Department>& all);
    CorvModel::_DepartmentnodeInfo NodeInfo(const std::map<uint32_t, Department>& all, uint32_t id) const;
    std::vector<uint32_t> Subtree(const std::map<uint32_t, Department>& all, uint32_t id) const;
    // The id of the department with the first `levels` names of the record's path; 0 when none.
    uint32_t FindPath(const CorvModel::_DepartmentnodeInfo& record, int levels);
    // The persons of the departments; -1 when the store could not be read.
    int CountMembers(const std::vector<uint32_t>& departments);
    // The passwords sealed for storage; false when a password cannot be protected.
    bool SealSecrets(const CorvModel::_PERSON& person, StoredSecrets* out) const;
    // The next free person code (the counter, or one above the largest code); -1 when unreadable.
    static int64_t NextPersonCode(sqlite3* db);
    // No code below next is given again.
    static bool StoreNextPersonCode(sqlite3* db, int64_t next);
    CorvModel::_PERSON Unseal(CorvModel::_PERSON person) const;

    QByteArray ReadSetting(const char* group, const char* key, bool* found);
    bool WriteSetting(const char* group, const char* key, const QByteArray& value);

    HostStore& m_store;
    std::unique_ptr<SecretCipher> m_cipher;
    std::atomic<int> m_cardShowType{-1};  // -1 until read from the settings
    std::unique_ptr<StoreRightDataModule> m_rights;
};

}  // namespace HoraluxHost
