/*
 * Holds only the out-of-line virtual destructor of the string-entry interface.
 */
#include "cmnstringentry.h"

CCmnStringEntry::~CCmnStringEntry() = default;
