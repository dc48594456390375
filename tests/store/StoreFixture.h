#pragma once
// A fresh store in a temporary folder, with its access-control logic and person manager.
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "store/HostStore.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

struct StoreFixture {
    QTemporaryDir dir;
    std::unique_ptr<HoraluxHost::HostStore> store;
    std::unique_ptr<HoraluxHost::StoreAccessControl> access;
    std::unique_ptr<HoraluxHost::StoreUserDataManager> users;

    StoreFixture()
    {
        QString error;
        store = HoraluxHost::HostStore::Open(dir.filePath("store.db"), &error);
        if (!store) qFatal("store: %s", qPrintable(error));
        access = std::make_unique<HoraluxHost::StoreAccessControl>(*store);
        users = std::make_unique<HoraluxHost::StoreUserDataManager>(*store);
    }
    QString Path() const { return dir.filePath("store.db"); }
};

// Local midnight of a date, in ms.
inline int64_t Midnight(const QDate& date)
{
    return date.startOfDay().toMSecsSinceEpoch();
}
inline int64_t At(const QDate& date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute)).toMSecsSinceEpoch();
}
