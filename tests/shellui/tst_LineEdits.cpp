// Validated line edits: ranges clamp while typing, texts are cut when editing ends.
#include <QtTest>

#include "Core/ATTCommon.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/Common/AddAttendanceSetName.h"
#include "UI/Common/AttEditType.h"
#include "UI/Common/AttendanceSetLineEdit.h"
#include "UI/Common/AttendanceSetLineEditEx.h"

using namespace Horalux;

// Drives the line edits with simulated keys and with text set as a whole, then checks what is left
// in them. The data-driven tests take their rows from the _data slot of the same name; Qt Test
// pairs the two by name and runs the test once per row. Typing acts key by key, while the end of
// editing is raised by hand. The remaining slots check the name dialog's limits, the confirm box's
// result and the test for blank text.
class TestLineEdits : public QObject {
    Q_OBJECT
private:
    // Emits the signal by its name through the meta-object, so its handlers run without a Return
    // key or a focus change. The name is a plain string: a misspelling would compile and only warn
    // at run time.
    static void EndEditing(QLineEdit& edit) { QMetaObject::invokeMethod(&edit, "editingFinished"); }

private slots:
    void rangesClampWhileTyping_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // keyClicks sends one key at a time, so the value passes 2, 20 and 200 before 2000 exceeds
        // the limit and is replaced by 1440.
        QTest::newRow("minutes above") << int(AttEditMinutes) << "2000"
                                       << "1440";
        QTest::newRow("minutes inside") << int(AttEditMinutes) << "90"
                                        << "90";
        QTest::newRow("days below") << int(AttEditDays) << "0"
                                    << "1";
        QTest::newRow("days above") << int(AttEditDays) << "45"
                                    << "31";
        QTest::newRow("no letters in minutes") << int(AttEditMinutes) << "1a2"
                                               << "12";
    }
    void rangesClampWhileTyping()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        AttendanceSetLineEdit edit(nullptr, AttEditName);
        edit.SetType(type);
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), shown);
    }

    void rangeTooltips()
    {
        AttendanceSetLineEdit edit(nullptr, AttEditName);
        edit.SetType(AttEditMinutes);
        QCOMPARE(edit.toolTip(), QString("Input Range:0~1440"));
        edit.SetType(AttEditDays);
        QCOMPARE(edit.toolTip(), QString("Input Range:1~31"));
    }

    void editingEnd_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("emptied minutes") << int(AttEditMinutes) << ""
                                         << "0";
        QTest::newRow("blanks trimmed") << int(AttEditMinutes) << "  15 "
                                        << "15";
        QTest::newRow("long name cut") << int(AttEditName) << QString(25, 'a') << QString(20, 'a');
        QTest::newRow("integer cut") << int(AttEditInteger) << "12345"
                                     << "1234";
        // Twenty bytes of UTF-8; a two-byte letter is never split.
        QTest::newRow("two-byte letter fits")
            << int(AttEditName) << QString::fromUtf8("abcdefghijklmnopqr\xc3\xa9")
            << QString::fromUtf8("abcdefghijklmnopqr\xc3\xa9");
        // Nineteen one-byte letters and a two-byte one make 21 bytes. A cut at byte 20 would leave
        // half of the last letter, so it goes as a whole and 19 bytes remain.
        QTest::newRow("no half letter")
            << int(AttEditName) << QString::fromUtf8("abcdefghijklmnopqrs\xc3\xa9") << "abcdefghijklmnopqrs";
    }
    void editingEnd()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(QString, result);
        AttendanceSetLineEdit edit(nullptr, AttEditName);
        edit.SetType(type);
        edit.setValidator(nullptr);  // the text is set as a whole, as a paste would
        edit.setText(text);
        EndEditing(edit);
        QCOMPARE(edit.text(), result);
    }

    void patternsRefuseCharacters()
    {
        // No SetType call is needed here: the type given to the constructor already sets the
        // pattern. A refused key leaves the text as it is, and later keys are still accepted.
        AttendanceSetLineEdit name(nullptr, AttEditName);
        QTest::keyClicks(&name, "a:b?c");
        QCOMPARE(name.text(), QString("abc"));
        AttendanceSetLineEdit integer(nullptr, AttEditName);
        integer.SetType(AttEditInteger);
        QTest::keyClicks(&integer, "1x2");
        QCOMPARE(integer.text(), QString("12"));
        QCOMPARE(integer.GetIntValue(), 12);
    }

    void nameDialogRules()
    {
        AddAttendanceSetName period(nullptr, AddAttendanceSetName::PeriodName);
        QCOMPARE(period.GetTitle(), QString("New Period"));
        QVERIFY(period.CheckName("Day shift"));
        QVERIFY(!period.CheckName("Day:shift"));
        // The limit of 20 is inclusive: 21 letters are refused, 20 pass.
        QVERIFY(!period.CheckName(QString(21, 'a')));
        QVERIFY(period.CheckName(QString(20, 'a')));
        AddAttendanceSetName plain(nullptr, 7);
        QCOMPARE(plain.GetTitle(), QString("New Name"));
    }

    void confirmBoxIsTrueOnlyForYes()
    {
        const int answers[] = {0x4000, 0x10000, 0};
        const bool expected[] = {true, false, false};
        for (int i = 0; i < 3; ++i) {
            // The answer must be pushed before the box is opened, since ShowConfirmBox returns the
            // outcome directly. Of the three values only 0x4000 gives true.
            RUZAR::KWMessageBox::PushScriptedAnswer(answers[i]);
            QCOMPARE(ATTCommon::ShowConfirmBox(nullptr, "Sure?"), expected[i]);
        }
    }

    void checkEmpty()
    {
        AttendanceSetLineEditEx edit(nullptr, AttEditName);
        edit.setText("   ");
        // True means empty. Blanks count as empty, whether a message or a null string is passed.
        QVERIFY(edit.CheckEmpty("Please input"));
        QVERIFY(edit.CheckEmpty(QString()));
        edit.setText("x");
        QVERIFY(!edit.CheckEmpty("Please input"));
    }
};

QTEST_MAIN(TestLineEdits)
#include "tst_LineEdits.moc"
