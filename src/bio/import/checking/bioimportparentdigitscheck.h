#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <vector>

class CBioImportReport;

// A parent no line of the file gives, written without a digit, where the key
// of every row of the file holds one: no key the file writes looks like it,
// and it is most often the file's own word for no parent, which the import
// took for an outside animal's key.
class CBioImportParentDigitsCheck
{
public:
    // rowKeys: the keys of the file's rows as the register writes them back.
    // lineless: each parent without a line by its key as written, and the
    // animals it is sire and dam of. Whether it named one.
    static bool Check(const std::vector<QString> &rowKeys, const QHash<QString, std::array<qsizetype, 2>> &lineless,
                      CBioImportReport &report);
};
