#pragma once
// State and loading of CAttendancePeriodModel.

#include <QObject>
#include <QSet>

#include "AttendanceRecords.h"
#include "CAttendancePeriodModel.h"

class QStandardItem;

namespace Horalux {

class AttendanceSetDataManage;

class CAttendancePeriodModelPrivate : public QObject {
    Q_OBJECT
public:
    explicit CAttendancePeriodModelPrivate(CAttendancePeriodModel* model);

    void LoadPeriods();
    static PeriodRowData ToRowData(const PeriodInfo& period);
    QList<QStandardItem*> BuildRow(const PeriodRowData& data) const;
    static QString TimeText(const PeriodRowData& data);

    CAttendancePeriodModel* m_model;
    AttendanceSetDataManage* m_cache = nullptr;
};

}  // namespace Horalux
