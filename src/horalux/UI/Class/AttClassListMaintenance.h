#pragma once
// Page 1 of the workspace: the stored shifts on the left, the current one in the shift detail
// editor on the right. Add stores a nameless daily shift at once and edits it; Save gives it its
// name, mode and days. Every read and write goes through the definition cache.
//
// States: -1 until Init, 0 view, 1 adding (while the Add record is stored), 2 editing.
// Operations: 0 none, 1 an add under way, 2 a modify under way.

#include <QModelIndex>
#include <QWidget>

#include "AttendanceRecords.h"
#include "Registry/IRegistryClient.h"

namespace Ui {
class AttClassListMaintenance;
}

namespace Horalux {

struct ListPageDeletion;
class AddAttendanceSetName;
class ATTStandardItemModel;
class AttendanceSetDataManage;
class CResourceRegistry;
struct ClassDetailInfo;

class AttClassListMaintenance : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    enum State { StateNone = -1, StateView = 0, StateAdding = 1, StateEditing = 2 };
    enum Operation { OperationNone = 0, OperationAdd = 1, OperationModify = 2 };

    explicit AttClassListMaintenance(QWidget* parent = nullptr);
    ~AttClassListMaintenance() override;

    void Init(CResourceRegistry* registry);
    void ClearResourceRegistry() override { m_registry = nullptr; }

    int State() const { return m_state; }
    int Operation() const { return m_operation; }

    static void ToDetailInfo(const ClassInfo& stored, ClassDetailInfo& out);

signals:
    void SignalNotification(QString strTitle, QString strContext);

private slots:
    void OnTableItemBtnClicked();
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnImport();
    void OnBnClickedBtnExport();
    void OnBnClickedBtnDel();
    void OnBnClickedCancel();
    void OnBnClickedSave();
    void OnInitDialog();
    void OnDoubleClickedshiftIndex(const QModelIndex& index);
    void OnNewClass(const QString& strName);
    void OnClassIndexChange(const QModelIndex& index);
    void OnNotification(const QString& strTitle, const QString& strContext);
    void OnBtnHelpClick();

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowClass();
    void AppendClassRow(const ClassInfo& shift);
    void ShowClassDetail();
    void UpdateEditState();
    void SelectRow(int row);
    void SelectFirstClass();
    void EditClass(int row);
    bool DeleteClass(int row);
    bool SaveCurrentClass(QString& error);
    bool SaveClass(ClassInfo& record, QString& error);
    void CancelEdit();
    void ResetCurrentClass();
    bool IsClassNameRepeat(const std::string& name, int64_t id) const;
    QString CycleText(int32_t mode) const;
    int64_t RowId(int row) const;
    // The page's texts and steps for the shared row deletes.
    ListPageDeletion Deletion();
    void DropNamelessCurrent();
    void ShowPrompt(const QString& text);

    Ui::AttClassListMaintenance* ui;
    ATTStandardItemModel* m_model = nullptr;
    int m_state = StateNone;
    int m_operation = OperationNone;
    AttendanceSetDataManage* m_cache;
    ClassInfo* m_current;
    AddAttendanceSetName* m_nameDialog = nullptr;
    ClassDetailInfo* m_editorRecord;
    CResourceRegistry* m_registry = nullptr;
};

}  // namespace Horalux
