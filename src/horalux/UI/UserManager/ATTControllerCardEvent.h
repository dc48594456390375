#pragma once
// Reads a host device event (message 1057) as a card presented at a chosen controller reader. Both
// card screens filter their observer messages with it, on the host's thread.

#include <QString>
#include <cstdint>

namespace CorvLogic {
struct LogicMessage;
}

namespace Horalux {

class ATTControllerCardEvent {
public:
    static constexpr uint32_t kCardAtReader = 3;  // a card at a reader of an access controller
    static constexpr uint32_t kCardAtDevice = 4;  // a card read by the device itself

    // True when msg reports a card of the chosen device: at the chosen reader (kind 3; a reader
    // number that is not a number reads as 0), or read by the device itself (kind 4, whatever
    // reader was chosen in the tree). card receives the number as read, possibly empty.
    static bool Match(const CorvLogic::LogicMessage* msg, int64_t chosenDevice, int chosenReader,
                      QString& card);
};

}  // namespace Horalux
