/*
 * Saves the object's block count and sets it to 0; the destructor writes the saved count back
 * instead of decrementing it.
 */
#include "cmnslotunblocker.h"

#include "cmnslotblocker.h"

CCmnSlotUnblocker::CCmnSlotUnblocker(CCmnSlotBlockingMixin *object)
    : m_Counter(object ? &object->m_SlotBlockCount : nullptr)
{
    if (m_Counter) {
        m_SavedCount = *m_Counter;
        *m_Counter = 0;
    }
}

CCmnSlotUnblocker::~CCmnSlotUnblocker()
{
    if (m_Counter)
        *m_Counter = m_SavedCount;
}
