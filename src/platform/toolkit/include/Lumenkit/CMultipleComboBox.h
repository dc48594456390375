#pragma once
// A combo box whose drop-down rows carry check boxes. Each item has a text, a value and a type.
// Every tick or untick emits currentIndexChanged(row) (also with a single item); the shown text is the
// ticked texts joined by ";". SetSelectIndex / GetSelectIndex carry item VALUES, not rows.

#include <QComboBox>
#include <QVector>

#include "platform_toolkit_export.h"

class QStandardItemModel;

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT CMultipleComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kValueRole = Qt::UserRole + 1;
    static constexpr int kTypeRole = Qt::UserRole + 2;

    explicit CMultipleComboBox(QWidget* parent = nullptr);
    ~CMultipleComboBox() override;

    void AppendItem(const QString& text, int value, int type = 0);
    void ClearItems();
    void SetSelectIndex(const QVector<int>& values);
    QVector<int> GetSelectIndex() const;
    QStringList GetSelectText() const;
    // Ticks or unticks the row as a click does (emits currentIndexChanged).
    void SetRowChecked(int row, bool checked);
    bool IsRowChecked(int row) const;
    void SetEmptyText(const QString& text);  // shown when nothing is ticked

    void hidePopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateText();

    QStandardItemModel* m_model = nullptr;
    QString m_emptyText;
    bool m_keepOpen = false;
};

}  // namespace Lumenkit
