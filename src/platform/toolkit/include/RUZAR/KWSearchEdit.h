#pragma once
// A search field with a magnifier button. Enter or the button emit SignalSearchBtnClicked with the
// trimmed text, also when it is empty (a cleared search is a search for everything).

#include <QLineEdit>

#include "platform_toolkit_export.h"

class QAction;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWSearchEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit KWSearchEdit(QWidget* parent = nullptr);
    ~KWSearchEdit() override;

    void ClearTextContent();  // empties the text without searching
    QString GetSearchText() const;

public slots:
    void OnSearch();  // emits SignalSearchBtnClicked with the current text

signals:
    void SignalSearchBtnClicked(QString& text);

private:
    QAction* m_searchAction = nullptr;
};

}  // namespace RUZAR
