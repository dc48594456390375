#pragma once
// The loopback SMTP server of the mail tests (smtp_sink.py) and the reader of the mails it kept.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

class MailSink {
public:
    enum Refusal { RefuseNothing, RefuseRecipients, RefuseLogin };
    // cert and key (PEM files): STARTTLS is offered and required.
    explicit MailSink(Refusal refusal = RefuseNothing, const QString& cert = QString(),
                      const QString& key = QString())
    {
        QStringList args{QStringLiteral(MAIL_TEST_DIR "/smtp_sink.py"), m_dir.path()};
        if (refusal == RefuseRecipients) args << QStringLiteral("--refuse");
        if (refusal == RefuseLogin) args << QStringLiteral("--deny-login");
        if (!cert.isEmpty()) args << QStringLiteral("--cert") << cert << QStringLiteral("--key") << key;
        m_process.start(QStringLiteral("python3"), args);
        if (m_process.waitForReadyRead(10000)) m_port = m_process.readLine().trimmed().toInt();
    }
    ~MailSink()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) m_process.kill();
        m_process.waitForFinished(1000);
    }
    int Port() const { return m_port; }
    QString Folder() const { return m_dir.path(); }
    QStringList Files() const
    {
        QStringList out;
        for (const QString& name : QDir(m_dir.path()).entryList({"*.eml"}, QDir::Files, QDir::Name))
            out << QDir(m_dir.path()).filePath(name);
        return out;
    }

    // subject, to, body and attachments (name, size, text) of each file, read by Python's parser.
    static QJsonArray Read(const QStringList& files)
    {
        QProcess reader;
        reader.start(QStringLiteral("python3"),
                     QStringList{QStringLiteral(MAIL_TEST_DIR "/read_mail.py")} + files);
        reader.waitForFinished(30000);
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};

// A port on 127.0.0.1 where nothing listens.
inline int ClosedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const int port = server.serverPort();
    server.close();
    return port;
}
