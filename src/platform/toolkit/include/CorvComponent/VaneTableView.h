#pragma once
// The paged table of the result views: an item view over one page of rows and a pager bar
// (record count, previous and next page, page number, page size). The view owns no rows: its
// caller fills the model with the rows of the page it shows and answers the two signals.
// SetCurPage, SetTotalPage and SetCount only change what the bar shows; they emit nothing.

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
    // Rows per page, as the user chose it; always above 0.
    int GetNumOfOnePage() const;
    void SetCurPage(int page);
    void SetTotalPage(int pages);
    void SetCount(int count);
    void SetColumnWidth(int column, int width);

    int GetCurPage() const { return m_curPage; }
    int GetTotalPage() const { return m_totalPage; }
    RUZAR::KWTableView* GetTableView() const { return m_view; }

signals:
    // A page (counted from 1) was chosen in the bar.
    void SignalOnPage(int page);
    // The page size changed; the argument is the new size.
    void SignalOnPerPage(int size);
    // A row of the current page was double-clicked (row within the page's model).
    void SignalRowDoubleClicked(int row);

private:
    void BuildPager();
    void UpdatePager();
    void OnPrevious();
    void OnNext();
    void OnPageSizeChosen(int index);

    RUZAR::KWTableView* m_view = nullptr;
    QLabel* m_countLabel = nullptr;
    QLabel* m_pageLabel = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QComboBox* m_pageSize = nullptr;
    int m_curPage = 0;
    int m_totalPage = 0;
    int m_count = -1;  // -1: the caller never told the count
};

}  // namespace CorvComponent
