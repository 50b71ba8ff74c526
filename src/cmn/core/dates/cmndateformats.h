#pragma once

#include <QStringList>

class CCmnDate;

// The date formats offered to the user, in the pattern language of the date text
// functions ("[mm/[dd/]]yyyy"). Each list is built on first use and never changes.

// The 24 patterns, each followed by its forms with ":", "-" and " " in place of every
// "/": 96 formats in all.
const QStringList &CmnGetDateInputFormats();

// Each input format, followed by a copy with capitalised month names ("MMMM" for
// "mmmm", else "MMM" for "mmm") when it names months by word.
const QStringList &CmnGetDateOutputFormats();

// A date format as the user reads it: its parts in words with its separators,
// and the sample date written in it and spelled out: "day/month/year, e.g.
// 01/02/2014 = 1 February 2014". The sample is 1 February 2014 unless given:
// its day and month differ, so the example shows which comes first.
QString CmnDateFormatInWords(const QString &format);
QString CmnDateFormatInWords(const QString &format, const CCmnDate &sample);
