#include "AttClassDetail.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QToolTip>

#include "ClassDeleteOperateItemWidget.h"
#include "Core/AttendanceSetDataManage.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWComboBox.h"
#include "UI/Common/AttEditType.h"
#include "UI/Model/ATTStandardItemModel.h"
#include "ui_AttClassDetail.h"

namespace Horalux {

namespace {
constexpr int kColumnNumber = 0;
constexpr int kColumnDay = 1;
constexpr int kColumnPeriod = 2;
constexpr int kColumnOperation = 3;
constexpr int kColumnCount = 4;
constexpr int kCentred = 0x84;
constexpr int kMinimumSectionSize = 60;
constexpr int kNumberWidth = 80;
constexpr int kOperationWidth = 100;
constexpr int kWritableReserve = 196;
constexpr int kReadOnlyReserve = 96;
constexpr int kNameShift = 20;
constexpr int kDaysPerWeek = 7;
constexpr int kDaysPerMonth = 31;
constexpr int kMaxDays = 31;
constexpr int kFirstRestRow = 0;
constexpr int kSecondRestRow = 6;
}  // namespace

AttClassDetail::AttClassDetail(QWidget* parent)
    : QWidget(parent),
      ui(new Ui::AttClassDetail),
      m_cache(AttendanceSetDataManage::GetInstance(this)),
      m_model(new ATTStandardItemModel)
{
    ui->setupUi(this);
    ui->stackedWidget->hide();  // the cycle tables are the detail editor's; this editor lists rows
    m_weekNames = QStringList{tr("SUN"), tr("MON"), tr("TUE"), tr("WED"), tr("THU"), tr("FRI"), tr("SAT")};
    for (int d = 1; d <= kMaxDays; ++d) m_dayNames << tr("Day %1").arg(d);
    m_model->setColumnCount(kColumnCount);
    const QStringList headers{tr("No."), tr("Date"), tr("Period"), tr("Operation")};
    for (int i = 0; i < kColumnCount; ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, headers[i]);
        m_model->setHeaderData(i, Qt::Horizontal, kCentred, Qt::TextAlignmentRole);
    }
    RUZAR::KWTableView* view = ui->tbvClassDetail;
    view->setModel(m_model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setMinimumSectionSize(kMinimumSectionSize);
    view->header()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setFocusPolicy(Qt::NoFocus);
    view->setAlternatingRowColors(true);
    delete m_periodCombo;
    m_periodCombo = new RUZAR::KWComboBox(view->viewport());
    m_periodCombo->setFrame(false);
    m_periodCombo->hide();
    ui->lineDay->SetType(AttEditDays);
    ui->lineClassName->SetType(AttEditName);
    UpdateColumnWidths();
    ui->m_pBtnSelect->SetCurrentButton(0);
    connect(ui->btnSave, &QPushButton::clicked, this, &AttClassDetail::OnBtnSave);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AttClassDetail::OnBtnCancel);
    connect(ui->m_pBtnSelect, &CSelectButton::SignalBtnClicked, this,
            &AttClassDetail::OnClassTypeIndexChanged);
    connect(ui->lineDay, &QLineEdit::textChanged, this, &AttClassDetail::OnDayCountEditEnd);
    connect(m_cache, &AttendanceSetDataManage::SignalAttendancePeriodChange, this,
            &AttClassDetail::OnAttendancePeriodChange);
    connect(m_periodCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AttClassDetail::OnTimeZoneSelectChanged);
    view->viewport()->installEventFilter(this);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

AttClassDetail::~AttClassDetail()
{
    ui->tbvClassDetail->setModel(nullptr);
    delete m_model;
    delete ui;
    AttendanceSetDataManage::Release(this);
}

QString AttClassDetail::DayText(int row, int mode) const
{
    if (mode == Daily) return row < m_dayNames.size() ? m_dayNames[row] : tr("Day %1").arg(row + 1);
    if (mode == Weekly) return m_weekNames.value(row % kDaysPerWeek);
    return QString::number(row + 1);
}

void AttClassDetail::FillTable(const QMap<int, int64_t>& days, int mode)
{
    HidePeriodCombo();
    m_model->removeRows(0, m_model->rowCount());
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const int row = it.key();
        auto* number = new QStandardItem(QString::number(row + 1));
        auto* day = new QStandardItem(DayText(row, mode));
        auto* period = new QStandardItem(m_cache->GetPeriodName(it.value()));
        period->setData(QVariant::fromValue<qlonglong>(it.value()), Qt::UserRole);
        m_model->appendRow({number, day, period, new QStandardItem});
        auto* cell = new ClassDeleteOperateItemWidget(ui->tbvClassDetail);
        connect(cell->Button(), &QPushButton::clicked, this, &AttClassDetail::OnApplyAll);
        ui->tbvClassDetail->setIndexWidget(m_model->index(m_model->rowCount() - 1, kColumnOperation), cell);
    }
}

int64_t AttClassDetail::RowPeriod(int row) const
{
    return m_model->index(row, kColumnPeriod).data(Qt::UserRole).toLongLong();
}

void AttClassDetail::ShowDayCount(bool shown)
{
    ui->lineDay->setVisible(shown);
    ui->lblDay->setVisible(shown);
}

void AttClassDetail::SetClassInfo(const ClassInfo& rec)
{
    m_classId = rec.id;
    ui->lineClassName->setText(QString::fromStdString(rec.name));
    ShowDayCount(false);
    int rows = kDaysPerWeek;
    m_mode = Weekly;
    int button = 1;
    if (rec.cycleMode == Weekly) {
        rows = kDaysPerWeek;
    } else if (rec.cycleMode == Monthly) {
        m_mode = Monthly;
        button = 2;
        rows = kDaysPerMonth;
    } else {
        m_mode = Daily;
        button = 0;
        rows = rec.cycleMode == Daily ? std::max<int>(1, rec.periodIds.size()) : kDaysPerWeek;
        ShowDayCount(rec.cycleMode == Daily);
    }
    ui->m_pBtnSelect->SetCurrentButton(button);
    ui->lineDay->blockSignals(true);
    ui->lineDay->setText(QString::number(rows));
    ui->lineDay->blockSignals(false);
    QMap<int, int64_t> days;
    for (int i = 0; i < rows; ++i)
        days[i] = i < int(rec.periodIds.size()) ? rec.periodIds[i] : m_cache->SecondPeriodId();
    if (m_mode == Weekly) {  // stored Monday first, shown Sunday first
        const int64_t sunday = days[kDaysPerWeek - 1];
        for (int i = kDaysPerWeek - 1; i > 0; --i) days[i] = days[i - 1];
        days[0] = sunday;
    }
    FillTable(days, m_mode);
}

bool AttClassDetail::GetClassInfo(ClassInfo& out)
{
    if (ui->lineClassName->CheckEmpty(tr("Please input the class name !"))) return false;
    out.id = m_classId;
    out.name = ui->lineClassName->text().trimmed().toStdString();
    if (m_cache->ClassNameExists(out.name, out.id)) {
        QToolTip::showText(ui->lineClassName->mapToGlobal(QPoint(0, 0)), tr("Class name can not be repeat"),
                           ui->lineClassName);
        return false;
    }
    out.cycleMode = m_mode;
    out.periodIds.clear();
    const int rows = m_model->rowCount();
    if (m_mode == Weekly) {
        for (int row = 1; row < rows; ++row) out.periodIds.push_back(RowPeriod(row));
        if (rows > 0) out.periodIds.push_back(RowPeriod(0));
    } else {
        for (int row = 0; row < rows; ++row) out.periodIds.push_back(RowPeriod(row));
    }
    out.cycleCount = m_mode == Daily ? rows : 1;  // one week or one month of rows
    return true;
}

void AttClassDetail::OnClassTypeIndexChanged(int type)
{
    ShowDayCount(false);
    int rows = kDaysPerWeek;
    if (type == Monthly) {
        m_mode = Monthly;
        rows = kDaysPerMonth;
    } else if (type == Daily) {
        m_mode = Daily;
        rows = m_model->rowCount();
        ShowDayCount(true);
    } else {
        m_mode = Weekly;
    }
    ui->lineDay->blockSignals(true);
    ui->lineDay->setText(QString::number(rows));
    ui->lineDay->blockSignals(false);
    QMap<int, int64_t> days;
    for (int i = 0; i < rows; ++i) days[i] = m_cache->SecondPeriodId();
    if (m_mode == Daily) {
        if (days.contains(kFirstRestRow)) days[kFirstRestRow] = 0;
        if (days.contains(kSecondRestRow)) days[kSecondRestRow] = 0;
    }
    FillTable(days, m_mode);
}

void AttClassDetail::OnDayCountEditEnd(const QString& text)
{
    const int n = text.trimmed().toInt();
    if (n < 1 || n > kMaxDays) return;
    QMap<int, int64_t> days;
    for (int i = 0; i < n; ++i) days[i] = i < m_model->rowCount() ? RowPeriod(i) : m_cache->SecondPeriodId();
    m_mode = Daily;
    FillTable(days, Daily);
}

void AttClassDetail::OnAttendancePeriodChange()
{
    m_reloadPeriods = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row, kColumnPeriod);
        const QString name = m_cache->GetPeriodName(RowPeriod(row));
        if (name.isEmpty()) {  // the period is gone: a rest day
            item->setData(QVariant::fromValue<qlonglong>(0), Qt::UserRole);
            item->setText(m_cache->GetPeriodName(0));
        } else {
            item->setText(name);
        }
    }
}

void AttClassDetail::OnApplyAll()
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell) return;
    const int source = ui->tbvClassDetail->indexAt(cell->geometry().center()).row();
    if (source < 0) return;
    const int64_t id = RowPeriod(source);
    const QString name = m_model->item(source, kColumnPeriod)->text();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (row == source) continue;
        m_model->item(row, kColumnPeriod)->setText(name);
        m_model->item(row, kColumnPeriod)->setData(QVariant::fromValue<qlonglong>(id), Qt::UserRole);
    }
}

bool AttClassDetail::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->tbvClassDetail->viewport() || event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = ui->tbvClassDetail->indexAt(mouse->pos());
    if (mouse->button() == Qt::LeftButton && !m_readOnly && m_periodCombo &&
        index.column() == kColumnPeriod) {
        m_comboRow = -1;  // choosing the cell's own period changes nothing
        m_periodCombo->setCurrentIndex(
            m_periodCombo->findData(QVariant::fromValue<qlonglong>(RowPeriod(index.row()))));
        m_periodCombo->setGeometry(ui->tbvClassDetail->visualRect(index));
        m_periodCombo->show();
        m_comboRow = index.row();
    } else {
        HidePeriodCombo();
    }
    return QWidget::eventFilter(watched, event);
}

void AttClassDetail::OnTimeZoneSelectChanged(int iIndex)
{
    if (m_comboRow < 0 || m_comboRow >= m_model->rowCount() || iIndex < 0) return;
    const qlonglong id = m_periodCombo->itemData(iIndex).toLongLong();
    if (id < 0) return;
    m_model->item(m_comboRow, kColumnPeriod)->setText(m_periodCombo->itemText(iIndex));
    m_model->item(m_comboRow, kColumnPeriod)->setData(id, Qt::UserRole);
}

void AttClassDetail::HidePeriodCombo()
{
    if (m_periodCombo) m_periodCombo->hide();
    m_comboRow = -1;
}

void AttClassDetail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    UpdateColumnWidths();
    if (!m_cache || !m_reloadPeriods) return;
    m_periodCombo->blockSignals(true);
    m_periodCombo->clear();
    m_periodCombo->addItem(m_cache->GetPeriodName(0), QVariant::fromValue<qlonglong>(0));
    std::vector<PeriodInfo> periods;
    m_cache->GetAllPeriods(periods);
    for (const PeriodInfo& period : periods) {
        if (period.id != 0)  // the rest period leads the list already
            m_periodCombo->addItem(QString::fromStdString(period.name),
                                   QVariant::fromValue<qlonglong>(period.id));
    }
    m_periodCombo->blockSignals(false);
    m_reloadPeriods = false;
}

void AttClassDetail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    HidePeriodCombo();
    UpdateColumnWidths();
}

void AttClassDetail::UpdateColumnWidths()
{
    RUZAR::KWTableView* view = ui->tbvClassDetail;
    const int w = (view->width() - (m_readOnly ? kReadOnlyReserve : kWritableReserve)) / 2;
    view->setColumnWidth(kColumnNumber, kNumberWidth);
    view->setColumnWidth(kColumnDay, w - kNameShift);
    view->setColumnWidth(kColumnPeriod, w + kNameShift);
    if (!m_readOnly) view->setColumnWidth(kColumnOperation, kOperationWidth);
}

void AttClassDetail::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    ui->lblClassType->setVisible(readOnly);
    ui->cmbClassType->setVisible(!readOnly);
    ui->lineDay->setEnabled(!readOnly);
    ui->lineClassName->setEnabled(!readOnly);
    ui->tbvClassDetail->setColumnHidden(kColumnOperation, readOnly);
    UpdateColumnWidths();
    ui->widgetOperator->setVisible(!readOnly);
}

void AttClassDetail::SetInfoVisible(bool visible)
{
    ui->lblDay->setVisible(visible);
    ui->cmbClassType->setVisible(visible);
    ui->lineDay->setVisible(visible);
    ui->lineClassName->setVisible(visible);
    ui->tbvClassDetail->setVisible(visible);
    ui->lblClassType->hide();
    if (!visible) ui->widgetOperator->hide();
}

void AttClassDetail::OnBtnSave()
{
    HidePeriodCombo();
    emit SignalSaveClicked();
}

void AttClassDetail::OnBtnCancel()
{
    HidePeriodCombo();
    emit SignalCanceClicked();
}

}  // namespace Horalux
