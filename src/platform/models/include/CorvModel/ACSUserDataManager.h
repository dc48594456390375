#pragma once
// The host's store of persons and departments. The host derives its implementation from this
// class; the module calls it only through these operations and listens to its signals.
// Person and department ids are 32-bit; signals keep `ulong` literally (string connections).

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <map>
#include <vector>

#include "CorvModel/PersonRecords.h"
#include "platform_models_export.h"

namespace CorvModel {

class ATTUserRightDataModule;

// One company record of the host (QueryAllCompanyInfoFromDB).
struct _CompanyInfo {
    uint32_t uCompanyID = 0;
    QString strCompanyName;
};

class PLATFORM_MODELS_EXPORT ACSUserDataManager : public QObject {
    Q_OBJECT
public:
    explicit ACSUserDataManager(QObject* parent = nullptr);
    ~ACSUserDataManager() override;

    // Reads report a store that fails part-way (a damaged page, an I/O error): the operations with
    // a bool result give false, those with a count a negative value, and what they wrote out is no
    // answer. LastReadFailure gives the reason. A look-up that answers "none" (0, an empty text,
    // false) gives the same answer when its read failed; a check that a card, a door password or
    // the room for one is taken answers "taken", so that nothing is stored on a guess.
    virtual QString LastReadFailure() { return QString(); }

    // Persons. GetPersonByID: false when the store could not be read (an unknown id is read fine
    // and leaves empty texts).
    virtual bool GetPersonByID(uint32_t personId, _PERSON& out) = 0;
    virtual int QueryPersonInfoFromDBEx(const _PERSON& filter, QUERYPERSONDB_TYPE_e kind, int reserved,
                                        std::vector<_PERSON>& out) = 0;
    // The direct members of those departments, as QueryPersonInfoFromDBEx of kind 3 gives them
    // (department 1 also holds the persons without one), each with only its code, department,
    // number and name: what a calculation reads of a person. Appended to out, in no order a caller
    // may rely on; the number appended, negative when a read failed. This form asks
    // QueryPersonInfoFromDBEx department by department; a store reads the four columns alone, in one
    // pass.
    virtual int QueryPersonBriefs(const std::vector<uint32_t>& departments, std::vector<PersonBrief>& out);
    virtual bool CheckPersonIsExist(uint32_t departmentId) = 0;  // the department or a descendant
    virtual int GetPersonDepSzie(uint32_t departmentId) = 0;
    virtual int GetAllPersonCount() = 0;
    // The number of persons stored, read from the store itself.
    virtual int GetAllPersonCountFromDB() { return GetAllPersonCount(); }

    // The current person list, which the person screens count and page through. Makes the
    // persons of the query the current list and returns their number. Kind 5: the persons of the
    // filter's department and every department below it (0: all persons) whose number, name or
    // card contains the filter's number, name or card text (letter case ignored; an empty text
    // matches nothing). Kind 3: every person of the department and below. Kind 0: everyone.
    virtual int QueryPersonInfoFromDB(const _PERSON& filter, QUERYPERSONDB_TYPE_e kind, int reserved);
    // Batch `batch` (from 0) of all persons, kQueryBatchSize a batch in ascending code, with
    // their fingerprints, appended to out; the number appended (0 past the last batch).
    static constexpr int kQueryBatchSize = 1000;
    virtual int QueryPersonInfoFromDB(int batch, std::vector<_PERSON>& out);
    // The size of the current list, and a copy of it in listing order.
    int GetPersonCount() const;
    std::vector<_PERSON> GetCurrentPersonList() const;

    // The company records, the main company first. The default gives one record, named after
    // department 1; none when the host has no department 1. 0 on success.
    virtual int QueryAllCompanyInfoFromDB(std::vector<_CompanyInfo>& out);

    // Departments. Department 1 always exists and carries the company's name.
    virtual bool GetDepartmentByDepID(uint32_t departmentId, _DepartmentnodeInfo& out) = 0;
    // The path joined by a backslash, none trailing.
    virtual QString ChangeDepStuToString(const _DepartmentnodeInfo& record) = 0;
    virtual bool GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out) = 0;
    virtual bool GetMapDepartmentInfo(std::map<uint32_t, _DepartmentnodeInfo>& out) = 0;
    virtual bool GetAllDepartmentID(std::vector<uint32_t>& out) = 0;
    // Adds a department under parent (0 = under department 1); the new id, 0 on refusal.
    // SignalInsertDep follows later, from the event loop.
    virtual uint32_t AddDepartment(uint32_t parentId, const QString& name) = 0;
    virtual bool ModifyDepartment(uint32_t departmentId, const QString& name) = 0;
    virtual bool DeleteDepartment(uint32_t departmentId) = 0;

    // A department made from its path, in these steps: ChangeStringToDepStu names the record,
    // CheckDepIsExist looks for it; when it is missing, GetNewDepID proposes an id,
    // AddDepartmentInfoToDepDB(id, record) stores it and, only when that returned 0,
    // AddDepartmentInfo(record) announces it and UpdateMaxDepID(id) marks the id as used.
    // Paths are level names from the top joined by "\"; a trailing "\" is ignored.
    //
    // The record a path text names: its level names and level (the number of names), id 0. A
    // path of more than five names gives a record of level 0, which names no department.
    virtual _DepartmentnodeInfo ChangeStringToDepStu(const QString& pathText);
    // True when a department has the record's path (among equal names the lowest id); its id is
    // then written into the record. The default looks through GetMapDepartmentInfo.
    virtual bool CheckDepIsExist(_DepartmentnodeInfo& record);
    // An id that no department has had; it stays free until UpdateMaxDepID takes it. 0: none.
    virtual unsigned long GetNewDepID() { return 0; }
    // Stores the department under id, below the department of its path without the last name;
    // 0 when stored, non-zero (nothing stored) when that parent is missing, the path exists, the
    // level is outside 1 to 5 or the id is in use.
    virtual int AddDepartmentInfoToDepDB(unsigned long id, const _DepartmentnodeInfo& record) { return -1; }
    // Tells the department trees of a department stored (SignalInsertDep, from the event loop).
    virtual void AddDepartmentInfo(_DepartmentnodeInfo& record) {}
    // No department id up to id is proposed again.
    virtual void UpdateMaxDepID(unsigned long id) {}

    // Look-ups by number and card. The code of the person with that number, 0 when none; the
    // number of the person with that code, empty when none; the person holding the card (stored
    // form), false when none.
    virtual uint32_t GetPersonCode(const QString& number) { return 0; }
    virtual QString GetPersonID(uint32_t personCode) { return QString(); }
    virtual bool GetPersonByID(const QString& card, unsigned long& personCode, QString& name)
    {
        return false;
    }
    // Writes the code of every number in the map that a person carries; the others stay 0.
    virtual void GetuPersonID(std::map<QString, unsigned long>& numbers)
    {
        for (auto& entry : numbers) entry.second = GetPersonCode(entry.first);
    }

    // Uniqueness checks. A person with that number (his code written out); a card held by a
    // person other than personCode (0: by anyone); the door-password limit (500) reached; a door
    // password held by anyone.
    virtual bool bCheckPersonIDIsExist(const QString& number) { return false; }
    virtual bool bCheckPersonIDIsExist(const QString& number, uint32_t& personCode) { return false; }
    virtual bool bCheckCardIsExist(uint32_t personCode, const QString& card) { return false; }
    virtual bool CheckOpenDoorPwdIsMaxCount() { return false; }
    virtual bool CheckOpenDoowPwdIsExist(const QString& password) { return false; }

    // Person storage. Adds store the persons in one transaction: a person whose uPersonCode is 0
    // gets the next free code (written back into the list), a preset code is kept; codes are
    // never given twice. 0 on success, non-zero when nothing was stored.
    virtual int AddPersonInfoToDB(QVector<_PERSON>& persons, bool notify) { return -1; }
    // Runs a person import's two statements with their values in one transaction: one INSERT
    // into ACM_owner and one into Finger_table (either may be empty). 0 on success.
    virtual int AddPersonInfoToDB(const QString& personSql, const QVariantList& personValues,
                                  const QString& fingerSql, const QVariantList& fingerValues)
    {
        return -1;
    }
    // Overwrites the stored person with that code; 0 on success.
    virtual int UpdatePersonInfoToDB(uint32_t personCode, const _PERSON& person) { return -1; }
    // Removes the persons with their fingerprints; 0 on success.
    virtual int DeletePersonInfoInDB(const std::vector<uint32_t>& personCodes) { return -1; }
    // The next free person code (table type 0), without taking it; always positive.
    virtual uint32_t GetTableAutoIncrementID(int tableType) { return 0; }
    // Moves the next free code up to nextCode (never down).
    virtual bool SetTableAutoIncrementID(int tableType, uint32_t nextCode) { return false; }

    // How card numbers are shown (GetCardShowType, SetCardShowType).
    enum tagPersonModuleCardShowType { CardShowHex = 0, CardShowDecimal = 1 };

    // Person manager services. Defaults stand for a host that offers none of them.
    // "zh_cn" selects the Chinese layouts of the person screens.
    virtual QString GetLanguage() { return QStringLiteral("en"); }
    // Card display: 1 = decimal, anything else hexadecimal; the longest shown card number.
    virtual int GetCardShowType() { return 0; }
    virtual int GetCardShowMaxLenth() { return 16; }
    // Shown form to stored form and back; GetActualCardNumber(GetShowCardNumber(x)) == x.
    virtual QString GetActualCardNumber(const QString& shown) { return shown.trimmed().toUpper(); }
    virtual QString GetShowCardNumber(const QString& stored) { return stored.toUpper(); }
    // Checks a person's department and validity before UpdatePerson; 0 = may be stored.
    virtual int UpdateDepTime(_PERSON& person) { return -1; }
    // Overwrites the stored person (as UpdatePersonInfoToDB); 0 on success.
    virtual int UpdatePerson(uint32_t personCode, const _PERSON& person)
    {
        return UpdatePersonInfoToDB(personCode, person);
    }
    // Forgets the numbers and cards of deleted persons; the store keeps none apart from the rows.
    virtual void DeletePersonID(const std::vector<uint32_t>& personCodes) {}
    // Tells the host's caches of numbers and cards of a person about to be stored (the row does
    // not exist yet and is not made here); the store keeps none apart from the rows.
    virtual void AddPersonID(uint32_t personCode, const QString& card) {}

    // Card issuing. The desk issuer's stored setting: card type (0 ID, 1 IC, 2 CPU, 3 national ID
    // card), CPU card password and PSAM slot. GetCardIssuerType returns false when it has read
    // the setting (the defaults 0, "", 0 when none is stored).
    virtual bool GetCardIssuerType(int& type, QString& password, int& psamIndex) { return true; }
    virtual bool SetCardIssuerType(int type, const QString& password, int psamIndex) { return false; }
    // Stores the card display (1 decimal, 0 hexadecimal) that GetCardShowType reads.
    virtual bool SetCardShowType(int showType) { return false; }
    // Fills out with the persons without a card whose number or name contains text (letter case
    // ignored; an empty text: every person without a card), keyed by number. True on success.
    virtual bool GetNoCardPersonByKeyValue(const QString& text, std::map<QString, _PERSON>& out)
    {
        return false;
    }
    // Gives the person the card (stored form); 0 on success, non-zero when the person is missing
    // or another person holds the card.
    virtual int UpdateCardToDB(uint32_t personCode, const QString& card) { return -1; }
    // Tell the host's caches of numbers and cards about a card given; the store keeps none.
    virtual void UpdatePersonIDCardNO(uint32_t personCode, uint32_t newPersonCode, const QString& card) {}
    virtual void UpdatePersonCardNo(uint32_t personCode, const QString& card) {}
    // Attendance-device rights: the module that binds persons to devices (null: none), and the
    // ids of the devices a person is bound to, ascending.
    virtual ATTUserRightDataModule* GetRightDataModule() { return nullptr; }
    virtual void GetAttendancePoint(uint32_t personCode, std::vector<int64_t>& deviceIds) {}
    // The names the host keeps for the two readers of a door (channel id); false when it keeps none.
    virtual bool GetDoorReaderByDoorID(int64_t channelId, _AcsReaderInfo& out) { return false; }

    // Emits SignalDepPersonChange: the persons of the department (0: of any) changed.
    void SendSignalDepPersonChange(unsigned long departmentId);

signals:
    void SignalInsertDep(ulong departmentId);
    void SignalDepPersonChange(ulong departmentId);
    void SignalModifyDep(ulong departmentId);
    void SignalRemoveDep(ulong departmentId);
    void SignalRefreshPerson();
    // A change of persons made by sender (the person page passes itself).
    void SignalRefreshPerson(QObject* sender);

private:
    mutable QMutex m_currentListLock;
    std::vector<_PERSON> m_currentList;
};

}  // namespace CorvModel
