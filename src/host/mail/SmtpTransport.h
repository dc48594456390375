#pragma once
// Hands one message to an SMTP server through libcurl. TLS is required (STARTTLS or TLS from the
// start) with the server's certificate and name verified; plain text only to a loopback server.

#include <QByteArray>
#include <QString>

#include "MailSettings.h"

namespace HoraluxHost {

class SmtpTransport {
public:
    // Once per process, on the GUI thread before any sending thread starts.
    static void GlobalInit();

    // password: the login password (empty without a user). False with *error (no secret in it).
    static bool Send(const MailSettings& settings, const QByteArray& password, const QByteArray& message,
                     QString* error);

    static QByteArray ServerUrl(const MailSettings& settings);
};

}  // namespace HoraluxHost
