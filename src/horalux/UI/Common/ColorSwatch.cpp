/*
 * Makes a swatch by painting a colour over a copy of one shared base picture, pixel by pixel,
 * keeping the picture's transparency and so its shape.
 */
#include "ColorSwatch.h"

#include "Lumenkit/CommonFun.h"

namespace Horalux {

const QImage& ColorSwatch::BaseImage()
{
    static const QImage image(
        Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString()) +
        QStringLiteral("color.svg"));
    return image;
}

void ColorSwatch::Tint(QImage& image, QColor& color)
{
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const int alpha = qAlpha(image.pixel(x, y));
            if (alpha == 0) continue;
            // Changes the caller's colour object, which is why Make passes a copy.
            color.setAlpha(alpha);
            image.setPixelColor(x, y, color);
        }
    }
}

QImage ColorSwatch::Make(const QColor& color)
{
    QImage image = BaseImage();
    // A base picture that did not load gives a null image, which callers can test for.
    if (image.isNull()) return image;
    image = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    // An invalid colour leaves the swatch as the untinted picture.
    if (color.isValid()) {
        QColor tint = color;
        Tint(image, tint);
    }
    return image;
}

}  // namespace Horalux
