/*
 * Gathers the card issuer's settings in one form and passes them to the parent page on OK. A
 * caller loads the form through SetCardTypeInfo; after that the click slots keep the CPU fields
 * and the window size in step with the chosen radio button. Until OK, choices live only in the
 * widgets and in m_showType. OnClickOKBtn then reads them, calls the page first and the manager
 * second, and emits its signal last.
 */
#include "SetCardTypeDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QVBoxLayout>

#include "AttUserManagerWidget.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/CommonFun.h"
#include "RUZAR/KWComboBox.h"
#include "RUZAR/KWLineEdit.h"
#include "RUZAR/KWRadioButton.h"

namespace Horalux {

namespace {
constexpr int kButtons = RUZAR::KWCustomDialog::Ok | RUZAR::KWCustomDialog::Cancel;
constexpr int kWidth = 395;
// Height with the CPU panel shown. ShowCpuPanel works from it: hiding the panel leaves 360 - 126 =
// 234.
constexpr int kHeight = 360;
constexpr int kImageWidth = 18;
constexpr int kTextMinWidth = 90;
constexpr int kTextMinHeight = 20;
constexpr int kToggleSize = 18;
// Letters and digits only; the * also accepts an empty field.
const char kPasswordPattern[] = "^[0-9a-zA-Z]*$";

}  // namespace

SetCardTypeDlg::SetCardTypeDlg(QWidget* parent) : RUZAR::KWCustomDialog(parent, kButtons)
{
    setObjectName(QStringLiteral("SetCardTypeDlg"));
    SetTitle(tr("Setting Card Type"));
    // Must come before the connections, because it creates the radio buttons and the toggle they
    // refer to.
    BuildForm();
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &SetCardTypeDlg::OnClickOKBtn);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &SetCardTypeDlg::OnClickCancelBtn);
    connect(m_ic, &QRadioButton::clicked, this, &SetCardTypeDlg::OnClickIC);
    connect(m_id, &QRadioButton::clicked, this, &SetCardTypeDlg::OnClickID);
    connect(m_cpu, &QRadioButton::clicked, this, &SetCardTypeDlg::OnClickCPU);
    connect(m_chinaId, &QRadioButton::clicked, this, &SetCardTypeDlg::OnClickChinaIDCard);
    connect(m_showTypeButton, &QPushButton::clicked, this, &SetCardTypeDlg::OnClickCardTypeChange);
    ShowCpuOptions(true);
    // Checkable so that the button can carry the state ShowCardShowType gives it: checked means
    // decimal.
    m_showTypeButton->setCheckable(true);
    m_showTypeButton->setToolTip(tr("Hex display Card No."));
    resize(kWidth, kHeight);
    setFixedSize(kWidth, kHeight);
    Lumenkit::CommonFun::SetStyleSheet(this, QStringLiteral("UserManager"), QString(),
                                       QStringLiteral("Horalux"));
}

SetCardTypeDlg::~SetCardTypeDlg() = default;

// Fills one grid row with radio button, image cell and text, and returns the radio button. The row
// number is the card type's enum value, so the types need distinct, non-negative values. BuildForm
// must have made wdtCardTypes and its grid before the first call, because the lookup result is
// used directly.
RUZAR::KWRadioButton* SetCardTypeDlg::AddChoice(int row, const char* name, const QString& text)
{
    auto* grid = static_cast<QGridLayout*>(
        GetCentralWidget()->findChild<QWidget*>(QStringLiteral("wdtCardTypes"))->layout());
    // The radio buttons share this parent, which makes Qt treat them as one exclusive group:
    // checking one unchecks the others.
    auto* radio = new RUZAR::KWRadioButton(grid->parentWidget());
    radio->setObjectName(QLatin1String(name));
    radio->setFocusPolicy(Qt::NoFocus);
    auto* image = new QLabel(grid->parentWidget());
    image->setFixedWidth(kImageWidth);
    auto* label = new QLabel(text, grid->parentWidget());
    label->setMinimumSize(kTextMinWidth, kTextMinHeight);
    grid->addWidget(radio, row, 0);
    grid->addWidget(image, row, 1);
    grid->addWidget(label, row, 2);
    // These two rows are kept whole, so that ShowCpuOptions can hide the image and text along with
    // the button.
    if (row == Pellix::CHECKIN_CPU_CARD) m_cpuRow = {radio, image, label};
    if (row == Pellix::CHECKIN_CHINA_ID_CARD) m_chinaIdRow = {radio, image, label};
    return radio;
}

void SetCardTypeDlg::BuildForm()
{
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(30, 16, 30, 10);
    auto* types = new QWidget(GetCentralWidget());
    // AddChoice finds the container by this name, so the two strings must stay equal.
    types->setObjectName(QStringLiteral("wdtCardTypes"));
    auto* typeGrid = new QGridLayout(types);
    typeGrid->setContentsMargins(0, 0, 0, 0);
    // Column 3 holds no widget and takes the spare width, which keeps button, image and text
    // together at the left.
    typeGrid->setColumnStretch(3, 1);
    layout->addWidget(types);
    m_id = AddChoice(Pellix::CHECKIN_ID_CARD, "rdoBtnID", tr("ID card"));
    m_ic = AddChoice(Pellix::CHECKIN_IC_CARD, "rdoBtnIC", tr("IC card"));
    m_cpu = AddChoice(Pellix::CHECKIN_CPU_CARD, "rdoBtnCPU", tr("CPU card"));
    m_chinaId = AddChoice(Pellix::CHECKIN_CHINA_ID_CARD, "rdoBtnChinaID", tr("ChinaIDCard"));

    m_cpuPanel = new QWidget(GetCentralWidget());
    m_cpuPanel->setObjectName(QStringLiteral("wdtCpuSet"));
    auto* cpuGrid = new QGridLayout(m_cpuPanel);
    cpuGrid->setContentsMargins(0, 6, 0, 6);
    // One validator serves both password fields; the dialog owns it.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(kPasswordPattern), this);
    const QString labels[] = {tr("New Password:"), tr("confirm new pwd:"), tr("PSAM:")};
    // Label rows 0 to 2 must match the rows given to the two password fields and the PSAM box
    // below.
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(labels[row], m_cpuPanel);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cpuGrid->addWidget(label, row, 0);
        m_cpuFields << label;
    }
    m_password = new RUZAR::KWLineEdit(m_cpuPanel);
    m_password->setObjectName(QStringLiteral("lineEditPwd"));
    m_confirm = new RUZAR::KWLineEdit(m_cpuPanel);
    m_confirm->setObjectName(QStringLiteral("lineEditConfirPwd"));
    for (QLineEdit* edit : {m_password, m_confirm}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setValidator(validator);
        edit->setMaxLength(kMaxPasswordLength);
    }
    m_psam = new RUZAR::KWComboBox(m_cpuPanel);
    m_psam->setObjectName(QStringLiteral("cmbPSAM"));
    // Slots are named from 1 but handled by index: SAM1 is index 0 and SAM4 is index 3.
    for (int slot = 1; slot <= kPsamSlots; ++slot) m_psam->addItem(tr("SAM") + QString::number(slot));
    m_psam->setCurrentIndex(0);
    cpuGrid->addWidget(m_password, 0, 1);
    cpuGrid->addWidget(m_confirm, 1, 1);
    cpuGrid->addWidget(m_psam, 2, 1);
    // Labels and inputs go into one list, so that ShowCpuFields switches all six widgets.
    m_cpuFields << m_password << m_confirm << m_psam;
    layout->addWidget(m_cpuPanel);

    auto* displayRow = new QHBoxLayout();
    m_showTypeButton = new QPushButton(GetCentralWidget());
    m_showTypeButton->setObjectName(QStringLiteral("btnCardShowType"));
    m_showTypeButton->setFixedSize(kToggleSize, kToggleSize);
    m_showTypeButton->setFocusPolicy(Qt::NoFocus);
    displayRow->addWidget(m_showTypeButton);
    displayRow->addStretch(1);
    layout->addLayout(displayRow);
    layout->addStretch(1);
}

// Switches the CPU and ChinaIDCard rows together; the ID and IC rows stay. It changes visibility
// only, not which radio button is checked.
void SetCardTypeDlg::ShowCpuOptions(bool visible)
{
    m_cpuOptions = visible;
    for (QWidget* widget : m_cpuRow + m_chinaIdRow) widget->setVisible(visible);
}

// Brings the toggle in line with m_showType. setChecked does not emit clicked, so this cannot
// start OnClickCardTypeChange again.
void SetCardTypeDlg::ShowCardShowType()
{
    const bool decimal = m_showType != CorvModel::ACSUserDataManager::CardShowHex;
    m_showTypeButton->setChecked(decimal);
    m_showTypeButton->setToolTip(decimal ? tr("Decimal display Card No.") : tr("Hex display Card No."));
}

void SetCardTypeDlg::ShowCpuFields(bool visible)
{
    for (QWidget* widget : m_cpuFields) widget->setVisible(visible);
}

// Changes the window height relative to its current value. m_cpuPanelShown starts as true to match
// the full height set in the constructor.
void SetCardTypeDlg::ShowCpuPanel(bool visible)
{
    // Without this test a repeated hide would subtract the panel again: 360 to 234, then 234 to
    // 108.
    if (visible == m_cpuPanelShown) return;
    m_cpuPanelShown = visible;
    m_cpuPanel->setVisible(visible);
    const int height = this->height() + (visible ? kCpuPanelHeight : -kCpuPanelHeight);
    // The size is fixed, so a plain resize() would be held to the old limits.
    setFixedSize(visible ? kWideWidth : kNarrowWidth, height);
}

// Loads the form. Checking a radio button in code does not emit clicked, so the click slots do not
// run and the fields and panel are switched here. An unlisted type is shown as ID card, and
// without a manager the display is hexadecimal.
void SetCardTypeDlg::SetCardTypeInfo(Pellix::CHECKIN_CARD_TYPE_e type, QString /*password*/, int psamIndex,
                                     CorvModel::ACSUserDataManager* manager, bool chinese)
{
    m_manager = manager;
    m_chinese = chinese;
    // Any value but 0 is shown as the decimal display.
    m_showType = manager && manager->GetCardShowType() != CorvModel::ACSUserDataManager::CardShowHex
                     ? CorvModel::ACSUserDataManager::CardShowDecimal
                     : CorvModel::ACSUserDataManager::CardShowHex;
    ShowCardShowType();
    switch (type) {
        case Pellix::CHECKIN_IC_CARD:
            m_ic->setChecked(true);
            break;
        case Pellix::CHECKIN_CHINA_ID_CARD:
            m_chinaId->setChecked(true);
            break;
        case Pellix::CHECKIN_CPU_CARD:
            m_cpu->setChecked(true);
            ShowCpuFields(true);
            // Keeps the index on an existing slot: 7 becomes 3 and -1 becomes 0.
            m_psam->setCurrentIndex(qBound(0, psamIndex, kPsamSlots - 1));
            ShowCpuPanel(true);
            break;
        default:
            m_id->setChecked(true);
            break;
    }
    if (type != Pellix::CHECKIN_CPU_CARD) {
        ShowCpuFields(false);
        ShowCpuPanel(false);
    }
    ShowCpuOptions(chinese);
}

// Qt emits clicked after the state has changed, so isChecked() already gives the new choice.
void SetCardTypeDlg::OnClickCPU()
{
    ShowCpuFields(m_cpu->isChecked());
    ShowCpuPanel(m_cpu->isChecked());
}

// Also serves IC and ChinaIDCard, which have no fields of their own. Password text is hidden, not
// cleared, and shows again when CPU is chosen.
void SetCardTypeDlg::OnClickID()
{
    ShowCpuFields(false);
    ShowCpuPanel(false);
}

void SetCardTypeDlg::OnClickIC()
{
    OnClickID();
}

void SetCardTypeDlg::OnClickChinaIDCard()
{
    OnClickID();
}

// Flips the pending value only; the manager gets it on OK.
void SetCardTypeDlg::OnClickCardTypeChange()
{
    m_showType = m_showType == CorvModel::ACSUserDataManager::CardShowHex
                     ? CorvModel::ACSUserDataManager::CardShowDecimal
                     : CorvModel::ACSUserDataManager::CardShowHex;
    ShowCardShowType();
}

// Needs an AttUserManagerWidget as parent; with any other parent, or none, it only hides the
// dialog. ID card is the result when no other radio button is checked. Types other than CPU pass
// an empty password and index 0.
void SetCardTypeDlg::OnClickOKBtn()
{
    auto* page = qobject_cast<AttUserManagerWidget*>(parentWidget());
    if (page) {
        int type = Pellix::CHECKIN_ID_CARD;
        QString password;
        int psamIndex = 0;
        if (m_ic->isChecked()) {
            type = Pellix::CHECKIN_IC_CARD;
        } else if (m_cpu->isChecked()) {
            type = Pellix::CHECKIN_CPU_CARD;
            password = m_password->text().trimmed();
            if (password.compare(m_confirm->text().trimmed(), Qt::CaseInsensitive) != 0) {
                QToolTip::showText(m_confirm->mapToGlobal(QPoint(0, 0)),
                                   tr("The confirm pwd is different from pwd,please input again."),
                                   m_confirm);
                // On a mismatch the dialog stays open, and neither the page nor the manager has
                // been called yet.
                return;
            }
            psamIndex = m_psam->currentIndex();
        } else if (m_chinaId->isChecked()) {
            type = Pellix::CHECKIN_CHINA_ID_CARD;
        }
        page->SetCardIssuerType(type, password, psamIndex);
        if (m_manager) m_manager->SetCardShowType(m_showType);
        // Emitted after both calls, so a listener runs once the page and the manager have the new
        // values.
        emit SignalBtnOk();
    }
    hide();
}

// Calls neither page nor manager. A toggled display stays in m_showType until SetCardTypeInfo
// loads the manager's value again.
void SetCardTypeDlg::OnClickCancelBtn()
{
    hide();
}

void SetCardTypeDlg::OnCloseBtmClicked()
{
    hide();
}

}  // namespace Horalux
