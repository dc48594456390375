// Cards on the person manager: mass issuing at the desk issuer, the card type setting, the card
// field of the person dialog and its photo, and the card display forms of the store.
#include <QAbstractItemView>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "CorvComponent/VaneTableView.h"
#include "CorvModel/ACSUserDataManager.h"
#include "CorvModel/GetConfigPath.h"
#include "CorvModel/UserModel.h"
#include "Pellix/CardIssuer.h"
#include "Pellix/DeviceDrivers.h"
#include "PluginHarness.h"
#include "RUZAR/KWCustomDialog.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWTableView.h"
#include "WindowDriver.h"
#include "devices/SimulatedCardIssuer.h"
#include "devices/SimulatedIDCardReader.h"
#include "store/HostServices.h"
#include "store/StoreSettingsBackend.h"
#include "store/StoreUserDataManager.h"

using CorvModel::_PERSON;
using HoraluxHost::SimulatedCardIssuer;
using Dialog = RUZAR::KWCustomDialog;

namespace {
constexpr int kPollWaitMs = 350;  // a few of the issuer's 100 ms polls
}

// The tests share one running program and one store, and init empties the store of persons before
// each test. Most tests follow one path: write persons with AddStored, call Reload so that the
// table has their rows, tick rows with Check, then drive a dialog through WithDialog and compare
// what the store and the table hold afterwards. The language and the card type are not reset by
// init, so a test that changes them has to put them back or replace the harness.
class TestPersonsCards : public QObject {
    Q_OBJECT
private:
    // Owns the running program. m_users and m_page are borrowed from it, so whoever replaces the
    // harness has to fetch both again before the next use.
    std::unique_ptr<PluginHarness> m_harness;
    std::vector<std::unique_ptr<PluginHarness>> m_earlier;  // their folders hold the later runs' store
    CorvModel::ACSUserDataManager* m_users = nullptr;
    QWidget* m_page = nullptr;
    // Shared with the installed driver: the tests steer this object while the program reads from
    // it. Each test gets a new one from init, so counters such as ReadOrders and Clears start
    // afresh.
    std::shared_ptr<SimulatedCardIssuer> m_issuer;

    // Returns the code that AddPersonInfoToDB writes back into the vector, or 0 when the store
    // refuses the person. Only the store changes here; the row appears in the table after Reload,
    // so Check and DoubleClickRow need that call in between.
    uint32_t AddStored(const QString& number, const QString& name, const QString& card = QString())
    {
        QVector<_PERSON> persons(1);
        persons[0].strPersonID = number;
        persons[0].strName = name;
        persons[0].strCardNumber = card;
        persons[0].uDepartmentID = 1;
        return m_users->AddPersonInfoToDB(persons, false) == 0 ? persons[0].uPersonCode : 0;
    }
    // Collects the codes of the stored persons first and deletes them in one call. With an empty
    // store the delete is skipped.
    void RemoveEveryone()
    {
        std::vector<_PERSON> everyone;
        m_users->QueryPersonInfoFromDBEx(_PERSON(), CorvModel::QUERY_PERSON_ALL, 0, everyone);
        std::vector<uint32_t> codes;
        for (const _PERSON& person : everyone) codes.push_back(person.uPersonCode);
        if (!codes.empty()) m_users->DeletePersonInfoInDB(codes);
    }
    // Emits the manager's own signal from outside, which makes the page read the persons again
    // after a test has written to the store directly.
    void Reload() { emit m_users->SignalRefreshPerson(this); }
    // The table view shows a sorting proxy, and the persons are in the model beneath it. The
    // result is null when either cast fails, and the helpers below use it unchecked, so they need
    // a page that is already set up.
    CorvModel::UserModel* Model() const
    {
        auto* table = m_page->findChild<CorvComponent::VaneTableView*>("m_pPersonTablelist");
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->GetTableView()->model());
        return proxy ? qobject_cast<CorvModel::UserModel*>(proxy->sourceModel()) : nullptr;
    }
    // This is a row of the source model, not of the view. The two differ as soon as the proxy
    // sorts or filters, so a click has to map the index first.
    int RowOf(uint32_t code) const { return Model()->GetRow(code); }
    // A double click on the number of that person's row of the table, as a user opens a person.
    bool DoubleClickRow(uint32_t code) const
    {
        auto* table = m_page->findChild<CorvComponent::VaneTableView*>("m_pPersonTablelist");
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(table->GetTableView()->model());
        // The cell is found in the source model and mapped through the proxy, since the view only
        // understands indexes of its own model. Without the mapping the double click could open
        // another person.
        const QModelIndex cell = Model()->index(RowOf(code), CorvModel::UserModel::ColumnNumber);
        return WindowDriver::ClickCell(table->GetTableView(), proxy->mapFromSource(cell), Qt::LeftButton,
                                       true);
    }
    void Check(uint32_t code) { Model()->SetChecked(RowOf(code), true); }
    // Reads the text in the table model, while Stored reads the store. Comparing both shows that a
    // change was saved and that the table also followed it.
    QString ShownCard(uint32_t code) const
    {
        return Model()->item(RowOf(code), CorvModel::UserModel::ColumnCard)->text();
    }
    // The result of the lookup is not passed on: for an unknown code the caller gets the person as
    // the lookup left it, which began as a default one.
    _PERSON Stored(uint32_t code) const
    {
        _PERSON person;
        m_users->GetPersonByID(code, person);
        return person;
    }
    // Starts the program again over the same store, the host's interface language set as a user
    // sets it in the configuration.
    void RestartInLanguage(const QString& code)
    {
        // The language has to be written while the old program still runs, because the backend
        // works on the store of that session. The next boot then reads it from the same folder.
        HoraluxHost::StoreSettingsBackend settings(m_harness->Session().Services()->Store());
        QVERIFY(settings.SaveSettings(QStringLiteral("System"), {{QStringLiteral("Language"), code}}));
        PluginHarness::Options options;
        options.dataDir = m_harness->DataDir();
        m_harness->Shutdown();
        // Assigning straight over m_harness would destroy the old harness, so it is moved aside
        // first. It stays in the list until the test object goes away.
        m_earlier.push_back(std::move(m_harness));
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        // Both pointers still refer to the program that was shut down, so they are fetched again
        // before a test touches them.
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
        m_harness->ShowPage(9);
    }
    // Clicks the page's button of that name (it opens a modal dialog) and runs the steps inside
    // the dialog's loop; a dialog still open afterwards is hidden.
    void WithDialog(const char* button, const char* name, const std::function<void(Dialog*)>& steps)
    {
        // The timer is set before the click, because the click does not return while the modal
        // dialog is open. The steps therefore run inside the dialog's loop, and the locals
        // captured by reference are still alive then.
        QTimer::singleShot(0, this, [&] {
            // If no visible dialog of that name is found, the steps are skipped without a failure.
            // Tests therefore carry a flag or a value out of the steps and check it after
            // WithDialog, which also catches a dialog that never opened.
            auto* dialog = m_page->findChild<Dialog*>(name);
            if (dialog && dialog->isVisible()) steps(dialog);
            // A dialog left open, for instance because a check in the steps failed and returned
            // early, would keep the click below waiting in its loop.
            if (dialog && dialog->isVisible()) dialog->hide();
        });
        QVERIFY(WindowDriver::Click(m_page->findChild<QPushButton*>(button), button));
    }
    // Looks for a label first and then for a line edit of that name. If there is neither, the
    // returned text names the missing widget, so the comparison fails with a readable message
    // instead of a null access.
    static QString Text(Dialog* dialog, const char* name)
    {
        if (auto* label = dialog->findChild<QLabel*>(name)) return label->text();
        if (auto* edit = dialog->findChild<QLineEdit*>(name)) return edit->text();
        return QString("<no %1>").arg(name);
    }
    static QPushButton* Button(Dialog* dialog, const char* name)
    {
        return dialog->findChild<QPushButton*>(name);
    }
    // Puts the card on the issuer and keeps the event loop running long enough for about three
    // polls. Reading must have been started before, or no one asks the issuer for the card.
    void Present(const QString& card)
    {
        m_issuer->PresentCard(card);
        QTest::qWait(kPollWaitMs);
    }

private slots:
    void initTestCase()
    {
        m_harness = std::make_unique<PluginHarness>();
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
        QVERIFY(m_page);
        m_harness->ShowPage(9);
    }
    void cleanupTestCase()
    {
        // Takes back the driver that init installed before the program goes down.
        Pellix::DeviceDrivers::InstallCardIssuer(nullptr);
        m_harness->Shutdown();
    }
    void init()
    {
        // The persons go first and the table is refreshed after them, so that no row of an earlier
        // test is left to tick. The messages are cleared last, which keeps notifications caused by
        // this preparation out of the test's own list.
        RemoveEveryone();
        Reload();
        m_issuer = std::make_shared<SimulatedCardIssuer>(false);
        Pellix::DeviceDrivers::InstallCardIssuer(m_issuer);
        PluginHarness::ClearMessages();
    }

    void aRealStoreHasNoDeskDevices()
    {
        // Undoes the installation made by init, as this test needs a program without an issuer.
        Pellix::DeviceDrivers::InstallCardIssuer(nullptr);
        QVERIFY(!Pellix::DeviceDrivers::IDCardReader());
        QVERIFY(!Pellix::DeviceDrivers::Camera());
        Pellix::CardIssuer issuer;
        QString port;
        QString card;
        QVERIFY(!issuer.FindReadCardDevice(port));
        QVERIFY(!issuer.ReadIDICCardNo(card));
        const uint32_t ann = AddStored("1", "Ann");
        Reload();
        Check(ann);
        WithDialog("m_btnAutoSendCard", "ATTMassSendCardDlg", [](Dialog* dialog) {
            // With no issuer to connect to, the press must leave the button at its start text. A
            // change to "Stop" would mean that the dialog believes it is reading.
            QVERIFY(WindowDriver::Click(Button(dialog, "btnStartRead")));
            QCOMPARE(Button(dialog, "btnStartRead")->text(), QString("Start Issue Card"));
        });
        QVERIFY(PluginHarness::Notifications().contains("It's failure to connect readding card."));
    }

    // Three persons are ticked, but one already has a card, so two remain to be served. Their
    // order is that of texts: "10" comes before "9", so the first card goes to Tom and the second
    // to Nina, although Nina was stored first.
    void massIssuingGivesCardsInNumberOrder()
    {
        const uint32_t nine = AddStored("9", "Nina");
        const uint32_t ten = AddStored("10", "Tom");
        const uint32_t holder = AddStored("11", "Holder", "0000AAAA");
        Reload();
        for (const uint32_t code : {nine, ten, holder}) Check(code);
        bool checked = false;
        WithDialog("m_btnAutoSendCard", "ATTMassSendCardDlg", [&](Dialog* dialog) {
            QCOMPARE(Text(dialog, "lblRest"), QString("The rest:2"));  // the card holder is not listed
            QPushButton* start = Button(dialog, "btnStartRead");
            QVERIFY(WindowDriver::Click(start));
            QCOMPARE(start->text(), QString("Stop"));
            // One press gives the issuer one order to read; the polls that follow do not count as
            // further orders.
            QCOMPARE(m_issuer->ReadOrders(), 1);
            // A card that a stored person holds is refused with a prompt and uses up no one's
            // turn: the next card still goes to the first person in the list.
            Present("0000AAAA");  // held by a stored person
            QCOMPARE(Text(dialog, "lblPrompt"), QString("0000AAAA Exists."));
            Present("00001111");  // to 10: numbers sort as text
            // In this list column 0 is the person's number, column 2 the card just given and
            // column 3 the cell with the delete button.
            const QAbstractItemModel* list = dialog->findChild<QAbstractItemView*>("tableCardList")->model();
            QCOMPARE(list->index(0, 0).data().toString(), QString("10"));
            QCOMPARE(list->index(0, 2).data().toString(), QString("00001111"));
            QCOMPARE(Text(dialog, "editDetailCard"), QString());  // the details show the next person
            Present("00002222");
            QCOMPARE(start->text(), QString("Start Issue Card"));  // the last person has a card
            QCOMPARE(Text(dialog, "lblRest"), QString("The rest:0"));
            // No one pressed Stop: the dialog ends the reading itself once the last person is
            // served.
            QVERIFY(!m_issuer->IsReading());
            QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
            // This line is reached only if the checks above passed, so the flag proves both that
            // the steps ran to the end and that OK closed the dialog.
            checked = !dialog->isVisible();
        });
        QVERIFY(checked);
        // The test does not call Reload after OK, so the two ShownCard checks below also prove
        // that the table was refreshed as a result of the dialog.
        QCOMPARE(Stored(ten).strCardNumber, QString("00001111"));
        QCOMPARE(Stored(nine).strCardNumber, QString("00002222"));
        QCOMPARE(ShownCard(ten), QString("00001111"));
        QCOMPARE(ShownCard(nine), QString("00002222"));
    }

    // Cards are given out while reading but are written to the store at OK. Removing Bob between
    // the two makes his write fail while Ann's succeeds, so one failure must neither undo the
    // other card nor close the dialog.
    void aCardTheStoreCannotTakeKeepsItsPersonListed()
    {
        const uint32_t ann = AddStored("1", "Ann");
        const uint32_t bob = AddStored("2", "Bob");
        Reload();
        Check(ann);
        Check(bob);
        bool open = false;
        WithDialog("m_btnAutoSendCard", "ATTMassSendCardDlg", [&](Dialog* dialog) {
            QVERIFY(WindowDriver::Click(Button(dialog, "btnStartRead")));
            Present("0000A001");
            Present("0000B002");
            // Bob leaves the store before OK: his card cannot be stored.
            m_users->DeletePersonInfoInDB({bob});
            QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
            open = dialog->isVisible();
            // The count tracks persons still waiting for a card, not cards saved, so it stays at 0
            // although Bob's card could not be stored.
            QCOMPARE(Text(dialog, "lblRest"), QString("The rest:0"));
        });
        // The flag starts as false, so this also fails when the dialog was never shown.
        QVERIFY(open);
        QVERIFY(PluginHarness::Notifications().contains("Failed to save the card."));
        QCOMPARE(Stored(ann).strCardNumber, QString("0000A001"));
    }

    // Two persons are ticked and Ann's card leaves one waiting. Deleting her row keeps the count
    // at 1, so she does not return to the queue and the freed card goes to Bob. If the dialog
    // still counted the card as given, he would be refused it.
    void deletingARowLetsItsCardBeTakenAgain()
    {
        const uint32_t ann = AddStored("1", "Ann");
        const uint32_t bob = AddStored("2", "Bob");
        Reload();
        Check(ann);
        Check(bob);
        QString taken;
        WithDialog("m_btnAutoSendCard", "ATTMassSendCardDlg", [&](Dialog* dialog) {
            QVERIFY(WindowDriver::Click(Button(dialog, "btnStartRead")));
            Present("0000D001");  // to Ann
            auto* table = dialog->findChild<QAbstractItemView*>("tableCardList");
            // The delete button is inside a widget set on the cell, not in the model's data, so it
            // is reached through indexWidget.
            QWidget* cell = table->indexWidget(table->model()->index(0, 3));
            QVERIFY(cell);
            QVERIFY(WindowDriver::Click(cell->findChild<QPushButton*>("BtnDelete")));
            // Deleting the row also clears the issuer once. The card has not been lifted, and
            // after this it is reported again as if newly laid on.
            QCOMPARE(m_issuer->Clears(), 1);
            QCOMPARE(Text(dialog, "lblRest"), QString("The rest:1"));
            QTest::qWait(kPollWaitMs);  // the same card, still on the issuer, goes to Bob now
            taken = table->model()->index(0, 2).data().toString();
            QCOMPARE(table->model()->index(0, 0).data().toString(), QString("2"));
        });
        QCOMPARE(taken, QString("0000D001"));
    }

    // The choice has to reach three places: the page's button, the issuer's mode and the store.
    // The first two are checked at once, the last by booting a second program over the same
    // folder.
    void cardTypeIsShownAndKeptAcrossRestarts()
    {
        WithDialog("btnCardType", "SetCardTypeDlg", [](Dialog* dialog) {
            QVERIFY(WindowDriver::Click(dialog->findChild<QRadioButton*>("rdoBtnIC")));
            QCOMPARE(dialog->width(), 250);  // without the CPU panel
            QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
        });
        auto* button = m_page->findChild<QPushButton*>("btnCardType");
        QCOMPARE(button->toolTip(), QString("IC card"));
        QCOMPARE(button->property("ButtonType").toInt(), 1);
        QCOMPARE(m_issuer->Mode(), 1);

        const QString dataDir = m_harness->DataDir();
        // The first program is shut down but its harness is kept, so the folder is still there for
        // the second one to open.
        m_harness->Shutdown();
        PluginHarness::Options options;
        options.dataDir = dataDir;
        PluginHarness again(options);
        QVERIFY2(again.Boot(), qPrintable(again.Error()));
        QCOMPARE(again.Page(9)->findChild<QPushButton*>("btnCardType")->toolTip(), QString("IC card"));
        again.Shutdown();
        // A harness started without a given folder, as in initTestCase, takes over for the
        // remaining tests. The page and the user manager are fetched again because the old ones
        // belonged to the replaced harness.
        m_harness = std::make_unique<PluginHarness>();
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_users = m_harness->Users();
        m_page = m_harness->Page(9);
        m_harness->ShowPage(9);
    }

    // The password is typed twice and compared without regard to letter case, but it is kept as
    // typed in the first field: "Secret7" confirmed by "SECRET7" is stored as "Secret7". The test
    // then looks for that text in the raw database files, where it must not be readable.
    void cpuCardPasswordIsConfirmedAndStoredSealed()
    {
        RestartInLanguage(QStringLiteral("zh_cn"));  // the choice and the reader are the Chinese layouts' own
        int type = -1;
        QString password;
        int psam = -1;
        // Opens the dialog, fills both fields and presses OK. The flag reports whether the dialog
        // stayed open, which is how a refusal shows.
        auto cpuDialog = [&](const QString& typed, const QString& confirmed, bool* open) {
            WithDialog("btnCardType", "SetCardTypeDlg", [&](Dialog* dialog) {
                QVERIFY(WindowDriver::Click(dialog->findChild<QRadioButton*>("rdoBtnCPU"), "rdoBtnCPU"));
                dialog->findChild<QLineEdit*>("lineEditPwd")->setText(typed);
                dialog->findChild<QLineEdit*>("lineEditConfirPwd")->setText(confirmed);
                QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
                *open = dialog->isVisible();
            });
        };
        bool open = false;
        cpuDialog("Secret7", "Other7", &open);
        QVERIFY(open);  // refused: the two differ
        // The result is zero both here, after a refusal, and after a successful save below, so it
        // says nothing about the choice. The type that is filled in does.
        QVERIFY(!m_users->GetCardIssuerType(type, password, psam));
        QVERIFY(type != 2);
        cpuDialog("Secret7", "SECRET7", &open);  // letter case does not count
        QVERIFY(!open);
        QVERIFY(!m_users->GetCardIssuerType(type, password, psam));
        QCOMPARE(type, 2);
        QCOMPARE(password, QString("Secret7"));
        // The pattern has a star after the extension too, so files that the database keeps beside
        // its main file under a longer name are searched as well.
        for (const QString& file : QDir(m_harness->DataDir()).entryList({"*.db*"}, QDir::Files)) {
            QFile raw(QDir(m_harness->DataDir()).filePath(file));
            QVERIFY(raw.open(QIODevice::ReadOnly));
            QVERIFY2(!raw.readAll().contains("Secret7"), qPrintable(file));
        }
        // The restart below keeps the store, so the type is set back to the ID card first;
        // otherwise the CPU choice would carry over into the tests that follow.
        WithDialog("btnCardType", "SetCardTypeDlg", [](Dialog* dialog) {
            QVERIFY(WindowDriver::Click(dialog->findChild<QRadioButton*>("rdoBtnID")));
            QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
        });
        QCOMPARE(m_issuer->Mode(), 0);
        // The tests that follow compare English texts, and init does not reset the language.
        RestartInLanguage(QStringLiteral("en"));
    }

    // The dialog is opened while the issuer is disconnected and must notice the connection by
    // itself, without being opened again. The hint text in the field is where the user sees the
    // change.
    void cardFieldReadsFromAnIssuerConnectedLater()
    {
        m_issuer->SetConnected(false);
        QString shown;
        WithDialog("m_btnManaualSendCard", "ATTUserDlg", [&](Dialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("EditPersonCardNO");
            QCOMPARE(field->placeholderText(), QString("It's failure to connect card readding."));
            QTest::mouseClick(field, Qt::LeftButton);  // nothing to read yet
            m_issuer->SetConnected(true);
            QTest::qWait(1200);  // the periodic probe finds the issuer
            QCOMPARE(field->placeholderText(), QString("It's successful to connect card readding."));
            // The earlier click came when there was nothing to read from, so the field is clicked
            // again before the card is presented.
            QTest::mouseClick(field, Qt::LeftButton);
            Present("0000C0DE");
            shown = field->text();
            // The answer is queued before the click, because the question appears while the click
            // on Cancel is still being handled.
            PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
            QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Cancel)));
        });
        QCOMPARE(shown, QString("0000C0DE"));
        QVERIFY(!m_issuer->IsReading());  // closing the dialog stops reading
    }

    // Goes through three photos for one person: one a byte too large, one of exactly the largest
    // size, and one whose file vanishes before OK. The photo is checked when it is taken but
    // copied into the folder at OK, and the steps passed to edit run between these two moments.
    void photoNameInUseGetsANumberAndAFailedCopyKeepsTheOldPhoto()
    {
        const QString folder = CorvModel::GetConfigPath::instance()->GetAbsolutePath("/PersonPic/");
        QDir().mkpath(folder);
        QTemporaryDir files;
        // Writes a file of exactly that many bytes. The content is no real picture, so only the
        // size and the copying matter here.
        auto write = [&files](const QString& name, int bytes) {
            QFile file(files.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(bytes, 'j'));
            return file.fileName();
        };
        const QString small = write("small.jpg", 1000);
        // 120 KB is 120 * 1024 = 122880 bytes. That size is still accepted, and one byte more is
        // refused.
        const QString limit = write("limit.jpg", 122880);
        const QString large = write("large.jpg", 122881);
        const uint32_t ann = AddStored("1", "Ann");
        Reload();
        auto edit = [&](const QString& photo, const std::function<void(Dialog*)>& before) {
            // The steps are registered before the double click, since opening the person blocks
            // until the dialog closes.
            WindowDriver::WhenShown(
                [this] { return WindowDriver::VisibleChild<Dialog>(m_page, "ATTUserDlg"); },
                [&](QWidget* shown) {
                    auto* dialog = static_cast<Dialog*>(shown);
                    QObject* basic = dialog->findChild<QWidget*>("tabBasicInfo");
                    bool taken = false;
                    // The tab's methods are called by name through the meta-object, so this test
                    // does not need the tab's class.
                    QMetaObject::invokeMethod(basic, "TakePhotoFile", Q_RETURN_ARG(bool, taken),
                                              Q_ARG(QString, photo));
                    before(dialog);
                    QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
                    if (dialog->isVisible()) dialog->hide();
                },
                "the person dialog");
            QVERIFY(DoubleClickRow(ann));
        };
        edit(large, [](Dialog*) {});
        QVERIFY(PluginHarness::Notifications().contains("The size of file is smaller than 120KB."));
        // OK was pressed after the refusal, so this shows that the person is saved without a
        // photo.
        QVERIFY(Stored(ann).strPhoto.isEmpty());

        // A photo of the same second already in the folder keeps its file.
        QString expected;
        // Asks the tab which name it will use and puts another file there before OK. The copy must
        // then step aside: a photo named N.jpg is stored as N_1.jpg.
        edit(limit, [&](Dialog* dialog) {
            QString name;
            QMetaObject::invokeMethod(dialog->findChild<QWidget*>("tabBasicInfo"), "PhotoName",
                                      Q_RETURN_ARG(QString, name));
            QFile other(folder + name);
            other.open(QIODevice::WriteOnly);
            other.write("another person");
            expected = QFileInfo(name).completeBaseName() + "_1.jpg";
        });
        QCOMPARE(Stored(ann).strPhoto, expected);
        // The planted file holds 14 bytes, so the full size proves that the file under the new
        // name is the chosen photo.
        QCOMPARE(QFileInfo(folder + expected).size(), 122880);

        // The source is removed after it was taken, so the copy at OK fails. The person must then
        // keep the name stored by the previous edit.
        edit(small, [&](Dialog*) { QFile::remove(small); });
        QVERIFY(PluginHarness::Notifications().contains("Failed to store the photo."));
        QCOMPARE(Stored(ann).strPhoto, expected);
    }

    // Runs the same dialog three times: without a reader, with a reader but no card, and with a
    // card. Only the last run must fill in the person, who is then looked up by the number typed
    // in the dialog.
    void nationalIDCardFillsThePerson()
    {
        RestartInLanguage(QStringLiteral("zh_cn"));  // the choice and the reader are the Chinese layouts' own
        QTemporaryDir deviceFolder;
        auto reader = std::make_shared<HoraluxHost::SimulatedIDCardReader>(deviceFolder.path());
        QDir().mkpath(CorvModel::GetConfigPath::instance()->GetAbsolutePath("PersonPic"));
        auto readCard = [this](const QString& number) {
            WithDialog("m_btnManaualSendCard", "ATTUserDlg", [&](Dialog* dialog) {
                // The number is typed by the test and does not come from the card. It gives each
                // run its own person.
                dialog->findChild<QLineEdit*>("EditPersonID")->setText(number);
                PluginHarness::AnswerNext(RUZAR::KWMessageBox::Yes);
                // The photo's three buttons share its width, each text whole.
                for (const char* name : {"btnUploadPic", "btnCapturePic", "btnIDCardPic"}) {
                    auto* button = WindowDriver::VisibleChild<QPushButton>(dialog, name);
                    QVERIFY2(button && button->width() >= button->sizeHint().width(), name);
                    QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), name);
                }
                QVERIFY(WindowDriver::Click(WindowDriver::VisibleChild<QPushButton>(dialog, "btnIDCardPic"),
                                            "btnIDCardPic"));
                QVERIFY(WindowDriver::Click(dialog->GetButton(Dialog::Ok)));
            });
        };
        // The messages are not cleared between the runs, so the first is at position 0 and the
        // second at position 1. A missing one reads as an empty text and fails the comparison.
        readCard("41");  // no reader connected
        QCOMPARE(PluginHarness::ShownMessages().value(0), QString("not found device!"));
        Pellix::DeviceDrivers::InstallIDCardReader(reader);
        reader->SetCardPresent(false);
        readCard("42");
        QCOMPARE(PluginHarness::ShownMessages().value(1), QString("not found card!"));
        reader->SetCardPresent(true);
        readCard("43");
        // Taken out again here because init replaces only the card issuer, and the ID card reader
        // would stay installed for later tests.
        Pellix::DeviceDrivers::InstallIDCardReader(nullptr);
        const _PERSON read = Stored(m_users->GetPersonCode("43"));
        const Pellix::_ChinaIDPerson card = HoraluxHost::SimulatedIDCardReader::SampleCard();
        QCOMPARE(read.strName, card.strName);
        QCOMPARE(read.strCertificateNumber, card.strCertificateNumber);
        QCOMPARE(read.strAddress, card.strAddress);
        QCOMPARE(read.dtBirthDay, card.dtBirthday);
        QVERIFY(read.strPhoto.startsWith("pic_"));
        const QImage photo(CorvModel::GetConfigPath::instance()->GetAbsolutePath("/PersonPic/") +
                           read.strPhoto);
        QVERIFY(photo.width() >= 200);  // small card photos are enlarged
        RestartInLanguage(QStringLiteral("en"));
    }

    // Display 0 shows the stored hexadecimal text as it is and display 1 shows it as a decimal.
    // AB12 becomes 43794, and leading zeros are carried over one for one: 000F is 15 with three
    // zeros in front, so 00015. A text that is not hexadecimal, such as ZZ9, passes unchanged.
    void cardDisplayFormsRoundTrip_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hex") << 0 << "00A1B2C3"
                             << "00A1B2C3";
        QTest::newRow("hex letters") << 0 << "AB12"
                                     << "AB12";
        QTest::newRow("decimal of eight digits") << 1 << "00A1B2C3"
                                                 << "0010597059";
        QTest::newRow("decimal keeps short forms") << 1 << "AB12"
                                                   << "43794";
        QTest::newRow("decimal keeps leading zeros") << 1 << "000F"
                                                     << "00015";
        QTest::newRow("decimal of sixteen digits") << 1 << "FFFFFFFFFFFFFFFF"
                                                   << "18446744073709551615";
        QTest::newRow("decimal leaves other texts") << 1 << "ZZ9"
                                                    << "ZZ9";
    }
    void cardDisplayFormsRoundTrip()
    {
        QFETCH(int, display);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QVERIFY(m_users->SetCardShowType(display));
        QCOMPARE(m_users->GetShowCardNumber(stored), shown);
        // The way back must give exactly the stored text. The leading zeros make that possible:
        // without them 00015 and 15 would both lead to F.
        QCOMPARE(m_users->GetActualCardNumber(shown), stored);
        // Sixteen hexadecimal digits reach up to 18446744073709551615, which has twenty decimal
        // digits; hence the two limits.
        QCOMPARE(m_users->GetCardShowMaxLenth(), display == 1 ? 20 : 16);
        // The setting belongs to the shared user manager, so it is put back to the hexadecimal
        // form.
        m_users->SetCardShowType(0);
    }
};

QTEST_MAIN(TestPersonsCards)
#include "tst_PersonsCards.moc"
