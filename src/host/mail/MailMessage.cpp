/*
 * Builds the complete text of a mail: common headers, then either a single text part or a
 * multipart body with the text first and the attachments after it. Bodies are base64 in CRLF
 * lines, and header values pass through OneLine or are made here, so mail text cannot add headers
 * of its own. An unreadable attachment abandons the whole message.
 */
#include "MailMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

namespace HoraluxHost {

namespace {
const int kBase64LineLength = 76;
const char* const kCrLf = "\r\n";

// Each control character becomes one blank, so a CR LF pair turns into two blanks and the value
// stays on its line.
QString OneLine(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = ' ';
    return text;
}

bool IsPlainAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// 57 bytes fill one line of 76 characters: 100 bytes encode to 136 characters, giving lines of 76
// and 60. Empty data gives no line.
QByteArray Base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    // Two bytes for each full line's CRLF and two more for a shorter last line; for 136 characters
    // that is 140.
    out.reserve(encoded.size() + encoded.size() / kBase64LineLength * 2 + 2);
    for (int i = 0; i < encoded.size(); i += kBase64LineLength)
        out += encoded.mid(i, kBase64LineLength) + kCrLf;
    return out;
}

QByteArray Header(const char* name, const QByteArray& value)
{
    return QByteArray(name) + ": " + value + kCrLf;
}

QByteArray ContentTypeOf(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive)) return "application/vnd.ms-excel";
    return "application/octet-stream";
}

// A file name parameter: quoted ASCII, or RFC 2231 percent-encoded UTF-8.
QByteArray FileNameParameter(const char* name, const QString& fileName)
{
    const QString clean = OneLine(fileName);
    if (IsPlainAscii(clean)) {
        QByteArray quoted = clean.toLatin1();
        // Backslashes go first; the other way round, those added before the quotes would be
        // doubled.
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return QByteArray(name) + "=\"" + quoted + "\"";
    }
    return QByteArray(name) + "*=UTF-8''" + clean.toUtf8().toPercentEncoding();
}

// Brings its own headers and the blank line after them, so it can follow the message head directly
// or a boundary line.
QByteArray TextPart(const QString& body)
{
    return Header("Content-Type", "text/plain; charset=UTF-8") +
           Header("Content-Transfer-Encoding", "base64") + kCrLf + Base64Lines(body.toUtf8());
}
}  // namespace

QByteArray MailMessage::EncodeHeaderText(const QString& text)
{
    const QString clean = OneLine(text);
    if (IsPlainAscii(clean)) return clean.toLatin1();
    // The single letter ü, for example, becomes =?UTF-8?B?w7w=?=.
    return "=?UTF-8?B?" + clean.toUtf8().toBase64() + "?=";
}

QByteArray MailMessage::DateText(const QDateTime& date)
{
    const int offset = date.offsetFromUtc() / 60;
    // The sign is written apart from the absolute values, so -210 minutes gives -0330.
    const QString zone =
        QString::asprintf("%c%02d%02d", offset < 0 ? '-' : '+', qAbs(offset) / 60, qAbs(offset) % 60);
    // The C locale keeps day and month names English whatever the language of the machine.
    return (QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")) + zone).toLatin1();
}

QByteArray MailMessage::Compose(const Toleron::AttReportMailInfo& mail, const QString& from,
                                const QStringList& to, const QDateTime& date, QString* error)
{
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1();
    QByteArray head = Header("From", EncodeHeaderText(from)) + Header("To", EncodeHeaderText(to.join(", "))) +
                      Header("Subject", EncodeHeaderText(mail.strSubject)) + Header("Date", DateText(date)) +
                      Header("Message-ID", "<" + id + "@horalux>") + Header("MIME-Version", "1.0");
    // No blank line goes in between, since the headers of the text part continue the head.
    if (mail.vecAttachments.empty()) return head + TextPart(mail.strBody);

    // Every part is base64, which has no hyphen or underscore, so the boundary line cannot occur
    // inside a part.
    const QByteArray boundary = "=_horalux_" + id;
    QByteArray message =
        head + Header("Content-Type", "multipart/mixed; boundary=\"" + boundary + "\"") + kCrLf;
    message += "--" + boundary + kCrLf + TextPart(mail.strBody);
    for (const Toleron::AttReportMailAttachment& attachment : mail.vecAttachments) {
        QFile file(attachment.strFilePath);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read the attachment %1: %2")
                             .arg(attachment.strFilePath, file.errorString());
            return QByteArray();
        }
        const QString name = attachment.strFileName.isEmpty() ? QFileInfo(attachment.strFilePath).fileName()
                                                              : attachment.strFileName;
        message += "--" + boundary + kCrLf;
        message += Header("Content-Type", ContentTypeOf(name) + "; " + FileNameParameter("name", name));
        message += Header("Content-Transfer-Encoding", "base64");
        message += Header("Content-Disposition", "attachment; " + FileNameParameter("filename", name));
        message += kCrLf + Base64Lines(file.readAll());
    }
    // The two trailing hyphens mark the end of the last part.
    message += "--" + boundary + "--" + kCrLf;
    return message;
}

}  // namespace HoraluxHost
