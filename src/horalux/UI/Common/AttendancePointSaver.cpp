/*
 * Brings the host's attendance points into line with the check marks of a device tree. Save
 * compares the nodes with the stored map, sorts the differences into deletions and additions, and
 * runs the deletions first so that the places they free count for the additions. The map changes
 * only after a host call has returned 0; on failure the node's mark is set back, so tree and map
 * stay in step.
 */
#include "AttendancePointSaver.h"

#include <algorithm>
#include <vector>

#include "CorvLogic/IAccessControl.h"

namespace Horalux {

namespace {
constexpr uint8_t kPointInForce = 1;
}

bool AttendancePointSaver::Contains(const PointMap& points, int64_t deviceId, int32_t channel)
{
    const auto it = points.find(deviceId);
    return it != points.end() && it->second.count(channel) > 0;
}

void AttendancePointSaver::Remove(PointMap& points, int64_t deviceId, int32_t channel)
{
    const auto it = points.find(deviceId);
    if (it == points.end()) return;
    it->second.erase(channel);
    // Drops the device together with its last channel, so that no key with an empty set is left
    // behind.
    if (it->second.empty()) points.erase(it);
}

AttendancePointSaver::Result AttendancePointSaver::Save(const QList<Node>& nodes, PointMap& stored) const
{
    Result result;
    if (!m_access) {
        result.ok = false;
        return result;
    }
    QList<Node> deletions;
    QList<Node> additions;
    for (const Node& node : nodes) {
        const bool known = Contains(stored, node.deviceId, node.channel);
        if (node.checked && !known) additions.append(node);
        if (!node.checked && known) deletions.append(node);
    }
    DeletePoints(deletions, stored, result);
    AddPoints(additions, stored, result);
    return result;
}

void AttendancePointSaver::DeletePoints(const QList<Node>& nodes, PointMap& stored, Result& result) const
{
    for (const Node& node : nodes) {
        if (m_access->DeleteAttendancePoint(node.deviceId, node.channel) == 0) {
            Remove(stored, node.deviceId, node.channel);
        } else {
            m_setCheck(node.item, true);
            result.ok = false;
        }
    }
}

void AttendancePointSaver::AddPoints(const QList<Node>& nodes, PointMap& stored, Result& result) const
{
    if (nodes.isEmpty()) return;
    std::vector<AttendancePointInfo> current;
    // Without the host's count the free room is unknown, so all additions are given up.
    if (m_access->QueryAttendancePoint(current) != 0) {
        for (const Node& node : nodes) m_setCheck(node.item, false);
        result.ok = false;
        return;
    }
    // With 254 points at the host and five new nodes, room is 2: the first two are tried, the
    // other three unchecked. The lower bound of 0 covers a host that holds more than the limit.
    const int room = std::max(0, kMaxPoints - int(current.size()));
    for (int i = 0; i < nodes.size(); ++i) {
        const Node& node = nodes.at(i);
        if (i >= room) {
            m_setCheck(node.item, false);
            result.limitReached = true;
            continue;
        }
        AttendancePointInfo info;
        info.deviceId = node.deviceId;
        info.channel = node.channel;
        info.flag = kPointInForce;
        if (m_access->AddAttendancePoint(info) == 0) {
            stored[node.deviceId].insert(node.channel);
        } else {
            m_setCheck(node.item, false);
            result.ok = false;
        }
    }
}

}  // namespace Horalux
