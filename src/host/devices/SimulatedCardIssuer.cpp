/*
 * Plays a card issuer with a few flags and counters. The order is Open, SendReadOrder, then
 * repeated ReadCard calls until Stop: a read order counts only on an open port, and without one
 * ReadCard finds nothing.
 */
#include "devices/SimulatedCardIssuer.h"

namespace HoraluxHost {

namespace {
// A small linear congruential generator: the same seed always gives the same cards.
constexpr quint32 kMultiplier = 1664525u;
constexpr quint32 kIncrement = 1013904223u;
constexpr int kCardDigits = 8;
constexpr int kHex = 16;
constexpr quint32 kDemoCardPrefix = 0xD0000000u;  // apart from the sample company's cards
constexpr quint32 kDemoCardMask = 0x00FFFFFFu;
}  // namespace

constexpr char SimulatedCardIssuer::kPort[];

SimulatedCardIssuer::SimulatedCardIssuer(bool demoFeed, quint32 seed) : m_demoFeed(demoFeed), m_state(seed) {}

bool SimulatedCardIssuer::Find(QString& port)
{
    if (!m_connected) return false;
    port = QString::fromLatin1(kPort);
    return true;
}

bool SimulatedCardIssuer::Open(const QString& port)
{
    m_open = m_connected && port == QLatin1String(kPort);
    return m_open;
}

void SimulatedCardIssuer::SetMode(int type, const QString& /*password*/, int /*psamIndex*/)
{
    m_type = type;
}

void SimulatedCardIssuer::Prompt()
{
    ++m_prompts;
}

void SimulatedCardIssuer::SendReadOrder()
{
    ++m_readOrders;
    if (m_open) m_reading = true;
}

QString SimulatedCardIssuer::NextDemoCard()
{
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
    m_state = m_state * kMultiplier + kIncrement;
    // The low 24 bits of the state fill the last six digits, so a state ending in 00AB12 gives
    // "D000AB12".
    return QStringLiteral("%1")
        .arg(kDemoCardPrefix | (m_state & kDemoCardMask), kCardDigits, kHex, QLatin1Char('0'))
        .toUpper();
}

bool SimulatedCardIssuer::ReadCard(QString& card)
{
    if (!m_connected || !m_reading) return false;
    // Polls are counted with the feed on only. The 25th poll after a read order brings the first
    // card, the 50th replaces it; polls between give the card already there.
    if (m_demoFeed && ++m_polls % kPollsPerCard == 0) m_card = NextDemoCard();
    if (m_card.isEmpty()) return false;
    card = m_card;
    return true;
}

void SimulatedCardIssuer::Stop()
{
    m_reading = false;
    // The next read order waits a full 25 polls again. The card itself stays on the issuer.
    m_polls = 0;
}

void SimulatedCardIssuer::ClearPrevious()
{
    ++m_clears;
}

}  // namespace HoraluxHost
