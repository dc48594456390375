/*
 * Wraps the department tree widget in a fixed-width pane. The constructor builds, styles and loads
 * the tree and passes its click signal on; each showing then loads it again with the manager kept
 * from construction.
 */
#include "AttendanceDepTree.h"

#include <QGridLayout>

#include "RUZAR/KWSkin.h"
#include "UI/Widgets/DepTreeWidget.h"

namespace Horalux {

namespace {
constexpr int kDepartmentTree = 1;
constexpr int kDefaultHeight = 457;
}  // namespace

AttendanceDepTree::AttendanceDepTree(CorvModel::ACSUserDataManager* manager, QWidget* parent)
    : QWidget(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("AttendanceDepTree"));
    setWindowTitle(tr("Form"));
    resize(kWidth, kDefaultHeight);
    // Only the width is pinned; the height starts at kDefaultHeight and can still be changed by a
    // resize.
    setFixedWidth(kWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new DepTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("m_pAcsDepTreeWidget"));
    m_tree->setFixedWidth(kWidth);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->addWidget(m_tree, 0, 0);
    m_tree->m_bEditing = false;
    m_tree->m_bSearchBar = false;
    m_tree->setStyleSheet(StyleFor(RUZAR::GetSkinVersion()));
    m_tree->Init(manager, kDepartmentTree);
    m_tree->ResetCurrentIndex();
    connect(m_tree, &DepTreeWidget::sgnClickDepItem, this, &AttendanceDepTree::SignalClickDepItem);
}

// Matches a part of the name in any case, so "MyWHITE2" gives the light sheet, and an empty or
// unknown name gives the dark one.
QString AttendanceDepTree::StyleFor(const QString& skin)
{
    if (skin.contains(QLatin1String("White"), Qt::CaseInsensitive))
        return QStringLiteral(
            "QWidget#wgtBk{background-color: #f6f6f6;};QWidget#treeDepartment{border: solid 1px #cccccc;}");
    return QStringLiteral(
        "QWidget#wgtBk{background-color: #35393e;};QWidget#treeDepartment{border: solid 1px #232629;}");
}

void AttendanceDepTree::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_tree->Init(m_manager, kDepartmentTree);
    m_tree->ResetCurrentIndex();
}

}  // namespace Horalux
