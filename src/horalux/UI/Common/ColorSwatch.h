#pragma once
// The period colour swatch: the skin image "color.svg" painted in a colour. The image is read once
// per process (the period lists make one swatch per row).

#include <QColor>
#include <QImage>

namespace Horalux {

class ColorSwatch {
public:
    // "color.svg" of the module's skin folder; a null image when it cannot be read.
    static const QImage& BaseImage();
    // Converts image to premultiplied 32-bit RGBA and gives every pixel whose alpha is not 0 the
    // colour with that pixel's alpha; fully transparent pixels stay. color's alpha is overwritten.
    static void Tint(QImage& image, QColor& color);
    // The base image tinted in color (untinted for an invalid colour); null without the image.
    static QImage Make(const QColor& color);

private:
    ColorSwatch() = delete;
};

}  // namespace Horalux
