#pragma once
// The "Statistical Rule" tab: how a punch time with seconds becomes whole minutes (RoundRule of
// the host's attendance configuration). Id 0 raises to the next minute, id 1 drops the seconds.

#include <QWidget>

namespace Ui {
class AttStatisticalRule;
}
class QButtonGroup;

namespace Horalux {

class AttStatisticalRule : public QWidget {
    Q_OBJECT
public:
    enum RoundId { RoundToNextMinute = 0, CutSeconds = 1 };

    explicit AttStatisticalRule(QWidget* parent = nullptr);
    ~AttStatisticalRule() override;

public slots:
    void OnCheckRound(int iId, bool bClickd);
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowStoredRule();

    Ui::AttStatisticalRule* ui;
    QButtonGroup* m_group;
    int m_chosenRule = RoundToNextMinute;
};

}  // namespace Horalux
