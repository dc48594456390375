/*
 * Gives cards, one after another, to a list of persons who have none. Init fills m_persons, keyed
 * by person number, and the table is built from it; later changes are made to both. Start either
 * polls the desk issuer with a timer or registers as an observer of the host, whose events come
 * over through SignalCardComing. Both ways put the card in the current row and move on, until the
 * last row ends the reading. Nothing is stored before OK, which saves the cards through the
 * manager and takes the saved persons off the list.
 */
#include "ATTMassSendCardDlg.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "ATTControllerCardEvent.h"
#include "ATTListOperationBtn.h"
#include "ATTReaderTreeBuilder.h"
#include "AttUserManagerWidget.h"
#include "Core/ATTCommon.h"
#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/CommonFun.h"
#include "Lumenkit/KWImpPushButton.h"
#include "Lumenkit/VNComboBox.h"
#include "Pellix/CardIssuer.h"
#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWSortFilterProxyModel.h"
#include "RUZAR/KWSwitchButton.h"
#include "RUZAR/KWTableView.h"
#include "Registry/CResourceRegistry.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/ElidedLineEdit.h"
#include "UI/Widgets/HeaderColumnFitter.h"

namespace Horalux {

namespace {
constexpr int kButtons = RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel;
constexpr int kWidth = 660;
constexpr int kHeight = 550;
constexpr int kTableWidth = 328;
constexpr int kTableMinHeight = 280;
constexpr int kTableMaxHeight = 350;
constexpr int kColumns = 4;
const QVector<int> kColumnWidths = {90, 90, 90, 30};
constexpr int kCardDigits = 8;  // the usual (hexadecimal) display form of a card number
const char kHexDigits[] = "0123456789ABCDEF";
constexpr int kCellTextMargins = 8;  // a cell's text margins on both sides, pixels
constexpr int kSearchMaxLength = 36;
constexpr int kTreeGap = 20;
const char kSearchPattern[] = "^[0-9a-zA-Z]*$";
const char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kMaxLevels = 5;

// Letters A to F are wider than the digits in most fonts: room for eight of the widest hex digit.
int WidestCardText(const QFontMetrics& metrics)
{
    // With a widest digit of 9 pixels the result is 8 * 9 = 72; FitTableColumns adds 8 for the
    // margins and so asks for at least 80.
    int digit = 0;
    for (const char c : QLatin1String(kHexDigits))
        digit = std::max(digit, metrics.horizontalAdvance(QLatin1Char(c)));
    return kCardDigits * digit;
}

QString DepartmentName(const CorvModel::_DepartmentnodeInfo& department)
{
    // Searches from the deepest level upwards: with levels 1 and 2 named and 3 to 5 empty, the
    // name of level 2 is returned. A record without names gives an empty text.
    for (int level = kMaxLevels - 1; level >= 0; --level)
        if (!department.strLevelName[level].isEmpty()) return department.strLevelName[level];
    return QString();
}
}  // namespace

ATTMassSendCardDlg::ATTMassSendCardDlg(QWidget* parent) : RUZAR::KWCustomDialog(parent, kButtons)
{
    setObjectName(QStringLiteral("ATTMassSendCardDlg"));
    SetTitle(tr("Mass Send Card"));
    setFixedSize(kWidth, kHeight);
    m_model = new QStandardItemModel(0, kColumns, this);
    const QString headers[kColumns] = {tr("Person ID"), tr("Name"), tr("Card No."), tr("Operation")};
    for (int c = 0; c < kColumns; ++c) m_model->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
    m_proxy = new RUZAR::KWSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_timer = new QTimer(this);
    // Has to stand between the models and the connections: the table takes m_proxy as its model,
    // and the connections below need the widgets created here.
    BuildForm();
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));

    // NotifyEvent emits this on the host's thread. The default connection type then queues the
    // call, so that the slot touches the widgets on the dialog's own thread.
    connect(this, &ATTMassSendCardDlg::SignalCardComing, this, &ATTMassSendCardDlg::OnSlotCardComing);
    connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ATTMassSendCardDlg::OnSelCboItem);
    connect(m_reader, &Lumenkit::VNComboBox::SignalMousePress, this,
            &ATTMassSendCardDlg::OnSelectCmbController);
    connect(m_search, &QAbstractButton::toggled, this, &ATTMassSendCardDlg::OnEnableSearchPerson);
    connect(m_start, &QPushButton::clicked, this, &ATTMassSendCardDlg::OnClickStartRead);
    connect(m_getInfo, &QPushButton::clicked, this, &ATTMassSendCardDlg::OnClickGetPersonInfoBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ATTMassSendCardDlg::OnClickOKBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this,
            &ATTMassSendCardDlg::OnClickCancelBtn);
    connect(m_table, &QAbstractItemView::clicked, this, &ATTMassSendCardDlg::OnTableViewSelectRow);
    connect(m_readerTree, &QTreeWidget::itemClicked, this, &ATTMassSendCardDlg::OnClickControllerTreeItem);
    connect(m_timer, &QTimer::timeout, this, &ATTMassSendCardDlg::OnTimerReadCard);
}

ATTMassSendCardDlg::~ATTMassSendCardDlg()
{
    // Still uses m_issuer, and the next call m_alarmManager. The dialog owns neither, so both have
    // to outlive it.
    StopDeskReading();
    // Waits for a call in flight, so that the host never calls a destroyed dialog.
    StopObserving();
}

// --- Form -----------------------------------------------------------------------------------

QWidget* ATTMassSendCardDlg::BuildTopBlock()
{
    auto* top = new QWidget(GetCentralWidget());
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->addWidget(new QLabel(tr("Device:"), top), 0, 0, Qt::AlignRight);
    m_source = new Lumenkit::VNComboBox(top);
    m_source->setObjectName(QStringLiteral("cmbSendCardType"));
    m_source->setEditable(true);
    m_source->addItems({tr("Readding Card"), tr("Controller")});
    m_source->setCurrentIndex(SourceDeskIssuer);
    m_reader = new Lumenkit::VNComboBox(top);
    m_reader->setObjectName(QStringLiteral("cmbController"));
    m_reader->setEditable(true);
    m_reader->setEditText(tr("Select Reader"));
    m_reader->hide();
    m_start = new Lumenkit::KWImpPushButton(tr("Start Issue Card"), top);
    m_start->setObjectName(QStringLiteral("btnStartRead"));
    grid->addWidget(m_source, 0, 1);
    grid->addWidget(m_reader, 0, 2);
    grid->addWidget(m_start, 0, 3);
    grid->addWidget(new QLabel(tr("Search:"), top), 1, 0, Qt::AlignRight);
    m_search = new RUZAR::KWSwitchButton(top);
    m_search->setObjectName(QStringLiteral("btnSearchSwitch"));
    grid->addWidget(m_search, 1, 1, Qt::AlignLeft);
    m_searchLabel = new QLabel(tr("ID/Name:"), top);
    m_searchText = new RUZAR::KWLineEdit(top);
    m_searchText->setObjectName(QStringLiteral("editSearch"));
    m_searchText->setPlaceholderText(tr("ID/Name"));
    m_searchText->setValidator(
        new QRegularExpressionValidator(QRegularExpression(kSearchPattern), m_searchText));
    m_searchText->setMaxLength(kSearchMaxLength);
    m_getInfo = new QPushButton(tr("Get info"), top);
    m_getInfo->setObjectName(QStringLiteral("btnGetInfo"));
    grid->addWidget(m_searchLabel, 2, 0, Qt::AlignRight);
    grid->addWidget(m_searchText, 2, 1);
    grid->addWidget(m_getInfo, 2, 2, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    return top;
}

QWidget* ATTMassSendCardDlg::BuildDetails()
{
    auto* details = new QWidget(GetCentralWidget());
    details->setObjectName(QStringLiteral("wgtDetails"));
    auto* grid = new QGridLayout(details);
    grid->setContentsMargins(10, 0, 0, 0);
    auto* title = new QLabel(tr("Detailed Info"), details);
    title->setObjectName(QStringLiteral("lblDetailTitle"));
    grid->addWidget(title, 0, 0, 1, 2);
    const QString labels[] = {tr("ID:"),         tr("Name:"),       tr("Card No.:"),
                              tr("Department:"), tr("Start Time:"), tr("Over time:")};
    // Addresses of the members, so that one loop creates all the fields. Labels and fields pair up
    // by position, and the loop's 6 has to match both arrays.
    QLineEdit** fields[] = {&m_detailNumber,     &m_detailName,  &m_detailCard,
                            &m_detailDepartment, &m_detailStart, &m_detailEnd};
    for (int i = 0; i < 6; ++i) {
        grid->addWidget(new QLabel(labels[i], details), i + 1, 0, Qt::AlignRight);
        *fields[i] = new ElidedLineEdit(details);
        (*fields[i])->setReadOnly(true);
        grid->addWidget(*fields[i], i + 1, 1);
    }
    m_detailCard->setObjectName(QStringLiteral("editDetailCard"));
    m_detailDepartment->setObjectName(QStringLiteral("editDetailDepartment"));
    auto* resend = new QPushButton(tr("Resend"), details);
    resend->hide();
    grid->addWidget(resend, 7, 1, Qt::AlignLeft);
    m_prompt = new QLabel(details);
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    m_prompt->setWordWrap(true);
    grid->addWidget(m_prompt, 8, 0, 1, 2);
    grid->setRowStretch(9, 1);
    return details;
}

void ATTMassSendCardDlg::BuildForm()
{
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(BuildTopBlock());
    auto* body = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    auto* listHeader = new QHBoxLayout();
    listHeader->addWidget(new QLabel(tr("Card List"), GetCentralWidget()));
    m_rest = new QLabel(GetCentralWidget());
    m_rest->setObjectName(QStringLiteral("lblRest"));
    m_rest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    listHeader->addWidget(m_rest, 1);
    left->addLayout(listHeader);
    m_table = new RUZAR::KWTableView(GetCentralWidget());
    m_table->setObjectName(QStringLiteral("tableCardList"));
    m_table->setFixedWidth(kTableWidth);
    m_table->setMinimumHeight(kTableMinHeight);
    m_table->setMaximumHeight(kTableMaxHeight);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setModel(m_proxy);
    // Only after setModel, as the header has no columns to measure or to size before it.
    FitTableColumns();
    m_table->viewport()->installEventFilter(this);
    ElidedItemToolTips::Install(m_table);
    left->addWidget(m_table);
    body->addLayout(left);
    body->addWidget(BuildDetails(), 1);
    layout->addLayout(body, 1);
    // The tree is in no layout, so that it can lie over the form; OnSelectCmbController gives it
    // its place each time it opens.
    m_readerTree = new QTreeWidget(GetCentralWidget());
    m_readerTree->setObjectName(QStringLiteral("treeController"));
    ATTReaderTreeBuilder::SetupTree(m_readerTree);
}

// The table keeps its fixed width; within it every caption stays whole. Person and card numbers are
// short codes: their columns take their captions (the card one at least eight of the widest
// hexadecimal digit), the delete column its caption and the name column the rest, the room of the
// vertical scroll bar too while the list is short enough to show none; longer values show cut, with
// the whole text as tooltip. When the name would get less than its caption, the given widths are
// fitted instead.
void ATTMassSendCardDlg::FitTableColumns()
{
    HeaderColumnFitter::UseCompactCaptions(m_table);
    m_table->ensurePolished();
    // isVisibleTo asks whether the bar would show along with the table, so the answer also holds
    // while the dialog itself is still hidden.
    const int scrollBar = m_table->verticalScrollBar()->isVisibleTo(m_table)
                              ? m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table)
                              : 0;
    const int room = kTableWidth - 2 * m_table->frameWidth() - scrollBar;
    QVector<int> captions;
    for (int c = 0; c < kColumns; ++c) captions.append(HeaderColumnFitter::CaptionWidth(m_table, c, false));
    const int card =
        std::max(captions[ColumnCard], WidestCardText(m_table->fontMetrics()) + kCellTextMargins);
    // With no frame and a scroll bar of 17 pixels the room is 328 - 17 = 311. Captions of 70 for
    // the number and 60 for the operation and a card width of 80 leave the name 311 - 70 - 80 - 60
    // = 101; if its caption needs 50, the first branch is taken.
    const int name = room - captions[ColumnNumber] - card - captions[ColumnOperation];
    const QVector<int> widths =
        name >= captions[ColumnName]
            ? QVector<int>{captions[ColumnNumber], name, card, captions[ColumnOperation]}
            : HeaderColumnFitter::Fit(kColumnWidths, captions, room);
    for (int c = 0; c < kColumns; ++c) m_table->setColumnWidth(c, widths[c]);
}

// --- Init and the list ----------------------------------------------------------------------

void ATTMassSendCardDlg::Init(const std::vector<uint32_t>& personCodes, CResourceRegistry* registry,
                              Pellix::CardIssuer* issuer)
{
    CorvLogic::IAlarmManager* alarms = registry ? registry->GetAlarmManager() : nullptr;
    // Comes before m_alarmManager is replaced, because StopObserving works on that member.
    // Otherwise the former manager would keep its pointer to this dialog.
    if (m_alarmManager != alarms) StopObserving();
    // Without a registry the managers are null, and the list stays empty because the persons are
    // read through the manager.
    m_manager = registry ? registry->GetUserDataManager() : nullptr;
    m_deviceManager = registry ? registry->GetDeviceManager() : nullptr;
    m_alarmManager = alarms;
    m_treeExpand = registry ? registry->GetTreeModelExpand() : nullptr;
    m_issuer = issuer;
    m_search->setChecked(false);
    m_searchText->clear();
    m_start->setText(tr("Start Issue Card"));
    {
        // Blocked, so that the reset does not run OnSelCboItem; the reader box is hidden below
        // instead.
        const QSignalBlocker block(m_source);
        m_source->setCurrentIndex(SourceDeskIssuer);
    }
    for (QWidget* hidden : {static_cast<QWidget*>(m_reader), static_cast<QWidget*>(m_searchLabel),
                            static_cast<QWidget*>(m_searchText), static_cast<QWidget*>(m_getInfo)})
        hidden->hide();
    m_lastCard.clear();
    m_deviceId = 0;
    m_persons.clear();
    if (m_manager) {
        for (const uint32_t code : personCodes) {
            CorvModel::_PERSON person;
            m_manager->GetPersonByID(code, person);
            // A lookup counts as successful only when the record carries the code asked for.
            // Persons who already have a card are left out, and of two with the same strPersonID
            // the later one replaces the earlier.
            if (person.uPersonCode == code && person.strCardNumber.isEmpty())
                m_persons[person.strPersonID] = person;
        }
    }
    ClearDetails();
    m_reader->setEditText(QString());
    FillPersonTable();
    m_readerTree->hide();
    FillReaderTree();
    m_readerId = kNoReader;
}

void ATTMassSendCardDlg::FillReaderTree()
{
    ATTReaderTreeBuilder builder(m_deviceManager, m_treeExpand, m_manager,
                                 ATTReaderTreeBuilder::CardSettings());
    builder.FillReaderTree(m_readerTree);
}

void ATTMassSendCardDlg::ClearDetails()
{
    for (QLineEdit* field :
         {m_detailNumber, m_detailName, m_detailCard, m_detailDepartment, m_detailStart, m_detailEnd})
        field->clear();
    m_prompt->clear();
}

void ATTMassSendCardDlg::RemoveAllRows()
{
    // The cells are found through their indexes, so they are taken off before the rows go. Table
    // rows follow the proxy, hence the mapping from the model's row.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_proxy->mapFromSource(m_model->index(row, ColumnOperation));
        if (QWidget* cell = m_table->indexWidget(index)) {
            m_table->setIndexWidget(index, nullptr);
            cell->deleteLater();
        }
    }
    m_model->removeRows(0, m_model->rowCount());
}

void ATTMassSendCardDlg::FillPersonTable()
{
    RemoveAllRows();
    m_rest->setText(tr("The rest:") + QString::number(m_persons.size()));
    if (m_persons.empty()) return;
    for (const auto& entry : m_persons) {
        const CorvModel::_PERSON& person = entry.second;
        auto* number = new QStandardItem(person.strPersonID);
        number->setData(person.uPersonCode, Qt::UserRole);
        m_model->appendRow({number, new QStandardItem(person.strName),
                            new QStandardItem(person.strCardNumber), new QStandardItem()});
        auto* cell = new ATTListOperationBtn(m_table, ATTListOperationBtn::DeleteKind);
        connect(cell->m_pBtn, &QPushButton::clicked, this, &ATTMassSendCardDlg::OnClickListDeleteBtn);
        // The new row is the last one in the model but can stand elsewhere in the table when the
        // proxy sorts, so the cell is placed through the mapping.
        m_table->setIndexWidget(
            m_proxy->mapFromSource(m_model->index(m_model->rowCount() - 1, ColumnOperation)), cell);
    }
    m_table->selectRow(0);
    m_table->setCurrentIndex(m_proxy->index(0, ColumnName));
    ShowCurrentPersonDetail();
}

int ATTMassSendCardDlg::RowCount() const
{
    return m_model->rowCount();
}

QString ATTMassSendCardDlg::RestText() const
{
    return m_rest->text();
}

int ATTMassSendCardDlg::CurrentRow() const
{
    // This is a row of the proxy, as shown in the table, not of m_model. With no current index the
    // answer is 0, which is a real row only if the list is not empty; the callers check that
    // first.
    const int row = m_table->currentIndex().row();
    return row < 0 ? 0 : row;
}

void ATTMassSendCardDlg::ShowCurrentPersonDetail()
{
    if (m_model->rowCount() == 0) return;
    // Read through the proxy, because CurrentRow counts its rows. The number shown is the key into
    // m_persons, which holds the rest of the details.
    const QString number = m_proxy->index(CurrentRow(), ColumnNumber).data().toString().trimmed();
    const auto found = m_persons.find(number);
    if (number.isEmpty() || found == m_persons.end()) return;
    const CorvModel::_PERSON& person = found->second;
    m_detailNumber->setText(person.strPersonID);
    m_detailName->setText(person.strName);
    m_detailCard->setText(person.strCardNumber);
    // Stays at its default without a manager, and the department field is then empty.
    CorvModel::_DepartmentnodeInfo department;
    if (m_manager) m_manager->GetDepartmentByDepID(person.uDepartmentID, department);
    m_detailDepartment->setText(DepartmentName(department));
    m_detailStart->setText(person.dtValidStart.toString(kDateTimeFormat));
    m_detailEnd->setText(person.dtValidEnd.toString(kDateTimeFormat));
    // Setting a text leaves the cursor at its end, which would scroll a long value to its tail.
    for (QLineEdit* field :
         {m_detailNumber, m_detailName, m_detailCard, m_detailDepartment, m_detailStart, m_detailEnd})
        field->setCursorPosition(0);
}

void ATTMassSendCardDlg::OnTableViewSelectRow(QModelIndex /*index*/)
{
    ShowCurrentPersonDetail();
}

void ATTMassSendCardDlg::UpdateRestCount()
{
    // Counts persons still without a card, not rows: with five persons of whom two have been given
    // one, it shows 3. Those two stay in the list until OK saves them or their row is deleted.
    int rest = 0;
    for (const auto& entry : m_persons)
        if (entry.second.strCardNumber.isEmpty()) ++rest;
    m_rest->setText(tr("The rest:") + QString::number(rest));
}

// --- Search ---------------------------------------------------------------------------------

void ATTMassSendCardDlg::OnEnableSearchPerson()
{
    const bool on = m_search->isChecked();
    m_searchLabel->setVisible(on);
    m_searchText->setVisible(on);
    m_getInfo->setVisible(on);
}

void ATTMassSendCardDlg::OnClickGetPersonInfoBtn()
{
    if (!m_search->isChecked() || !m_manager) return;
    // The persons found replace the list, so cards given but not yet confirmed with OK go with the
    // old one.
    m_persons.clear();
    m_manager->GetNoCardPersonByKeyValue(m_searchText->text().trimmed(), m_persons);
    FillPersonTable();
}

// --- Source and reader ----------------------------------------------------------------------

void ATTMassSendCardDlg::OnSelCboItem(int index)
{
    if (!m_issuer) return;
    m_start->setText(tr("Start Issue Card"));
    m_readerTree->hide();
    m_reader->setVisible(index == SourceController);
    if (index == SourceController) m_reader->setEditText(QString());
    StopDeskReading();
    // A reader chosen earlier does not survive a change of source; for the controller it has to be
    // picked again before Start accepts it.
    m_readerId = kNoReader;
    m_deviceId = 0;
}

void ATTMassSendCardDlg::OnSelectCmbController()
{
    const QRect combo = m_reader->geometry();
    // The combo box lies in the top block and the tree in the central widget, so the position is
    // carried over from one to the other.
    const QPoint topLeft = m_reader->parentWidget()->mapTo(GetCentralWidget(), combo.topLeft());
    // 20 pixels wider than the combo, or as wide as the longest name, within the dialog.
    const int width = qMin(qMax(combo.width() + kTreeGap, ATTReaderTreeBuilder::ContentWidth(m_readerTree)),
                           GetCentralWidget()->width() - topLeft.x());
    // The gap also separates the tree from the combo box: a box at (200, 10) that is 24 high puts
    // the tree at (200, 54). Its height is a third of the dialog's 550 pixels, 183.
    m_readerTree->setGeometry(topLeft.x(), topLeft.y() + combo.height() + kTreeGap, width, height() / 3);
    m_readerTree->show();
    m_readerTree->raise();
}

void ATTMassSendCardDlg::OnClickControllerTreeItem(QTreeWidgetItem* item, int /*column*/)
{
    if (!item) return;
    // An item that holds no value for a role reads as 0, so one without a reader number counts as
    // a device item below.
    const int64_t device = item->data(0, ReaderTreeDeviceRole).toLongLong();
    const int reader = item->data(0, ReaderTreeReaderRole).toInt();
    // A device (or a door of it) reads cards itself only when it is of the card-reading kind.
    const bool deviceItem = !item->parent() || reader < 1;
    if (deviceItem) {
        // A refused item changes nothing: the earlier choice stays and the tree remains open for
        // another click.
        if (!m_deviceManager ||
            m_deviceManager->GetDeviceType(device) != ATTReaderTreeBuilder::kAttendanceDevice)
            return;
        m_reader->clear();
    }
    m_deviceId = device;
    m_reader->setEditText(item->text(0));
    m_readerId = reader;
    m_readerTree->hide();
}

// The viewport narrows and widens as the vertical scroll bar comes and goes: the name column follows.
bool ATTMassSendCardDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) FitTableColumns();
    return RUZAR::KWCustomDialog::eventFilter(watched, event);
}

void ATTMassSendCardDlg::mousePressEvent(QMouseEvent* event)
{
    m_readerTree->hide();
    RUZAR::KWCustomDialog::mousePressEvent(event);
}

// --- Issuing --------------------------------------------------------------------------------

bool ATTMassSendCardDlg::IsIssuing() const
{
    // The button's caption is the only record of whether issuing runs. Changing it elsewhere also
    // changes what OnClickStartRead and OnSlotCardComing do.
    return m_start->text() != tr("Start Issue Card");
}

void ATTMassSendCardDlg::StopDeskReading()
{
    // The timer goes first, so that no further poll follows the order to stop. This is also called
    // when no desk reading was started.
    m_timer->stop();
    if (m_issuer) m_issuer->StopReadCard();
    m_issuerOpened = false;
}

void ATTMassSendCardDlg::StopObserving()
{
    if (m_alarmManager) m_alarmManager->RemoveObserver(this);
}

void ATTMassSendCardDlg::EndIssuing()
{
    // Stops both sources without asking which one was running; with the caption back, IsIssuing is
    // false again.
    StopDeskReading();
    StopObserving();
    m_start->setText(tr("Start Issue Card"));
}

void ATTMassSendCardDlg::OnClickStartRead()
{
    if (IsIssuing()) {
        if (m_source->currentIndex() == SourceController)
            StopObserving();
        else
            StopDeskReading();
        m_detailCard->clear();
        // Otherwise the next run would still take the last card for a repeat.
        m_lastCard.clear();
        m_start->setText(tr("Start Issue Card"));
        return;
    }
    if (m_model->rowCount() == 0) {
        ATTCommon::AddTextNotification(tr("Select person first please."));
        return;
    }
    if (m_source->currentIndex() == SourceController) {
        // Cards from a controller's reader arrive through NotifyEvent and SignalCardComing.
        if (m_readerId == kNoReader) {
            ATTCommon::AddTextNotification(tr("Select Readding."));
            return;
        }
        if (m_alarmManager) m_alarmManager->AddObserver(this);
    } else {
        // Without an issuer, without a port or when opening fails, the flag stays false. The
        // return below then leaves the caption as it was, so issuing has not begun.
        m_issuerOpened = false;
        QString port;
        if (m_issuer && m_issuer->FindReadCardDevice(port))
            m_issuerOpened = m_issuer->OpenReadCardDevice(port);
        if (!m_issuerOpened) {
            ATTCommon::AddTextNotification(tr("It's failure to connect readding card."));
            return;
        }
        m_issuer->SendSuccessPrompt();
        // The issuer needs this pause between its prompt and the read order.
        QThread::msleep(kPromptWaitMs);
        m_issuer->SendReadCardOrder();
        // The order to read goes out once; from here OnTimerReadCard asks for a card every
        // kPollMs.
        m_timer->start(kPollMs);
    }
    m_start->setText(tr("Stop"));
}

void ATTMassSendCardDlg::SetPrompt(const QString& text)
{
    m_prompt->setText(text);
}

bool ATTMassSendCardDlg::IsCardInList(const QString& show)
{
    // Compares display forms, because that is what the card column holds. The prompt changes
    // either way: a hit names the card, a miss clears the previous message.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, ColumnCard)->text() == show) {
            SetPrompt(show + tr(" Exists."));
            return true;
        }
    }
    m_prompt->clear();
    return false;
}

bool ATTMassSendCardDlg::AssignCardToCurrentRow(const QString& show)
{
    if (m_model->rowCount() == 0) return false;
    // CurrentRow gives a table row, while the items are read and written by model row. The model
    // row may differ when the proxy sorts.
    const int row = m_proxy->mapToSource(m_proxy->index(CurrentRow(), 0)).row();
    const auto found = m_persons.find(m_model->item(row, ColumnNumber)->text().trimmed());
    if (found != m_persons.end()) {
        // Map and table change together, since OK saves from the map and IsCardInList searches the
        // table. A card the person already had is replaced.
        found->second.strCardNumber = show;
        m_model->item(row, ColumnCard)->setText(show);
    }
    return true;
}

void ATTMassSendCardDlg::MoveToNextPerson()
{
    if (m_model->rowCount() == 0) return;
    UpdateRestCount();
    // Follows the order shown in the table. With three rows, a card for row 0 moves on to row 1;
    // after row 2 next is 3, no such row exists, and issuing ends.
    const int next = CurrentRow() + 1;
    if (next >= m_model->rowCount()) {
        EndIssuing();
        return;
    }
    m_table->setCurrentIndex(m_proxy->index(next, ColumnName));
    ShowCurrentPersonDetail();
}

void ATTMassSendCardDlg::OnTimerReadCard()
{
    QString raw;
    if (!m_issuer || !m_issuer->ReadIDICCardNo(raw) || raw.isEmpty() || !m_manager) return;
    const QString show = m_manager->GetShowCardNumber(raw);
    // A card left lying on the issuer may be read again at the next poll; once dealt with, it is
    // passed over without a message.
    if (show == m_lastCard) return;
    if (IsCardInList(show)) {
        // Remembered although nobody received it, so that the next poll with the same card already
        // ends at the test above.
        m_lastCard = show;
        return;
    }
    // The check against stored cards takes the number as read; only the list and the messages use
    // the display form.
    if (m_manager->bCheckCardIsExist(0, raw)) {
        SetPrompt(show + tr(" Exists."));
        return;
    }
    if (AssignCardToCurrentRow(show)) {
        // Remains visible only after the last person, when MoveToNextPerson ends issuing; before
        // that, the details of the next row replace it at once.
        m_detailCard->setText(show);
        MoveToNextPerson();
        m_lastCard = show;
    } else {
        // With an empty list the card went to nobody, so it is not remembered and can be offered
        // again.
        m_lastCard.clear();
    }
}

int ATTMassSendCardDlg::NotifyEvent(const CorvLogic::LogicMessage* msg)
{
    // Runs on the host's thread and therefore only filters and emits; the widgets are left to
    // OnSlotCardComing. The reader number is read once, so that the test and the signal carry the
    // same value even if the choice changes in between.
    const int reader = m_readerId;
    QString card;
    // A card that the chosen device read itself carries the chosen reader number, so that it is
    // taken whatever reader item (or none, on a device that reads cards itself) was chosen.
    if (ATTControllerCardEvent::Match(msg, m_deviceId, reader, card)) emit SignalCardComing(reader, card);
    return 0;
}

int ATTMassSendCardDlg::NotifyResponse(const CorvLogic::LogicMessage* /*msg*/)
{
    return 0;
}

void ATTMassSendCardDlg::OnSlotCardComing(int iReadID, QString strCard)
{
    // Compared once more because the call was queued: another reader may have been chosen since
    // the signal was emitted.
    if (iReadID != m_readerId || strCard.isEmpty() || !m_manager) return;
    // A card still on its way when issuing stopped is not given to anyone.
    if (!IsIssuing() || m_source->currentIndex() != SourceController) return;
    const QString show = m_manager->GetShowCardNumber(strCard);
    // Here a repeat is a new event from the reader and gets a message, unlike the polling in
    // OnTimerReadCard, which stays silent.
    if (show == m_lastCard) {
        SetPrompt(show + tr(" Exists."));
        return;
    }
    if (m_manager->bCheckCardIsExist(0, strCard)) {
        SetPrompt(show + tr(" Exists."));
        return;
    }
    if (IsCardInList(show)) return;
    m_detailCard->setText(show);
    // Has to come before MoveToNextPerson, which changes the current row; in the other order the
    // card would go to the following person.
    AssignCardToCurrentRow(show);
    MoveToNextPerson();
    m_lastCard = show;
}

void ATTMassSendCardDlg::OnClickListDeleteBtn()
{
    auto* button = qobject_cast<QWidget*>(sender());
    QWidget* cell = button ? button->parentWidget() : nullptr;
    if (!cell) return;
    // The button does not know its row. The place of its cell in the viewport gives the index,
    // which stays right after other rows were removed or sorted.
    const QModelIndex index = m_table->indexAt(cell->mapTo(m_table->viewport(), QPoint(0, 0)));
    if (!index.isValid()) return;
    m_table->setCurrentIndex(index);
    const int row = m_proxy->mapToSource(index).row();
    // The key is read from the row, so the person leaves the map before the row leaves the model.
    m_persons.erase(m_model->item(row, ColumnNumber)->text().trimmed());
    const QString card = m_model->item(row, ColumnCard)->text();
    if (!card.isEmpty()) {
        if (m_issuer) m_issuer->ClearPreCardNo();
        // The card is free again; while it counted as the last one, it could not be given to
        // another person.
        if (card == m_lastCard) m_lastCard.clear();
    }
    const QModelIndex cellIndex = m_proxy->mapFromSource(m_model->index(row, ColumnOperation));
    if (QWidget* widget = m_table->indexWidget(cellIndex)) {
        m_table->setIndexWidget(cellIndex, nullptr);
        // Deferred, because this slot still runs inside the clicked signal of a button in this
        // very cell.
        widget->deleteLater();
    }
    m_model->removeRow(row);
    UpdateRestCount();
}

void ATTMassSendCardDlg::RemoveRowWithCard(const QString& card)
{
    // One match is enough, as IsCardInList keeps a card from being given to a second row.
    // Returning at once also means that the row numbers shifted by the removal are not used again.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, ColumnCard)->text() != card) continue;
        const QModelIndex cellIndex = m_proxy->mapFromSource(m_model->index(row, ColumnOperation));
        if (QWidget* widget = m_table->indexWidget(cellIndex)) {
            m_table->setIndexWidget(cellIndex, nullptr);
            widget->deleteLater();
        }
        m_model->removeRow(row);
        return;
    }
}

void ATTMassSendCardDlg::OnClickOKBtn()
{
    StopDeskReading();
    m_detailCard->clear();
    m_prompt->clear();
    m_start->setText(tr("Start Issue Card"));
    if (!m_manager) return;
    std::map<uint32_t, QString> issued;
    QString existing;
    bool refused = false;
    for (auto& entry : m_persons) {
        CorvModel::_PERSON& person = entry.second;
        if (person.strCardNumber.isEmpty()) continue;
        // The list holds display forms. The actual number goes to the check and to the stored
        // records, the display form to the messages and to issued, which RemoveRowWithCard later
        // compares with the table.
        const QString actual = m_manager->GetActualCardNumber(person.strCardNumber);
        // Checked again at saving time, since the card may have been stored for somebody after it
        // was read here.
        if (m_manager->bCheckCardIsExist(0, actual)) {
            existing += person.strCardNumber + QLatin1Char(' ');
            for (int row = 0; row < m_model->rowCount(); ++row)
                if (m_model->item(row, ColumnCard)->text() == person.strCardNumber)
                    m_model->item(row, ColumnCard)->setText(QString());
            // Only after the loop, which compares the cells with this text. The person stays in
            // the list and can be given another card.
            person.strCardNumber.clear();
            continue;
        }
        // A card the host did not take stays with its person in the list.
        if (m_manager->UpdateCardToDB(person.uPersonCode, actual) != 0) {
            refused = true;
            continue;
        }
        // Reached only after UpdateCardToDB returned 0, so a refused card does not get into the
        // manager's other records through these calls.
        m_manager->UpdatePersonIDCardNO(person.uPersonCode, person.uPersonCode, actual);
        m_manager->UpdatePersonCardNo(person.uPersonCode, actual);
        issued[person.uPersonCode] = person.strCardNumber;
    }
    if (!issued.empty())
        if (auto* page = qobject_cast<AttUserManagerWidget*>(parentWidget())) page->UpdateIssuedCards(issued);
    if (!existing.isEmpty()) ATTCommon::AddTextNotification(existing + tr(" Have existted."));
    if (refused) ATTCommon::AddTextNotification(tr("Failed to save the card."));
    // A second pass, so that the first does not erase from the map it walks. With one person
    // saved, one whose card already existed and one refused, the last two stay. The rest then
    // shows 1, because the refused person still holds a card.
    for (auto it = m_persons.begin(); it != m_persons.end();) {
        const auto done = issued.find(it->second.uPersonCode);
        if (done == issued.end()) {
            ++it;
            continue;
        }
        RemoveRowWithCard(done->second);
        it = m_persons.erase(it);
    }
    UpdateRestCount();
    // The dialog closes only when no row is left, so persons without a card and those with a
    // refused one keep it open.
    if (m_model->rowCount() == 0) {
        StopObserving();
        hide();
    }
}

void ATTMassSendCardDlg::StopIssuing()
{
    StopDeskReading();
    StopObserving();
    // A card still queued from the host is dropped by OnSlotCardComing, because its reader number
    // no longer matches. Unlike EndIssuing, this leaves the caption to Init.
    m_readerId = kNoReader;
    m_deviceId = 0;
}

void ATTMassSendCardDlg::OnClickCancelBtn()
{
    // The question comes only while rows remain. Answering no returns before anything is stopped,
    // so a reading under way goes on.
    if (m_model->rowCount() > 0 && !ATTCommon::ShowConfirmBox(this, tr("Are you sure to cancel?"))) return;
    StopIssuing();
    ClearDetails();
    m_reader->setEditText(QString());
    hide();
}

void ATTMassSendCardDlg::OnCloseBtmClicked()
{
    // Asks the same question as Cancel; the detail fields keep their texts until Init clears them.
    if (m_model->rowCount() > 0 && !ATTCommon::ShowConfirmBox(this, tr("Are you sure to cancel?"))) return;
    StopIssuing();
    hide();
}

}  // namespace Horalux
