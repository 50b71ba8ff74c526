#pragma once

#include <QString>
#include <QStringView>

// Whether Unicode's composed form (NFC) may write the text otherwise: it holds
// a combining mark (an accent written apart from its letter, as Mac programs
// write names) or a character outside the Latin, Greek and Cyrillic letters and
// the common marks. Cheap, and false for nearly every name, so that a caller
// composes only the few texts that need it.
bool CmnMayChangeWhenComposed(QStringView text);
// The text in the composed form, copied as it is where that cannot change it.
QString CmnComposed(QStringView text);
