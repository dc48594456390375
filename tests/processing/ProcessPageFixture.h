/*
 * Prepares a store with two persons, a shift and a schedule, and gives tests the steps to work the
 * page and look at the outcome. Boot has to return true before any other helper is used, since the
 * ids come from it and the table helpers do not check for a missing page. A test then searches,
 * checks rows and clicks buttons, with WhenPanelOpen armed before the click that opens a panel.
 * Results can be read twice: as shown, through the proxy model, and as stored, through the access
 * interface.
 */
#pragma once
// The processing page on a fresh store: Ann works 08:30-12:00 and 13:00-17:30 every day, Bob has
// no schedule. The page lives in the loaded plug-in, so it is reached through Qt and toolkit types
// and object names only; the panel is driven from inside its modal loop.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/TreeItemRole.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CFloatDialog.h"
#include "PluginHarness.h"
#include "WindowDriver.h"
#include "kwl/Clock.h"

struct ProcessPageFixture {
    PluginHarness h;
    // Ids are 0 until Boot has stored the records; it also takes 0 for a person as a failure.
    uint32_t ann = 0;
    uint32_t bob = 0;
    uint32_t sales = 0;
    int64_t period = 0;

    static constexpr int64_t kHour = 3600000;
    // Positions of the table's columns, counted from 0 in the order of the list, so ColTime is 5.
    // Moving a column on the page means moving it here.
    enum Column {
        ColNumber = 0,
        ColName,
        ColDepartment,
        ColDate,
        ColType,
        ColTime,
        ColHandling,
        ColHandler,
        ColRemark
    };

    bool Boot()
    {
        // Set before the harness starts, so that code reading the user name from the environment
        // finds the same one on every machine.
        qputenv("USER", "tester");
        if (!h.Boot()) return false;
        sales = h.Users()->AddDepartment(1, "Sales");
        ann = AddPerson(sales, "101", "Ann");
        bob = AddPerson(sales, "102", "Bob");
        period = AddDayPeriod();
        ClassInfo shift;
        shift.name = "Day shift";
        // A daily cycle of length one with a single period repeats that period every day.
        shift.cycleMode = Daily;
        shift.cycleCount = 1;
        shift.periodIds = {period};
        const int64_t shiftId = h.Access()->AddClassInfo(shift);
        PersonScheduleRecord schedule;
        schedule.personId = ann;
        schedule.shiftId = shiftId;
        // The schedule spans 60 days to either side of today, the same range that the queries
        // below use; test dates should stay inside it.
        schedule.begin = Midnight(kwl::Clock::Today().addDays(-60));
        schedule.end = Midnight(kwl::Clock::Today().addDays(60));
        schedule.overtimeFlag = 817;
        // The schedule is stored as the last operand, so it is not written when one of the ids
        // before it is bad. AddPersonSchedule returns 0 on success, unlike the calls that return
        // an id.
        if (ann == 0 || bob == 0 || period <= 0 || shiftId <= 0 ||
            h.Access()->AddPersonSchedule(schedule) != 0)
            return false;
        // The test's own engine stores entries directly, over the same store.
        Horalux::AttendanceCalculator::GetInstance()->Init(h.Access(), h.Users(),
                                                           static_cast<CorvLogic::IDeviceManager*>(nullptr));
        h.ShowPage(3);
        return Table() != nullptr;
    }

    // The manager writes the new code into the vector it is given, so the code is read from there
    // and not from p.
    uint32_t AddPerson(uint32_t department, const QString& number, const QString& name)
    {
        CorvModel::_PERSON p;
        p.strPersonID = number;
        p.strName = name;
        p.uDepartmentID = department;
        QVector<CorvModel::_PERSON> persons{p};
        h.Users()->AddPersonInfoToDB(persons, true);
        return persons[0].uPersonCode;
    }

    // Builds one working slot from minutes after midnight, with times kept in milliseconds.
    // Signing in is open from two hours before the start to half an hour after it, signing out
    // from half an hour before the end to two hours after it. Slot(510, 720, 3.5) works 08:30 to
    // 12:00, with sign-in from 06:30 to 09:00 and sign-out from 11:30 to 14:00. The hours are
    // taken as given, not worked out from the times.
    static SubPeriod Slot(int beginMin, int endMin, double hours)
    {
        SubPeriod s;
        s.workBegin = beginMin * 60000LL;
        s.workEnd = endMin * 60000LL;
        s.hours = hours;
        s.signInBegin = s.workBegin - 2 * kHour;
        s.signInEnd = s.workBegin + kHour / 2;
        s.signOutBegin = s.workEnd - kHour / 2;
        s.signOutEnd = s.workEnd + 2 * kHour;
        s.mustCheckIn = s.mustCheckOut = true;
        s.name = "slot";
        return s;
    }

    int64_t AddDayPeriod()
    {
        PeriodInfo p;
        p.name = "Day";
        // The windows of the two slots overlap: signing out of the morning runs from 11:30 to
        // 14:00, signing in for the afternoon from 11:00 to 13:30. A punch between 11:30 and 13:30
        // fits both, which matters when choosing test times.
        p.subPeriods = {Slot(8 * 60 + 30, 12 * 60, 3.5), Slot(13 * 60, 17 * 60 + 30, 4.5)};
        return h.Access()->AddPeriodInfo(p);
    }

    // Local midnight as milliseconds since the epoch, the form in which the store takes its times.
    static int64_t Midnight(const QDate& d) { return QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch(); }
    static int64_t At(const QDate& d, int h, int m = 0)
    {
        return QDateTime(d, QTime(h, m)).toMSecsSinceEpoch();
    }

    // Widgets of the processing page (other pages use some of the same names).
    template <typename T = QWidget>
    T* OnPage(const char* name) const
    {
        return h.Page(3) ? h.Page(3)->findChild<T*>(name) : nullptr;
    }
    QWidget* Table() const { return OnPage("ProcessDataTable"); }
    QTreeView* View() const { return Table()->findChild<QTreeView*>("tableView"); }
    QSortFilterProxyModel* Proxy() const { return qobject_cast<QSortFilterProxyModel*>(View()->model()); }
    // The rows behind the proxy, in their own order; a row number shown on the page has to be
    // mapped before it is used here.
    QStandardItemModel* Model() const { return qobject_cast<QStandardItemModel*>(Proxy()->sourceModel()); }
    int Rows() const { return Proxy()->rowCount(); }
    void Search() const { Click(h.Page(3), "m_pBtnSearch"); }

    // The texts of one column as the user sees them, in the shown order and without rows that the
    // proxy filters out.
    QStringList Column(int column) const
    {
        QStringList texts;
        for (int r = 0; r < Proxy()->rowCount(); ++r) texts << Proxy()->index(r, column).data().toString();
        return texts;
    }
    void CheckRow(int shownRow) const
    {
        // Set through the proxy, so shownRow counts the rows as displayed after sorting and
        // filtering.
        Proxy()->setData(Proxy()->index(shownRow, ColNumber), Qt::Checked, Qt::CheckStateRole);
    }

    // Stored state, over a wide range.
    std::vector<ProcessRecord> Entries(uint32_t person) const
    {
        std::vector<ProcessRecord> out;
        h.Access()->QueryProcessRecord(out, Midnight(kwl::Clock::Today().addDays(-60)),
                                       Midnight(kwl::Clock::Today().addDays(60)), {int64_t(person)});
        return out;
    }
    std::vector<LeaveFormRecord> Leaves(uint32_t person) const
    {
        std::vector<LeaveFormRecord> out;
        h.Access()->QueryLeaveRecord(out, Midnight(kwl::Clock::Today().addDays(-60)),
                                     Midnight(kwl::Clock::Today().addDays(60)), {int64_t(person)});
        return out;
    }
    // The synthetic punches (events 11 to 18) of the person.
    std::vector<PunchRecord> Punches(uint32_t person) const
    {
        // The query returns real punches as well, so they are fetched into a separate list and
        // only the events in the range, both ends included, are kept.
        std::vector<PunchRecord> all, out;
        h.Access()->QueryPersonPunchRecord(person, Midnight(kwl::Clock::Today().addDays(-60)),
                                           Midnight(kwl::Clock::Today().addDays(60)), all);
        for (const PunchRecord& p : all)
            if (p.eventCode >= SignInCorrection && p.eventCode <= PaidLeaveEnd) out.push_back(p);
        return out;
    }
    // Every punch of the person on that day.
    std::vector<PunchRecord> DayPunches(uint32_t person, const QDate& day) const
    {
        std::vector<PunchRecord> out;
        // The range stops one millisecond before the next midnight, so a punch at exactly 00:00
        // belongs to the following day. Taking the next date's midnight also keeps days right that
        // are not 24 hours long.
        h.Access()->QueryPersonPunchRecord(person, Midnight(day), Midnight(day.addDays(1)) - 1, out);
        return out;
    }

    // The panel with that title, once it has slid in.
    Lumenkit::CFloatDialog* OpenPanel(const QString& title) const
    {
        // The title alone is not enough: a hidden panel or one still sliding may bear it, and
        // acting on that would come too early.
        for (auto* panel : Table()->findChildren<Lumenkit::CFloatDialog*>())
            if (panel->GetTitle() == title && panel->isVisible() && !panel->IsAnimating()) return panel;
        return nullptr;
    }

    // Runs `act` from inside the panel's modal loop once the panel of that title has slid in.
    void WhenPanelOpen(const QString& title, std::function<void(Lumenkit::CFloatDialog*)> act) const
    {
        // Call this before the click that opens the panel, since that click does not return until
        // the panel is closed. The timer looks every 20 ms and runs act once. If the panel never
        // opens, act is never run, so a test should note in act that it was reached. The fixture
        // must outlive the wait, because the callback uses it.
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this, timer, title, act]() {
            Lumenkit::CFloatDialog* panel = OpenPanel(title);
            if (!panel) return;
            // Stopped before act runs: act may enter an event loop of its own, and another tick
            // there would run it again. The timer is deleted later because this code is running
            // from its own signal.
            timer->stop();
            timer->deleteLater();
            act(panel);
        });
        timer->start(20);
    }

    // Chooses the person of that name among the panel chooser's candidates of Sales.
    bool Choose(QWidget* panel, const QString& name) const
    {
        auto* view = panel->findChild<QTreeView*>("tbvUnChoose");
        QWidget* departments = panel->findChild<QWidget*>("cmbDeptSelect");
        if (!view || !departments) return false;
        // Emitted by name because the chooser's class belongs to the plug-in; the argument type
        // has to match the signal's ulong. It makes the chooser list the candidates of Sales,
        // which the search below depends on.
        QMetaObject::invokeMethod(departments, "SignalDepartChange", Q_ARG(ulong, ulong(sales)));
        QAbstractItemModel* model = view->model();
        // The name may stand in any column, but the check box is in the first, so the match is
        // turned into column 0 of its row. With equal names the first row wins.
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (model->index(r, c).data().toString() == name)
                    return model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole);
        return false;
    }

    // Ticks (or unticks) the row of that person in a department tree under `root`.
    static bool TickPerson(QWidget* root, uint32_t person, bool tick = true)
    {
        // Only the first tree that holds the person is changed. True means that the row was found,
        // not that the model accepted the new state.
        for (QTreeView* view : root->findChildren<QTreeView*>()) {
            QAbstractItemModel* model = view->model();
            const QModelIndex found = FindPerson(model, QModelIndex(), person);
            if (found.isValid()) {
                model->setData(found, tick ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
                return true;
            }
        }
        return false;
    }
    // Searches depth first and returns an invalid index when nothing matches. Type and id must
    // both agree, because ids alone may coincide between different kinds of node.
    static QModelIndex FindPerson(QAbstractItemModel* model, const QModelIndex& parent, uint32_t person)
    {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            const QModelIndex index = model->index(r, 0, parent);
            if (index.data(CorvModel::TreeNodeTypeRole).toInt() == 1 &&
                index.data(CorvModel::TreeNodeIdRole).toLongLong() == person)
                return index;
            const QModelIndex found = FindPerson(model, index, person);
            if (found.isValid()) return found;
        }
        return QModelIndex();
    }

    // A failed check returns from this helper only: the failure is recorded, but the calling test
    // goes on with its next line.
    static void Click(QWidget* root, const char* button)
    {
        auto* b = root->findChild<QAbstractButton*>(button);
        QVERIFY2(b, button);
        QVERIFY(WindowDriver::Click(b));
    }
};
