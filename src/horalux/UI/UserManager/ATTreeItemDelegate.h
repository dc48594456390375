#pragma once
// The rename editor of the finger list: a line edit that refuses \ / : ; * ? " < > and the
// vertical bar and keeps the name within 20 bytes of the local 8-bit encoding.

#include <QStyledItemDelegate>

namespace Horalux {

class ATTreeItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kNameMaxBytes = 20;

    explicit ATTreeItemDelegate(QObject* parent);
    ~ATTreeItemDelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

public slots:
    void OnEditChanged(QString text);
};

}  // namespace Horalux
