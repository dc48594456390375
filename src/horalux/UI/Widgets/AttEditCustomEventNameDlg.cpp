/*
 * Loads the names of one code from the names file and writes back the edited one. SetNameSet picks
 * the section with its defaults, SetCode the code; both end in LoadName, which fills the fields
 * from these members. OnBtnSave checks the trimmed text for emptiness and duplicates, writes it
 * and only then announces the new name and closes.
 */
#include "AttEditCustomEventNameDlg.h"

#include <QRegExpValidator>
#include <QVBoxLayout>

#include "Core/ATTCommon.h"
#include "Lumenkit/CIniFile.h"
#include "RUZAR/KWMessageBox.h"
#include "UI/Common/AttEventNames.h"
#include "UI/Common/AttSettingsCommon.h"
#include "ui_AttEditCustomEventNameDlg.h"

namespace Horalux {

namespace {
// Any run of characters but \ / : ; * ? " < > | (written escaped: no raw literal in a moc'ed file).
const char* const kNamePattern = "[^\\\\/:;*?\"<>|]*";
}  // namespace

AttEditCustomEventNameDlg::AttEditCustomEventNameDlg(QWidget* parent)
    : RUZAR::KWCustomDialog(parent, kDialogButtons),
      ui(new Ui::AttEditCustomEventNameDlg),
      m_form(new QWidget(GetCentralWidget())),
      m_section(QString::fromLatin1(AttEventNames::kReportSection)),
      m_defaults(AttEventNames::StatisticsItemDefaults())
{
    ui->setupUi(m_form);
    // The form keeps its designed size, so adjustSize below can derive the dialog's size from it
    // before that is fixed too.
    m_form->setFixedSize(m_form->size());
    auto* layout = new QVBoxLayout(GetCentralWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    setObjectName(QStringLiteral("AttEditCustomEventNameDlg"));
    setWindowTitle(QStringLiteral("AttEditCustomEventNameDlg"));
    ui->labelID->hide();
    ui->EdtID->hide();
    ui->EdtID->setReadOnly(true);
    ui->EdtOriginalName->setReadOnly(true);
    SetTitle(tr("Edit Name"));
    // The pattern also matches an empty text, so OnBtnSave has to refuse that case itself.
    ui->EdtEditedName->setValidator(
        new QRegExpValidator(QRegExp(QString::fromUtf8(kNamePattern)), ui->EdtEditedName));
    ui->EdtEditedName->setMaxLength(kMaxNameLength);
    connect(this, &RUZAR::KWCustomDialog::SignalOkButtonClicked, this, &AttEditCustomEventNameDlg::OnBtnSave);
    connect(this, &RUZAR::KWCustomDialog::SignalCancelButtonClicked, this, &QDialog::close);
    LoadName();
    adjustSize();
    setFixedSize(size());
}

AttEditCustomEventNameDlg::~AttEditCustomEventNameDlg()
{
    delete ui;
}

void AttEditCustomEventNameDlg::SetNameSet(const QString& section, const QStringList& defaults)
{
    m_section = section;
    m_defaults = defaults;
    LoadName();
}

void AttEditCustomEventNameDlg::SetCode(int code)
{
    m_code = code;
    ui->EdtEditedName->setReadOnly(false);
    LoadName();
}

void AttEditCustomEventNameDlg::LoadName()
{
    // Opened on the first call, from the constructor, and kept; IsNameTaken and OnBtnSave use it
    // without a check.
    if (!m_names) m_names.reset(new Lumenkit::CIniFile(AttEventNames::FilePath()));
    ui->EdtID->setText(QString::number(m_code));
    // A code outside the defaults shows no original name instead of reading past the list.
    ui->EdtOriginalName->setText(m_code >= 0 && m_code < m_defaults.size() ? m_defaults.at(m_code)
                                                                           : QString());
    ui->EdtEditedName->setText(AttEventNames::DisplayName(*m_names, m_section, m_code, m_defaults));
}

// The own code is skipped, so saving an unchanged name passes. With the defaults A, B, C and code
// 1 stored as X, an edit of code 0 finds X and C taken, but B free, since code 1 no longer shows
// it. The comparison is case-sensitive.
bool AttEditCustomEventNameDlg::IsNameTaken(const QString& name) const
{
    for (int code = 0; code < m_defaults.size(); ++code) {
        if (code == m_code) continue;
        const QString stored = AttEventNames::StoredName(*m_names, m_section, code);
        if (stored == name) return true;
        if (m_defaults.at(code) == name && stored.isEmpty()) return true;
    }
    return false;
}

void AttEditCustomEventNameDlg::OnBtnSave()
{
    const QString name = ui->EdtEditedName->text().trimmed();
    m_lastName = name;
    if (name.isEmpty()) {
        AttSettingsCommon::Ask(this, tr("Name can not be empty!"), AttSettingsCommon::kNoticeButton);
        return;
    }
    if (IsNameTaken(name)) {
        AttSettingsCommon::Ask(this, tr("The Name has existed."), AttSettingsCommon::kNoticeButton);
        return;
    }
    // A write that fails is not reported as saved: the dialog stays open with the name typed.
    if (!m_names->WriteValue(m_section, QStringLiteral("%1").arg(m_code), QVariant(name))) {
        ATTCommon::AddTextNotification(tr("Modify Failed!"));
        return;
    }
    emit SignalChangeDisplayInfo(name);
    accept();
}

}  // namespace Horalux
