#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// Stores settings values on a thread of the toolkit's pool: a settings file is
// written whole and synced to disk, a wait for the disk the windows' thread
// must not spend. The values it was given are read back from memory until they
// are on disk, so the writes look done at once to whoever reads through it.
// Values go to the file that default settings objects use when they are given,
// in the order given; the latest value of a key wins. Destruction waits for
// the writes, so nothing is lost at exit.
class CCmnBackgroundSettingsWriter
{
public:
    CCmnBackgroundSettingsWriter();
    ~CCmnBackgroundSettingsWriter();

    CCmnBackgroundSettingsWriter(const CCmnBackgroundSettingsWriter &) = delete;
    CCmnBackgroundSettingsWriter &operator=(const CCmnBackgroundSettingsWriter &) = delete;

    void SetValue(const QString &key, const QVariant &value);
    // The value last given for the key where it is not yet on disk, else the stored one.
    QVariant Value(const QString &key) const;
    // Returns once every value given is on disk.
    void WaitForWrites() const;

private:
    struct SState;
    // Shared with the pool's task, which may outlive a moment of the writer's.
    std::shared_ptr<SState> m_State;
};
