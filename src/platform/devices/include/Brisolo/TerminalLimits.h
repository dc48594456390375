#pragma once
// Bounds of the terminal service, so that no peer can hold what real terminals need: a slot, a
// file descriptor or memory. The defaults suit terminals on a local network; tests shorten them.

#include <cstdint>

namespace Brisolo {

struct TerminalLimits {
    static constexpr int kDefaultLoginTimeoutMs = 5000;
    static constexpr int kDefaultFrameTimeoutMs = 5000;
    static constexpr int kDefaultMaxPendingConnections = 64;
    static constexpr int64_t kDefaultMaxUnreadBytes = 16 * 1024 * 1024;

    // A connection that is not logged in this long after it was accepted is closed (ms).
    int loginTimeoutMs = kDefaultLoginTimeoutMs;
    // A connection whose frame stays unfinished this long after its first byte is closed, and so is
    // one whose close still waits this long for its last answers to be read (ms).
    int frameTimeoutMs = kDefaultFrameTimeoutMs;
    // Connections not logged in at one time. A new one beyond it closes the oldest of them that
    // has not asked to log in; when every one waits for its login answer, the new one is refused.
    int maxPendingConnections = kDefaultMaxPendingConnections;
    // Bytes of answers a peer has left unread beyond what the system buffers; beyond it the peer
    // is dropped.
    int64_t maxUnreadBytes = kDefaultMaxUnreadBytes;
};

}  // namespace Brisolo
