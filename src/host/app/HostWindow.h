#pragma once
// The host's main window: a menu and the attendance workspace as its central widget.

#include <QMainWindow>
#include <QPointer>

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(QWidget* workspace, const QString& storeLabel, QWidget* parent = nullptr);

    QWidget* Workspace() const { return m_workspace; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    // Asks the workspace for the record of its window state (command 106) when window recovery is
    // on, logs it and frees it: the reply belongs to the host.
    void CollectWindowRecord();
    void SendCommand(int command, qint64 parameter = 0);
    void ShowPersonManager();
    void ShowAbout();

    QPointer<QWidget> m_workspace;
    QString m_storeLabel;
};
