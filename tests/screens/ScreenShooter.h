#pragma once
// Saves pictures of the running workspace: every page of the stack, and dialogs opened by scenes.

#include <QDir>
#include <QString>
#include <functional>

class PluginHarness;
class QWidget;

class ScreenShooter {
public:
    ScreenShooter(PluginHarness& harness, const QDir& folder);

    // Grabs widget (a window) into "<name>.png"; false when it could not be written.
    bool Save(QWidget* widget, const QString& name);
    // Shows each page of the stack and saves it.
    void SavePages();
    // Runs opener, which must open a dialog; the dialog (the active modal or popup widget) is saved
    // and closed.
    void SaveDialog(const QString& name, const std::function<void()>& opener);
    int Saved() const { return m_saved; }
    int Failed() const { return m_failed; }

private:
    PluginHarness& m_harness;
    QDir m_folder;
    int m_saved = 0;
    int m_failed = 0;
};
