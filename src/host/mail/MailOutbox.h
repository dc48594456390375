#pragma once
// The outbox: a mail that could not be sent is kept here as an .eml file (owner-only), so that no
// summary is lost. Nothing sends the kept files again by itself; any mail program opens them.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace HoraluxHost {

class MailOutbox {
public:
    explicit MailOutbox(const QString& folder);

    QString Folder() const { return m_folder; }
    // Writes the message under a new name made from the time and a label; the path, or empty with
    // *error set.
    QString Keep(const QByteArray& message, const QString& label, const QDateTime& when,
                 QString* error) const;

private:
    QString m_folder;
};

}  // namespace HoraluxHost
