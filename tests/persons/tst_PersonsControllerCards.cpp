// Card numbers read at the readers of the demo's controller (type 12, door 3 with readers 7 and 8)
// and card-reading device (type 16): the person dialog's basic tab and mass card issuing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/ACSUserDataManager.h"
#include "Pellix/CardIssuer.h"
#include "PluginHarness.h"
#include "Registry/CResourceRegistry.h"
#include "UI/UserManager/ATTMassSendCardDlg.h"
#include "UI/UserManager/ATTReaderTreeBuilder.h"
#include "UI/UserManager/ATTUserBasicInfoWidget.h"
#include "WindowDriver.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedCardReader.h"
#include "devices/SimulatedDeviceManager.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using Horalux::ReaderTreeReaderRole;

namespace {
// Device numbers in the demo data. The controller is addressed through its readers 7 and 8, while
// the card device can also be chosen as a whole, which is reader 0.
constexpr int64_t kController = 102;
constexpr int64_t kCardDevice = 103;

// The tree item of that device with that reader number (0: the device item itself).
QTreeWidgetItem* ItemOf(QTreeWidget* tree, int64_t device, int reader)
{
    // Walks the whole tree and returns the first match, or null if the device has no such reader.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, Horalux::ReaderTreeDeviceRole).toLongLong() != device) continue;
        // An item without reader data also gives 0, so for reader 0 the item must have no parent
        // as well. Otherwise an entry below the device could be taken for the device itself.
        if ((*it)->data(0, ReaderTreeReaderRole).toInt() == reader && (reader > 0 || !(*it)->parent()))
            return *it;
    }
    return nullptr;
}
}  // namespace

// Presents cards at simulated readers of the demo devices and watches which of them reach a
// widget. The program is booted once, and the widgets under test are built by the tests and given
// its services. A card travels from the reader through the alarm observers to the widget, so it
// arrives some time after PresentCard returns.
class TestPersonsControllerCards : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<PluginHarness> m_harness;
    // Borrowed from the harness's session and valid only while that session runs.
    HoraluxHost::HostServices* m_services = nullptr;
    std::unique_ptr<CorvModel::ACSTreeModelExpand> m_expand;

    HoraluxHost::SimulatedCardReader& Reader() { return m_services->CardReader(); }
    // Lets the alarm observers finish what is pending. A check that a card was not taken needs
    // this and a short run of the event loop first, or it would pass merely because the card was
    // still on its way.
    void Flush() { m_services->Alarms().Observers().Flush(); }

private slots:
    void initTestCase()
    {
        PluginHarness::Options options;
        options.demo = true;
        m_harness = std::make_unique<PluginHarness>(options);
        QVERIFY2(m_harness->Boot(), qPrintable(m_harness->Error()));
        m_services = m_harness->Session().Services();
        QVERIFY(m_services);
        // The demo readers must not produce cards of their own, or the counts in the tests below
        // would no longer be exact.
        QVERIFY(!Reader().IsFeeding());
        m_expand = std::make_unique<CorvModel::ACSTreeModelExpand>(
            &m_services->Devices(), &m_services->AccessControl(), &m_services->Alarms(), nullptr);
    }
    void cleanupTestCase() { m_harness->Shutdown(); }

    // PresentCard gives 0 for a card that was accepted and -1 for a place that cannot read one.
    // The controller knows only its own readers, so 9 is refused, while the card device accepts
    // reader 5 without such a check.
    void simulatedReadersReportTheirKind()
    {
        // Readers 7 and 8 of the controller's two-reader door 3; the card device reads itself.
        const std::map<int, int32_t> readers = Reader().Readers(kController);
        QCOMPARE(int(readers.size()), 2);
        // The map is ordered by reader number, so its first entry is the lowest one.
        QCOMPARE(readers.begin()->first, 7);
        QCOMPARE(Reader().PresentCard(kController, 9, "11"), -1);
        QCOMPARE(Reader().PresentCard(101, 0, "11"), -1);  // a terminal reads no cards here
        QCOMPARE(Reader().PresentCard(kCardDevice, 5, "11"), 0);
    }

    // The basic tab takes a card of the chosen device and reader while it listens, and nothing else.
    void basicTabTakesCardsOfTheChosenReader_data()
    {
        // Each row names a chosen reader and a wrong one. In the first two rows the wrong card
        // comes from another device; in the last it comes from the same controller and differs
        // only in the reader, 8 instead of 7.
        QTest::addColumn<qlonglong>("device");
        QTest::addColumn<int>("reader");
        QTest::addColumn<qlonglong>("wrongDevice");
        QTest::addColumn<int>("wrongReader");
        QTest::newRow("card device chosen as a whole")
            << qlonglong(kCardDevice) << 0 << qlonglong(kController) << 7;
        QTest::newRow("card device's reader") << qlonglong(kCardDevice) << 2 << qlonglong(kController) << 8;
        QTest::newRow("controller reader") << qlonglong(kController) << 7 << qlonglong(kController) << 8;
    }
    // Goes through the tab's states in order: no reader chosen, source set to the controller but
    // still no reader, reader chosen, and back at the desk issuer. Only a card presented in the
    // third state may reach the field.
    void basicTabTakesCardsOfTheChosenReader()
    {
        QFETCH(qlonglong, device);
        QFETCH(int, reader);
        QFETCH(qlonglong, wrongDevice);
        QFETCH(int, wrongReader);
        Horalux::ATTUserBasicInfoWidget tab;
        tab.Init(&m_services->Users(), false);
        tab.SetDeskDevices(m_expand.get(), &m_services->Devices(), nullptr, &m_services->Alarms());
        tab.SetPersonInfo(CorvModel::_PERSON());
        QVERIFY(WindowDriver::Show(&tab));
        auto* field = tab.findChild<QLineEdit*>("EditPersonCardNO");
        auto* tree = tab.findChild<QTreeWidget*>("treeController");
        QVERIFY(field && tree);
        // The next check compares the whole list of notifications, so earlier ones have to go
        // first.
        PluginHarness::ClearMessages();
        QMetaObject::invokeMethod(&tab, "OnCollerReadCardID");
        QCOMPARE(PluginHarness::Notifications(), QStringList{"Select Readding."});

        auto* source = tab.findChild<QComboBox*>("SelectCardIDType");
        QVERIFY(WindowDriver::Choose(source, "Controller"));
        QVERIFY(tree->isVisible());
        QTreeWidgetItem* item = ItemOf(tree, device, reader);
        QVERIFY(item);
        // A card before a reader is chosen is not taken.
        Reader().PresentCard(device, reader, "A1");
        Flush();
        QTest::qWait(20);
        QVERIFY(field->text().isEmpty());

        QVERIFY(WindowDriver::ClickItem(tree, item));
        QVERIFY(!tree->isVisible());
        QCOMPARE(tab.ChosenDevice(), qint64(device));
        // Set up after the reader was chosen, so it counts only the cards that follow.
        QSignalSpy cards(&tab, &Horalux::ATTUserBasicInfoWidget::SignalCardComing);
        // The wrong card is sent first. By the time the right one shows in the field, the wrong
        // one has had its turn, and the count of 1 below proves that it was dropped.
        Reader().PresentCard(wrongDevice, wrongReader, "BAD1");
        Reader().PresentCard(device, reader, "C0FFEE01");
        QTRY_COMPARE(field->text(), QString("C0FFEE01"));
        QCOMPARE(cards.count(), 1);

        // Back at the desk issuer the tab no longer listens.
        QVERIFY(WindowDriver::Choose(source, "Readding Card"));
        Reader().PresentCard(device, reader, "C0FFEE02");
        Flush();
        QTest::qWait(20);
        QCOMPARE(cards.count(), 1);
        // The field still held C0FFEE01 before the switch, so this also shows that changing the
        // source empties it.
        QVERIFY(field->text().isEmpty());
    }

    // Mass issuing from the card device chosen as a whole (reader 0): each card goes to the next
    // person, cards of other devices and repeated cards are not given out.
    void massIssuingFromTheCardDevice()
    {
        QVector<CorvModel::_PERSON> persons(2);
        persons[0].strPersonID = "501";
        persons[0].strName = "Ada Reed";
        persons[1].strPersonID = "502";
        persons[1].strName = "Bo Lind";
        for (CorvModel::_PERSON& person : persons) person.uDepartmentID = 1;
        // The call fills in the persons' codes, which the dialog needs below to know whom to
        // serve.
        QCOMPARE(m_services->Users().AddPersonInfoToDB(persons, false), 0);
        // The dialog gets its services from this registry. Both the registry and the issuer are
        // declared before the dialog, so they outlive it.
        Horalux::CResourceRegistry registry;
        registry.AddResource(m_services->ResourceManager());
        Pellix::CardIssuer issuer;
        Horalux::ATTMassSendCardDlg dialog(nullptr);
        dialog.Init({persons[0].uPersonCode, persons[1].uPersonCode}, &registry, &issuer);
        QVERIFY(WindowDriver::Show(&dialog));
        QCOMPARE(dialog.RestText(), QString("The rest:2"));
        auto* source = dialog.findChild<QComboBox*>("cmbSendCardType");
        auto* start = dialog.findChild<QPushButton*>("btnStartRead");
        auto* tree = dialog.findChild<QTreeWidget*>("treeController");
        source->setCurrentIndex(Horalux::ATTMassSendCardDlg::SourceController);
        PluginHarness::ClearMessages();
        QVERIFY(WindowDriver::Click(start));
        QCOMPARE(PluginHarness::Notifications(), QStringList{"Select Readding."});
        // A press on the reader box opens the tree. A door without readers of a controller cannot
        // be chosen; the card device can.
        QVERIFY(WindowDriver::Click(dialog.findChild<QComboBox*>("cmbController")->lineEdit()));
        QVERIFY(WindowDriver::ClickItem(tree, tree->topLevelItem(0)));
        // kNoReader is a value of its own, because 0 is a real choice: the card device as a whole.
        QCOMPARE(dialog.ChosenReader(), int(Horalux::ATTMassSendCardDlg::kNoReader));
        QVERIFY(WindowDriver::ClickItem(tree, ItemOf(tree, kCardDevice, 0)));
        QCOMPARE(dialog.ChosenReader(), 0);
        QVERIFY(WindowDriver::Click(start));
        QCOMPARE(start->text(), QString("Stop"));

        // Had this card been taken, the next one would bring the count to 0 instead of 1.
        Reader().PresentCard(kController, 7, "BAD2");
        Reader().PresentCard(kCardDevice, 0, "C0FFEE11");
        QTRY_COMPARE(dialog.RestText(), QString("The rest:1"));
        // The repeated card only raises the prompt. Had it gone to the second person, the card
        // presented after it would find no one left, and the stored numbers below would differ.
        Reader().PresentCard(kCardDevice, 0, "C0FFEE11");  // the same card again
        Flush();
        QTRY_VERIFY(dialog.findChild<QLabel*>("lblPrompt")->text().endsWith(" Exists."));
        Reader().PresentCard(kCardDevice, 0, "C0FFEE12");
        QTRY_COMPARE(dialog.RestText(), QString("The rest:0"));
        QCOMPARE(start->text(), QString("Start Issue Card"));  // the list is served

        QVERIFY(WindowDriver::Click(dialog.GetButton(RUZAR::KWCustomDialog::Ok)));
        CorvModel::_PERSON stored;
        m_services->Users().GetPersonByID(persons[0].uPersonCode, stored);
        const QString first = stored.strCardNumber;
        m_services->Users().GetPersonByID(persons[1].uPersonCode, stored);
        // The presented numbers are converted to the stored form before comparing, since the store
        // may keep a card in another form than the one shown. The order in the list also proves
        // that the first card went to person 501 and the second to 502.
        QCOMPARE(QStringList({first, stored.strCardNumber}),
                 QStringList({m_services->Users().GetActualCardNumber("C0FFEE11"),
                              m_services->Users().GetActualCardNumber("C0FFEE12")}));
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestPersonsControllerCards)
#include "tst_PersonsControllerCards.moc"
