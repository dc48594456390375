/*
 * Lets the user put together one day's attendance periods in a table and checks that the choice is
 * allowed. Two models work together: m_periods holds the periods on offer and m_chosen the picked
 * rows, and FillRow copies a period's id, type and time from the first into the second. InitTable
 * creates both, so Init has to run before rows can be added, set or read. A click on a name cell
 * puts a combo box over it, and the choice made there rewrites that row. CheckPeriods is the test
 * to run before GetData, which does no checking of its own.
 */
#include "CPeriodSelectWidget.h"

#include <QDateTime>
#include <QMap>
#include <QPixmap>
#include <QTime>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWTableView.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/CPeriodChoosedModel.h"
#include "UI/Model/CPeriodSelectModel.h"
#include "UI/Model/OperationCellPixmaps.h"
#include "kwl/Clock.h"
#include "ui_CPeriodSelectWidget.h"

namespace Horalux {

namespace {
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kWidths[] = {110, 110, 75};
// The sum of kWidths (110 + 110 + 75). Changing a width means changing this too, or the columns no
// longer share out the table's width exactly.
constexpr double kWidthUnits = 295.0;
constexpr int kWidthSlack = 9;
constexpr int kMinutesPerDay = 24 * 60;
// The period type that has to stand alone; CheckPeriods treats type 0 as the fixed kind.
constexpr int kFreePeriod = 1;
const char* const kTimeFormat = "hh:mm";
}  // namespace

CPeriodSelectWidget::CPeriodSelectWidget(QWidget* parent) : QWidget(parent), m_ui(new Ui::CPeriodSelectWidget)
{
    m_ui->setupUi(this);
    // Stays disabled until OnModelLoadFinished, because a new row is filled from the first loaded
    // period.
    m_ui->m_pBtnAdd->setEnabled(false);
    connect(m_ui->m_pBtnAdd, &QPushButton::clicked, this, &CPeriodSelectWidget::OnBtnAddClicked);
    connect(m_ui->m_pBtnClean, &QPushButton::clicked, this, &CPeriodSelectWidget::OnBtnCleanClicked);
    QString sheet;
    if (Lumenkit::CommonFun::loadStyleSheet(
            Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"),
                                             objectName() + QStringLiteral(".qss")),
            sheet))
        setStyleSheet(sheet);
}

// Uninit has to come first: m_periods is a child object that Qt deletes later, in the QWidget
// destructor, so it still exists here and can be detached.
CPeriodSelectWidget::~CPeriodSelectWidget()
{
    Uninit();
    delete m_ui;
}

void CPeriodSelectWidget::Init()
{
    InitTable();
}

void CPeriodSelectWidget::Uninit()
{
    // Null when Init never ran. The pointer is kept after detaching, so an explicit Uninit is
    // followed by a second detach from the destructor.
    if (m_periods) m_periods->DetachDataManager();
}

// May run more than once: the null checks keep the models and their connections from being made
// twice, while the day goes back to the current date and the person box is hidden again on every
// call. m_chosen is created before m_periods, so a non-null m_periods implies a non-null m_chosen,
// which SetPeriods relies on.
void CPeriodSelectWidget::InitTable()
{
    if (!m_chosen) {
        m_chosen = new CPeriodChoosedModel(this);
        m_chosen->setColumnCount(ColumnCount);
        const QString headers[] = {tr("PeriodName"), tr("Time"), tr("Operation")};
        for (int c = 0; c < ColumnCount; ++c) {
            m_chosen->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
            m_chosen->setHeaderData(c, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
            m_chosen->setHeaderData(c, Qt::Horizontal, kWidths[c], RUZAR::struTreeViewData::HeaderWidthRole);
        }
        m_ui->m_pPeriodList->setModel(m_chosen);
        m_ui->m_pPeriodList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        m_ui->m_pPeriodList->setFocusPolicy(Qt::NoFocus);
        qRegisterMetaType<RUZAR::struTreeViewData::KWItemDataRole>("RUZAR::struTreeViewData::KWItemDataRole");
        connect(m_ui->m_pPeriodList, &RUZAR::KWTableView::SignalPixmapClicked, this,
                &CPeriodSelectWidget::OnTableBtnClicked);
        connect(m_ui->m_pPeriodList, &QAbstractItemView::clicked, this,
                &CPeriodSelectWidget::OnSelectTableClicked);
    }
    m_ui->m_pDaySelect->ChangeDisplayType(0);
    m_ui->m_pDaySelect->InitDate(kwl::Clock::Now());
    if (!m_periods) {
        m_periods = new CPeriodSelectModel(this);
        connect(m_periods, &CAttendancePeriodModel::SignalPeriodModelFinish, this,
                &CPeriodSelectWidget::OnModelLoadFinished);
        // Attached after the connect, so that a finish signal sent during the attach itself still
        // reaches OnModelLoadFinished.
        m_periods->AttachDataManager();
    }
    m_ui->wgtPersonInfo->hide();
}

void CPeriodSelectWidget::OnModelLoadFinished()
{
    m_loaded = true;
    m_ui->m_pBtnAdd->setEnabled(true);
}

int CPeriodSelectWidget::RowCount() const
{
    return m_chosen ? m_chosen->rowCount() : 0;
}

// Copies period periodRow of m_periods into row of m_chosen, which must already exist. Id, type
// and time are all stored on the name cell, and CheckPeriods and GetData read them from there; the
// time cell is for display. The model owns the items handed to setItem.
void CPeriodSelectWidget::FillRow(int row, int periodRow, bool withButton)
{
    const QModelIndex p = m_periods->index(periodRow, 0);
    auto* name = new QStandardItem(p.data(PeriodNameRole).toString());
    name->setIcon(QPixmap::fromImage(p.data(PeriodColorIconRole).value<QImage>()));
    name->setData(p.data(PeriodIdRole).toString(), PeriodIdRole);
    name->setData(p.data(PeriodTypeRole).toInt(), PeriodTypeRole);
    name->setData(p.data(PeriodTimeRole).toString(), PeriodTimeRole);
    m_chosen->setItem(row, ColumnName, name);
    m_chosen->setItem(row, ColumnTime, new QStandardItem(p.data(PeriodTimeRole).toString()));
    // False when an existing row gets another period: its delete button is already in place and
    // does not depend on the period.
    if (!withButton) return;
    auto* button = new QStandardItem;
    button->setData(kHeaderAlignment, RUZAR::struTreeViewData::ButtonAlignmentRole);
    button->setData(OperationCellPixmaps::Get(QStringLiteral("remove")),
                    RUZAR::struTreeViewData::FirstButtonPixmapRole);
    button->setData(tr("Delete"), RUZAR::struTreeViewData::FirstButtonTipRole);
    m_chosen->setItem(row, ColumnOperation, button);
}

void CPeriodSelectWidget::AddRow()
{
    OnBtnAddClicked();
}

// With no period to choose only the message is shown: an empty row would be saved as the rest
// period.
void CPeriodSelectWidget::OnBtnAddClicked()
{
    if (!m_chosen || !m_periods) return;
    // Tested here as well as through the disabled button, since AddRow calls this slot directly.
    if (m_periods->rowCount() == 0) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Please add an attendance period first."));
        return;
    }
    const int row = m_chosen->rowCount();
    m_chosen->insertRow(row);
    // A new row starts with the first period on offer. Adding twice therefore gives the same
    // period twice, which CheckPeriods refuses until one of them is changed.
    FillRow(row, 0, true);
}

void CPeriodSelectWidget::Clear()
{
    OnBtnCleanClicked();
}

void CPeriodSelectWidget::ClearPeriodList()
{
    if (m_periods) m_periods->removeRows(0, m_periods->rowCount());
}

void CPeriodSelectWidget::OnBtnCleanClicked()
{
    if (m_chosen) m_chosen->removeRows(0, m_chosen->rowCount());
}

void CPeriodSelectWidget::OnTableBtnClicked(const QModelIndex& index,
                                            RUZAR::struTreeViewData::KWItemDataRole role)
{
    // The signal also passes a role, and only the first button's role deletes the row.
    if (index.isValid() && role == RUZAR::struTreeViewData::FirstButtonPixmapRole)
        m_chosen->removeRow(index.row());
}

// Keeps at most one combo box open. The editor of the previously clicked cell is removed first,
// whatever column is clicked now, and the new position is remembered because OnComboxIndexChanged
// gets a period number but no table row.
void CPeriodSelectWidget::OnSelectTableClicked(const QModelIndex& index)
{
    if (!m_chosen || !m_periods || !index.isValid()) return;
    const QModelIndex previous = m_chosen->index(m_editRow, m_editColumn);
    if (QWidget* editor = m_ui->m_pPeriodList->indexWidget(previous)) {
        m_ui->m_pPeriodList->setIndexWidget(previous, nullptr);
        editor->deleteLater();
    }
    m_editRow = index.row();
    m_editColumn = index.column();
    if (index.column() != ColumnName) return;
    m_periods->Refresh();
    auto* combo = new RUZAR::KWComboBox;
    combo->setModel(m_periods);
    // The lookup follows Refresh because a row number fits only the model's current content. An id
    // that is not found gives -1, raised to 0 so that the first period is shown. The index is set
    // before the connect below; otherwise this preselection would itself count as a choice and
    // close the editor.
    combo->setCurrentIndex(qMax(0, FindPeriodRow(index.data(PeriodIdRole).toString())));
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPeriodSelectWidget::OnComboxIndexChanged);
    m_ui->m_pPeriodList->setIndexWidget(index, combo);
}

// The combo box uses m_periods as its model, so index is directly the period row that FillRow
// expects.
void CPeriodSelectWidget::OnComboxIndexChanged(int index)
{
    auto* combo = qobject_cast<QComboBox*>(sender());
    const QModelIndex cell = m_chosen->index(m_editRow, m_editColumn);
    // Accepts the signal only from the combo box that sits in the remembered cell; one already
    // replaced and waiting for deletion must not overwrite a row.
    if (!combo || m_editColumn != ColumnName || m_ui->m_pPeriodList->indexWidget(cell) != combo) return;
    m_ui->m_pPeriodList->setIndexWidget(cell, nullptr);
    combo->deleteLater();  // we are inside its signal
    FillRow(m_editRow, index, false);
}

int CPeriodSelectWidget::FindPeriodRow(const QString& id) const
{
    for (int r = 0; r < m_periods->rowCount(); ++r) {
        if (m_periods->index(r, 0).data(PeriodIdRole).toString() == id) return r;
    }
    return -1;
}

void CPeriodSelectWidget::SetDate(const QDateTime& dateTime)
{
    m_ui->m_pDaySelect->InitDate(dateTime);
}

void CPeriodSelectWidget::SetPerson(const QString& number, const QString& name, int64_t personId)
{
    m_ui->wgtPersonInfo->show();
    m_ui->m_labName->setText(name);
    m_ui->m_labID->setText(number);
    m_personId = std::to_string(personId);
}

void CPeriodSelectWidget::SetPeriods(const AccessControlLogical::TempScheduleEntry& entry)
{
    if (!m_periods) return;
    if (!m_loaded) {
        m_pendingEntry = entry;
        return;
    }
    // Rows are appended, so a caller who wants to replace the choice calls Clear first. An id
    // listed twice gives two rows.
    m_periods->Refresh();
    for (const std::string& id : entry.periodIds) {
        const int periodRow = FindPeriodRow(QString::fromStdString(id));
        if (periodRow < 0) continue;
        const int row = m_chosen->rowCount();
        m_chosen->insertRow(row);
        FillRow(row, periodRow, true);
    }
}

// Pools the segments of both texts and sorts them by begin, so comparing neighbours is enough;
// segments of the same period are tested against each other too. For "09:00-12:00|13:00-18:00" and
// "17:00-20:00" the ranges are 540-720, 780-1080 and 1020-1200, and 1020 <= 1080 reports an
// overlap.
bool CPeriodSelectWidget::SegmentsOverlapFree(const QString& first, const QString& second)
{
    const QStringList segments = first.split(QLatin1Char('|')) + second.split(QLatin1Char('|'));
    QMap<int, int> ranges;  // begin -> end, minutes since midnight
    for (const QString& segment : segments) {
        const QStringList ends = segment.split(QLatin1Char('-'));
        // Text that is not exactly one begin and one end, an empty string included, fails without
        // a message.
        if (ends.size() != 2) return false;
        const QTime begin = QTime::fromString(ends[0], QLatin1String(kTimeFormat));
        const QTime end = QTime::fromString(ends[1], QLatin1String(kTimeFormat));
        const int beginMinutes = begin.hour() * 60 + begin.minute();
        int endMinutes = end.hour() * 60 + end.minute();
        // Example: 22:00-06:00 gives 1320 and 360, and the end becomes 360 + 1440 = 1800.
        if (endMinutes < beginMinutes) endMinutes += kMinutesPerDay;  // runs past midnight
        ranges[beginMinutes] = endMinutes;
    }
    // The map keeps one entry per begin, so fewer ranges than segments means that two segments
    // start at the same minute, whatever their ends.
    if (ranges.size() < segments.size()) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("Selected period already exists."));
        return false;
    }
    int previousEnd = -1;
    for (auto range = ranges.cbegin(); range != ranges.cend(); ++range) {
        // Touching counts as overlap: a segment starting at 18:00 is refused after one that ends
        // at 18:00. The -1 marks that there is no previous segment yet.
        if (previousEnd >= 0 && range.key() <= previousEnd) {
            RUZAR::KWMessageNotify::AddTextNotification(tr("Time is overlapped between selected periods."));
            return false;
        }
        previousEnd = qMax(previousEnd, range.value());
    }
    return true;
}

// Shows at most one message and stops at the first broken rule. The type mix is tested before the
// counts, so one free and one fixed period report the mix rather than the number. An empty table
// passes.
bool CPeriodSelectWidget::CheckPeriods()
{
    if (!m_chosen) return false;
    const int n = m_chosen->rowCount();
    auto hasType = [this, n](int type) {
        for (int r = 0; r < n; ++r) {
            // Compared as text, so a row without a type gives an empty string and matches no type;
            // toInt would turn it into 0, the fixed type.
            if (m_chosen->index(r, ColumnName).data(PeriodTypeRole).toString() == QString::number(type))
                return true;
        }
        return false;
    };
    if (hasType(kFreePeriod)) {
        if (hasType(0)) {
            RUZAR::KWMessageNotify::AddTextNotification(
                tr("You cannot select two types of attendance period."));
            return false;
        }
        if (n >= 2) {
            RUZAR::KWMessageNotify::AddTextNotification(
                tr("You can select only one free attendance period."));
            return false;
        }
        return true;
    }
    if (n >= 3) {
        RUZAR::KWMessageNotify::AddTextNotification(tr("You can select max two fixed attendance periods."));
        return false;
    }
    if (n < 2) return true;
    return SegmentsOverlapFree(m_chosen->index(0, ColumnName).data(PeriodTimeRole).toString(),
                               m_chosen->index(1, ColumnName).data(PeriodTimeRole).toString());
}

// Sets the day but appends the ids in row order without clearing the list, so the caller passes an
// entry whose periodIds is empty.
void CPeriodSelectWidget::GetData(AccessControlLogical::TempScheduleEntry& entry) const
{
    if (!m_chosen) return;
    entry.day = m_ui->m_pDaySelect->GetDateTime().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    for (int r = 0; r < m_chosen->rowCount(); ++r)
        entry.periodIds.push_back(m_chosen->index(r, ColumnName).data(PeriodIdRole).toString().toStdString());
}

void CPeriodSelectWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Scales the base widths to the table: at a width of 599, (599 - 9) / 295 = 2 gives columns of
    // 220, 220 and 150. The cast rounds down, so the sum never exceeds the width less the slack.
    const double f = (m_ui->m_pPeriodList->width() - kWidthSlack) / kWidthUnits;
    for (int c = 0; c < ColumnCount; ++c)
        m_ui->m_pPeriodList->setColumnWidth(c, static_cast<int>(kWidths[c] * f));
}

}  // namespace Horalux
