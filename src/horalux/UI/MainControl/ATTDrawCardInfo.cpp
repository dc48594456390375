#include "ATTDrawCardInfo.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "Core/ATTCommon.h"
#include "CorvLogic/IAccessControl.h"
#include "CorvModel/ACSUserDataManager.h"
#include "DrawCardPersonWriter.h"
#include "Lumenkit/AxExcelFunction.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWWaitDialogWatcher.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "UI/Widgets/ElidedItemToolTips.h"
#include "UI/Widgets/HeaderColumnFitter.h"
#include "kwl/Clock.h"
#include "kwl/DPrintLog.h"
#include "ui_ATTDrawCardInfo.h"

namespace Horalux {

namespace {

constexpr int kButtons =
    RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Other | RUZAR::KWCustomDialog::Cancel;
constexpr int kDialogFlags = 1;
constexpr int kWidth = 777;
constexpr int kHeight = 646;
const QVector<int> kColumnWidths = {80, 100, 100, 100, 100, 120, 100};
constexpr int kFingerSlots = 3;
constexpr int kStopWaitMs = 1000;
constexpr int kLogInfo = 2;
const char kLoadingMovie[] = "./Skin/theme1/common/loading.gif";
const char kPdfSuffix[] = ".pdf";
const char kXlsxSuffix[] = ".xlsx";
const char kXlsSuffix[] = ".xls";
const char kSheetTitle[] = "Draw Card Info";
constexpr int kHeaderRow = 2;  // below the merged title
constexpr int kFirstRecordRow = 3;
const char kRecordLine[] = "/***********************************************************/";

}  // namespace

ATTDrawCardInfo::ATTDrawCardInfo(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kButtons, kDialogFlags), m_ui(new Ui::ATTDrawCardInfo)
{
    auto* form = new QWidget(GetCentralWidget());
    m_ui->setupUi(form);
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    SetButtonText(Ok, tr("Export"));
    SetButtonText(Cancel, tr("Cancel"));
    SetButtonText(Other, tr("Extract To User"));
    resize(kWidth, kHeight);
    SetTitle(tr("Draw Card Infomation"));
    InitTable();
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ATTDrawCardInfo::OnExport);
    connect(this, &RUZAR::KWCustomDialog::SignalOtherButtonClicked, this, &ATTDrawCardInfo::OnPersonManager);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &ATTDrawCardInfo::OnClose);
    m_movie = new QMovie(QString::fromLatin1(kLoadingMovie));
    m_ui->lblWait->setMovie(m_movie);
    m_movie->stop();
    m_ui->lblWait->hide();
}

ATTDrawCardInfo::~ATTDrawCardInfo()
{
    delete m_model;
    delete m_movie;
    delete m_ui;
}

void ATTDrawCardInfo::InitTable()
{
    m_model = new QStandardItemModel(0, Columns);
    const QStringList headers = {
        tr("  No."),      tr("Job Num"),           tr("Name"), tr("Card Number"), tr("Card Type"),
        tr("Department"), tr("Fingerprint Number")};
    for (int column = 0; column < Columns; ++column) {
        m_model->setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::EditRole);
        m_model->setHeaderData(column, Qt::Horizontal, true, kHeaderCheckRole);
    }
    m_model->setHeaderData(ColNo, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    RUZAR::KWTableView* table = m_ui->tableATTDrawCardInfo;
    table->setModel(m_model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->setAlternatingRowColors(true);
    // The cells are centred, and so are the captions: "No." then clears the header's check box.
    table->header()->setDefaultAlignment(Qt::AlignCenter);
    table->setSortingEnabled(true);
    // Within the table's width every caption stays whole, the sorted one with room for the sort
    // indicator; longer values show cut, with the whole text as tooltip.
    HeaderColumnFitter::UseCompactCaptions(table);
    HeaderColumnFitter::Keep(table, kColumnWidths);
    ElidedItemToolTips::Install(table);
    connect(table->header(), &QHeaderView::sectionClicked, this, &ATTDrawCardInfo::OnSectionClicked);
    // The header's box is the toolkit's: its click (handled there first) ends in OnSelectAllRows.
    connect(table->header(), SIGNAL(SignalCheckBoxClicked()), this, SLOT(OnHeaderCheckBoxClicked()));
    m_sortColumn = ColNumber;
    m_sortOrder = Qt::AscendingOrder;
    OnSectionClicked(ColNumber);
}

void ATTDrawCardInfo::SetManagers(CorvModel::ACSUserDataManager* users, CorvLogic::IAccessControl* access)
{
    m_users = users;
    m_access = access;
}

void ATTDrawCardInfo::SetDeviceTitle(const QString& title)
{
    m_ui->labelTitle->setText(title);
}

void ATTDrawCardInfo::SetDrawStopped(bool stopped)
{
    if (stopped) {
        m_movie->stop();
        m_ui->lblWait->hide();
    } else {
        m_movie->start();
        m_ui->lblWait->show();
    }
}

bool ATTDrawCardInfo::IsBusyShown() const
{
    return !m_ui->lblWait->isHidden();
}

void ATTDrawCardInfo::AddDrawCardRow()
{
    if (m_pending.cardNumber.isEmpty()) return;
    const QString shownCard =
        m_users ? m_users->GetShowCardNumber(m_pending.cardNumber) : m_pending.cardNumber;
    QList<QStandardItem*> row;
    auto cell = [&row](const QVariant& value) {
        auto* item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        item->setEditable(false);
        item->setForeground(Qt::black);
        item->setTextAlignment(Qt::AlignCenter);
        row.append(item);
        return item;
    };
    QStandardItem* number = cell(m_model->rowCount() + 1);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    cell(m_pending.personNumber)->setData(m_pending.cardPassword, kPasswordRole);
    cell(m_pending.name);
    cell(shownCard);
    cell(m_pending.cardType);
    cell(m_pending.department);
    cell(m_pending.fingerCount);
    m_model->appendRow(row);
    QStandardItem* fingers = m_model->item(m_model->rowCount() - 1, ColFingers);
    for (int i = 0; i < kFingerSlots; ++i)
        fingers->setData(i < m_pending.fingerData.size() ? m_pending.fingerData.at(i) : QString(),
                         kFingerRole + i);
}

void ATTDrawCardInfo::OnSectionClicked(int iColumn)
{
    QHeaderView* header = m_ui->tableATTDrawCardInfo->header();
    if (iColumn == ColNumber || iColumn == ColCard) {
        const Qt::SortOrder order = header->sortIndicatorOrder();
        m_ui->tableATTDrawCardInfo->sortByColumn(iColumn, order);
        header->setSortIndicator(iColumn, order);
        m_sortColumn = iColumn;
        m_sortOrder = order;
    } else {
        m_ui->tableATTDrawCardInfo->sortByColumn(m_sortColumn, m_sortOrder);
        header->setSortIndicator(m_sortColumn, m_sortOrder);
    }
    header->setSortIndicatorShown(true);
    RenumberRows();
}

void ATTDrawCardInfo::RenumberRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ColNo)->setData(row + 1, Qt::DisplayRole);
}

void ATTDrawCardInfo::OnHeaderCheckBoxClicked()
{
    OnSelectAllRows(ColNo, m_ui->tableATTDrawCardInfo->GetHeaderCheckState() == Qt::Checked);
}

void ATTDrawCardInfo::OnSelectAllRows(int section, bool bIsSelAll)
{
    Q_UNUSED(section)
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ColNo)->setCheckState(bIsSelAll ? Qt::Checked : Qt::Unchecked);
}

bool ATTDrawCardInfo::CollectCheckedCards()
{
    m_collected.clear();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, ColNo)->checkState() != Qt::Checked) continue;
        DrawCardInfo_t card;
        card.rowNumber = m_model->item(row, ColNo)->text();
        card.personNumber = m_model->item(row, ColNumber)->text();
        card.cardPassword = m_model->item(row, ColNumber)->data(kPasswordRole).toString();
        card.name = m_model->item(row, ColName)->text();
        card.cardNumber = m_model->item(row, ColCard)->text();
        card.cardType = m_model->item(row, ColType)->text();
        card.department = m_model->item(row, ColDepartment)->text();
        const QStandardItem* fingers = m_model->item(row, ColFingers);
        card.fingerCount = fingers->data(Qt::DisplayRole).toInt();
        for (int i = 0; i < kFingerSlots; ++i)
            card.fingerData.append(fingers->data(kFingerRole + i).toString());
        m_collected.append(card);
    }
    if (!m_collected.isEmpty()) return true;
    ATTCommon::AddTextNotification(tr("Please select first!"));
    return false;
}

void ATTDrawCardInfo::OnExport()
{
    if (!CollectCheckedCards()) return;
    const QString proposed =
        tr("Draw Card Infomation") + kwl::Clock::Now().toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"));
    const QString sheets = Lumenkit::AxExcelFunction::GetExcelFileFilter(false);
    const QString filter =
        sheets.isEmpty() ? tr("PDF files (*.pdf)") : sheets + QStringLiteral(";;") + tr("PDF files (*.pdf)");
    const QString path = ExportFileDialog::GetSaveFileName(tr("Save as..."), proposed, filter);
    if (path.isEmpty()) return;
    const QString suffix = ExportFileDialog::SuffixOf(path);
    bool written = false;
    if (suffix == QLatin1String(kPdfSuffix))
        written = ExportInfoPdf(path);
    else if (suffix == QLatin1String(kXlsxSuffix) || suffix == QLatin1String(kXlsSuffix))
        written = ExportInfoExcel(path);
    // Only what the writer reports counts: an old file of that name proves nothing.
    ATTCommon::AddTextNotification(written ? tr("Export successfully!") : tr("Export failed!"));
}

QString ATTDrawCardInfo::PdfText() const
{
    QString text = QStringLiteral("%1\n\n").arg(tr(kSheetTitle));
    int n = 0;
    for (const DrawCardInfo_t& card : m_collected) {
        text += QLatin1String(kRecordLine) + QLatin1Char('\n');
        const QList<QPair<QString, QString>> lines = {
            {tr("No."), QString::number(++n)},
            {tr("Job Num"), card.personNumber},
            {tr("Name"), card.name},
            {tr("Card Number"), card.cardNumber},
            {tr("Card Type"), card.cardType},
            {tr("Department"), card.department},
            {tr("Fingerprint Number"), QString::number(card.fingerCount)}};
        for (const auto& line : lines)
            text += line.first + QStringLiteral(": ") + line.second + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

bool ATTDrawCardInfo::ExportInfoPdf(const QString& path) const
{
    // Printed to a temporary name and renamed, so that a failed export leaves no half file and
    // an old file of that name stays until the new one is complete.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    {
        QTextDocument document;
        document.setPlainText(PdfText());
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(partial);
        printer.setPageSize(QPageSize(QPageSize::A4));
        document.print(&printer);
    }
    if (QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(path);
    return QFile::rename(partial, path);
}

bool ATTDrawCardInfo::ExportInfoExcel(const QString& path) const
{
    Lumenkit::AxExcelFunction excel;
    if (!excel.OpenExcel(path, true)) {
        kwl::DPrintLog::Log("UI\\MainControl\\ATTDrawCardInfo", __LINE__,
                            "Horalux::ATTDrawCardInfo::ExportInfoExcel", "", kLogInfo,
                            "ExportInfoExcel:: fail to open xls file");
        return false;
    }
    excel.SetExcelTitleProperty();
    excel.SetMergeCellValue(1, 1, 1, kSheetColumns, tr(kSheetTitle));
    excel.SetCellHeaderProperty();
    excel.BeginAddMemory(kSheetColumns, kHeaderRow, 1);
    for (int column = 0; column < Columns; ++column)
        excel.AddCellValue(m_model->headerData(column, Qt::Horizontal, Qt::EditRole).toString());
    for (int i = 1; i <= kFingerSlots; ++i) {
        excel.AddCellValue(tr("Finger Name %1").arg(i));
        excel.AddCellValue(tr("Finger Property %1").arg(i));
    }
    excel.EndAddMemoryAndSave();
    excel.SetCellContextProperty();
    excel.BeginAddMemory(kSheetColumns, kFirstRecordRow, 1);
    int n = 0;
    for (const DrawCardInfo_t& card : m_collected) {
        for (const QString& cell : {QString::number(++n), card.personNumber, card.name, card.cardNumber,
                                    card.cardType, card.department, QString::number(card.fingerCount)})
            excel.AddCellValue(cell);
        // The pairs only when the device sent all three slots; past the count they stay empty.
        for (int i = 1; i <= kFingerSlots; ++i) {
            const bool shown = card.fingerData.size() == kFingerSlots && card.fingerCount >= i;
            excel.AddCellValue(shown ? tr("Finger Name %1").arg(i) : QString());
            excel.AddCellValue(shown ? card.fingerData.at(i - 1) : QString());
        }
    }
    excel.EndAddMemoryAndSave();
    return excel.SaveExcel();
}

void ATTDrawCardInfo::OnPersonManager()
{
    if (RUZAR::KWMessageBox::ShowInformation(
            this, tr("Prompt"), tr("Are you sure extract these cards to user manager?"),
            RUZAR::KWMessageBox::Ok | RUZAR::KWMessageBox::Cancel) != RUZAR::KWMessageBox::Ok)
        return;
    if (!CollectCheckedCards()) return;
    m_extracted = false;
    RUZAR::KWWaitDialogWatcher::Instance().RunWithWaitDialog(
        this, &ATTDrawCardInfo::OnWaitingSyncPersonFinshed, this);
    if (!m_extracted) {
        ATTCommon::AddTextNotification(tr("Extract cards failed!"));
        return;
    }
    if (m_extractCreated)
        emit m_users->SignalInsertDep(m_extractDepartment);
    else
        emit m_users->SignalDepPersonChange(m_extractDepartment);
    ATTCommon::AddTextNotification(tr("Extract cards successfully!"));
}

// The extraction job: runs on a pool thread while the wait dialog keeps the user out.
void ATTDrawCardInfo::OnWaitingSyncPersonFinshed()
{
    DrawCardPersonWriter writer(m_users);
    const DrawCardPersonWriter::Outcome outcome = writer.Extract(m_collected);
    m_extracted = outcome.ok;
    m_extractDepartment = outcome.departmentId;
    m_extractCreated = outcome.departmentCreated;
}

void ATTDrawCardInfo::OnCloseBtmClicked()
{
    CloseDialog();
}

void ATTDrawCardInfo::OnClose()
{
    CloseDialog();
}

void ATTDrawCardInfo::reject()
{
    CloseDialog();
}

void ATTDrawCardInfo::CloseDialog()
{
    if (m_access) m_access->StopDrawCardInfo(m_deviceId);
    if (IsBusyShown()) {
        QEventLoop loop;
        QTimer::singleShot(kStopWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        RUZAR::KWMessageNotify::AddTextNotification(tr("Stop draw card infomation."));
    }
    m_collected.clear();
    m_model->removeRows(0, m_model->rowCount());
    emit SignalStopDrawInfo();
    hide();
}

}  // namespace Horalux
