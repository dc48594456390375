#include "ScheduleDlg.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <algorithm>
#include <set>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWCalendar.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWDateCalendar.h"
#include "RUZAR/KWTableView.h"
#include "ScheduleConvert.h"
#include "kwl/Clock.h"
#include "ui_ScheduleDlg.h"

namespace Horalux {

namespace {
constexpr int kButtons = 0x400400;  // OK and Cancel
constexpr int kWidth = 500;
constexpr int kHeight = 300;
constexpr int kCentred = 0x84;
constexpr int kHeaderSectionFlagRole = 367;
constexpr int kColumnWidths[] = {80, 170, 120, 120};
const char* const kDate = ScheduleConvert::kDateFormat;
}  // namespace

ScheduleDlg::ScheduleDlg(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons, DialogCloseButton),
      m_ui(new Ui::ScheduleDlg),
      m_model(new QStandardItemModel(0, ColumnCount))
{
    m_ui->setupUi(GetCentralWidget());
    SetTitle(tr("Schedule Select"));
    setFixedSize(kWidth, kHeight);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ScheduleDlg::OnBtnOKClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &QWidget::close);
    connect(m_ui->btnAdd, &QPushButton::clicked, this, &ScheduleDlg::OnBtnAddClicked);
    connect(m_ui->btnReduce, &QPushButton::clicked, this, &ScheduleDlg::OnBtnReduceClicked);
    const QString headers[] = {tr("SN"), tr("Attendance Shifts"), tr("Start Time"), tr("End Time")};
    for (int c = 0; c < ColumnCount; ++c) {
        m_model->setHeaderData(c, Qt::Horizontal, headers[c]);
        m_model->setHeaderData(c, Qt::Horizontal, true, kHeaderSectionFlagRole);
    }
    m_model->setHeaderData(ColumnNumber, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_ui->tableScheduleList->setModel(m_model);
    for (int c = 0; c < ColumnCount; ++c) m_ui->tableScheduleList->setColumnWidth(c, kColumnWidths[c]);
    connect(m_ui->tableScheduleList, &QAbstractItemView::clicked, this, &ScheduleDlg::OnTableClicked);
    for (RUZAR::KWDateCalendar** picker : {&m_startPicker, &m_endPicker}) {
        *picker = new RUZAR::KWDateCalendar(m_ui->tableScheduleList->viewport());
        (*picker)->ChangeDisplayType(0);
        (*picker)->hide();
        (*picker)->GetKWCalendar()->installEventFilter(this);
    }
    m_ui->chkholiday->hide();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("Attendance"), QString(),
                                       QStringLiteral("Horalux"));
}

ScheduleDlg::~ScheduleDlg()
{
    delete m_model;
    delete m_ui;
}

QString ScheduleDlg::CellText(int row, int column) const
{
    return m_model->index(row, column).data().toString();
}

void ScheduleDlg::AddRow(uint64_t shiftId, const QString& name, const QString& start, const QString& end)
{
    const int number = m_model->rowCount() + 1;
    auto* sn = new QStandardItem(QString::number(number));
    sn->setCheckable(true);
    sn->setCheckState(Qt::Unchecked);
    auto* shift = new QStandardItem(name);
    shift->setData(QVariant::fromValue<qulonglong>(shiftId), Qt::UserRole);
    QList<QStandardItem*> row{sn, shift, new QStandardItem(start), new QStandardItem(end)};
    for (QStandardItem* item : row) {
        item->setEditable(false);
        item->setTextAlignment(Qt::Alignment(kCentred));
    }
    m_model->appendRow(row);
}

void ScheduleDlg::SetPersons(const std::vector<uint32_t>& personIds)
{
    m_ui->lblNum->setText(tr("Schedule num is %1").arg(personIds.size()));
    m_persons = personIds;
    ClearRows();
    m_shifts.clear();
    if (!m_access) return;
    m_access->QueryClassInfo(m_shifts);
    if (personIds.empty()) return;
    std::vector<PersonScheduleRecord> stored;
    m_access->QueryPersonSchedule(personIds.front(), stored);
    for (const PersonScheduleRecord& record : stored) {
        const auto shift = std::find_if(m_shifts.begin(), m_shifts.end(),
                                        [&](const ClassInfo& s) { return s.id == record.shiftId; });
        if (shift == m_shifts.end()) continue;
        AddRow(static_cast<uint64_t>(record.shiftId), QString::fromStdString(shift->name),
               QString::fromStdString(ScheduleConvert::DateText(record.begin)),
               QString::fromStdString(ScheduleConvert::DateText(record.end)));
    }
}

void ScheduleDlg::ClearRows()
{
    m_model->removeRows(0, m_model->rowCount());
    HidePickers();
}

void ScheduleDlg::RemoveRow(int row)
{
    m_model->removeRow(row);
}

void ScheduleDlg::CenterOnDesktop()
{
    const QRect desktop = QApplication::primaryScreen()->geometry();
    setGeometry((desktop.width() - kWidth) / 2, (desktop.height() - kHeight) / 2, kWidth, kHeight);
}

void ScheduleDlg::HidePickers()
{
    m_startPicker->hide();
    m_endPicker->hide();
}

void ScheduleDlg::CommitEditedCell()
{
    if (!m_edited.isValid()) return;
    if (m_edited.column() == ColumnStart)
        OnCalendarStartDateChanged();
    else if (m_edited.column() == ColumnEnd)
        OnCalendarEndDateChanged();
}

void ScheduleDlg::OnCalendarStartDateChanged()
{
    WritePickerDate(m_startPicker);
}

void ScheduleDlg::OnCalendarEndDateChanged()
{
    WritePickerDate(m_endPicker);
}

// An empty picker leaves the edited cell as it was.
void ScheduleDlg::WritePickerDate(RUZAR::KWDateCalendar* picker)
{
    if (!picker || !m_edited.isValid() || picker->text().isEmpty()) return;
    m_model->setData(m_edited, picker->GetDate().toString(QLatin1String(kDate)));
    picker->hide();
}

void ScheduleDlg::OnTableClicked(const QModelIndex& index)
{
    CommitEditedCell();
    if (sender() != m_ui->tableScheduleList) return;
    if (m_edited.isValid()) {
        if (QWidget* editor = m_ui->tableScheduleList->indexWidget(m_edited)) {
            m_ui->tableScheduleList->setIndexWidget(m_edited, nullptr);
            editor->deleteLater();
        }
        m_edited = QModelIndex();
    }
    if (index.column() == ColumnShift) {
        m_edited = index;
        auto* combo = new RUZAR::KWComboBox;
        combo->addItem(tr("NULL"));
        int current = 0;
        for (size_t i = 0; i < m_shifts.size(); ++i) {
            combo->addItem(QString::fromStdString(m_shifts[i].name));
            if (QString::fromStdString(m_shifts[i].name) == index.data().toString())
                current = static_cast<int>(i) + 1;
        }
        combo->setCurrentIndex(current);
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ScheduleDlg::OnCmbScheduleChanged);
        m_ui->tableScheduleList->setIndexWidget(index, combo);
    } else if (index.column() == ColumnStart || index.column() == ColumnEnd) {
        m_edited = index;
        RUZAR::KWDateCalendar* picker = index.column() == ColumnStart ? m_startPicker : m_endPicker;
        picker->InitDate(
            QDateTime(QDate::fromString(index.data().toString(), QLatin1String(kDate)), QTime(0, 0)));
        picker->setGeometry(m_ui->tableScheduleList->visualRect(index));
        picker->show();
    }
}

void ScheduleDlg::OnCmbScheduleChanged(int index)
{
    auto* combo = qobject_cast<RUZAR::KWComboBox*>(sender());
    if (!combo || !m_edited.isValid()) return;
    m_model->setData(m_edited, combo->currentText());
    if (index == 0)
        m_model->setData(m_edited, QVariant::fromValue<qulonglong>(0), Qt::UserRole);
    else if (index >= 1 && index <= static_cast<int>(m_shifts.size()))
        m_model->setData(m_edited,
                         QVariant::fromValue<qulonglong>(
                             static_cast<qulonglong>(m_shifts[static_cast<size_t>(index - 1)].id)),
                         Qt::UserRole);
    m_ui->tableScheduleList->setIndexWidget(m_edited, nullptr);
    combo->deleteLater();
    m_edited = QModelIndex();
}

void ScheduleDlg::OnSelectAllRows(int, bool all)
{
    for (int r = 0; r < m_model->rowCount(); ++r)
        m_model->item(r, ColumnNumber)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
}

// Keeps start <= end when a picker closes.
bool ScheduleDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && m_edited.isValid()) {
        const int row = m_edited.row();
        if (watched == m_startPicker->GetKWCalendar()) {
            const QString chosen = m_startPicker->GetDate().toString(QLatin1String(kDate));
            if (CellText(row, ColumnEnd) < chosen) m_model->setData(m_model->index(row, ColumnEnd), chosen);
        } else if (watched == m_endPicker->GetKWCalendar()) {
            const QString chosen = m_endPicker->GetDate().toString(QLatin1String(kDate));
            if (CellText(row, ColumnStart) > chosen)
                m_model->setData(m_model->index(row, ColumnStart), chosen);
        }
    }
    return RUZAR::KWCustomDialog::eventFilter(watched, event);
}

void ScheduleDlg::OnBtnAddClicked()
{
    CommitEditedCell();
    m_edited = QModelIndex();
    HidePickers();
    const QString today = kwl::Clock::Today().toString(QLatin1String(kDate));
    AddRow(0, tr("NULL"), today, today);
}

void ScheduleDlg::OnBtnReduceClicked()
{
    CommitEditedCell();
    m_edited = QModelIndex();
    HidePickers();
    struct Kept {
        uint64_t id;
        QString name, start, end;
    };
    std::vector<Kept> kept;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r, ColumnNumber)->checkState() == Qt::Checked) continue;
        kept.push_back({m_model->index(r, ColumnShift).data(Qt::UserRole).toULongLong(),
                        CellText(r, ColumnShift), CellText(r, ColumnStart), CellText(r, ColumnEnd)});
    }
    if (static_cast<int>(kept.size()) == m_model->rowCount()) {
        ATTCommon::AddTextNotification(tr("Select a shift schedule to delete!"));
        return;
    }
    if (!ATTCommon::ShowConfirmBox(this, tr("Are you sure to delete selected shift schedule?"))) return;
    m_model->removeRows(0, m_model->rowCount());
    for (const Kept& row : kept) AddRow(row.id, row.name, row.start, row.end);
}

bool ScheduleDlg::CheckDateRanges() const
{
    std::vector<std::pair<int64_t, int64_t>> ranges;
    std::set<int64_t> starts;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        const int64_t start = ScheduleConvert::DayStart(CellText(r, ColumnStart).toStdString());
        const int64_t end = ScheduleConvert::DayStart(CellText(r, ColumnEnd).toStdString());
        if (start > end || !starts.insert(start).second) return false;
        ranges.emplace_back(start, end);
    }
    std::sort(ranges.begin(), ranges.end());
    for (size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].first <= ranges[i - 1].second) return false;
    }
    return true;
}

bool ScheduleDlg::CheckShifts() const
{
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->index(r, ColumnShift).data(Qt::UserRole).toULongLong() == 0) return false;
    }
    return true;
}

// Every person's entries are replaced in one store transaction; a refusal is reported and the
// dialog stays open with its rows.
void ScheduleDlg::OnBtnOKClicked()
{
    CommitEditedCell();
    HidePickers();
    if (!CheckDateRanges()) {
        ATTCommon::AddTextNotification(tr("Please select another date!"));
        return;
    }
    if (!CheckShifts()) {
        ATTCommon::AddTextNotification(tr("Please select class!"));
        return;
    }
    if (!m_persons.empty()) {
        std::vector<PersonScheduleRecord> rows;
        for (int r = 0; r < m_model->rowCount(); ++r) {
            PersonScheduleRecord record;
            record.shiftId =
                static_cast<int64_t>(m_model->index(r, ColumnShift).data(Qt::UserRole).toULongLong());
            record.begin = ScheduleConvert::DayStart(CellText(r, ColumnStart).toStdString());
            record.end = ScheduleConvert::DayStart(CellText(r, ColumnEnd).toStdString());
            rows.push_back(record);
        }
        if (!m_access || m_access->ReplacePersonSchedules(m_persons, rows) != 0) {
            ATTCommon::AddTextNotification(tr("Apply Failed!"));
            return;
        }
        emit SignalRefreshSchedule();
    }
    accept();
}

}  // namespace Horalux
