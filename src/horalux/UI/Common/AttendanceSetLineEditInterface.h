#pragma once
// The rule of a validated field, shared by both line-edit classes: an input pattern per kind
// (AttEditType), a value range that typed numbers are clamped to (minutes, days), and a byte
// limit that other texts are cut to when editing ends. Owned by its line edit.

#include <QObject>

class QLineEdit;

namespace Horalux {

class AttendanceSetLineEditInterface : public QObject {
    Q_OBJECT
public:
    AttendanceSetLineEditInterface();
    ~AttendanceSetLineEditInterface() override;

    // Attaches the field (not owned) and follows its edits.
    void SetLineEdit(QLineEdit* lineEdit);
    // Installs the kind's pattern, byte limit and, for minutes and days, range.
    void SetType(int32_t type);
    // Switches the range on; the field's tooltip reads "Input Range:min~max".
    void SetRange(int32_t minimum, int32_t maximum);

    int32_t Type() const { return m_type; }
    int32_t ByteLimit() const { return m_byteLimit; }
    bool RangeEnabled() const { return m_rangeEnabled; }

public slots:
    // Clamps a typed number to the range at once; the cursor stays where it was.
    void OnTextChanged(const QString& text);
    // Trims; clamps a number to the range, or cuts the text to the byte limit (UTF-8).
    void OnEditEnd();

private:
    int32_t m_type = 0;
    int32_t m_byteLimit = 0;
    int32_t m_maximum = 0;
    int32_t m_minimum = 0;
    bool m_rangeEnabled = false;
    QLineEdit* m_lineEdit = nullptr;
};

}  // namespace Horalux
