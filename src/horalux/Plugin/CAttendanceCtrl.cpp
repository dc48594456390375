/*
 * Builds the workspace and keeps its navigation bar and page stack on one shared index, so the
 * page order, the item order and the Page values must stay in step. Navigation clicks, host
 * commands and the query page's request all end in a switch of both. The registry is borrowed: the
 * pages get it once during construction, and ClearResourceRegistry has to take it back before its
 * owner deletes it, since the workspace may live longer. The SDK registration is undone in the
 * destructor through a pointer kept for that purpose.
 */
#include "CAttendanceCtrl.h"

#include <QIcon>
#include <QResizeEvent>

#include "CAttendSystemManager.h"
#include "KWPluginAPI/HostCommandEvent.h"
#include "KWPluginAPI/IVaneManager.h"
#include "Lumenkit/CNavigationBarCtrl.h"
#include "Lumenkit/CommonFun.h"
#include "Registry/CResourceRegistry.h"
#include "Registry/IRegistryClient.h"
#include "Toleron/QSystem.h"
#include "UI/AttendanceProcess/AttendanceProcess.h"
#include "UI/AttendanceQuery/AttendanceQuery.h"
#include "UI/Class/AttClassListMaintenance.h"
#include "UI/Configuration/AttConfiguration.h"
#include "UI/CustomEvent/AttCustomEventMaintenance.h"
#include "UI/Holiday/AttHolidayListMaintenance.h"
#include "UI/Period/AttPeriodListMaintenance.h"
#include "UI/Report/AttendanceReport.h"
#include "UI/Schedule/AttendanceSchedule.h"
#include "UI/UserManager/AttUserManagerWidget.h"
#include "WheelFocusFilter.h"
#include "ui_CAttendanceCtrl.h"

namespace Horalux {

namespace {
constexpr int kSdkModuleKind = 7;
// Same value as PageQuery, so customEvent cannot list both: a duplicate case label would not
// compile.
constexpr unsigned kCommandStatistics = 4;
constexpr unsigned kCommandWindowRecord = 106;
constexpr int64_t kOpenManualRecord = 501;
constexpr int kRecoverModeAnswered = 4;
constexpr int32_t kWindowRecordType = 13;
constexpr int kHolidayPageAfterSetup = 6;

// The text is only marked for translation here and translated when the item is added. The icon is
// the stem of three picture names: "Holiday" stands for Holiday-n.png, Holiday-h.png and
// Holiday-p.png.
struct NavigationItem {
    const char* text;
    const char* icon;
};

// Item N shows stack page N; pages 8 and 9 have no item.
const NavigationItem kNavigationItems[] = {
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Attendance Period"), "AttendancePeriod"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Attendance Classes"), "AttendanceShift"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Shift Schedule"), "PersonShiftManager"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Attendance Process"), "PersonShiftProcess"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Statistics"), "AttendanceCalculate"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Attendance Report"), "AttendanceReport"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Holiday setting"), "Holiday"},
    {QT_TRANSLATE_NOOP("Horalux::CAttendanceCtrl", "Attendance configuration"), "AttendanceConfig"},
};

// Folder and name are joined without a separator, so the folder has to end with one.
QIcon NavigationIcon(const QString& folder, const QString& name)
{
    QIcon icon;
    icon.addPixmap(QPixmap(folder + name + QStringLiteral("-n.png")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(folder + name + QStringLiteral("-h.png")), QIcon::Active, QIcon::Off);
    icon.addPixmap(QPixmap(folder + name + QStringLiteral("-p.png")), QIcon::Selected, QIcon::Off);
    return icon;
}

template <typename Page>
void ClearPageRegistry(Page* page)
{
    // A cross-cast from the page's own class to the interface: a page that does not implement it,
    // or a null page, is passed over.
    if (auto* client = dynamic_cast<IRegistryClient*>(page)) client->ClearResourceRegistry();
}
}  // namespace

CAttendanceCtrl::CAttendanceCtrl(CResourceRegistry* registry, QWidget* parent)
    : QWidget(parent), m_ui(new Ui::CAttendanceCtrl), m_registry(registry)
{
    // Before the pages, so that their combo and spin boxes are polished with the filter in place.
    new WheelFocusFilter(this);
    m_ui->setupUi(this);
    BuildPages();
    m_ui->TabList->SetShadeWidgetParent(this);
    m_ui->TabList->SetAutoType(true);
    AddNavigationItems();
    // Called directly because the bar is connected only below; it also replaces the page
    // BuildPages left selected.
    OnToolListCurrentIndexChanged(PagePeriod);
    connect(m_ui->TabList, &Lumenkit::CNavigationBarCtrl::SignalClickedItem, this,
            &CAttendanceCtrl::OnToolListCurrentIndexChanged);
    connect(m_queryPage, &AttendanceQuery::sgnGotoAttPoint, this, &CAttendanceCtrl::OnGotoATDPoint);

    Brisolo::Vistrel::GetInstance()->RegisterCallbackFun(&CAttendanceCtrl::TerminalCallback, this);
    InitPages();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"),
                                       QStringLiteral("AttendanceCtrl.css"), QStringLiteral("Horalux"));
    // The configured initial page is kept but selects nothing: the window opens on page 0.
    m_initialPage = (new CAttendSystemManager(this))->GetInitialPage();
    RegisterSdkCallback();
}

CAttendanceCtrl::~CAttendanceCtrl()
{
    // The module pointer is used rather than the registry, which ClearResourceRegistry may already
    // have set to null. The function and the user pointer must be the pair that was registered, or
    // the SDK would go on calling with a destroyed workspace.
    if (m_sdkModule) {
        m_sdkModule->UnregisterCallback(&CAttendanceCtrl::SdkMessageCallback, this);
        m_sdkModule = nullptr;
    }
    Brisolo::Vistrel::UnInstance();
    delete m_ui;
}

// Pages are built without a parent and handed to the stack, which owns them.
void CAttendanceCtrl::BuildPages()
{
    // Each call appends to the stack, so the order of the calls fixes the indexes: the query page
    // is added fifth and gets 4, the value of PageQuery. A page inserted in between would shift
    // those after it away from their Page values and navigation items.
    const auto add = [this](QWidget* page, const char* objectName) {
        page->setObjectName(QString::fromLatin1(objectName));
        m_ui->stackedWidget->addWidget(page);
    };
    add(m_periodPage = new AttPeriodListMaintenance(), "pAttendanceSetTime");
    add(m_classPage = new AttClassListMaintenance(), "pAttendanceSetClass");
    add(m_schedulePage = new AttendanceSchedule(), "pAttendancSchedule");
    add(m_processPage = new AttendanceProcess(), "pAttendancProcess");
    add(m_queryPage = new AttendanceQuery(), "pAttendanceQuery");
    add(m_reportPage = new AttendanceReport(), "pAttendanceReport");
    add(m_holidayPage = new AttHolidayListMaintenance(), "pAttendanceSetHoliday");
    add(m_configurationPage = new AttConfiguration(), "pAttendanceConfiguration");
    add(m_customEventPage = new AttCustomEventMaintenance(), "pAttendanceCustomEvent");
    add(m_userManagerPage = new AttUserManagerWidget(), "pAttendanceUserManger");
    // Holds only during construction, until the constructor selects page 0.
    m_ui->stackedWidget->setCurrentIndex(kHolidayPageAfterSetup);
}

void CAttendanceCtrl::AddNavigationItems()
{
    const QString folder = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"), QString());
    int index = 0;
    // The index counts along with the table: the first entry gets 0 (PagePeriod), the eighth 7
    // (PageConfiguration).
    for (const NavigationItem& item : kNavigationItems) {
        m_ui->TabList->AddItem(index, NavigationIcon(folder, QString::fromLatin1(item.icon)), tr(item.text));
        ++index;
    }
}

// The person manager first, then the others in the order their dependencies need.
void CAttendanceCtrl::InitPages()
{
    m_userManagerPage->Init(m_registry);
    m_schedulePage->Init(m_registry);
    m_classPage->Init(m_registry);
    m_holidayPage->Init(m_registry);
    m_periodPage->Init(m_registry);
    m_queryPage->Init(m_registry);
    m_reportPage->Init(m_registry);
    m_configurationPage->Init(m_registry);
    m_processPage->Init(m_registry);
    m_userManagerPage->RefreshPersonTable();
}

void CAttendanceCtrl::RegisterSdkCallback()
{
    // Without a registry, SDK manager or module, m_sdkModule stays null and the destructor has
    // nothing to undo. This runs once, from the constructor, so a registry set later does not
    // register the callback.
    if (!m_registry) return;
    ITKLSDKManager* sdk = m_registry->GetSdkManager();
    if (!sdk) return;
    m_sdkModule = sdk->GetFuncBase(kSdkModuleKind);
    if (m_sdkModule) m_sdkModule->RegisterCallback(&CAttendanceCtrl::SdkMessageCallback, this);
}

void CAttendanceCtrl::SetResourceRegistry(CResourceRegistry* registry)
{
    // Null is ignored, so this call cannot drop the registry. A new one replaces only the pointer
    // kept here; the pages stay with what InitPages gave them.
    if (registry) m_registry = registry;
}

void CAttendanceCtrl::ClearResourceRegistry()
{
    // m_sdkModule is left set, because the destructor still needs it to unregister. The custom
    // event page is not in the list: InitPages gives it no registry.
    m_registry = nullptr;
    ClearPageRegistry(m_periodPage);
    ClearPageRegistry(m_classPage);
    ClearPageRegistry(m_schedulePage);
    ClearPageRegistry(m_processPage);
    ClearPageRegistry(m_queryPage);
    ClearPageRegistry(m_reportPage);
    ClearPageRegistry(m_holidayPage);
    ClearPageRegistry(m_configurationPage);
    ClearPageRegistry(m_userManagerPage);
}

void CAttendanceCtrl::OnToolListCurrentIndexChanged(int iIndex)
{
    m_ui->TabList->SetCurrentIndex(iIndex);
    m_ui->stackedWidget->setCurrentIndex(iIndex);
}

void CAttendanceCtrl::OnUpdateATDPoint() {}

void CAttendanceCtrl::OnGotoATDPoint()
{
    // The workspace switches to the configuration page first, then that page to its own sub-page
    // 0.
    OnToolListCurrentIndexChanged(PageConfiguration);
    m_configurationPage->ShowPage(0);
}

void CAttendanceCtrl::customEvent(QEvent* event)
{
    // The static_cast below rests on this test, as an event of another type need not be a
    // HostCommandEvent.
    if (event->type() != HostCommandEvent::kType) return;
    auto* command = static_cast<HostCommandEvent*>(event);
    // Page commands carry the page index itself, but 6 to 9 match no label and change nothing. As
    // unsigned, -1 becomes 4294967295 and ends in the default branch.
    switch (static_cast<unsigned>(command->command)) {
        case PagePeriod:
        case PageClass:
        case PageSchedule:
        case PageProcess:
        case PageReport:
            OnToolListCurrentIndexChanged(command->command);
            break;
        case kCommandStatistics:
            m_ui->stackedWidget->setCurrentIndex(PageQuery);
            m_ui->TabList->SetCurrentIndex(PageQuery);
            // Command 4 with parameter 501 shows the query page and then runs its manual-draw
            // handler as if the button had been clicked; with another parameter it only shows the
            // page.
            if (command->parameter == kOpenManualRecord) m_queryPage->OnBtnManualDrawClicked();
            break;
        case kCommandWindowRecord:
            AnswerWindowRecord(command->parameter, command->reply);
            break;
        default:
            break;  // other commands, negative ones included, are ignored
    }
}

void CAttendanceCtrl::AnswerWindowRecord(int64_t parameter, void* replySlot)
{
    auto** reply = static_cast<QRecoverSubWndBase**>(replySlot);
    // On this return the caller's slot is left untouched, so its earlier value remains.
    if (!reply || Toleron::QSystem::GetInstance()->RecoverWindowMode() != kRecoverModeAnswered) return;
    auto* record = new QRecoverSubWndBase;
    record->type = kWindowRecordType;
    record->parameter = static_cast<int32_t>(parameter);
    record->name = QByteArrayLiteral("QRecoverSubWndBase");
    // isHidden tells whether the workspace itself is hidden: one that is merely inside a hidden
    // parent is still recorded as visible.
    record->visible = !isHidden();
    *reply = record;
}

void CAttendanceCtrl::resizeEvent(QResizeEvent* event)
{
    m_ui->TabList->SizeChange();
    QWidget::resizeEvent(event);
}

void CAttendanceCtrl::TerminalCallback(Brisolo::CallBackType, void*, void*) {}

int CAttendanceCtrl::SdkMessageCallback(void*, const TklSdk::TKLSDKCBMessage* message, void* user)
{
    // No message is acted on: the result is 0 when both pointers are present and -1 when either is
    // null.
    return (!message || !user) ? -1 : 0;
}

}  // namespace Horalux
