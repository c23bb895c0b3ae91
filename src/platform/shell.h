#pragma once
// The one way the core talks to the user: status line, message list, debug log, pending input and
// the two program-wide stop flags. The GUI, the headless run and the tests each implement it.
#include <QElapsedTimer>
#include <QString>

class TdebugLog;

// Thrown by Shell::stopIfInterrupted and caught where the interrupted long work began.
struct InterruptedWork {};
class TmessageList;

class Shell {
public:
    virtual ~Shell() = default;

    // Panel 5 of the status line; stays until replaced.
    virtual void ShowStatus(const QString &text, bool emphasised = false) = 0;
    // As ShowStatus, but cleared after 10 seconds.
    virtual void ShowStatusBriefly(const QString &text, bool emphasised = false) = 0;
    // Lets pending window messages (input, repaints) be processed during long work.
    virtual void processPendingInput() = 0;
    // The status panels of the GEDCOM file and of the numbers of persons, families and tree nodes.
    virtual void SetStatusGedcom(const QString &) {}
    virtual void SetStatusINDI(qsizetype) {}
    virtual void SetStatusFAM(qsizetype) {}
    virtual void SetStatusTREE(int) {}
    // While a GEDCOM is read: busy cursor, every top-level menu but the last disabled, and no input
    // but a close request; all undone with `false`.
    virtual void setReadingMode(bool) {}

    // Adds a line to the message list (errors get the run prefix) and tells the user.
    void ReportMessage(const QString &text, bool isError);
    // A time-stamped line in the debug log while debugging is on.
    virtual void DebugLog(const QString &text);

    // Set when the user acts during idle work, and by a close request; long loops poll it.
    bool userInterrupted = false;
    // True while a GEDCOM or parameter file is being opened; idle work stays off.
    bool gedcomLoading = false;
    // A close request waits for the running work to end. Unlike userInterrupted, which every read
    // clears when it starts, it stays until the program closes, so every later step stops as well.
    bool closeRequested = false;

    // For long loops, cheap enough to call once per person: lets pending input be processed at
    // most every 100 ms and tells whether a stop was asked for (userInterrupted, closeRequested).
    bool pollInterrupt();
    // As pollInterrupt, but leaves the loop by throwing InterruptedWork.
    void stopIfInterrupted()
    {
        if (pollInterrupt())
            throw InterruptedWork{};
    }

    // Takes note of a stop asked for from outside the windows (a signal to the headless program)
    // without processing window messages; processPendingInput takes note of such a stop too.
    virtual void noteOutsideStopRequests() {}
    // As stopIfInterrupted, but lets no window messages run: for steps during which a helper thread
    // fills part of the model, which a window could otherwise read half made.
    void stopIfStopAsked()
    {
        noteOutsideStopRequests();
        if (userInterrupted || closeRequested)
            throw InterruptedWork{};
    }

    // Connects the shell to the program's message list, run number and debug log.
    void attach(TmessageList *messages, const int *runNumber, TdebugLog *log);

    // "  *** text ***" when emphasised, else "  text"; empty text stays empty.
    static QString statusText(const QString &text, bool emphasised);

protected:
    // Called after `line` was added to the message list.
    virtual void messageAdded(const QString &line, bool isError) = 0;

private:
    TmessageList *m_messages = nullptr;
    const int *m_runNumber = nullptr;
    TdebugLog *m_log = nullptr;
    QElapsedTimer m_sinceInput;
};
