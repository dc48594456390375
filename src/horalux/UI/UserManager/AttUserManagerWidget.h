#pragma once
// The person manager page: the department tree on the left, the paged table of the persons of the
// chosen department (with its sub-departments) on the right, and the tool row above it. Persons
// are added and edited in ATTUserDlg, which hands them back through SavePerson. After each change
// of persons the page emits the data manager's SignalRefreshPerson with itself as sender; the same
// signal from anyone else reloads the tree and the table.

#include <QDateTime>
#include <QModelIndex>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "CorvModel/ATTUserRightDataModule.h"
#include "CorvModel/PersonRecords.h"
#include "PersonListExporter.h"
#include "Registry/IRegistryClient.h"

namespace Ui {
class AttUserManagerWidget;
}
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
class UserModel;
class UserProxyModel;
}  // namespace CorvModel
namespace CorvLogic {
class IAccessControl;
class IDeviceManager;
class IAlarmManager;
}  // namespace CorvLogic
namespace RUZAR {
class KWProgressBar;
}
namespace Pellix {
class CardIssuer;
}
namespace Lumenkit {
class AxExcelFunction;
}

namespace Horalux {

class CResourceRegistry;
class ATTUserDlg;
class ATTMassEditWidget;
class TableListOperateBtn;
class ATTMassSendCardDlg;
class SetCardTypeDlg;
class PersonListImporter;

class AttUserManagerWidget : public QWidget, public IRegistryClient {
    Q_OBJECT
public:
    static constexpr int kMaxPersons = 20000;

    explicit AttUserManagerWidget(QWidget* parent = nullptr);
    ~AttUserManagerWidget() override;

    void Init(CResourceRegistry* registry);
    // Reloads the paged person table for the current department, from page 1.
    void RefreshPersonTable();
    // Drops the registry and the objects it owns (the device-tree expansion) and the host objects
    // taken from it; the page does nothing more with the host afterwards.
    void ClearResourceRegistry() override;

    // Stores the person the dialog hands back: code 0 adds, any other code modifies that person.
    // True when the person was stored; false leaves the dialog open (it has been told why).
    bool SavePerson(uint32_t personCode, CorvModel::_PERSON& record);

    // Writes the persons the table lists (the whole current list) as a person list file;
    // photos are copied next to it. False when nothing was written.
    Q_INVOKABLE bool ExportCsv(const QString& filePath);
    // Reads a person list file into the host and shows the result; the number of persons stored.
    Q_INVOKABLE int ImportCsv(const QString& filePath);
    // The same as spreadsheets (.xls or .xlsx, by the suffix).
    Q_INVOKABLE bool ExportExcel(const QString& filePath);
    Q_INVOKABLE int ImportExcel(const QString& filePath);
    // The errors of the last import: the first five, each followed by ";" and a line break, then
    // "......" when there are five or more, then "Total Error Counter:" and their number.
    QString ImportErrorText() const;
    // Copies source to target unless they are the same, the source is missing or the target exists.
    static void CopyFileW(const QString& source, QString target);
    // The translated name of a card type; empty for types without a name (6 included).
    static QString CardTypeName(int cardType);

    // Moves the checked persons to the department (id 0: keeps their departments) and, when
    // applyValidity is set, gives them the validity start..end.
    void ApplyMassEdit(CorvModel::_DepartmentnodeInfo department, QDateTime start, QDateTime end,
                       bool applyValidity);

    // The cards mass issuing stored (person code -> card in display form): the rows show them.
    void UpdateIssuedCards(const std::map<uint32_t, QString>& cards);
    // The desk issuer's card type (0 ID, 1 IC, 2 CPU, 3 national ID card) with the CPU card
    // password and PSAM slot: shown on the card type button, stored and handed to the issuer.
    void SetCardIssuerType(int type, QString password, int psamIndex);
    Pellix::CardIssuer* CardIssuer() const { return m_cardIssuer; }

    uint32_t CurrentDepartment() const { return m_currentDepartment; }
    CorvModel::UserModel* PersonModel() const { return m_personModel; }

public slots:
    void OnAutoSendCard();
    void OnClickSetCardType();
    void OnSetCardIDOk();
    void OnManualSendCard();
    void OnClickExport();
    void OnClickImport();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickPersonListSeartchBtn(QString& strKeyword);
    void OnTableViewHeaderClicked(int iCloumn);
    void OnTableViewSelect(QModelIndex index);
    void OnBtnClickListEdit();
    void OnBtnClickListDelete();
    void OnBtnClickListLabelBtn(int iBtnType);
    void OnPerPage(int nCount);
    void OnPage(int nPage);
    void OnClickDepTreeItem(ulong uDepID);
    void OnSlotUpdateDep(CorvModel::Department_NodeInfo_t stuOldDep,
                         CorvModel::Department_NodeInfo_t stuNewDep);
    void OnUpdatePersonSize(ulong iPersonSize);
    void OnRowDoubleClicked(int iRow);
    void OnRefreshPerson(QObject* pUserObject);
    void OnClickRightSet();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static constexpr int kPersonTreeType = 0;                    // the department tree of persons
    static constexpr char kButtonTypeProperty[] = "ButtonType";  // the card type button's style state

    void ConnectControls();
    void HideUnavailableTools();
    void InitPersonTable();
    void DropRowCells();
    void SetRowOperateButtons();
    void UpdateTotalPages();
    void ReloadAfterRemoval();
    void ReloadCurrentPage();
    void PersonListSeartchBtn(const QString& keyword);
    void ApplySearchFilter(const QString& keyword);
    void ShowSortIndicator();
    int RowOfCell(QWidget* cell);
    uint32_t PersonCodeOfRow(int row) const;
    std::vector<uint32_t> CheckedPersonCodes() const;
    TableListOperateBtn* CellOfRow(int row) const;
    void UpdateRowCardButtons(const CorvModel::_PERSON& record);
    bool IsInCurrentDepartment(const CorvModel::_DepartmentnodeInfo& department);
    void OpenPersonDialog(const CorvModel::_PERSON& person);
    void EmitRefresh();
    void RemoveRow(int row);
    void DeleteSchedules(uint32_t personCode);
    using Rights = CorvModel::ATTUserRightDataModule;
    // True when a member the attendance devices keep differs (fingerprint names do not count).
    static bool DeviceDataDiffers(const CorvModel::_PERSON& a, const CorvModel::_PERSON& b);
    // Downloads the change of these persons to their devices; false (the operator is told) when
    // a device did not take it. A host without a rights module needs no download.
    bool DownloadRights(const std::vector<uint32_t>& codes, Rights::RightUserOperatorType_e kind);
    void DownloadMassEdited(const std::vector<uint32_t>& changed);
    // The import error list: emptied when an import starts; empty texts are not added.
    void AddImportError(const QString& text);
    void ShowImportResult();
    void ApplyValidity(const QDateTime& start, const QDateTime& end);
    // Stores one person of a mass edit; false (with a notification) when the host refuses.
    bool StoreMassEdited(CorvModel::_PERSON& person);
    void SetBusy(bool busy);
    // The progress bar from 0, shown, and the controls off.
    void StartProgress();
    static QString PhotoFolder();
    PersonListExporter Exporter();
    // The message of an export's outcome; true when the file was written.
    bool ReportExport(PersonListExporter::Outcome outcome, const QString& filePath, const QString& notOpened,
                      const QString& notSaved);
    // Opens a person list sheet for reading; false (the operator is told why) when it cannot be read.
    bool OpenSheetForImport(Lumenkit::AxExcelFunction& book, const QString& filePath);
    int RunImport(const std::function<int(PersonListImporter&)>& read);
    void ShowCardTypeButton(int type);
    static QString DepartmentName(const CorvModel::_DepartmentnodeInfo& department);

    std::unique_ptr<Ui::AttUserManagerWidget> m_ui;
    CResourceRegistry* m_registry = nullptr;
    CorvModel::ACSUserDataManager* m_userManager = nullptr;
    CorvModel::ACSTreeModelExpand* m_treeExpand = nullptr;
    CorvLogic::IDeviceManager* m_deviceManager = nullptr;
    CorvLogic::IAccessControl* m_accessControl = nullptr;
    CorvLogic::IAlarmManager* m_alarmManager = nullptr;
    CorvModel::UserModel* m_personModel = nullptr;
    CorvModel::UserProxyModel* m_proxy = nullptr;
    ATTUserDlg* m_personDialog = nullptr;
    ATTMassEditWidget* m_massEditDialog = nullptr;
    ATTMassSendCardDlg* m_massSendDialog = nullptr;
    SetCardTypeDlg* m_cardTypeDialog = nullptr;
    Pellix::CardIssuer* m_cardIssuer = nullptr;
    RUZAR::KWProgressBar* m_progressBar = nullptr;
    uint32_t m_currentDepartment = 0;
    QString m_typedSearch;
    QString m_appliedSearch;
    QStringList m_importErrors;
    int m_sortColumn = 2;
    int m_sortOrder = 0;
    bool m_chinese = false;
};

}  // namespace Horalux
