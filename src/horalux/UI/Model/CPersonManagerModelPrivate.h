#pragma once
// State, search and paging of CPersonManagerModel.

#include <QHash>
#include <QObject>

#include "CPersonManagerModel.h"

class QStandardItem;

namespace Horalux {

class CPersonManagerModelPrivate : public QObject {
    Q_OBJECT
public:
    explicit CPersonManagerModelPrivate(CPersonManagerModel* model);

    void RunSearch();
    void AppendCurrentPage();
    QList<QStandardItem*> BuildRow(const CorvModel::_PERSON& person);
    QString DepartmentPath(uint32_t departmentId);

    CPersonManagerModel* m_model;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    uint32_t m_departmentId = 0;
    std::string m_keyword;
    std::string m_filterText;  // kept for callers; the query does not use it
    PersonQueryCondition m_condition;
    std::vector<CorvModel::_PERSON> m_persons;
    // Department paths of the current search: persons of one department share one host lookup.
    QHash<uint32_t, QString> m_paths;
};

}  // namespace Horalux
