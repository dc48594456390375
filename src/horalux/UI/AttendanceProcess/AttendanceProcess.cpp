/*
 * Connects the person tree and the calendar on the left with the record table on the right. The
 * constructor prepares the controls, but searches find nothing until Init has passed the registry
 * on, because the table takes its data source from there. A click on the search button or showing
 * the page gathers the ticked persons and the date range and gives them to the table, which does
 * the query and the paging. In the other direction the table's enable signal locks and unlocks the
 * tree.
 */
#include "AttendanceProcess.h"

#include <QDateTime>
#include <QStandardItem>

#include "CorvModel/TreeItemRole.h"
#include "ProcessDataTable.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/OwnStyleSheet.h"
#include "kwl/Clock.h"
#include "ui_AttendanceProcess.h"

namespace Horalux {

namespace {
constexpr int kPersonNode = 1;
constexpr int kTableMargin = 20;
}  // namespace

AttendanceProcess::AttendanceProcess(QWidget* parent) : QWidget(parent), ui(new Ui::AttendanceProcess)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("AttendanceProcess"));
    ui->m_pProcessTable->setObjectName(QStringLiteral("ProcessDataTable"));
    InitControls();
    OwnStyleSheet::Apply(this);
}

AttendanceProcess::~AttendanceProcess()
{
    // The table is a child widget and is destroyed after ui has been deleted. Without this a late
    // signal from it could reach OnEnableControl, which reads ui.
    disconnect(m_enableConnection);
    delete ui;
}

ProcessDataTable* AttendanceProcess::Table() const
{
    return ui->m_pProcessTable;
}

void AttendanceProcess::InitControls()
{
    ui->m_pCalendar->SetRestrcitDateRange(kMaxRangeDays);
    const QDateTime today = QDateTime::fromString(kwl::Clock::Today().toString(QStringLiteral("yyyy-MM-dd")),
                                                  QStringLiteral("yyyy-MM-dd"));
    // Fifteen days on both sides of today make 31 calendar days, exactly the limit set above: on
    // 16 March the range runs from 1 March 00:00:00 to 31 March 23:59:59. Raising
    // kDefaultHalfRangeDays needs a larger kMaxRangeDays.
    ui->m_pCalendar->SetSelDate(today.addDays(-kDefaultHalfRangeDays),
                                QDateTime(today.date().addDays(kDefaultHalfRangeDays), QTime(23, 59, 59)));
    ui->m_tablecombox->addItem(tr("Exception"));
    ui->m_tablecombox->addItem(tr("LeaveBusinessTrip"));
    ui->m_tablecombox->setCurrentIndex(0);
    ui->m_tablecombox->hide();
    connect(ui->m_pAcsDepTreeWidget, &DepTreeWidget::sgnClickDepItem, this,
            &AttendanceProcess::OnClickDepItem, Qt::UniqueConnection);
}

void AttendanceProcess::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    Table()->Init(registry);
    // A null registry is accepted: the tree then gets no user data and the table keeps an empty
    // list.
    InitDepTree(registry ? registry->GetUserDataManager() : nullptr);
    m_enableConnection =
        connect(Table(), &ProcessDataTable::signalEnableControl, this, &AttendanceProcess::OnEnableControl);
}

void AttendanceProcess::ClearResourceRegistry()
{
    m_registry = nullptr;
    Table()->ClearResourceRegistry();
}

void AttendanceProcess::InitDepTree(CorvModel::ACSUserDataManager* users)
{
    DepTreeWidget* tree = ui->m_pAcsDepTreeWidget;
    tree->m_bEditing = false;
    tree->m_bSearchBar = true;
    tree->Init(users, DepTreeWidget::PlainTree);
    tree->ResetCurrentIndex();
    tree->SetCheckable(true);
    tree->EnablePersonShow(true);
    tree->SetDefaultCheck(Qt::Checked);
    // InitControls has already made this connection; UniqueConnection keeps the slot from running
    // twice per click, and lets InitDepTree be called again.
    connect(tree, &DepTreeWidget::sgnClickDepItem, this, &AttendanceProcess::OnClickDepItem,
            Qt::UniqueConnection);
    connect(ui->m_pBtnSearch, &QPushButton::clicked, this, &AttendanceProcess::OnSearchClick,
            Qt::UniqueConnection);
    connect(ui->m_tablecombox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttendanceProcess::OnIndexChanged, Qt::UniqueConnection);
    ui->m_tablecombox->hide();
}

void AttendanceProcess::OnClickDepItem(ulong) {}

void AttendanceProcess::OnIndexChanged(int) {}

void AttendanceProcess::OnSearchClick()
{
    QDateTime begin;
    QDateTime end;
    ui->m_pCalendar->DateTimeRange(begin, end);
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // The way through text cuts both ends to whole seconds and reads them as local time, so
    // 23:59:59.999 becomes 23:59:59.000.
    const int64_t from = QDateTime::fromString(begin.toString(format), format).toMSecsSinceEpoch();
    const int64_t to = QDateTime::fromString(end.toString(format), format).toMSecsSinceEpoch();
    QList<QStandardItem*> items;
    ui->m_pAcsDepTreeWidget->GetCheckedItems(items);
    std::vector<int64_t> persons;
    for (const QStandardItem* item : items) {
        // Ticked departments are in the list as well; their ids must not be mixed with person ids.
        // If no person is left, the table still gets the empty list and clears itself.
        if (item->data(CorvModel::TreeNodeTypeRole).toInt() == kPersonNode)
            persons.push_back(item->data(CorvModel::TreeNodeIdRole).toLongLong());
    }
    Table()->Search(persons, from, to);
}

void AttendanceProcess::OnEnableControl(bool bOperate)
{
    ui->wgtLeftDepTree->setEnabled(bOperate);
}

void AttendanceProcess::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Table()->setFixedHeight(height());
    // The table is sized by hand beside the tree: a page 1200 wide with a tree of 260 leaves 920.
    // In a very narrow window the difference turns negative, which is no valid width, hence the 0.
    Table()->setFixedWidth(std::max(0, width() - ui->wgtLeftDepTree->width() - kTableMargin));
}

void AttendanceProcess::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tree is notified before the search because the search reads its ticked items. Every
    // showing queries again and returns the table to page 1.
    ui->m_pAcsDepTreeWidget->OnDepPersonChange(0);
    OnSearchClick();
}

}  // namespace Horalux
