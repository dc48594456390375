#pragma once
// The slide-in protocol shared by the schedule panels: a dialog that is never shown itself owns
// a CFloatDialog (same parent) that carries the form and slides in over the page.
//   exec(): result -1, signalEnableControl(false), slide in, run modally; returns 1 or 0.
//   Finish(1) after a save, Cancel (button or the panel's close button) asks first and then
//   slides out with 0; hiding the parent or grandparent closes the panel with 0. When the
//   slide-out has ended the float dialog is accepted or rejected and signalEnableControl(true)
//   follows.

#include <QPointer>

#include "Lumenkit/CFloatDialog.h"
#include "RUZAR/KWDialog.h"

namespace Horalux {

class ScheduleSlidePanel : public RUZAR::KWDialog {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 675;
    static constexpr int kCancelButtons = 9216;  // OK and Cancel
    static constexpr int kConfirm = 1024;        // OK
    static constexpr int kRunning = -1;

    ScheduleSlidePanel(QWidget* parent, const QString& title);
    ~ScheduleSlidePanel() override;

    int exec() override;
    bool IsPanelHidden() const;
    Lumenkit::CFloatDialog* FloatDialog() const { return m_float; }
    QWidget* Central() const;

signals:
    void signalEnableControl(bool bEnable);

public slots:
    void OnBtnCancelClicked();
    void OnAnimationFinished();

protected:
    // Ends the run with the result: 1 saved, 0 cancelled; slides out (or at once without
    // animation when `immediately`).
    void Finish(int result, bool immediately = false);
    // Loads "<object name>.qss" from the skin folder "Horalux/Attendance" and hands it on.
    void LoadStyle();
    // A widget filling the float dialog's central area, for the panel's generated form.
    QWidget* NewForm();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // A child of the page too: the page may delete it first when it goes.
    QPointer<Lumenkit::CFloatDialog> m_float;
    int m_result = kRunning;
};

}  // namespace Horalux
