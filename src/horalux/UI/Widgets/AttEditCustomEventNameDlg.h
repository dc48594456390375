#pragma once
// The name editor: renames one code of a name set in the event names file, refusing empty names
// and names that another code of the set shows. By default the set is the report statistics items
// (section ReportEventName); the custom event page switches it to the punch events (EventName).

#include <QString>
#include <QStringList>
#include <memory>

#include "RUZAR/KWCustomDialog.h"

namespace Ui {
class AttEditCustomEventNameDlg;
}
namespace Lumenkit {
class CIniFile;
}

namespace Horalux {

class AttEditCustomEventNameDlg : public RUZAR::KWCustomDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 30;
    static constexpr int kDialogButtons = 0x400400;  // OK and Cancel

    explicit AttEditCustomEventNameDlg(QWidget* parent = nullptr);
    ~AttEditCustomEventNameDlg() override;

    // The section and the default names (in code order) the editor works on; the codes are
    // 0 to defaults.size() - 1.
    void SetNameSet(const QString& section, const QStringList& defaults);
    void SetCode(int code);
    // A name that another code shows already (its own name or, lacking one, its default).
    bool IsNameTaken(const QString& name) const;

signals:
    void SignalChangeDisplayInfo(const QString& name);

public slots:
    void OnBtnSave();

private:
    void LoadName();

    Ui::AttEditCustomEventNameDlg* ui;
    QWidget* m_form;
    int m_code = 0;
    QString m_section;
    QStringList m_defaults;
    std::unique_ptr<Lumenkit::CIniFile> m_names;
    QString m_lastName;
};

}  // namespace Horalux
