// The punch record import on the host's store: the three layouts, unknown persons, refused
// files, and that a second import of the same file adds nothing.
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/AttendanceQuery/PunchRecordImport.h"
#include "store/HostServices.h"
#include "store/VanePluginManager.h"

using namespace Horalux;

namespace {
using Sheet = QList<QStringList>;
}

class TestPunchImport : public QObject {
    Q_OBJECT
private:
    PluginHarness m_harness;
    QTemporaryDir m_dir;
    uint32_t m_ann = 0;
    uint32_t m_bob = 0;

    QString Write(const QString& name, const Sheet& rows)
    {
        const QString path = m_dir.filePath(name);
        Toleron::CXlntExcelAPI book;
        if (!book.OpenExcel(path.toStdString(), true)) return QString();
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c)
                book.SetCellValue(r + 1, c + 1, rows[r][c].toStdString());
        }
        return book.Save() ? path : QString();
    }

    QStringList Import(const QString& path, int choice)
    {
        PunchRecordImport import(m_harness.Access(),
                                 m_harness.Session().Services()->Manager().GetDeviceManager(),
                                 m_harness.Users());
        QSignalSpy texts(&import, &PunchRecordImport::sgnTextNotify);
        import.Run(path, choice);
        QStringList out;
        for (const QList<QVariant>& args : texts) out << args.at(0).toString();
        return out;
    }

    uint32_t AddPerson(const QString& number, const QString& name)
    {
        QVector<CorvModel::_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].uDepartmentID = 1;
        m_harness.Users()->AddPersonInfoToDB(persons, false);
        return persons[0].uPersonCode;
    }

    int PunchesOf(uint32_t person)
    {
        std::vector<PunchRecord> punches;
        m_harness.Access()->QueryPersonPunchRecord(person, 0, std::numeric_limits<int64_t>::max() / 2,
                                                   punches);
        return int(punches.size());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_harness.Boot(), qPrintable(m_harness.Error()));
        m_ann = AddPerson("1001", "Ann");
        m_bob = AddPerson("1002", "Bob");
        QVERIFY(m_ann && m_bob);
    }

    void codesAndTimes()
    {
        QCOMPARE(PunchRecordImport::CodeInBrackets("sign in[1]"), 1);
        QCOMPARE(PunchRecordImport::CodeInBrackets("x[abc]"), 0);
        QCOMPARE(PunchRecordImport::CodeInBrackets("5"), 5);
        QCOMPARE(PunchRecordImport::CodeInBrackets(""), 0);
        QCOMPARE(PunchRecordImport::MethodCodeFromText("Card"), 3);
        QCOMPARE(PunchRecordImport::MethodCodeFromText("card"), 0);
        QCOMPARE(PunchRecordImport::MethodCodeFromText(QString::fromUtf8("\xe6\x8c\x87\xe7\xba\xb9")), 4);
        QCOMPARE(PunchRecordImport::MethodCodeFromText(QString::fromUtf8("\xe4\xba\xba\xe8\x84\xb8")), 15);
        QCOMPARE(PunchRecordImport::DeviceTime("2021-03-05T08:01:02.123"),
                 QDateTime(QDate(2021, 3, 5), QTime(8, 1, 2)));
        QCOMPARE(PunchRecordImport::DeviceTime("2021-03-05 08:01:02"),
                 QDateTime(QDate(2021, 3, 5), QTime(8, 1, 2)));
    }

    void clientLayoutReportsUnknownPersonsAndSkipsEmptyNumbers()
    {
        const QStringList header = {
            "Time",   "Num", "Name", "Department", "Attendance Name", "Attendance Event", "Attendance Method",
            "Picture"};
        const QString path =
            Write("client.xlsx",
                  {header,
                   {"2024-05-06 08:00:00", "1001", "Ann", "", "Import", "sign in[1]", "Hand[100]", ""},
                   {"2024-05-06 09:00:00", "", "Nobody", "", "", "", "", ""},
                   {"2024-05-06 10:00:00", "77", "Bob X", "", "", "", "", ""},
                   {"2024-05-06T11:00:00", "1001", "Ann", "", "", "", "", ""},
                   {"2024-05-06 17:00:00", "1002", "Bob", "", "", "sign out[4]", "Card[3]", ""}});
        QVERIFY(!path.isEmpty());
        QCOMPARE(Import(path, PunchRecordImport::ChoiceClient),
                 (QStringList{"No User [77: Bob X]",
                              "Import 2 attendance data!\nImport failed 3 attendance data!"}));
        QCOMPARE(PunchesOf(m_ann), 1);
        QCOMPARE(PunchesOf(m_bob), 1);  // known, and first seen below the row without a number
        std::vector<PunchRecord> punches;
        m_harness.Access()->QueryPersonPunchRecord(m_bob, 0, std::numeric_limits<int64_t>::max() / 2,
                                                   punches);
        QCOMPARE(punches[0].eventCode, 4u);
        QCOMPARE(punches[0].methodCode, 3u);

        // The same file again stores nothing more.
        QCOMPARE(Import(path, PunchRecordImport::ChoiceClient).last(),
                 QString("Import 0 attendance data!\nImport failed 5 attendance data!"));
        QCOMPARE(PunchesOf(m_ann), 1);
    }

    void deviceLayouts()
    {
        const QString device =
            Write("device.xlsx", {{"No", "Device", "Num", "Name", "Method", "Time", "x"},
                                  {"1", "D", "1002", "Bob", "FP", "2024-05-07T08:01:02.000", "y"},
                                  {"2", "D", "1002", "Bob", "Card", "2024-05-07 12:00:00", ""}});
        QCOMPARE(Import(device, PunchRecordImport::ChoiceDevice).last(),
                 QString("Import 2 attendance data!\nImport failed 0 attendance data!"));
        const QString shortFile = Write("short.xlsx", {{"Report"},
                                                       {"From", "To"},
                                                       {"No", "Num", "Name", "Time", "Method"},
                                                       {"1", "1001", "Ann", "2024-05-08 08:00:00", "PWD"}});
        QCOMPARE(Import(shortFile, PunchRecordImport::ChoiceDevice).last(),
                 QString("Import 1 attendance data!\nImport failed 0 attendance data!"));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("message");
        QTest::newRow("upper-case suffix") << "data.XLSX" << 1 << "The file error!";
        QTest::newRow("no suffix") << "data" << 1 << "The file error!";
        QTest::newRow("foreign file") << "foreign.xlsx" << 1 << "Failure to open,be sure to close file.";
        QTest::newRow("truncated") << "truncated.xlsx" << 1 << "Failure to open,be sure to close file.";
        QTest::newRow("zip bomb") << "bomb.xlsx" << 1 << "Failure to open,be sure to close file.";
        QTest::newRow("client file as device data") << "client8.xlsx" << 2 << "Unrecognized file!";
        QTest::newRow("device file as client data") << "device7.xlsx" << 1 << "Unrecognized file!";
        QTest::newRow("header only") << "header.xlsx" << 1 << "There are no data to import!";
        QTest::newRow("short with three rows") << "short3.xlsx" << 2 << "There are no data to import!";
        QTest::newRow("four columns") << "four.xlsx" << 2 << "The format of the import file is incorrect!";
    }

    void refusedFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, choice);
        QFETCH(QString, message);
        const QStringList eight = {"a", "b", "c", "d", "e", "f", "g", "h"};
        Write("client8.xlsx", {eight, eight});
        Write("device7.xlsx", {eight.mid(0, 7), eight.mid(0, 7)});
        Write("header.xlsx", {eight});
        Write("short3.xlsx", {{"a"}, {"b"}, {"1", "2", "3", "4", "5"}});
        Write("four.xlsx", {{"a"}, {"b"}, {"c"}, {"1", "2", "3", "4"}});
        QFile foreign(m_dir.filePath("foreign.xlsx"));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        foreign.write("Time,Num\n2024-05-06 08:00:00,1001\n");
        foreign.close();
        const QString good = Write("good.xlsx", {eight, eight});
        QFile whole(good);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile truncated(m_dir.filePath("truncated.xlsx"));
        QVERIFY(truncated.open(QIODevice::WriteOnly));
        truncated.write(whole.read(whole.size() / 2));
        truncated.close();
        QProcess python;  // a sheet of 300 MB of blanks that packs into a few hundred kilobytes
        python.start("python3", {"-c",
                                 "import zipfile,sys\n"
                                 "z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED)\n"
                                 "z.writestr('xl/worksheets/sheet1.xml',b' '*300000000)\nz.close()",
                                 m_dir.filePath("bomb.xlsx")});
        QVERIFY(python.waitForFinished(120000));
        const int before = m_harness.Access()->GetPunchRecordCount();
        QCOMPARE(Import(m_dir.filePath(file), choice), QStringList{message});
        QCOMPARE(m_harness.Access()->GetPunchRecordCount(), before);
    }

    void cleanupTestCase() { m_harness.Shutdown(); }
};

QTEST_MAIN(TestPunchImport)
#include "tst_PunchImport.moc"
