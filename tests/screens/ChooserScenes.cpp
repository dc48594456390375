#include "ChooserScenes.h"

#include <QObject>
#include <QTest>
#include <vector>

#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/CommonFun.h"
#include "PluginHarness.h"
#include "ScreenShooter.h"
#include "UI/Report/CReportInputDialog.h"
#include "UI/Schedule/DepSelectWidget.h"

namespace {

constexpr uint32_t kCompany = 1;
constexpr int kChooserWidth = 637;
constexpr int kChooserHeight = 467;
constexpr int kPreviewPages = 12;

// The chooser as the temporary shift panel holds it, with two departments chosen: the company's
// sub-departments have the long path texts.
void SaveDepartmentChooser(PluginHarness& harness, ScreenShooter& shooter)
{
    Horalux::DepSelectWidget chooser;
    Lumenkit::CommonFun::SetStyleSheet(&chooser, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
    chooser.resize(kChooserWidth, kChooserHeight);
    chooser.SetUserManager(harness.Users());
    std::vector<uint32_t> children;
    harness.Users()->GetChildDepIDByDepID(kCompany, children);
    chooser.OnClickDepItem(kCompany);
    for (size_t i = 0; i < children.size() && i < 2; ++i) chooser.OnClickDepItem(children[i]);
    chooser.show();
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
