/*
 * Reads the mail section of the configuration and judges whether it can be used. Load never fails:
 * it fills in defaults and keeps bad values, and Problem then names the first one found or returns
 * an empty text. Callers are expected to ask Problem before sending, and EffectivePort for the
 * port to use.
 */
#include "MailSettings.h"

#include <QHostAddress>

#include "Lumenkit/CIniFile.h"

namespace HoraluxHost {

namespace {
const int kSubmissionPort = 587;
const int kTlsPort = 465;
const int kPlainPort = 25;
const int kMaxPort = 65535;
const int kDefaultTimeoutSeconds = 60;

// An empty value means StartTls. An unknown one clears ok, and the mode returned with it is only a
// placeholder.
MailSettings::Security ParseSecurity(const QString& text, bool* ok)
{
    const QString value = text.trimmed().toLower();
    *ok = true;
    if (value.isEmpty() || value == QLatin1String("starttls")) return MailSettings::Security::StartTls;
    if (value == QLatin1String("tls") || value == QLatin1String("ssl")) return MailSettings::Security::Tls;
    if (value == QLatin1String("none")) return MailSettings::Security::None;
    *ok = false;
    return MailSettings::Security::StartTls;
}

// Splits at commas and semicolons and drops empty pieces: "a@x; ,b@y" gives two addresses.
QStringList SplitRecipients(const QString& text)
{
    QStringList out;
    for (const QString& part : text.split(QRegExp(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString address = part.trimmed();
        if (!address.isEmpty()) out << address;
    }
    return out;
}

// An address as the SMTP envelope takes it: no brackets, blanks or line breaks that would let a
// value end the command early.
bool IsPlainAddress(const QString& address)
{
    static const QRegExp kAddress(QStringLiteral("[^\\s<>,;\"]+@[^\\s<>,;\"@]+"));
    return kAddress.exactMatch(address);
}
}  // namespace

const char* const MailSettings::kPasswordVariable = "HORALUX_SMTP_PASSWORD";
const char* const MailSettings::kSection = "SummaryMail";

MailSettings MailSettings::Load(const QString& iniPath)
{
    const Lumenkit::CIniFile ini(iniPath);
    const QString section = QString::fromLatin1(kSection);
    MailSettings s;
    s.server = ini.ReadString(section, "Server").trimmed();
    // Zero means that no port is set; EffectivePort then picks one by the security mode.
    s.port = ini.ReadInt(section, "Port", 0);
    bool known = true;
    s.security = ParseSecurity(ini.ReadString(section, "Security"), &known);
    if (!known) s.port = -1;  // reported by Problem(): never fall back to a weaker mode
    s.user = ini.ReadString(section, "User").trimmed();
    s.from = ini.ReadString(section, "From").trimmed();
    s.recipients = SplitRecipients(ini.ReadString(section, "To"));
    s.caFile = ini.ReadString(section, "CaFile").trimmed();
    s.timeoutSeconds = ini.ReadInt(section, "TimeoutSeconds", kDefaultTimeoutSeconds);
    // Zero and negative values count as not set.
    if (s.timeoutSeconds <= 0) s.timeoutSeconds = kDefaultTimeoutSeconds;
    return s;
}

int MailSettings::EffectivePort() const
{
    // An explicit port wins over the mode. The -1 that Load sets for an unknown mode falls through
    // to a default here, so Problem has to be asked first.
    if (port > 0) return port;
    switch (security) {
        case Security::Tls:
            return kTlsPort;
        case Security::None:
            return kPlainPort;
        case Security::StartTls:
            break;
    }
    return kSubmissionPort;
}

QString MailSettings::Problem() const
{
    if (server.isEmpty()) return QStringLiteral("no SMTP server is set");
    // A host name, an IPv4 address, or an IPv6 address in brackets; blanks and slashes are
    // refused.
    static const QRegExp kHost(QStringLiteral("[A-Za-z0-9.-]+|\\[[0-9A-Fa-f:.]+\\]"));
    if (!kHost.exactMatch(server)) return QStringLiteral("the server is no plain host name or address");
    if (port < 0 || port > kMaxPort) return QStringLiteral("the port or the security mode is not understood");
    if (!IsPlainAddress(from)) return QStringLiteral("the sender address is missing or not plain");
    if (recipients.isEmpty()) return QStringLiteral("no recipient is set");
    for (const QString& to : recipients)
        if (!IsPlainAddress(to)) return QStringLiteral("a recipient address is not plain: %1").arg(to);
    // Without encryption the mail would cross the network readable, so this mode is limited to the
    // local machine.
    if (security == Security::None && !IsLoopbackHost(server))
        return QStringLiteral("plain SMTP is only allowed to a server on this machine");
    // Checks only that the variable exists; whether the password is right shows when the mail is
    // sent.
    if (!user.isEmpty() && !qEnvironmentVariableIsSet(kPasswordVariable))
        return QStringLiteral("a user is set but %1 is not").arg(QLatin1String(kPasswordVariable));
    return QString();
}

bool MailSettings::IsLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    QString address = host;
    // "[::1]" is parsed as "::1".
    if (address.startsWith('[') && address.endsWith(']')) address = address.mid(1, address.size() - 2);
    const QHostAddress parsed(address);
    return !parsed.isNull() && parsed.isLoopback();
}

}  // namespace HoraluxHost
