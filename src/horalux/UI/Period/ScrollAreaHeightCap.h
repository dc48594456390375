#pragma once
// Keeps a resizable scroll area no taller than its widget asks to be, so that what follows the area
// in its layout sits right below the content instead of below empty viewport. When the layout has
// less room than the content needs, the area takes what it gets and scrolls. Follows the content:
// editors shown, hidden or grown change the cap at once.

#include <QObject>

class QScrollArea;

namespace Horalux {

class ScrollAreaHeightCap : public QObject {
public:
    // The cap belongs to area (its parent); area must already hold its widget.
    explicit ScrollAreaHeightCap(QScrollArea* area);

    // Height in pixels at which the area shows its whole content without a vertical scroll bar.
    int ContentHeight() const;
    void Update();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* m_area;
};

}  // namespace Horalux
