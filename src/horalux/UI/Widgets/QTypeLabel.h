#pragma once
// One row of a multi-select drop-down: a check box and the row's text. A click on the box, or a
// press elsewhere on the row (which toggles the box first), reports the row and its state.

#include <QWidget>

class QLabel;

namespace RUZAR {
class KWCheckBox;
}

namespace Horalux {

class QTypeLabel : public QWidget {
    Q_OBJECT
public:
    QTypeLabel(const QString& text, QWidget* parent, int index = -1);
    ~QTypeLabel() override;

    QString Text() const;
    bool IsChecked() const;
    void SetChecked(bool checked);
    int Index() const { return m_index; }

signals:
    void clicked(bool checked);
    void clicked(int index, bool checked);

public slots:
    void OnCheckboxClicked(bool bChecked);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    RUZAR::KWCheckBox* m_checkBox;
    QLabel* m_label;
    int32_t m_index;
};

}  // namespace Horalux
