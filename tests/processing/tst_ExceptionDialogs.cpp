// The two exception-handling dialogs of the result views, constructed directly.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

#include "FixedClock.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/AttendanceQuery/AttendanceExceptionDeal.h"
#include "UI/AttendanceQuery/AttendanceLeaveExceptionDeal.h"

using namespace Horalux;

namespace {
// Emits the dialog's OK signal without a mouse click and returns what the dialog sends in reply.
// The connections are direct, so the answer is in place when emit returns. A category of -1 in the
// result means that the dialog sent nothing. It is a template because the two dialogs are separate
// types with signals of the same names.
template <typename Dialog>
ExceptionDateInfo_t PressOk(Dialog& dialog)
{
    ExceptionDateInfo_t sent;
    sent.iCategory = -1;
    auto c = QObject::connect(&dialog, &Dialog::signalExceptionDelInfo,
                              [&sent](ExceptionDateInfo_t info) { sent = info; });
    emit dialog.SignalOkButtonClicked();
    // The lambda refers to a local variable, so the connection must end before the return; tests
    // press OK several times on one dialog.
    QObject::disconnect(c);
    return sent;
}

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}
}  // namespace

// Each test makes its own dialog, so the skin and the fixed clock are what the tests share.
// Widgets are found by object name, which makes those names part of what is tested.
class TestExceptionDialogs : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
private slots:
    // The shipped skin and its font, as the host applies them.
    void initTestCase()
    {
        // The working directory is set first, so the skin is applied with the resource root as the
        // current directory.
        QVERIFY(QDir::setCurrent(Lumenkit::CommonFun::FindResourceRoot()));
        QVERIFY(Lumenkit::CommonFun::ApplyGlobalSkin());
    }

    // The list runs in half-hour steps, and a remainder gets an entry of its own at the end. For
    // 7.75 hours that is 0.5 to 7.5, 15 entries, plus 7.75, so 16. Zero hours still give one
    // entry, "0", so the box is not empty.
    void leaveHours_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("count");
        QTest::newRow("8 hours") << 8.0 << QStringList{"0.5", "1", "1.5"} << "8" << 16;
        QTest::newRow("7.75 hours") << 7.75 << QStringList{"0.5", "1", "1.5"} << "7.75" << 16;
        QTest::newRow("half an hour") << 0.5 << QStringList{"0.5"} << "0.5" << 1;
        QTest::newRow("none") << 0.0 << QStringList{"0"} << "0" << 1;
    }
    void leaveHours()
    {
        QFETCH(double, hours);
        QFETCH(QStringList, first);
        QFETCH(QString, last);
        QFETCH(int, count);
        AttendanceExceptionDeal dialog;
        dialog.SetLeaveHours(hours);
        auto* box = dialog.findChild<QComboBox*>("cmbLeaveDay");
        const QStringList items = Items(box);
        QCOMPARE(items.size(), count);
        QCOMPARE(items.mid(0, first.size()), first);
        QCOMPARE(items.last(), last);
        // The full length is preselected, so pressing OK without touching the box sends the whole
        // leave.
        QCOMPARE(box->currentIndex(), count - 1);
        // The last regular step must stay in the list beside the remainder.
        if (hours == 7.75) QCOMPARE(items[count - 2], QStringLiteral("7.5"));
    }

    void dayOffOnlyWithoutPunches()
    {
        AttendanceExceptionDeal dialog;
        // A zero stands for a missing punch; here both the sign-in and the sign-out are missing,
        // so there is nothing to correct and day off is the choice left.
        dialog.SetExceptionData(0, 0);
        dialog.SetLeaveHours(8.0);
        // isVisible() is false for any child of a dialog that is not shown, so the checks below
        // need this call to mean something.
        dialog.show();
        QVERIFY(!dialog.findChild<QRadioButton*>("radBtPostCard")->isVisible());
        QVERIFY(dialog.findChild<QRadioButton*>("radBtnHoliday")->isChecked());
        QVERIFY(dialog.findChild<QWidget*>("wgtHolidayTime")->isVisible());
        ExceptionDateInfo_t sent = PressOk(dialog);
        QCOMPARE(sent.iCategory, 1);
        // A day off carries no punch direction, which is sent as -1.
        QCOMPARE(sent.iCheckType, -1);
        QCOMPARE(sent.dHours, 8.0);

        // Cleared so that the text found below can come only from the change of index.
        RUZAR::KWMessageNotify::ClearNotifications();
        // Index 3 is the fourth half-hour step, 2.0 hours. That is less than the 8 on offer, hence
        // the notice about the remaining time.
        dialog.findChild<QComboBox*>("cmbLeaveDay")->setCurrentIndex(3);
        QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().contains("Remained time requires regular work!"));
        QCOMPARE(PressOk(dialog).dHours, 2.0);
    }

    void correctionOffersTheMissingPunch()
    {
        AttendanceExceptionDeal dialog;
        dialog.show();
        // Chosen before the exception data is set, so the test also shows that SetExceptionData
        // keeps the selected leave kind.
        dialog.findChild<QComboBox*>("cmbHolidaySelect")->setCurrentIndex(3);  // "Sick Leave"
        // 61200000 ms is 17 hours. The second value is the sign-out, so the sign-in is the one to
        // add, and its check type is 0.
        dialog.SetExceptionData(0, 61200000);
        QVERIFY(!dialog.findChild<QRadioButton*>("radBtnCheckOut")->isVisible());
        QVERIFY(dialog.findChild<QRadioButton*>("radBtnCheckIn")->isChecked());
        ExceptionDateInfo_t sent = PressOk(dialog);
        QCOMPARE(sent.iCategory, 0);
        QCOMPARE(sent.iCheckType, 0);
        QCOMPARE(sent.dHours, 0.0);
        QCOMPARE(sent.iKind, 3);  // the leave kind travels with a correction too

        // The same dialog is used again: the choice must move from sign-in to sign-out, check type
        // 1, and not stay as the first call left it.
        dialog.SetExceptionData(30600000, 0);
        QVERIFY(!dialog.findChild<QRadioButton*>("radBtnCheckIn")->isVisible());
        QCOMPARE(PressOk(dialog).iCheckType, 1);
    }

    // The limit is 100 bytes of UTF-8, not 100 characters. Exactly 100 bytes are kept, and the cut
    // falls between characters: 34 characters of three bytes make 102, so 33 remain with 99 bytes,
    // and the 34th is not split.
    void remarkIsCutToItsBytes()
    {
        AttendanceExceptionDeal dialog;
        auto* edit = dialog.findChild<QTextEdit*>("EditInfo");
        edit->setPlainText(QString(100, 'a'));
        QCOMPARE(edit->toPlainText().size(), 100);
        edit->setPlainText(QString(101, 'a'));
        QCOMPARE(edit->toPlainText().size(), 100);
        edit->setPlainText(QString(34, QChar(0x4E2D)));  // three UTF-8 bytes each
        QCOMPARE(edit->toPlainText(), QString(33, QChar(0x4E2D)));
    }

    void goOutOverMidnight()
    {
        AttendanceLeaveExceptionDeal dialog;
        dialog.SetCalculator(nullptr);
        // Two days back, so a return at 02:00 on the following day still lies before today.
        const QDate row = kwl::Clock::Today().addDays(-2);
        const int64_t goOut = QDateTime(row, QTime(23, 0)).toMSecsSinceEpoch();
        dialog.SetExceptionData(row.toString("yyyy-MM-dd"), goOut, 0, 7, 0, "late");
        dialog.show();
        auto* begin = dialog.findChild<QTimeEdit*>("tmBegin");
        auto* end = dialog.findChild<QTimeEdit*>("tmEnd");
        // The go-out punch exists and is locked; the missing return, passed as 0, is what the user
        // may enter.
        QVERIFY(!begin->isEnabled());
        QCOMPARE(begin->time(), QTime(23, 0));
        QVERIFY(end->isEnabled());
        QCOMPARE(end->time(), QTime(23, 59, 59));  // no slot bounds: the whole day
        // 02:00 is earlier than the begin at 23:00, so it is taken as the next day. The span sent
        // is three hours long, not a negative one.
        end->setTime(QTime(2, 0));
        QVERIFY(dialog.findChild<QLabel*>("lblOverDayHint")->isVisible());
        const ExceptionDateInfo_t sent = PressOk(dialog);
        QCOMPARE(sent.iCategory, 4);
        QCOMPARE(sent.iBeginTime, goOut);
        QCOMPARE(sent.iEndTime, QDateTime(row.addDays(1), QTime(2, 0)).toMSecsSinceEpoch());
        QCOMPARE(sent.strRemark, QStringLiteral("late"));
        // Pressing OK also locks the end time.
        QVERIFY(!end->isEnabled());
    }

    // Shown as the exception view shows it, every radio button is as wide as its text needs.
    void radioButtonsShowTheirWholeTexts()
    {
        AttendanceExceptionDeal dialog;
        dialog.SetExceptionData(1000, 0);  // a sign-out to correct: "Change Check" stays
        dialog.MoveToDesktopCenter();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto radios = dialog.findChildren<QRadioButton*>();
        // findChildren returns hidden buttons as well, so the count covers all four, while the
        // loop measures the visible ones.
        QCOMPARE(radios.size(), 4);
        for (QRadioButton* radio : radios) {
            if (!radio->isVisible()) continue;
            QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
            // The right edge is mapped to dialog coordinates, because a button's own position is
            // relative to its parent.
            QVERIFY2(radio->mapTo(&dialog, QPoint(radio->width(), 0)).x() <= dialog.width(),
                     qPrintable(radio->text()));
        }
        auto* correction = dialog.findChild<QRadioButton*>("radBtPostCard");
        QVERIFY(correction->isVisible());
        // Both values are in parent coordinates, so the comparison has meaning only while the two
        // buttons share a parent.
        QVERIFY(correction->geometry().right() < dialog.findChild<QRadioButton*>("radBtnHoliday")->x());
    }

    // With a go-out and a return punch both given, neither time can be edited and OK sends the two
    // instants unchanged.
    void bothPunchesAreLocked()
    {
        AttendanceLeaveExceptionDeal dialog;
        const QDate row = kwl::Clock::Today();
        const int64_t goOut = QDateTime(row, QTime(10, 0)).toMSecsSinceEpoch();
        const int64_t back = QDateTime(row, QTime(10, 30)).toMSecsSinceEpoch();
        dialog.SetExceptionData(row.toString("yyyy-MM-dd"), goOut, back, 7, 0, QString());
        QVERIFY(!dialog.findChild<QTimeEdit*>("tmBegin")->isEnabled());
        QVERIFY(!dialog.findChild<QTimeEdit*>("tmEnd")->isEnabled());
        const ExceptionDateInfo_t sent = PressOk(dialog);
        QCOMPARE(sent.iBeginTime, goOut);
        QCOMPARE(sent.iEndTime, back);
        bool cancelled = false;
        connect(&dialog, &AttendanceLeaveExceptionDeal::signalCanle, [&cancelled]() { cancelled = true; });
        // Like PressOk, this emits the button signal directly, and the flag is set before emit
        // returns.
        emit dialog.SignalCancelButtonClicked();
        QVERIFY(cancelled);
    }
};

QTEST_MAIN(TestExceptionDialogs)
#include "tst_ExceptionDialogs.moc"
