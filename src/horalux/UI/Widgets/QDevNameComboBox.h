#pragma once
// A combo box for picking several entries: its drop-down lists check-box rows under a leading
// "All"; its face shows the picked names joined by ";", or "All", or "None". The picked rows are
// taken when the drop-down closes.

#include <QList>
#include <QVector>

#include "QSkinCombox.h"

class QListWidget;

namespace Horalux {

class QDevNameComboBox : public QSkinCombox {
    Q_OBJECT
public:
    struct Row {
        QString name;
        int32_t id = 0;
    };

    explicit QDevNameComboBox(QWidget* parent = nullptr);
    ~QDevNameComboBox() override;

    // Only the row "All" (index 0, id -1) stays.
    void ClearItems();
    // index must be the row's position (1, 2, ... after "All").
    void AddItem(int index, const QString& name, int32_t id);
    void UpdateText();

    void showPopup() override;
    void hidePopup() override;

    // The rows the last UpdateText found picked.
    QList<Row> m_listSelected;

public slots:
    void OnChecked(int nItemNum, bool bChecked);

private:
    void AddRowWidget(int index, const QString& name, bool checked);
    void SetRowWidgetChecked(int index, bool checked);

    QListWidget* m_listWidget;
    int32_t m_checkedCount = 0;
    QList<Row> m_rows;
    // Checked state of every row; kept here since the row widgets go whenever the face is rewritten.
    QVector<bool> m_checked;
};

}  // namespace Horalux
