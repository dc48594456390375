#pragma once
// A national ID-card reader that exists only in this process: it reads one sample card, whose
// photo it draws into a picture file in its folder. A test may take the card away (no card) or
// disconnect the reader. GUI thread only.

#include <QString>

#include "Pellix/DeviceDrivers.h"

namespace HoraluxHost {

class SimulatedIDCardReader : public Pellix::IIDCardDriver {
public:
    explicit SimulatedIDCardReader(const QString& folder);

    Pellix::ChinaIDPellixErrorCode_e Read(Pellix::_ChinaIDPerson& person) override;

    void SetConnected(bool connected) { m_connected = connected; }
    void SetCardPresent(bool present) { m_cardPresent = present; }
    // The card the reader gives.
    static Pellix::_ChinaIDPerson SampleCard();

private:
    QString m_folder;
    bool m_connected = true;
    bool m_cardPresent = true;
};

}  // namespace HoraluxHost
