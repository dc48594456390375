#pragma once
// The summary mail sender the report page calls: InitAttSummaryMail before every mail, then
// SendAttSummaryMail with the mail. Recipients, transport and error reporting belong to the host,
// which installs its sender at start; without one a mail is logged as lost.

#include <QMutex>

#include "Toleron/AttReportMailInfo.h"
#include "platform_services_export.h"

namespace Toleron {

// What the host implements. Both calls come on the GUI thread and must not block it for long.
class PLATFORM_SERVICES_EXPORT IAttSummaryMailSender {
public:
    virtual ~IAttSummaryMailSender();
    // Called before every mail: the sender takes up its current settings.
    virtual void Prepare() = 0;
    // The sender owns the delivery from here: it reads the attachments before it returns, so the
    // caller may overwrite them afterwards.
    virtual void Send(const AttReportMailInfo& mail) = 0;
};

class PLATFORM_SERVICES_EXPORT AttSummaryMail {
public:
    static AttSummaryMail* GetInstance();

    // The host's sender (null: none). The sender must outlive its installation.
    void SetSender(IAttSummaryMailSender* sender);

    void InitAttSummaryMail();
    void SendAttSummaryMail(AttReportMailInfo mail);

private:
    AttSummaryMail() = default;

    QMutex m_mutex;
    IAttSummaryMailSender* m_sender = nullptr;
};

}  // namespace Toleron
