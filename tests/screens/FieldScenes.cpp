#include "FieldScenes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>
#include <vector>

#include "CorvModel/ACSUserDataManager.h"
#include "PluginHarness.h"
#include "ScreenShooter.h"
#include "WindowDriver.h"

namespace {

constexpr int kSchedulePage = 2;
constexpr int kProcessingPage = 3;
constexpr int kHolidayPage = 6;
constexpr uint32_t kCompany = 1;
constexpr int kNodeIdRole = 1057;

// Opens the pop-up of the page's date field of that name with a click; the shooter saves it. The
// holiday page's field takes clicks while a holiday is being typed: "Add" comes first there.
void SaveDatePopup(PluginHarness& harness, ScreenShooter& shooter, int page, const char* field,
                   const QString& name)
{
    harness.ShowPage(page);
    if (page == kHolidayPage) WindowDriver::ClickChild(harness.Page(page), QStringLiteral("m_btnAdd"));
    QWidget* widget = WindowDriver::VisibleChild(harness.Page(page), QString::fromLatin1(field));
    shooter.SaveDialog(name, [widget, field] { WindowDriver::Click(widget, field); });
}

// The schedule page after a click on the company's first department in the picker's drop-down.
void SaveChosenDepartment(PluginHarness& harness, ScreenShooter& shooter)
{
    std::vector<uint32_t> children;
    harness.Users()->GetChildDepIDByDepID(kCompany, children);
    if (children.empty()) return;
    harness.ShowPage(kSchedulePage);
    QWidget* picker = harness.Page(kSchedulePage)->findChild<QWidget*>(QStringLiteral("cmbDeptSelect"));
    auto* combo = picker ? picker->findChild<QComboBox*>() : nullptr;
    QWidget* field = combo ? combo->lineEdit() : nullptr;
    if (!WindowDriver::Click(field, "the department field")) return;
    auto* tree = picker->findChild<QTreeView*>(QStringLiteral("treeDepartment"));
    const QModelIndex department =
        tree ? WindowDriver::FindData(tree->model(), qlonglong(children.front()), kNodeIdRole)
             : QModelIndex();
    if (!WindowDriver::ClickCell(tree, department)) return;
    shooter.Save(harness.Workspace(), QStringLiteral("schedule-department-chosen"));
}

}  // namespace

void SaveFieldScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    SaveDatePopup(harness, shooter, kHolidayPage, "dtHolidayStart", QStringLiteral("holiday-date-popup"));
    SaveDatePopup(harness, shooter, kProcessingPage, "m_pCalendar", QStringLiteral("processing-range-popup"));
    if (harness.Users()) SaveChosenDepartment(harness, shooter);
}
