#pragma once
// A one-line label for values that can be longer than the room a layout gives it (department paths):
// when its text does not fit, it shows the start followed by an ellipsis and offers the whole text as
// its tooltip. text() always stays the whole text. A layout may narrow it below its text's width.

#include <QLabel>

namespace Horalux {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    ~ElidedLabel() override;

    // True while the text is wider than the label's contents.
    bool IsElided() const;
    // What the label shows: the text, or its start followed by an ellipsis.
    QString ShownText() const;

    QSize minimumSizeHint() const override;

protected:
    // A resting mouse gets the whole text while it is cut; a tooltip set from outside stays.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdateToolTip();
    // Set when the tooltip holds the text because of the cut.
    bool m_tipIsText = false;
};

}  // namespace Horalux
