/*
 * Formats a log line and appends it to the open file, or to stderr when there is none. One mutex
 * guards the file and the minimum level, so lines from several threads do not mix.
 */
#include "kwl/DPrintLog.h"

#include <QDateTime>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace kwl {

namespace {
std::mutex g_mutex;
FILE* g_file = nullptr;
int g_minimumLevel = 4;
}  // namespace

void DPrintLog::SetLogFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_file) std::fclose(g_file);
    // If the file cannot be opened, g_file is null and lines go to stderr.
    g_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void DPrintLog::SetMinimumLevel(int level)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_minimumLevel = level;
}

void DPrintLog::Log(const char* source, int line, const char* function, const char* module, int level,
                    const char* format, ...)
{
    // Longer messages are cut to 2047 characters plus the NUL.
    char message[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const QByteArray stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toUtf8();
    std::lock_guard<std::mutex> lock(g_mutex);
    // Checked only here because the level is read under the lock.
    if (level < g_minimumLevel) return;
    FILE* out = g_file ? g_file : stderr;
    std::fprintf(out, "%s [%d] %s:%d %s %s%s%s\n", stamp.constData(), level, source ? source : "", line,
                 function ? function : "", module && *module ? module : "", module && *module ? " " : "",
                 message);
    // Flushed per line, so that a later crash does not lose it.
    std::fflush(out);
}

}  // namespace kwl
