// Skin paths and files, style sheets, the byte cut of texts and the INI file.
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "Lumenkit/CIniFile.h"
#include "Lumenkit/CommonFun.h"

using Lumenkit::CIniFile;
using Lumenkit::CommonFun;

// Checks the skin, style sheet and text helpers of CommonFun, and CIniFile, against real files in
// the test resource folder. initTestCase makes that folder the current one, and the relative paths
// in later slots depend on it. A slot whose name ends in _data fills a table, and Qt Test then
// runs the slot of the same name once per row. Only iniFile writes, and it does so in a temporary
// folder.
class TestSkinAndHelpers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the other slots. Without it "./Skin" and "./config" would be
    // looked up wherever the test happened to be started.
    void initTestCase() { QDir::setCurrent(QStringLiteral(HORALUX_TEST_RESOURCES)); }

    void skinPaths()
    {
        // An empty file name gives the folder itself with its closing slash, so a caller can
        // append a file name directly.
        QCOMPARE(CommonFun::GetSkinPath("Horalux/Attendance", ""),
                 QString("./Skin/ReduvUrid/Horalux/Attendance/"));
        QCOMPARE(CommonFun::GetSkinPath("Horalux/Attendance", "color.svg"),
                 QString("./Skin/ReduvUrid/Horalux/Attendance/color.svg"));
        QCOMPARE(CommonFun::GetSkinPath("Horalux", "loading.gif"),
                 QString("./Skin/ReduvUrid/Horalux/loading.gif"));
        // The expected side is canonical, so links and ".." in the configured folder are resolved
        // first; a plain absolute path could differ here and fail.
        QCOMPARE(CommonFun::FindResourceRoot(), QDir(QStringLiteral(HORALUX_TEST_RESOURCES)).canonicalPath());
    }

    void styleSheets()
    {
        QLabel page;
        QVERIFY(CommonFun::SetStyleSheet(&page, "Attendance", "", "Horalux"));  // the folder's default sheet
        // A true result alone would not show that the text reached the widget, so the sheet now
        // set on the label is searched for a known name.
        QVERIFY(page.styleSheet().contains("btnHelp"));
        QVERIFY(CommonFun::SetStyleSheet(&page, "Attendance", "AttendanceCtrl.css", "Horalux"));
        QVERIFY(CommonFun::SetStyleSheet(&page, "UserManager", "", "Horalux"));
        // The argument order differs from SetStyleSheet: file first, then a folder that starts
        // below the Skin folder and has a slash at both ends.
        QVERIFY(CommonFun::SetStyleSheetEx(&page, "ATDDisplayerMgr.css", "/ReduvUrid/Horalux/MainControl/"));
        QString sheet;
        // A missing file must give false and put nothing into the output string, which is still
        // empty at this point.
        QVERIFY(!CommonFun::loadStyleSheet(CommonFun::GetSkinPath("Horalux/Attendance", "NoSuchPanel.qss"),
                                           sheet));
        QVERIFY(sheet.isEmpty());
        for (const char* name : {"CClassSelectComboBox.qss", "CLoadWait.qss", "CSelectButton.qss"})
            QVERIFY2(CommonFun::loadStyleSheet(CommonFun::GetSkinPath("Horalux/Attendance", name), sheet),
                     name);
    }

    // Limits count UTF-8 bytes. Most rows come in pairs, one limit that falls inside a character
    // and one that just holds it.
    void byteCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("expected");
        const QString zhong(QChar(0x4E2D));                         // 3 bytes
        const QString e = QString::fromUtf8("\xC3\xA9");            // 2 bytes
        // One code point above U+FFFF, which QString stores as a surrogate pair; a cut by QChar
        // could leave half of it.
        const QString smile = QString::fromUcs4(U"\U0001F600", 1);  // 4 bytes, two UTF-16 units
        QTest::newRow("ascii fits") << "abc" << 3 << "abc";
        QTest::newRow("ascii cut") << "abcdef" << 4 << "abcd";
        // The text takes 1 + 2 + 1 bytes. A limit of 2 ends in the middle of the second character,
        // so only "a" stays; a limit of 3 keeps both.
        QTest::newRow("2-byte not split") << "a" + e + "b" << 2 << "a";
        QTest::newRow("2-byte whole") << "a" + e + "b" << 3 << "a" + e;
        QTest::newRow("3-byte not split") << zhong + zhong << 5 << zhong;
        QTest::newRow("3-byte whole") << zhong + zhong << 6 << zhong + zhong;
        // "ab" uses 2 bytes and the pair needs 4, so 6 in all: with 5 the whole pair has to go,
        // not just one of its units.
        QTest::newRow("surrogate pair not split") << "ab" + smile << 5 << "ab";
        QTest::newRow("surrogate pair whole") << "ab" + smile << 6 << "ab" + smile;
        QTest::newRow("zero") << "abc" << 0 << "";
        // Seven characters take 21 bytes. Six take 18, and the 2 bytes left over cannot hold
        // another.
        QTest::newRow("20 bytes of names") << QString(7, QChar(0x4E2D)) << 20 << QString(6, QChar(0x4E2D));
    }

    void byteCut()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QFETCH(QString, expected);
        const QString cut = CommonFun::GetLocal8BitValidByteLenString(text, bytes);
        QCOMPARE(cut, expected);
        QVERIFY(cut.toUtf8().size() <= qMax(0, bytes));
        // Half a surrogate pair has no UTF-8 form and is replaced when encoded, so a text cut
        // there would not come back equal.
        QCOMPARE(QString::fromUtf8(cut.toUtf8()), cut);  // whole characters only
    }

    // Two objects share one path, and the reader is made and used before the file or its "conf"
    // folder exists. The first write therefore has to create both, and the reader must not hold on
    // to its early empty result.
    void iniFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("conf/AttendanceEventName.ini");
        CIniFile reader(path);
        QVERIFY(!reader.ReadValue("EventName", "11").isValid());  // no file: the default
        QCOMPARE(reader.ReadValue("EventName", "11", QVariant("x")).toString(), QString("x"));
        CIniFile writer(path);
        QVERIFY(writer.WriteValue("EventName", "11", QString("Sign-in fix")));
        // The value holds non-ASCII text and an equals sign, so both the encoding and the split
        // between key and value are put to the test.
        QVERIFY(writer.WriteValue("ReportEventName", "1", QString::fromUtf8("迟到 = late")));
        QVERIFY(writer.WriteValue("EventName", "12", QString("Sign-out fix")));
        // Writing an existing key replaces its value; Keys() below must list "11" once, still
        // ahead of "12".
        QVERIFY(writer.WriteValue("EventName", "11", QString("Sign in fixed")));
        // Another instance sees the writes at once.
        QCOMPARE(reader.ReadValue("EventName", "11").toString(), QString("Sign in fixed"));
        QCOMPARE(reader.ReadValue("EventName", "12").toString(), QString("Sign-out fix"));
        QCOMPARE(reader.ReadValue("ReportEventName", "1").toString(), QString::fromUtf8("迟到 = late"));
        // The extra parentheses keep the macro from taking the comma inside the braces as the end
        // of its argument.
        QCOMPARE(reader.Keys("EventName"), (QStringList{"11", "12"}));
        QCOMPARE(reader.ReadInt("NormalConfig", "LimitedMinutes", 5), 5);
        // Exactly one file may remain, so a helper file left behind by a write would fail here.
        QCOMPARE(QDir(dir.filePath("conf")).entryList(QDir::Files), QStringList{"AttendanceEventName.ini"});
    }

    void systemConfigTemplate()
    {
        CIniFile config("./config/SystemConfig.ini");
        // The default of -1 differs from the expected values, so a missing file or key cannot pass
        // as a match.
        QCOMPARE(config.ReadInt("NormalConfig", "InitialPage", -1), 0);
        QCOMPARE(config.ReadInt("NormalConfig", "LimitedMinutes", -1), 5);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("path");
        const QString att = "./Skin/ReduvUrid/Horalux/Attendance/";
        for (const char* base :
             {"AttendancePeriod", "AttendanceShift", "PersonShiftManager", "PersonShiftProcess",
              "AttendanceCalculate", "AttendanceReport", "Holiday", "AttendanceConfig"}) {
            for (const char* state : {"-n", "-h", "-p"})
                QTest::newRow(qPrintable(QString(base) + state)) << att + base + state + ".png";
        }
        // These have a fourth picture, "-d", which the group above lacks.
        for (const char* base : {"edit", "remove", "Delete"}) {
            for (const char* state : {"-n", "-h", "-p", "-d"})
                QTest::newRow(qPrintable(QString(base) + state)) << att + base + state + ".png";
        }
        for (const char* file : {"Attendance.png", "color.svg", "select-h.png", "select-p.png",
                                 "empty-list.png", "help-n.png", "arrow-left-n.png", "arrow-right-n.png",
                                 "Normal-Transaction.png", "Employee-EmployeeInformation.png"})
            QTest::newRow(file) << att + file;
        for (const char* file : {"devmanage/modify.png", "devmanage/delete.png", "ACS/photo_peopleset.png",
                                 "ACS/lock_info_on.png", "UserMgr/ListAddUser.png",
                                 "playback/ListMoverUp.png", "common/arrow-down.png"})
            QTest::newRow(file) << QString("./Skin/theme1/") + file;
    }

    void pictures()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        const QImage image = reader.read();
        // An unreadable file gives a null image; the reader's error text then tells a missing file
        // from a format that Qt has no plugin for.
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        // Not blank: some pixel differs from the first.
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        bool varied = false;
        // Both loops stop at the first pixel that differs, so only a picture of one single colour
        // is scanned to its end.
        for (int y = 0; y < argb.height() && !varied; ++y)
            for (int x = 0; x < argb.width() && !varied; ++x) varied = argb.pixel(x, y) != argb.pixel(0, 0);
        QVERIFY2(varied, qPrintable(path));
    }

    void animatedGifs()
    {
        for (const char* path :
             {"./Skin/ReduvUrid/Horalux/loading.gif", "./Skin/theme1/ACS/fingerScan.gif"}) {
            QImageReader reader(QString::fromLatin1(path));
            QVERIFY2(reader.supportsAnimation(), path);
            // Each read() moves on to the next frame and gives a null image after the last, so the
            // count must reach at least 5.
            int frames = 0;
            while (!reader.read().isNull()) ++frames;
            QVERIFY2(frames > 4, path);
        }
    }

    void colourDictionary()
    {
        QFile file(CommonFun::GetSkinPath("Horalux/Attendance/xml", "ColorDictionary") + ".xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        QCOMPARE(doc.documentElement().tagName(), QString("ColorDictionary"));
        // A set keeps each code once, so the minimum of 12 below counts distinct codes and
        // repeated entries do not help to reach it.
        QSet<int> codes;
        for (QDomElement e = doc.documentElement().firstChildElement("ColorInfo"); !e.isNull();
             e = e.nextSiblingElement()) {
            codes.insert(e.attribute("idCode").toInt());
            // QColor is invalid for a text it cannot parse, including an empty one, so a missing
            // attribute fails too.
            QVERIFY(QColor(e.attribute("strParam1")).isValid());
            QVERIFY(!e.attribute("strInName_en").isEmpty());
        }
        QVERIFY(codes.contains(0));
        QVERIFY(codes.contains(100));
        QVERIFY(codes.size() >= 12);
    }
};

QTEST_MAIN(TestSkinAndHelpers)
#include "tst_SkinAndHelpers.moc"
