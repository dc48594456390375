#pragma once
// The periods of the definition cache as rows (one per named period, rest period included), for
// the period pickers. All roles of a row sit on its column-0 check item; columns 1 to 3 show what
// the variants' data() derives from them. Reloads on every period change of the cache.

#include <QImage>
#include <string>
#include <vector>

#include "RUZAR/KWStandardItemModel.h"

namespace Horalux {

class CAttendancePeriodModelPrivate;

struct PeriodTimeRange {
    std::string begin;  // "hh:mm"
    std::string end;    // "hh:mm"
};

// The display form of one period.
struct PeriodRowData {
    std::string id;  // decimal text
    std::string name;
    uint32_t colorId = 0;
    int32_t type = 0;  // 0 fixed, 1 free
    std::vector<PeriodTimeRange> timeRanges;
    float hours = 0.0F;  // free attendance, two decimals
};

class CAttendancePeriodModel : public RUZAR::KWStandardItemModel {
    Q_OBJECT
public:
    explicit CAttendancePeriodModel(QObject* parent = nullptr);
    // Does not release the cache: owners call DetachDataManager first.
    ~CAttendancePeriodModel() override;

    // Registers with the cache, follows its period changes and loads; nothing when attached.
    virtual void AttachDataManager();
    // Empties the model and releases the cache; nothing when detached.
    virtual void DetachDataManager();

    void Refresh();
    // Paging hook of the pickers: every period is loaded already, so 0 rows are added.
    int LoadPage(int page, int pageSize);

    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // See ColorSwatch::Tint.
    static void TintImage(QImage& image, QColor& color);

signals:
    void SignalPeriodModelFinish();
    void SignalModelCountChange();

public slots:
    void RefreshModelPeriod();

private:
    friend class CAttendancePeriodModelPrivate;
    CAttendancePeriodModelPrivate* d;
};

}  // namespace Horalux
