#pragma once
// One summary mail as an Internet message (MIME, CRLF lines): what is sent and what the outbox keeps.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "Toleron/AttReportMailInfo.h"

namespace HoraluxHost {

class MailMessage {
public:
    // Reads the attachments now. Header values lose their line breaks; non-ASCII text is encoded.
    // Empty with *error set when an attachment cannot be read.
    static QByteArray Compose(const Toleron::AttReportMailInfo& mail, const QString& from,
                              const QStringList& to, const QDateTime& date, QString* error);

    static QByteArray EncodeHeaderText(const QString& text);
    static QByteArray DateText(const QDateTime& date);
};

}  // namespace HoraluxHost
