/*
 * Only hands the wrapped style to QProxyStyle and adds no drawing of its own.
 */
#include "cmnproxystyleex.h"

CCmnProxyStyleEx::CCmnProxyStyleEx(QStyle *baseStyle)
    : QProxyStyle(baseStyle)
{
}
