/*
 * Shows a table with a pager bar beneath it and tells its owner which page or page size the user
 * asks for; it fetches no rows itself. The constructor creates the view, then the bar, and fills
 * the labels last, because UpdatePager writes to widgets that BuildPager makes. The owner feeds in
 * the current page, the page count and the record count, and each of those setters refreshes the
 * bar from the stored fields. An arrow click moves the current page before it signals, so a
 * receiver reads the new page, while choosing a page size only signals.
 */
#include "CorvComponent/VaneTableView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "RUZAR/KWTableView.h"

namespace CorvComponent {

namespace {
constexpr int kPageSizes[] = {10, 20, 50, 100, 200};
constexpr int kPagerHeight = 32;
}  // namespace

VaneTableView::VaneTableView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new RUZAR::KWTableView(this);
    m_view->setObjectName(QStringLiteral("tableView"));
    // The pages sort by their own header handlers: the view does not sort, but its header sections
    // stay clickable. Turning sorting off also makes the sections unclickable, so it comes first.
    m_view->setSortingEnabled(false);
    m_view->header()->setSortIndicatorShown(false);
    m_view->header()->setSectionsClickable(true);
    layout->addWidget(m_view, 1);
    // Only the row within the loaded model is passed on; the column and the page are not part of
    // the signal.
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit SignalRowDoubleClicked(index.row()); });
    BuildPager();
    UpdatePager();
}

VaneTableView::~VaneTableView() = default;

void VaneTableView::BuildPager()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("wgtPager"));
    bar->setFixedHeight(kPagerHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 2, 8, 2);
    m_countLabel = new QLabel(bar);
    m_countLabel->setObjectName(QStringLiteral("labCount"));
    row->addWidget(m_countLabel);
    row->addStretch(1);
    m_previous = new QPushButton(QStringLiteral("<"), bar);
    m_previous->setObjectName(QStringLiteral("btnPreviousPage"));
    m_previous->setToolTip(tr("Previous page"));
    m_next = new QPushButton(QStringLiteral(">"), bar);
    m_next->setObjectName(QStringLiteral("btnNextPage"));
    m_next->setToolTip(tr("Next page"));
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("labPage"));
    m_pageSize = new QComboBox(bar);
    m_pageSize->setObjectName(QStringLiteral("cmbPageSize"));
    // The number is kept as item data, so it can be read back without parsing the translated text.
    for (int size : kPageSizes) m_pageSize->addItem(tr("%1 / page").arg(size), size);
    // The default has to be one of the listed sizes: findData gives -1 otherwise, and the box
    // would show no choice.
    m_pageSize->setCurrentIndex(m_pageSize->findData(kDefaultPageSize));
    row->addWidget(m_previous);
    row->addWidget(m_pageLabel);
    row->addWidget(m_next);
    row->addWidget(m_pageSize);
    layout()->addWidget(bar);
    connect(m_previous, &QPushButton::clicked, this, &VaneTableView::OnPrevious);
    connect(m_next, &QPushButton::clicked, this, &VaneTableView::OnNext);
    // activated fires only for a choice made by the user, so setting the index from code signals
    // nothing.
    connect(m_pageSize, QOverload<int>::of(&QComboBox::activated), this, &VaneTableView::OnPageSizeChosen);
}

void VaneTableView::SetModel(QAbstractItemModel* model)
{
    m_view->setModel(model);
}

int VaneTableView::GetNumOfOnePage() const
{
    const int size = m_pageSize->currentData().toInt();
    // Without a selection the data is invalid and converts to 0, which is why the default is the
    // fallback.
    return size > 0 ? size : kDefaultPageSize;
}

// Emits nothing, so the owner may call it while handling SignalOnPage without starting a loop.
void VaneTableView::SetCurPage(int page)
{
    m_curPage = page;
    UpdatePager();
}

void VaneTableView::SetTotalPage(int pages)
{
    m_totalPage = pages;
    UpdatePager();
}

void VaneTableView::SetCount(int count)
{
    m_count = count;
    UpdatePager();
}

void VaneTableView::SetColumnWidth(int column, int width)
{
    m_view->setColumnWidth(column, width);
}

void VaneTableView::UpdatePager()
{
    // A negative count blanks the label, while 0 still reads "Total 0".
    m_countLabel->setText(m_count >= 0 ? tr("Total %1").arg(m_count) : QString());
    // Page 2 of 5 reads "2 / 5" with both arrows enabled; without pages it reads "0 / 0", whatever
    // the current page is.
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(m_totalPage > 0 ? m_curPage : 0).arg(m_totalPage));
    m_previous->setEnabled(m_curPage > 1);
    m_next->setEnabled(m_curPage < m_totalPage);
}

void VaneTableView::OnPrevious()
{
    if (m_curPage <= 1) return;
    SetCurPage(m_curPage - 1);
    emit SignalOnPage(m_curPage);
}

void VaneTableView::OnNext()
{
    if (m_curPage >= m_totalPage) return;
    SetCurPage(m_curPage + 1);
    emit SignalOnPage(m_curPage);
}

void VaneTableView::OnPageSizeChosen(int index)
{
    // The current page stays as it was; the receiver decides which page follows.
    emit SignalOnPerPage(m_pageSize->itemData(index).toInt());
}

}  // namespace CorvComponent
