#pragma once
// Draws the "Apply" text button of the period picker's last column and reports releases over it.

#include "RUZAR/KWTableViewItemDelegate.h"

class QHoverEvent;
class QMouseEvent;

namespace Horalux {

class CPeriodApplyDelegate : public RUZAR::KWTableViewItemDelegate {
    Q_OBJECT
public:
    explicit CPeriodApplyDelegate(QObject* parent = nullptr);

    // Governs the cursor feedback only; a release over "Apply" is reported either way.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    // The button of a cell, in the view's viewport coordinates.
    QRect ButtonRect(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void SignalClicked(const QModelIndex& index, QString& strText);

public slots:
    void hoverEvent(QHoverEvent* pHoverEvent, QAbstractItemView* pView, QStyleOptionViewItem optionItem,
                    QModelIndex miItem);
    void mouseEvent(QMouseEvent* pMouseEvent, QAbstractItemView* pView, QStyleOptionViewItem optionItem,
                    QModelIndex miItem);

private:
    bool m_enabled = true;
};

}  // namespace Horalux
