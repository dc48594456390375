#pragma once
// The mass edit dialog: a new department and, when its box is ticked, a new validity for the
// persons checked on the person page. OK checks the range and hands the choice to the page's
// ApplyMassEdit; a department id of 0 means none was chosen.

#include <memory>

#include "CorvModel/PersonRecords.h"
#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class ATTMassEditWidget;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class ATTMassEditWidget : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    explicit ATTMassEditWidget(QWidget* parent);
    ~ATTMassEditWidget() override;

    // Resets the dialog for one use: no department, default validity, the box unticked.
    void Init(CorvModel::ACSUserDataManager* manager);

signals:
    void SignalClickOK();

public slots:
    void OnClickOKBtn();
    void OnClickCancelBtn();
    void OnSelectComboxDepartment();
    void OnClickDepartmentTreeItem(ulong uDepID);

protected slots:
    void OnCloseBtmClicked() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::ATTMassEditWidget> m_ui;
    CorvModel::_DepartmentnodeInfo m_department;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
};

}  // namespace Horalux
