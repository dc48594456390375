#pragma once
// The persons of one department, optionally narrowed by a keyword, one page at a time. One host
// query per search; further pages are cut from the stored result. All roles sit on column 0;
// columns 1 to 3 show number, name and department path; column 4 is a "Details" button cell.

#include <string>
#include <vector>

#include "CorvModel/PersonRecords.h"
#include "PersonQueryCondition.h"
#include "RUZAR/KWStandardItemModel.h"

namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class CPersonManagerModelPrivate;

class CPersonManagerModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit CPersonManagerModel(QObject* parent = nullptr);
    ~CPersonManagerModel() override;

    // Keeps the manager unless it is null or one is held already. Loads nothing.
    virtual void AttachDataManager(CorvModel::ACSUserDataManager* manager);
    virtual void DetachDataManager();

    // Stores the condition; unless defer, appends the page it names from the last search.
    void SetQueryCondition(const PersonQueryCondition& condition, bool defer);
    // Empties the model and searches the department (0: no search) for the keyword (UTF-8).
    void SearchPersons(uint32_t departmentId, std::string keyword);
    void GetPersonList(std::vector<CorvModel::_PERSON>& out) const;
    // Stores the text only: searches and pages do not filter by it.
    void SetFilterText(std::string text);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SignalNotifyModelFinished();
    void SignalNotifyPersonChange();

private:
    friend class CPersonManagerModelPrivate;
    CPersonManagerModelPrivate* d;
};

}  // namespace Horalux
