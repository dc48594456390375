#include "CorvComponent/VaneTableView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "RUZAR/KWTableView.h"

namespace CorvComponent {

namespace {
const int kPageSizes[] = {10, 20, 50, 100};
constexpr int kDefaultSizeIndex = 1;
}  // namespace

VaneTableView::VaneTableView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_view = new RUZAR::KWTableView(this);
    m_view->setObjectName(QStringLiteral("tableView"));
    layout->addWidget(m_view, 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(10, 0, 10, 4);
    bar->addStretch(1);
    bar->addWidget(new QLabel(tr("Per page:"), this));
    m_pageSize = new QComboBox(this);
    m_pageSize->setObjectName(QStringLiteral("cboPageSize"));
    for (const int size : kPageSizes) m_pageSize->addItem(QString::number(size), size);
    m_pageSize->setCurrentIndex(kDefaultSizeIndex);
    bar->addWidget(m_pageSize);
    m_previous = new QPushButton(tr("Previous"), this);
    m_previous->setObjectName(QStringLiteral("btnPreviousPage"));
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("btnNextPage"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_pageLabel->setMinimumWidth(60);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    layout->addLayout(bar);

    connect(m_previous, &QPushButton::clicked, this, &VaneTableView::OnPrevious);
    connect(m_next, &QPushButton::clicked, this, &VaneTableView::OnNext);
    connect(m_pageSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VaneTableView::OnPageSizeChanged);
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit SignalRowDoubleClicked(index.row()); });
    UpdateBar();
}

VaneTableView::~VaneTableView() = default;

void VaneTableView::SetModel(QAbstractItemModel* model) { m_view->setModel(model); }

int VaneTableView::GetNumOfOnePage() const { return m_pageSize->currentData().toInt(); }

void VaneTableView::SetTotalPage(int total)
{
    m_totalPages = qMax(0, total);
    UpdateBar();
}

void VaneTableView::SetCurPage(int page)
{
    m_currentPage = qMax(0, page);
    UpdateBar();
}

void VaneTableView::OnPrevious()
{
    if (m_currentPage <= 1) return;
    SetCurPage(m_currentPage - 1);
    emit SignalOnPage(m_currentPage);
}

void VaneTableView::OnNext()
{
    if (m_currentPage >= m_totalPages) return;
    SetCurPage(m_currentPage + 1);
    emit SignalOnPage(m_currentPage);
}

void VaneTableView::OnPageSizeChanged(int /*index*/) { emit SignalOnPerPage(GetNumOfOnePage()); }

void VaneTableView::UpdateBar()
{
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_totalPages));
    m_previous->setEnabled(m_currentPage > 1);
    m_next->setEnabled(m_currentPage < m_totalPages);
}

}  // namespace CorvComponent
