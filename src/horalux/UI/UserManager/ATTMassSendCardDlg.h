#pragma once
// Mass card issuing: the checked persons without a card are listed by number (text order) and
// served one after another with the card numbers read at the desk card issuer or at a
// controller's reader (the dialog observes the host's alarm manager while it issues from one). OK stores the
// cards given here and reports them to the person page (the parent); persons whose card the host meanwhile
// holds stay listed without one.

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/PersonRecords.h"
#include "RUZAR/KWCustomDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace Pellix {
class CardIssuer;
}
namespace RUZAR {
class KWSortFilterProxyModel;
class KWSwitchButton;
class KWTableView;
}  // namespace RUZAR
namespace Lumenkit {
class VNComboBox;
class KWImpPushButton;
}  // namespace Lumenkit

namespace Horalux {

class CResourceRegistry;

class ATTMassSendCardDlg : public RUZAR::KWCustomDialog, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    enum Source { SourceDeskIssuer = 0, SourceController = 1 };
    enum Column { ColumnNumber = 0, ColumnName = 1, ColumnCard = 2, ColumnOperation = 3 };
    static constexpr int kPollMs = 100;
    static constexpr int kPromptWaitMs = 1000;
    static constexpr int kNoReader = -1;

    explicit ATTMassSendCardDlg(QWidget* parent);
    ~ATTMassSendCardDlg() override;

    // Before every exec(): the codes of the checked persons (possibly none).
    void Init(const std::vector<uint32_t>& personCodes, CResourceRegistry* registry,
              Pellix::CardIssuer* issuer);

    int RowCount() const;
    QString RestText() const;
    // The chosen controller reader: device id (0 = none) and reader number (kNoReader = none).
    int64_t ChosenDevice() const { return m_deviceId; }
    int ChosenReader() const { return m_readerId; }

    // Observer operations (the host may call them on its own thread): a card at the chosen
    // device's reader (type 1057, kinds 3 and 4) is passed on as SignalCardComing.
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;

signals:
    void SignalCardComing(int iReadID, QString strCard);

public slots:
    void OnSelCboItem(int index);
    void OnSelectCmbController();
    void OnEnableSearchPerson();
    void OnClickStartRead();
    void OnClickGetPersonInfoBtn();
    void OnClickOKBtn();
    void OnClickCancelBtn();
    void OnTableViewSelectRow(QModelIndex index);
    void OnClickControllerTreeItem(QTreeWidgetItem* item, int column);
    void OnClickListDeleteBtn();
    void OnTimerReadCard();
    void OnSlotCardComing(int iReadID, QString strCard);

protected slots:
    void OnCloseBtmClicked() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    QWidget* BuildTopBlock();
    QWidget* BuildDetails();
    void FitTableColumns();
    void FillPersonTable();
    void RemoveAllRows();
    void ShowCurrentPersonDetail();
    void ClearDetails();
    void UpdateRestCount();
    bool IsCardInList(const QString& show);
    bool AssignCardToCurrentRow(const QString& show);
    void MoveToNextPerson();
    int CurrentRow() const;
    void StopIssuing();
    void StopDeskReading();
    void StopObserving();
    // Ends issuing from either source; the button reads "Start Issue Card" again.
    void EndIssuing();
    void FillReaderTree();
    bool IsIssuing() const;
    void SetPrompt(const QString& text);
    void RemoveRowWithCard(const QString& card);

    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvLogic::IDeviceManager* m_deviceManager = nullptr;
    CorvLogic::IAlarmManager* m_alarmManager = nullptr;
    CorvModel::ACSTreeModelExpand* m_treeExpand = nullptr;
    // The page owns the issuer and may delete it before this dialog, its child.
    QPointer<Pellix::CardIssuer> m_issuer;

    std::map<QString, CorvModel::_PERSON> m_persons;  // by number, in text order
    QStandardItemModel* m_model = nullptr;
    RUZAR::KWSortFilterProxyModel* m_proxy = nullptr;
    // Written on the GUI thread, read by NotifyEvent on the host's.
    std::atomic<int64_t> m_deviceId{0};
    std::atomic<int> m_readerId{kNoReader};
    QString m_lastCard;
    bool m_issuerOpened = false;
    QTimer* m_timer = nullptr;

    Lumenkit::VNComboBox* m_source = nullptr;
    Lumenkit::VNComboBox* m_reader = nullptr;
    Lumenkit::KWImpPushButton* m_start = nullptr;
    RUZAR::KWSwitchButton* m_search = nullptr;
    QLabel* m_searchLabel = nullptr;
    QLineEdit* m_searchText = nullptr;
    QPushButton* m_getInfo = nullptr;
    QLabel* m_rest = nullptr;
    RUZAR::KWTableView* m_table = nullptr;
    QLineEdit* m_detailNumber = nullptr;
    QLineEdit* m_detailName = nullptr;
    QLineEdit* m_detailCard = nullptr;
    QLineEdit* m_detailDepartment = nullptr;
    QLineEdit* m_detailStart = nullptr;
    QLineEdit* m_detailEnd = nullptr;
    QLabel* m_prompt = nullptr;
    QTreeWidget* m_readerTree = nullptr;
};

}  // namespace Horalux
