#pragma once
// The one clock of the process: what "now" and "today" are. Every read goes through it, so that
// a test can fix the moment for host and plug-in alike (the library is shared, one copy).
//
//   kwl::Clock::Override at(QDateTime(QDate(2024, 3, 4), QTime(11, 0)));
//   ... kwl::Clock::NowMs() is that instant until `at` goes out of scope.
//
// Overrides nest: each restores the source that was in force when it was made. Reads may come
// from any thread; overrides are made and ended by the test's own thread.

#include <QDate>
#include <QDateTime>
#include <cstdint>
#include <functional>

#include "platform_services_export.h"

namespace kwl {

class PLATFORM_SERVICES_EXPORT Clock {
public:
    // ms since the epoch.
    using Source = std::function<int64_t()>;

    static int64_t NowMs();
    static QDateTime Now();  // local time
    static QDate Today();    // local date

    class PLATFORM_SERVICES_EXPORT Override {
    public:
        explicit Override(int64_t fixedMs);
        explicit Override(const QDateTime& fixed);
        explicit Override(Source source);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

        // Moves the fixed moment (a source given as a function is replaced by it).
        void Set(int64_t fixedMs);
        void Set(const QDateTime& fixed) { Set(fixed.toMSecsSinceEpoch()); }

    private:
        Source m_previous;
    };

private:
    static Source Exchange(Source next);
};

}  // namespace kwl
