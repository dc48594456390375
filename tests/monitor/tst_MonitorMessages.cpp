// The host messages the monitor reads on the host's threads: card punches with their pictures, the
// fingerprint texts of card data records and the page that ends a device's card data.

#include <QtTest>

#include "UI/MainControl/MonitorMessageReader.h"

using CorvLogic::DrawCardPage;
using CorvLogic::DrawCardRecord;
using Horalux::MonitorMessageReader;

class MonitorMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void punchesOfKindsThreeAndFour_data();
    void punchesOfKindsThreeAndFour();
    void fingerprintTexts();
    void lastPages_data();
    void lastPages();
};

void MonitorMessagesTest::punchesOfKindsThreeAndFour_data()
{
    QTest::addColumn<uint>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("pictureBytes");
    QTest::newRow("card at a controller's reader") << 3u << 4 << true << 0;  // no picture for kind 3
    QTest::newRow("card at the device, picture") << 4u << 4 << true << 4;
    QTest::newRow("negative picture length") << 4u << -5 << true << 0;
    QTest::newRow("fingerprint event") << 8u << 4 << false << 0;
}

void MonitorMessagesTest::punchesOfKindsThreeAndFour()
{
    QFETCH(uint, kind);
    QFETCH(int, length);
    QFETCH(bool, read);
    QFETCH(int, pictureBytes);
    const char picture[] = "JPEG";
    CorvLogic::LogicEventInfo event;
    event.kind = kind;
    event.time = 1767000000;
    event.channel = 2;
    event.cardNumber = "A1B2";
    event.userId = "1001";
    event.eventCode = 5;
    event.picture = picture;
    event.pictureLength = length;
    CorvLogic::LogicMessage message;
    message.type = CorvLogic::MsgDeviceEvent;
    message.deviceId = 103;
    message.body = &event;
    Horalux::ATTAlarmInfo_t alarm;
    QCOMPARE(MonitorMessageReader::ReadPunch(message, alarm), read);
    if (!read) return;
    QCOMPARE(alarm.deviceId, int64_t(103));
    QCOMPARE(alarm.channel, 2u);
    QCOMPARE(alarm.time, int64_t(1767000000));
    QCOMPARE(alarm.userId, QStringLiteral("1001"));
    QCOMPARE(alarm.eventCode, 5u);
    QCOMPARE(alarm.status, 0u);
    QCOMPARE(alarm.picture.size(), pictureBytes);
    message.type = CorvLogic::MsgDeviceChanged;
    QVERIFY(!MonitorMessageReader::ReadPunch(message, alarm));
}

void MonitorMessagesTest::fingerprintTexts()
{
    DrawCardRecord record;
    record.fingerCount = 2;
    record.fingerFormat = MonitorMessageReader::kHexFingerFormat;
    record.fingers[0] = std::string(1024, '\x0f');
    record.fingers[1] = std::string(1024, '\xab');
    record.fingers[2] = std::string(1024, '\x01');  // beyond the count
    QList<QString> texts = MonitorMessageReader::FingerTexts(record);
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[0], QString(QStringLiteral("0F")).repeated(256));
    QCOMPARE(texts[1].left(4), QStringLiteral("ABAB"));
    QCOMPARE(texts[1].size(), 512);
    QVERIFY(texts[2].isEmpty());

    record.fingerFormat = 0;
    record.fingerCount = 1;
    texts = MonitorMessageReader::FingerTexts(record);
    QCOMPARE(texts[0], QString::fromLatin1(QByteArray(810, '\x0f').toBase64()));
    QCOMPARE(texts[0].size(), 1080);
    QVERIFY(texts[1].isEmpty());

    record.fingerCount = -3;
    QCOMPARE(MonitorMessageReader::FingerCount(record), 0);
    QCOMPARE(MonitorMessageReader::FingerTexts(record), (QList<QString>{QString(), QString(), QString()}));
}

void MonitorMessagesTest::lastPages_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("records");
    QTest::addColumn<uint>("page");
    QTest::addColumn<uint>("lastPage");
    QTest::addColumn<bool>("last");
    QTest::newRow("1175 with records") << uint(CorvLogic::MsgDrawCardPage) << 2 << 1u << 1u << false;
    QTest::newRow("1175 empty") << uint(CorvLogic::MsgDrawCardPage) << 0 << 0u << 0u << true;
    QTest::newRow("1178 more to come") << uint(CorvLogic::MsgDrawUserPage) << 2 << 1u << 2u << false;
    QTest::newRow("1178 equal counters") << uint(CorvLogic::MsgDrawUserPage) << 1 << 2u << 2u << true;
    QTest::newRow("1178 empty") << uint(CorvLogic::MsgDrawUserPage) << 0 << 1u << 3u << true;
}

void MonitorMessagesTest::lastPages()
{
    QFETCH(uint, type);
    QFETCH(int, records);
    QFETCH(uint, page);
    QFETCH(uint, lastPage);
    QFETCH(bool, last);
    DrawCardPage body;
    body.page = page;
    body.lastPage = lastPage;
    body.records.resize(size_t(records));
    QCOMPARE(MonitorMessageReader::IsLastPage(type, body), last);
}

QTEST_MAIN(MonitorMessagesTest)
#include "tst_MonitorMessages.moc"
