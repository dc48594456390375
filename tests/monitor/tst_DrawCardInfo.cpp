// The card drawing results: rows as the cards arrive, sorting and numbering, the export of the
// checked rows and their extraction into the host's persons.

#include <QTreeView>
#include <QtTest>

#include "CorvModel/ACSUserDataManager.h"
#include "FixedClock.h"
#include "Lumenkit/AxExcelFunction.h"
#include "MonitorFixture.h"
#include "RUZAR/KWMessageBox.h"
#include "RUZAR/KWMessageNotify.h"
#include "Toleron/CXlntExcelAPI.h"
#include "UI/Dialogs/ExportFileDialog.h"
#include "UI/MainControl/ATTDrawCardInfo.h"
#include "UI/MainControl/DrawCardPersonWriter.h"
#include "WindowDriver.h"
#include "store/StoreAccessControl.h"
#include "store/StoreUserDataManager.h"

using Horalux::ATTDrawCardInfo;
using Horalux::DrawCardInfo_t;

namespace {
// A host that lists no department; it stores departments with the result given.
class NoDepartmentUsers : public HoraluxHost::StoreUserDataManager {
public:
    using StoreUserDataManager::StoreUserDataManager;
    int result = 0;
    unsigned long storedId = 0;
    CorvModel::_DepartmentnodeInfo stored;
    int announced = 0;
    unsigned long usedId = 0;
    bool GetMapDepartmentInfo(std::map<uint32_t, CorvModel::_DepartmentnodeInfo>&) override { return true; }
    int AddDepartmentInfoToDepDB(unsigned long id, const CorvModel::_DepartmentnodeInfo& record) override
    {
        storedId = id;
        stored = record;
        return result;
    }
    void AddDepartmentInfo(CorvModel::_DepartmentnodeInfo&) override { ++announced; }
    void UpdateMaxDepID(unsigned long id) override { usedId = id; }
};
}  // namespace

class DrawCardInfoTest : public QObject {
    Q_OBJECT
    // First: fixed before the other members are made (see FixedClock).
    FixedClock m_clock;
private slots:
    void init();
    void cleanup();
    void rowsSortAndRenumber();
    void exportNeedsCheckedRows();
    void exportWritesTheSheet();
    void exportReportsTheWriterNotAnOldFile();
    void extractAddsAndUpdatesPersons();
    void extractRefusesDoubtfulCards_data();
    void extractRefusesDoubtfulCards();
    void extractMakesTheDepartmentOnlyWhenTheHostHasNone_data();
    void extractMakesTheDepartmentOnlyWhenTheHostHasNone();

private:
    void AddCard(const QString& number, const QString& name, const QString& card, int fingers = 0);
    bool CheckAll();
    bool Press(const char* button) { return WindowDriver::ClickChild(m_dialog.get(), QLatin1String(button)); }
    bool Export() { return Press("btnOk"); }
    bool Extract();
    CorvModel::_PERSON Person(const QString& number);
    QString LastNotification() const
    {
        return RUZAR::KWMessageNotify::NotificationTexts().value(
            RUZAR::KWMessageNotify::NotificationTexts().size() - 1);
    }

    std::unique_ptr<MonitorFixture> m_fixture;
    std::unique_ptr<ATTDrawCardInfo> m_dialog;
    QTemporaryDir m_out;
};

void DrawCardInfoTest::init()
{
    m_fixture = std::make_unique<MonitorFixture>();
    QVERIFY(m_fixture->Open());
    m_dialog = std::make_unique<ATTDrawCardInfo>();
    m_dialog->SetManagers(&m_fixture->Services().Users(), &m_fixture->Services().AccessControl());
    RUZAR::KWMessageNotify::SetPopupsEnabled(false);
    RUZAR::KWMessageNotify::ClearNotifications();
    RUZAR::KWMessageBox::ClearScriptedAnswers();
    QVERIFY(WindowDriver::Show(m_dialog.get()));
}

void DrawCardInfoTest::cleanup()
{
    m_dialog.reset();
    m_fixture.reset();
}

void DrawCardInfoTest::AddCard(const QString& number, const QString& name, const QString& card, int fingers)
{
    DrawCardInfo_t info;
    info.personNumber = number;
    info.name = name;
    info.cardNumber = card;
    info.cardType = QStringLiteral("Normal");
    info.fingerCount = fingers;
    info.cardPassword = QStringLiteral("4321");
    for (int i = 0; i < 3; ++i)
        info.fingerData << (i < fingers ? QStringLiteral("TPL%1").arg(i + 1) : QString());
    m_dialog->SetDrawCardInfo(info);
    m_dialog->AddDrawCardRow();
}

// A click on the check box the table's header draws at the left of its first section.
bool DrawCardInfoTest::CheckAll()
{
    auto* table = m_dialog->findChild<QAbstractItemView*>(QStringLiteral("tableATTDrawCardInfo"));
    auto* header = table ? table->findChild<QHeaderView*>() : nullptr;
    if (!WindowDriver::Reachable(header, "the table's header")) return false;
    constexpr int kBoxLeft = 8, kBoxSize = 16;  // where the toolkit's header draws its box
    const QPoint box(header->sectionViewportPosition(0) + kBoxLeft + kBoxSize / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    QStandardItemModel* model = m_dialog->Model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->item(row, ATTDrawCardInfo::ColNo)->checkState() != Qt::Checked)
            return WindowDriver::Fail(QStringLiteral("row %1 stays unchecked").arg(row));
    return true;
}

bool DrawCardInfoTest::Extract()
{
    RUZAR::KWMessageBox::PushScriptedAnswer(RUZAR::KWMessageBox::Ok);
    if (!Press("btnOther")) return false;
    return LastNotification() == QStringLiteral("Extract cards successfully!");
}

CorvModel::_PERSON DrawCardInfoTest::Person(const QString& number)
{
    CorvModel::_PERSON person;
    const uint32_t code = m_fixture->Services().Users().GetPersonCode(number);
    if (code != 0) m_fixture->Services().Users().GetPersonByID(code, person);
    return person;
}

void DrawCardInfoTest::rowsSortAndRenumber()
{
    AddCard("30", "C", "0000CC");
    AddCard("10", "A", "");  // no card: no row
    AddCard("20", "B", "0000AA");
    QStandardItemModel* model = m_dialog->Model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(1, ATTDrawCardInfo::ColNo)->text(), QStringLiteral("2"));
    auto* table = m_dialog->findChild<QTreeView*>(QStringLiteral("tableATTDrawCardInfo"));
    QVERIFY(table);
    QVERIFY(WindowDriver::ClickSection(table->header(), ATTDrawCardInfo::ColCard));
    const QString first = model->item(0, ATTDrawCardInfo::ColCard)->text();
    QVERIFY(WindowDriver::ClickSection(table->header(),
                                       ATTDrawCardInfo::ColName));  // not a sort key: order stays
    QCOMPARE(model->item(0, ATTDrawCardInfo::ColCard)->text(), first);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->item(row, ATTDrawCardInfo::ColNo)->text(), QString::number(row + 1));
    QCOMPARE(model->item(0, ATTDrawCardInfo::ColNumber)->data(ATTDrawCardInfo::kPasswordRole).toString(),
             QStringLiteral("4321"));
}

void DrawCardInfoTest::exportNeedsCheckedRows()
{
    AddCard("7", "Lena", "1A2B3C");
    Horalux::ExportFileDialog::PushAnswer(m_out.filePath("never.xlsx"));
    QVERIFY(Export());
    QCOMPARE(LastNotification(), QStringLiteral("Please select first!"));
    QCOMPARE(Horalux::ExportFileDialog::QueuedAnswers(), 1);  // no file was asked for
    QVERIFY(CheckAll());
    QVERIFY(Export());
    QCOMPARE(Horalux::ExportFileDialog::QueuedAnswers(), 0);
    QCOMPARE(LastNotification(), QStringLiteral("Export successfully!"));
    // A cancelled dialog exports nothing and says nothing.
    RUZAR::KWMessageNotify::ClearNotifications();
    Horalux::ExportFileDialog::PushAnswer(QString());
    QVERIFY(Export());
    QVERIFY(RUZAR::KWMessageNotify::NotificationTexts().isEmpty());
}

void DrawCardInfoTest::exportWritesTheSheet()
{
    AddCard("7", "Lena", "1A2B3C", 2);
    AddCard("8", "Omar", "4D5E6F", 0);
    QVERIFY(CheckAll());
    const QString sheet = m_out.filePath("cards.xlsx");
    Horalux::ExportFileDialog::PushAnswer(sheet);
    QVERIFY(Export());
    QCOMPARE(LastNotification(), QStringLiteral("Export successfully!"));
    Toleron::CXlntExcelAPI reader;
    QVERIFY(reader.OpenExcel(sheet.toStdString(), false));
    QCOMPARE(reader.GetColumnCout(), ATTDrawCardInfo::kSheetColumns);
    std::string text;
    QVERIFY(reader.GetCellValue(1, 1, text));
    QCOMPARE(text, std::string("Draw Card Info"));
    QVERIFY(reader.GetCellValue(2, 13, text));
    QCOMPARE(text, std::string("Finger Property 3"));
    const std::vector<std::string> lena = {
        "1",    "7", "Lena", "1A2B3C", "Normal", "", "2", "Finger Name 1", "TPL1", "Finger Name 2",
        "TPL2", "",  ""};
    for (int column = 1; column <= 13; ++column) {
        QVERIFY(reader.GetCellValue(3, column, text));
        QCOMPARE(text, lena[size_t(column - 1)]);
    }

    const QString pdf = m_out.filePath("cards.pdf");
    Horalux::ExportFileDialog::PushAnswer(pdf);
    QVERIFY(Export());
    QCOMPARE(LastNotification(), QStringLiteral("Export successfully!"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
}

// An old file of the chosen name used to count as a written export.
void DrawCardInfoTest::exportReportsTheWriterNotAnOldFile()
{
    AddCard("7", "Lena", "1A2B3C");
    QVERIFY(CheckAll());
    for (const char* name : {"old.PDF", "old.csv", "old.xls"}) {
        QFile old(m_out.filePath(name));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an earlier export");
        old.close();
        Horalux::ExportFileDialog::PushAnswer(old.fileName());
        QVERIFY(Export());
        // Suffixes the export does not write fail; an .xls is written over the old file.
        const bool sheet = QByteArray(name).endsWith(".xls");
        QCOMPARE(LastNotification(),
                 sheet ? QStringLiteral("Export successfully!") : QStringLiteral("Export failed!"));
        if (!sheet) continue;
        Lumenkit::AxExcelFunction reader;
        QVERIFY(reader.OpenExcel(old.fileName(), false));
        QCOMPARE(reader.GetCellValue(1, 1), QStringLiteral("Draw Card Info"));
        QCOMPARE(reader.GetCellValue(3, 2), QStringLiteral("7"));
    }
    Horalux::ExportFileDialog::PushAnswer(m_out.filePath("missing/folder/cards.xlsx"));
    QVERIFY(Export());
    QCOMPARE(LastNotification(), QStringLiteral("Export failed!"));
}

void DrawCardInfoTest::extractAddsAndUpdatesPersons()
{
    // A stored person with details the device does not know.
    QVector<CorvModel::_PERSON> stored(1);
    stored[0].strPersonID = QStringLiteral("1002");
    stored[0].strName = QStringLiteral("Omar R.");
    stored[0].strPhoto = QStringLiteral("omar.jpg");
    stored[0].strPhone = QStringLiteral("555-0102");
    const uint32_t engineering =
        m_fixture->Services().Users().AddDepartment(0, QStringLiteral("Engineering"));
    QVERIFY(engineering != 0);
    stored[0].uDepartmentID = engineering;
    stored[0].dtValidStart = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    stored[0].dtValidEnd = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
    QCOMPARE(m_fixture->Services().Users().AddPersonInfoToDB(stored, false), 0);

    AddCard("007", "Lena Park", "1A2B3C", 2);
    AddCard("1002", "Omar Reyes", "4D5E6F", 1);
    AddCard("", "", "1A2B", 0);  // no number: the card read as hexadecimal
    QVERIFY(CheckAll());
    QVERIFY(Extract());

    const CorvModel::_PERSON lena = Person("7");
    QCOMPARE(lena.strName, QStringLiteral("Lena Park"));
    QCOMPARE(lena.strCardNumber, QStringLiteral("1A2B3C"));
    QCOMPARE(lena.strCardPassword, QStringLiteral("4321"));
    QCOMPARE(lena.strFingerPrint2Name, QStringLiteral("Finger2"));
    QCOMPARE(lena.strFingerPrint2Property, QStringLiteral("TPL2"));
    QCOMPARE(lena.uDepartmentID, 1u);  // no "Default Department": the smallest id
    QCOMPARE(lena.dtValidEnd.date(), kwl::Clock::Today().addYears(10));
    const CorvModel::_PERSON omar = Person("1002");
    QCOMPARE(omar.strName, QStringLiteral("Omar Reyes"));
    QCOMPARE(omar.strCardNumber, QStringLiteral("4D5E6F"));
    QCOMPARE(omar.uDepartmentID, engineering);  // kept
    QCOMPARE(omar.strPhoto, QStringLiteral("omar.jpg"));
    QCOMPARE(omar.strPhone, QStringLiteral("555-0102"));
    QCOMPARE(omar.dtValidStart, stored[0].dtValidStart);
    QCOMPARE(Person("6699").strName, QStringLiteral("1A2B"));
}

void DrawCardInfoTest::extractRefusesDoubtfulCards_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("stored");
    QTest::newRow("number twice in one batch") << QStringList{"5", "005"} << QStringList{"AA01", "AA02"} << 1;
    QTest::newRow("number not a number") << QStringList{"E-17", "6"} << QStringList{"AA01", "AA02"} << 1;
    QTest::newRow("card of another person") << QStringList{"6", "9"} << QStringList{"BEEF01", "AA02"} << 1;
}

void DrawCardInfoTest::extractRefusesDoubtfulCards()
{
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, cards);
    QFETCH(int, stored);
    QVector<CorvModel::_PERSON> cardHolder(1);
    cardHolder[0].strPersonID = QStringLiteral("900");
    cardHolder[0].strName = QStringLiteral("Card Holder");
    cardHolder[0].strCardNumber = QStringLiteral("BEEF01");
    cardHolder[0].uDepartmentID = 1;
    QCOMPARE(m_fixture->Services().Users().AddPersonInfoToDB(cardHolder, false), 0);
    const int before = m_fixture->Services().Users().GetAllPersonCount();
    for (int i = 0; i < numbers.size(); ++i) AddCard(numbers[i], "X", cards[i]);
    QVERIFY(CheckAll());
    QVERIFY(!Extract());
    QCOMPARE(LastNotification(), QStringLiteral("Extract cards failed!"));
    QCOMPARE(m_fixture->Services().Users().GetAllPersonCount(), before + stored);
}

void DrawCardInfoTest::extractMakesTheDepartmentOnlyWhenTheHostHasNone_data()
{
    QTest::addColumn<int>("result");
    QTest::newRow("stored") << 0;
    QTest::newRow("refused") << -1;
}

void DrawCardInfoTest::extractMakesTheDepartmentOnlyWhenTheHostHasNone()
{
    QFETCH(int, result);
    NoDepartmentUsers users(m_fixture->Services().Store());
    users.result = result;
    const unsigned long proposed = users.GetNewDepID();
    DrawCardInfo_t card;
    card.personNumber = QStringLiteral("41");
    card.name = QStringLiteral("Ada");
    card.cardNumber = QStringLiteral("C0FFEE");
    const Horalux::DrawCardPersonWriter::Outcome outcome =
        Horalux::DrawCardPersonWriter(&users).Extract({card});
    QCOMPARE(users.storedId, proposed);
    QCOMPARE(users.stored.iLevel, 1);
    QCOMPARE(users.stored.strLevelName[0], QStringLiteral("Default Department"));
    QCOMPARE(outcome.ok, result == 0);
    QCOMPARE(users.announced, result == 0 ? 1 : 0);  // a refused department is not announced
    QCOMPARE(users.usedId, result == 0 ? proposed : 0ul);
    QCOMPARE(outcome.departmentCreated, result == 0);
    CorvModel::_PERSON ada;
    users.GetPersonByID(users.GetPersonCode(QStringLiteral("41")), ada);
    QCOMPARE(ada.uDepartmentID, result == 0 ? uint32_t(proposed) : 0u);
}

QTEST_MAIN(DrawCardInfoTest)
#include "tst_DrawCardInfo.moc"
