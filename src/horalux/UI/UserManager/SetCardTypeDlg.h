#pragma once
// "Setting Card Type": what the desk card issuer writes (ID, IC, CPU or national ID card), the
// CPU card password and PSAM slot, and whether card numbers show in hexadecimal or decimal.
// OK hands the setting to the person page (its parent) and stores the display in the host.

#include "CorvModel/ACSUserDataManager.h"
#include "Pellix/PellixTypes.h"
#include "RUZAR/KWCustomDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace RUZAR {
class KWRadioButton;
class KWComboBox;
}  // namespace RUZAR

namespace Horalux {

class SetCardTypeDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kCpuPanelHeight = 126;
    static constexpr int kWideWidth = 385;
    static constexpr int kNarrowWidth = 250;
    static constexpr int kMaxPasswordLength = 16;
    static constexpr int kPsamSlots = 4;

    explicit SetCardTypeDlg(QWidget* parent);
    ~SetCardTypeDlg() override;

    // The stored setting, before every exec(); the stored password is not shown.
    void SetCardTypeInfo(Pellix::CHECKIN_CARD_TYPE_e type, QString password, int psamIndex,
                         CorvModel::ACSUserDataManager* manager, bool chinese);
    int DisplayType() const { return m_showType; }

signals:
    void SignalBtnOk();

public slots:
    void OnClickOKBtn();
    void OnClickCancelBtn();
    void OnClickIC();
    void OnClickID();
    void OnClickCPU();
    void OnClickChinaIDCard();
    void OnClickCardTypeChange();

protected slots:
    void OnCloseBtmClicked() override;

private:
    void BuildForm();
    RUZAR::KWRadioButton* AddChoice(int row, const char* name, const QString& text);
    void ShowCpuOptions(bool visible);
    void ShowCardShowType();
    void ShowCpuFields(bool visible);
    void ShowCpuPanel(bool visible);

    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvModel::ACSUserDataManager::tagPersonModuleCardShowType m_showType =
        CorvModel::ACSUserDataManager::CardShowHex;
    bool m_chinese = false;
    bool m_cpuOptions = true;
    bool m_cpuPanelShown = true;
    RUZAR::KWRadioButton* m_id = nullptr;
    RUZAR::KWRadioButton* m_ic = nullptr;
    RUZAR::KWRadioButton* m_cpu = nullptr;
    RUZAR::KWRadioButton* m_chinaId = nullptr;
    QList<QWidget*> m_cpuRow;
    QList<QWidget*> m_chinaIdRow;
    QWidget* m_cpuPanel = nullptr;
    QList<QWidget*> m_cpuFields;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    RUZAR::KWComboBox* m_psam = nullptr;
    QPushButton* m_showTypeButton = nullptr;
};

}  // namespace Horalux
