#pragma once
// What the host was asked to do on its command line.

#include <QString>
#include <QStringList>

struct HostOptions {
    bool demo = false;  // use the separate demo store with a sample company
    QString dataDir;    // folder of the store, configuration and logs (absolute)
    bool showHelp = false;
    QString error;  // non-empty when the command line could not be understood

    // Parses the arguments (without the program name); fills the default data folder.
    static HostOptions Parse(const QStringList& arguments);
    static QString HelpText();
};
