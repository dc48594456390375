#pragma once
// The shifts of the definition cache as rows (one per named shift, in the cache's order), with an
// operation cell (edit and delete buttons) in column 3. Does not follow cache changes: owners
// call Refresh.

#include <string>

#include "RUZAR/KWStandardItemModel.h"

namespace Horalux {

class CClassManagerModelPrivate;

struct ClassRowData {
    std::string id;  // decimal text
    std::string name;
    int32_t cycleMode = 0;  // 0 daily, 1 weekly, 2 monthly
};

class CClassManagerModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit CClassManagerModel(QObject* parent = nullptr);
    ~CClassManagerModel() override;

    virtual void AttachDataManager();
    virtual void DetachDataManager();

    void Refresh();
    // Paging hook: every shift is loaded already, so 0 rows are added.
    int LoadPage(int page, int pageSize);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SignalNotifyModelFinished();
    void SignalModelCountChange();

private:
    friend class CClassManagerModelPrivate;
    CClassManagerModelPrivate* d;
};

}  // namespace Horalux
