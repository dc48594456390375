#pragma once
// The slide-in panel: a dialog that lives inside its parent widget (not a separate window), fills the
// parent's height at the right edge with a fixed width, and slides in and out.
//   AnimaShow(true)  slides it in (showing it first); AnimaShow(false) slides it out and hides it.
//   SignalAnimationFinished() follows the end of either slide. AnimaShow(false) on a hidden panel
//   does nothing and emits nothing.
//   exec() runs a local event loop until accept(), reject() or done(); the parent's other widgets stay
//   usable unless the owner disables them (the owning pages do).
//   The title bar's close button only emits SignalBtnCloseClicked(); the owner decides.

#include <QDialog>

#include "platform_toolkit_export.h"

class QLabel;
class QPropertyAnimation;
class QPushButton;
class QEventLoop;

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT CFloatDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 220;
    static constexpr int kTitleHeight = 40;

    explicit CFloatDialog(QWidget* parent = nullptr);
    ~CFloatDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    void SetFixWidth(int width);
    QWidget* GetCentralWidget() const;
    void SetCentralWidgetStyle(const QString& styleSheet);
    void AnimaShow(bool show);
    bool IsAnimating() const;
    // Animation length in ms (0 = jump at once; tests).
    void SetAnimationDuration(int ms);

    int exec() override;
    void done(int result) override;

signals:
    void SignalAnimationFinished();
    void SignalBtnCloseClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect ShownGeometry() const;
    void OnAnimationEnd();

    QWidget* m_titleBar = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QWidget* m_central = nullptr;
    QPropertyAnimation* m_animation = nullptr;
    QEventLoop* m_loop = nullptr;
    int m_width = 675;
    int m_duration = kAnimationMs;
    bool m_slidingOut = false;
};

}  // namespace Lumenkit
