/*
 * A modal wait dialog that the user cannot dismiss while the work is running. It stays busy until
 * OnWaitRateValue() delivers a first value, and ends when OnStopWaitImmediately() sets the stopped
 * flag and finishes it. Cancel and the close button merely emit SignalCancelWait, leaving the
 * decision to the receiver. The watcher at the end links a progress signal found at run time to
 * the dialog.
 */
#include "RUZAR/KWWaitDialog.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWSubPushButton.h"
#include "RUZAR/KWWaitDialogWatcher.h"

namespace RUZAR {

KWWaitDialog::KWWaitDialog(QWidget* parent) : KWDialog(parent, DialogNoTitleBar)
{
    setObjectName(QStringLiteral("KWWaitDialog"));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 22, 28, 20);
    layout->setSpacing(12);
    auto* top = new QHBoxLayout;
    m_movieLabel = new QLabel(this);
    m_movieLabel->setObjectName(QStringLiteral("KWWaitDialogAnimation"));
    m_movieLabel->setFixedSize(32, 32);
    const QString gif =
        Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux"), QStringLiteral("loading.gif"));
    // Without the animation file the label stays empty but keeps its fixed size, so the layout
    // does not change.
    if (QFileInfo::exists(gif)) {
        auto* movie = new QMovie(gif, QByteArray(), this);
        movie->setScaledSize(QSize(32, 32));
        m_movieLabel->setMovie(movie);
        movie->start();
    }
    top->addWidget(m_movieLabel);
    m_textLabel = new QLabel(tr("Processing, please wait..."), this);
    m_textLabel->setObjectName(QStringLiteral("KWWaitDialogText"));
    top->addWidget(m_textLabel, 1);
    layout->addLayout(top);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("KWWaitDialogProgress"));
    m_progress->setRange(0, 0);  // busy until the first progress value
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(300);
    layout->addWidget(m_progress);
    m_cancel = new KWSubPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("KWWaitDialogCancel"));
    m_cancel->setMinimumSize(80, 26);
    // Hidden by default; callers whose work can be cancelled turn it on with SetCancelVisible().
    m_cancel->setVisible(false);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    connect(m_cancel, &QPushButton::clicked, this, &KWWaitDialog::SignalCancelWait);
}

KWWaitDialog::~KWWaitDialog() = default;

void KWWaitDialog::SetCancelVisible(bool visible)
{
    m_cancel->setVisible(visible);
}

void KWWaitDialog::SetWaitText(const QString& text)
{
    m_textLabel->setText(text);
}

int KWWaitDialog::GetRateValue() const
{
    return m_rate;
}

bool KWWaitDialog::IsStopped() const
{
    return m_stopped;
}

int KWWaitDialog::exec()
{
    // The work may finish before the dialog is executed. Entering the loop then would wait for a
    // stop that has already come, so the result stored by done() is returned directly.
    if (m_stopped) return result();
    return KWDialog::exec();
}

void KWWaitDialog::OnStopWaitImmediately()
{
    // Set before done() because exec(), closeEvent() and reject() all consult this flag to decide
    // whether the dialog may end.
    m_stopped = true;
    done(QDialog::Accepted);
}

void KWWaitDialog::OnWaitRateValue(int value)
{
    // Out-of-range values are clamped: 130 is kept as 100 and -5 as 0.
    m_rate = qBound(0, value, 100);
    // A maximum of 0 marks the busy state, so the first value, even 0, switches the bar to percent
    // display once.
    if (m_progress->maximum() == 0) {
        m_progress->setRange(0, 100);
        m_progress->setTextVisible(true);
    }
    m_progress->setValue(m_rate);
}

void KWWaitDialog::keyPressEvent(QKeyEvent* event)
{
    // Swallowed even after the stop, so the base class never sees Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    KWDialog::keyPressEvent(event);
}

void KWWaitDialog::closeEvent(QCloseEvent* event)
{
    if (!m_stopped) {
        event->ignore();
        return;
    }
    KWDialog::closeEvent(event);
}

void KWWaitDialog::reject()
{
    // Escape and window close reach here: the dialog ends only when the job has finished.
    if (m_stopped) KWDialog::reject();
}

void KWWaitDialog::OnCloseBtmClicked()
{
    // Asks for cancellation without closing; the dialog stays until the stop arrives.
    emit SignalCancelWait();
}

// ---------------------------------------------------------------------------------------------

KWWaitDialogWatcher::KWWaitDialogWatcher() = default;

KWWaitDialogWatcher& KWWaitDialogWatcher::Instance()
{
    return KWSingleton<KWWaitDialogWatcher>::Instance();
}

// Looks the signal up by name because the concrete type of the sender is unknown here. The parent
// wins if both objects declare it, so values are not delivered twice. Null pointers are accepted,
// and without a source the bar simply stays busy.
void KWWaitDialogWatcher::ConnectProgress(KWWaitDialog* dialog, QWidget* parent, QObject* object)
{
    static const char kSignature[] = "SignalWaitRateValue(int)";
    QObject* source = nullptr;
    if (parent && parent->metaObject()->indexOfSignal(kSignature) >= 0)
        source = parent;
    else if (object && object->metaObject()->indexOfSignal(kSignature) >= 0)
        source = object;
    if (source)
        QObject::connect(source, SIGNAL(SignalWaitRateValue(int)), dialog, SLOT(OnWaitRateValue(int)));
}

}  // namespace RUZAR
