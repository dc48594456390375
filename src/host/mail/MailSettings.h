#pragma once
// Where the summary mails go: the SMTP server, the sender and the recipients, read from the host's
// configuration file. The password is never part of it: it comes from the environment at sending time.

#include <QString>
#include <QStringList>

namespace HoraluxHost {

struct MailSettings {
    enum class Security {
        StartTls,  // smtp:// upgraded with STARTTLS; refused when the server cannot upgrade
        Tls,       // smtps://, TLS from the first byte
        None,      // plain text: only to a server on this machine (loopback)
    };

    QString server;  // host name or address; empty: mail is not configured
    int port = 0;    // 0: the usual port of the security mode (587 or 465; 25 for plain)
    Security security = Security::StartTls;
    QString user;  // empty: no login
    QString from;
    QStringList recipients;
    QString caFile;  // extra certificate authorities (PEM); empty: the system's
    int timeoutSeconds = 60;

    // The environment variable that holds the login password.
    static const char* const kPasswordVariable;
    static const char* const kSection;

    // Reads the [SummaryMail] section of an INI file; missing keys keep their defaults.
    static MailSettings Load(const QString& iniPath);
    // Empty when a mail can be sent with these settings, else why not (for the log).
    QString Problem() const;
    int EffectivePort() const;
    static bool IsLoopbackHost(const QString& host);
};

}  // namespace HoraluxHost
