#pragma once
// A table with a page bar: the rows of one page in a KWTableView, and below it the page size
// (rows a page), the previous and next buttons and "current/total". The owner loads the page that
// SignalOnPage asks for and tells the bar the total; the bar never changes the model itself.

#include <QWidget>

#include "platform_toolkit_export.h"

class QAbstractItemModel;
class QComboBox;
class QLabel;
class QPushButton;

namespace RUZAR {
class KWTableView;
}

namespace CorvComponent {

class PLATFORM_TOOLKIT_EXPORT VaneTableView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultPageSize = 20;

    explicit VaneTableView(QWidget* parent = nullptr);
    ~VaneTableView() override;

    void SetModel(QAbstractItemModel* model);
    RUZAR::KWTableView* GetTableView() const { return m_view; }
    int GetNumOfOnePage() const;
    void SetTotalPage(int total);
    int GetTotalPage() const { return m_totalPages; }
    void SetCurPage(int page);
    int GetCurPage() const { return m_currentPage; }

signals:
    void SignalOnPage(int page);
    void SignalOnPerPage(int count);
    void SignalRowDoubleClicked(int row);

private:
    void OnPrevious();
    void OnNext();
    void OnPageSizeChanged(int index);
    void UpdateBar();

    RUZAR::KWTableView* m_view = nullptr;
    QComboBox* m_pageSize = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_pageLabel = nullptr;
    int m_totalPages = 0;
    int m_currentPage = 0;
};

}  // namespace CorvComponent
