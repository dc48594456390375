#pragma once
// Skin and text helpers. Skin paths are relative to the working directory, which the host sets to the
// resources folder (FindResourceRoot) at start:
//   ./Skin/ReduvUrid/<folder>/<file>      (GetSkinPath)
//   ./Skin/theme1/...                     (host-wide button strips, used by path directly)
// "Local 8-bit" is UTF-8 on this platform.

#include <QString>

#include "platform_toolkit_export.h"

class QWidget;

namespace Lumenkit {

class PLATFORM_TOOLKIT_EXPORT CommonFun {
public:
    static constexpr const char* kSkinRoot = "./Skin/ReduvUrid/";

    // "./Skin/ReduvUrid/" + folder + "/" + file; with an empty file the result ends in "/".
    static QString GetSkinPath(const QString& folder, const QString& file);
    // Reads a style sheet file (UTF-8). false and an empty sheet when it cannot be read.
    static bool loadStyleSheet(const QString& path, QString& sheet);
    static QString loadStyleSheet(const QString& path);
    // Sets the sheet "./Skin/ReduvUrid/<module>/<skinFolder>/<file>" on widget; an empty file name
    // takes the folder's default sheet "<skinFolder>.css" (e.g. Attendance.css). false when missing.
    static bool SetStyleSheet(QWidget* widget, const QString& skinFolder, const QString& file,
                              const QString& module);
    // Sets "./Skin" + folder + file (folder like "/ReduvUrid/Horalux/MainControl/").
    static bool SetStyleSheetEx(QWidget* widget, const QString& file, const QString& folder);

    // The longest leading part of text whose UTF-8 form has at most maxBytes bytes; never cuts a
    // character (nor a surrogate pair) in two. maxBytes <= 0 gives an empty text.
    static QString GetLocal8BitValidByteLenString(const QString& text, int maxBytes);
    static QString GetUtf8ValidByteLenString(const QString& text, int maxBytes);
    static int GetLocal8BitByteLen(const QString& text);

    // The folder holding Skin/ (the build's or installation's resources folder), found from the
    // executable: <exe>/../resources, <exe>/resources, then the working directory. Empty when none.
    static QString FindResourceRoot();
    // The application-wide light skin: the Fusion style and ./Skin/theme1/global.qss on qApp, once.
    // SetStyleSheet applies it on first use when the application has no style sheet yet.
    static bool ApplyGlobalSkin();
};

}  // namespace Lumenkit
