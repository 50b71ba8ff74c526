#pragma once

#include "bioimportcols.h"
#include "cmncsvformat.h"
#include "cmnoutcome.h"
#include "cmntextencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class CBioReg;

// What an import with the wizard's automatic choices took and said.
struct COrvAutomaticImport
{
    CCmnOutcome m_Result;
    // The encoding taken cannot read some line: the whole file was refused.
    bool m_EncodingRefused = false;
    QStringList m_Messages;
    CCmnTextEncoding m_Encoding;
    CCmnCsvFormat m_Format;
    CBioImportCols m_Cols;
};

// The bytes imported into the register as the import wizard does it with every
// choice left to it, without its pages: its own automatic steps in its order,
// then the rows, with the fields of a new document's own as the window has them.
// With lineNumbers, each row's animal also keeps its line in a field of its own, as
// the columns page offers: a check can then tell the rows' animals from the parents
// added for them, whatever they are named.
// The columns a breeder names where the Columns page asks which of several the
// file means (a tie the file does not break); -1 leaves the column taken. An
// encoding given is the one the breeder chose on the encoding page; the default
// leaves it to the program.
struct COrvTieAnswers
{
    qsizetype m_Key = -1;
    qsizetype m_Sire = -1;
    qsizetype m_Dam = -1;
};
COrvAutomaticImport OrvImportAutomatically(CBioReg &reg, const QByteArray &bytes, bool lineNumbers = false,
                                           const COrvTieAnswers &answers = {},
                                           const CCmnTextEncoding &encoding = CCmnTextEncoding());
