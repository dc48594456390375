/*
 * Turns each summary mail into finished message bytes on the caller's thread and hands them to a
 * single pool thread for delivery. Whatever cannot go out, because of the settings or a failed
 * transport, ends in KeepUnsent, which stores it in the outbox. Settings are loaded at
 * construction and again by Prepare, so a changed configuration takes effect only after Prepare.
 */
#include "HostMailSender.h"

#include <QDateTime>

#include "MailMessage.h"
#include "SmtpTransport.h"
#include "kwl/Clock.h"
#include "kwl/DPrintLog.h"

namespace HoraluxHost {

namespace {
const int kLogInfo = 4;
const int kLogError = 6;
const char* const kSource = "mail/HostMailSender";
}  // namespace

HostMailSender::HostMailSender(const QString& iniPath, const QString& outboxFolder)
    : m_iniPath(iniPath), m_outbox(outboxFolder)
{
    SmtpTransport::GlobalInit();
    m_pool.setMaxThreadCount(1);
    // A negative timeout keeps the worker thread alive between mails.
    m_pool.setExpiryTimeout(-1);
    m_settings = MailSettings::Load(m_iniPath);
}

HostMailSender::~HostMailSender()
{
    // Queued deliveries use this object and its outbox, so they must finish before the members go.
    WaitForSent();
}

void HostMailSender::Prepare()
{
    m_settings = MailSettings::Load(m_iniPath);
}

void HostMailSender::WaitForSent()
{
    m_pool.waitForDone();
}

void HostMailSender::Send(const Toleron::AttReportMailInfo& mail)
{
    QString error;
    const QDateTime now = kwl::Clock::Now();
    QByteArray message = MailMessage::Compose(mail, m_settings.from, m_settings.recipients, now, &error);
    // Compose comes back empty only for an unreadable attachment. The second try has no
    // attachments and so always yields a message, and the summary text still goes out.
    if (message.isEmpty()) {
        kwl::DPrintLog::Log(kSource, __LINE__, __func__, "", kLogError,
                            "summary mail \"%s\": %s; sent without it", mail.strSubject.toUtf8().constData(),
                            error.toUtf8().constData());
        Toleron::AttReportMailInfo bare = mail;
        bare.vecAttachments.clear();
        message = MailMessage::Compose(bare, m_settings.from, m_settings.recipients, now, &error);
    }
    // Checked after composing, so that there is a message to keep when the settings are unusable.
    const QString problem = m_settings.Problem();
    if (!problem.isEmpty()) {
        KeepUnsent(message, mail.strSubject, problem);
        return;
    }
    // The worker gets its own copies, because Prepare may replace m_settings while mails are still
    // queued.
    const MailSettings settings = m_settings;
    const QString subject = mail.strSubject;
    m_pool.start([this, settings, message, subject] { Deliver(settings, message, subject); });
}

void HostMailSender::Deliver(const MailSettings& settings, const QByteArray& message, const QString& subject)
{
    // Read from the environment at delivery time and only when a user is set, so it is never part
    // of the settings.
    const QByteArray password =
        settings.user.isEmpty() ? QByteArray() : qgetenv(MailSettings::kPasswordVariable);
    QString error;
    if (SmtpTransport::Send(settings, password, message, &error)) {
        kwl::DPrintLog::Log(kSource, __LINE__, __func__, "", kLogInfo,
                            "summary mail \"%s\" sent to %d recipient(s)", subject.toUtf8().constData(),
                            int(settings.recipients.size()));
        return;
    }
    KeepUnsent(message, subject, error);
}

// Runs on the caller's thread for a settings problem and on the pool thread for a failed delivery.
void HostMailSender::KeepUnsent(const QByteArray& message, const QString& subject, const QString& reason)
{
    QString error;
    const QString path = m_outbox.Keep(message, subject, kwl::Clock::Now(), &error);
    if (path.isEmpty()) {
        kwl::DPrintLog::Log(
            kSource, __LINE__, __func__, "", kLogError, "summary mail \"%s\" not sent (%s) and not kept: %s",
            subject.toUtf8().constData(), reason.toUtf8().constData(), error.toUtf8().constData());
        return;
    }
    kwl::DPrintLog::Log(kSource, __LINE__, __func__, "", kLogError,
                        "summary mail \"%s\" not sent (%s); kept as %s", subject.toUtf8().constData(),
                        reason.toUtf8().constData(), path.toUtf8().constData());
}

}  // namespace HoraluxHost
