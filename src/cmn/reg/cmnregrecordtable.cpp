/*
 * Maps record ids, which start at 1, to shared record pointers in fixed-size pages that are
 * allocated only when an id in their range is first set. m_Count counts the non-null slots, and
 * Insert and Take keep it up to date. Clear hands the pages to a background thread to free.
 */
#include "cmnregrecordtable.h"

#include "cmnbackgroundrelease.h"
#include "cmnregrecord.h"

CCmnRegRecordTable::CCmnRegRecordTable() = default;

CCmnRegRecordTable::~CCmnRegRecordTable() = default;

CCmnRegRecordTable::CRecordPtr CCmnRegRecordTable::Value(int id) const
{
    const CRecordPtr *slot = Slot(id);
    return slot ? *slot : CRecordPtr();
}

CCmnRegRecordTable::CRecordPtr &CCmnRegRecordTable::MakeSlot(int id)
{
    Q_ASSERT(id >= 1);
    // Id 1 goes to slot 0 of page 0, hence the subtraction.
    const size_t page = size_t(id - 1) >> kPageBits;
    if (page >= m_Pages.size())
        m_Pages.resize(page + 1);
    if (!m_Pages[page])
        m_Pages[page] = std::make_unique<CRecordPtr[]>(kPageSize);
    return m_Pages[page][size_t(id - 1) & (kPageSize - 1)];
}

void CCmnRegRecordTable::Insert(int id, const CRecordPtr &record)
{
    Insert(id, CRecordPtr(record));
}

void CCmnRegRecordTable::Insert(int id, CRecordPtr &&record)
{
    CRecordPtr &slot = MakeSlot(id);
    // An empty slot given a record adds 1, a filled slot given null subtracts 1, and a filled slot
    // given another record leaves the count as it is.
    m_Count += int(!slot) - int(!record);
    slot = std::move(record);
}

CCmnRegRecordTable::CRecordPtr CCmnRegRecordTable::Take(int id)
{
    // Slot gives only const access; the slot here is written, so the const is cast away.
    CRecordPtr *slot = const_cast<CRecordPtr *>(Slot(id));
    if (!slot || !*slot)
        return CRecordPtr();
    --m_Count;
    // The slot is left null and the record is returned to the caller.
    return std::exchange(*slot, CRecordPtr());
}

void CCmnRegRecordTable::Clear()
{
    // A million records and their values take a second to free: another thread
    // lets go of them, and of no record that is held elsewhere too.
    CCmnBackgroundRelease::Release(std::move(m_Pages), m_Count);
    // The clear puts the moved-from vector back into a known empty state.
    m_Pages.clear();
    m_Count = 0;
}
