#pragma once
// Reads the host messages the monitor handles into the monitor's own records. Called on the host's
// threads; everything returned is a copy, valid after the message is gone.

#include <QList>
#include <QString>

#include "ATTAlarmInfo_t.h"
#include "CorvLogic/IDeviceManager.h"

namespace Horalux {

class MonitorMessageReader {
public:
    static constexpr uint32_t kCardAtReader = 3;
    static constexpr uint32_t kCardAtDevice = 4;
    static constexpr int32_t kHexFingerFormat = 256;
    static constexpr int kHexFingerBytes = 256;
    static constexpr int kTemplateBytes = 810;

    // A card punch (message 1057, kinds 3 and 4); false for anything else. The picture is copied
    // only for kind 4 with a positive length.
    static bool ReadPunch(const CorvLogic::LogicMessage& message, ATTAlarmInfo_t& out);
    // The three fingerprint texts of a card record: format 256 as upper-case hexadecimal digits of
    // the slot's 256 bytes, other formats as Base64 of its first 810 bytes; slots at or above the
    // count (negative counts as 0) give empty texts. A slot shorter than that gives what it holds.
    static QList<QString> FingerTexts(const CorvLogic::DrawCardRecord& record);
    // Fingerprint count as the monitor passes it on: negative counts are 0.
    static int FingerCount(const CorvLogic::DrawCardRecord& record);
    // A page that ends the data: 1175 without records, 1178 without records or on its last page.
    static bool IsLastPage(uint32_t type, const CorvLogic::DrawCardPage& page);
};

}  // namespace Horalux
