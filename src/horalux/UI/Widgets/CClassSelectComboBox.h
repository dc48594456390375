#pragma once
// A combo box of the stored shifts (the shift column's editor of the shift-choice table).

#include <QModelIndex>

#include "RUZAR/KWComboBox.h"

namespace Horalux {

class CClassSelectModel;

class CClassSelectComboBox : public RUZAR::KWComboBox {
    Q_OBJECT
public:
    explicit CClassSelectComboBox(QWidget* parent = nullptr);
    // Detaches and deletes the shift list.
    ~CClassSelectComboBox() override;

    // Creates (once) and attaches the shift list, shows it and selects the first shift.
    int InitClassList();
    // Name and id of the current shift; both unchanged when there is none.
    void GetCurrentClass(QString& name, QString& id) const;

    CClassSelectModel* ClassModel() const { return m_model; }

public slots:
    void OnItemSelect(QModelIndex miItem);
    void OnModelLoadFinished();
    void OnScrollValueChanged(int iValue);

private:
    static constexpr int kPageSize = 100;
    CClassSelectModel* m_model = nullptr;
    int m_nextPage = 1;
};

}  // namespace Horalux
