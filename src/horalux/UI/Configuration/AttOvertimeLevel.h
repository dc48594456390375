#pragma once
// The "Overtime Setting" tab: which working-day overtime levels count and their time ratios, the
// section of every level on each weekday (one slider per weekday), and how rest-day work counts.
// Flags, ratios and the weekend rule live in the host's attendance configuration; the sections
// are stored by the access-control logic and handed to the engine after every load and save.

#include <QWidget>

#include "Engine/OvertimeSection.h"

namespace Ui {
class AttOvertimeLevel;
}
namespace CorvLogic {
class IAccessControl;
}
class QButtonGroup;
class QComboBox;
class QLabel;
class SectionWgt;

namespace Horalux {

class CResourceRegistry;

class AttOvertimeLevel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWeekdays = 7;
    static constexpr int kLevels = 3;
    static constexpr int kDefaultSectionMinutes = 120;  // level n: n*120 to n*120+120 minutes

    explicit AttOvertimeLevel(QWidget* parent = nullptr);
    ~AttOvertimeLevel() override;

    void Init(CResourceRegistry* registry);
    // Shows the stored settings (quietly) and gives the engine the stored sections.
    void LoadSettings();

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();
    void OnBtnLevel1Clicked(bool bClickd);
    void OnBtnLevel2Clicked(bool bClickd);
    void OnBtnLevel3Clicked(bool bClickd);
    void OnBtnGroupClicked(int iId, bool bClickd);
    void OnCurrenIndexChanged(int iIndex);
    void OnExchange();
    void OnBtnHelpTimeRatioClick();
    void OnBtnHelpWeekendClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FillRatios();
    void SetLevelOnSliders(int level, bool enabled);
    // The host's section, or the level's default when it has none (or there is no host).
    void StoredSection(int weekday, int level, int* begin, int* end) const;
    OvertimeLevelMap StoredSections() const;
    bool StoreSliderSections(OvertimeLevelMap& map);
    void ToggleHelp(QLabel* label, const QString& text);
    SectionWgt* Slider(int weekday) const;
    QComboBox* RatioBox(int level) const;

    Ui::AttOvertimeLevel* ui;
    CorvLogic::IAccessControl* m_logic = nullptr;
    QButtonGroup* m_weekendGroup;
};

}  // namespace Horalux
