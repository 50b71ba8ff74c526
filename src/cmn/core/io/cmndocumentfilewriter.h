#pragma once

#include "cmnfileidentity.h"
#include "cmnmappedpath.h"

#include <QString>

#include <functional>

class QIODevice;

// Writes a document file so that its name always holds a complete document, the
// previous one or the new one, whatever fails and whenever the process dies, and
// so that two saves of one document at the same moment, in this process or
// another, never mix: each writes a hidden temporary file of its own beside the
// document, created where no file was, flushes, syncs and checks it, and only
// then lets it take the document's name in one rename. A name that is a link is
// saved through it: the file it leads to is replaced, beside itself.
class CCmnDocumentFileWriter
{
public:
    // The file-system steps after the temporary file is written, each true on
    // success (errno saying why not). Tests replace them to make one step fail;
    // the defaults are the system's own.
    struct TFileSteps
    {
        // Replaces the target when it exists, in one step.
        std::function<bool(const QString &from, const QString &to)> m_Rename;
        std::function<bool(const QString &path)> m_Remove;
    };

    // Writes the document's stream into the open temporary file: "" or a message.
    using TStreamWriter = std::function<QString(QIODevice &device)>;

    // The path as the document names it, mapped through the folder mapping.
    explicit CCmnDocumentFileWriter(const CCmnMappedPath &path);

    void SetFileSteps(const TFileSteps &steps) { m_Steps = steps; }
    static TFileSteps SystemFileSteps();

    // The file this save may replace, as the caller read or last wrote it. When
    // another file is under the name (changed, replaced or removed since), the
    // save replaces nothing and ChangedOnDisk() says so. Without it, whatever is
    // under the name is replaced.
    void SetExpectedIdentity(const CCmnFileIdentity &identity) { m_Expected = identity; }

    // Writes the file: "" when the document is under its name. A failure keeps
    // the previous file under the name and leaves no temporary file.
    [[nodiscard]] QString Write(const TStreamWriter &writeStream);

    // After a Write that failed because another file than the expected one was
    // under the name; FoundIdentity() is that file, to expect when the user
    // decides to replace it all the same.
    bool ChangedOnDisk() const { return m_ChangedOnDisk; }
    const CCmnFileIdentity &FoundIdentity() const { return m_Found; }
    // After a successful Write: the file now under the name, to expect next time.
    const CCmnFileIdentity &WrittenIdentity() const { return m_Written; }

    // Older versions of the program moved the previous document aside (name +
    // "_2") before the new one (name + "_1") took the name, so a save of theirs
    // cut off in between left no file under the name. For the message that the
    // file cannot be opened: which of them are there, or "" when the name holds a
    // file or no such copy is left.
    static QString InterruptedSaveNote(const CCmnMappedPath &path);

    // Removes the temporary files that saves of the document at the path left
    // when they died: those no save has written for an hour and no running one
    // holds. Each Write does it too.
    static void RemoveAbandonedTemporaryFiles(const CCmnMappedPath &path);

private:
    QString WriteTemporary(const TStreamWriter &writeStream, bool existed);
    QString PutInPlace();
    // False, with the message set, when the file under the name is not the one
    // expected.
    bool StillExpected(QString &error);
    QString ChangedMessage() const;

    // The file as the user named it: what messages about writing it name, rather
    // than the temporary file they never chose.
    CCmnMappedPath m_Path;
    // The file written: the mapped path, or the file its links lead to.
    QString m_Target;
    // The temporary file of this save, once made.
    QString m_Temporary;
    TFileSteps m_Steps;
    CCmnFileIdentity m_Expected;
    CCmnFileIdentity m_Found;
    CCmnFileIdentity m_Written;
    bool m_ChangedOnDisk = false;
};
