#include "cmnbackgroundsettingswriter.h"

#include <QSettings>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

struct CCmnBackgroundSettingsWriter::SState
{
    // One value waiting for the disk. The file is taken when the value is given:
    // the writing thread must not look where the settings point by then.
    struct SPendingValue
    {
        QString m_File;
        QSettings::Format m_Format = QSettings::NativeFormat;
        QString m_Key;
        QVariant m_Value;
        quint64 m_Serial = 0; // tells a value written from one given again since

        bool IsFor(const QString &file, const QString &key) const { return m_File == file && m_Key == key; }
    };

    mutable std::mutex m_Lock;
    std::condition_variable m_Written;
    std::vector<SPendingValue> m_Pending; // in the order given, one per file and key
    quint64 m_LastSerial = 0;
    bool m_Writing = false; // a task of the pool is on its way

    // On the pool's thread: writes until nothing is left waiting.
    void WriteAll()
    {
        std::unique_lock lock(m_Lock);
        while (!m_Pending.empty()) {
            const std::vector<SPendingValue> batch = m_Pending;
            lock.unlock();
            Write(batch);
            lock.lock();
            // Kept in memory until written: a value given again meanwhile stays.
            std::erase_if(m_Pending, [&batch](const SPendingValue &pending) {
                return std::ranges::any_of(batch, [&pending](const SPendingValue &written) {
                    return written.m_Serial == pending.m_Serial;
                });
            });
        }
        m_Writing = false;
        m_Written.notify_all();
    }

    // Has the pool write for the state. It is handed over under a lock of our
    // own: the pool passes its tasks to its threads under the toolkit's locks,
    // which a thread checker cannot see into, and would find the state raced for.
    static void WriteOnPool(QThreadPool &pool, std::shared_ptr<SState> state)
    {
        SWaiting &waiting = Waiting();
        {
            const std::lock_guard lock(waiting.m_Lock);
            waiting.m_States.push_back(std::move(state));
        }
        pool.start(&WriteForOldestWaiting);
    }

private:
    struct SWaiting
    {
        std::mutex m_Lock;
        std::deque<std::shared_ptr<SState>> m_States;
    };

    // Never destroyed: the pool's threads may still be taking their last state
    // while the program's statics go.
    static SWaiting &Waiting()
    {
        static auto *waiting = new SWaiting;
        return *waiting;
    }

    // Each task the pool runs writes for the state that waited longest: one
    // task is started for each.
    static void WriteForOldestWaiting()
    {
        SWaiting &waiting = Waiting();
        const std::shared_ptr<SState> state = [&waiting] {
            const std::lock_guard lock(waiting.m_Lock);
            std::shared_ptr<SState> oldest = std::move(waiting.m_States.front());
            waiting.m_States.pop_front();
            return oldest;
        }();
        state->WriteAll();
    }

    static void Write(const std::vector<SPendingValue> &batch)
    {
        std::vector<SPendingValue>::const_iterator first = batch.begin();
        while (first != batch.end()) {
            // One settings object, one sync, per file.
            QSettings settings(first->m_File, first->m_Format);
            auto it = first;
            for (; it != batch.end() && it->m_File == first->m_File; ++it)
                settings.setValue(it->m_Key, it->m_Value);
            first = it;
        }
    }
};

CCmnBackgroundSettingsWriter::CCmnBackgroundSettingsWriter()
    : m_State(std::make_shared<SState>())
{
}

CCmnBackgroundSettingsWriter::~CCmnBackgroundSettingsWriter()
{
    WaitForWrites();
}

void CCmnBackgroundSettingsWriter::SetValue(const QString &key, const QVariant &value)
{
    const QSettings settings;
    const QString file = settings.fileName();
    QThreadPool *pool = QThreadPool::globalInstance();
    {
        std::lock_guard lock(m_State->m_Lock);
        std::erase_if(m_State->m_Pending, [&](const SState::SPendingValue &pending) { return pending.IsFor(file, key); });
        m_State->m_Pending.push_back({file, settings.format(), key, value, ++m_State->m_LastSerial});
        if (m_State->m_Writing)
            return;
        m_State->m_Writing = true;
    }
    // Without an application there is no pool: the value is written here.
    if (pool)
        SState::WriteOnPool(*pool, m_State);
    else
        m_State->WriteAll();
}

QVariant CCmnBackgroundSettingsWriter::Value(const QString &key) const
{
    const QSettings settings;
    {
        std::lock_guard lock(m_State->m_Lock);
        const QString file = settings.fileName();
        for (const SState::SPendingValue &pending : m_State->m_Pending) {
            if (pending.IsFor(file, key))
                return pending.m_Value;
        }
    }
    return settings.value(key);
}

void CCmnBackgroundSettingsWriter::WaitForWrites() const
{
    std::unique_lock lock(m_State->m_Lock);
    m_State->m_Written.wait(lock, [this] { return !m_State->m_Writing; });
}
