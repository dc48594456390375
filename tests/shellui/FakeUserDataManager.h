#pragma once
// An in-memory person and department store for the widget and model tests. Department 1 is the
// company; AddDepartment announces the new department later, from the event loop, as the host does.

#include <QMap>
#include <QStringList>

#include "CorvModel/ACSUserDataManager.h"

class FakeUserDataManager : public CorvModel::ACSUserDataManager {
    Q_OBJECT
public:
    FakeUserDataManager();

    // Test set-up: a department under parent (0 = top level) with a chosen id.
    void AddTestDepartment(uint32_t id, uint32_t parentId, const QString& name);
    uint32_t AddTestPerson(uint32_t departmentId, const QString& number, const QString& name);

    int queryCount = 0;
    int lastQueryKind = -1;
    CorvModel::_PERSON lastFilter;
    bool refuseModify = false;

    using ACSUserDataManager::GetPersonByID;
    bool GetPersonByID(uint32_t personId, CorvModel::_PERSON& out) override;
    int QueryPersonInfoFromDBEx(const CorvModel::_PERSON& filter, CorvModel::QUERYPERSONDB_TYPE_e kind,
                                int reserved, std::vector<CorvModel::_PERSON>& out) override;
    bool CheckPersonIsExist(uint32_t departmentId) override;
    int GetPersonDepSzie(uint32_t departmentId) override;
    int GetAllPersonCount() override;
    bool GetDepartmentByDepID(uint32_t departmentId, CorvModel::_DepartmentnodeInfo& out) override;
    QString ChangeDepStuToString(const CorvModel::_DepartmentnodeInfo& record) override;
    bool GetChildDepIDByDepID(uint32_t departmentId, std::vector<uint32_t>& out) override;
    bool GetMapDepartmentInfo(std::map<uint32_t, CorvModel::_DepartmentnodeInfo>& out) override;
    bool GetAllDepartmentID(std::vector<uint32_t>& out) override;
    uint32_t AddDepartment(uint32_t parentId, const QString& name) override;
    bool ModifyDepartment(uint32_t departmentId, const QString& name) override;
    bool DeleteDepartment(uint32_t departmentId) override;

private:
    struct Department {
        uint32_t parent = 0;
        QString name;
    };
    QStringList PathOf(uint32_t id) const;
    QList<uint32_t> Subtree(uint32_t id) const;

    QMap<uint32_t, Department> m_departments;
    std::vector<CorvModel::_PERSON> m_persons;
    uint32_t m_nextDepartment = 100;
    uint32_t m_nextPerson = 1;
};
