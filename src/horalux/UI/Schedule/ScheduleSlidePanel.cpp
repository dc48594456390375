/*
 * Runs a form modally inside a float dialog that slides over the page, while this dialog itself
 * only supplies the control flow. exec() starts the slide-in and blocks; Finish() records a result
 * and starts the slide-out; the end of that animation closes the float dialog, which lets exec()
 * return. The three steps share m_result, where kRunning means that no close is pending.
 */
#include "ScheduleSlidePanel.h"

#include <QEvent>
#include <QVBoxLayout>

#include "Lumenkit/CFloatDialog.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWMessageBox.h"

namespace Horalux {

ScheduleSlidePanel::ScheduleSlidePanel(QWidget* parent, const QString& title)
    : RUZAR::KWDialog(parent, DialogCloseButton), m_float(new Lumenkit::CFloatDialog(parent))
{
    m_float->SetTitle(title);
    m_float->SetFixWidth(kPanelWidth);
    connect(m_float, &Lumenkit::CFloatDialog::SignalAnimationFinished, this,
            &ScheduleSlidePanel::OnAnimationFinished);
    connect(m_float, &Lumenkit::CFloatDialog::SignalBtnCloseClicked, this,
            &ScheduleSlidePanel::OnBtnCancelClicked);
    if (parent) {
        parent->installEventFilter(this);
        if (parent->parentWidget()) parent->parentWidget()->installEventFilter(this);
    }
}

ScheduleSlidePanel::~ScheduleSlidePanel()
{
    // Deleting null is harmless when the page has destroyed the float dialog first, because the
    // QPointer has cleared itself.
    delete m_float;
}

QWidget* ScheduleSlidePanel::Central() const
{
    return m_float->GetCentralWidget();
}

QWidget* ScheduleSlidePanel::NewForm()
{
    // A widget holds just one layout, so call this only once per panel.
    auto* layout = new QVBoxLayout(Central());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget(Central());
    layout->addWidget(form);
    return form;
}

bool ScheduleSlidePanel::IsPanelHidden() const
{
    return !m_float || m_float->isHidden();
}

void ScheduleSlidePanel::LoadStyle()
{
    // The file name comes from objectName(), so that must be set first.
    QString sheet;
    const QString path = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance"),
                                                          objectName() + QStringLiteral(".qss"));
    if (Lumenkit::CommonFun::loadStyleSheet(path, sheet)) setStyleSheet(sheet);
    m_float->SetCentralWidgetStyle(styleSheet());
}

int ScheduleSlidePanel::exec()
{
    if (!m_float) return kRunning;
    // Reset before the slide-in, so that a finished signal at its end is ignored by
    // OnAnimationFinished().
    m_result = kRunning;
    emit signalEnableControl(false);
    m_float->AnimaShow(true);
    return m_float->exec();
}

void ScheduleSlidePanel::Finish(int result, bool immediately)
{
    // Set before the animation starts, since OnAnimationFinished() reads it to pick accept or
    // reject.
    m_result = result;
    if (immediately) {
        m_float->hide();
        emit m_float->SignalAnimationFinished();
    } else {
        m_float->AnimaShow(false);
    }
}

void ScheduleSlidePanel::OnBtnCancelClicked()
{
    const int answer = RUZAR::KWMessageBox::ShowInformation(parentWidget(), tr("Prompt"),
                                                            tr("Are you sure to cancel?"), kCancelButtons);
    if (answer != kConfirm) return;
    Finish(0);
    reject();
}

void ScheduleSlidePanel::OnAnimationFinished()
{
    if (m_result == kRunning) return;
    const int result = m_result;
    // Cleared before closing, so a further finished signal cannot close twice.
    m_result = kRunning;
    if (result == 1)
        m_float->accept();
    else
        m_float->reject();
    emit signalEnableControl(true);
}

bool ScheduleSlidePanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool ancestor =
        watched == parent() || (parentWidget() && watched == parentWidget()->parentWidget());
    if (ancestor && (event->type() == QEvent::Hide || event->type() == QEvent::HideToParent) && m_float &&
        !m_float->isHidden()) {
        // The float dialog is a child of the hidden page: it has no animation to run any more.
        Finish(0, true);
        reject();
    }
    return RUZAR::KWDialog::eventFilter(watched, event);
}

void ScheduleSlidePanel::hideEvent(QHideEvent* event)
{
    RUZAR::KWDialog::hideEvent(event);
    // Covers a hide that bypassed Finish(): rejecting ends the modal loop at once, without a
    // slide-out.
    if (m_float && m_float->isVisible()) m_float->reject();
}

}  // namespace Horalux
