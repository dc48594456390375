#pragma once
// The summary mail as the report page hands it to the host's mail sender: a subject, a plain-text
// body and at most a few attachments named by path. Passed by value.

#include <QString>
#include <vector>

namespace Toleron {

struct AttReportMailAttachment {
    QString strFilePath;     // absolute path of the file to attach
    QString strFileName;     // the name the receiver sees
    QString strDisplayName;  // the same name again, kept for senders that show a title
};

struct AttReportMailInfo {
    QString strSubject;
    QString strBody;
    std::vector<AttReportMailAttachment> vecAttachments;
};

}  // namespace Toleron
