#pragma once
// The desk card issuer: found and opened, prompted and told to read, then polled for the card on
// it. Without a connected issuer FindReadCardDevice is false and nothing is read.

#include <QObject>
#include <QString>

#include "Pellix/PellixTypes.h"
#include "platform_devices_export.h"

namespace Pellix {

class PLATFORM_DEVICES_EXPORT CardIssuer : public QObject {
    Q_OBJECT
public:
    explicit CardIssuer(QObject* parent = nullptr);
    ~CardIssuer() override;

    // The card type (CHECKIN_CARD_TYPE_e) with the CPU card password and PSAM slot.
    void SetSendCardMode(int type, const QString& password, int psamIndex);
    int GetSendCardType() const { return m_type; }

    bool FindReadCardDevice(QString& port);
    bool OpenReadCardDevice(const QString& port);
    void SendSuccessPrompt();
    void SendReadCardOrder();
    // The card on the issuer in the stored form; false with none (or no issuer).
    bool ReadIDICCardNo(QString& card);
    void StopReadCard();
    void ClearPreCardNo();

private:
    int m_type = CHECKIN_ID_CARD;
    QString m_password;
    int m_psamIndex = 0;
};

}  // namespace Pellix
