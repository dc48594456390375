#include "ATTUserDetailedInfoWidget.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "Core/ATTCommon.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Lumenkit/CommonFun.h"
#include "kwl/Clock.h"
#include "ui_ATTUserDetailedInfoWidget.h"

namespace Horalux {

namespace {
constexpr int kValidityYears = 10;
constexpr int kEmailLength = 31;
constexpr int kPhoneLength = 20;
constexpr int kCertificateLength = 20;
const QDate kFirstDate(1989, 1, 1);
const QDate kLastDate(2048, 12, 31);
// Any text without \ / : ; * ? " < > |
const char kTextPattern[] = "[^\\\\/:;*?\"\\<\\>|]*";
const char kEmailPattern[] = "^[0-9a-zA-Z\\-\\_\\@\\.]*$";
const char kPhonePattern[] = "^[0-9\\-\\_\\+]*$";
const char kCertificatePattern[] = "^[0-9a-zA-Z]*$";

void Fill(QComboBox* combo, const QStringList& items)
{
    if (!combo) return;
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(0);
}
void SetText(QLineEdit* edit, const QString& text)
{
    if (edit) edit->setText(text);
}
void SetIndex(QComboBox* combo, int index)
{
    if (combo) combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}
QString Text(QLineEdit* edit, const QString& fallback)
{
    return edit ? edit->text().trimmed() : fallback;
}
int Index(QComboBox* combo, int fallback)
{
    return combo ? combo->currentIndex() : fallback;
}
}  // namespace

ATTUserDetailedInfoWidget::ATTUserDetailedInfoWidget(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ATTUserDetailedInfoWidget>())
{
    m_ui->setupUi(this);
    BindEditors();
    FillCombos();
    InstallInputRules(m_zh);
    InstallInputRules(m_en);
    m_ui->widgetEn->hide();
}

ATTUserDetailedInfoWidget::~ATTUserDetailedInfoWidget() = default;

void ATTUserDetailedInfoWidget::BindEditors()
{
    Ui::ATTUserDetailedInfoWidget& ui = *m_ui;
    m_zh = Editors{ui.radioBtnRale,
                   ui.radioBtnFemale,
                   ui.cboCetificatetype,
                   ui.lineEditCetificateNO,
                   ui.lineEditnation,
                   ui.lineEditNativeplace,
                   ui.dateEditBirthday,
                   ui.cboMarrige,
                   ui.cboEduBk,
                   nullptr,
                   ui.lineEditPhone,
                   ui.lineEditEmail,
                   ui.lineEditOrganization,
                   ui.lineEditAcademictitle,
                   ui.lineEditTechnologyLevel,
                   ui.dateEditIn,
                   ui.dateEditOut,
                   ui.lineEditMailAddress,
                   ui.lineEditRemark};
    m_en = Editors{ui.radioBtnRaleEn,
                   ui.radioBtnFemaleEn,
                   ui.cboCetificatetypeEn,
                   ui.lineEditCetificateNOEn,
                   nullptr,
                   nullptr,
                   ui.dateEditBirthdayEn,
                   nullptr,
                   nullptr,
                   ui.cboTitleEn,
                   ui.lineEditPhoneEn,
                   ui.lineEditEmailEn,
                   ui.lineEditOrganizationEn,
                   ui.lineEditAcademictitleEn,
                   nullptr,
                   ui.dateEditInEn,
                   ui.dateEditOutEn,
                   ui.lineEditMailAddressEn,
                   ui.lineEditRemarkEn};
}

void ATTUserDetailedInfoWidget::FillCombos()
{
    const QStringList certificates{tr("Identity Card"), tr("Officer Card"), tr("Student Card"),
                                   tr("Drive Card"), tr("Passport")};
    Fill(m_zh.certificateType, certificates);
    Fill(m_en.certificateType, certificates);
    Fill(m_zh.marriage, {tr("Single"), tr("Married")});
    Fill(m_zh.education, {tr("Doctor"), tr("Master"), tr("Bachelor"), tr("Junior"), tr("Senior High School"),
                          tr("Junior High School"), tr("Primary School"), tr("Unknown")});
    Fill(m_en.title, {tr("Mr"), tr("Ms"), tr("Miss"), tr("Mrs"), tr("Dr."), tr("Prof")});
}

void ATTUserDetailedInfoWidget::InstallInputRules(const Editors& editors)
{
    auto rule = [this](QLineEdit* edit, const char* pattern) {
        if (edit) edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    };
    for (QLineEdit* edit : {editors.nation, editors.nativePlace, editors.organization, editors.academicTitle,
                            editors.technologyLevel, editors.address}) {
        if (!edit) continue;
        rule(edit, kTextPattern);
        connect(edit, &QLineEdit::textChanged, this, &ATTUserDetailedInfoWidget::OnEditChanged);
    }
    rule(editors.email, kEmailPattern);
    editors.email->setMaxLength(kEmailLength);
    rule(editors.phone, kPhonePattern);
    editors.phone->setMaxLength(kPhoneLength);
    rule(editors.certificateNumber, kCertificatePattern);
    editors.certificateNumber->setMaxLength(kCertificateLength);
    connect(editors.remark, &QTextEdit::textChanged, this, &ATTUserDetailedInfoWidget::OnTextEditChanged);
    connect(editors.entry, &QDateTimeEdit::dateTimeChanged, this,
            &ATTUserDetailedInfoWidget::OnCalendarDateChanged);
    connect(editors.leaving, &QDateTimeEdit::dateTimeChanged, this,
            &ATTUserDetailedInfoWidget::OnCalendarDateChanged);
}

void ATTUserDetailedInfoWidget::SetPersonInfo(CorvModel::ACSUserDataManager* manager,
                                              const CorvModel::_PERSON& person, bool chinese)
{
    m_manager = manager;
    m_chinese = chinese;
    m_ui->widget->setVisible(chinese);
    m_ui->widgetEn->setVisible(!chinese);
    ShowPersonInfo(person);
}

void ATTUserDetailedInfoWidget::ResetTimes()
{
    const QDateTime now = kwl::Clock::Now();
    for (const Editors* editors : {&m_zh, &m_en}) {
        const QSignalBlocker blockEntry(editors->entry);
        const QSignalBlocker blockLeaving(editors->leaving);
        editors->entry->setDateRange(kFirstDate, kLastDate);
        editors->leaving->setDateRange(kFirstDate, kLastDate);
        editors->entry->setDateTime(now.addDays(-1));
        editors->leaving->setDateTime(now.addYears(kValidityYears));
    }
}

void ATTUserDetailedInfoWidget::ShowPersonInfo(const CorvModel::_PERSON& person)
{
    ResetTimes();
    m_personCode = person.uPersonCode;
    m_remark.clear();
    const Editors& e = Visible();
    e.male->setChecked(person.iSex == 0);
    e.female->setChecked(person.iSex == 1);
    SetIndex(e.certificateType, person.iCertificateType);
    SetText(e.certificateNumber, person.strCertificateNumber);
    SetText(e.nation, person.strNation);
    SetText(e.nativePlace, person.strNativePlace);
    e.birthday->setDate(person.dtBirthDay);
    SetIndex(e.marriage, person.iMarriage);
    SetIndex(e.education, person.iEducation);
    SetIndex(e.title, person.iPersonTitle);
    SetText(e.phone, person.strPhone);
    SetText(e.email, person.strEmail);
    SetText(e.organization, person.strOrganization);
    SetText(e.academicTitle, person.strAcademicTitle);
    SetText(e.technologyLevel, person.strTechnologyLevel);
    if (person.dtPerformanceTime.isValid()) e.entry->setDateTime(person.dtPerformanceTime);
    if (person.dtResigningTime.isValid()) e.leaving->setDateTime(person.dtResigningTime);
    SetText(e.address, person.strAddress);
    e.remark->setPlainText(person.strRemark);
    m_remark = person.strRemark;
}

bool ATTUserDetailedInfoWidget::GetPersonInfo(CorvModel::_PERSON& person)
{
    const Editors& e = Visible();
    if (e.entry->dateTime().toMSecsSinceEpoch() >= e.leaving->dateTime().toMSecsSinceEpoch()) {
        ATTCommon::AddTextNotification(tr("Over time is larger than startting time."));
        return false;
    }
    person.iSex = e.male->isChecked() ? 0 : 1;
    person.iCertificateType = Index(e.certificateType, person.iCertificateType);
    person.strCertificateNumber = Text(e.certificateNumber, person.strCertificateNumber);
    person.strNation = Text(e.nation, person.strNation);
    person.strNativePlace = Text(e.nativePlace, person.strNativePlace);
    person.dtBirthDay = e.birthday->date();
    person.iMarriage = Index(e.marriage, person.iMarriage);
    person.iEducation = Index(e.education, person.iEducation);
    person.iPersonTitle = Index(e.title, person.iPersonTitle);
    person.strPhone = Text(e.phone, person.strPhone);
    person.strEmail = Text(e.email, person.strEmail);
    person.strOrganization = Text(e.organization, person.strOrganization);
    person.strAcademicTitle = Text(e.academicTitle, person.strAcademicTitle);
    person.strTechnologyLevel = Text(e.technologyLevel, person.strTechnologyLevel);
    person.dtPerformanceTime = e.entry->dateTime();
    person.dtResigningTime = e.leaving->dateTime();
    person.strAddress = Text(e.address, person.strAddress);
    person.strRemark = e.remark->toPlainText().trimmed();
    return true;
}

void ATTUserDetailedInfoWidget::OnEditChanged(QString strinput)
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit) return;
    const int cursor = edit->cursorPosition();
    const bool address = edit == m_zh.address || edit == m_en.address;
    const QString cut =
        Lumenkit::CommonFun::GetLocal8BitValidByteLenString(strinput, address ? kAddressBytes : kTextBytes);
    if (cut != strinput) edit->setText(cut);
    edit->setCursorPosition(qMin(cursor, edit->text().size()));
}

void ATTUserDetailedInfoWidget::OnTextEditChanged()
{
    auto* edit = qobject_cast<QTextEdit*>(sender());
    if (!edit || (edit != m_zh.remark && edit != m_en.remark)) return;
    const QString text = edit->toPlainText().trimmed();
    if (text.isEmpty() || text == m_remark) return;
    if (Lumenkit::CommonFun::GetLocal8BitByteLen(text) <= kRemarkBytes) {
        m_remarkCursor = edit->textCursor();
        m_remark = text;
        return;
    }
    const QSignalBlocker block(edit);
    if (Lumenkit::CommonFun::GetLocal8BitByteLen(m_remark) < kRemarkBytes) {
        const QString cut = Lumenkit::CommonFun::GetLocal8BitValidByteLenString(text, kRemarkBytes);
        m_remark = cut.trimmed();
        edit->setPlainText(cut);
    } else {
        edit->setPlainText(m_remark);
    }
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(qMin(m_remarkCursor.position(), edit->toPlainText().size()));
    edit->setTextCursor(cursor);
}

void ATTUserDetailedInfoWidget::OnCalendarDateChanged(QDateTime /*date*/)
{
    const Editors& e = Visible();
    if (e.entry->dateTime().toMSecsSinceEpoch() < e.leaving->dateTime().toMSecsSinceEpoch()) return;
    ATTCommon::AddTextNotification(tr("Over time is larger than startting time."));
    QDateTime entry(kwl::Clock::Today(), QTime(0, 0, 0));
    QDateTime leaving(kwl::Clock::Today().addYears(kValidityYears), QTime(23, 59, 59));
    if (m_personCode != 0 && m_manager) {
        CorvModel::_PERSON stored;
        m_manager->GetPersonByID(m_personCode, stored);
        entry = stored.dtPerformanceTime;
        leaving = stored.dtResigningTime;
    }
    auto* editor = qobject_cast<QDateTimeEdit*>(sender());
    if (editor == m_zh.entry || editor == m_en.entry)
        editor->setDateTime(entry);
    else if (editor == m_zh.leaving || editor == m_en.leaving)
        editor->setDateTime(leaving);
}

}  // namespace Horalux
