#pragma once
// The embedded person picker of the schedule panels and the processing form: a department and a
// search text select the candidates (100 a page); every checked candidate is collected in the
// chosen persons, which the owner reads as decimal id texts. The candidate header box chooses every
// person of the query, also those on pages not shown yet, or none.

#include <QItemSelection>
#include <QSet>
#include <QVector>
#include <QWidget>
#include <map>
#include <string>

#include "CorvModel/PersonRecords.h"
#include "RUZAR/KWItemDataRole.h"

class QStandardItemModel;
class QTimer;
namespace CorvModel {
class ACSUserDataManager;
}
namespace Ui {
class CPersonChooseUI;
}

namespace Horalux {

class CLoadWait;
class CPersonManagerModel;

class CPersonChooseUI : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageSize = 100;
    static constexpr int kTimerMs = 100;

    explicit CPersonChooseUI(QWidget* parent = nullptr);
    ~CPersonChooseUI() override;

    void SetUserManager(CorvModel::ACSUserDataManager* manager, bool showCheckColumn,
                        bool showOperationColumn);
    void GetSelectedPersonIds(QVector<std::string>& out) const;
    void Reset();
    void DetachUserManager();
    void SetCompactLayout(bool compact);
    void HideSelectionPanel();
    int ChosenCount() const { return static_cast<int>(m_chosen.size()); }
    CPersonManagerModel* CandidateModel() const { return m_candidates; }
    // The candidate row whose person id (PersonIdRole) is `personId`, or -1.
    int FindCandidateRow(const QString& personId) const;
    // The current candidate row (-1 none), its person id and its column-2 text.
    int CurrentCandidateRow() const;
    QString CurrentCandidatePersonId() const;
    QString CurrentCandidateText() const;
    // Checks the candidate rows whose person ids are listed, then sets the header box from the
    // rows: all checked, none, or partly.
    void CheckCandidates(const QVector<QString>& personIds);
    void SetCandidateChecked(int row, bool checked);
    // The loading indicator along the bottom of the candidate table.
    void ShowLoading();

signals:
    void SignalPersonModelFinish();
    void SignalselectionChanged(QItemSelection selected, QItemSelection deselected);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnBtnSerach(QString& keyword);
    void OnDepSelectChange(ulong departmentId);
    void OnScrollValueChanged(int value);
    void OnTableBtnClicked(const QModelIndex& index, RUZAR::struTreeViewData::KWItemDataRole role);
    void OnSelectPersonClearClick();
    void OnTimer();
    void OnModelLoadFinished();
    void OnModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    void LoadStyle();
    void SetUpTables(bool showCheckColumn, bool showOperationColumn);
    void LoadCandidates(bool reset);
    void ApplyCheckSet();
    void OnLoadAllData();
    void RefreshChosenTable();

    Ui::CPersonChooseUI* m_ui = nullptr;
    CPersonManagerModel* m_candidates = nullptr;
    QStandardItemModel* m_chosenModel = nullptr;
    QSet<QString> m_checked;
    int m_page = 1;
    QString m_keyword;
    CLoadWait* m_loading = nullptr;
    uint32_t m_departmentId = 0;
    CorvModel::ACSUserDataManager* m_manager = nullptr;
    std::map<uint32_t, CorvModel::_PERSON> m_chosen;
    QTimer* m_timer = nullptr;
    bool m_timerRunning = false;
    int m_headerState = Qt::Unchecked;
};

}  // namespace Horalux
