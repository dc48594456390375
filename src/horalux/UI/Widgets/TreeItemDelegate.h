#pragma once
// The department tree's delegate: optional tri-state check boxes (a click on a partly checked row
// first checks it, a second click unchecks it), the skin's text colours, and the rename editor,
// which reports the typed name instead of writing it.

#include <QList>
#include <QPersistentModelIndex>

#include "RUZAR/KWBaseViewItemDelegate.h"

namespace Horalux {

class TreeItemDelegate : public RUZAR::KWBaseViewItemDelegate {
    Q_OBJECT
public:
    explicit TreeItemDelegate(QObject* parent = nullptr);
    ~TreeItemDelegate() override;

    void SetCheckable(bool checkable);
    bool IsCheckable() const { return m_checkable; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The check state a click gives a row in state current (remembering partly checked rows).
    Qt::CheckState ToggledState(const QModelIndex& index, Qt::CheckState current);

signals:
    void SignalEditFinished(QModelIndex iIndex, QString strNewText, QString strOldText);
    void SignalChecked(QModelIndex iIndex, bool bCheck);
    void SignalDelayUpdate(bool bEnable);

public slots:
    void OnTextChanged(QString strText);

private:
    bool m_checkable = false;
    QList<QPersistentModelIndex>* m_partialRows;
};

}  // namespace Horalux
