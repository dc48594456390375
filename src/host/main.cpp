#include <QApplication>
#include <QDir>
#include <QPluginLoader>
#include <QWidget>
#include <cstdio>

#include "KWPluginAPI/PluginAPI.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath("../plugins/libHoralux.so"));
    auto* plugin = qobject_cast<KWPluginAPI::IClientUIPluginAPI*>(loader.instance());
    if (!plugin) {
        std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
        return 1;
    }
    plugin->CreateUI();
    QWidget* window = plugin->GetUI()->GetWidget()->GetWidget();
    window->resize(1280, 800);
    window->show();
    const int rc = app.exec();
    plugin->Uninit();
    return rc;
}
