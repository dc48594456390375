#pragma once
// Drives the period and shift pages of a booted workspace by object name, as a user would.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimeEdit>

#include "AttendanceRecords.h"
#include "CorvLogic/IAccessControl.h"
#include "PluginHarness.h"
#include "WindowDriver.h"

namespace PageDriver {

template <typename T = QWidget>
T* Child(QWidget* parent, const char* name)
{
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

template <typename T = QWidget>
T* Child(QWidget* parent, const QString& name)
{
    return parent ? parent->findChild<T*>(name) : nullptr;
}

inline void Click(QWidget* parent, const char* name)
{
    auto* button = Child<QAbstractButton>(parent, name);
    QVERIFY2(button, name);
    QVERIFY2(button->isEnabled(), name);
    QVERIFY(WindowDriver::Click(button));
}

inline void Type(QWidget* parent, const char* name, const QString& text)
{
    auto* edit = Child<QLineEdit>(parent, name);
    QVERIFY2(edit, name);
    edit->setFocus();
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    emit edit->editingFinished();
}

inline void SetTime(QWidget* parent, const char* name, const QTime& time)
{
    auto* edit = Child<QTimeEdit>(parent, name);
    QVERIFY2(edit, name);
    edit->setTime(time);
}

// Row of the list whose name column reads text; -1 when absent.
inline int RowOf(QAbstractItemView* view, const QString& text, int column = 1)
{
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, column).data().toString() == text) return row;
    }
    return -1;
}

inline void PressRow(QAbstractItemView* view, int row)
{
    emit view->pressed(view->model()->index(row, 1));
}

inline std::vector<PeriodInfo> StoredPeriods(const PluginHarness& h)
{
    std::vector<PeriodInfo> out;
    h.Access()->QueryPeriodInfo(out);
    return out;
}

inline std::vector<ClassInfo> StoredShifts(const PluginHarness& h)
{
    std::vector<ClassInfo> out;
    h.Access()->QueryClassInfo(out);
    return out;
}

constexpr int kPeriodPage = 0;
constexpr int kShiftPage = 1;

// Adds a period on the period page, names it and saves it as the defaults stand (08:30-17:30).
inline void AddFixedPeriod(PluginHarness& h, const QString& name)
{
    QWidget* page = h.Page(kPeriodPage);
    Click(page, "m_btnAdd");
    Type(page, "linePeriodName", name);
    Click(page, "btnSaveTime");
}

// Saves a picture of the workspace when HORALUX_SHOTS_DIR names a folder.
inline void Shot(PluginHarness& h, const QString& name)
{
    const QString dir = qEnvironmentVariable("HORALUX_SHOTS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    // What the user sees once the event loop runs again: row widgets replaced by a refresh are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    h.Workspace()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace PageDriver
