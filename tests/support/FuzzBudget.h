#pragma once
// How long a fuzz test runs: a fixed number of rounds in the ordinary run (quick, and the same
// variants every time), or, with HORALUX_FUZZ_SECONDS set, for that many seconds (./test --fuzz).

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

class FuzzBudget {
public:
    explicit FuzzBudget(int rounds)
        : m_rounds(rounds), m_seconds(qEnvironmentVariableIntValue("HORALUX_FUZZ_SECONDS"))
    {
        m_clock.start();
    }
    // True while another round is due; counts it.
    bool Next()
    {
        const bool due = m_seconds > 0 ? m_clock.elapsed() < m_seconds * 1000LL : m_round < m_rounds;
        if (due) ++m_round;
        return due;
    }
    int Round() const { return m_round; }
    // The seed of a run: fixed in the ordinary run, so that a failure repeats; a long run starts
    // from HORALUX_FUZZ_SEED when set, else from the clock (printed by the test on failure).
    static quint32 Seed(quint32 fixed)
    {
        if (qEnvironmentVariableIsSet("HORALUX_FUZZ_SEED"))
            return quint32(qEnvironmentVariableIntValue("HORALUX_FUZZ_SEED"));
        return qEnvironmentVariableIntValue("HORALUX_FUZZ_SECONDS") > 0
                   ? quint32(QDateTime::currentMSecsSinceEpoch())
                   : fixed;
    }

private:
    int m_rounds;
    int m_seconds;
    int m_round = 0;
    QElapsedTimer m_clock;
};
