#pragma once
// The modal wait dialog behind long jobs: a busy animation, the job's progress and an optional cancel
// button. It ignores Escape and window close; cancel only emits SignalCancelWait() (the job decides).
// It ends only through OnStopWaitImmediately(), also when that came before exec() started.

#include "RUZAR/KWDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace RUZAR {

class PLATFORM_TOOLKIT_EXPORT KWWaitDialog : public KWDialog {
    Q_OBJECT
public:
    explicit KWWaitDialog(QWidget* parent = nullptr);
    ~KWWaitDialog() override;

    void SetCancelVisible(bool visible);
    void SetWaitText(const QString& text);
    int GetRateValue() const;  // last progress value, -1 before any
    bool IsStopped() const;

    int exec() override;

public slots:
    void OnStopWaitImmediately();
    void OnWaitRateValue(int value);  // 0..100; other values clamp

signals:
    void SignalCancelWait();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void OnCloseBtmClicked() override;

private:
    QLabel* m_movieLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_stopped = false;
    int m_rate = -1;
};

}  // namespace RUZAR
