/*
 * Keeps the configuration flags in one function-local table that is created on first use, with a
 * counter that every set or clear raises so that derived lists can tell the flags changed.
 */
#include "biolegacyconfigflags.h"

#include <QHash>

namespace {

struct ConfigFlagTable
{
    QHash<QByteArray, int> values;
    quint64 changes = 0;
};

ConfigFlagTable &Table()
{
    static ConfigFlagTable table;
    return table;
}

} // namespace

bool BioLegacyConfigFlagIsSet(const char *name)
{
    // Any nonzero value counts as set.
    return Table().values.value(QByteArray(name), 0) != 0;
}

void BioLegacyConfigFlagSet(const char *name, int value)
{
    Table().values.insert(QByteArray(name), value);
    ++Table().changes;
}

void BioLegacyConfigFlagsClear()
{
    Table().values.clear();
    ++Table().changes;
}

quint64 BioLegacyConfigFlagsChangeCount()
{
    return Table().changes;
}

bool BioLegacyConfigConditionHolds(const QByteArray &condition)
{
    if (condition.isEmpty())
        return true;
    // Example: "A|B&!C" holds when A or B is set and C is clear; the split on "&" comes first, so
    // "|" binds tighter.
    for (const QByteArray &term : condition.split('&')) {
        if (term.startsWith('!')) {
            if (BioLegacyConfigFlagIsSet(term.mid(1).constData()))
                return false;
            continue;
        }
        bool any = false;
        for (const QByteArray &name : term.split('|'))
            any = any || BioLegacyConfigFlagIsSet(name.constData());
        if (!any)
            return false;
    }
    return true;
}
