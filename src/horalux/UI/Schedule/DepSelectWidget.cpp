#include "DepSelectWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>

#include "CorvModel/ACSUserDataManager.h"
#include "DepTreeWidget.h"
#include "RUZAR/KWItemDataRole.h"
#include "RUZAR/KWTableView.h"

namespace Horalux {

namespace {
constexpr int kDepartmentTree = 1;
constexpr int kNameAlignment = 129;
constexpr int kNameWidth = 175;
constexpr int kBarHeight = 40;
constexpr int kTreeMinWidth = 300;
}  // namespace

DepSelectWidget::DepSelectWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DepSelectWidget"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Select Department"), this);
    title->setObjectName(QStringLiteral("labTopTitle"));
    title->setFixedHeight(kBarHeight);
    root->addWidget(title);
    auto* body = new QHBoxLayout;
    root->addLayout(body);
    m_tree = new DepTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("m_pAcsDepTreeWidget"));
    m_tree->setMinimumWidth(kTreeMinWidth);
    body->addWidget(m_tree);
    auto* right = new QVBoxLayout;
    body->addLayout(right);
    auto* bar = new QHBoxLayout;
    m_count = new QLabel(tr("Selected"), this);
    m_count->setObjectName(QStringLiteral("m_pLabSelect"));
    m_clear = new QPushButton(tr("Clear"), this);
    m_clear->setObjectName(QStringLiteral("m_pBtnClean"));
    bar->addWidget(m_count);
    bar->addStretch();
    bar->addWidget(m_clear);
    right->addLayout(bar);
    auto* table = new RUZAR::KWTableView(this);
    table->setObjectName(QStringLiteral("tbvDepSelect"));
    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHeaderData(0, Qt::Horizontal, tr("Name"), Qt::DisplayRole);
    m_model->setHeaderData(0, Qt::Horizontal, kNameAlignment, Qt::TextAlignmentRole);
    m_model->setHeaderData(0, Qt::Horizontal, kNameWidth, RUZAR::struTreeViewData::HeaderWidthRole);
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    right->addWidget(table);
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
        m_model->appendRow(item);
    }
    m_count->setText(tr("Selected") + QLatin1Char('(') + QString::number(m_chosen.size()) + QLatin1Char(')'));
}

}  // namespace Horalux
