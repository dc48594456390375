#include "DepSelectWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "CorvModel/ACSUserDataManager.h"
#include "RUZAR/KWItemDataRole.h"
#include "RUZAR/KWTableView.h"
#include "UI/Widgets/DepTreeWidget.h"

namespace Horalux {

namespace {
constexpr int kDepartmentTree = 1;
constexpr int kNameAlignment = 129;
constexpr int kNameWidth = 175;
constexpr int kBarHeight = 40;
constexpr int kBarMargin = 10;  // pixels between a title bar's edges and its texts and button
constexpr int kTreeMinWidth = 300;
}  // namespace

namespace {
// A named widget of the given height holding a horizontal bar layout without margins.
QHBoxLayout* TitleBar(QWidget* parent, const char* name, QVBoxLayout* into)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(kBarHeight);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(kBarMargin, 0, kBarMargin, 0);
    into->addWidget(bar);
    return layout;
}

QVBoxLayout* Column(QWidget* parent, const char* name, QHBoxLayout* into)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    into->addWidget(column);
    return layout;
}
}  // namespace

DepSelectWidget::DepSelectWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DepSelectWidget"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    QHBoxLayout* top = TitleBar(this, "wgtTop", root);
    auto* title = new QLabel(tr("Select Department"), this);
    title->setObjectName(QStringLiteral("labTopTitle"));
    top->addWidget(title);
    top->addStretch();

    auto* body = new QHBoxLayout;
    root->addLayout(body);
    QVBoxLayout* left = Column(this, "wgtLeftDepTree", body);
    QHBoxLayout* leftTitle = TitleBar(this, "wgtLeftTitle", left);
    auto* department = new QLabel(tr("Department"), this);
    department->setObjectName(QStringLiteral("labLeftTitle"));
    leftTitle->addWidget(department);
    leftTitle->addStretch();
    m_tree = new DepTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("m_pAcsDepTreeWidget"));
    m_tree->setMinimumWidth(kTreeMinWidth);
    left->addWidget(m_tree);

    QVBoxLayout* right = Column(this, "wgtSelectDep", body);
    QHBoxLayout* bar = TitleBar(this, "wgtSelectTitle", right);
    m_count = new QLabel(tr("Selected"), this);
    m_count->setObjectName(QStringLiteral("m_pLabSelect"));
    m_clear = new QPushButton(tr("Clear"), this);
    m_clear->setObjectName(QStringLiteral("m_pBtnClean"));
    bar->addWidget(m_count);
    bar->addStretch();
    bar->addWidget(m_clear);
    auto* tableBox = new QWidget(this);
    tableBox->setObjectName(QStringLiteral("wgtSelectTreeView"));
    auto* tableLayout = new QVBoxLayout(tableBox);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(tableBox);
    auto* table = new RUZAR::KWTableView(tableBox);
    table->setObjectName(QStringLiteral("tbvDepSelect"));
    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHeaderData(0, Qt::Horizontal, tr("Name"), Qt::DisplayRole);
    m_model->setHeaderData(0, Qt::Horizontal, kNameAlignment, Qt::TextAlignmentRole);
    m_model->setHeaderData(0, Qt::Horizontal, kNameWidth, RUZAR::struTreeViewData::HeaderWidthRole);
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableLayout->addWidget(table);
}

void DepSelectWidget::SetUserManager(CorvModel::ACSUserDataManager* manager)
{
    m_manager = manager;
    m_tree->m_bEditing = false;
    m_tree->m_bSearchBar = false;
    m_tree->SetCheckable(false);
    m_tree->Init(manager, kDepartmentTree);
    m_tree->ResetCurrentIndex();
    connect(m_tree, &DepTreeWidget::sgnClickDepItem, this, &DepSelectWidget::OnClickDepItem,
            Qt::UniqueConnection);
    connect(m_clear, &QPushButton::clicked, this, &DepSelectWidget::OnSelectDepartClearClick,
            Qt::UniqueConnection);
}

void DepSelectWidget::GetSelectedDepartments(std::vector<std::string>& out) const
{
    for (const auto& chosen : m_chosen) out.push_back(std::to_string(chosen.first));
}

void DepSelectWidget::OnClickDepItem(ulong uDepID)
{
    CorvModel::_DepartmentnodeInfo node;
    if (m_manager) m_manager->GetDepartmentByDepID(static_cast<uint32_t>(uDepID), node);
    m_chosen[static_cast<uint32_t>(uDepID)] = node;
    Rebuild();
}

void DepSelectWidget::OnSelectDepartClearClick()
{
    if (m_chosen.empty()) return;
    m_chosen.clear();
    Rebuild();
}

void DepSelectWidget::Rebuild()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const auto& chosen : m_chosen) {
        auto* item =
            new QStandardItem(m_manager ? m_manager->ChangeDepStuToString(chosen.second) : QString());
        item->setEditable(false);
        item->setToolTip(item->text());  // a deep department's path is elided in the narrow list
        m_model->appendRow(item);
    }
    m_count->setText(tr("Selected") + QLatin1Char('(') + QString::number(m_chosen.size()) + QLatin1Char(')'));
}

}  // namespace Horalux
