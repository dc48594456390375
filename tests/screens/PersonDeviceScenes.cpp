/*
 * Drives the person dialog's fingerprint tab and the rights dialog through their own controls and
 * saves two pictures of each. Both work on the session's demo services, which are checked once
 * before either starts. Within each dialog the second picture builds on the state left by the
 * first, so the steps cannot be reordered freely. Short waits let the event loop finish updates
 * before a picture is taken.
 */
#include "PersonDeviceScenes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "../persons/DepartmentPicker.h"
#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/TreeItemRole.h"
#include "CorvModel/UserModel.h"
#include "PluginHarness.h"
#include "RUZAR/KWTableView.h"
#include "Registry/CResourceRegistry.h"
#include "ScreenShooter.h"
#include "UI/UserManager/ATTRightManager.h"
#include "UI/UserManager/ATTUserDlg.h"
#include "UI/UserManager/ATTUserFingerPrintInfoWidget.h"
#include "WindowDriver.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedDeviceManager.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

namespace {

constexpr int kSettleMs = 100;
// The device that gets ticked in the rights dialog's tree.
constexpr int64_t kAttendanceDevice = 103;

void SaveFingerprintTab(PluginHarness& harness, ScreenShooter& shooter)
{
    HoraluxHost::HostServices* services = harness.Session().Services();
    // Declared before the dialog that receives its address, so it is destroyed after it.
    CorvModel::ACSTreeModelExpand expand(&services->Devices(), &services->AccessControl(),
                                         &services->Alarms(), nullptr);
    Horalux::ATTUserDlg dialog(nullptr);
    dialog.SetPersonInfo(CorvModel::_PERSON(), &services->Users(), &expand, &services->Devices(),
                         &services->AccessControl(), &services->Alarms(), false);
    dialog.findChild<QTabWidget*>(QStringLiteral("tabPersonInfo"))->setCurrentIndex(1);
    dialog.show();
    Horalux::ATTUserFingerPrintInfoWidget* tab = dialog.FingerTab();
    Horalux::ATTUserFingerPrintInfoWidget::WaitTimings fast;
    // Shortens the tab's wait steps to one millisecond; set before the click on BtnAdd, so that
    // this click already runs with it.
    fast.stepMs = 1;
    tab->SetWaitTimings(fast);
    WindowDriver::Click(tab->findChild<QAbstractButton*>(QStringLiteral("BtnAdd")));  // the demo's instrument
    QTest::qWait(kSettleMs);
    shooter.Save(&dialog, QStringLiteral("person-fingerprint-tab"));

    // The enum value serves as the box index, so the entries must keep the enum's order. The kind
    // of reader is chosen before the tree of readers is opened.
    tab->findChild<QComboBox*>(QStringLiteral("cboFingerReader"))
        ->setCurrentIndex(Horalux::ATTUserFingerPrintInfoWidget::Attendance);
    // A press on the reader box's field opens the tree of readers.
    WindowDriver::Click(tab->findChild<QComboBox*>(QStringLiteral("cboReader"))->lineEdit());
    // Opens all branches, since readers below a collapsed node would be absent from the picture.
    tab->findChild<QTreeWidget*>(QStringLiteral("treeWidgetController"))->expandAll();
    QTest::qWait(kSettleMs);
    shooter.Save(&dialog, QStringLiteral("person-fingerprint-readers"));
    dialog.hide();
}

void SaveRightDialog(PluginHarness& harness, ScreenShooter& shooter)
{
    HoraluxHost::HostServices* services = harness.Session().Services();
    Horalux::CResourceRegistry registry;
    registry.AddResource(services->ResourceManager());
    Horalux::ATTRightManager dialog(harness.Workspace());
    dialog.Init(&registry);
    dialog.show();
    // Chooses department 1 before the first picture; the person ticked later comes from the list
    // as it stands after this choice.
    DepartmentPicker::ChooseInBox(&dialog, QStringLiteral("cmbDeptSelect"), 1);
    QTest::qWait(kSettleMs);
    shooter.Save(&dialog, QStringLiteral("person-rights-view"));

    WindowDriver::Click(dialog.findChild<QAbstractButton*>(QStringLiteral("btnEditEnable")));
    auto* table = dialog.findChild<CorvComponent::VaneTableView*>(QStringLiteral("UserTablelist"));
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->GetTableView()->model());
    // The table shows a proxy, but the tick is set on the source model: row 0 is the source's
    // first person, not necessarily the top row on screen. With another model type or an empty
    // list nothing is ticked.
    if (auto* persons = proxy ? qobject_cast<CorvModel::UserModel*>(proxy->sourceModel()) : nullptr)
        if (persons->rowCount() > 0) persons->SetChecked(0, true);
    auto* devices =
        qobject_cast<QStandardItemModel*>(dialog.findChild<QTreeView*>(QStringLiteral("tvDevice"))->model());
    // Only direct children of the first top-level node are searched. An empty tree gives a null
    // group, and the loop then ends at once.
    QStandardItem* group = devices ? devices->item(0) : nullptr;
    for (int row = 0; group && row < group->rowCount(); ++row)
        if (group->child(row)->data(CorvModel::TreeNodeIdRole).toLongLong() == kAttendanceDevice)
            group->child(row)->setCheckState(Qt::Checked);
    QTest::qWait(kSettleMs);
    shooter.Save(&dialog, QStringLiteral("person-rights-edit"));
    dialog.hide();
}

}  // namespace

void SavePersonDeviceScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    // Both scenes use the services without checking them again, so this test has to stay ahead of
    // them.
    if (!harness.Session().Services()) return;
    SaveFingerprintTab(harness, shooter);
    SaveRightDialog(harness, shooter);
}
