#pragma once
// The host's summary mail sender: composes each mail on the calling thread (the attachments are read
// at once, so the caller may overwrite them), sends the mails one after the other in arrival order on
// a thread of its own, and keeps a mail that cannot be sent in the outbox. Errors go to the host log.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include "MailOutbox.h"
#include "MailSettings.h"
#include "Toleron/AttSummaryMail.h"

namespace HoraluxHost {

class HostMailSender : public Toleron::IAttSummaryMailSender {
public:
    // iniPath: the host's configuration file with the [SummaryMail] section.
    HostMailSender(const QString& iniPath, const QString& outboxFolder);
    // Waits for the mails still being sent.
    ~HostMailSender() override;

    void Prepare() override;
    void Send(const Toleron::AttReportMailInfo& mail) override;

    // Blocks until every mail handed over so far is sent or kept (tests, shut-down).
    void WaitForSent();
    const MailOutbox& Outbox() const { return m_outbox; }

private:
    void Deliver(const MailSettings& settings, const QByteArray& message, const QString& subject);
    void KeepUnsent(const QByteArray& message, const QString& subject, const QString& reason);

    QString m_iniPath;
    MailOutbox m_outbox;
    MailSettings m_settings;  // GUI thread only; each delivery gets a copy
    QThreadPool m_pool;       // one thread: mails leave in the order they came
};

}  // namespace HoraluxHost
