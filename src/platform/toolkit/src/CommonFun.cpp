#include "Lumenkit/CommonFun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyleFactory>
#include <QWidget>

namespace Lumenkit {

QString CommonFun::GetSkinPath(const QString& folder, const QString& file)
{
    QString path = QLatin1String(kSkinRoot);
    QString sub = folder;
    while (sub.startsWith(QLatin1Char('/'))) sub.remove(0, 1);
    if (!sub.isEmpty()) {
        path += sub;
        if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    }
    return path + file;
}

bool CommonFun::loadStyleSheet(const QString& path, QString& sheet)
{
    sheet.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    sheet = QString::fromUtf8(file.readAll());
    return true;
}

QString CommonFun::loadStyleSheet(const QString& path)
{
    QString sheet;
    loadStyleSheet(path, sheet);
    return sheet;
}

bool CommonFun::SetStyleSheet(QWidget* widget, const QString& skinFolder, const QString& file,
                              const QString& module)
{
    if (!widget) return false;
    if (qApp && qApp->styleSheet().isEmpty()) ApplyGlobalSkin();
    const QString name = file.isEmpty() ? skinFolder + QStringLiteral(".css") : file;
    QString folder = module;
    if (!skinFolder.isEmpty())
        folder = module.isEmpty() ? skinFolder : module + QLatin1Char('/') + skinFolder;
    QString sheet;
    if (!loadStyleSheet(GetSkinPath(folder, name), sheet)) return false;
    widget->setStyleSheet(sheet);
    return true;
}

bool CommonFun::SetStyleSheetEx(QWidget* widget, const QString& file, const QString& folder)
{
    if (!widget) return false;
    QString path = QStringLiteral("./Skin");
    if (!folder.startsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    path += folder;
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    QString sheet;
    if (!loadStyleSheet(path + file, sheet)) return false;
    widget->setStyleSheet(sheet);
    return true;
}

QString CommonFun::GetLocal8BitValidByteLenString(const QString& text, int maxBytes)
{
    if (maxBytes <= 0) return QString();
    int bytes = 0;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        const QChar c = text.at(i);
        int units = 1;
        int size;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            units = 2;
            size = 4;
        } else {
            const ushort u = c.unicode();
            size = u < 0x80 ? 1 : (u < 0x800 ? 2 : 3);  // a lone surrogate becomes U+FFFD: 3 bytes
        }
        if (bytes + size > maxBytes) break;
        bytes += size;
        i += units;
    }
    return text.left(i);
}

QString CommonFun::GetUtf8ValidByteLenString(const QString& text, int maxBytes)
{
    return GetLocal8BitValidByteLenString(text, maxBytes);
}

int CommonFun::GetLocal8BitByteLen(const QString& text)
{
    return text.toUtf8().size();
}

QString CommonFun::FindResourceRoot()
{
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QStringLiteral("/../resources") << exeDir + QStringLiteral("/resources")
                   << exeDir + QStringLiteral("/../share/horalux/resources");
    }
    candidates << QDir::currentPath();
    for (const QString& candidate : qAsConst(candidates)) {
        if (QFileInfo(candidate + QStringLiteral("/Skin")).isDir()) return QDir(candidate).canonicalPath();
    }
    return QString();
}

bool CommonFun::ApplyGlobalSkin()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return false;
    static bool styled = false;
    if (!styled) {
        if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
        styled = true;
    }
    QString sheet;
    if (!loadStyleSheet(QStringLiteral("./Skin/theme1/global.qss"), sheet)) return false;
    app->setStyleSheet(sheet);
    return true;
}

}  // namespace Lumenkit
