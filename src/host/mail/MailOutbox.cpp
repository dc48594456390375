/*
 * Stores a message as a file named after the time and a reduced label, creating the folder when
 * needed. Failures come back as an empty path with a reason, so the caller can log them.
 */
#include "MailOutbox.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace HoraluxHost {

namespace {
const int kMaxLabelLength = 40;

// Letters, digits and blanks of the label only, so that no text of the mail can steer the path.
QString SafeLabel(const QString& label)
{
    // "Daily report: 3/5" becomes "Daily-report-35"; a label with nothing usable becomes "mail".
    QString out;
    for (const QChar c : label) {
        if (out.size() >= kMaxLabelLength) break;
        if (c.isLetterOrNumber())
            out += c;
        else if (c == ' ' || c == '-' || c == '_')
            out += '-';
    }
    return out.isEmpty() ? QStringLiteral("mail") : out;
}
}  // namespace

MailOutbox::MailOutbox(const QString& folder) : m_folder(folder) {}

QString MailOutbox::Keep(const QByteArray& message, const QString& label, const QDateTime& when,
                         QString* error) const
{
    if (!QDir().mkpath(m_folder)) {
        if (error) *error = QStringLiteral("cannot create the outbox %1").arg(m_folder);
        return QString();
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString stem = when.toString(QStringLiteral("yyyyMMdd-hhmmss")) + "-" + SafeLabel(label);
    QString path = QDir(m_folder).filePath(stem + ".eml");
    // Mails of the same second and label get -2, -3 and so on instead of replacing each other.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(m_folder).filePath(QStringLiteral("%1-%2.eml").arg(stem).arg(n));
    // The file appears under its name only at commit, with its permissions already set, so a
    // failed write leaves no partial mail.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size() ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) || !file.commit()) {
        if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return QString();
    }
    return path;
}

}  // namespace HoraluxHost
