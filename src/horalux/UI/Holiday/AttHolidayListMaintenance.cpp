#include "AttHolidayListMaintenance.h"

#include <QDateTime>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "AttHolidayEditDlg.h"
#include "Core/ATTCommon.h"
#include "Core/AttendanceSetDataManage.h"
#include "Lumenkit/CommonFun.h"
#include "Registry/CResourceRegistry.h"
#include "Toleron/UserExperienceCtrl.h"
#include "UI/Common/AttSettingsCommon.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/HeaderColumnFitter.h"
#include "UI/Widgets/OperateItemWidget.h"
#include "UI/Widgets/PixmapButtonEx.h"
#include "ui_AttHolidayListMaintenance.h"

namespace Horalux {

namespace {
constexpr int kCentred = Qt::AlignCenter;  // 132
constexpr int kHeaderFlagRole = 367;
constexpr int kMinimumSection = 60;
constexpr int kMinimumHeaderHeight = 30;
constexpr int kPageDetail = 0;
constexpr int kPageEmpty = 1;
// Shares of the list's visible width: the check column a sixteenth, name and days these percentages
// of the rest, the operation buttons what remains.
constexpr int kCheckShare = 16;
constexpr int kNamePercent = 38;
constexpr int kDayPercent = 33;

int64_t LocalMidnightMs(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}

QDate LocalDate(int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}
}  // namespace

AttHolidayListMaintenance::AttHolidayListMaintenance(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttHolidayListMaintenance),
      m_model(new ATTStandardItemModel(this)),
      m_cache(AttendanceSetDataManage::GetInstance(this))
{
    ui->setupUi(this);
    InitWidgets();
    connect(ui->m_btnAdd, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnAdd);
    connect(ui->btnGotoAdd, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnAdd);
    connect(ui->m_btnDel, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnDel);
    connect(ui->m_btnImport, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnImport);
    connect(ui->m_btnExport, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnExport);
    connect(ui->m_pHolidayDetail, &AttHolidayEditDlg::SignalSaveClicked, this,
            &AttHolidayListMaintenance::OnBnClickedSave);
    connect(ui->btnCancelSave, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnCancel);
    connect(ui->btnSaveTime, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBnClickedBtnSaveTime);
    connect(ui->btnHelp, &QPushButton::clicked, this, &AttHolidayListMaintenance::OnBtnHelpClick);
    connect(this, &AttHolidayListMaintenance::SignalNotification, this,
            &AttHolidayListMaintenance::OnNotification);
    setObjectName(QStringLiteral("AttHolidayListMaintenance"));
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttHolidayListMaintenance::~AttHolidayListMaintenance()
{
    delete ui;
    AttendanceSetDataManage::Release(this);
}

void AttHolidayListMaintenance::InitWidgets()
{
    ui->m_btnAdd->setText(tr("Add"));
    ui->m_btnDel->setText(tr("Delete"));
    ui->m_btnImport->hide();
    ui->m_btnExport->hide();
    m_model->setColumnCount(ColumnCount);
    const QStringList captions = {QString(), tr("HolidayName"), tr("HolidayDay"), tr("Operation")};
    for (int column = 0; column < ColumnCount; ++column) {
        m_model->setHeaderData(column, Qt::Horizontal, captions.at(column), Qt::DisplayRole);
        m_model->setHeaderData(column, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
        m_model->setHeaderData(column, Qt::Horizontal, true, kHeaderFlagRole);
    }
    m_model->setHeaderData(ColumnCheck, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    RUZAR::KWTableView* view = ui->tvHolidayList;
    view->setModel(m_model);
    ElidedItemToolTips::Install(view);  // names longer than their column
    view->viewport()->installEventFilter(this);
    view->header()->setDefaultAlignment(Qt::AlignHCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setMinimumSectionSize(kMinimumSection);
    view->header()->setMinimumHeight(kMinimumHeaderHeight);
    // The skin's caption padding would need more than the list's width for the four captions.
    HeaderColumnFitter::UseCompactCaptions(view);
    view->header()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setAlternatingRowColors(true);
    connect(view, &QAbstractItemView::pressed, this, &AttHolidayListMaintenance::OnHolidayIndexChange);
    connect(view, &QAbstractItemView::doubleClicked, this,
            &AttHolidayListMaintenance::OnDoubleClickedholidayIndex);
    ui->widgetOperator->hide();
}

void AttHolidayListMaintenance::ToHolidayInfo(const HolidayForm& form, HolidayInfo& info)
{
    info.id = form.id;
    info.mode = form.mode;
    info.dayCount = form.dayCount;
    info.name = form.name.toStdString();
    info.dateSpec = form.dateText.toStdString();
    info.start = LocalMidnightMs(form.startDate);
    info.end = LocalMidnightMs(form.startDate.addDays(form.dayCount));
}

void AttHolidayListMaintenance::ToHolidayForm(const HolidayInfo& info, HolidayForm& form)
{
    form.id = info.id;
    form.mode = info.mode;
    form.name = QString::fromStdString(info.name);
    form.dateText = QString::fromStdString(info.dateSpec);
    form.startDate = LocalDate(info.start);
    form.dayCount = int(form.startDate.daysTo(LocalDate(info.end)));
}

void AttHolidayListMaintenance::Init(CResourceRegistry* registry)
{
    m_cache->SetLogic(registry ? registry->GetAccessControl() : nullptr);
    RefreshHolidayList();
    const int64_t first = RowId(0);
    std::unique_ptr<HolidayInfo> holiday(m_cache->NewHolidayCopy(first));
    if (!holiday) return;
    m_currentId = first;
    ShowHolidayDetail(first);
    ui->m_pHolidayDetail->show();
}

int64_t AttHolidayListMaintenance::RowId(int row) const
{
    if (row < 0 || row >= m_model->rowCount()) return -1;
    return m_model->index(row, ColumnCheck).data(Qt::UserRole).toLongLong();
}

void AttHolidayListMaintenance::RefreshHolidayList()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        ui->tvHolidayList->setIndexWidget(m_model->index(row, ColumnOperation), nullptr);
    m_model->removeRows(0, m_model->rowCount());
    std::vector<HolidayInfo> holidays;
    m_cache->GetAllHolidays(holidays);
    if (m_state == StateAdd) {
        HolidayInfo adding;
        ToHolidayInfo(HolidayForm(), adding);
        holidays.push_back(adding);
    }
    if (holidays.empty()) {
        ui->wgtMainStack->setCurrentIndex(kPageEmpty);
        return;
    }
    ui->wgtMainStack->setCurrentIndex(kPageDetail);
    for (const HolidayInfo& holiday : holidays) AppendRow(holiday);
}

void AttHolidayListMaintenance::AppendRow(const HolidayInfo& holiday)
{
    auto* check = new QStandardItem();
    check->setCheckable(true);
    check->setData(qlonglong(holiday.id), Qt::UserRole);
    check->setData(kCentred, Qt::TextAlignmentRole);
    auto* name = new QStandardItem(QString::fromStdString(holiday.name));
    const qint64 days = LocalDate(holiday.start).daysTo(LocalDate(holiday.end));
    auto* count = new QStandardItem(QStringLiteral("%1").arg(days));
    auto* operation = new QStandardItem();
    m_model->appendRow({check, name, count, operation});
    auto* buttons = new OperateItemWidget(nullptr, OperateItemWidget::EditAndDelete);
    connect(buttons->GetButton(OperateItemWidget::ButtonEdit), &QPushButton::clicked, this,
            &AttHolidayListMaintenance::OnTableItemBtnClicked);
    connect(buttons->GetButton(OperateItemWidget::ButtonDelete), &QPushButton::clicked, this,
            &AttHolidayListMaintenance::OnTableItemBtnClicked);
    ui->tvHolidayList->setIndexWidget(m_model->index(m_model->rowCount() - 1, ColumnOperation), buttons);
}

void AttHolidayListMaintenance::ShowHolidayDetail(int64_t id)
{
    std::unique_ptr<HolidayInfo> holiday(m_cache->NewHolidayCopy(id));
    if (!holiday) return;
    HolidayForm form;
    ToHolidayForm(*holiday, form);
    ui->m_pHolidayDetail->SetHolidayForm(StateView, form);
}

bool AttHolidayListMaintenance::ShowHolidayOfRow(int row)
{
    const int64_t id = RowId(row);
    std::unique_ptr<HolidayInfo> holiday(m_cache->NewHolidayCopy(id));
    if (!holiday) return false;
    ShowHolidayDetail(id);
    return true;
}

void AttHolidayListMaintenance::UpdateEditState(bool editing)
{
    ui->tvHolidayList->setEnabled(!editing);
    ui->m_btnAdd->setEnabled(!editing);
    ui->m_btnDel->setEnabled(!editing);
    ui->widgetOperator->setVisible(editing);
}

void AttHolidayListMaintenance::OnBnClickedBtnAdd()
{
    ui->wgtMainStack->setCurrentIndex(kPageDetail);
    ui->m_pHolidayDetail->SetHolidayForm(StateAdd, HolidayForm());
    m_state = StateAdd;
    UpdateEditState(true);
    RefreshHolidayList();
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogModule, kLogAdd, QStringLiteral("add holiday"));
}

void AttHolidayListMaintenance::EditHoliday(int row)
{
    const int64_t id = RowId(row);
    std::unique_ptr<HolidayInfo> holiday(m_cache->NewHolidayCopy(id));
    if (!holiday) return;
    HolidayForm form;
    ToHolidayForm(*holiday, form);
    ui->m_pHolidayDetail->SetHolidayForm(StateModify, form);
    m_state = StateModify;
    m_currentId = id;
    UpdateEditState(true);
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogModule, kLogEdit, QStringLiteral("edit holiday"));
}

void AttHolidayListMaintenance::OnHolidayIndexChange(const QModelIndex& index)
{
    if (index.isValid()) ShowHolidayOfRow(index.row());
}

void AttHolidayListMaintenance::OnDoubleClickedholidayIndex(const QModelIndex& index)
{
    if (index.isValid()) EditHoliday(index.row());
}

void AttHolidayListMaintenance::OnBnClickedBtnSaveTime()
{
    ui->m_pHolidayDetail->OnBtnSave();
}

void AttHolidayListMaintenance::FinishEdit()
{
    ui->m_pHolidayDetail->SetEditState(StateView);
    m_state = StateView;
    UpdateEditState(false);
    RefreshHolidayList();
}

void AttHolidayListMaintenance::OnBnClickedSave()
{
    int state = StateView;
    HolidayForm form;
    ui->m_pHolidayDetail->GetHolidayForm(&state, &form);
    HolidayInfo holiday;
    ToHolidayInfo(form, holiday);
    if (m_cache->IsHolidayDateRepeat(holiday)) {
        AttSettingsCommon::Ask(this, tr("Holiday date can't be repeat!"), AttSettingsCommon::kNoticeButton);
        return;
    }
    // Any negative id is a refused add, not only -1.
    const bool saved =
        state == StateAdd ? m_cache->AddHoliday(holiday) >= 0 : m_cache->ModifyHoliday(holiday) == 0;
    if (!saved) {
        AttSettingsCommon::Ask(this, tr("Holiday save failure!"), AttSettingsCommon::kNoticeButton);
        return;
    }
    m_currentId = holiday.id;
    FinishEdit();
}

void AttHolidayListMaintenance::OnBnClickedBtnCancel()
{
    const QString question = m_state == StateAdd ? tr("Are you sure to cancel the add?")
                                                 : tr("Are you sure to cancel the modification?");
    if (AttSettingsCommon::Ask(this, question, AttSettingsCommon::kOkCancelButtons) !=
        AttSettingsCommon::kOkAnswer)
        return;
    if (m_state == StateAdd)
        ShowHolidayOfRow(0);
    else
        ShowHolidayDetail(m_currentId);
    FinishEdit();
}

bool AttHolidayListMaintenance::DeleteHolidayRow(int row)
{
    const int64_t id = RowId(row);
    std::unique_ptr<HolidayInfo> holiday(m_cache->NewHolidayCopy(id));
    if (!holiday) return false;
    if (m_cache->DeleteHoliday(id) == 0) {
        Toleron::UserExperienceCtrl::WriteOperateLog(kLogModule, kLogDelete,
                                                     QStringLiteral("delete holiday"));
        return true;
    }
    AttSettingsCommon::Ask(this, tr("Delete Holiday Failed."), AttSettingsCommon::kNoticeButton);
    return false;
}

void AttHolidayListMaintenance::OnTableItemBtnClicked()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget()) return;
    const int row = ui->tvHolidayList->indexAt(button->parentWidget()->pos()).row();
    if (row < 0) return;
    const int type = OperateItemWidget::GetButtonType(button->objectName());
    if (type == OperateItemWidget::ButtonEdit) {
        EditHoliday(row);
    } else if (type == OperateItemWidget::ButtonDelete) {
        if (AttSettingsCommon::Ask(this, tr("Are you sure to delete this holiday?"),
                                   AttSettingsCommon::kYesNoButtons) != AttSettingsCommon::kYesAnswer)
            return;
        DeleteHolidayRow(row);
        RefreshHolidayList();
        ShowHolidayOfRow(0);
    }
}

void AttHolidayListMaintenance::OnBnClickedBtnDel()
{
    QList<int> checked;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->index(row, ColumnCheck).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            checked.append(row);
    if (checked.isEmpty()) {
        AttSettingsCommon::Ask(this, tr("Be true select one holiday"), AttSettingsCommon::kNoticeButton);
        return;
    }
    if (AttSettingsCommon::Ask(this, tr("Are you sure to delete the selected holiday?"),
                               AttSettingsCommon::kYesNoButtons) != AttSettingsCommon::kYesAnswer)
        return;
    for (int i = checked.size() - 1; i >= 0; --i)
        if (!DeleteHolidayRow(checked.at(i))) break;
    RefreshHolidayList();
    ShowHolidayOfRow(0);
    m_state = StateView;
    ui->m_pHolidayDetail->show();
    Toleron::UserExperienceCtrl::WriteOperateLog(kLogModule, kLogDelete, QStringLiteral("delete holiday"));
}

void AttHolidayListMaintenance::OnBnClickedBtnImport() {}

void AttHolidayListMaintenance::OnBnClickedBtnExport() {}

void AttHolidayListMaintenance::OnNotification(const QString& /*strTitle*/, const QString& strContext)
{
    ATTCommon::AddTextNotification(strContext);
}

void AttHolidayListMaintenance::OnBtnHelpClick()
{
    if (!ui->labNotify->isHidden()) {
        ui->labNotify->hide();
        return;
    }
    ui->labNotify->setText(
        tr("Holidays: Configure non-periodic holidays and apply them to global attendance rules."));
    ui->labNotify->show();
}

void AttHolidayListMaintenance::mousePressEvent(QMouseEvent* event)
{
    if (!ui->btnHelp->geometry().contains(ui->btnHelp->parentWidget()->mapFrom(this, event->pos())))
        ui->labNotify->hide();
    QWidget::mousePressEvent(event);
}

void AttHolidayListMaintenance::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

// The list's viewport narrows and widens as its vertical scroll bar comes and goes, without the page
// itself changing size: the columns follow the viewport.
bool AttHolidayListMaintenance::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tvHolidayList->viewport() && event->type() == QEvent::Resize) FitColumns();
    return QWidget::eventFilter(watched, event);
}

// The check column as narrow as the header allows, the other three sharing the rest of the visible
// width (inside the frame and the scroll bar), name and day the larger parts. A share narrower than
// its caption with the header's padding takes the difference from the others' surplus, so that no
// caption is cut while the columns still fill the visible width.
void AttHolidayListMaintenance::FitColumns()
{
    RUZAR::KWTableView* view = ui->tvHolidayList;
    const int visible = view->viewport()->width();
    const int first = qMax(visible / kCheckShare, view->header()->minimumSectionSize());
    const int rest = qMax(0, visible - first);
    const int name = rest * kNamePercent / 100;  // the two longest captions
    const int day = rest * kDayPercent / 100;
    const QVector<int> shares = {first, name, day, rest - name - day};
    // The check box of the first caption fits the header's minimum section, below which no column
    // can give back.
    QVector<int> captions = {view->header()->minimumSectionSize()};
    for (int column = ColumnCheck + 1; column < ColumnCount; ++column)
        captions.append(qMax(HeaderColumnFitter::CaptionWidth(view, column, false),
                             view->header()->minimumSectionSize()));
    const QVector<int> widths = HeaderColumnFitter::Fit(shares, captions, visible);
    for (int column = 0; column < ColumnCount; ++column) view->setColumnWidth(column, widths[column]);
}

void AttHolidayListMaintenance::hideEvent(QHideEvent* event)
{
    if (m_state == StateAdd || m_state == StateModify)
        emit SignalNotification(tr("Warning"), tr("Holiday data has not been saved."));
    QWidget::hideEvent(event);
}

}  // namespace Horalux
