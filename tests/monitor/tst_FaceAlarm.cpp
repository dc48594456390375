// Face alarms from a device: the best candidate wins, strangers get the marker, and a picture or a
// candidate count that the buffer and the array do not back is not used.

#include <QtTest>

#include "UI/MainControl/FaceAlarmReader.h"

using Horalux::ATTAlarmInfo_t;
using Horalux::FaceAlarmReader;
using TklSdk::FaceAlarmMessage;
using TklSdk::FaceMatchBlock;

class FaceAlarmTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void bestCandidateWins();
    void pictureMustLieInTheBuffer_data();
    void pictureMustLieInTheBuffer();
    void candidateCountBeyondTheArray();
    void ignoredAndRefused();

private:
    FaceAlarmMessage m_alarm;
    FaceMatchBlock m_match;
    QByteArray m_buffer = QByteArray("0123456789abcdef");
};

void FaceAlarmTest::init()
{
    m_match = FaceMatchBlock();
    m_alarm = FaceAlarmMessage();
    m_alarm.type = FaceAlarmMessage::kType;
    m_alarm.alarmType = FaceAlarmMessage::kFaceMatch;
    m_alarm.deviceId = 103;
    m_alarm.timeSeconds = 1767000000;
    m_alarm.match = &m_match;
    m_alarm.pictureBuffer = reinterpret_cast<const unsigned char*>(m_buffer.constData());
    m_alarm.pictureBufferSize = size_t(m_buffer.size());
    m_match.channel = 1;
    m_match.candidateCount = 3;
    m_match.candidates[0] = {"7", 1, 80};
    m_match.candidates[1] = {"8", 1, 91};
    m_match.candidates[2] = {"9", 0, 91};  // equal similarity, later: wins, but its text is not valid
}

void FaceAlarmTest::bestCandidateWins()
{
    ATTAlarmInfo_t out;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&m_alarm, out), FaceAlarmReader::Read);
    QCOMPARE(out.matchScore, 91u);
    QCOMPARE(out.userId, QString());
    QCOMPARE(out.eventCode, 999u);
    QCOMPARE(out.status, 2u);
    QCOMPARE(out.channel, 1u);
    m_match.candidates[2].valid = 1;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&m_alarm, out), FaceAlarmReader::Read);
    QCOMPARE(out.userId, QStringLiteral("9"));
}

void FaceAlarmTest::pictureMustLieInTheBuffer_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("picture");
    QTest::newRow("inside") << 2u << 4 << QByteArray("2345");
    QTest::newRow("up to the end") << 10u << 6 << QByteArray("abcdef");
    QTest::newRow("one beyond the end") << 10u << 7 << QByteArray();
    QTest::newRow("offset beyond") << 17u << 1 << QByteArray();
    QTest::newRow("negative length") << 0u << -4 << QByteArray();
    QTest::newRow("huge offset") << 0xFFFFFFF0u << 32 << QByteArray();
    QTest::newRow("zero length") << 0u << 0 << QByteArray();
}

void FaceAlarmTest::pictureMustLieInTheBuffer()
{
    QFETCH(uint, offset);
    QFETCH(int, length);
    QFETCH(QByteArray, picture);
    m_match.pictureOffset = offset;
    m_match.pictureLength = length;
    ATTAlarmInfo_t out;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&m_alarm, out), FaceAlarmReader::Read);  // goes on without it
    QCOMPARE(out.picture, picture);
}

void FaceAlarmTest::candidateCountBeyondTheArray()
{
    m_match.candidateCount = 1000000;
    m_match.candidates[FaceMatchBlock::kMaxCandidates - 1] = {"42", 1, 99};
    ATTAlarmInfo_t out;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&m_alarm, out), FaceAlarmReader::Read);
    QCOMPARE(out.userId, QStringLiteral("42"));
}

void FaceAlarmTest::ignoredAndRefused()
{
    ATTAlarmInfo_t out;
    QCOMPARE(FaceAlarmReader::ReadAlarm(nullptr, out), FaceAlarmReader::Ignored);
    FaceAlarmMessage other = m_alarm;
    other.type = 451;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&other, out), FaceAlarmReader::Ignored);
    other = m_alarm;
    qstrcpy(other.listName, "blacklist-vip");
    QCOMPARE(FaceAlarmReader::ReadAlarm(&other, out), FaceAlarmReader::Ignored);
    other = m_alarm;
    other.alarmType = 7;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&other, out), FaceAlarmReader::Ignored);
    m_match.candidateCount = 0;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&m_alarm, out), FaceAlarmReader::Refused);

    FaceAlarmMessage stranger = m_alarm;
    stranger.alarmType = FaceAlarmMessage::kStranger;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&stranger, out), FaceAlarmReader::Read);
    QCOMPARE(out.userId, ATTAlarmInfo_t::StrangerMarker());
    QCOMPARE(out.matchScore, 0u);
    stranger.match = nullptr;
    QCOMPARE(FaceAlarmReader::ReadAlarm(&stranger, out), FaceAlarmReader::Refused);
}

QTEST_GUILESS_MAIN(FaceAlarmTest)
#include "tst_FaceAlarm.moc"
