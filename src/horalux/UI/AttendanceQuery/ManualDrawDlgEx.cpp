/*
 * Runs one extraction over a time range that the operator picks, and closes itself when the work
 * is done. The OK handler checks the range, hands both ends as text to the extraction object made
 * in Init and then locks the inputs; the object's signals come back to move the bar, show notices
 * and, at the finish, unlock the inputs and accept the dialog. Init has to come first, because
 * without that object an OK click starts nothing. The running flag is set only after a successful
 * start, and it decides whether closing or destroying the dialog sends a stop.
 */
#include "ManualDrawDlgEx.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QPushButton>

#include "ExtractAttRecord.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "RUZAR/KWProgressBar.h"
#include "RUZAR/KWSkin.h"
#include "kwl/Clock.h"
#include "ui_ManualDrawDlgEx.h"

namespace Horalux {

namespace {
const QSize kDialogSize(600, 300);
constexpr int kProgressHeight = 10;
// Zero-based index in the layout: the bar goes in as its third item.
constexpr int kProgressPosition = 2;
// The text form in which StartExtractRecord receives both ends of the range.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kProgressStyle = QStringLiteral(
    "QProgressBar{background-color:rgb(35,38,41);border:none;border-radius:6px;}"
    "QProgressBar::chunk{background-color:#0569FF;border-radius:6px;}");
}  // namespace

ManualDrawDlgEx::ManualDrawDlgEx(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel),
      m_ui(new ::Ui::ManualDrawDlgEx)
{
    m_ui->setupUi(GetCentralWidget());
    setObjectName(QStringLiteral("ManualDrawDlgEx"));
    SetTitle(tr("Manual Draw"));
    setFixedSize(kDialogSize);
    m_okText = tr("Extract");
    SetButtonText(RUZAR::KWCustomDialog::Ok, m_okText);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &ManualDrawDlgEx::OnBtnOKClicked);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &ManualDrawDlgEx::OnClose);
    connect(m_ui->btnAttPoint, &QPushButton::clicked, this, &ManualDrawDlgEx::OnBtnAttPointClicked);
    SetDefaultRange();
    m_progress = new RUZAR::KWProgressBar();
    m_progress->setObjectName(QStringLiteral("progressExtract"));
    m_progress->setStyleSheet(kProgressStyle);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, kProgressSteps);
    m_progress->hide();
    m_ui->labPoint->hide();
    // Being placed in the layout gives the bar a parent widget, which frees it; so the destructor
    // does not delete it.
    m_ui->hLayoutProgress->insertWidget(kProgressPosition, m_progress);
    m_ui->btnAttPoint->setToolTip(tr("Attendance Terminals"));
}

ManualDrawDlgEx::~ManualDrawDlgEx()
{
    // The stop needs the extraction object, so it comes before the deletes. Without an earlier
    // Init the pointer is null, and deleting it does nothing.
    StopIfRunning();
    delete m_extract;
    delete m_ui;
}

void ManualDrawDlgEx::Init(CResourceRegistry* registry)
{
    // A repeated call changes nothing: the first object keeps the registry it was given, and its
    // signals are not connected a second time.
    if (m_extract) return;
    m_extract = ExtractAttRecord::Create();
    m_extract->InitPtrInterfaceManager(registry);
    connect(m_extract, &ExtractAttRecord::sgnRefreshProgressBar, this,
            &ManualDrawDlgEx::OnRefreshProgressBar);
    connect(m_extract, &ExtractAttRecord::sgnExtractTextNotify, this, &ManualDrawDlgEx::OnExtractNotify);
    connect(m_extract, &ExtractAttRecord::sgnExtractFinish, this, &ManualDrawDlgEx::OnRefreshProgressBarDone);
}

// Runs from midnight one month back to the last second of today. addMonths falls back to the last
// day of a shorter month: 31 March at 10:15 in a leap year gives 29 February 00:00:00 to 31 March
// 23:59:59.
void ManualDrawDlgEx::DefaultRangeFor(const QDateTime& now, QDateTime& begin, QDateTime& end)
{
    begin = QDateTime(now.addMonths(-1).date(), QTime(0, 0, 0));
    end = QDateTime(now.date(), QTime(23, 59, 59));
}

void ManualDrawDlgEx::SetDefaultRange()
{
    QDateTime begin;
    QDateTime end;
    DefaultRangeFor(kwl::Clock::Now(), begin, end);
    m_ui->m_StartTime->setDateTime(begin);
    m_ui->m_EndTime->setDateTime(end);
    // A skin version text containing "White", in upper or lower case, gives light fields; other
    // texts give dark ones.
    const bool light = RUZAR::GetSkinVersion().contains(QStringLiteral("White"), Qt::CaseInsensitive);
    const QString style =
        light ? QStringLiteral("background-color:#ffffff;") : QStringLiteral("background-color:#232629;");
    m_ui->m_StartTime->setStyleSheet(style);
    m_ui->m_EndTime->setStyleSheet(style);
}

void ManualDrawDlgEx::SetEditsEnabled(bool enabled)
{
    m_ui->m_StartTime->setEnabled(enabled);
    m_ui->m_EndTime->setEnabled(enabled);
}

void ManualDrawDlgEx::OnBtnOKClicked()
{
    const qint64 begin = m_ui->m_StartTime->dateTime().toSecsSinceEpoch();
    const qint64 end = m_ui->m_EndTime->dateTime().toSecsSinceEpoch();
    // Compared in whole seconds, and equal ends are refused like reversed ones, so an empty range
    // is not sent.
    if (end <= begin) {
        RUZAR::KWMessageBox::ShowInformation(this, tr("Prompt"), tr("Begin time can't exceed end time!"),
                                             RUZAR::KWMessageBox::Yes);
        return;
    }
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    // The empty argument takes the place of %1, so the label names no device.
    m_ui->labPoint->setText(tr("Device %1 extracting").arg(QString()));
    QString beginText = m_ui->m_StartTime->dateTime().toString(kTimeFormat);
    QString endText = m_ui->m_EndTime->dateTime().toString(kTimeFormat);
    // Without Init, or on a non-zero result, the handler leaves before anything is locked or
    // shown, so the operator can simply try again.
    if (!m_extract || m_extract->StartExtractRecord(beginText, endText) != 0) {
        m_running = false;
        return;
    }
    m_running = true;
    m_progress->show();
    m_ui->labPoint->show();
    // Keeps a second start from being made during the run; the finish handler enables the button
    // again.
    SetButtonEnabled(RUZAR::KWCustomDialog::Ok, false);
    m_ui->lblInfo->hide();
    SetEditsEnabled(false);
}

void ManualDrawDlgEx::OnRefreshProgressBar(int iBeishu)
{
    if (m_progress->isHidden()) {
        m_progress->show();
        SetEditsEnabled(false);
    }
    m_progress->setValue(iBeishu);
}

// The finish clears the running flag, so that the dialog's end sends no stop for finished work.
void ManualDrawDlgEx::OnRefreshProgressBarDone()
{
    m_progress->setValue(kProgressSteps);
    m_running = false;
    SetButtonEnabled(RUZAR::KWCustomDialog::Ok, true);
    SetEditsEnabled(true);
    m_progress->hide();
    m_ui->labPoint->hide();
    accept();
}

void ManualDrawDlgEx::OnExtractNotify(QString strNotfiy)
{
    RUZAR::KWMessageNotify::AddTextNotification(strNotfiy);
}

// Clearing the flag makes a second call harmless: after OnClose the destructor sends no further
// stop.
void ManualDrawDlgEx::StopIfRunning()
{
    if (m_running && m_extract) m_extract->StopExtractRecord();
    m_running = false;
}

void ManualDrawDlgEx::OnClose()
{
    StopIfRunning();
    reject();
}

void ManualDrawDlgEx::OnBtnAttPointClicked()
{
    reject();
    emit sgnGotoAttPoint();
}

void ManualDrawDlgEx::resizeEvent(QResizeEvent* event)
{
    RUZAR::KWCustomDialog::resizeEvent(event);
    // The bar is created late in the constructor, so a resize before that would meet a null
    // pointer.
    if (m_progress) m_progress->setFixedSize(width() / 2, kProgressHeight);
}

}  // namespace Horalux
