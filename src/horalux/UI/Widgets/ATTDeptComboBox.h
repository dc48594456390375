#pragma once
// The department picker: an editable combo box whose drop-down is a popup department tree.
// Choosing a department writes its path into the box and emits it; in check-box mode tree clicks
// are only passed on, for the page to read the tree's check states: SignalCheckBoxClicked follows
// a click on a row and, once the states have changed, every tick or untick of a check box.

#include <QModelIndex>
#include <QWidget>

namespace CorvModel {
class ACSUserDataManager;
}

namespace Lumenkit {
class VNComboBox;
}

namespace Horalux {

class ATTDepTreeDlg;
class DepTreeWidget;

class ATTDeptComboBox : public QWidget {
    Q_OBJECT
public:
    explicit ATTDeptComboBox(QWidget* parent = nullptr);
    ~ATTDeptComboBox() override;

    void Init(CorvModel::ACSUserDataManager* manager, bool showSearchBar);
    void SetText(const QString& text);
    void SetCheckable(bool checkable);
    void EnablePersonShow(bool show);
    void SetDefaultCheck(int checkState);
    DepTreeWidget* GetDepTreeWidget() const;
    // Shows the path of the current department (none while it is 0); emits nothing.
    void ShowCurrentDepartment();
    // Empties the text and forgets the department; emits nothing.
    void Clear();
    void SetCurrentDepId(uint32_t departmentId, bool apply);

    uint32_t CurrentDepartment() const { return m_currentDepartment; }
    QString CurrentText() const { return m_currentText; }
    Lumenkit::VNComboBox* ComboBox() const { return m_comboBox; }
    ATTDepTreeDlg* Popup() const { return m_popup; }

signals:
    void SignalDepartChange(QString strName);
    void SignalDepartChange(ulong uDepID);
    void SignalCheckBoxClicked(ulong uDepID);

public slots:
    void OnClickDepartCombox();
    void OnClickDepartTreeItem(ulong uDepID);

protected:
    // The combo box keeps covering the picker.
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnTreeChecked(QModelIndex index, bool checked);

private:
    void ShowText(const QString& text);
    Lumenkit::VNComboBox* m_comboBox;
    QString m_currentText;
    uint32_t m_currentDepartment = 0;
    ATTDepTreeDlg* m_popup;
    bool m_checkBoxMode = false;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    QMetaObject::Connection m_pressConnection;
    QMetaObject::Connection m_treeConnection;
    QMetaObject::Connection m_checkConnection;
};

}  // namespace Horalux
