#pragma once
// The "Basic Info" tab of the person dialog: number, name, department, card number, person type,
// card password and validity of one person. GetPersonInfo validates the fields against the stored
// persons and writes them into the record.

#include <QDateTime>
#include <QWidget>
#include <memory>

#include "CorvModel/PersonRecords.h"

namespace Ui {
class ATTUserBasicInfoWidget;
}
class QLineEdit;
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class ATTUserBasicInfoWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kNameMaxBytes = 36;
    static constexpr int kMaxCardInput = 100;

    explicit ATTUserBasicInfoWidget(QWidget* parent = nullptr);
    ~ATTUserBasicInfoWidget() override;

    void Init(CorvModel::ACSUserDataManager* manager, bool chinese);
    void SetPersonInfo(const CorvModel::_PERSON& person);
    // False when a field is refused (the tab has shown why).
    bool GetPersonInfo(CorvModel::_PERSON& person);
    void StopCardRead();
    void HideDepartmentTree();

    // The validity of a new person: today 00:00:00 to the same day ten years on, 23:59:59.
    static QDateTime DefaultValidStart();
    static QDateTime DefaultValidEnd();

public slots:
    void OnEditChanged(QString text);
    void OnCalendarDateChanged(QDateTime date);
    void OnSelectComboxDepartment();
    void OnClickDepartmentTreeItem(ulong uDepID);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetCardNumberValidator();
    void ShowDepartment(uint32_t departmentId);
    void ShowValidity(const QDateTime& start, const QDateTime& end);
    void UpdateDayCount();
    void ShowFieldMessage(QWidget* field, const QString& text);
    bool CheckCardPassword(const CorvModel::_PERSON& person);
    void FilterNumberField(QLineEdit* field, const QString& text);
    void FilterCardField(const QString& text);

    std::unique_ptr<Ui::ATTUserBasicInfoWidget> m_ui;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvModel::_PERSON m_stored;
    uint32_t m_personCode = 0;
    QString m_storedNumber;
    uint32_t m_departmentId = 0;
    CorvModel::_DepartmentnodeInfo m_department;
    QString m_photoName;
    bool m_cardFieldOpen = true;
    bool m_filtering = false;
};

}  // namespace Horalux
