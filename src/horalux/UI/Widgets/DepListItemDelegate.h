#pragma once
// A rename editor for department lists: the department name pattern, at most 20 bytes (UTF-8).
// It reports the typed name instead of writing it. Nothing creates it.

#include "RUZAR/KWBaseViewItemDelegate.h"

namespace Horalux {

class DepListItemDelegate : public RUZAR::KWBaseViewItemDelegate {
    Q_OBJECT
public:
    explicit DepListItemDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

signals:
    void SignalEditFinished(QModelIndex iIndex, QString strNewText, QString strOldText);

public slots:
    void OnEditChanged(QString strInput);
};

}  // namespace Horalux
