#pragma once
// The texts a widget paints, as the user reads them on screen: what an elided text keeps, and the
// font and colour each text is drawn in. The widget is rendered onto a device that notes every text drawn and
// draws nothing else.

#include <QColor>
#include <QFontInfo>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QWidget>

struct PaintedText {
    QString text;
    int pixelSize = 0;  // of the font the text is drawn in
    QPointF at;         // where, in the rendered widget's coordinates
    QColor color;       // of the pen
};

class TextNotingEngine : public QPaintEngine {
public:
    TextNotingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts.append({item.text(), QFontInfo(item.font()).pixelSize(), painter()->transform().map(at),
                      painter()->pen().color()});
    }
    Type type() const override { return QPaintEngine::User; }

    QList<PaintedText> texts;
};

class TextNotingDevice : public QPaintDevice {
public:
    explicit TextNotingDevice(const QSize& size) : m_size(size) {}
    ~TextNotingDevice() override = default;
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QList<PaintedText> Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

private:
    QSize m_size;
    mutable TextNotingEngine m_engine;
};

// Every text the widget and its children paint, in painting order.
inline QList<PaintedText> PaintedTexts(QWidget* widget)
{
    TextNotingDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.Texts();
}

// The painted texts that lie in the rectangle (the widget's coordinates).
inline QStringList PaintedTextsIn(QWidget* widget, const QRect& area)
{
    QStringList inside;
    for (const PaintedText& painted : PaintedTexts(widget))
        if (area.contains(painted.at.toPoint())) inside << painted.text;
    return inside;
}
