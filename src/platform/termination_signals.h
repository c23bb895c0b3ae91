#pragma once
// Turns SIGTERM and SIGINT into a Qt signal on the main thread. The handler only writes a byte to
// a pipe; a socket notifier reads it in the event loop, where Qt calls are safe.
#include <QObject>

class QSocketNotifier;

class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;
    bool installed() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void terminationRequested();

private:
    void readPipe();
    QSocketNotifier *m_notifier = nullptr;
};
