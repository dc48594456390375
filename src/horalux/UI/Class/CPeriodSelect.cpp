/*
 * Lists periods page by page and turns a click on a row's "Apply" into a signal carrying that
 * period's id. The id, name and colour sit as roles in hidden column 0, which look-ups and clicks
 * both read. Pointer events reach the "Apply" delegate through an event filter on the viewport.
 * The first show loads page 1, and scrolling to the end asks for the next page, so look-ups see
 * just the rows loaded so far.
 */
#include "CPeriodSelect.h"

#include <QHeaderView>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "CPeriodApplyDelegate.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/CAttPeriodSelectModel.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "ui_CPeriodSelect.h"

namespace Horalux {

namespace {
constexpr int kColumnRoles = 0;
constexpr int kColumnName = 1;
constexpr int kColumnTime = 2;
constexpr int kColumnApply = 3;
constexpr int kColumnCount = 4;
// Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
constexpr int kLeftCentred = 129;
constexpr int kNameWidth = 105;
constexpr int kTimeWidth = 100;
constexpr int kApplyWidth = 60;
constexpr int kWidthPadding = 9;
// Sum of the three visible column widths, 105 + 100 + 60; change it together with them.
constexpr float kWidthBase = 265.0F;
constexpr int kPageSize = 100;
// Qt::MatchFixedString (8) plus Qt::MatchRecursive (64): the whole text must match, without regard
// to case, and child rows are searched too.
constexpr int kMatchFixedRecursive = 72;
}  // namespace

CPeriodSelect::CPeriodSelect(QWidget* parent) : QWidget(parent), ui(new Ui::CPeriodSelect)
{
    ui->setupUi(this);
    InitTable();
}

CPeriodSelect::~CPeriodSelect()
{
    // The model is a child of this widget and outlives this destructor's body, so it is detached
    // by hand first.
    if (m_model) m_model->DetachDataManager();
    delete ui;
}

void CPeriodSelect::InitTable()
{
    const QStringList headers{QString(), tr("TimeName"), tr("Time Interval"), tr("Operation")};
    if (!m_model) m_model = new CAttPeriodSelectModel(this);
    // The columns must exist before the header calls below, since a standard item model refuses
    // header data for a section it does not have.
    m_model->setColumnCount(kColumnCount);
    for (int i = 0; i < kColumnCount; ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, headers[i], Qt::EditRole);
        m_model->setHeaderData(i, Qt::Horizontal, kLeftCentred, Qt::TextAlignmentRole);
    }
    m_model->setHeaderData(kColumnName, Qt::Horizontal, kNameWidth, RUZAR::struTreeViewData::HeaderWidthRole);
    m_model->setHeaderData(kColumnTime, Qt::Horizontal, kTimeWidth, RUZAR::struTreeViewData::HeaderWidthRole);
    m_model->setHeaderData(kColumnApply, Qt::Horizontal, kApplyWidth,
                           RUZAR::struTreeViewData::HeaderWidthRole);
    RUZAR::KWTableView* view = ui->m_pTableView;
    view->setModel(m_model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hiding works only after setModel, because the header has no sections before that.
    view->setColumnHidden(kColumnRoles, true);
    view->setFocusPolicy(Qt::NoFocus);
    ElidedItemToolTips::Install(view);
    RUZAR::RegisterToolkitMetaTypes();
    connect(view, &RUZAR::KWBaseView::SignalPixmapClicked, this, &CPeriodSelect::OnTableItemBtnClicked);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &CPeriodSelect::OnScrollValueChanged);
    // A view does not own the delegates set on it; the parent given here is what frees this one.
    m_delegate = new CPeriodApplyDelegate(view);
    view->setItemDelegateForColumn(kColumnApply, m_delegate);
    connect(m_delegate, &CPeriodApplyDelegate::SignalClicked, this, &CPeriodSelect::OnClickedDelegate);
    // The view hands hover and mouse events over the "Apply" column to its delegate.
    view->viewport()->setAttribute(Qt::WA_Hover);
    // Delivers moves while no button is pressed.
    view->viewport()->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
}

// Feeds the delegate but does not consume the event: each path ends in the base filter, which
// returns false, so the view still does its own handling. Over empty space indexAt gives an
// invalid index with column -1, which fails the "Apply" test like any other column.
bool CPeriodSelect::eventFilter(QObject* watched, QEvent* event)
{
    RUZAR::KWTableView* view = ui->m_pTableView;
    if (watched != view->viewport() || !m_delegate) return QWidget::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    const bool hover = type == QEvent::HoverEnter || type == QEvent::HoverLeave || type == QEvent::HoverMove;
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if (!hover && !mouse) return QWidget::eventFilter(watched, event);
    const QPoint pos =
        hover ? static_cast<QHoverEvent*>(event)->pos() : static_cast<QMouseEvent*>(event)->pos();
    const QModelIndex index = view->indexAt(pos);
    if (index.column() != kColumnApply) return QWidget::eventFilter(watched, event);
    // initFrom supplies the font metrics that ButtonRect measures with, but also sets rect to the
    // whole view. The cell's rectangle therefore has to be assigned afterwards; it is in viewport
    // coordinates, like the event position.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = view->visualRect(index);
    if (hover)
        m_delegate->hoverEvent(static_cast<QHoverEvent*>(event), view, option, index);
    else
        m_delegate->mouseEvent(static_cast<QMouseEvent*>(event), view, option, index);
    return QWidget::eventFilter(watched, event);
}

// Stops at the first hit. Id "5" does not find "15", and an empty model or a period on a page not
// yet loaded gives -1.
int CPeriodSelect::RowOfPeriod(const QString& id) const
{
    if (!m_model) return -1;
    const QModelIndexList hits =
        m_model->match(m_model->index(0, 0), PeriodIdRole, id, 1, Qt::MatchFlags(kMatchFixedRecursive));
    return hits.isEmpty() ? -1 : hits.first().row();
}

void CPeriodSelect::GetPeriodInfo(const QString& id, PeriodCell& out) const
{
    const int row = RowOfPeriod(id);
    if (row < 0) return;
    // The roles are read from column 0 of the row found; a colour that is not a number becomes 0.
    const QModelIndex hit = m_model->index(row, kColumnRoles);
    out.id = id;
    out.name = hit.data(PeriodNameRole).toString();
    out.colorId = int(hit.data(PeriodColorRole).toUInt());
}

void CPeriodSelect::AttachPeriodModel()
{
    if (m_model) m_model->AttachDataManager();
}

void CPeriodSelect::RefreshPeriods()
{
    if (m_model) m_model->Refresh();
}

void CPeriodSelect::SetApplyEnabled(bool enabled)
{
    if (m_delegate) m_delegate->SetEnabled(enabled);
}

void CPeriodSelect::OnClickedDelegate(const QModelIndex& index, QString&)
{
    if (!m_model) return;
    // The clicked index lies in the "Apply" column, while the id is kept in column 0 of the same
    // row.
    QStandardItem* item = m_model->item(index.row(), kColumnRoles);
    if (item) emit SignalPeriodApply(item->data(PeriodIdRole).toString());
}

void CPeriodSelect::OnTableItemBtnClicked(const QModelIndex&, RUZAR::struTreeViewData::KWItemDataRole) {}

// Works out the next page from the row count, not from m_nextPage. With 200 rows at the end of the
// scroll range it asks for page 3; with 250 the last page came back short, so there is nothing
// more to ask for. A direct call has no sender() and does nothing.
void CPeriodSelect::OnScrollValueChanged(int iValue)
{
    auto* bar = qobject_cast<QScrollBar*>(sender());
    if (!bar || iValue != bar->maximum() || !m_model) return;
    const int rows = m_model->rowCount();
    if (rows % kPageSize == 0) m_model->LoadPage(rows / kPageSize + 1, kPageSize);
}

void CPeriodSelect::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Loads once in the widget's life; later shows only refit the columns.
    if (m_firstShowPending && m_model) {
        m_model->LoadPage(m_nextPage, kPageSize);
        ++m_nextPage;
        m_firstShowPending = 0;
    }
    AdjustColumnWidths();
}

void CPeriodSelect::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AdjustColumnWidths();
}

// Scales the base widths to the view. A view 274 wide gives factor 1 and widths 105, 100 and 60;
// one 539 wide gives factor 2 and 210, 200 and 120. Fractions are cut off, so the columns never
// add up to more than the width less 9.
void CPeriodSelect::AdjustColumnWidths()
{
    if (!m_model) return;
    const float f = (ui->m_pTableView->width() - kWidthPadding) / kWidthBase;
    QHeaderView* header = ui->m_pTableView->header();
    header->resizeSection(kColumnName, int(kNameWidth * f));
    header->resizeSection(kColumnTime, int(kTimeWidth * f));
    header->resizeSection(kColumnApply, int(kApplyWidth * f));
}

}  // namespace Horalux
