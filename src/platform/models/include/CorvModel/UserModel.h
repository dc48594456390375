#pragma once
// The host's paged person model. It holds a current list of persons (a department with its
// sub-departments, or the matches of a keyword search) and shows one page of it as rows of nine
// columns: 0 check box, 1 row number, 2 number (person code in TreeNodeIdRole), 3 name, 4 card
// (shown form), 5 person type, 6 department name (department id in TreeNodeIdRole), 7 validity,
// 8 the row's buttons (left to the view). Stores go through the data manager; the shown row is
// updated in place, so callers need not reload.

#include <QStandardItemModel>
#include <vector>

#include "CorvModel/PersonRecords.h"
#include "platform_models_export.h"

namespace CorvModel {

class ACSUserDataManager;

class PLATFORM_MODELS_EXPORT UserModel : public QStandardItemModel {
    Q_OBJECT
public:
    enum Column {
        ColumnCheck = 0,
        ColumnIndex = 1,
        ColumnNumber = 2,
        ColumnName = 3,
        ColumnCard = 4,
        ColumnType = 5,
        ColumnDepartment = 6,
        ColumnValidity = 7,
        ColumnOperation = 8,
        ColumnCount = 9
    };
    // Sort modes 1 to 8: number, card, person type, department, each ascending then descending.
    enum SortMode { SortNone = 0, SortNumberAsc = 1, SortDepartmentDesc = 8 };

    UserModel(ACSUserDataManager* manager, QObject* parent, int modelType, bool checkable);
    ~UserModel() override;

    // Makes the department (with everything below it) the current list, through the data
    // manager's QueryPersonInfoFromDB; block counts blocks of 1000 persons and is kept for
    // callers, the whole list being held.
    void InitUser(uint32_t departmentId, int block);
    // Makes the data manager's keyword query (QueryPersonInfoFromDB with kind 5: the persons of
    // the department and below, 0 = everywhere, whose number, name or card contains the filter's
    // texts; an empty filter matches nobody) the current list.
    void InitUserByKeyword(const _PERSON& filter);
    // Shows page `page` (from 1) of the current list, pageSize rows a page.
    void InitPersonData(int pageSize, int page, uint32_t departmentId);
    int GetPersonCount() const { return static_cast<int>(m_list.size()); }
    // The whole current list, in listing order (every page, not only the one shown).
    const std::vector<_PERSON>& ListedPersons() const { return m_list; }
    void SetSortMode(int mode);
    int GetSortMode() const { return m_sortMode; }

    // Row access: 0 / empty for a row that does not exist.
    uint32_t GetPersonID(int row) const;
    QString GetCardNo(int row) const;
    uint32_t GetCardStatus(int row) const;
    bool GetChecked(int row) const;
    void SetChecked(int row, bool checked);
    int GetRow(uint32_t personCode) const;  // -1 when not shown

    // Stores a new person; a preset uPersonCode is kept, 0 takes the next free code (written back).
    bool AddPerson(_PERSON& person);
    bool ModifyPerson(uint32_t personCode, const _PERSON& person);
    // unfreeze false freezes the card, true unfreezes it.
    bool FreezeCard(uint32_t personCode, bool unfreeze);
    // Reports the card lost: the person keeps no card.
    bool LossCard(uint32_t personCode);

private:
    void SetHeaders();
    void FillRow(int row, const _PERSON& person);
    void SortList();
    QString DepartmentName(uint32_t departmentId) const;
    int ListIndex(uint32_t personCode) const;

    ACSUserDataManager* m_manager = nullptr;
    bool m_checkable = true;
    int m_sortMode = SortNone;
    std::vector<_PERSON> m_list;
};

}  // namespace CorvModel
