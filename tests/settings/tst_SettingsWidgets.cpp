// The settings tabs, the event-name editor and the holiday page on small fakes: what reaches the
// engine, the host and the event names file, and what the operator is told.
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <list>

#include "CorvModel/GetConfigPath.h"
#include "EngineFixture.h"
#include "FakeVaneManager.h"
#include "Lumenkit/CIniFile.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/AttEventNames.h"
#include "UI/Configuration/AttConfiguration.h"
#include "UI/Configuration/AttLeaveType.h"
#include "UI/Configuration/AttOvertimeLevel.h"
#include "UI/CustomEvent/AttCustomEventMaintenance.h"
#include "UI/Holiday/AttHolidayListMaintenance.h"
#include "UI/Widgets/AttEditCustomEventNameDlg.h"
#include "WindowDriver.h"

using namespace Horalux;
using namespace EngineTest;

namespace {
const QDate kMonday(2024, 3, 4);

// Keeps overtime sections and holidays like a host; can be told to refuse.
class SettingsAccess : public FakeAccessControl {
public:
    std::map<std::pair<int, int>, std::pair<int, int>> sections;
    bool refuseSections = false;
    int64_t addHolidayResult = -7;  // a refusal that is not -1

    int GetOvertimeSection(int weekday, int level, int* begin, int* end) override
    {
        const auto it = sections.find({weekday, level});
        if (it == sections.end()) return -1;
        *begin = it->second.first;
        *end = it->second.second;
        return 0;
    }
    int SetOvertimeSection(int weekday, int level, int begin, int end) override
    {
        if (refuseSections) return -1;
        sections[{weekday, level}] = {begin, end};
        return 0;
    }
    int64_t AddHolidayInfo(const HolidayInfo&) override { return addHolidayResult; }
    int32_t DeleteHolidayInfo(int64_t id) override
    {
        const auto it = std::find_if(holidays.begin(), holidays.end(),
                                     [id](const HolidayInfo& holiday) { return holiday.id == id; });
        if (it == holidays.end()) return -1;
        holidays.erase(it);
        return 0;
    }

    // Leave sub-types: adds are taken while allowed, renames are refused.
    std::map<int, std::string> dayOff;
    bool refuseAdds = false;
    bool QueryLeaveType(int category, std::map<int, std::string>& out) override
    {
        if (category == 1) out = dayOff;
        return true;
    }
    int64_t AddLeaveType(int category, const std::string& name) override
    {
        if (refuseAdds || category != 1) return -1;
        const int id = dayOff.empty() ? 8 : dayOff.rbegin()->first + 1;
        dayOff[id] = name;
        return id;
    }
    int32_t AddLeaveTypeWithID(int category, const std::string& name, int64_t id) override
    {
        if (category == 1) dayOff[int(id)] = name;
        return 0;
    }
    int32_t DeleteLeaveType(int category, int id) override
    {
        return category == 1 && dayOff.erase(id) ? 0 : -1;
    }
};

// Runs action on the next modal dialog once it is shown.
void OnNextDialog(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action]() {
        QTRY_VERIFY(QApplication::activeModalWidget());
        action(QApplication::activeModalWidget());
    });
}

// The edit button (or another by name) in row's cell of column.
QPushButton* RowButton(QAbstractItemView* view, int row, int column, const char* name = "BtnEdit")
{
    QWidget* cell = view->indexWidget(view->model()->index(row, column));
    return cell ? cell->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// The holiday page's size in the workspace at 1280 x 800, beside the navigation bar.
const QSize kHolidayPageSize(1220, 800);
constexpr int kScrollingHolidays = 30;  // more rows than the list shows

// One-day holidays on consecutive days from kMonday.
void AddHolidays(std::vector<HolidayInfo>& holidays, int count)
{
    for (int i = 0; i < count; ++i) {
        HolidayInfo holiday;
        holiday.id = i + 1;
        holiday.name = "Holiday " + std::to_string(i + 1);
        holiday.start = QDateTime(kMonday.addDays(i), QTime(0, 0)).toMSecsSinceEpoch();
        holiday.end = QDateTime(kMonday.addDays(i + 1), QTime(0, 0)).toMSecsSinceEpoch();
        holidays.push_back(holiday);
    }
}

// Every caption whole, and the columns filling the visible width, neither more nor less.
void VerifyColumnsFitViewport(QTreeView* view)
{
    int total = 0;
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        const int width = view->columnWidth(column);
        // The caption's text with the header's whole padding (the check column has no text).
        const QString text = view->model()->headerData(column, Qt::Horizontal).toString();
        const int caption = text.isEmpty() ? 0 : view->header()->sectionSizeHint(column);
        QVERIFY2(width >= caption, qPrintable(view->model()->headerData(column, Qt::Horizontal).toString() +
                                              QString(": %1 < %2").arg(width).arg(caption)));
        total += width;
    }
    QCOMPARE(total, view->viewport()->width());
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}
}  // namespace

class TestSettingsWidgets : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_config;

    void Reset()
    {
        RUZAR::KWMessageNotify::ClearNotifications();
        RUZAR::KWMessageBox::ClearShownTexts();
        RUZAR::KWMessageBox::ClearScriptedAnswers();
    }

private slots:
    void initTestCase()
    {
        RUZAR::KWMessageNotify::SetPopupsEnabled(false);
        CorvModel::GetConfigPath::instance()->SetRoot(m_config.path());
        // The shipped skin, whose fonts and paddings decide what fits.
        QVERIFY(QDir::setCurrent(Lumenkit::CommonFun::FindResourceRoot()));
        QVERIFY(Lumenkit::CommonFun::ApplyGlobalSkin());
    }
    void init() { Reset(); }

    // The tab's first load is what gives the engine its sections; OK stores the ratios and the
    // sections and the next calculation weighs overtime with them.
    void overtimeSettingsReachTheEngine()
    {
        EngineFixture f;
        SettingsAccess store;
        FakeVaneManager vane;
        vane.access = &store;
        CResourceRegistry registry;
        registry.AddResource(&vane);
        PeriodInfo p = Fixed("Long", {Slot("08:30", "17:30", "06:00", "09:00", "17:00", "23:59", 8)});
        p.thresholds[OvertimeAfter] = 0;
        f.Schedule(kMonday, kMonday, {f.Define(p)});
        f.Punches(kMonday, {{0, "08:30"}, {0, "22:30"}});  // 300 minutes of overtime

        AttOvertimeLevel tab;
        tab.Init(&registry);
        QVERIFY(WindowDriver::Show(&tab));
        QCOMPARE(f.engine->OvertimeLevels().size(), size_t(21));
        QCOMPARE(f.Details(kMonday, kMonday).at(0).overtimeMinutes, int64_t(120 * 1 + 120 * 2 + 60 * 3));

        auto* ratio3 = tab.findChild<QComboBox*>(QStringLiteral("cmbRatio3"));
        auto* bar = tab.findChild<QWidget*>(QStringLiteral("wgtBottom"));
        ratio3->setCurrentIndex(0);  // "1"
        QVERIFY(!bar->isHidden());
        QVERIFY(WindowDriver::Click(tab.findChild<QPushButton*>(QStringLiteral("btnApply"))));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Modify Success!"});
        QVERIFY(bar->isHidden());
        QCOMPARE(store.sections.size(), size_t(21));
        QCOMPARE(Toleron::QSystem::GetInstance()->GetATTConfig().Level3Ratio, 1);
        QCOMPARE(f.Details(kMonday, kMonday).at(0).overtimeMinutes, int64_t(120 * 1 + 120 * 2 + 60 * 1));

        // A refused section is reported and keeps the bar; the engine keeps what the host holds.
        store.refuseSections = true;
        ratio3->setCurrentIndex(2);
        QVERIFY(WindowDriver::Click(tab.findChild<QPushButton*>(QStringLiteral("btnApply"))));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts().last(), QStringLiteral("Modify Failed!"));
        QVERIFY(!bar->isHidden());
        QCOMPARE(f.engine->OvertimeLevels().size(), size_t(21));
    }

    // Without an access-control object the tabs call nothing: default sections, no sub-types.
    void tabsWithoutAccessControlCallNothing()
    {
        EngineFixture f;
        FakeVaneManager vane;
        CResourceRegistry registry;
        registry.AddResource(&vane);
        AttConfiguration page;
        page.Init(&registry);
        QVERIFY(WindowDriver::Show(&page));
        QCOMPARE(f.engine->OvertimeLevels().at({3, 2}).beginMinute, 240);
        auto* subTypes = page.findChild<QAbstractItemView*>(QStringLiteral("tvDetailLeaveType"));
        QCOMPARE(subTypes->model()->rowCount(), 0);
        QVERIFY(WindowDriver::ClickChild(&page, QStringLiteral("btnLeaveType")));  // the tab that has the add
        QVERIFY(WindowDriver::Click(page.findChild<QPushButton*>(QStringLiteral("btnAdd"))));
        QCOMPARE(subTypes->model()->rowCount(), 0);
    }

    void configurationButtonsKeepOneChecked()
    {
        AttConfiguration page;
        const QStringList names = {"btnAttTerminals", "btnStaticRule", "btnLeaveType", "btnStaticItem",
                                   "btnOvertimeLevel"};
        auto checkedButtons = [&]() {
            QStringList out;
            for (const QString& name : names)
                if (page.findChild<QPushButton*>(name)->isChecked()) out << name;
            return out;
        };
        QVERIFY(WindowDriver::Show(&page));
        QCOMPARE(page.CurrentTab(), 0);
        QCOMPARE(checkedButtons(), QStringList{"btnAttTerminals"});
        QVERIFY(WindowDriver::Click(page.findChild<QPushButton*>(QStringLiteral("btnStaticItem"))));
        QVERIFY(WindowDriver::Click(page.findChild<QPushButton*>(QStringLiteral("btnStaticItem"))));
        QCOMPARE(page.CurrentTab(), 3);
        QCOMPARE(checkedButtons(), QStringList{"btnStaticItem"});
        page.ShowPage(3);
        QCOMPARE(page.CurrentTab(), 3);
        page.ShowPage(0);
        QVERIFY(WindowDriver::Show(&page));
        QCOMPARE(page.CurrentTab(), 0);
        QCOMPARE(checkedButtons(), QStringList{"btnAttTerminals"});
    }

    // Opened from the custom event page the editor names the punch event itself (EventName), and
    // leaves the report item of the same number alone.
    void customEventPageRenamesThePunchEvent()
    {
        AttCustomEventMaintenance page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* view = page.findChild<QAbstractItemView*>(QStringLiteral("customEventList"));
        QCOMPARE(view->model()->index(2, 1).data().toString(), QStringLiteral("go out"));
        QString original;
        OnNextDialog([&original](QWidget* dialog) {
            original = dialog->findChild<QLineEdit*>(QStringLiteral("EdtOriginalName"))->text();
            dialog->findChild<QLineEdit*>(QStringLiteral("EdtEditedName"))
                ->setText(QStringLiteral(" Errand "));
            QVERIFY(WindowDriver::Click(dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))));
        });
        QVERIFY(WindowDriver::Click(RowButton(view, 2, 2)));
        QCOMPARE(original, QStringLiteral("go out"));
        QCOMPARE(view->model()->index(2, 1).data().toString(), QStringLiteral("Errand"));
        Lumenkit::CIniFile file(AttEventNames::FilePath());
        QCOMPARE(file.ReadValue("EventName", "2").toString(), QStringLiteral("Errand"));
        QVERIFY(!file.ReadValue("ReportEventName", "2").isValid());
    }

    void nameEditorRefusesEmptyAndTakenNames_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");  // empty: saved
        QTest::newRow("blank") << 0 << "   "
                               << "Name can not be empty!";
        QTest::newRow("another item's default") << 0 << "Late-In"
                                                << "The Name has existed.";
        QTest::newRow("its own default") << 4 << "Late-In"
                                         << "";
        QTest::newRow("another item's own name") << 1 << "Tardy"
                                                 << "The Name has existed.";
        QTest::newRow("a default freed by a name of its own") << 0 << "Absence"
                                                              << "";
    }
    void nameEditorRefusesEmptyAndTakenNames()
    {
        QFETCH(int, code);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Lumenkit::CIniFile file(AttEventNames::FilePath());
        file.WriteValue("ReportEventName", "2", QStringLiteral("Tardy"));
        file.WriteValue("ReportEventName", "6", QStringLiteral("Missing"));
        AttEditCustomEventNameDlg dialog;
        dialog.SetCode(code);
        QSignalSpy saved(&dialog, &AttEditCustomEventNameDlg::SignalChangeDisplayInfo);
        dialog.findChild<QLineEdit*>(QStringLiteral("EdtEditedName"))->setText(typed);
        if (!message.isEmpty()) RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(saved.count(), message.isEmpty() ? 1 : 0);
        if (message.isEmpty())
            QCOMPARE(file.ReadValue("ReportEventName", QString::number(code)).toString(), typed);
    }

    // A name that cannot be written is not reported as saved: the editor stays open.
    void nameEditorReportsAFailedWrite()
    {
        QTemporaryDir scratch;
        QFile blocker(scratch.filePath(QStringLiteral("file")));  // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        CorvModel::GetConfigPath::instance()->SetRoot(blocker.fileName() + QStringLiteral("/config"));
        AttEditCustomEventNameDlg dialog;
        dialog.SetCode(3);
        QSignalSpy saved(&dialog, &AttEditCustomEventNameDlg::SignalChangeDisplayInfo);
        dialog.findChild<QLineEdit*>(QStringLiteral("EdtEditedName"))->setText(QStringLiteral("Leave"));
        QVERIFY(WindowDriver::Show(&dialog));
        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        CorvModel::GetConfigPath::instance()->SetRoot(m_config.path());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Modify Failed!"});
    }

    // A refused add gives no row; a refused rename is reported and stays pending.
    void leaveTypeRefusalsAreReported()
    {
        SettingsAccess store;
        FakeVaneManager vane;
        vane.access = &store;
        CResourceRegistry registry;
        registry.AddResource(&vane);
        AttLeaveType tab;
        QVERIFY(WindowDriver::Show(&tab));
        tab.Init(&registry);
        auto* view = tab.findChild<QAbstractItemView*>(QStringLiteral("tvDetailLeaveType"));
        QCOMPARE(view->model()->rowCount(), 8);  // the built-in day-off types
        store.refuseAdds = true;
        QVERIFY(WindowDriver::ClickChild(&tab, QStringLiteral("btnAdd")));
        QCOMPARE(view->model()->rowCount(), 8);
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Modify Failed!"});

        store.refuseAdds = false;
        QVERIFY(WindowDriver::ClickChild(&tab, QStringLiteral("btnAdd")));
        QCOMPARE(view->model()->rowCount(), 9);
        QVERIFY(WindowDriver::ClickCell(view, view->model()->index(8, 1), Qt::LeftButton, true));
        qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(8, 1)))
            ->setText(QStringLiteral("Study"));
        RUZAR::KWMessageNotify::ClearNotifications();
        QVERIFY(WindowDriver::ClickChild(&tab, QStringLiteral("BtnOK")));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"Modify Failed!"});
        QVERIFY(!tab.findChild<QWidget*>(QStringLiteral("wgtOpearte"))->isHidden());
        QCOMPARE(view->model()->index(8, 1).data().toString(), QStringLiteral("Study"));
    }

    // Shown at its size in the workspace, the holiday list keeps its captions whole and its columns
    // on the visible width: first shown with three holidays or with enough for a scroll bar, and
    // again when deleting them through the rows' buttons has taken the bar away, down to one.
    void holidayColumnsFollowTheVisibleWidth_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("three") << 3;
        QTest::newRow("enough to scroll") << kScrollingHolidays;
    }
    void holidayColumnsFollowTheVisibleWidth()
    {
        QFETCH(int, count);
        // A store of its own for each case, kept: the shared holiday cache knows a store by its address.
        static std::list<SettingsAccess> stores;
        SettingsAccess& store = stores.emplace_back();
        AddHolidays(store.holidays, count);
        FakeVaneManager vane;
        vane.access = &store;
        CResourceRegistry registry;
        registry.AddResource(&vane);
        AttHolidayListMaintenance page;
        page.Init(&registry);
        page.resize(kHolidayPageSize);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        auto* view = page.findChild<QTreeView*>(QStringLiteral("tvHolidayList"));
        QCOMPARE(view->model()->rowCount(), count);
        QCOMPARE(view->verticalScrollBar()->isVisible(), count == kScrollingHolidays);
        VerifyColumnsFitViewport(view);
        for (const int left : {3, 1}) {
            while (view->model()->rowCount() > left) {
                RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
                QPushButton* remove =
                    RowButton(view, 0, AttHolidayListMaintenance::ColumnOperation, "BtnDelete");
                QVERIFY(remove);
                QTest::mouseClick(remove, Qt::LeftButton);
            }
            QApplication::processEvents();
            QVERIFY(!view->verticalScrollBar()->isVisible());
            VerifyColumnsFitViewport(view);
        }
    }

    // Every negative id from the host is a refused add, and the page stays in its add.
    void holidayAddRefusedWithAnyNegativeId()
    {
        SettingsAccess store;
        FakeVaneManager vane;
        vane.access = &store;
        CResourceRegistry registry;
        registry.AddResource(&vane);
        AttHolidayListMaintenance page;
        page.Init(&registry);
        QVERIFY(WindowDriver::Show(&page));
        QVERIFY(WindowDriver::Click(page.findChild<QPushButton*>(QStringLiteral("btnGotoAdd"))));
        page.findChild<QLineEdit*>(QStringLiteral("lineHolidayName"))->setText(QStringLiteral("Founders"));
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(page.findChild<QPushButton*>(QStringLiteral("btnSaveTime"))));
        QCOMPARE(RUZAR::KWMessageBox::ShownTexts(), QStringList{"Holiday save failure!"});
        QCOMPARE(page.PageState(), int(StateAdd));
    }
};

QTEST_MAIN(TestSettingsWidgets)
#include "tst_SettingsWidgets.moc"
