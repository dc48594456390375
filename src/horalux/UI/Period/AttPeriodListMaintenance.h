#pragma once
// Page 0 of the workspace: the stored attendance periods on the left, the current one in a detail
// pane on the right (name, colour, type, up to eight sub-periods with the rule form, or the free
// form). Add stores a nameless period at once and edits it; Save gives it its name. Every read and
// write goes through the definition cache.
//
// States: -1 until Init, 0 view, 1 adding (while the Add record is stored), 2 editing.
// Operations: 0 none, 1 an add under way, 2 a modify under way.

#include <QModelIndex>
#include <QVector>
#include <QWidget>

#include "AttendanceRecords.h"
#include "Registry/IRegistryClient.h"

namespace Ui {
class AttPeriodListMaintenance;
}

namespace Horalux {

struct ListPageDeletion;
class AddAttendanceSetName;
class ATTStandardItemModel;
class AttendanceSetDataManage;
class AttPeriodTimeSet;
class CResourceRegistry;
struct SubPeriodDateTimes;
struct SubPeriodFormData;

class AttPeriodListMaintenance : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    enum State { StateNone = -1, StateView = 0, StateAdding = 1, StateEditing = 2 };
    enum Operation { OperationNone = 0, OperationAdd = 1, OperationModify = 2 };

    explicit AttPeriodListMaintenance(QWidget* parent = nullptr);
    ~AttPeriodListMaintenance() override;

    void Init(CResourceRegistry* registry);
    void ClearResourceRegistry() override { m_registry = nullptr; }

    int State() const { return m_state; }
    int Operation() const { return m_operation; }

    static void FormToSubPeriod(const SubPeriodFormData& form, SubPeriod& out);
    static void SubPeriodToForm(const SubPeriod& sub, SubPeriodFormData& out);
    static void SubPeriodToDateTimes(const SubPeriodFormData& form, SubPeriodDateTimes& out);
    // Order of a sub-period after the previous one; false with the message and the field to focus.
    static bool CheckSubPeriodOrder(const SubPeriodFormData& current, const SubPeriodFormData& previous,
                                    QString& message, int& field);

signals:
    void SignalNotification(QString strTitle, QString strContext);

private slots:
    void OnTableItemBtnClicked();
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnImport();
    void OnBnClickedBtnExport();
    void OnBnClickedBtnDel();
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnSaveTime();
    void OnBtnFixAttenClicked();
    void OnBtnFreeAttenClicked();
    void OnBnClickedTimeWidgetAdd(int iID);
    void OnBnClickedTimeWidgetDel(int iID);
    void OnInitDialog();
    void OnDoubleClickedPeriodIndex(const QModelIndex& index);
    void OnPeriodIndexChange(const QModelIndex& index);
    void OnNewPeriod(const QString& strName);
    void OnOverDayChange(int iID, bool bOver);
    void OnNotification(const QString& strTitle, const QString& strContext);
    void OnBtnFixAttenClick();
    void OnBtnFreeAttenClick();
    void OnBtnHelpClick();

protected:
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The list.
    void ShowPeriod();
    void AppendPeriodRow(const PeriodInfo& period);
    void SelectPeriod(int64_t id);
    void SelectRow(int row);
    void SelectFirstPeriod();
    void EditPeriod(int row);
    bool DeletePeriod(int row);
    int64_t RowId(int row) const;
    // The page's texts and steps for the shared row deletes.
    ListPageDeletion Deletion();
    bool SavePeriod(PeriodInfo& record, QString& error);
    bool IsPeriodNameRepeat(const std::string& name, int64_t id) const;
    QString PeriodTypeText(int32_t type) const;
    void TakeFormTypeFromCurrent();
    void SetTypeButtons(bool freeChecked);
    void DropNamelessCurrent();
    void ShowPrompt(const QString& text);

    // The detail pane.
    void ShowPeriodDetail();
    void ShowTimeSetWidgets();
    void ApplyEditState();
    void UpdateTimeSetButtons();
    void ClearTimeSetSeparators();
    void UpdateOverDayChoice();
    bool CollectPeriod(QString& error);
    bool CollectSubPeriods(PeriodInfo& record, QString& error);
    bool CheckFreeBlock(const FreeAttendanceInfo& block, QString& error) const;
    int VisibleTimeSetCount() const;
    void SetBasicInfoVisible(bool visible);

    Ui::AttPeriodListMaintenance* ui;
    ATTStandardItemModel* m_model = nullptr;
    int m_state = StateNone;
    int m_operation = OperationNone;
    AttendanceSetDataManage* m_cache;
    PeriodInfo* m_current = nullptr;
    AddAttendanceSetName* m_nameDialog;
    QVector<AttPeriodTimeSet*> m_timeSets;
    int m_formType = FixAtten;
    int64_t m_lastAddedId = -1;
    CResourceRegistry* m_registry = nullptr;
};

}  // namespace Horalux
