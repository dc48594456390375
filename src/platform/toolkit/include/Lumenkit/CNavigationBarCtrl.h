#pragma once
// The workspace's navigation bar, meant to be 60 px wide: one row per item with its icon (mode Normal,
// Active on hover, Selected when current) and a tooltip with its text. With SetAutoType(true), hovering
// the bar opens an overlay on the shade parent, at the bar's place and as wide as the longest text
// needs, that shows each icon with its full text; it closes when the mouse leaves it. A click on a row
// (bar or overlay) emits SignalClickedItem(index); the owner then calls SetCurrentIndex.

#include <QIcon>
#include <QList>
#include <QWidget>

#include "platform_toolkit_export.h"

namespace Lumenkit {

class CNavigationList;

class PLATFORM_TOOLKIT_EXPORT CNavigationBarCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarWidth = 60;
    static constexpr int kRowHeight = 56;

    explicit CNavigationBarCtrl(QWidget* parent = nullptr);
    ~CNavigationBarCtrl() override;

    // Inserts at index (appends when index is out of range).
    void AddItem(int index, const QIcon& icon, const QString& text);
    int Count() const;
    QString ItemText(int index) const;
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const;
    void SetShadeWidgetParent(QWidget* parent);
    void SetAutoType(bool autoExpand);
    void SizeChange();  // call from the owner's resizeEvent: keeps the overlay over the bar
    // The expanded overlay (null until first needed), and a way to open it without a mouse (tests).
    QWidget* GetOverlay() const;
    void ShowOverlay(bool show);
    QSize sizeHint() const override;

signals:
    void SignalClickedItem(int index);

protected:
    void enterEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QIcon icon;
        QString text;
    };
    void OnRowClicked(int index);
    int OverlayWidth() const;

    QList<Item> m_items;
    CNavigationList* m_list = nullptr;
    CNavigationList* m_overlay = nullptr;
    QWidget* m_shadeParent = nullptr;
    bool m_autoType = false;
    int m_current = -1;
    friend class CNavigationList;
};

}  // namespace Lumenkit
