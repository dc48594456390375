#include "ChooserScenes.h"

#include <QObject>
#include <QStandardItem>
#include <QTest>
#include <vector>

#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/DepTreeModel.h"
#include "CorvModel/DepTreeProxyModel.h"
#include "Lumenkit/CommonFun.h"
#include "PluginHarness.h"
#include "ScreenShooter.h"
#include "UI/Report/CReportInputDialog.h"
#include "UI/Schedule/DepSelectWidget.h"
#include "UI/Widgets/DepTreeWidget.h"
#include "WindowDriver.h"

namespace {

constexpr uint32_t kCompany = 1;
constexpr int kChooserWidth = 637;
constexpr int kChooserHeight = 467;
constexpr int kPreviewPages = 12;

// A click on the department's row in the chooser's tree.
bool ClickDepartment(Horalux::DepTreeWidget* tree, uint32_t id)
{
    QStandardItem* item = tree ? tree->TreeModel()->GetItem(id) : nullptr;
    if (!item) return WindowDriver::Fail(QStringLiteral("the chooser shows no department %1").arg(id));
    return WindowDriver::ClickCell(tree->View(), tree->FilterModel()->mapFromSource(item->index()));
}

// The chooser as the temporary shift panel holds it, with the company and two of its departments
// chosen (the company last, so that it stays the current row): the sub-departments have the long
// path texts.
void SaveDepartmentChooser(PluginHarness& harness, ScreenShooter& shooter)
{
    Horalux::DepSelectWidget chooser;
    Lumenkit::CommonFun::SetStyleSheet(&chooser, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
    chooser.resize(kChooserWidth, kChooserHeight);
    chooser.SetUserManager(harness.Users());
    std::vector<uint32_t> children;
    harness.Users()->GetChildDepIDByDepID(kCompany, children);
    if (!WindowDriver::Show(&chooser)) return;
    auto* tree = chooser.findChild<Horalux::DepTreeWidget*>(QStringLiteral("m_pAcsDepTreeWidget"));
    for (size_t i = 0; i < children.size() && i < 2; ++i) ClickDepartment(tree, children[i]);
    ClickDepartment(tree, kCompany);
    shooter.Save(&chooser, QStringLiteral("dep-select-widget"));
}

}  // namespace

void SaveChooserScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    if (harness.Users()) SaveDepartmentChooser(harness, shooter);
    shooter.SaveDialog(QStringLiteral("dialog-report-go-to-page"), [&harness] {
        Horalux::CReportInputDialog::GetInt(harness.Workspace(), QObject::tr("Go to page"),
                                            QObject::tr("Page number"), 1, 1, kPreviewPages, 1, nullptr,
                                            Qt::WindowFlags());
    });
}
