#pragma once
// Turns a face device's alarm into the monitor's punch record: a face match becomes a punch of the
// best candidate, a stranger a punch with the stranger marker. Everything the device states about
// its picture and candidates is checked first: a picture outside the buffer is dropped, and only
// the candidates the array holds are looked at.

#include "ATTAlarmInfo_t.h"
#include "KWPluginAPI/IVaneManager.h"

namespace Horalux {

class FaceAlarmReader {
public:
    enum Result { Ignored = 0, Read = 1, Refused = -1 };

    // Read: out holds the punch to show. Ignored: not a face alarm the monitor shows (another message
    // type or alarm type, or the black list). Refused: a match without candidates, a stranger
    // without match block.
    static Result ReadAlarm(const TklSdk::TKLSDKCBMessage* message, ATTAlarmInfo_t& out);

private:
    static QByteArray Picture(const TklSdk::FaceAlarmMessage& alarm);
    static int BestCandidate(const TklSdk::FaceMatchBlock& match);
};

}  // namespace Horalux
