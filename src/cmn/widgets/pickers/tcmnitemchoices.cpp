/*
 * Builds the shown name from a 0-based index: index 2 gives "Custom 3".
 */
#include "tcmnitemchoices.h"

QString CmnCustomItemName(int index)
{
    return QStringLiteral("Custom %1").arg(index + 1);
}
