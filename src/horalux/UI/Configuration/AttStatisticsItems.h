#pragma once
// The "Report Display" tab: the ten report statistics items under their display names, each with
// an edit button that renames it (the name editor writes the event names file), and a pane that
// edits the item's display symbol, which the host stores. The export number is kept as read.

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class AttStatisticsItems;
}
namespace CorvLogic {
class IAccessControl;
}
namespace Lumenkit {
class CIniFile;
}
namespace RUZAR {
class KWStandardItemModel;
}
class QModelIndex;

namespace Horalux {

class CResourceRegistry;

class AttStatisticsItems : public QWidget {
    Q_OBJECT
public:
    static constexpr int kItemCount = 10;
    static constexpr int kSymbolLength = 2;
    enum Column { ColumnName = 0, ColumnOperation, ColumnCount };

    explicit AttStatisticsItems(QWidget* parent = nullptr);
    ~AttStatisticsItems() override;

    void Init(CResourceRegistry* registry);
    int PaneItem() const { return m_paneItem; }

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnTextChanged(const QString& text);
    void OnOkClicked();
    void OnCancelClicked();
    void OnTableItemBtnClicked();
    void OnChangeDisplayInfo(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetupTable();
    void FillTable();
    void ShowSymbols();
    void SetPaneOpen(bool open);

    Ui::AttStatisticsItems* ui;
    RUZAR::KWStandardItemModel* m_model;
    CorvLogic::IAccessControl* m_logic = nullptr;
    int m_paneItem = -1;
    int m_nameItem = -1;
    std::unique_ptr<Lumenkit::CIniFile> m_names;
    QStringList m_defaults;
};

}  // namespace Horalux
