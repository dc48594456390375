/*
 * Keeps three buttons acting as one switch. A click reaches OnBtnClicked, which works out the
 * index from the sender, moves the check mark through SetCurrentButton and then emits
 * SignalBtnClicked, so a receiver already finds the new button checked.
 */
#include "CSelectButton.h"

#include <QPushButton>

#include "UI/Common/OwnStyleSheet.h"
#include "ui_CSelectButton.h"

namespace Horalux {

CSelectButton::CSelectButton(QWidget* parent) : QWidget(parent), ui(new Ui::CSelectButton)
{
    ui->setupUi(this);
    for (QPushButton* button : {ui->m_btnFirst, ui->m_btnSecond, ui->m_btnThird}) {
        button->setCheckable(true);
        connect(button, &QPushButton::clicked, this, &CSelectButton::OnBtnClicked);
    }
    SetCurrentButton(0);
    setObjectName(QStringLiteral("CSelectButton"));
    OwnStyleSheet::Apply(this);
}

CSelectButton::~CSelectButton()
{
    delete ui;
}

void CSelectButton::SetCurrentButton(int index)
{
    if (index < 0 || index > 2) return;
    ui->m_btnFirst->setChecked(index == 0);
    ui->m_btnSecond->setChecked(index == 1);
    ui->m_btnThird->setChecked(index == 2);
}

void CSelectButton::SetButtonText(int index, const QString& text)
{
    QPushButton* buttons[] = {ui->m_btnFirst, ui->m_btnSecond, ui->m_btnThird};
    if (index >= 0 && index <= 2) buttons[index]->setText(text);
}

void CSelectButton::OnBtnClicked()
{
    int index = 0;
    if (sender() == ui->m_btnSecond)
        index = 1;
    else if (sender() == ui->m_btnThird)
        index = 2;
    // Qt toggles a checkable button before clicked arrives, so a click on the checked button has
    // just unchecked it; this call checks it again.
    SetCurrentButton(index);
    emit SignalBtnClicked(index);
}

}  // namespace Horalux
