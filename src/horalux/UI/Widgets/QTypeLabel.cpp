/*
 * Joins a check box and a text into one clickable row. Both ways of clicking end in
 * OnCheckboxClicked, which reports the new state, whereas SetChecked changes the box without a
 * report.
 */
#include "QTypeLabel.h"

#include <QLabel>
#include <QMouseEvent>

#include "RUZAR/KWCheckBox.h"

namespace Horalux {

namespace {
constexpr int kBoxSize = 16;
constexpr int kRowHeight = 20;
constexpr int kTextX = 20;
}  // namespace

QTypeLabel::QTypeLabel(const QString& text, QWidget* parent, int index)
    : QWidget(parent),
      m_checkBox(new RUZAR::KWCheckBox(this)),
      m_label(new QLabel(text, this)),
      m_index(index)
{
    m_checkBox->setGeometry(0, 2, kBoxSize, kBoxSize);
    m_label->setFixedHeight(kRowHeight);
    m_label->move(kTextX, 0);
    // Uses clicked rather than toggled because setChecked() does not emit it.
    connect(m_checkBox, &QAbstractButton::clicked, this, &QTypeLabel::OnCheckboxClicked);
}

QTypeLabel::~QTypeLabel() = default;

QString QTypeLabel::Text() const
{
    return m_label->text();
}

bool QTypeLabel::IsChecked() const
{
    return m_checkBox->isChecked();
}

void QTypeLabel::SetChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

void QTypeLabel::OnCheckboxClicked(bool bChecked)
{
    // An index of -1, the default, marks a row without a position, which reports its state alone.
    if (m_index == -1)
        emit clicked(bChecked);
    else
        emit clicked(m_index, bChecked);
}

void QTypeLabel::mousePressEvent(QMouseEvent* event)
{
    m_checkBox->setChecked(!m_checkBox->isChecked());
    // setChecked() emits no clicked signal, so the report is made by hand.
    OnCheckboxClicked(m_checkBox->isChecked());
    event->accept();
}

}  // namespace Horalux
