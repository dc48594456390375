#pragma once
// The manual record dialog: the operator picks a time range and has the host fetch the stored
// attendance records of every configured attendance point, with a progress bar. A button leads
// to the configuration of the attendance terminals.

#include "RUZAR/KWCustomDialog.h"

namespace RUZAR {
class KWProgressBar;
}

namespace Ui {
class ManualDrawDlgEx;
}

namespace Horalux {

class CResourceRegistry;
class ExtractAttRecord;

class ManualDrawDlgEx : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kProgressSteps = 20;

    explicit ManualDrawDlgEx(QWidget* parent = nullptr);
    ~ManualDrawDlgEx() override;

    // Creates the extraction object once and hands it the registry.
    void Init(CResourceRegistry* registry);
    static void DefaultRangeFor(const QDateTime& now, QDateTime& begin, QDateTime& end);
    bool IsRunning() const { return m_running; }
    RUZAR::KWProgressBar* ProgressBar() const { return m_progress; }

public slots:
    void OnBtnOKClicked();
    void OnClose();
    void OnRefreshProgressBar(int iBeishu);
    void OnRefreshProgressBarDone();
    void OnBtnAttPointClicked();
    void OnExtractNotify(QString strNotfiy);

signals:
    void sgnGotoAttPoint();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetDefaultRange();
    void SetEditsEnabled(bool enabled);
    void StopIfRunning();

    ::Ui::ManualDrawDlgEx* m_ui;
    QString m_okText;
    RUZAR::KWProgressBar* m_progress = nullptr;
    ExtractAttRecord* m_extract = nullptr;
    bool m_running = false;
};

}  // namespace Horalux
