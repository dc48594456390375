/*
 * Narrows a host message down to a card number in three steps: a device event with a body, one of
 * the two card kinds, then the chosen device, where the reader is compared only for a card at a
 * controller's reader.
 */
#include "ATTControllerCardEvent.h"

#include "CorvLogic/IDeviceManager.h"

namespace Horalux {

bool ATTControllerCardEvent::Match(const CorvLogic::LogicMessage* msg, int64_t chosenDevice, int chosenReader,
                                   QString& card)
{
    if (!msg || msg->type != CorvLogic::MsgDeviceEvent || !msg->body) return false;
    const auto* event = static_cast<const CorvLogic::LogicEventInfo*>(msg->body);
    if (event->kind != kCardAtReader && event->kind != kCardAtDevice) return false;
    if (msg->deviceId != chosenDevice) return false;
    if (event->kind == kCardAtReader) {
        // toInt() gives 0 for a text that is not a number.
        const int reader = QString::fromStdString(event->readerNumber).trimmed().toInt();
        if (reader != chosenReader) return false;
    }
    // Written only on a match; after a false return card still holds what the caller put in it.
    card = QString::fromStdString(event->cardNumber);
    return true;
}

}  // namespace Horalux
