// The device details dialog shows the values it is given, numbers in decimal, and never shows the
// serial number or the record counts.

#include <QLabel>
#include <QtTest>

#include "UI/MainControl/DeviceDetailedInfo.h"

class DeviceDetailedInfoTest : public QObject {
    Q_OBJECT
private slots:
    void showsValuesAndHidesTheRest();
};

void DeviceDetailedInfoTest::showsValuesAndHidesTheRest()
{
    Horalux::DeviceDetailedInfo dialog;
    Horalux::DeviceDetailInfo_t info;
    info.title = QStringLiteral("Office Door Controller");
    info.ip = QStringLiteral("192.168.10.30");
    info.type = QStringLiteral("Access Controller");
    info.state = QStringLiteral("Online");
    info.serialNumber = QStringLiteral("SN-1");
    info.cardReaderCount = 2;
    info.recordCount = 124;
    dialog.SetDeviceInfo(info);
    dialog.show();
    const auto text = [&dialog](const char* name) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Device Detailed Infomation"));
    QCOMPARE(text("labelTitle"), info.title);
    QCOMPARE(text("labelIP"), info.ip);
    QCOMPARE(text("labelChannel"), QStringLiteral("2"));
    QCOMPARE(text("labelState"), QStringLiteral("Online"));
    QCOMPARE(text("label"), QStringLiteral("Device Title:"));
    for (const char* hidden :
         {"label_7", "labelSerialNum", "label_9", "labelRecordNum", "label_10", "labelAlarmRecordNum"})
        QVERIFY2(!dialog.findChild<QLabel*>(QString::fromLatin1(hidden))->isVisible(), hidden);
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("labelVersionNum"))->isVisible());
}

QTEST_MAIN(DeviceDetailedInfoTest)
#include "tst_DeviceDetailedInfo.moc"
