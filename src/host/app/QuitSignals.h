#pragma once
// SIGTERM (a log-out, `kill`, a system shutdown), SIGINT and SIGHUP end the program the way its
// window's close does, so that the store is closed and its clean stop noted: the next start is
// spared the full check. The handler only writes the signal's number to one end of a socket pair,
// which is async-signal-safe; a notifier on the other end emits QuitRequested on the GUI thread.
// One object a process; the signals keep their default action while none exists.

#include <QObject>

class QSocketNotifier;

class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the socket pair or a handler could not be set up (the defaults then stay).
    bool IsInstalled() const { return m_notifier != nullptr; }

signals:
    void QuitRequested(int signalNumber);

private:
    static void Handle(int signalNumber);
    void OnReadable();

    QSocketNotifier* m_notifier = nullptr;
};
