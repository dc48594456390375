// The plug-in as the host sees it: loaded with QPluginLoader and driven through its interface.
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include "FakeVaneManager.h"
#include "KWPluginAPI/PluginAPI.h"

// Overrides everything except GetRightCode, so that the answer built into the interface can be
// seen next to the plug-in's own.
class BareUIPlugin : public KWPluginAPI::IClientUIPluginAPI {
public:
    std::string GetPluginName() override { return "Bare"; }
    bool Init(KWPluginAPI::IAbstractResourceManager*) override { return true; }
    bool GetFlagA() override { return false; }
    bool GetFlagB() override { return false; }
    void Notify() override {}
    void CreateUI() override {}
    void Uninit() override {}
    KWPluginAPI::IAbstractUI* GetUI() override { return nullptr; }
};

// All tests share one loader and therefore one plug-in instance, so state left by one test is seen
// by the next.
class tst_PluginEntry : public QObject {
    Q_OBJECT
private:
    QPluginLoader m_loader{QStringLiteral(HORALUX_PLUGIN_PATH)};
    // instance() loads the library on first use and returns the same object afterwards. The cast
    // gives null when loading fails or the object does not offer the interface.
    KWPluginAPI::IClientUIPluginAPI* Plugin()
    {
        return qobject_cast<KWPluginAPI::IClientUIPluginAPI*>(m_loader.instance());
    }

private slots:
    void metadataNamesTheModule()
    {
        // The metadata can be read without loading the library, so this test also works before any
        // instance exists.
        const QJsonObject meta = m_loader.metaData();
        QCOMPARE(meta.value("IID").toString(), QStringLiteral("org.qt-project.Qt.QStyleFactoryInterface"));
        QCOMPARE(meta.value("className").toString(), QStringLiteral("CHoraluxPlugin"));
        QCOMPARE(meta.value("MetaData").toObject().value("Keys").toArray().first().toString(),
                 QStringLiteral("Horalux"));
    }

    void instanceIsSingleAndAnswersTheInterface()
    {
        QObject* first = m_loader.instance();
        QVERIFY2(first, qPrintable(m_loader.errorString()));
        QCOMPARE(m_loader.instance(), first);
        // A cast by interface uses the id string, a cast by class the plain name; the object must
        // answer to both.
        QVERIFY(first->qt_metacast("com.KWPluginAPI.IClientUIPluginAPI(1.0)"));
        QVERIFY(first->qt_metacast("KWPluginAPI::IClientUIPluginAPI"));
        QCOMPARE(QString::fromLatin1(first->metaObject()->className()),
                 QStringLiteral("Horalux::CHoraluxPlugin"));
        KWPluginAPI::IClientUIPluginAPI* plugin = Plugin();
        QCOMPARE(plugin->GetPluginName(), std::string("Horalux"));
        QCOMPARE(plugin->GetRightCode(), std::string("907"));
        QVERIFY(!plugin->GetFlagA());
        QVERIFY(plugin->GetFlagB());
        BareUIPlugin bare;
        QCOMPARE(bare.GetRightCode(), std::string("Default Right"));
    }

    void lifecycleKeepsOneFaceAndOneWindow()
    {
        KWPluginAPI::IClientUIPluginAPI* plugin = Plugin();
        FakeVaneManager manager;
        QVERIFY(plugin->Init(&manager));
        // A second Init with the same manager must succeed too, and neither call may create the
        // user interface; that is left to CreateUI.
        QVERIFY(plugin->Init(&manager));
        QCOMPARE(plugin->GetUI(), nullptr);
        plugin->CreateUI();
        KWPluginAPI::IAbstractUI* ui = plugin->GetUI();
        QVERIFY(ui);
        // FindWidget only looks up what exists. The face is built by the first GetWidget, and
        // after that both return the same object.
        QCOMPARE(ui->FindWidget("Horalux"), nullptr);  // nothing built yet
        KWPluginAPI::IAbstractWidget* face = ui->GetWidget();
        QCOMPARE(ui->GetWidget(), face);
        QCOMPARE(ui->FindWidget("Horalux"), face);
        // The name is matched with regard to case.
        QCOMPARE(ui->FindWidget("horalux"), nullptr);
        QCOMPARE(face->GetTabName(), QStringLiteral("AttendanceTabName"));
        QCOMPARE(face->GetMenuName(), QStringLiteral("AttendanceMenuName"));
        QCOMPARE(face->GetIconPath(), QStringLiteral("./Skin/ReduvUrid/Horalux/Attendance/Attendance.png"));
        QCOMPARE(face->GetTitle(), QStringLiteral("Attendance-Moudle"));
        QVERIFY(!face->GetExtraData().isValid());

        QWidget* window = face->GetWidget();
        QVERIFY(window);
        QCOMPARE(face->GetWidget(), window);
        // The face must notice the deletion, or its next GetWidget would hand out a dangling
        // pointer.
        delete window;  // the host may delete it: the next call builds a new one
        // A QPointer turns null when its widget is destroyed, which lets the check after Uninit
        // tell whether the window survived.
        QPointer<QWidget> rebuilt = face->GetWidget();
        QVERIFY(rebuilt);

        // The interface is gone after this, so neither ui nor face is used again.
        plugin->Uninit();
        QCOMPARE(plugin->GetUI(), nullptr);
        QVERIFY(rebuilt);  // the window lives on in the host's widget tree
        // No host has taken the window here, so the test has to delete it.
        delete rebuilt.data();
    }
};

QTEST_MAIN(tst_PluginEntry)
#include "tst_PluginEntry.moc"
