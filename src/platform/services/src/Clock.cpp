/*
 * Supplies the process time from a replaceable source, falling back to the system clock when none
 * is set. Now and Today derive from NowMs, so an override reaches all three.
 */
#include "kwl/Clock.h"

#include <QMutex>
#include <QMutexLocker>

namespace kwl {

namespace {
QMutex g_mutex;
// Empty: the system clock.
Clock::Source g_source;
}  // namespace

int64_t Clock::NowMs()
{
    // Copied under the lock but called outside it, so a source may itself use Clock without
    // deadlock.
    Source source;
    {
        QMutexLocker lock(&g_mutex);
        source = g_source;
    }
    return source ? source() : QDateTime::currentMSecsSinceEpoch();
}

QDateTime Clock::Now()
{
    return QDateTime::fromMSecsSinceEpoch(NowMs());
}

QDate Clock::Today()
{
    return Now().date();
}

Clock::Source Clock::Exchange(Source next)
{
    QMutexLocker lock(&g_mutex);
    // After the swap next holds the former source, which Override keeps for its destructor.
    std::swap(g_source, next);
    return next;
}

Clock::Override::Override(int64_t fixedMs) : Override(Source([fixedMs] { return fixedMs; })) {}

Clock::Override::Override(const QDateTime& fixed) : Override(fixed.toMSecsSinceEpoch()) {}

Clock::Override::Override(Source source) : m_previous(Exchange(std::move(source))) {}

Clock::Override::~Override()
{
    Exchange(std::move(m_previous));
}

void Clock::Override::Set(int64_t fixedMs)
{
    Exchange([fixedMs] { return fixedMs; });
}

}  // namespace kwl
