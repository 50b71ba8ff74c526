#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a file system of its own that holds only a few kilobytes, to show what
// the program does when the disk is full: the system's own "No space left on
// device", where a failing device could only pretend. It is a small tmpfs mounted in
// a mount namespace of the calling thread's own, so that no other process sees it
// and it goes with the process however a test ends; only the thread that made it
// (the test's) sees it. Mounting needs root, or a user namespace of the test's own
// made before it starts any thread (orv_add_test's FULL_DISK); where neither is
// there, Failure() says so and the test skips.
class CTestFullFolder
{
public:
    explicit CTestFullFolder(qint64 bytes = 64 * 1024);
    ~CTestFullFolder();

    // Empty when the folder is there.
    QString Failure() const { return m_Failure; }
    QString FilePath(const QString &name) const { return m_MountPoint.filePath(name); }
    // Takes up all the space left but `spare` bytes (rounded to the file system's
    // pages), so that the next byte written to a new file beyond them fails; false
    // when the file system would not fill.
    bool Fill(qint64 spare = 0);
    // Mounts the folder again read-only, as a write-protected card or a share
    // mounted so: the system refuses every new file, to root as well. False when
    // it would not.
    bool MakeReadOnly();

    CTestFullFolder(const CTestFullFolder &) = delete;
    CTestFullFolder &operator=(const CTestFullFolder &) = delete;

private:
    QTemporaryDir m_MountPoint;
    bool m_Mounted = false;
    QString m_Failure;
};
