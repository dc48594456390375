// The fingerprint tab of the person dialog on the host's own objects: enrolment on the desk
// instrument (simulated, or scripted to misbehave), collection on simulated devices, and the
// rules of the finger list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <deque>
#include <memory>

#include "CorvModel/ACSTreeModelExpand.h"
#include "CorvModel/GetConfigPath.h"
#include "NETLH_E/FingerModule.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "UI/UserManager/ATTUserDlg.h"
#include "UI/UserManager/ATTUserFingerPrintInfoWidget.h"
#include "UI/UserManager/ATTreeItemDelegate.h"
#include "WindowDriver.h"
#include "devices/HostAlarmManager.h"
#include "devices/SimulatedDeviceManager.h"
#include "devices/SimulatedFingerCollector.h"
#include "devices/SimulatedFingerInstrument.h"
#include "store/HostServices.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using CorvModel::_PERSON;
using Horalux::ATTUserFingerPrintInfoWidget;

namespace {

constexpr int64_t kController = 102;        // demo: type 12, bidirectional door 3
constexpr int64_t kAttendanceDevice = 103;  // demo: type 16
constexpr uint32_t kFingerCollected = 8;    // device event kind

// An instrument whose answers a test writes down: the image statuses of the press polls (the
// lift polls always see no finger), the merge word a and the parameter table.
class ScriptedInstrument : public NETLH_E::IFingerModule {
public:
    std::deque<uint16_t> pressStatuses;  // empty: a finger every time
    uint16_t mergeA = NETLH_E::kMergeDone;
    uint32_t tableAddress = 0;
    uint32_t tablePassword = 77;
    bool tableReadable = true;
    int genChars = 0;
    int addressWrites = 0;
    uint32_t openedAddress = 0, openedPassword = 0;
    bool lifting = false;

    int SetTimeOutValue(int) override { return 1; }
    int CmdReadParaTable(unsigned char* table, uint16_t*) override
    {
        if (!tableReadable) return 0;
        std::memset(table, 0, NETLH_E::kParaTableBytes);
        for (int i = 0; i < 4; ++i) {
            table[NETLH_E::kParaAddressOffset + i] = static_cast<unsigned char>(tableAddress >> (8 * i));
            table[NETLH_E::kParaPasswordOffset + i] = static_cast<unsigned char>(tablePassword >> (8 * i));
        }
        return 1;
    }
    int CmdSetDeviceAddress(uint32_t, uint16_t*) override { return ++addressWrites; }
    int CmdSetPsw(uint32_t, uint16_t*) override { return 1; }
    int ConfigCommParameterUDisk(uint32_t address, uint32_t password) override
    {
        openedAddress = address;
        openedPassword = password;
        return 1;
    }
    int CmdDelChar(int, uint16_t*) override { return 1; }
    int CmdGetRedressImage(int, uint16_t* status) override
    {
        if (lifting) {
            lifting = false;
            *status = NETLH_E::kStatusNoFinger;
            return 1;
        }
        *status = NETLH_E::kStatusOk;
        if (!pressStatuses.empty()) {
            *status = pressStatuses.front();
            pressStatuses.pop_front();
        }
        return 1;
    }
    int CmdUpLoadRedressImage(int) override { return 1; }
    int CmdGenChar(int, uint16_t* status) override
    {
        ++genChars;
        lifting = true;
        *status = 0;
        return 1;
    }
    int CmdMergeChar(uint16_t* a, uint16_t* b) override
    {
        *a = mergeA;
        *b = 0;
        return 1;
    }
    int CmdStoreChar(int, uint16_t*, uint16_t* a, uint16_t* b) override
    {
        *a = *b = 0;
        return 1;
    }
    int CmdReadCharDirect_xAlg(int, unsigned char* buffer, uint16_t*) override
    {
        std::memset(buffer, 0x5A, NETLH_E::kTemplateBytes);
        return 1;
    }
};

QString Template(char fill, int bytes)
{
    return QString::fromLatin1(QByteArray(bytes, fill).toBase64());
}

}  // namespace

class TestPersonsFingers : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<HoraluxHost::HostServices> m_host;
    std::unique_ptr<CorvModel::ACSTreeModelExpand> m_expand;
    std::unique_ptr<Horalux::ATTUserDlg> m_dialog;
    static constexpr int kFingerTab = 1;  // "Fingerprint Info" on the person dialog
    ATTUserFingerPrintInfoWidget* m_tab = nullptr;

    template <typename T>
    T* Child(const char* name) const
    {
        return m_tab->findChild<T*>(QLatin1String(name));
    }
    QString Prompt() const { return Child<QLabel>("labelFinger")->text(); }
    QPushButton* Collect() const { return Child<QPushButton>("BtnAdd"); }
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < m_tab->FingerModel()->rowCount(); ++row)
            names << m_tab->FingerModel()->item(row, 0)->text();
        return names;
    }
    void Show(const _PERSON& person)
    {
        m_dialog->SetPersonInfo(person, &m_host->Users(), m_expand.get(), &m_host->Devices(),
                                &m_host->AccessControl(), &m_host->Alarms(), false);
        // A person opens on the basic info; the user turns to the fingers.
        if (m_dialog->isVisible())
            QVERIFY(WindowDriver::ClickTab(m_dialog->findChild<QTabWidget*>("tabPersonInfo"), kFingerTab));
    }
    static _PERSON WithFingers(const QStringList& templates)
    {
        _PERSON person;
        QString* pairs[][2] = {{&person.strFingerPrint1Property, &person.strFingerPrint1Name},
                               {&person.strFingerPrint2Property, &person.strFingerPrint2Name},
                               {&person.strFingerPrint3Property, &person.strFingerPrint3Name}};
        for (int i = 0; i < templates.size(); ++i) {
            *pairs[i][0] = templates[i];
            *pairs[i][1] = QStringLiteral("Finger%1").arg(i + 1);
        }
        return person;
    }
    // A press on the reader box's field opens the tree of readers under it.
    bool OpenReaderTree() const { return WindowDriver::Click(Child<QComboBox>("cboReader")->lineEdit()); }
    // Chooses the reader kind and the reader item with that text in the pop-up tree.
    void ChooseReader(int kind, const QString& reader)
    {
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(kind);
        QVERIFY(OpenReaderTree());
        auto* tree = Child<QTreeWidget>("treeWidgetController");
        const QList<QTreeWidgetItem*> items = tree->findItems(reader, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY(!items.isEmpty());
        QVERIFY(WindowDriver::ClickItem(tree, items.first()));
    }
    void Shorten()
    {
        ATTUserFingerPrintInfoWidget::WaitTimings fast;
        fast.stepMs = 1;
        fast.tickMs = 10;
        m_tab->SetWaitTimings(fast);
    }

private slots:
    void initTestCase()
    {
        CorvModel::GetConfigPath::instance()->SetRoot(m_dir.path());
        QString error;
        HoraluxHost::HostServices::Options options;
        options.simulatedDevices = true;
        m_host = HoraluxHost::HostServices::Open(m_dir.filePath("data"), options, &error);
        QVERIFY2(m_host, qPrintable(error));
        m_host->FingerCollector().SetDelays(20, 60);
        m_expand = std::make_unique<CorvModel::ACSTreeModelExpand>(
            &m_host->Devices(), &m_host->AccessControl(), &m_host->Alarms(), nullptr);
        m_dialog = std::make_unique<Horalux::ATTUserDlg>(nullptr);
        m_tab = m_dialog->FingerTab();
        RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    }
    void cleanupTestCase()
    {
        m_dialog.reset();
        NETLH_E::SetFingerModule(nullptr);
    }
    void init()
    {
        NETLH_E::SetFingerModule(m_host->FingerInstrument());
        m_host->FingerCollector().SetDeliverTemplates(true);
        QVERIFY(WindowDriver::Show(m_dialog.get()));
        Show(_PERSON());
        Shorten();
        RUZAR::KWMessageNotify::ClearNotifications();
    }

    void threePressesOnTheInstrumentAddAFinger()
    {
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(Prompt(), QString("Successfully Collect Fingerprint"));
        QCOMPARE(Names(), QStringList{"Finger1"});
        const QString text = m_tab->FingerModel()->item(0, 0)->data(Qt::UserRole).toString();
        QCOMPARE(text.size(), 1080);
        QCOMPARE(QByteArray::fromBase64(text.toLatin1()).size(), 810);
        QCOMPARE(Collect()->text(), QString("Collect"));
        // The instrument keeps the module access value as address and password; the next
        // enrolment opens it with both.
        QCOMPARE(m_host->FingerInstrument()->Address(), ATTUserFingerPrintInfoWidget::ModuleAccessValue());
        QCOMPARE(m_host->FingerInstrument()->Password(), ATTUserFingerPrintInfoWidget::ModuleAccessValue());
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(Names(), (QStringList{"Finger1", "Finger2"}));
        _PERSON saved;
        QVERIFY(m_tab->GetFingerInfo(saved));
        QCOMPARE(saved.strFingerPrint1Property, text);
        QCOMPARE(saved.strFingerPrint2Name, QString("Finger2"));
        QVERIFY(saved.strFingerPrint3Property.isEmpty());
    }

    void anotherReaderKindStartsWithoutTheLastResult()
    {
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(Prompt(), QString("Successfully Collect Fingerprint"));
        QVERIFY(!Child<QLabel>("labelFinger_1")->text().isEmpty());
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::Attendance);
        QVERIFY(Prompt().isEmpty());
        QVERIFY(Child<QLabel>("labelFinger_1")->text().isEmpty());
    }

    void collectAndClearFitTheirRow()
    {
        m_dialog->show();
        QApplication::processEvents();
        const QWidget* row = Child<QWidget>("layoutWidget");
        // The skin's box of the button (text, padding, border) fits the button's fixed height,
        // and the button fits its row.
        for (const char* name : {"BtnAdd", "BtnClear"}) {
            const QPushButton* button = Child<QPushButton>(name);
            QVERIFY2(button->sizeHint().height() <= button->height(), name);
            QVERIFY2(button->geometry().top() >= 0 && button->geometry().bottom() < row->height(), name);
        }
        m_dialog->hide();
    }

    void noInstrumentCannotBeOpened()
    {
        NETLH_E::SetFingerModule(nullptr);
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{"It is failure to open udisk."});
        QCOMPARE(Collect()->text(), QString("Collect"));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
    }

    // Presses the instrument answers with these statuses first; then fingers.
    void pressRetries_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<uint16_t>("status");
        QTest::addColumn<bool>("enrolled");
        QTest::newRow("fourteen troubled presses, then three good") << 14 << uint16_t(1) << true;
        QTest::newRow("fifteen troubled presses") << 15 << uint16_t(1) << false;
        // No finger on the sensor is asked for again, never taken as a press.
        QTest::newRow("no finger twice") << 2 << uint16_t(NETLH_E::kStatusNoFinger) << true;
        QTest::newRow("no finger fifteen times") << 15 << uint16_t(NETLH_E::kStatusNoFinger) << false;
    }
    void pressRetries()
    {
        QFETCH(int, failing);
        QFETCH(uint16_t, status);
        QFETCH(bool, enrolled);
        ScriptedInstrument instrument;
        instrument.pressStatuses.assign(failing, status);
        NETLH_E::SetFingerModule(&instrument);
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(m_tab->FingerModel()->rowCount(), enrolled ? 1 : 0);
        QCOMPARE(Prompt(),
                 enrolled ? QString("Successfully Collect Fingerprint") : QString("Failed to Collect"));
        QCOMPARE(instrument.genChars, enrolled ? 3 : 0);
    }

    void failedMergeAddsNothing()
    {
        ScriptedInstrument instrument;
        instrument.mergeA = 99;
        NETLH_E::SetFingerModule(&instrument);
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(instrument.genChars, 3);
        QCOMPARE(Prompt(), QString("Failed to Collect"));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
    }

    void instrumentSetUp_data()
    {
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("ownAddress");
        QTest::addColumn<int>("writes");
        QTest::addColumn<bool>("tablePassword");
        QTest::newRow("other address: written") << true << false << 1 << false;
        QTest::newRow("our address: opened with its password") << true << true << 0 << true;
        QTest::newRow("unreadable table: nothing written") << false << false << 0 << false;
    }
    void instrumentSetUp()
    {
        QFETCH(bool, readable);
        QFETCH(bool, ownAddress);
        QFETCH(int, writes);
        QFETCH(bool, tablePassword);
        const uint32_t access = ATTUserFingerPrintInfoWidget::ModuleAccessValue();
        ScriptedInstrument instrument;
        instrument.tableReadable = readable;
        instrument.tableAddress = ownAddress ? access : access + 1;
        NETLH_E::SetFingerModule(&instrument);
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(instrument.addressWrites, writes);
        QCOMPARE(instrument.openedAddress, access);
        QCOMPARE(instrument.openedPassword, tablePassword ? instrument.tablePassword : access);
    }

    void stopEndsTheEnrolment()
    {
        QTimer::singleShot(15, this, [this] { QVERIFY(WindowDriver::Click(Collect())); });
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(Prompt(), QString("Failed to Collect"));
        QCOMPARE(Collect()->text(), QString("Collect"));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
    }

    void fingerLimitsDependOnTemplateKind_data()
    {
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<uint32_t>("kind");
        QTest::addColumn<QString>("message");
        const QString longText = Template('a', 810);  // 1080 characters
        const QString shortText = QString(512, QLatin1Char('A'));
        QTest::newRow("two long") << QStringList{longText, longText} << uint32_t(2)
                                  << "The max count of  xAg finger is less than 2.";
        QTest::newRow("three short") << QStringList{shortText, shortText, shortText} << uint32_t(0)
                                     << "The max count of finger is less than 3.";
    }
    void fingerLimitsDependOnTemplateKind()
    {
        QFETCH(QStringList, templates);
        QFETCH(uint32_t, kind);
        QFETCH(QString, message);
        Show(WithFingers(templates));
        QCOMPARE(m_tab->TemplateKind(), kind);
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(), QStringList{message});
        QCOMPARE(m_tab->FingerModel()->rowCount(), templates.size());
    }

    void renamesAreCheckedAndDefaultNamesFillGaps()
    {
        Show(WithFingers({Template('a', 100), Template('b', 100), Template('c', 100)}));
        QStandardItemModel* model = m_tab->FingerModel();
        model->item(0, 0)->setText(QStringLiteral(" Finger2 "));
        model->item(1, 0)->setText(QStringLiteral("  "));
        QCOMPARE(RUZAR::KWMessageNotify::NotificationTexts(),
                 (QStringList{"The name exists.", "The name can't be null."}));
        QCOMPARE(Names(), (QStringList{"Finger1", "Finger2", "Finger3"}));
        model->item(1, 0)->setText(QStringLiteral(" Thumb "));
        // The first free default name is reused.
        RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
        QVERIFY(WindowDriver::Click(Child<QPushButton>("BtnClear")));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
        Show(WithFingers({Template('a', 100), Template('b', 100)}));
        model->item(0, 0)->setText(QStringLiteral(" Thumb "));
        QVERIFY(WindowDriver::Click(Collect()));
        QCOMPARE(Names(), (QStringList{" Thumb ", "Finger2", "Finger1"}));
        _PERSON saved;
        QVERIFY(m_tab->GetFingerInfo(saved));
        QCOMPARE(saved.strFingerPrint1Name, QString("Thumb"));
        QCOMPARE(saved.strFingerPrint3Name, QString("Finger1"));
    }

    void renameEditorRefusesPathCharactersAndLongNames()
    {
        Horalux::ATTreeItemDelegate delegate(nullptr);
        QWidget parent;
        std::unique_ptr<QWidget> widget(
            delegate.createEditor(&parent, QStyleOptionViewItem(), QModelIndex()));
        auto* editor = qobject_cast<QLineEdit*>(widget.get());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("a/b:c\\d|e\"f"));
        QCOMPARE(editor->text(), QString("abcdef"));
        editor->clear();
        QTest::keyClicks(editor, QStringLiteral("Daumen links "));
        for (int i = 0; i < 4; ++i) editor->insert(QStringLiteral("\u00fc"));
        // 13 one-byte characters and four of two bytes reach 21 bytes: the last one is cut.
        QCOMPARE(editor->text(), QStringLiteral("Daumen links \u00fc\u00fc\u00fc"));
    }

    void storedPairWithoutTemplateIsDropped()
    {
        _PERSON person = WithFingers({Template('a', 100)});
        person.strFingerPrint2Name = QStringLiteral("Ghost");
        Show(person);
        QCOMPARE(Names(), QStringList{"Finger1"});
        _PERSON saved;
        QVERIFY(m_tab->GetFingerInfo(saved));
        QVERIFY(saved.strFingerPrint2Name.isEmpty());
    }

    void deletingTheLastLongFingerResetsTheKind()
    {
        Show(WithFingers({Template('a', 810), Template('b', 810)}));
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::FingerReader);
        const auto deleteRow = [this](int row) {
            auto* view = Child<QAbstractItemView>("tableViewFinger");
            QWidget* cell = view->indexWidget(view->model()->index(row, 1));
            QVERIFY(cell);
            RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Yes);
            QVERIFY(WindowDriver::Click(cell->findChild<QPushButton*>("BtnDelete")));
        };
        deleteRow(0);
        QCOMPARE(Names(), QStringList{"Finger2"});
        QCOMPARE(m_tab->TemplateKind(), uint32_t(2));
        QCOMPARE(Child<QComboBox>("cboFingerReader")->currentIndex(),
                 int(ATTUserFingerPrintInfoWidget::FingerReader));
        deleteRow(0);
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
        QCOMPARE(m_tab->TemplateKind(), uint32_t(0));
        QCOMPARE(Child<QComboBox>("cboFingerReader")->currentIndex(),
                 int(ATTUserFingerPrintInfoWidget::Instrument));
        m_dialog->hide();
    }

    void deviceCollectsAndRegisters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reader");
        QTest::addColumn<int>("textLength");
        QTest::newRow("attendance device")
            << int(ATTUserFingerPrintInfoWidget::Attendance) << "Reader1" << 512;
        QTest::newRow("controller reader")
            << int(ATTUserFingerPrintInfoWidget::FingerReader) << "Reader7" << 1080;
    }
    void deviceCollectsAndRegisters()
    {
        QFETCH(int, kind);
        QFETCH(QString, reader);
        QFETCH(int, textLength);
        // The finger is presented after the first waits, while the check timer runs.
        m_host->FingerCollector().SetDelays(20, 400);
        ATTUserFingerPrintInfoWidget::WaitTimings patient;
        patient.stepMs = 1;
        patient.tickMs = 10;
        patient.maxTicks = 300;
        m_tab->SetWaitTimings(patient);
        ChooseReader(kind, reader);
        QVERIFY(Collect()->isEnabled());
        QVERIFY(WindowDriver::Click(Collect()));
        QTRY_COMPARE(Prompt(), QString("Please Press Finger to Collect"));
        QCOMPARE(Collect()->text(), QString("Stop"));
        QTRY_COMPARE(Prompt(), QString("Successfully register!"));
        QCOMPARE(Names(), QStringList{"Finger1"});
        QCOMPARE(m_tab->FingerModel()->item(0, 0)->data(Qt::UserRole).toString().size(), textLength);
        QCOMPARE(Collect()->text(), QString("Collect"));
        m_host->FingerCollector().SetDelays(20, 60);
    }

    void deviceWithoutTemplateFailsAfterTheWaits()
    {
        m_host->FingerCollector().SetDeliverTemplates(false);
        ChooseReader(ATTUserFingerPrintInfoWidget::Attendance, QStringLiteral("Reader1"));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(WindowDriver::Click(Collect()));
        QTRY_COMPARE(Prompt(), QString("Failure register!"));
        // 3 s + 4 s and 20 one-second ticks at the real timings; a fiftieth and 10 ms ticks here.
        QVERIFY(clock.elapsed() >= 20 * 10);
        QCOMPARE(Collect()->text(), QString("Collect"));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
    }

    // Fingerprints the tab did not ask for never reach the person shown.
    void unrequestedFingerprintsAreDropped()
    {
        CorvLogic::LogicEventInfo event;
        event.kind = kFingerCollected;
        const std::string bytes(810, 'z');
        const auto raise = [&](int64_t device) {
            m_host->Alarms().RaiseDeviceEvent(device, event, std::string(), bytes);
            m_host->Alarms().Observers().Flush();
            QCoreApplication::processEvents();
        };
        raise(kController);  // no request at all
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);

        // While a request to the attendance device is pending, a finger from the controller.
        m_host->FingerCollector().SetDeliverTemplates(false);
        ChooseReader(ATTUserFingerPrintInfoWidget::Attendance, QStringLiteral("Reader1"));
        QVERIFY(WindowDriver::Click(Collect()));
        QTRY_COMPARE(Prompt(), QString("Please Press Finger to Collect"));
        raise(kController);
        QCOMPARE(m_tab->FingerModel()->rowCount(), 0);
        raise(kAttendanceDevice);
        QTRY_COMPARE(Prompt(), QString("Successfully register!"));
        QCOMPARE(m_tab->FingerModel()->rowCount(), 1);
    }

    void refusedRequestShowsFailure()
    {
        ChooseReader(ATTUserFingerPrintInfoWidget::Attendance, QStringLiteral("Reader1"));
        // The host refuses (a store without devices answers so).
        m_host->AccessControl().SetFingerCollector(nullptr);
        QVERIFY(WindowDriver::Click(Collect()));
        m_host->AccessControl().SetFingerCollector(&m_host->FingerCollector());
        QTRY_COMPARE(Prompt(), QString("Failure register!"));
        QCOMPARE(Collect()->text(), QString("Collect"));
    }

    void readerKindsOfferTheirDevices()
    {
        auto* tree = Child<QTreeWidget>("treeWidgetController");
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::FingerReader);
        QVERIFY(!Collect()->isEnabled());
        QVERIFY(OpenReaderTree());
        QStringList shown;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (!tree->topLevelItem(i)->isHidden()) shown << tree->topLevelItem(i)->text(0);
        QCOMPARE(shown, QStringList{"Office Door Controller"});
        // A door chooses nothing and leaves the tree open.
        QTreeWidgetItem* door = tree->topLevelItem(0)->child(0);
        QVERIFY(WindowDriver::ClickItem(tree, door));
        QVERIFY(!Collect()->isEnabled());
        QVERIFY(!tree->isHidden());
        ChooseReader(ATTUserFingerPrintInfoWidget::FingerReader, QStringLiteral("Reader8"));
        QVERIFY(Collect()->isEnabled());
        // Back and forth keeps the reader at its kind; another kind asks for its own.
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::Instrument);
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::FingerReader);
        QVERIFY(Collect()->isEnabled());
        QCOMPARE(Child<QComboBox>("cboReader")->currentText(), QString("Reader8"));
        Child<QComboBox>("cboFingerReader")->setCurrentIndex(ATTUserFingerPrintInfoWidget::Attendance);
        QVERIFY(!Collect()->isEnabled());
    }

    void dialogTurnsDeviceTemplatesIntoText()
    {
        CorvLogic::LogicEventInfo event;
        event.kind = kFingerCollected;
        event.fingerFormat = 256;
        event.fingerCount = 2;
        QByteArray bytes(512, '\0');
        bytes[0] = char(0x0A);
        bytes[511] = char(0xFF);
        event.finger = reinterpret_cast<const unsigned char*>(bytes.constData());
        event.fingerSize = bytes.size();
        const QString hex = Horalux::ATTUserDlg::FingerTemplateOfEvent(event);
        QCOMPARE(hex.size(), 1024);
        QVERIFY(hex.startsWith("0A00") && hex.endsWith("00FF"));
        event.fingerCount = 3;  // more than the event carries
        QVERIFY(Horalux::ATTUserDlg::FingerTemplateOfEvent(event).isEmpty());
        event.fingerCount = 0;
        QVERIFY(Horalux::ATTUserDlg::FingerTemplateOfEvent(event).isEmpty());
        event.fingerFormat = 0;
        QCOMPARE(Horalux::ATTUserDlg::FingerTemplateOfEvent(event).size(), 0);  // 512 < 810 bytes
        event.fingerSize = 810;
        bytes.resize(810);
        event.finger = reinterpret_cast<const unsigned char*>(bytes.constData());
        QCOMPARE(Horalux::ATTUserDlg::FingerTemplateOfEvent(event).size(), 1080);
    }
};

QTEST_MAIN(TestPersonsFingers)
#include "tst_PersonsFingers.moc"
