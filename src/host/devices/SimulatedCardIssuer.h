#pragma once
// A desk card issuer that exists only in this process. A card is on it when a test puts one there
// (PresentCard) or, with the demo feed on, a new card appears every kPollsPerCard reads while a
// read order is pending. Reading gives the card again at every poll, as a real issuer does, until
// it is taken away. GUI thread only.

#include <QString>
#include <QStringList>

#include "Pellix/DeviceDrivers.h"

namespace HoraluxHost {

class SimulatedCardIssuer : public Pellix::ICardIssuerDriver {
public:
    static constexpr int kPollsPerCard = 25;  // 2.5 s at the callers' 100 ms polls
    static constexpr char kPort[] = "SIM-ISSUER";

    explicit SimulatedCardIssuer(bool demoFeed, quint32 seed = 0x5EED);

    bool Find(QString& port) override;
    bool Open(const QString& port) override;
    void SetMode(int type, const QString& password, int psamIndex) override;
    void Prompt() override;
    void SendReadOrder() override;
    bool ReadCard(QString& card) override;
    void Stop() override;
    void ClearPrevious() override;

    // Test hooks.
    void SetConnected(bool connected) { m_connected = connected; }
    void PresentCard(const QString& card) { m_card = card; }
    void RemoveCard() { m_card.clear(); }
    bool IsOpen() const { return m_open; }
    bool IsReading() const { return m_reading; }
    int Mode() const { return m_type; }
    int Prompts() const { return m_prompts; }
    int ReadOrders() const { return m_readOrders; }
    int Clears() const { return m_clears; }

private:
    QString NextDemoCard();

    bool m_demoFeed = false;
    quint32 m_state = 0;
    bool m_connected = true;
    bool m_open = false;
    bool m_reading = false;
    int m_type = 0;
    int m_polls = 0;
    int m_prompts = 0;
    int m_readOrders = 0;
    int m_clears = 0;
    QString m_card;
};

}  // namespace HoraluxHost
