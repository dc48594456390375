/*
 * Sends one finished message over SMTP, using a fresh libcurl handle for each call. Send builds
 * the server URL and the bracketed addresses, sets the options and then blocks in
 * curl_easy_perform, which pulls the message through ReadChunk piece by piece. The deleters free
 * the handle and the recipient list on success and failure alike. Nothing is kept between calls
 * except the process-wide start of libcurl in GlobalInit.
 */
#include "SmtpTransport.h"

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace HoraluxHost {

namespace {

struct Upload {
    const QByteArray* data = nullptr;
    qint64 offset = 0;
};

// Returning 0 tells libcurl that the message has ended. With 20000 bytes to send and room for
// 16384, successive calls return 16384, 3616 and 0.
size_t ReadChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const qint64 left = upload->data->size() - upload->offset;
    const qint64 chunk = qMin<qint64>(left, qint64(size * count));
    if (chunk <= 0) return 0;
    std::memcpy(buffer, upload->data->constData() + upload->offset, size_t(chunk));
    upload->offset += chunk;
    return size_t(chunk);
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

QByteArray Bracketed(const QString& address)
{
    return "<" + address.toUtf8() + ">";
}

}  // namespace

void SmtpTransport::GlobalInit()
{
    // Send calls this as well, so the flag lets repeated or concurrent calls initialise libcurl
    // just once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QByteArray SmtpTransport::ServerUrl(const MailSettings& settings)
{
    const char* scheme = settings.security == MailSettings::Security::Tls ? "smtps://" : "smtp://";
    QString host = settings.server;
    if (host.contains(':') && !host.startsWith('[')) host = "[" + host + "]";
    return scheme + host.toUtf8() + ":" + QByteArray::number(settings.EffectivePort());
}

bool SmtpTransport::Send(const MailSettings& settings, const QByteArray& password, const QByteArray& message,
                         QString* error)
{
    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        if (error) *error = QStringLiteral("libcurl could not start");
        return false;
    }
    CURL* c = curl.get();
    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray url = ServerUrl(settings);
    const QByteArray user = settings.user.toUtf8();
    const QByteArray caFile = settings.caFile.toUtf8();
    const QByteArray from = Bracketed(settings.from);
    // curl_slist_append copies the text, so the temporary from Bracketed need not outlive the
    // call.
    curl_slist* list = nullptr;
    for (const QString& to : settings.recipients)
        if (curl_slist* grown = curl_slist_append(list, Bracketed(to).constData())) list = grown;
    const std::unique_ptr<curl_slist, ListDeleter> recipients(list);
    Upload upload{&message, 0};

    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail when the connection cannot be encrypted, instead of
    // going on in plain text.
    curl_easy_setopt(
        c, CURLOPT_USE_SSL,
        long(settings.security == MailSettings::Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, ReadChunk);
    // libcurl keeps only pointers to the upload, the recipient list and errorText, so these must
    // live until curl_easy_perform returns.
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(settings.timeoutSeconds));
    // Limits the whole transfer, connecting included: a setting of 60 gives 60 seconds to connect
    // and 240 in all.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(settings.timeoutSeconds) * 4);
    // Keeps libcurl from using signals for its timeouts, which would not work with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(c);
    if (result == CURLE_OK) return true;
    if (error) {
        // The buffer may stay empty on failure; then the general text for the result code is used.
        // The URL carries no login, because user and password are set as separate options.
        const QString detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(result));
        *error = QStringLiteral("%1: %2").arg(QString::fromUtf8(url), detail);
    }
    return false;
}

}  // namespace HoraluxHost
