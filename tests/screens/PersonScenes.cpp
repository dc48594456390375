#include "PersonScenes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "CorvModel/UserModel.h"
#include "Pellix/DeviceDrivers.h"
#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWTableView.h"
#include "ScreenShooter.h"
#include "WindowDriver.h"
#include "devices/SimulatedCardIssuer.h"

namespace {

CorvModel::UserModel* PersonModel(QWidget* page)
{
    auto* table = page->findChild<CorvComponent::VaneTableView*>(QStringLiteral("m_pPersonTablelist"));
    auto* proxy = table ? qobject_cast<QSortFilterProxyModel*>(table->GetTableView()->model()) : nullptr;
    return proxy ? qobject_cast<CorvModel::UserModel*>(proxy->sourceModel()) : nullptr;
}

// Two new persons without a card, checked in the table.
void AddCardlessPersons(PluginHarness& harness, QWidget* page)
{
    QVector<CorvModel::_PERSON> persons(2);
    persons[0].strPersonID = QStringLiteral("901");
    persons[0].strName = QStringLiteral("Nora Quill");
    persons[1].strPersonID = QStringLiteral("902");
    persons[1].strName = QStringLiteral("Owen Pike");
    for (CorvModel::_PERSON& person : persons) person.uDepartmentID = 1;
    harness.Users()->AddPersonInfoToDB(persons, false);
    emit harness.Users()->SignalRefreshPerson(nullptr);
    QApplication::processEvents();
    CorvModel::UserModel* model = PersonModel(page);
    if (!model) return;
    for (const CorvModel::_PERSON& person : persons)
        if (model->GetRow(person.uPersonCode) >= 0)
            model->SetChecked(model->GetRow(person.uPersonCode), true);
}

template <typename T>
T* FindIn(QWidget* page, const char* dialog, const char* child)
{
    auto* window = page->findChild<RUZAR::KWCustomDialog*>(QLatin1String(dialog));
    return window ? window->findChild<T*>(QLatin1String(child)) : nullptr;
}

}  // namespace

void SavePersonScenes(PluginHarness& harness, ScreenShooter& shooter)
{
    harness.ShowPage(9);
    QWidget* page = harness.Page(9);
    if (!page) return;
    AddCardlessPersons(harness, page);
    // The dialogs open with clicks on the page's buttons: the page is on screen meanwhile.
    QWidget* workspace = harness.Workspace();
    const bool wasShown = workspace->isVisible();
    workspace->show();

    // Mass issuing with one card read at a desk issuer that gives exactly that card.
    auto issuer = std::make_shared<HoraluxHost::SimulatedCardIssuer>(false);
    const auto demoIssuer = Pellix::DeviceDrivers::CardIssuer();
    Pellix::DeviceDrivers::InstallCardIssuer(issuer);
    shooter.SaveDialog(QStringLiteral("persons-mass-send-card"), [page, issuer] {
        QTimer::singleShot(0, page, [page, issuer] {
            if (auto* start = FindIn<QPushButton>(page, "ATTMassSendCardDlg", "btnStartRead"))
                WindowDriver::Click(start);
            issuer->PresentCard(QStringLiteral("3A5C21F0"));
            if (auto* dialog = page->findChild<RUZAR::KWCustomDialog*>(QStringLiteral("ATTMassSendCardDlg")))
                QMetaObject::invokeMethod(dialog, "OnTimerReadCard");
        });
        WindowDriver::ClickChild(page, QStringLiteral("m_btnAutoSendCard"));
    });
    Pellix::DeviceDrivers::InstallCardIssuer(demoIssuer);

    // Mass issuing from the card-reading device's reader, with its tree open.
    shooter.SaveDialog(QStringLiteral("persons-mass-send-card-controller"), [page] {
        QTimer::singleShot(0, page, [page] {
            if (auto* source = FindIn<QComboBox>(page, "ATTMassSendCardDlg", "cmbSendCardType"))
                source->setCurrentIndex(1);
            // A press on the reader box opens the tree.
            if (auto* reader = FindIn<QComboBox>(page, "ATTMassSendCardDlg", "cmbController"))
                WindowDriver::Click(reader->lineEdit());
            if (auto* tree = FindIn<QTreeWidget>(page, "ATTMassSendCardDlg", "treeController"))
                tree->expandAll();
        });
        WindowDriver::ClickChild(page, QStringLiteral("m_btnAutoSendCard"));
    });
    // The person dialog's basic tab with the controller reader tree open.
    shooter.SaveDialog(QStringLiteral("persons-dialog-controller"), [page] {
        QTimer::singleShot(0, page, [page] {
            if (auto* source = FindIn<QComboBox>(page, "ATTUserDlg", "SelectCardIDType"))
                WindowDriver::Choose(source, QStringLiteral("Controller"));
            if (auto* tree = FindIn<QTreeWidget>(page, "ATTUserDlg", "treeController")) tree->expandAll();
        });
        WindowDriver::ClickChild(page, QStringLiteral("m_btnManaualSendCard"));
    });

    shooter.SaveDialog(QStringLiteral("persons-card-type"), [page] {
        QTimer::singleShot(0, page, [page] {
            if (auto* ic = FindIn<QRadioButton>(page, "SetCardTypeDlg", "rdoBtnIC")) WindowDriver::Click(ic);
        });
        WindowDriver::ClickChild(page, QStringLiteral("btnCardType"));
    });

    // The person dialog with a photo from the camera, and the camera dialog itself.
    shooter.SaveDialog(QStringLiteral("persons-capture-photo"), [page] {
        QTimer::singleShot(0, page, [page] {
            if (auto* camera = FindIn<QPushButton>(page, "ATTUserDlg", "btnCapturePic"))
                WindowDriver::Click(camera);
            // The camera dialog was taken and closed; the person dialog under it closes too.
            if (auto* dialog = page->findChild<RUZAR::KWCustomDialog*>(QStringLiteral("ATTUserDlg")))
                dialog->hide();
        });
        WindowDriver::ClickChild(page, QStringLiteral("m_btnManaualSendCard"));
    });
    // The person dialog after reading a national ID card (name and photo come from the card).
    QDir().mkpath(CorvModel::GetConfigPath::instance()->GetAbsolutePath(QStringLiteral("PersonPic")));
    shooter.SaveDialog(QStringLiteral("persons-dialog-photo"), [page] {
        QTimer::singleShot(0, page, [page] {
            if (auto* number = FindIn<QLineEdit>(page, "ATTUserDlg", "EditPersonID")) number->setText("903");
            QWidget* basic = FindIn<QWidget>(page, "ATTUserDlg", "tabBasicInfo");
            if (basic) QMetaObject::invokeMethod(basic, "OnClickReadIDCardBtn");
        });
        WindowDriver::ClickChild(page, QStringLiteral("m_btnManaualSendCard"));
    });
    if (!wasShown) workspace->hide();
}
