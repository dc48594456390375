/*
 * Pairs a pointer back to the model with a cache pointer that starts as null, and declares the
 * step that turns one ClassRowData into a row's items.
 */
#pragma once
// State and loading of CClassManagerModel.

#include <QObject>

#include "CClassManagerModel.h"

class QStandardItem;

namespace Horalux {

class AttendanceSetDataManage;

class CClassManagerModelPrivate : public QObject {
    Q_OBJECT
public:
    explicit CClassManagerModelPrivate(CClassManagerModel* model);

    void LoadClasses();
    QList<QStandardItem*> BuildRow(const ClassRowData& data) const;

    CClassManagerModel* m_model;
    AttendanceSetDataManage* m_cache = nullptr;
};

}  // namespace Horalux
