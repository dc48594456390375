#pragma once
// The host's main window: a menu and the attendance workspace as its central widget.

#include <QMainWindow>
#include <QPointer>

class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    HostWindow(QWidget* workspace, const QString& storeLabel, QWidget* parent = nullptr);

    QWidget* Workspace() const { return m_workspace; }

private:
    void BuildMenus();
    void SendCommand(int command, qint64 parameter = 0);
    void ShowPersonManager();
    void ShowAbout();

    QPointer<QWidget> m_workspace;
    QString m_storeLabel;
};
