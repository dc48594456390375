#pragma once
// Writes an animated GIF (GIF89a, looping) from frames given as coverage masks: each pixel of a
// frame is a grey level 0 (transparent) .. 255 (full colour), drawn in one colour over a background.
// Qt reads GIF but cannot write it; this is the small encoder the skin needs.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

class GifWriter {
public:
    static constexpr int kLevels = 64;  // palette entries: transparent + 63 blends

    // frames: QImage::Format_Grayscale8 of equal size; delayCs: frame time in 1/100 s.
    static bool Write(const QString& path, const QList<QImage>& frames, QColor color, QColor background,
                      int delayCs);

private:
    static QByteArray Encode(const QList<QImage>& frames, QColor color, QColor background, int delayCs);
    static QByteArray Lzw(const QByteArray& indices, int minCodeSize);
};
