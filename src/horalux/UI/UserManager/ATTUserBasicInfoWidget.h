#pragma once
// The "Basic Info" tab of the person dialog: number, name, department, card number, person type,
// card password, validity and photo of one person. GetPersonInfo validates the fields against the
// stored persons and writes them into the record. The card number can come from the desk card
// issuer (a press on the empty card field starts reading) or from a reader chosen in the tree of
// the host's controllers and card-reading devices, and the photo from a file, the desk camera or a
// national ID card. While a controller reader is chosen the tab observes the host's alarm manager.

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <atomic>
#include <memory>

#include "CorvLogic/IDeviceManager.h"
#include "CorvModel/PersonRecords.h"

namespace Ui {
class ATTUserBasicInfoWidget;
}
class QLineEdit;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
namespace CorvModel {
class ACSUserDataManager;
class ACSTreeModelExpand;
}  // namespace CorvModel
namespace Pellix {
class CardIssuer;
class ChinaIDPellix;
}  // namespace Pellix
namespace Lumenkit {
class VNComboBox;
class VNPersonImage;
}  // namespace Lumenkit

namespace Horalux {

class ATTUserBasicInfoWidget : public QWidget, public CorvLogic::ICorvLogicObserver {
    Q_OBJECT
public:
    static constexpr int kNameMaxBytes = 36;
    static constexpr int kMaxCardInput = 100;
    static constexpr int kPollMs = 100;
    static constexpr int kProbeMs = 1000;
    static constexpr int kPromptWaitMs = 1000;
    static constexpr qint64 kMaxPhotoBytes = 122880;  // the tip says 100KB
    static constexpr int kNoReader = -1;
    enum CardSource { SourceDeskIssuer = 0, SourceController = 1 };

    explicit ATTUserBasicInfoWidget(QWidget* parent = nullptr);
    ~ATTUserBasicInfoWidget() override;

    void Init(CorvModel::ACSUserDataManager* manager, bool chinese);
    // The page's desk devices and host objects (each may be null); the issuer is not owned.
    void SetDeskDevices(CorvModel::ACSTreeModelExpand* treeExpand, CorvLogic::IDeviceManager* devices,
                        Pellix::CardIssuer* issuer, CorvLogic::IAlarmManager* alarms);
    // Takes a photo file as the upload does: refused (with a notification) from 122,881 bytes on,
    // ignored when empty. True when it is the pending photo now.
    Q_INVOKABLE bool TakePhotoFile(const QString& path);
    // The photo file name that the next save stores, and the file still to be copied.
    Q_INVOKABLE QString PhotoName() const { return m_photoName; }
    QString PendingPhoto() const { return m_sourcePhoto; }
    // Year, month, day, hour, minute, second without leading zeros.
    static QString PhotoTimeStamp(const QDateTime& now);
    void SetPersonInfo(const CorvModel::_PERSON& person);
    // False when a field is refused (the tab has shown why).
    bool GetPersonInfo(CorvModel::_PERSON& person);
    void StopCardRead();
    void HideDepartmentTree();

    // The validity of a new person: today 00:00:00 to the same day ten years on, 23:59:59.
    static QDateTime DefaultValidStart();
    static QDateTime DefaultValidEnd();

    // The chosen controller reader: device id (0 = none) and reader number (kNoReader = none).
    int64_t ChosenDevice() const { return m_deviceId; }
    int ChosenReader() const { return m_readerId; }

    // Observer operations (the host may call them on its own thread): a card at the chosen
    // device's reader (type 1057, kinds 3 and 4) is passed on as SignalCardComing.
    int NotifyEvent(const CorvLogic::LogicMessage* msg) override;
    int NotifyResponse(const CorvLogic::LogicMessage* msg) override;

signals:
    void SignalGetPersonIDEvent(QString strCertificateNumber, QString strAddress, QDate dtBirthDay, int iSex,
                                QString strNation);
    void sgnclickEdit(QString strText);
    void SignalCardComing(int iReadID, QString strCard);
    void sgnCollerReadCardID();

public slots:
    void OnClickUploadPicBtn();
    void OnClickCaptureUploadPicBtn();
    void OnClickReadIDCardBtn();
    void OnSelectReadCard(int index);
    void OnClickEdit(QString strText);
    void OnTimerReadCard();
    void OnUpdateCardReadding();
    void OnEditChanged(QString text);
    void OnCalendarDateChanged(QDateTime date);
    void OnSelUserTypeCboItem(int index);
    void OnSelectComboxDepartment();
    void OnClickDepartmentTreeItem(ulong uDepID);
    void OnClickControllerTreeItem(QTreeWidgetItem* item, int column);
    void OnCollerReadCardID();
    void OnSlotCardComing(int iReadID, QString strCard);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCardNumberValidator();
    void ShowDepartment(uint32_t departmentId);
    void ShowValidity(const QDateTime& start, const QDateTime& end);
    void UpdateDayCount();
    void ShowFieldMessage(QWidget* field, const QString& text);
    bool CheckCardPassword(const CorvModel::_PERSON& person);
    void FilterNumberField(QLineEdit* field, const QString& text);
    void FilterCardField(const QString& text);
    void BuildPhotoAndSource();
    void BuildReaderTree();
    // Rebuilds the tree of online controllers and card-reading devices with their readers.
    void FillReaderTree();
    void ShowReaderTree();
    void HideReaderTree();
    void StopObserving();
    void ProbeIssuer();
    void StartDesktopCardRead();
    void ShowCardPlaceholder();
    void ShowPhoto(const QString& path);
    void SetPendingPhoto(const QString& source, const QString& suffix);
    // Copies the pending photo into the photo folder under a free name; false (notified) when
    // it cannot be stored.
    bool StorePhoto(QString& storedName);
    static bool CopyPhotoFile(const QString& source, QString target);

    std::unique_ptr<Ui::ATTUserBasicInfoWidget> m_ui;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    CorvModel::_PERSON m_stored;
    uint32_t m_personCode = 0;
    QString m_storedNumber;
    uint32_t m_departmentId = 0;
    CorvModel::_DepartmentnodeInfo m_department;
    QString m_photoName;
    QString m_sourcePhoto;
    bool m_cardFieldOpen = true;
    bool m_chinese = false;
    bool m_issuerOpened = false;
    bool m_openOnNextPress = true;
    bool m_controllerMode = false;
    CorvModel::ACSTreeModelExpand* m_treeExpand = nullptr;
    CorvLogic::IDeviceManager* m_deviceManager = nullptr;
    CorvLogic::IAlarmManager* m_alarmManager = nullptr;
    Pellix::CardIssuer* m_issuer = nullptr;
    Pellix::ChinaIDPellix* m_idReader = nullptr;
    Lumenkit::VNPersonImage* m_photo = nullptr;
    QLabel* m_photoTip = nullptr;
    Lumenkit::VNComboBox* m_cardSource = nullptr;
    QTreeWidget* m_readerTree = nullptr;
    // Written on the GUI thread, read by NotifyEvent on the host's.
    std::atomic<int64_t> m_deviceId{0};
    std::atomic<int> m_readerId{kNoReader};
    QTimer* m_readCardTimer = nullptr;
    QTimer* m_probeTimer = nullptr;
    bool m_filtering = false;
};

}  // namespace Horalux
