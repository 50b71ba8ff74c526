/*
 * Runs a program as a child process through posix_spawn, with pipes on its standard input and
 * output, so a test can write to it, read its output line by line or to the end, and kill and reap
 * it. Output is gathered in m_Buffer by ReadMore, and ReadLine and ReadToEnd drain that buffer.
 * The destructor closes the input first, so a child reading its input sees end of file. It then
 * kills and reaps a child that is still running, and closes the output last.
 */
#include "testchildprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The environment of this process with the variables set over it, as the
// spawn takes it.
std::vector<QByteArray> EnvironmentWith(const QHash<QString, QString> &variables)
{
    std::vector<QByteArray> entries;
    // Each inherited entry whose name is set in variables is dropped, so that name appears once in
    // the result, with the new value.
    for (char **entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const QString name = QString::fromLocal8Bit(text.left(text.indexOf('=')));
        if (!variables.contains(name))
            entries.push_back(text);
    }
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        entries.push_back(variable.key().toLocal8Bit() + '=' + variable.value().toLocal8Bit());
    return entries;
}

// The pointers point into the words' own data, so words must outlive the result and stay
// unchanged. The trailing null ends the list, as argv and envp require.
std::vector<char *> Pointers(std::vector<QByteArray> &words)
{
    std::vector<char *> pointers;
    for (QByteArray &word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Setting the handle to -1 makes a second close do nothing.
void CloseHandle(int &handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

} // namespace

CTestChildProcess::~CTestChildProcess()
{
    CloseInput();
    // A wait of -1 never expires, so the destructor blocks until the killed child is reaped.
    if (m_Pid > 0 && !m_Ended) {
        Kill();
        WaitForFinished(-1);
    }
    CloseOutput();
}

bool CTestChildProcess::Start(const QString &program, const QStringList &arguments,
                              const QHash<QString, QString> &variables, EErrors errors)
{
    int input[2];
    int output[2];
    // O_CLOEXEC keeps the parent's ends out of the child. dup2 clears the flag on the target
    // descriptor, so the child's standard input and output survive the exec.
    if (::pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    // A child gone before it read what was written makes the write fail, not
    // the test end.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<QByteArray> environment = EnvironmentWith(variables);
    const std::vector<char *> argv = Pointers(words);
    const std::vector<char *> envp = Pointers(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (errors == EErrors::Discarded)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv.front() is used as the path without a PATH search, so the program must be given as a
    // path.
    const int spawned = posix_spawn(&m_Pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // The child's ends are closed just above. Without that, the parent would keep the write end of
    // the output pipe open, and reads would never see end of file.
    m_Input = input[1];
    m_Output = output[0];
    // m_Pid is reset to -1 so the destructor neither kills nor waits for a process that never
    // started.
    if (spawned != 0) {
        m_Pid = -1;
        CloseInput();
        CloseOutput();
        return false;
    }
    return true;
}

bool CTestChildProcess::Write(const QByteArray &bytes)
{
    qsizetype written = 0;
    // A partial write or EINTR loops again; EINTR gives count -1, which adds 0. Any other error
    // fails, such as EPIPE once the child is gone.
    while (m_Input >= 0 && written < bytes.size()) {
        const ssize_t count = ::write(m_Input, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno != EINTR)
            return false;
        written += std::max<ssize_t>(count, 0);
    }
    return written == bytes.size();
}

void CTestChildProcess::CloseInput()
{
    CloseHandle(m_Input);
}

void CTestChildProcess::CloseOutput()
{
    CloseHandle(m_Output);
}

bool CTestChildProcess::ReadMore(int timeoutMs)
{
    if (m_Output < 0)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd waiting{m_Output, POLLIN, 0};
        // A deadline of -1 gives remainingTime -1, which poll takes as an endless wait.
        const int ready = ::poll(&waiting, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[4096];
        const ssize_t count = ::read(m_Output, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        // A read of 0 is end of file, so the output is closed and later calls return false at
        // once.
        if (count <= 0) {
            CloseOutput();
            return false;
        }
        m_Buffer.append(chunk, count);
        // Only one chunk is read per call, and callers loop.
        return true;
    }
}

QByteArray CTestChildProcess::ReadLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qsizetype end = m_Buffer.indexOf('\n');
    // All reads share one deadline, so the total wait stays within timeoutMs. A line without a
    // newline stays in the buffer, and only ReadToEnd returns it.
    while (end < 0 && ReadMore(int(deadline.remainingTime())))
        end = m_Buffer.indexOf('\n');
    if (end < 0)
        return QByteArray();
    const QByteArray line = m_Buffer.left(end + 1);
    m_Buffer.remove(0, end + 1);
    return line;
}

QByteArray CTestChildProcess::ReadToEnd()
{
    while (ReadMore(-1)) {
    }
    return std::exchange(m_Buffer, QByteArray());
}

void CTestChildProcess::Kill()
{
    if (m_Pid > 0 && !m_Ended)
        ::kill(m_Pid, SIGKILL);
}

bool CTestChildProcess::WaitForFinished(int timeoutMs)
{
    if (m_Pid <= 0 || m_Ended)
        return m_Ended;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // WNOHANG, polled every 5 ms, lets the deadline apply. The exit status is kept in
        // m_Status.
        const pid_t ended = ::waitpid(m_Pid, &m_Status, WNOHANG);
        if (ended == m_Pid) {
            m_Ended = true;
            return true;
        }
        if (ended < 0 && errno != EINTR)
            return false;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
}
