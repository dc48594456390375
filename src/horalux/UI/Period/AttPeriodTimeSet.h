#pragma once
// Edits one sub-period of a fixed period: name, work time, sign-in and sign-out windows with their
// must-check flags, an optional break and the credited hours; validates it (CheckData).

#include <QTime>
#include <QWidget>

#include "SubPeriodFormData.h"

namespace Ui {
class AttPeriodTimeSet;
}

namespace Horalux {

class AttPeriodTimeSet : public QWidget {
    Q_OBJECT
public:
    // Fields FocusField knows.
    enum Field {
        FieldWorkBegin = 1,
        FieldWorkEnd = 2,
        FieldSignInBegin = 3,
        FieldSignInEnd = 4,
        FieldSignOutBegin = 5,
        FieldSignOutEnd = 6
    };

    explicit AttPeriodTimeSet(QWidget* parent = nullptr);
    ~AttPeriodTimeSet() override;

    int Id() const { return m_id; }
    bool IsOverDay() const { return m_overDay; }

    void GetData(SubPeriodFormData& out) const;
    void SetData(const SubPeriodFormData& data);
    // The checks of one sub-period; the first that fails appends its message and focuses its field.
    bool CheckData(QString& message);
    void SetFirstSignIn(const QTime& signIn) { m_firstSignIn = signIn; }
    void FocusField(int field);
    void SetReadOnly(bool readOnly);
    void SetMustCheckEnabled(bool canIn, bool canOut);
    void SetAddVisible(bool visible);
    void SetDelVisible(bool visible);
    void SetBreakRowVisible(bool visible);
    void SetSeparatorVisible(bool visible);

    // The sub-period on instants; false when it crosses midnight and its sign-out window ends at or
    // after the first sign-in of the period.
    bool GetDateTimes(SubPeriodDateTimes& out) const;

signals:
    void SignalAddClicked(int iID);
    void SignalDelClicked(int iID);
    void SignalOverDayChange(int iID, bool bOver);

private slots:
    void OnBtnAdd();
    void OnBtnDel();
    void OnCheckboxClicked(bool bChecked);
    void OnWorkTimeChange(const QTime& time);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InitWidgets();
    void DrawSeparator();
    void ShowOverDayHint(bool crossing);
    bool BreakEnabled() const;
    bool Fail(const QString& text, QWidget* focus, QString& message);

    Ui::AttPeriodTimeSet* ui;
    bool m_readOnly = true;
    bool m_separator = false;
    int m_id;
    QTime m_firstSignIn;
    bool m_overDay = false;
};

}  // namespace Horalux
