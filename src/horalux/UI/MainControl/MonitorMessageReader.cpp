#include "MonitorMessageReader.h"

#include <QByteArray>
#include <algorithm>

namespace Horalux {

bool MonitorMessageReader::ReadPunch(const CorvLogic::LogicMessage& message, ATTAlarmInfo_t& out)
{
    if (message.type != CorvLogic::MsgDeviceEvent || !message.body) return false;
    const auto& event = *static_cast<const CorvLogic::LogicEventInfo*>(message.body);
    if (event.kind != kCardAtReader && event.kind != kCardAtDevice) return false;
    out = ATTAlarmInfo_t();
    out.deviceId = message.deviceId;
    out.channel = event.channel;
    out.time = event.time;
    out.cardNumber = QString::fromStdString(event.cardNumber);
    out.userId = QString::fromStdString(event.userId);
    out.eventCode = event.eventCode;
    if (event.kind == kCardAtDevice && event.picture && event.pictureLength > 0)
        out.picture = QByteArray(event.picture, event.pictureLength);
    return true;
}

int MonitorMessageReader::FingerCount(const CorvLogic::DrawCardRecord& record)
{
    return std::max(0, record.fingerCount);
}

QList<QString> MonitorMessageReader::FingerTexts(const CorvLogic::DrawCardRecord& record)
{
    QList<QString> texts;
    const int count = FingerCount(record);
    for (int slot = 0; slot < CorvLogic::DrawCardRecord::kFingerSlots; ++slot) {
        if (slot >= count) {
            texts.append(QString());
            continue;
        }
        const std::string& bytes = record.fingers[size_t(slot)];
        if (record.fingerFormat == kHexFingerFormat) {
            const QByteArray raw(bytes.data(), int(std::min<size_t>(bytes.size(), kHexFingerBytes)));
            texts.append(QString::fromLatin1(raw.toHex().toUpper()));
        } else {
            const QByteArray raw(bytes.data(), int(std::min<size_t>(bytes.size(), kTemplateBytes)));
            texts.append(QString::fromLatin1(raw.toBase64()));
        }
    }
    return texts;
}

bool MonitorMessageReader::IsLastPage(uint32_t type, const CorvLogic::DrawCardPage& page)
{
    if (page.records.empty()) return true;
    return type == CorvLogic::MsgDrawUserPage && page.page == page.lastPage;
}

}  // namespace Horalux
