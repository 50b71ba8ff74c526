#pragma once

#include "bioimportcols.h"

#include <QList>

// The breeder's answer where the file does not tell the key: the columns are
// deduced again with the key chosen, and the parents, which were decided
// against the key taken before, are taken as they read against the chosen one,
// unless the breeder set some parent by hand.
class CBioImportKeyAnswer
{
public:
    // deduced: the columns as deduced before the answer; again: deduced anew with the key chosen.
    CBioImportKeyAnswer(const CBioImportCols &deduced, const CBioImportCols &again);

    // Takes the chosen key into the breeder's columns, and the parents decided
    // against it, with the file's words for no parent they prove, where those
    // stand where the deduction put them; each column keeps the label the
    // breeder's set gives it. The columns changed, in order.
    QList<qsizetype> TakeInto(CBioImportCols *cols) const;

private:
    bool ParentsAsDeduced(const QList<CBioImportCol> &cols) const;

    const CBioImportCols &m_Deduced;
    const CBioImportCols &m_Again;
};
