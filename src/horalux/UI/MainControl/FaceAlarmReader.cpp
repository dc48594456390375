#include "FaceAlarmReader.h"

#include <algorithm>
#include <cstring>

namespace Horalux {

namespace {
const char kBlackList[] = "blacklist";
constexpr size_t kBlackListPrefix = sizeof(kBlackList) - 1;
}  // namespace

QByteArray FaceAlarmReader::Picture(const TklSdk::FaceAlarmMessage& alarm)
{
    const TklSdk::FaceMatchBlock& match = *alarm.match;
    if (!alarm.pictureBuffer || match.pictureLength <= 0) return {};
    const size_t offset = match.pictureOffset;
    const size_t length = static_cast<size_t>(match.pictureLength);
    if (offset > alarm.pictureBufferSize || length > alarm.pictureBufferSize - offset) return {};
    return QByteArray(reinterpret_cast<const char*>(alarm.pictureBuffer + offset), static_cast<int>(length));
}

// The highest similarity wins; of equal ones the later. -1 without candidates.
int FaceAlarmReader::BestCandidate(const TklSdk::FaceMatchBlock& match)
{
    const uint32_t count = std::min(match.candidateCount, TklSdk::FaceMatchBlock::kMaxCandidates);
    int best = -1;
    for (uint32_t i = 0; i < count; ++i)
        if (best < 0 || match.candidates[i].similarity >= match.candidates[best].similarity)
            best = static_cast<int>(i);
    return best;
}

FaceAlarmReader::Result FaceAlarmReader::ReadAlarm(const TklSdk::TKLSDKCBMessage* message,
                                                   ATTAlarmInfo_t& out)
{
    if (!message || message->type != TklSdk::FaceAlarmMessage::kType) return Ignored;
    const auto& alarm = static_cast<const TklSdk::FaceAlarmMessage&>(*message);
    if (alarm.alarmType != TklSdk::FaceAlarmMessage::kFaceMatch &&
        alarm.alarmType != TklSdk::FaceAlarmMessage::kStranger)
        return Ignored;
    if (alarm.alarmType == TklSdk::FaceAlarmMessage::kFaceMatch &&
        std::strncmp(alarm.listName, kBlackList, kBlackListPrefix) == 0)
        return Ignored;
    if (!alarm.match) return Refused;
    out = ATTAlarmInfo_t();
    out.deviceId = alarm.deviceId;
    out.time = alarm.timeSeconds;
    out.eventCode = ATTAlarmInfo_t::kFaceEventCode;
    out.status = ATTAlarmInfo_t::kForwardedStatus;
    out.channel = alarm.match->channel;
    if (alarm.alarmType == TklSdk::FaceAlarmMessage::kStranger) {
        out.userId = ATTAlarmInfo_t::StrangerMarker();
    } else {
        const int best = BestCandidate(*alarm.match);
        if (best < 0) return Refused;
        const TklSdk::FaceCandidate& winner = alarm.match->candidates[best];
        out.matchScore = winner.similarity;
        if (winner.userId && winner.valid > 0) out.userId = QString::fromLatin1(winner.userId);
    }
    out.picture = Picture(alarm);
    return Read;
}

}  // namespace Horalux
