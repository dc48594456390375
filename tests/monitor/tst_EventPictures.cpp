// Event pictures: names that stay one file name whatever the person number holds, files written only
// after the host agreed, existing files replaced, and trimming to the newest pictures.

#include <QtTest>

#include "CorvModel/GetConfigPath.h"
#include "ResourceManager/CResourceManager.h"
#include "UI/MainControl/EventPictureStore.h"

using Horalux::EventPictureStore;

class EventPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { ResourceManager::CResourceManager::Instance()->SetRefuseAll(false); }
    void fileNameStaysInsideTheFolder_data();
    void fileNameStaysInsideTheFolder();
    void savingReplacesAndNeedsTheHost();
    void pruneKeepsTheNewest_data();
    void pruneKeepsTheNewest();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void EventPicturesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    CorvModel::GetConfigPath::instance()->SetRoot(m_dir->path());
}

void EventPicturesTest::fileNameStaysInsideTheFolder_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("digits") << "007"
                            << "007102320261229080501042.jpg";
    QTest::newRow("slash") << "../../etc/x"
                           << ".._.._etc_x102320261229080501042.jpg";
    QTest::newRow("backslash") << "a\\b"
                               << "a_b102320261229080501042.jpg";
    QTest::newRow("newline") << "a\nb"
                             << "a_b102320261229080501042.jpg";
}

void EventPicturesTest::fileNameStaysInsideTheFolder()
{
    QFETCH(QString, number);
    QFETCH(QString, expected);
    const QDateTime time(QDate(2026, 12, 29), QTime(8, 5, 1));
    const QString name = EventPictureStore::EventFileName(number, 102, 3, time, 42);
    QCOMPARE(name, expected);
    const QByteArray jpeg("\xff\xd8\xff\xe0", 4);
    const QString path = EventPictureStore::SaveEventFile(name, jpeg.constData(), jpeg.size());
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(EventPictureStore::Folder()).absolutePath());
    QCOMPARE(QDir(EventPictureStore::Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(EventPictureStore::SaveEventFile(QStringLiteral("../x.jpg"), jpeg.constData(), jpeg.size())
                .isEmpty());
}

void EventPicturesTest::savingReplacesAndNeedsTheHost()
{
    const QByteArray first("first");
    const QByteArray second("second!");
    QVERIFY(EventPictureStore::SaveEventFile(QStringLiteral("p.jpg"), first.constData(), 0).isEmpty());
    const QString path =
        EventPictureStore::SaveEventFile(QStringLiteral("p.jpg"), first.constData(), first.size());
    QVERIFY(!path.isEmpty());
    QCOMPARE(EventPictureStore::SaveEventFile(QStringLiteral("p.jpg"), second.constData(), second.size()),
             path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), second);
    file.close();

    ResourceManager::CResourceManager::Instance()->SetRefuseAll(true);
    QVERIFY(
        EventPictureStore::SaveEventFile(QStringLiteral("q.jpg"), first.constData(), first.size()).isEmpty());
    QVERIFY(!QFile::exists(QDir(EventPictureStore::Folder()).filePath(QStringLiteral("q.jpg"))));
}

void EventPicturesTest::pruneKeepsTheNewest_data()
{
    QTest::addColumn<int>("extra");
    QTest::newRow("exactly the limit") << 0;
    QTest::newRow("five more") << 5;
}

void EventPicturesTest::pruneKeepsTheNewest()
{
    QFETCH(int, extra);
    QDir folder(EventPictureStore::Folder());
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QDateTime start(QDate(2026, 1, 1), QTime(0, 0));
    const int count = EventPictureStore::kMaxPictures + extra;
    for (int i = 0; i < count; ++i) {
        QFile file(folder.filePath(QStringLiteral("%1.jpg").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(start.addSecs(i), QFileDevice::FileModificationTime));
    }
    QFile other(folder.filePath(QStringLiteral("keep.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    EventPictureStore::PruneEventPictures();
    QCOMPARE(folder.entryList({QStringLiteral("*.jpg")}, QDir::Files).size(),
             EventPictureStore::kMaxPictures);
    for (int i = 0; i < extra; ++i) QVERIFY(!folder.exists(QStringLiteral("%1.jpg").arg(i)));
    QVERIFY(folder.exists(QStringLiteral("%1.jpg").arg(extra)));
    QVERIFY(folder.exists(QStringLiteral("keep.txt")));
}

QTEST_GUILESS_MAIN(EventPicturesTest)
#include "tst_EventPictures.moc"
