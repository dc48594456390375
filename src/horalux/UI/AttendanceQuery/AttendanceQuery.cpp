/*
 * Turns the form into a query on the GUI thread, has a pooled job run the current page's view with
 * it, and then feeds the results to that same view. Result views are built on first selection and
 * take the place of the stack's placeholder pages, so tab ids, stack indexes and the view table
 * have to share one order. The constructor leaves a usable page without data sources; Init must
 * follow to hand the engine and the department popup theirs. Import and exception jobs work alike:
 * the input is held ready before the wait dialog starts the worker, and the worker reports back
 * through members or signals.
 */
#include "AttendanceQuery.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontInfo>
#include <QIntValidator>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "CImportChoiceDlg.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "Engine/AttendanceCalculator.h"
#include "Lumenkit/CIniFile.h"
#include "Lumenkit/CommonFun.h"
#include "ManualDrawDlgEx.h"
#include "PersonAttendanceDayOff.h"
#include "PersonAttendanceDetails.h"
#include "PersonAttendanceExpection.h"
#include "PersonAttendanceFirstLast.h"
#include "PersonAttendanceLeave.h"
#include "PersonAttendanceOverWork.h"
#include "PersonAttendanceRecord.h"
#include "PersonAttendanceStatistics.h"
#include "PunchRecordImport.h"
#include "QueryDepartmentPopup.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Common/DepartmentPathText.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "UI/Dialogs/ProcessShiftWidget.h"
#include "UI/Widgets/QDevNameComboBox.h"
#include "kwl/Clock.h"
#include "ui_AttendanceQuery.h"

namespace Horalux {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kNormalConfig = QStringLiteral("NormalConfig");
const QString kLimitedMinutesKey = QStringLiteral("LimitedMinutes");
constexpr int kChineseLanguage = 2;
constexpr int kMinMinutes = 1;
constexpr int kMaxMinutes = 30;
constexpr int kButtonGap = 9;
// The date field's parts beside its text: left and right margins, spacing and the arrow button.
constexpr int kRangeFieldChrome = 8 + 2 + 2 + 22;
// FitRangeText stops shrinking here, even if the sample is still too wide.
constexpr int kMinRangeTextPixels = 9;
// Indexes of the two entries InitWidgets adds to the department combo, in that order.
constexpr int kModeAll = 0;
constexpr int kModeDepartment = 1;
constexpr int kPopupOffsetX = 5;
constexpr int kPopupOffsetY = 28;
const QSize kPopupSize(190, 300);
const QRect kFilterGeometry(640, 40, 120, 24);
const QColor kTabLineColor(77, 82, 89);
// The exec() result of the exception form that lets the job start; other results end the handler.
constexpr int kFormConfirmed = 1;

// The address of a constructor cannot be taken, so this wraps it in a function of the one type the
// table below can hold.
template <class View>
ResultViewBase* MakeView(QWidget* parent)
{
    return new View(parent);
}

// The view of each result page, in AttendanceQueryPage order. A new view is added here and
// nowhere else on this page: the view itself carries its query steps and what it is fed.
using ViewMaker = ResultViewBase* (*)(QWidget* parent);
// EnsureView indexes this by page without a null test, so an entry left out would be called as a
// null pointer, and a swapped pair would open the wrong view under a tab.
constexpr ViewMaker kViewMakers[AttendanceQuery::kPageCount] = {
    &MakeView<PersonAttendanceRecord>,     &MakeView<PersonAttendanceDetails>,
    &MakeView<PersonAttendanceStatistics>, &MakeView<PersonAttendanceOverWork>,
    &MakeView<PersonAttendanceExpection>,  &MakeView<PersonAttendanceLeave>,
    &MakeView<PersonAttendanceDayOff>,     &MakeView<PersonAttendanceFirstLast>};

// Reading the minutes in ReadSettings and writing them in eventFilter both resolve the path here,
// so they meet in the same file.
QString ConfigFile(const char* name)
{
    return CorvModel::GetConfigPath::instance()->GetAbsolutePath(QString::fromLatin1(name));
}
}  // namespace

// setupUi comes first because the later steps reach the controls through m_ui. Afterwards the
// punch record page is selected, but m_users and m_depPopup stay null until Init.
AttendanceQuery::AttendanceQuery(QWidget* parent) : QWidget(parent), m_ui(new ::Ui::AttendanceQuery)
{
    m_ui->setupUi(this);
    InitWidgets();
    SetDefaultRange();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

// The dialog and the popup are deleted ahead of QWidget's own child cleanup; a deleted child
// leaves its parent's list, so neither is freed twice. m_ui is no QObject and has to be deleted by
// hand.
AttendanceQuery::~AttendanceQuery()
{
    delete m_manualDraw;
    delete m_depPopup;
    delete m_ui;
}

// May run again with another registry: the popup is given the user manager at construction, so it
// is deleted and rebuilt. A null registry is passed on as null sources.
void AttendanceQuery::Init(CResourceRegistry* registry)
{
    m_registry = registry;
    m_users = registry ? registry->GetUserDataManager() : nullptr;
    delete m_depPopup;
    m_depPopup = new QueryDepartmentPopup(m_users, this);
    m_engine->Init(registry ? registry->GetAccessControl() : nullptr, m_users,
                   registry ? registry->GetDeviceManager() : nullptr);
    m_depPopup->hide();
    // Qt::Popup makes it a window of its own that closes on a click outside, which is why it is
    // later moved in global coordinates.
    m_depPopup->setWindowFlags(Qt::Popup);
    connect(m_depPopup, &QueryDepartmentPopup::SignalClickDepItem, this,
            &AttendanceQuery::OnClickDepTreeItem);
}

// Drops the borrowed pointers. From then on BuildQueryParam takes typed text for a name, and
// ImportDispatcher returns at once.
void AttendanceQuery::ClearResourceRegistry()
{
    m_registry = nullptr;
    m_users = nullptr;
}

// The order matters: ReadSettings supplies the minutes shown below, and the filter combo and the
// tab group must exist before the first page is selected.
void AttendanceQuery::InitWidgets()
{
    ReadSettings();
    InitExceptionFilter();
    connect(m_ui->btnManualDraw, &QPushButton::clicked, this, &AttendanceQuery::OnBtnManualDrawClicked);
    InitPageButtons();
    m_ui->m_LineMin->setText(QString::number(m_limitedMinutes));
    m_ui->m_LineMin->setValidator(new QIntValidator(kMinMinutes, kMaxMinutes, m_ui->m_LineMin));
    m_ui->m_LineMin->installEventFilter(this);
    // Editable so that setEditText can show a department path that is not one of the two entries.
    m_ui->m_cmbDepart->setEditable(true);
    m_ui->m_cmbDepart->addItem(tr("All"));
    m_ui->m_cmbDepart->addItem(tr("Dep"));
    // activated also fires when the current entry is picked again, so choosing "Dep" twice opens
    // the popup twice; setting the index from code does not fire it.
    connect(m_ui->m_cmbDepart, QOverload<int>::of(&QComboBox::activated), this,
            &AttendanceQuery::OnCurrentIndexChangedLogType);
    connect(m_ui->m_btnSearch, &QPushButton::clicked, this, &AttendanceQuery::OnBtnSearch);
    connect(m_ui->m_btnExport, &QPushButton::clicked, this, &AttendanceQuery::OnBtnExport);
    connect(m_ui->m_btnImport, &QPushButton::clicked, this, &AttendanceQuery::OnBtnImport);
    connect(m_ui->btnExcptionHand, &QPushButton::clicked, this, &AttendanceQuery::OnBtnExceptionHandle);
    connect(m_ui->chbNormal, &QCheckBox::clicked, this, &AttendanceQuery::OnBtnNormalClicked);
    connect(this, &AttendanceQuery::sgnTextNotify, this, &AttendanceQuery::OnTextNotify);
    // Breaks are always deducted and the repeated-punch window comes from the settings file.
    m_ui->wgtLeftBottom->hide();
    m_engine = AttendanceCalculator::GetInstance();
    OnBtnGroupClicked(PageRecord);
    // Repeated because OnBtnGroupClicked lays out the tabs before ApplyPageControls checks one;
    // this pass finds the checked tab and raises it.
    LayoutPageButtons();
    // isChecked does not depend on visibility, so the hidden box still makes BuildQueryParam set
    // bDeductBreak.
    m_ui->cbIsCheckBreakTime->setChecked(true);
}

// The last ReadInt argument stands in for a missing key: language 0, which takes the else branch
// below, and 5 minutes.
void AttendanceQuery::ReadSettings()
{
    const Lumenkit::CIniFile settings(ConfigFile("Settings.ini"));
    m_language = settings.ReadInt(QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), 0);
    const Lumenkit::CIniFile system(ConfigFile("SystemConfig.ini"));
    m_limitedMinutes = system.ReadInt(kNormalConfig, kLimitedMinutesKey, kDefaultLimitedMinutes);
    if (m_language == kChineseLanguage) {
        m_ui->label_5->setFixedSize(30, 24);
        m_ui->label_6->setMinimumSize(50, 24);
        m_ui->label_6->setMaximumSize(150, 24);
    } else {
        m_ui->label_5->setMinimumSize(80, 24);
        m_ui->label_5->setMaximumSize(160, 24);
        m_ui->label_6->setMinimumSize(40, 24);
        m_ui->label_6->setMaximumSize(80, 24);
    }
    // Hidden until ApplyPageControls shows the three together for PageFirstLast.
    m_ui->label_5->hide();
    m_ui->m_LineMin->hide();
    m_ui->label_6->hide();
}

void AttendanceQuery::InitExceptionFilter()
{
    // Made in code and kept out of the layouts: resizeEvent places it, and FeedView passes it to
    // the view along with the results.
    m_exceptionFilter = new QDevNameComboBox(this);
    m_exceptionFilter->setObjectName(QStringLiteral("cmbExceptionType"));
    m_exceptionFilter->ClearItems();
    m_exceptionFilter->AddItem(1, tr("Late exception"), PersonAttendanceExpection::KindLate);
    m_exceptionFilter->AddItem(2, tr("Earlier exception"), PersonAttendanceExpection::KindEarly);
    m_exceptionFilter->AddItem(3, tr("Absent"), PersonAttendanceExpection::KindAbsent);
    m_exceptionFilter->OnChecked(0, true);
    m_exceptionFilter->UpdateText();
    connect(m_exceptionFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttendanceQuery::OnCurrentIndexAlarmType);
    m_exceptionFilter->hide();
    m_ui->label_2->hide();
}

// Gives each tab button its page number as group id, so a click leads straight to the page.
void AttendanceQuery::InitPageButtons()
{
    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setExclusive(true);
    // Must follow the same order as kViewMakers and the pages of the stacked widget, since the
    // position here becomes the id.
    QPushButton* buttons[kPageCount] = {m_ui->m_BtnRecord,   m_ui->m_BtnDetails,  m_ui->m_BtnStatistics,
                                        m_ui->m_BtnOverWork, m_ui->m_BtnError,    m_ui->m_BtnLeave,
                                        m_ui->m_BtnDayOff,   m_ui->m_BtnFirstLast};
    for (int page = 0; page < kPageCount; ++page) {
        buttons[page]->setCheckable(true);
        m_pageButtons->addButton(buttons[page], page);
        if (page >= PageStatistics)
            buttons[page]->hide();  // only the punch records and the day results are offered
    }
    // QOverload selects the signal variant that carries the button; id() turns the button back
    // into its page number.
    connect(m_pageButtons, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton* button) { OnBtnGroupClicked(m_pageButtons->id(button)); });
}

// With 31 March of a common year as today, the range runs from 28 February 00:00:00 to 31 March
// 23:59:59.
void AttendanceQuery::DefaultRangeFor(const QDate& today, QDateTime& begin, QDateTime& end)
{
    end = QDateTime(today, QTime(23, 59, 59));
    const QDate monthBefore = today.addMonths(-1);  // clamps to the last day of a shorter month
    begin = QDateTime(monthBefore, QTime(0, 0, 0));
}

void AttendanceQuery::SetDefaultRange()
{
    QDateTime begin;
    QDateTime end;
    DefaultRangeFor(kwl::Clock::Today(), begin, end);
    m_ui->dateTimeAttendance->SetSelDate(begin, end);
    // The same limit CheckRange tests: 3652 days are 10 x 365 plus 2 leap days, the "ten years" of
    // its message.
    m_ui->dateTimeAttendance->SetRestrcitDateRange(kMaxRangeDays);
}

bool AttendanceQuery::GetDateTimeRange(QDateTime& begin, QDateTime& end) const
{
    m_ui->dateTimeAttendance->DateTimeRange(begin, end);
    return true;
}

// Null for an index outside 0 to 7, which covers the -1 an empty stack reports, and for a page not
// selected so far; callers have to test for it.
ResultViewBase* AttendanceQuery::View(int page) const
{
    return page >= 0 && page < kPageCount ? m_views[page] : nullptr;
}

// Sets the tabs side by side on the bottom edge of the bar. Two tabs 100 wide start at x = 9 and
// at 9 + 100 + 9 = 118; hidden tabs take up their width too.
void AttendanceQuery::LayoutPageButtons()
{
    const int barHeight = m_ui->wndTab->height();
    int x = kButtonGap;
    for (int page = 0; page < kPageCount; ++page) {
        QAbstractButton* button = m_pageButtons->button(page);
        const QSize size = button->size().expandedTo(button->minimumSize());
        button->setGeometry(x, barHeight - size.height(), size.width(), size.height());
        x += size.width() + kButtonGap;
    }
    // Raising from last to first leaves the first tab uppermost, each one above its right
    // neighbour; the checked tab then goes on top of them.
    for (int page = kPageCount - 1; page >= 0; --page) m_pageButtons->button(page)->raise();
    if (QAbstractButton* checked = m_pageButtons->checkedButton()) checked->raise();
}

// What each page shows and hides; the controls inside "wgtLeftBottom" stay invisible whatever
// this says, since that block is hidden for good.
void AttendanceQuery::ApplyPageControls(int page)
{
    const bool filterShown = page == PageException;
    const bool minutesShown = page == PageFirstLast;
    m_ui->label_2->setVisible(filterShown);
    m_exceptionFilter->setVisible(filterShown);
    m_ui->label_5->setVisible(minutesShown);
    m_ui->m_LineMin->setVisible(minutesShown);
    m_ui->label_6->setVisible(minutesShown);
    // Controls that a case does not name keep the state the previous page gave them, so the order
    // of visits shows in pages that fall to the default.
    switch (page) {
        case PageRecord:
            m_ui->btnManualDraw->show();
            m_ui->m_btnImport->show();
            m_ui->btnExcptionHand->hide();
            m_ui->wgtCheck->hide();
            m_ui->m_btnSearch->setText(tr("Search"));
            break;
        case PageDetails:
            m_ui->btnExcptionHand->show();
            m_ui->wgtCheck->show();
            m_ui->btnManualDraw->hide();
            m_ui->m_btnImport->hide();
            m_ui->m_btnSearch->setText(tr("Calculate"));
            break;
        case PageStatistics:
            m_ui->wgtCheck->show();
            // Takes back the hide that OnBtnGroupClicked does before this call.
            m_ui->cbIsCheckBreakTime->show();
            m_ui->btnManualDraw->hide();
            break;
        default:
            break;
    }
    // A click has checked its tab already; this serves calls from code, such as the first
    // selection. setChecked does not emit buttonClicked, so the slot is not entered again.
    if (page == PageRecord || page == PageDetails || page == PageOverWork || page == PageException)
        m_pageButtons->button(page)->setChecked(true);
}

void AttendanceQuery::OnBtnGroupClicked(int iIndex)
{
    // Guards the arrays indexed by page below; QButtonGroup::id gives -1 for a button outside the
    // group.
    if (iIndex < 0 || iIndex >= kPageCount) return;
    LayoutPageButtons();
    m_ui->cbIsCheckBreakTime->hide();
    m_ui->stackedWidget->setCurrentIndex(iIndex);
    ApplyPageControls(iIndex);
    EnsureView(iIndex);
    // Set again because EnsureView may have removed the placeholder that was current, which makes
    // the stack move to another page.
    m_ui->stackedWidget->setCurrentIndex(iIndex);
}

// Builds the view of a page once and puts it at the placeholder's index. Must run on the GUI
// thread, since it creates a widget; later calls return at once.
void AttendanceQuery::EnsureView(int page)
{
    if (m_views[page]) return;
    QWidget* placeholder = m_ui->stackedWidget->widget(page);
    ResultViewBase* view = kViewMakers[page](m_ui->stackedWidget);
    // The view takes over the placeholder's object name, so style rules and lookups by that name
    // reach it; the punch record view gets a name of its own.
    view->setObjectName(page == PageRecord ? QStringLiteral("m_PersonAttendanceReport")
                                           : placeholder->objectName());
    // Removing first and inserting at the same index keeps the other pages at their numbers.
    // removeWidget does not delete the widget, hence the deleteLater.
    m_ui->stackedWidget->removeWidget(placeholder);
    m_ui->stackedWidget->insertWidget(page, view);
    placeholder->deleteLater();
    m_views[page] = view;
    connect(view, &ResultViewBase::SearchFinished, this, &AttendanceQuery::OnSearchFinsh);
}

void AttendanceQuery::OnCurrentIndexChangedLogType(int iIndex)
{
    // Department id 0 stands for no restriction.
    if (iIndex == kModeAll) {
        m_depId = 0;
        m_ui->m_cmbDepart->setEditText(m_ui->m_cmbDepart->currentText());
        return;
    }
    if (iIndex != kModeDepartment || !m_depPopup) return;
    // For a combo 120 wide with its corner at (200, 100) on the screen, the popup lands at (200 +
    // 120 + 5, 100 + 28) = (325, 128).
    const QPoint corner = mapToGlobal(m_ui->m_cmbDepart->mapTo(this, QPoint(0, 0)));
    m_depPopup->move(corner + QPoint(m_ui->m_cmbDepart->width() + kPopupOffsetX, kPopupOffsetY));
    m_depPopup->resize(kPopupSize);
    m_depPopup->show();
    // The department chosen before stays in force until another is clicked.
    m_ui->m_cmbDepart->setEditText(m_ui->m_cmbDepart->itemText(0));
}

// Stores the department for the next query and shows its path; the search itself waits for the
// button.
void AttendanceQuery::OnClickDepTreeItem(ulong uDepID)
{
    m_depId = static_cast<uint32_t>(uDepID);
    if (m_depPopup) m_depPopup->hide();
    m_ui->m_cmbDepart->setEditText(DepartmentPathText(m_users, m_depId));
}

// A whole range "yyyy-MM-dd - yyyy-MM-dd" must fit the date field's fixed width: its text gets the
// largest font size, at most the style's own, at which it does.
void AttendanceQuery::FitRangeText()
{
    auto* text = m_ui->dateTimeAttendance->findChild<QLabel*>(QStringLiteral("KWDateTimeCalendarText"));
    if (!text) return;
    // Without this, font() could still return the font from before the style sheet was applied.
    text->ensurePolished();
    const QString sample = QStringLiteral("0000-00-00 - 0000-00-00");
    // A field at most 200 wide leaves 200 - 34 = 166 pixels for the text.
    const int room = m_ui->dateTimeAttendance->maximumWidth() - kRangeFieldChrome;
    QFont font = text->font();
    // QFontInfo gives the size in pixels even for a font set in points, where QFont::pixelSize
    // would return -1.
    int pixels = QFontInfo(font).pixelSize();
    font.setPixelSize(pixels);
    while (pixels > kMinRangeTextPixels && QFontMetrics(font).horizontalAdvance(sample) > room)
        font.setPixelSize(--pixels);
    // Set through a style sheet because a font size from the application's style would override
    // setFont.
    text->setStyleSheet(QStringLiteral("font-size:%1px;").arg(pixels));
}

void AttendanceQuery::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitRangeText();
    // Built anew at each show, so a department renamed while the page was hidden appears under its
    // current path. Id 0 leaves the text alone.
    if (m_users && m_depId != 0) m_ui->m_cmbDepart->setEditText(DepartmentPathText(m_users, m_depId));
}

// Tells the user why a range is refused and returns false. Equal times pass; a reversed range
// keeps the rows shown, a too long one clears them.
bool AttendanceQuery::CheckRange(const QDateTime& begin, const QDateTime& end, int page)
{
    if (begin > end) {
        RUZAR::KWMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Over time is larger than startting time."), RUZAR::KWMessageBox::Yes);
        return false;
    }
    // Counted from the first day, so the last day accepted is begin + 3652 days, up to its final
    // second.
    const QDateTime limit(begin.date().addDays(kMaxRangeDays), QTime(23, 59, 59));
    if (end > limit) {
        if (ResultViewBase* view = View(page)) view->ClearRows();
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Query time is max ten years"),
                                             RUZAR::KWMessageBox::Yes);
        return false;
    }
    return true;
}

// Copies the form's values on the GUI thread, so that the job needs no widget. vecDepIDs is left
// for OnBtnSearch to fill.
AttendanceQueryParam AttendanceQuery::BuildQueryParam(const QDateTime& begin, const QDateTime& end) const
{
    AttendanceQueryParam query;
    query.strBeginTime = begin.toString(kTimeFormat);
    query.strEndTime = end.toString(kTimeFormat);
    const QString typed = m_ui->m_PersonQueryLine->text();
    query.strSearchText = typed;
    const QString trimmed = typed.trimmed();
    query.strSearchUpper = trimmed.toUpper();
    if (!trimmed.isEmpty()) {
        // The text is first looked up as a person code, and 0 means no match. For " ab1 " without
        // a match, strPersonName is "ab1", strSearchUpper "AB1", and strSearchText keeps its
        // spaces.
        query.uPersonID = m_users ? m_users->GetPersonCode(trimmed) : 0;
        if (query.uPersonID == 0) query.strPersonName = trimmed;
    }
    query.uDepID = m_depId;
    query.bDeductBreak = m_ui->cbIsCheckBreakTime->isChecked();
    // toInt gives 0 for an empty field.
    query.iLimitedMinutes = m_ui->m_LineMin->text().toInt();
    return query;
}

void AttendanceQuery::OnBtnSearch()
{
    QDateTime begin;
    QDateTime end;
    m_ui->dateTimeAttendance->DateTimeRange(begin, end);
    // Widens the range to whole days, whatever times the date field returns.
    begin.setTime(QTime(0, 0, 0));
    end.setTime(QTime(23, 59, 59));
    const int page = m_ui->stackedWidget->currentIndex();
    if (!CheckRange(begin, end, page)) return;
    m_query = BuildQueryParam(begin, end);
    // The department ids are read before the job starts. On failure the old rows are cleared, so
    // that they cannot pass for the answer to the new query.
    if (m_users && !m_users->GetAllDepartmentID(m_query.vecDepIDs)) {
        if (ResultViewBase* view = View(page)) view->ClearRows();
        RUZAR::KWMessageBox::ShowInformation(
            this, tr("Prompt"), tr("The store could not be read: %1").arg(m_users->LastReadFailure()),
            RUZAR::KWMessageBox::Yes);
        return;
    }
    // Fixed before the job because the worker must not ask the stacked widget, and QueryWorker
    // uses the view at this index without a null test.
    m_searchPage = page;
    EnsureView(page);  // the job runs the steps of the page's view
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceQuery::QueryWorker, this);
    // A job whose store reads failed kept no results (a short answer would show as absences):
    // the view shows none, and the message says why.
    FeedView(page);
    if (m_engine->ReadFailed())
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), m_engine->ReadFailureText(),
                                             RUZAR::KWMessageBox::Yes);
}

void AttendanceQuery::QueryWorker()
{
    // Reset first, so that ReadFailed after the job speaks of this run and not of an earlier one.
    m_engine->ClearReadFailure();
    m_processItems.clear();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<AttendanceDayResult>().swap(m_dayResults);
    m_views[m_searchPage]->Query(ResultQuery{m_engine, m_query, m_processItems, m_punchRows, m_dayResults});
}

void AttendanceQuery::FeedView(int page)
{
    EnsureView(page);
    CorvLogic::IAccessControl* logic = m_registry ? m_registry->GetAccessControl() : nullptr;
    // The boxes are read after the job, so the filter is not part of m_query.
    const ResultFilter filter = CheckedStates();
    m_views[page]->Feed(ResultFeed{m_users, m_engine, logic, filter, m_exceptionFilter, m_processItems,
                                   m_punchRows, m_dayResults});
    std::vector<AttendanceDayResult>().swap(m_dayResults);  // what the view did not take
}

ResultFilter AttendanceQuery::CheckedStates() const
{
    ResultFilter filter;
    filter.bNormal = m_ui->chbNormal->isChecked();
    filter.bAbsence = m_ui->chbAbsence->isChecked();
    filter.bLateIn = m_ui->chbLateIn->isChecked();
    filter.bEarlyOut = m_ui->chbEarlyOut->isChecked();
    filter.bOverTime = m_ui->chbOverTime->isChecked();
    filter.bLeaveTrip = m_ui->chbLeaveTrip->isChecked();
    filter.bReset = m_ui->chbReset->isChecked();
    return filter;
}

void AttendanceQuery::OnBtnExport()
{
    // Does nothing for a page whose view was not built.
    if (ResultViewBase* view = View(m_ui->stackedWidget->currentIndex())) view->Export();
}

// Asks for the kind of import, then for the file, and keeps the answers in members for
// ImportWorker. Cancelling the first dialog ends silently; an empty path is answered with a
// message.
void AttendanceQuery::OnBtnImport()
{
    CImportChoiceDlg choice(this);
    if (choice.exec() != QDialog::Accepted) return;
    m_importChoice = choice.Choice();
    m_importCreatePersons = choice.CreatePersons();
    const QString path = ExportFileDialog::GetOpenFileName(
        this, tr("Select a File"), tr("Attendance Record report"), tr("EXCEL files (*.xlsx)"));
    if (path.isEmpty()) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("no file"), RUZAR::KWMessageBox::Yes);
        return;
    }
    m_importPath = path;
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceQuery::ImportWorker, this);
}

// On the pool thread: the import reports through the page's signals, which reach the GUI thread
// queued.
void AttendanceQuery::ImportWorker()
{
    // The 0 and the 100 enclose the import, so the progress ends at 100 even when ImportDispatcher
    // returns early for want of a registry.
    emit SignalWaitRateValue(0);
    ImportDispatcher();
    emit SignalWaitRateValue(100);
}

void AttendanceQuery::ImportDispatcher()
{
    if (!m_registry) return;
    PunchRecordImport import(m_registry->GetAccessControl(), m_registry->GetDeviceManager(), m_users);
    // Direct, so the page's signal is emitted at once on the pool thread. An automatic connection
    // would queue the relay itself, because the page lives on the GUI thread.
    connect(&import, &PunchRecordImport::SignalWaitRateValue, this, &AttendanceQuery::SignalWaitRateValue,
            Qt::DirectConnection);
    connect(&import, &PunchRecordImport::sgnTextNotify, this, &AttendanceQuery::sgnTextNotify,
            Qt::DirectConnection);
    import.Run(m_importPath, m_importChoice, m_importCreatePersons);
}

// The form is made on first use and kept, so it is reset before each showing; its OK leads to a
// job that applies the entries.
void AttendanceQuery::OnBtnExceptionHandle()
{
    if (!m_processForm) {
        m_processForm = new ProcessShiftWidget(this);
        m_processForm->SetData(m_users, m_registry ? m_registry->GetAccessControl() : nullptr,
                               ProcessShiftWidget::ModeException, m_registry);
        connect(m_processForm, &ProcessShiftWidget::signalEnableControl, this,
                &AttendanceQuery::OnEnableControl);
    }
    m_processForm->Reset();
    if (m_processForm->exec() != kFormConfirmed) return;
    // The form took its input on OK; the job builds the corrections from it and stores each with
    // its punch, as the processing page does, so that the next calculation sees them.
    m_applyResult = ProcessApplyResult();
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(this, &AttendanceQuery::ApplyExceptionWorker,
                                                             this);
    const QString message = m_applyResult.Message();
    if (!message.isEmpty()) OnTextNotify(message);
}

void AttendanceQuery::ApplyExceptionWorker()
{
    // Handed back through the member, which the handler reads after RunWithWaitDialog has
    // returned.
    m_applyResult = m_processForm->ApplyEntries();
}

void AttendanceQuery::OnBtnManualDrawClicked()
{
    // exec() runs its own event loop, in which this slot can be called again; the pointer doubles
    // as the mark that the dialog is open.
    if (m_manualDraw) return;
    m_manualDraw = new ManualDrawDlgEx(this);
    m_manualDraw->Init(m_registry);
    connect(m_manualDraw, &ManualDrawDlgEx::sgnGotoAttPoint, this, &AttendanceQuery::sgnGotoAttPoint);
    m_manualDraw->exec();
    delete m_manualDraw;
    // Ends the open state and keeps the destructor from deleting the dialog a second time.
    m_manualDraw = nullptr;
}

// Saves the minutes when their field loses focus: "12" is written as 12, while empty text reads as
// 0 and becomes 5. The event still goes on to the base class, so the field handles its focus loss
// as usual.
bool AttendanceQuery::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_LineMin && event->type() == QEvent::FocusOut) {
        int minutes = m_ui->m_LineMin->text().toInt();
        if (minutes == 0) minutes = kDefaultLimitedMinutes;
        m_ui->m_LineMin->setText(QString::number(minutes));
        Lumenkit::CIniFile system(ConfigFile("SystemConfig.ini"));
        system.WriteValue(kNormalConfig, kLimitedMinutesKey, minutes);
    }
    return QWidget::eventFilter(watched, event);
}

// Reached directly after an exception job and through sgnTextNotify from the import, whose
// emission on the pool thread is queued to the GUI thread.
void AttendanceQuery::OnTextNotify(QString info)
{
    RUZAR::KWMessageNotify::AddTextNotification(info);
}

// Driven by the exception form's signalEnableControl; content and tab bar change together.
void AttendanceQuery::OnEnableControl(bool bOperate)
{
    m_ui->wgtContains->setEnabled(bOperate);
    m_ui->wndTab->setEnabled(bOperate);
}

void AttendanceQuery::OnSearchFinsh()
{
    m_ui->m_btnSearch->setEnabled(true);
}

void AttendanceQuery::OnCurrentIndexAlarmType(int) {}

void AttendanceQuery::OnBtnNormalClicked(bool bChecked)
{
    Q_UNUSED(bChecked);
}

void AttendanceQuery::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The filter combo sits at a fixed place whatever the page's size. The test covers a resize
    // that arrives before InitExceptionFilter has run.
    if (m_exceptionFilter) m_exceptionFilter->setGeometry(kFilterGeometry);
}

void AttendanceQuery::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(kTabLineColor);
    const QRect bar = m_ui->wndTab->geometry();
    QWidget* current = m_ui->stackedWidget->currentWidget();
    // The line under the tabs runs to the right edge of the current page, converted to this
    // widget's coordinates, or to the end of the bar when the stack is empty.
    const int right = current ? current->mapTo(this, QPoint(current->width(), 0)).x() : bar.right();
    painter.drawLine(bar.left(), bar.bottom(), right, bar.bottom());
    if (m_firstPaint) {
        // Cleared before the call, so that a repaint caused by the page selection does not select
        // again. The first paint thus lays out the tabs anew and returns to the punch records.
        m_firstPaint = false;
        OnBtnGroupClicked(PageRecord);
    }
}

}  // namespace Horalux
