/*
 * Passes summary mails to the sender the host installed, with one mutex guarding the sender
 * pointer.
 */
#include "Toleron/AttSummaryMail.h"

#include <QMutexLocker>

#include "kwl/DPrintLog.h"

namespace Toleron {

namespace {
const int kLogError = 6;
}

IAttSummaryMailSender::~IAttSummaryMailSender() = default;

AttSummaryMail* AttSummaryMail::GetInstance()
{
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static AttSummaryMail* instance = new AttSummaryMail();
    return instance;
}

void AttSummaryMail::SetSender(IAttSummaryMailSender* sender)
{
    QMutexLocker lock(&m_mutex);
    m_sender = sender;
}

void AttSummaryMail::InitAttSummaryMail()
{
    QMutexLocker lock(&m_mutex);
    if (m_sender) m_sender->Prepare();
}

void AttSummaryMail::SendAttSummaryMail(AttReportMailInfo mail)
{
    // Held through the sender's call, so SetSender waits for a running Send. A sender must not
    // call back into this class: QMutex is not recursive and would deadlock.
    QMutexLocker lock(&m_mutex);
    if (!m_sender) {
        kwl::DPrintLog::Log("Toleron/AttSummaryMail", __LINE__, __func__, "", kLogError,
                            "no mail sender installed: summary mail \"%s\" not sent",
                            mail.strSubject.toUtf8().constData());
        return;
    }
    m_sender->Send(mail);
}

}  // namespace Toleron
