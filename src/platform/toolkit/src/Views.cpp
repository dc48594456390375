// KWBaseView (cell buttons), KWTableView (header check box, widths), KWTreeView (SignalClicked).
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

#include "KWTableHeaderView.h"
#include "RUZAR/KWBaseView.h"
#include "RUZAR/KWTableView.h"
#include "RUZAR/KWTableViewItemDelegate.h"
#include "RUZAR/KWTreeView.h"

namespace RUZAR {

// --- KWBaseView ---------------------------------------------------------------------------------

KWBaseView::KWBaseView(QWidget* parent) : QTreeView(parent)
{
    RegisterToolkitMetaTypes();
    // Without tracking, Qt delivers move events only while a mouse button is held, and the hover
    // state of cell buttons would not follow the pointer.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The view does not take ownership of a delegate, so the parent argument is what gets it
    // deleted.
    setItemDelegate(new KWTableViewItemDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
}

KWBaseView::~KWBaseView() = default;

void KWBaseView::SetColumnResizeToContents(int column)
{
    // The section must already exist, so a model with this column has to be set first.
    header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Finds the cell under the point, then tests the rectangles the delegate computes for that cell's
// buttons. The result is the cell and the button's role, or an invalid index with 0 when no button
// is hit; callers test the index, not the role.
QPair<QModelIndex, int> KWBaseView::ButtonAt(const QPoint& viewportPos) const
{
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid()) return {QModelIndex(), 0};
    const QRect rect = visualRect(index);
    for (const auto& button : KWBaseViewItemDelegate::CellButtons(rect, index)) {
        if (button.second.contains(viewportPos)) return {index, button.first};
    }
    return {QModelIndex(), 0};
}

int KWBaseView::ButtonState(const QModelIndex& index, int role) const
{
    // The pressed button looks pressed only while the pointer is on it. Dragged off, it falls back
    // to Hover, and dragging back on shows Pressed again.
    if (m_pressedIndex.isValid() && m_pressedIndex == index && m_pressedRole == role)
        return m_hoverIndex == index && m_hoverRole == role ? ItemPixmapValue::Pressed
                                                            : ItemPixmapValue::Hover;
    if (m_hoverIndex.isValid() && m_hoverIndex == index && m_hoverRole == role) return ItemPixmapValue::Hover;
    return ItemPixmapValue::Normal;
}

void KWBaseView::ClickCellButton(const QModelIndex& index, struTreeViewData::KWItemDataRole role)
{
    // Raises a button click from code. Only the index is checked, not whether the cell is enabled
    // or has a button for this role.
    if (index.isValid()) emit SignalPixmapClicked(index, role);
}

void KWBaseView::SetHover(const QModelIndex& index, int role)
{
    // Runs on each mouse move, so moving within one button must not repaint anything.
    if (QModelIndex(m_hoverIndex) == index && m_hoverRole == role) return;
    // Copied before the field is overwritten, since the cell just left needs a repaint to lose its
    // highlight.
    const QModelIndex old = m_hoverIndex;
    m_hoverIndex = index;
    m_hoverRole = role;
    if (old.isValid()) viewport()->update(visualRect(old));
    if (index.isValid()) viewport()->update(visualRect(index));
    viewport()->setCursor(index.isValid() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void KWBaseView::mousePressEvent(QMouseEvent* event)
{
    const auto hit = ButtonAt(event->pos());
    // A press only arms the button; the click is sent on release. Disabled cells are not armed.
    // The base class gets the event either way, so pressing a button also selects as usual.
    if (event->button() == Qt::LeftButton && hit.first.isValid() && (hit.first.flags() & Qt::ItemIsEnabled)) {
        m_pressedIndex = hit.first;
        m_pressedRole = hit.second;
        viewport()->update(visualRect(hit.first));
    }
    QTreeView::mousePressEvent(event);
}

void KWBaseView::mouseReleaseEvent(QMouseEvent* event)
{
    // The persistent copy follows its row if slots run by the base handler insert or remove rows.
    // If the row itself goes, the copy turns invalid and no click is sent.
    const QPersistentModelIndex pressed = m_pressedIndex;
    const int pressedRole = m_pressedRole;
    // Cleared before any signal goes out, so a slot that runs its own event loop does not leave
    // the button looking pressed.
    m_pressedIndex = QPersistentModelIndex();
    m_pressedRole = 0;
    // Tested before the base handler runs, as its signals may lead to a changed layout under the
    // same point.
    const auto hit = ButtonAt(event->pos());
    QTreeView::mouseReleaseEvent(event);
    if (pressed.isValid()) {
        viewport()->update(visualRect(pressed));
        // A click needs press and release on the same button of the same cell: pressing the first
        // button and releasing on the second sends nothing.
        if (event->button() == Qt::LeftButton && hit.first == QModelIndex(pressed) &&
            hit.second == pressedRole)
            emit SignalPixmapClicked(pressed, static_cast<struTreeViewData::KWItemDataRole>(pressedRole));
    }
}

void KWBaseView::mouseMoveEvent(QMouseEvent* event)
{
    const auto hit = ButtonAt(event->pos());
    SetHover(hit.first, hit.second);
    QTreeView::mouseMoveEvent(event);
}

void KWBaseView::leaveEvent(QEvent* event)
{
    // No move event arrives once the pointer is outside, so the last button would stay highlighted
    // without this.
    SetHover(QModelIndex(), 0);
    QTreeView::leaveEvent(event);
}

bool KWBaseView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto hit = ButtonAt(help->pos());
        if (hit.first.isValid()) {
            // ButtonAt gives the role of the button's picture; its tip is stored under a separate
            // role of the same cell.
            const int tipRole = hit.second == struTreeViewData::FirstButtonPixmapRole
                                    ? struTreeViewData::FirstButtonTipRole
                                    : struTreeViewData::SecondButtonTipRole;
            const QString tip = hit.first.data(tipRole).toString();
            // An empty tip falls through to the base class, which can still show the cell's own
            // tooltip.
            if (!tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, viewport());
                return true;
            }
        }
    }
    return QTreeView::viewportEvent(event);
}

// --- KWTableHeaderView --------------------------------------------------------------------------

KWTableHeaderView::KWTableHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumHeight(32);
}

void KWTableHeaderView::SetCheckBoxVisible(bool visible)
{
    // Both setters are called on every recompute of the header state, so unchanged values return
    // early to spare the repaint.
    if (m_visible == visible) return;
    m_visible = visible;
    viewport()->update();
}

void KWTableHeaderView::SetCheckState(Qt::CheckState state)
{
    if (m_state == state) return;
    m_state = state;
    viewport()->update();
}

QRect KWTableHeaderView::CheckBoxRect() const
{
    // In viewport coordinates, so the box moves along when the table scrolls sideways.
    // paintSection works out the same geometry from its own rectangle; change both together, or
    // clicks will miss the drawn box.
    return QRect(sectionViewportPosition(0) + kBoxLeft, (height() - kBoxSize) / 2, kBoxSize, kBoxSize);
}

void KWTableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base painting may leave other settings on the painter, and the box is drawn with it
    // afterwards.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    // The index is logical, so the box stays with column 0 even when that section is moved
    // elsewhere.
    if (!m_visible || logicalIndex != 0) return;
    QStyleOptionButton option;
    option.rect =
        QRect(rect.left() + kBoxLeft, rect.top() + (rect.height() - kBoxSize) / 2, kBoxSize, kBoxSize);
    option.state = QStyle::State_Enabled;
    option.state |= m_state == Qt::Checked
                        ? QStyle::State_On
                        : (m_state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, this);
}

bool KWTableHeaderView::HitsCheckBox(const QPoint& pos) const
{
    if (!m_visible || logicalIndexAt(pos) != 0) return false;
    const QString text = model() ? model()->headerData(0, Qt::Horizontal).toString() : QString();
    // A header without text reacts over its whole section. With text, only the box and a margin of
    // 4 pixels count, which leaves the rest of the section for ordinary header clicks.
    return text.isEmpty() || CheckBoxRect().adjusted(-4, -4, 4, 4).contains(pos);
}

void KWTableHeaderView::mousePressEvent(QMouseEvent* event)
{
    // A press on the box is kept from the base class, so it does not also count as a click on the
    // section.
    m_pressedOnBox = event->button() == Qt::LeftButton && HitsCheckBox(event->pos());
    if (m_pressedOnBox) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void KWTableHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class did not see this press, so it must not see the release either. Releasing away
    // from the box cancels the click.
    if (m_pressedOnBox) {
        m_pressedOnBox = false;
        if (HitsCheckBox(event->pos())) emit SignalCheckBoxClicked();
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

// --- KWTableView --------------------------------------------------------------------------------

KWTableView::KWTableView(QWidget* parent) : KWBaseView(parent)
{
    m_header = new KWTableHeaderView(this);
    setHeader(m_header);
    m_header->setStretchLastSection(true);
    // With no branch decoration, expansion or indentation, the tree view looks like a flat table.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    // Lets the view measure one row and use its height for the rest, so rows must not differ in
    // height.
    setUniformRowHeights(true);
    connect(m_header, &KWTableHeaderView::SignalCheckBoxClicked, this, &KWTableView::OnHeaderCheckClicked);
}

KWTableView::~KWTableView() = default;

void KWTableView::setModel(QAbstractItemModel* model)
{
    // The old model may live on, and its signals must no longer reach this view. On the first call
    // the handles are empty and disconnecting them does nothing.
    for (auto& c : m_connections) disconnect(c);
    KWBaseView::setModel(model);
    ConnectModel();
    ApplyHeaderWidths();
    RecomputeHeaderState();
}

void KWTableView::ConnectModel()
{
    QAbstractItemModel* m = model();
    if (!m) return;
    m_connections[0] =
        connect(m, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex&, const QVector<int>& roles) {
                    // Checks live in column 0 of top-level rows, so a change starting further
                    // right cannot affect them. An empty role list means that any role may have
                    // changed.
                    if (topLeft.column() == 0 && !topLeft.parent().isValid() &&
                        (roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
                        RecomputeHeaderState();
                });
    m_connections[1] =
        connect(m, &QAbstractItemModel::rowsInserted, this, [this] { RecomputeHeaderState(); });
    m_connections[2] = connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { RecomputeHeaderState(); });
    // A reset rebuilds the header sections, so the declared widths have to be applied again.
    m_connections[3] = connect(m, &QAbstractItemModel::modelReset, this, [this] {
        ApplyHeaderWidths();
        RecomputeHeaderState();
    });
    m_connections[4] =
        connect(m, &QAbstractItemModel::layoutChanged, this, [this] { RecomputeHeaderState(); });
    m_connections[5] =
        connect(m, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation o, int first, int) {
            if (o != Qt::Horizontal) return;
            ApplyHeaderWidths();
            if (first == 0 && !m_bulkUpdate) RecomputeHeaderState();  // a declared check column
        });
    m_connections[6] =
        connect(m, &QAbstractItemModel::columnsInserted, this, [this] { ApplyHeaderWidths(); });
}

void KWTableView::ApplyHeaderWidths()
{
    QAbstractItemModel* m = model();
    if (!m) return;
    for (int section = 0; section < m->columnCount(); ++section) {
        bool ok = false;
        const int width =
            m->headerData(section, Qt::Horizontal, struTreeViewData::HeaderWidthRole).toInt(&ok);
        // A missing or non-numeric width leaves ok false, and such a section keeps the size it
        // has.
        if (ok && width > 0 && m_header->sectionSize(section) != width)
            m_header->resizeSection(section, width);
    }
}

void KWTableView::SetHeaderCheckMode(int mode)
{
    m_checkMode = mode;
    RecomputeHeaderState();
}

bool KWTableView::HasHeaderCheckBox() const
{
    return m_header->IsCheckBoxVisible();
}

Qt::CheckState KWTableView::GetHeaderCheckState() const
{
    return m_headerState;
}

void KWTableView::RecomputeHeaderState()
{
    // SetAllRowsChecked holds this flag while it writes the rows. Without it, checking 200 rows
    // would scan all 200 rows after each write.
    if (m_bulkUpdate) return;
    QAbstractItemModel* m = model();
    int checkable = 0;
    int checked = 0;
    int partial = 0;
    if (m) {
        const int rows = m->rowCount();
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = m->index(row, 0);
            // Rows that cannot be checked do not count: with three rows, of which two are
            // checkable and both checked, the header is Checked.
            if (!(m->flags(index) & Qt::ItemIsUserCheckable)) continue;
            ++checkable;
            const int state = index.data(Qt::CheckStateRole).toInt();
            if (state == Qt::Checked)
                ++checked;
            else if (state == Qt::PartiallyChecked)
                ++partial;
        }
    }
    m_hasCheckableRows = checkable > 0;
    // Auto: a page declares a check column by giving header section 0 a check state, or the rows have one.
    const bool declared = m && m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid();
    // Any mode other than On and Auto hides the box.
    const bool visible =
        m_checkMode == HeaderCheckOn || (m_checkMode == HeaderCheckAuto && (m_hasCheckableRows || declared));
    m_header->SetCheckBoxVisible(visible);
    Qt::CheckState state = Qt::Unchecked;
    // Of five checkable rows, five checked give Checked and two give PartiallyChecked. The test
    // for zero is needed because an empty table has 0 checked of 0 and would otherwise come out as
    // Checked.
    if (checkable > 0 && checked == checkable)
        state = Qt::Checked;
    else if (checked > 0 || partial > 0)
        state = Qt::PartiallyChecked;
    const bool changed = state != m_headerState;
    // Stored before the model is written: the write can lead back into this method through
    // headerDataChanged, and that inner pass must find no change to signal.
    m_headerState = state;
    m_header->SetCheckState(state);
    // The comparison ends that cycle once the value matches. A missing header value reads as 0,
    // which is Unchecked, so a header that declares no check column is not given one while nothing
    // is checked.
    if (m && m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() != int(state))
        m->setHeaderData(0, Qt::Horizontal, int(state), Qt::CheckStateRole);
    if (changed) emit SignalHeaderCheckStateChanged(int(state));
}

void KWTableView::SetAllRowsChecked(bool checked)
{
    QAbstractItemModel* m = model();
    if (!m) return;
    const int value = checked ? Qt::Checked : Qt::Unchecked;
    // Header first, so that a listener reading the header state on the rows' dataChanged sees it.
    if (m->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() != value)
        m->setHeaderData(0, Qt::Horizontal, value, Qt::CheckStateRole);
    m_bulkUpdate = true;
    const int rows = m->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = m->index(row, 0);
        // Rows that already hold the value are skipped, so the model signals only real changes.
        if ((m->flags(index) & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() != value)
            m->setData(index, value, Qt::CheckStateRole);
    }
    m_bulkUpdate = false;
    RecomputeHeaderState();
}

QHeaderView* KWTableView::verticalHeader() const
{
    // A tree view has no vertical header, so one is made on first request for callers that expect
    // a table's interface. It is a hidden child of this view.
    if (!m_verticalHeader) {
        auto* self = const_cast<KWTableView*>(this);
        self->m_verticalHeader = new QHeaderView(Qt::Vertical, self);
        self->m_verticalHeader->hide();
    }
    return m_verticalHeader;
}

void KWTableView::selectRow(int row)
{
    // A row out of range leaves the present selection as it is.
    if (!model() || row < 0 || row >= model()->rowCount()) return;
    const QModelIndex index = model()->index(row, 0);
    setCurrentIndex(index);
    // Setting the current index follows the selection mode; this call makes sure that exactly this
    // row is selected, across its columns.
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void KWTableView::setShowGrid(bool show)
{
    m_showGrid = show;
}

void KWTableView::resizeColumnsToContents()
{
    if (!model()) return;
    for (int column = 0; column < model()->columnCount(); ++column) resizeColumnToContents(column);
}

void KWTableView::SetRowHeight(int height)
{
    // Negative heights become 0. The value is also published as a dynamic property, and the new
    // layout pass makes the view work out its rows again.
    m_rowHeight = qMax(0, height);
    setProperty("kwRowHeight", m_rowHeight);
    doItemsLayout();
}

void KWTableView::OnHeaderCheckClicked()
{
    // A partly checked table becomes fully checked first: with two of five rows checked, one click
    // checks all five and the next unchecks them.
    SetAllRowsChecked(m_headerState != Qt::Checked);
}

// --- KWTreeView ---------------------------------------------------------------------------------

KWTreeView::KWTreeView(QWidget* parent) : KWBaseView(parent)
{
    // Replaces the delegate set by the base constructor, which stays a child of the view until the
    // view is destroyed.
    setItemDelegate(new KWBaseViewItemDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

KWTreeView::~KWTreeView() = default;

void KWTreeView::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so a slot on SignalClicked already sees the new selection. A
    // press on empty space is reported too, with an invalid index.
    KWBaseView::mousePressEvent(event);
    emit SignalClicked(indexAt(event->pos()), int(event->button()));
}

}  // namespace RUZAR
