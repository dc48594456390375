#pragma once
// "Draw Card Infomation": the cards a device reports while the monitor reads its card data, one
// row each (number, name, card, type, department, fingerprints; password and templates hidden in
// the row). Checked rows are exported (PDF or spreadsheet) or taken over as persons ("Extract To
// User"). Closing stops the reading on the device and empties the list.

#include <QMovie>
#include <QStandardItemModel>
#include <QVector>

#include "DrawCardInfo_t.h"
#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class ATTDrawCardInfo;
}
namespace CorvLogic {
class IAccessControl;
}
namespace CorvModel {
class ACSUserDataManager;
}

namespace Horalux {

class ATTDrawCardInfo : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    enum Column { ColNo, ColNumber, ColName, ColCard, ColType, ColDepartment, ColFingers, Columns };
    static constexpr int kHeaderCheckRole = 367;
    static constexpr int kPasswordRole = Qt::UserRole + 1;
    static constexpr int kFingerRole = Qt::UserRole;  // fingerprint i under Qt::UserRole + i
    static constexpr int kSheetColumns = 13;

    explicit ATTDrawCardInfo(QWidget* parent = nullptr);
    ~ATTDrawCardInfo() override;

    void SetManagers(CorvModel::ACSUserDataManager* users, CorvLogic::IAccessControl* access);
    void SetDeviceTitle(const QString& title);
    void SetDeviceID(int64_t id) { m_deviceId = id; }
    void SetDrawStopped(bool stopped);
    void SetDrawCardInfo(const DrawCardInfo_t& info) { m_pending = info; }
    void AddDrawCardRow();

    QStandardItemModel* Model() const { return m_model; }
    const QVector<DrawCardInfo_t>& CollectedCards() const { return m_collected; }
    bool IsBusyShown() const;
    // The writers, for the export and for tests; true when the file was written.
    bool ExportInfoPdf(const QString& path) const;
    bool ExportInfoExcel(const QString& path) const;

signals:
    void SignalStopDrawInfo();

public slots:
    void OnCloseBtmClicked() override;
    void OnClose();
    void OnSelectAllRows(int section, bool bIsSelAll);
    void OnSectionClicked(int iColumn);
    void OnExport();
    void OnPersonManager();
    void OnWaitingSyncPersonFinshed();
    // Escape closes as Cancel does: the reading on the device stops too.
    void reject() override;

private slots:
    void OnHeaderCheckBoxClicked();

private:
    void InitTable();
    void RenumberRows();
    bool CollectCheckedCards();
    void CloseDialog();
    QString PdfText() const;

    Ui::ATTDrawCardInfo* m_ui = nullptr;
    int64_t m_deviceId = 0;
    QStandardItemModel* m_model = nullptr;
    int m_sortColumn = ColNumber;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    DrawCardInfo_t m_pending;
    QVector<DrawCardInfo_t> m_collected;
    CorvModel::ACSUserDataManager* m_users = nullptr;
    CorvLogic::IAccessControl* m_access = nullptr;
    QMovie* m_movie = nullptr;
    bool m_extracted = false;  // outcome of the last extraction job
    uint32_t m_extractDepartment = 0;
    bool m_extractCreated = false;
};

}  // namespace Horalux
