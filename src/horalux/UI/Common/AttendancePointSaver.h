#pragma once
// Stores the attendance points a device tree shows: the settings page's terminals and the monitor's
// node setting both save through here. The caller lists only the nodes it set up from the stored
// points (so a node it could not set up, such as a channel of an offline device, never deletes its
// point). Unchecked stored points are deleted first, then the checked new ones added while fewer than
// kMaxPoints are stored; a node whose host call fails, or that finds no room, gets its old check
// state back through the caller's setter.

#include <QList>
#include <cstdint>
#include <functional>
#include <map>
#include <set>

class QStandardItem;

namespace CorvLogic {
class IAccessControl;
}

namespace Horalux {

class AttendancePointSaver {
public:
    static constexpr int kMaxPoints = 256;
    using PointMap = std::map<int64_t, std::set<int32_t>>;
    using CheckSetter = std::function<void(QStandardItem* item, bool checked)>;

    struct Node {
        QStandardItem* item = nullptr;
        int64_t deviceId = 0;
        int32_t channel = 0;  // 0 = the device itself
        bool checked = false;
    };
    struct Result {
        bool ok = true;             // every host call made succeeded
        bool limitReached = false;  // some checked nodes found no room
    };

    AttendancePointSaver(CorvLogic::IAccessControl* access, CheckSetter setCheck)
        : m_access(access), m_setCheck(std::move(setCheck))
    {
    }

    // stored: the points as the host holds them; updated to what was stored or deleted.
    Result Save(const QList<Node>& nodes, PointMap& stored) const;

    static bool Contains(const PointMap& points, int64_t deviceId, int32_t channel);
    static void Remove(PointMap& points, int64_t deviceId, int32_t channel);

private:
    void DeletePoints(const QList<Node>& nodes, PointMap& stored, Result& result) const;
    void AddPoints(const QList<Node>& nodes, PointMap& stored, Result& result) const;

    CorvLogic::IAccessControl* m_access = nullptr;
    CheckSetter m_setCheck;
};

}  // namespace Horalux
