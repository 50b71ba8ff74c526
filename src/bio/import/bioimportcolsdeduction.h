#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CBioImportCols;
class CBioImportEvidence;

// The automatic guess of what every input column of a delimited text file holds,
// shown on the import's columns page for the user to accept or change.
//
// When a heading names the ID or the name, the columns are named by keywords in
// their headings (with an ID and a name column, a "Sire" or "Dam" column whose
// sample values are the rows' names rather than their IDs gives the parents by
// name); otherwise they are classified by their sample values, the first
// column of plain IDs becoming the ID. ID columns of whole numbers become Integer,
// user fields take the type of their values, and a set that is still empty gets
// five default columns. A whole number is never taken for a date (a year alone
// would make every ID column of 10 to 99 or 1000 to 9999 a date column); only values
// the date format reads and that are not whole numbers count as dates.
//
// With the evidence of the whole file, its spread rows stand for the sample, the
// date format follows the way the file's dates are written where they show it,
// columns whose headings say nothing are decided by their values (parents by the
// rows they name and those rows' sexes, sex words, dates), and a parent column is
// read as names or IDs by all its values. Notes, when given, get one line for
// each reading taken where the file allowed another.
void BioDeduceImportCols(CBioImportCols *cols, const QStringList &headers, const QList<QStringList> &rows,
                         const QString &dateFormat, const CBioImportEvidence *evidence = nullptr,
                         QStringList *notes = nullptr);

// Keyword matchers over one heading, trimmed and in upper case.
bool BioIsTitleHeader(const QString &header);
bool BioIsNameHeader(const QString &header);
bool BioIsSireIdHeader(const QString &header);
bool BioIsSireNameHeader(const QString &header);
bool BioIsDamIdHeader(const QString &header);
bool BioIsDamNameHeader(const QString &header);
bool BioIsDateOfBirthHeader(const QString &header);
bool BioIsDateOfDeathHeader(const QString &header);
