#pragma once
// "Now" fixed for a whole test, so that the test gives the same results on any day and at any
// hour: a Wednesday mid-morning in the middle of a month.
// Declared as the first member of a test class, it is in force before the other members (a
// harness, a demo company, dates computed from today) are made; a child process that runs one
// case of the same executable makes the same test object, and so fixes the same moment.

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "kwl/Clock.h"

class FixedClock : public kwl::Clock::Override {
public:
    static QDateTime Moment() { return QDateTime(QDate(2024, 3, 13), QTime(11, 0)); }

    FixedClock() : kwl::Clock::Override(Moment()) {}
};
