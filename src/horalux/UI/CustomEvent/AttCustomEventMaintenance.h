#pragma once
// The page of the custom event names: the seven device punch events with their display names from
// the event names file, each with an edit button that opens the name editor on that event.

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Ui {
class AttCustomEventMaintenance;
}
namespace Lumenkit {
class CIniFile;
}

namespace Horalux {

class ATTStandardItemModel;

class AttCustomEventMaintenance : public QWidget {
    Q_OBJECT
public:
    static constexpr int kEventCount = 7;  // punch events 0 to 6, the ones devices report
    enum Column { ColumnCode = 0, ColumnName, ColumnOperation, ColumnCount };

    explicit AttCustomEventMaintenance(QWidget* parent = nullptr);
    ~AttCustomEventMaintenance() override;

public slots:
    void OnTableItemBtnClicked();
    void OnChangeDisplayInfo(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupTable();
    void FillTable();

    Ui::AttCustomEventMaintenance* ui;
    ATTStandardItemModel* m_model;
    std::unique_ptr<Lumenkit::CIniFile> m_names;
    QStringList m_defaults;
    int m_editRow = -1;
};

}  // namespace Horalux
