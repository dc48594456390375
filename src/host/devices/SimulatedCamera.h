#pragma once
// A desk camera that exists only in this process: its pictures are drawn (a portrait over a
// moving colour band, with the time). GUI thread only.

#include <QColor>
#include <QImage>
#include <QSize>

#include "Pellix/DeviceDrivers.h"

namespace HoraluxHost {

class SimulatedCamera : public Pellix::ICameraDriver {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    bool Open() override;
    QImage Frame() override;
    void Close() override;

    void SetConnected(bool connected) { m_connected = connected; }
    bool IsOpen() const { return m_open; }
    // A head-and-shoulders outline on a plain background.
    static QImage DrawPortrait(const QSize& size, const QColor& background);

private:
    bool m_connected = true;
    bool m_open = false;
    int m_frames = 0;
};

}  // namespace HoraluxHost
