#pragma once
// The host's command to the module's main window (event type 1001) and the reply record for
// command 106 (a record of the main window's state, owned by the host once handed over).

#include <QByteArray>
#include <QDataStream>
#include <QEvent>
#include <cstdint>

#include "platform_api_export.h"

class PLATFORM_API_EXPORT QRecoverSubWndBase {
public:
    virtual ~QRecoverSubWndBase();
    // Stream form: parameter, name, type, visible.
    virtual void write(QDataStream& stream) const;
    virtual void read(QDataStream& stream);

    int32_t type = 0;
    int32_t parameter = 0;
    QByteArray name;
    bool visible = false;
};

class PLATFORM_API_EXPORT HostCommandEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(1001);

    HostCommandEvent(int32_t commandId, int64_t commandParameter, QRecoverSubWndBase** replySlot = nullptr)
        : QEvent(kType), command(commandId), parameter(commandParameter), reply(replySlot)
    {
    }

    int32_t command;
    int64_t parameter;
    QRecoverSubWndBase** reply;
};
