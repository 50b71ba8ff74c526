#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <sys/wait.h>

// A program a test starts beside itself (its own, as a second instance, or a
// tool that reads the test's files back), spoken to through pipes: its input
// from the test, its output to the test, its errors to the test's own or to
// nowhere. Spawned rather than started through
// QProcess: the thread sanitizer takes QProcess's start for a fork and stops the
// test at its next new thread, while a spawn runs no code of the test in the
// child. A child still running when this goes is killed and waited for.
class CTestChildProcess
{
public:
    CTestChildProcess() = default;
    ~CTestChildProcess();
    CTestChildProcess(const CTestChildProcess &) = delete;
    CTestChildProcess &operator=(const CTestChildProcess &) = delete;

    enum class EErrors { Shown, Discarded };

    // Starts the program with the arguments, in this process's environment with
    // `variables` set over it; false when it could not be started.
    bool Start(const QString &program, const QStringList &arguments = {},
               const QHash<QString, QString> &variables = {}, EErrors errors = EErrors::Shown);
    pid_t ProcessId() const { return m_Pid; }

    // Writes every byte to the child's input, waiting as the pipe fills; false
    // when the child no longer reads.
    bool Write(const QByteArray &bytes);
    // The child reads the end of its input.
    void CloseInput();

    // The next line of the child's output with its line end, waiting at most
    // `timeoutMs` for it; empty when the time ran out or the output ended first.
    QByteArray ReadLine(int timeoutMs);
    // Whatever the child wrote up to the end of its output, once it has ended.
    QByteArray ReadToEnd();

    void Kill();
    // Waits at most `timeoutMs` for the child to end; true once it has.
    bool WaitForFinished(int timeoutMs);
    // It ended through a signal: killed, or crashed.
    bool EndedBySignal() const { return m_Ended && WIFSIGNALED(m_Status); }
    // It ended of itself, saying it succeeded.
    bool Succeeded() const { return m_Ended && WIFEXITED(m_Status) && WEXITSTATUS(m_Status) == 0; }

private:
    // Reads what the output holds into the buffer, waiting at most `timeoutMs`
    // for something; false once the output has ended or the time ran out.
    bool ReadMore(int timeoutMs);
    void CloseOutput();

    pid_t m_Pid = -1;
    int m_Input = -1;
    int m_Output = -1;
    QByteArray m_Buffer;
    bool m_Ended = false;
    int m_Status = 0;
};
