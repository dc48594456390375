// The period page on a real store: adding, editing, checking and deleting periods.
#include <QtTest>

#include "PageDriver.h"
#include "RUZAR/KWMessageBox.h"
#include "Toleron/UserExperienceCtrl.h"

using namespace PageDriver;

namespace {
constexpr int kOk = RUZAR::KWMessageBox::Ok;
constexpr int kYes = RUZAR::KWMessageBox::Yes;

QWidget* Page(PluginHarness& h)
{
    return h.Page(kPeriodPage);
}
QAbstractItemView* List(PluginHarness& h)
{
    return Child<QAbstractItemView>(Page(h), "tvPeriodList");
}
QWidget* Editor(PluginHarness& h, int i)
{
    return Child(Page(h), QStringLiteral("tsTimeSet%1").arg(i));
}

void AddPeriod(PluginHarness& h, const QString& name)
{
    AddFixedPeriod(h, name);
}
}  // namespace

class tst_PeriodPage : public QObject {
    Q_OBJECT
private slots:
    // A box nobody scripted is answered "closed" (and still listed), so that no test can hang on it.
    void initTestCase()
    {
        RUZAR::KWMessageBox::SetScriptHandler([](const QString&, const QString&, int) { return 0; });
    }
    void init() { Toleron::UserExperienceCtrl::ClearOperateLog(); }

    void emptyStoreOffersGoToAddWithTheDefaults();
    void savingWithoutNameStoresNothingNamedIsListed();
    void badSubPeriodsGetTheirMessageAndStoreNothing_data();
    void badSubPeriodsGetTheirMessageAndStoreNothing();
    void nightPeriodShowsOverDayAndDeletingItHidesTheChoice();
    void freePeriodKeepsItsValuesAcrossARestart();
    void cancelShowsTheStoredTypeAgain();
    void deletingRefusesUsedPeriodsAndEmptySelections();
    void quittingDuringAnAddLeavesNoNamelessRecord();
};

void tst_PeriodPage::emptyStoreOffersGoToAddWithTheDefaults()
{
    PluginHarness h;
    QVERIFY2(h.Boot(), qPrintable(h.Error()));
    auto* frame = Child<QStackedWidget>(Page(h), "wgtFrame");
    QCOMPARE(frame->currentIndex(), 1);
    QCOMPARE(Child<QLabel>(Child(Page(h), "wgtEmpty"), "label_3")->text(),
             QStringLiteral("You have not added any attendance period,please go to add."));
    Shot(h, QStringLiteral("period-empty"));
    Click(Page(h), "btnGotoAdd");
    QCOMPARE(frame->currentIndex(), 0);
    QCOMPARE(StoredPeriods(h).size(), size_t(1));  // the nameless record of the Add
    QWidget* sub = Editor(h, 1);
    QCOMPARE(Child<QTimeEdit>(sub, "teStartTime")->time(), QTime(8, 30));
    QCOMPARE(Child<QTimeEdit>(sub, "teEndTime")->time(), QTime(17, 30));
    QCOMPARE(Child<QTimeEdit>(sub, "teStartCheckInTime")->time(), QTime(6, 0));
    QCOMPARE(Child<QTimeEdit>(sub, "teEndCheckInTime")->time(), QTime(9, 0));
    QCOMPARE(Child<QTimeEdit>(sub, "teStartCheckOutTime")->time(), QTime(17, 0));
    QCOMPARE(Child<QTimeEdit>(sub, "teEndCheckOutTime")->time(), QTime(20, 30));
    QCOMPARE(Child<QDoubleSpinBox>(sub, "spinWokHours")->value(), 8.0);
    const QStringList rules{"5", "5", "120", "120", "60"};
    const char* fields[] = {"lineLateTime", "lineLeaveEarlyTime", "lineLateAbsent", "lineLeveAbsent",
                            "lineOverTime"};
    for (int i = 0; i < 5; ++i) QCOMPARE(Child<QLineEdit>(Page(h), fields[i])->text(), rules[i]);
    QVERIFY(Editor(h, 2)->isHidden());
    Shot(h, QStringLiteral("period-add"));
    {
        // The skin's buttons are 28 px high; the sub-period editor's Add sits in a row of 24 and
        // keeps the form's height, so that it is drawn whole.
        QWidget* add = Child(Editor(h, 1), "btnAdd");
        QVERIFY(add->parentWidget()->rect().contains(add->geometry()));
    }
    QCOMPARE(Toleron::UserExperienceCtrl::OperateLog().last().code, 100);
}

void tst_PeriodPage::savingWithoutNameStoresNothingNamedIsListed()
{
    PluginHarness h;
    QVERIFY(h.Boot());
    Click(Page(h), "m_btnAdd");
    Click(Page(h), "btnSaveTime");
    QVERIFY2(PluginHarness::ShownMessages().isEmpty(), qPrintable(PluginHarness::ShownMessages().join('|')));
    QCOMPARE(StoredPeriods(h).size(), size_t(1));
    QVERIFY(StoredPeriods(h).at(0).name.empty());                     // the tip sits at the field
    QVERIFY(Child<QWidget>(Page(h), "widgetOperator")->isVisible());  // still editing
    Type(Page(h), "linePeriodName", QStringLiteral("Day"));
    Click(Page(h), "btnSaveTime");
    const auto periods = StoredPeriods(h);
    QCOMPARE(periods.size(), size_t(1));
    QCOMPARE(QString::fromStdString(periods[0].name), QStringLiteral("Day"));
    QCOMPARE(periods[0].subPeriods.size(), size_t(1));
    QCOMPARE(periods[0].subPeriods[0].workBegin, qint64(8.5 * 3600 * 1000));
    const int row = RowOf(List(h), QStringLiteral("Day"));
    QVERIFY(row >= 0);
    QCOMPARE(List(h)->model()->index(row, 2).data().toString(), QStringLiteral("FixAtten"));
    QVERIFY(!Child<QWidget>(Page(h), "widgetOperator")->isVisible());
    // The row's image buttons keep their size under the style sheet, so their pictures are not stretched.
    const QList<QPushButton*> buttons =
        List(h)->indexWidget(List(h)->model()->index(row, 3))->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    for (const QPushButton* button : buttons) QCOMPARE(button->size(), QSize(20, 20));
    Shot(h, QStringLiteral("period-day"));
}

void tst_PeriodPage::badSubPeriodsGetTheirMessageAndStoreNothing_data()
{
    QTest::addColumn<double>("hours");
    QTest::addColumn<QTime>("workBegin");
    QTest::addColumn<QTime>("workEnd");
    QTest::addColumn<QString>("message");
    QTest::newRow("too many hours") << 9.5 << QTime(8, 30) << QTime(17, 30)
                                    << "Time cannot exceed Working hours!";
    QTest::newRow("less than late and early")
        << 0.5 << QTime(8, 30) << QTime(17, 30)
        << "Time cannot less than the sum of the maxinum late and erliy time!";
    QTest::newRow("begin equals end")
        << 8.0 << QTime(8, 30) << QTime(8, 30) << "Begin work time can't equal to end work time!";
    QTest::newRow("sign-in after work begin")
        << 8.0 << QTime(5, 30) << QTime(17, 30) << "Start sign in time must be earlier than start work time!";
}

void tst_PeriodPage::badSubPeriodsGetTheirMessageAndStoreNothing()
{
    QFETCH(double, hours);
    QFETCH(QTime, workBegin);
    QFETCH(QTime, workEnd);
    QFETCH(QString, message);
    PluginHarness h;
    QVERIFY(h.Boot());
    Click(Page(h), "m_btnAdd");
    Type(Page(h), "linePeriodName", QStringLiteral("Day"));
    SetTime(Editor(h, 1), "teStartTime", workBegin);
    SetTime(Editor(h, 1), "teEndTime", workEnd);
    Child<QDoubleSpinBox>(Editor(h, 1), "spinWokHours")->setValue(hours);
    PluginHarness::AnswerNext(kYes);
    Click(Page(h), "btnSaveTime");
    QCOMPARE(PluginHarness::ShownMessages(), QStringList{message});
    QVERIFY(StoredPeriods(h).at(0).name.empty());
}

void tst_PeriodPage::nightPeriodShowsOverDayAndDeletingItHidesTheChoice()
{
    PluginHarness h;
    QVERIFY(h.Boot());
    Click(Page(h), "m_btnAdd");
    Type(Page(h), "linePeriodName", QStringLiteral("Split"));
    Click(Editor(h, 1), "btnAdd");
    QWidget* night = Editor(h, 2);
    QVERIFY(!night->isHidden());
    SetTime(night, "teStartTime", QTime(22, 0));
    SetTime(night, "teEndTime", QTime(6, 0));
    QCOMPARE(Child<QLabel>(night, "lblOverDayHint")->text(), QStringLiteral("+1 (Over day)"));
    QVERIFY(Child<QWidget>(Page(h), "rbSecondDay")->isVisible());
    QCOMPARE(Child<QLabel>(Page(h), "lblOverOneDay")->text(), QStringLiteral("Over day as"));
    Child<QAbstractButton>(Page(h), "rbSecondDay")->setChecked(true);
    // The over-day choice beside the overtime rule still fits a 1280-pixel window.
    QVERIFY2(h.Workspace()->minimumSizeHint().width() <= 1280,
             qPrintable(QString::number(h.Workspace()->minimumSizeHint().width())));
    Shot(h, QStringLiteral("period-night"));
    // Deleting the night slice leaves a day period: the choice goes, and the day counts as itself.
    Click(night, "btnDel");
    QVERIFY(night->isHidden());
    QVERIFY(!Child<QWidget>(Page(h), "rbSecondDay")->isVisible());
    Click(Page(h), "btnSaveTime");
    const auto periods = StoredPeriods(h);
    QCOMPARE(QString::fromStdString(periods.at(0).name), QStringLiteral("Split"));
    QCOMPARE(periods[0].subPeriods.size(), size_t(1));
    QCOMPARE(int(periods[0].overDay), int(FirstDay));
}

void tst_PeriodPage::freePeriodKeepsItsValuesAcrossARestart()
{
    QTemporaryDir dir;
    PluginHarness::Options options;
    options.dataDir = dir.path();
    {
        PluginHarness h(options);
        QVERIFY(h.Boot());
        Click(Page(h), "m_btnAdd");
        Type(Page(h), "linePeriodName", QStringLiteral("Flex"));
        Click(Page(h), "rBtnFreeAtten");
        QWidget* free = Child(Page(h), "tsTimeSet9");
        QVERIFY(free->isVisible());
        QCOMPARE(Child<QTimeEdit>(free, "tWorkTime")->time(), QTime(8, 0));
        QCOMPARE(Child<QComboBox>(free, "cbbIsLimitCheckInTime")->currentText(), QStringLiteral("limit"));
        QCOMPARE(Child<QTimeEdit>(free, "tLateTime")->time(), QTime(9, 0));
        QCOMPARE(Child<QDoubleSpinBox>(free, "spinWokHours")->value(), 8.0);
        QCOMPARE(Child<QTimeEdit>(free, "tDayChangeTime")->time(), QTime(23, 59));
        // 8.3 hours on an 08:18 work system fit exactly.
        SetTime(free, "tWorkTime", QTime(8, 18));
        Child<QDoubleSpinBox>(free, "spinWokHours")->setValue(8.3);
        Shot(h, QStringLiteral("period-free"));
        Click(Page(h), "btnSaveTime");
        QVERIFY2(PluginHarness::ShownMessages().isEmpty(),
                 qPrintable(PluginHarness::ShownMessages().join('|')));
        const int row = RowOf(List(h), QStringLiteral("Flex"));
        QVERIFY(row >= 0);
        QCOMPARE(List(h)->model()->index(row, 2).data().toString(), QStringLiteral("FreeAtten"));
        AddPeriod(h, QStringLiteral("Day"));
        h.Shutdown();
    }
    PluginHarness h(options);
    QVERIFY(h.Boot());
    const auto periods = StoredPeriods(h);
    QCOMPARE(periods.size(), size_t(2));
    const PeriodInfo& flex = periods[0];
    QCOMPARE(flex.type, int(FreeAtten));
    QCOMPARE(flex.freeInfo.workSystemSeconds, 8 * 3600 + 18 * 60);
    QCOMPARE(flex.freeInfo.workingHours, 8.3);
    QVERIFY(flex.freeInfo.checkInLimited);
    QCOMPARE(flex.freeInfo.finalPunchIn, 9 * 3600);
    QCOMPARE(flex.freeInfo.finalPunchOut, 23 * 3600 + 59 * 60);
    QVERIFY(flex.freeInfo.mustCheckOut);
    QCOMPARE(flex.subPeriods.size(), size_t(1));  // the fixed block stays
    QCOMPARE(List(h)->model()->rowCount(), 2);
    // The free period is shown with its own values after the restart.
    PressRow(List(h), RowOf(List(h), QStringLiteral("Flex")));
    QCOMPARE(Child<QTimeEdit>(Child(Page(h), "tsTimeSet9"), "tWorkTime")->time(), QTime(8, 18));
}

void tst_PeriodPage::cancelShowsTheStoredTypeAgain()
{
    PluginHarness h;
    QVERIFY(h.Boot());
    AddPeriod(h, QStringLiteral("Day"));
    PressRow(List(h), 0);
    emit List(h)->doubleClicked(List(h)->model()->index(0, 1));
    Click(Page(h), "rBtnFreeAtten");
    QVERIFY(Child<QWidget>(Page(h), "tsTimeSet9")->isVisible());
    PluginHarness::AnswerNext(kOk);
    Click(Page(h), "btnCancelSave");
    QCOMPARE(PluginHarness::ShownMessages(), QStringList{"Are you sure to cancel the modification?"});
    QVERIFY(Child<QAbstractButton>(Page(h), "rBtnFixAtten")->isChecked());
    QVERIFY(!Editor(h, 1)->isHidden());
    QVERIFY(Child<QWidget>(Page(h), "tsTimeSet9")->isHidden());
}

void tst_PeriodPage::deletingRefusesUsedPeriodsAndEmptySelections()
{
    PluginHarness h;
    QVERIFY(h.Boot());
    AddPeriod(h, QStringLiteral("Day"));
    AddPeriod(h, QStringLiteral("Spare"));
    ClassInfo office;
    office.name = "Office";
    office.cycleMode = Daily;
    office.cycleCount = 1;
    office.periodIds = {StoredPeriods(h).at(0).id};
    QVERIFY(h.Access()->AddClassInfo(office) > 0);
    PluginHarness::ClearMessages();
    Click(Page(h), "m_btnDel");
    QCOMPARE(PluginHarness::ShownMessages(), QStringList{"Be true select one Period"});
    QAbstractItemModel* model = List(h)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    PluginHarness::AnswerNext(kYes);
    Click(Page(h), "m_btnDel");
    QCOMPARE(PluginHarness::Notifications(), QStringList{"Day The period in use,cannot delete!"});
    const auto periods = StoredPeriods(h);
    QCOMPARE(periods.size(), size_t(1));
    QCOMPARE(QString::fromStdString(periods[0].name), QStringLiteral("Day"));
}

void tst_PeriodPage::quittingDuringAnAddLeavesNoNamelessRecord()
{
    QTemporaryDir dir;
    PluginHarness::Options options;
    options.dataDir = dir.path();
    {
        PluginHarness h(options);
        QVERIFY(h.Boot());
        AddPeriod(h, QStringLiteral("Day"));
        Click(Page(h), "m_btnAdd");
        h.ShowPage(kShiftPage);
        Click(h.Page(kShiftPage), "m_btnAdd");
        QCOMPARE(StoredPeriods(h).size(), size_t(2));
        QCOMPARE(StoredShifts(h).size(), size_t(1));
        h.Shutdown();
    }
    PluginHarness h(options);
    QVERIFY(h.Boot());
    const auto periods = StoredPeriods(h);
    QCOMPARE(periods.size(), size_t(1));
    QCOMPARE(QString::fromStdString(periods[0].name), QStringLiteral("Day"));
    QVERIFY(StoredShifts(h).empty());
}

QTEST_MAIN(tst_PeriodPage)
#include "tst_PeriodPage.moc"
