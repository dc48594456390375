#pragma once
// The "Detailed Info" tab of the person dialog: sex, certificate, birthday, contact details,
// entry and leaving times, address and remark of one person. Two layouts in one form: the full one
// for a Chinese host, a reduced English one with a person title; the fields a layout lacks keep
// the record's values.

#include <QDateTime>
#include <QTextCursor>
#include <QWidget>
#include <memory>

#include "CorvModel/PersonRecords.h"

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QLineEdit;
class QRadioButton;
class QTextEdit;

namespace Ui {
class ATTUserDetailedInfoWidget;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class ATTUserDetailedInfoWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTextBytes = 20;
    static constexpr int kAddressBytes = 100;
    static constexpr int kRemarkBytes = 100;

    explicit ATTUserDetailedInfoWidget(QWidget* parent = nullptr);
    ~ATTUserDetailedInfoWidget() override;

    void SetPersonInfo(CorvModel::ACSUserDataManager* manager, const CorvModel::_PERSON& person,
                       bool chinese);
    void ShowPersonInfo(const CorvModel::_PERSON& person);
    // False (with a notification, nothing written) when the entry time is not before the leaving time.
    bool GetPersonInfo(CorvModel::_PERSON& person);

public slots:
    void OnEditChanged(QString strinput);
    void OnTextEditChanged();
    void OnCalendarDateChanged(QDateTime date);

private:
    // The editors of one layout; null where the layout has no such field.
    struct Editors {
        QRadioButton* male = nullptr;
        QRadioButton* female = nullptr;
        QComboBox* certificateType = nullptr;
        QLineEdit* certificateNumber = nullptr;
        QLineEdit* nation = nullptr;
        QLineEdit* nativePlace = nullptr;
        QDateEdit* birthday = nullptr;
        QComboBox* marriage = nullptr;
        QComboBox* education = nullptr;
        QComboBox* title = nullptr;
        QLineEdit* phone = nullptr;
        QLineEdit* email = nullptr;
        QLineEdit* organization = nullptr;
        QLineEdit* academicTitle = nullptr;
        QLineEdit* technologyLevel = nullptr;
        QDateTimeEdit* entry = nullptr;
        QDateTimeEdit* leaving = nullptr;
        QLineEdit* address = nullptr;
        QTextEdit* remark = nullptr;
    };

    void BindEditors();
    void FillCombos();
    void InstallInputRules(const Editors& editors);
    void ResetTimes();
    const Editors& Visible() const { return m_chinese ? m_zh : m_en; }

    std::unique_ptr<Ui::ATTUserDetailedInfoWidget> m_ui;
    Editors m_zh;
    Editors m_en;
    QString m_remark;
    QTextCursor m_remarkCursor;
    uint32_t m_personCode = 0;
    bool m_chinese = false;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
};

}  // namespace Horalux
