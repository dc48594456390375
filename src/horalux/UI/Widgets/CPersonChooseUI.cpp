/*
 * Queries candidates by department and keyword, page by page, and collects the checked ones.
 * SetUserManager has to come first, as it creates the models. A new department or keyword resets
 * the choice and asks for page 1; scrolling to the end asks for the next page. A row's check
 * change updates m_checked, the id texts that re-check rows after a load, and m_chosen, the
 * records handed out, and starts a short timer. When it fires, OnTimer compares the header box
 * with m_headerState and fills, keeps or empties the choice.
 */
#include "CPersonChooseUI.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "ATTDeptComboBox.h"
#include "CLoadWait.h"
#include "DepTreeWidget.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWSearchEdit.h"
#include "RUZAR/KWTableView.h"
#include "UI/Common/AttendanceItemRole.h"
#include "UI/Model/CPersonManagerModel.h"
#include "UI/Model/PersonQueryCondition.h"
#include "ui_CPersonChooseUI.h"

namespace Horalux {

namespace {
constexpr int kHeaderAlignment = 0x81;
constexpr int kHeaderSectionFlagRole = 367;
// One width for each candidate column in order; the 0 belongs to the department column, which
// SetUpTables hides.
constexpr int kCandidateWidths[] = {50, 100, 130, 0, 70};
constexpr int kChosenWidth = 175;
constexpr int kCheckColumn = 0;
constexpr int kDepartmentColumn = 3;
constexpr int kOperationColumn = 4;
constexpr uint32_t kRootDepartment = 1;
constexpr int kCompactFilterHeight = 65;
const QSize kCompactField(200, 26);

void ApplyTableSettings(RUZAR::KWTableView* table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setAcceptDrops(false);
    table->setDragEnabled(false);
    table->setDragDropMode(QAbstractItemView::NoDragDrop);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
}  // namespace

CPersonChooseUI::CPersonChooseUI(QWidget* parent) : QWidget(parent), m_ui(new Ui::CPersonChooseUI)
{
    m_ui->setupUi(this);
    m_ui->tbvUnChoose->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_timer = new QTimer(this);
    m_timer->setInterval(kTimerMs);
    connect(m_ui->m_pSearchEdit, &RUZAR::KWSearchEdit::SignalSearchBtnClicked, this,
            &CPersonChooseUI::OnBtnSerach);
    connect(m_ui->cmbDeptSelect, qOverload<ulong>(&ATTDeptComboBox::SignalDepartChange), this,
            &CPersonChooseUI::OnDepSelectChange);
    connect(m_ui->tbvUnChoose->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CPersonChooseUI::OnScrollValueChanged);
    qRegisterMetaType<RUZAR::struTreeViewData::KWItemDataRole>("RUZAR::struTreeViewData::KWItemDataRole");
    connect(m_ui->tbvUnChoose, &RUZAR::KWTableView::SignalPixmapClicked, this,
            &CPersonChooseUI::OnTableBtnClicked);
    connect(m_ui->m_pBtnClean, &QPushButton::clicked, this, &CPersonChooseUI::OnSelectPersonClearClick);
    connect(m_timer, &QTimer::timeout, this, &CPersonChooseUI::OnTimer);
    LoadStyle();
}

CPersonChooseUI::~CPersonChooseUI()
{
    delete m_ui;
}

// The file name follows the object name at the time of the call, so a name given after
// construction takes effect at the next showEvent. If loading fails, the current sheet stays.
void CPersonChooseUI::LoadStyle()
{
    QString sheet;
    if (Lumenkit::CommonFun::loadStyleSheet(
            Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"),
                                             objectName() + QStringLiteral(".qss")),
            sheet))
        setStyleSheet(sheet);
}

void CPersonChooseUI::showEvent(QShowEvent* event)
{
    LoadStyle();
    QWidget::showEvent(event);
}

// A null manager leaves everything as it was. SetUpTables has to run before the attach, because it
// creates the candidate model; a second call reuses both models.
void CPersonChooseUI::SetUserManager(CorvModel::ACSUserDataManager* manager, bool showCheckColumn,
                                     bool showOperationColumn)
{
    if (!manager) return;
    m_manager = manager;
    SetUpTables(showCheckColumn, showOperationColumn);
    m_candidates->AttachDataManager(manager);
    m_ui->cmbDeptSelect->Init(manager, false);
}

void CPersonChooseUI::SetUpTables(bool showCheckColumn, bool showOperationColumn)
{
    if (!m_candidates) {
        m_candidates = new CPersonManagerModel(this);
        connect(m_candidates, &CPersonManagerModel::SignalNotifyModelFinished, this,
                &CPersonChooseUI::OnModelLoadFinished);
        connect(m_candidates, &QAbstractItemModel::dataChanged, this, &CPersonChooseUI::OnModelDataChanged);
    }
    const QString headers[] = {QString(), tr("ID"), tr("Name"), tr("Department"), tr("Operation")};
    m_candidates->setColumnCount(5);
    for (int c = 0; c < 5; ++c) {
        m_candidates->setHeaderData(c, Qt::Horizontal, headers[c], Qt::DisplayRole);
        m_candidates->setHeaderData(c, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
        m_candidates->setHeaderData(c, Qt::Horizontal, kCandidateWidths[c],
                                    RUZAR::struTreeViewData::HeaderWidthRole);
    }
    m_candidates->setHeaderData(kCheckColumn, Qt::Horizontal, true, kHeaderSectionFlagRole);
    m_candidates->setHeaderData(kCheckColumn, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    // The selection model comes with setModel, so the connection follows it; the test keeps a
    // repeated call from connecting the signal twice.
    if (m_ui->tbvUnChoose->model() != m_candidates) {
        m_ui->tbvUnChoose->setModel(m_candidates);
        connect(m_ui->tbvUnChoose->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CPersonChooseUI::SignalselectionChanged);
    }
    ApplyTableSettings(m_ui->tbvUnChoose);
    m_ui->tbvUnChoose->setColumnHidden(kCheckColumn, !showCheckColumn);
    m_ui->tbvUnChoose->setColumnHidden(kOperationColumn, !showOperationColumn);
    m_ui->tbvUnChoose->setColumnHidden(kDepartmentColumn, true);
    if (!m_chosenModel) {
        m_chosenModel = new QStandardItemModel(0, 2, this);
        m_chosenModel->setHorizontalHeaderLabels({tr("ID"), tr("Name")});
        for (int c = 0; c < 2; ++c) {
            m_chosenModel->setHeaderData(c, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
            m_chosenModel->setHeaderData(c, Qt::Horizontal, kChosenWidth,
                                         RUZAR::struTreeViewData::HeaderWidthRole);
        }
        m_ui->tbvPersonSelect->setModel(m_chosenModel);
    }
    ApplyTableSettings(m_ui->tbvPersonSelect);
}

// Appends to out without emptying it. The map keeps the persons sorted by code, so a choice of 12
// and 7 gives "7", "12".
void CPersonChooseUI::GetSelectedPersonIds(QVector<std::string>& out) const
{
    for (const auto& chosen : m_chosen) out.push_back(std::to_string(chosen.first));
}

void CPersonChooseUI::DetachUserManager()
{
    if (m_candidates) m_candidates->DetachDataManager();
}

// ---- queries ----

void CPersonChooseUI::OnBtnSerach(QString& keyword)
{
    m_keyword = keyword;
    LoadCandidates(true);
}

void CPersonChooseUI::OnDepSelectChange(ulong departmentId)
{
    m_departmentId = static_cast<uint32_t>(departmentId);
    LoadCandidates(true);
}

// Asks for the next page, or with reset empties the choice and starts a new query. Because of the
// post-increment a reset asks for page 1 and leaves m_page at 2, which the next scroll to the end
// requests.
void CPersonChooseUI::LoadCandidates(bool reset)
{
    if (!m_candidates) return;
    PersonQueryCondition condition;
    condition.departmentText = std::to_string(m_departmentId);
    condition.pageSize = kPageSize;
    // The condition carries the keyword percent-encoded, so "a b" becomes "a%20b"; SearchPersons
    // below gets the plain UTF-8 text.
    condition.keywordText = m_keyword.toUtf8().toPercentEncoding().toStdString();
    if (reset) {
        m_chosen.clear();
        m_checked.clear();
        OnSelectPersonClearClick();
        RefreshChosenTable();
        m_timerRunning = false;
        m_headerState = Qt::Unchecked;
        m_page = 1;
    }
    condition.pageNumber = m_page++;
    // Rows of a later page are to arrive checked while the header box stands for every person of
    // the query.
    condition.checkNewRows = !reset && m_headerState == Qt::Checked;
    m_candidates->SetQueryCondition(condition, reset);
    if (reset) m_candidates->SearchPersons(m_departmentId, m_keyword.toUtf8().toStdString());
}

void CPersonChooseUI::OnScrollValueChanged(int value)
{
    auto* bar = qobject_cast<QScrollBar*>(sender());
    // An emptied table reports value 0 = maximum 0: nothing to append then.
    if (!bar || value != bar->maximum() || !m_candidates || m_candidates->rowCount() == 0) return;
    LoadCandidates(false);
}

void CPersonChooseUI::OnTableBtnClicked(const QModelIndex&, RUZAR::struTreeViewData::KWItemDataRole) {}

// ---- choice ----

void CPersonChooseUI::OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex&)
{
    if (!m_candidates || !topLeft.isValid()) return;
    // Column 0 carries the check state and the person roles, whichever column changed. Only the
    // top row of the range is read, so changes must be reported row by row.
    const QModelIndex first = m_candidates->index(topLeft.row(), 0);
    const bool checked = first.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const QString id = first.data(PersonIdRole).toString();
    if (checked)
        m_checked.insert(id);
    else
        m_checked.remove(id);
    CorvModel::_PERSON person;
    // The names cross over: uPersonCode, the key of m_chosen, is the number in PersonIdRole, while
    // strPersonID, the text in the chosen table, comes from PersonCodeRole.
    person.uPersonCode = id.toUInt();
    person.strPersonID = first.data(PersonCodeRole).toString();
    person.strName = first.data(PersonNameRole).toString();
    person.uDepartmentID = first.data(PersonDepIdRole).toString().toUInt();
    if (checked)
        m_chosen[person.uPersonCode] = person;
    else
        m_chosen.erase(person.uPersonCode);
    // The first change of a burst starts the timer and later ones leave it running, so OnTimer
    // comes 100 ms after the first, not the last.
    if (!m_timerRunning) {
        m_timer->start();
        m_timerRunning = true;
    }
}

// Settles the header box once the rows' changes are in: all checked chooses every person of the
// query (all pages), none checked empties the choice. One settling per burst of changes.
void CPersonChooseUI::OnTimer()
{
    const int header =
        m_candidates ? m_candidates->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt() : 0;
    // A partly checked header refreshes the table each time, since the choice can change while the
    // state stays partial: with 2 and then 3 rows checked it is the same value.
    if (header != m_headerState || header == Qt::PartiallyChecked) {
        RefreshChosenTable();
        m_headerState = header;
    }
    m_timer->stop();
    m_timerRunning = false;
    OnLoadAllData();
}

// Works on the m_headerState that OnTimer has just stored. Checked adds every person of the query,
// and the map's key keeps those already chosen from appearing twice; unchecked empties the choice;
// partly checked leaves it as the row changes built it.
void CPersonChooseUI::OnLoadAllData()
{
    if (m_headerState == Qt::Checked && m_candidates) {
        std::vector<CorvModel::_PERSON> all;
        m_candidates->GetPersonList(all);
        for (const CorvModel::_PERSON& person : all) m_chosen[person.uPersonCode] = person;
        RefreshChosenTable();
    } else if (m_headerState == Qt::Unchecked) {
        m_chosen.clear();
        RefreshChosenTable();
    }
}

// Restores the check marks from m_checked after a load. OnModelDataChanged is disconnected
// meanwhile, or each setData would alter the choice and start the timer; the table stays connected
// and repaints the rows. The caller makes sure that the model exists.
void CPersonChooseUI::ApplyCheckSet()
{
    disconnect(m_candidates, &QAbstractItemModel::dataChanged, this, &CPersonChooseUI::OnModelDataChanged);
    for (int r = 0; r < m_candidates->rowCount(); ++r) {
        const QModelIndex index = m_candidates->index(r, 0);
        const bool checked = m_checked.contains(index.data(PersonIdRole).toString());
        m_candidates->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    connect(m_candidates, &QAbstractItemModel::dataChanged, this, &CPersonChooseUI::OnModelDataChanged);
}

void CPersonChooseUI::OnModelLoadFinished()
{
    if (!m_candidates) return;
    ApplyCheckSet();
    const QModelIndex first = m_candidates->index(0, 0);
    if (first.isValid()) m_ui->tbvUnChoose->setCurrentIndex(first);
    if (!m_loading) m_loading = new CLoadWait(m_ui->tbvUnChoose);
    m_loading->hide();
    // Sent last, so that receivers find the check marks restored, the first row current and the
    // indicator hidden.
    emit SignalPersonModelFinish();
}

// Each row unchecked here passes through OnModelDataChanged, which also takes it out of m_checked
// and starts the timer.
void CPersonChooseUI::OnSelectPersonClearClick()
{
    if (!m_candidates) return;
    m_chosen.clear();
    RefreshChosenTable();
    for (int r = 0; r < m_candidates->rowCount(); ++r) {
        const QModelIndex index = m_candidates->index(r, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            m_candidates->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
    // With the model's signals blocked, no slot reacts to the header box's reset.
    const bool blocked = m_candidates->blockSignals(true);
    m_candidates->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_candidates->blockSignals(blocked);
}

// Searches just the rows loaded so far: a person on a later page gives -1, which
// SetCandidateChecked ignores.
int CPersonChooseUI::FindCandidateRow(const QString& personId) const
{
    if (!m_candidates) return -1;
    for (int r = 0; r < m_candidates->rowCount(); ++r)
        if (m_candidates->index(r, 0).data(PersonIdRole).toString() == personId) return r;
    return -1;
}

int CPersonChooseUI::CurrentCandidateRow() const
{
    const QModelIndex current = m_ui->tbvUnChoose->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString CPersonChooseUI::CurrentCandidatePersonId() const
{
    const int row = CurrentCandidateRow();
    return row < 0 ? QString() : m_candidates->index(row, 0).data(PersonIdRole).toString();
}

QString CPersonChooseUI::CurrentCandidateText() const
{
    constexpr int kTextColumn = 2;
    const int row = CurrentCandidateRow();
    return row < 0 ? QString() : m_candidates->index(row, kTextColumn).data().toString();
}

void CPersonChooseUI::SetCandidateChecked(int row, bool checked)
{
    if (!m_candidates || row < 0 || row >= m_candidates->rowCount()) return;
    m_candidates->setData(m_candidates->index(row, 0), checked ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole);
}

void CPersonChooseUI::CheckCandidates(const QVector<QString>& personIds)
{
    if (!m_candidates) return;
    for (const QString& id : personIds) SetCandidateChecked(FindCandidateRow(id), true);
    int checked = 0;
    for (int r = 0; r < m_candidates->rowCount(); ++r)
        if (m_candidates->index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked) ++checked;
    const int rows = m_candidates->rowCount();
    // Zero is tested first, so an empty table (0 of 0) counts as unchecked and not as all checked.
    // With 100 rows, 3 checked give partly checked and 100 give checked, which makes OnLoadAllData
    // choose the other pages too once the timer fires.
    const Qt::CheckState header = checked == 0      ? Qt::Unchecked
                                  : checked == rows ? Qt::Checked
                                                    : Qt::PartiallyChecked;
    m_candidates->setHeaderData(0, Qt::Horizontal, header, Qt::CheckStateRole);
}

void CPersonChooseUI::ShowLoading()
{
    QAbstractItemView* table = m_ui->tbvUnChoose;
    if (!m_loading) m_loading = new CLoadWait(table);
    constexpr int kHeight = 30;
    const int scrollBar = table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0;
    // For a table 300 wide and 400 high with a visible scroll bar of 17 the strip lies at (0,
    // 370), 283 by 30, leaving the bar free.
    m_loading->setGeometry(0, table->height() - kHeight, table->width() - scrollBar, kHeight);
    m_loading->show();
    m_loading->raise();
}

void CPersonChooseUI::RefreshChosenTable()
{
    // isHidden() is true after HideSelectionPanel, but not merely because a parent is not shown
    // yet; m_chosen stays complete even when the table is skipped.
    if (!m_chosenModel || m_ui->wgtChoose->isHidden()) return;
    m_chosenModel->removeRows(0, m_chosenModel->rowCount());
    for (const auto& chosen : m_chosen) {
        auto* number = new QStandardItem(chosen.second.strPersonID);
        auto* name = new QStandardItem(chosen.second.strName);
        number->setEditable(false);
        name->setEditable(false);
        m_chosenModel->appendRow({number, name});
    }
    m_ui->m_pLabSelect->setText(tr("Selected") + QLatin1Char('(') + QString::number(m_chosen.size()) +
                                QLatin1Char(')'));
}

// Back to department 1 with nothing chosen. The search field and its keyword are both emptied, so
// the list shows every person of department 1, as the empty field says.
void CPersonChooseUI::Reset()
{
    m_timer->stop();
    m_ui->m_pSearchEdit->ClearTextContent();
    m_keyword.clear();
    m_ui->cmbDeptSelect->GetDepTreeWidget()->OnDepPersonChange(0);
    m_ui->cmbDeptSelect->Clear();
    m_checked.clear();
    if (m_candidates) {
        // With m_checked empty this unchecks every row without touching the choice, hides the
        // loading strip and emits SignalPersonModelFinish; the next call then empties the choice.
        OnModelLoadFinished();
        OnSelectPersonClearClick();
        RefreshChosenTable();
        m_candidates->SearchPersons(0, std::string());
    }
    // Stopped again, because the calls above can have started it; a late OnTimer would act on the
    // old state.
    m_timer->stop();
    m_timerRunning = false;
    m_headerState = Qt::Unchecked;
    m_ui->cmbDeptSelect->SetCurrentDepId(kRootDepartment, true);
    m_ui->cmbDeptSelect->ShowCurrentDepartment();
}

void CPersonChooseUI::SetCompactLayout(bool compact)
{
    if (!compact) return;
    QLayout* row = m_ui->wgtFilterBg->layout();
    while (QLayoutItem* item = row->takeAt(0)) delete item;  // the widgets stay children of the bar
    m_ui->wgtFilterBg->setFixedHeight(kCompactFilterHeight);
    m_ui->cmbDeptSelect->setFixedSize(kCompactField);
    m_ui->m_pSearchEdit->setFixedSize(kCompactField);
    auto* stacked = new QVBoxLayout;
    stacked->setSpacing(5);
    stacked->setContentsMargins(10, 5, 10, 5);
    stacked->addWidget(m_ui->cmbDeptSelect);
    stacked->addWidget(m_ui->m_pSearchEdit);
    // The cast needs the filter bar's layout to be a box layout; addLayout takes ownership of the
    // new one.
    static_cast<QBoxLayout*>(row)->addLayout(stacked);
}

// From here on RefreshChosenTable returns early, while ChosenCount and GetSelectedPersonIds still
// give the choice.
void CPersonChooseUI::HideSelectionPanel()
{
    m_ui->wgtTop->hide();
    m_ui->wgtChoose->hide();
}

}  // namespace Horalux
