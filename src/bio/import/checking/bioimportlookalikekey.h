#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// A key as a look-alike of it may write it: without blanks, in composed form,
// in folded letter case, and without leading zeros before a digit unless
// `zeros`. The checks of the finished register fold keys by this rule of their
// own, never by the reading's, so that a slip in one does not hide in both.
bool BioImportIsPlainKey(const QString &key, bool zeros = false);
QString BioImportLookAlikeKey(const QString &key, bool zeros = false);

// A key's look-alike form (BioImportLookAlikeKey) as a view: for a key of ASCII
// alone, which composition leaves as it is and case folding only lower-cases,
// made in the buffer without a copy on the heap; for any other, by
// BioImportLookAlikeKey itself.
class CBioImportLookAlikeKeyView
{
public:
    explicit CBioImportLookAlikeKeyView(const QString &key);
    CBioImportLookAlikeKeyView(const CBioImportLookAlikeKeyView &) = delete;
    CBioImportLookAlikeKeyView &operator=(const CBioImportLookAlikeKeyView &) = delete;
    QStringView View() const { return m_View; }

private:
    QVarLengthArray<char16_t, 64> m_Ascii;
    QString m_Other;
    QStringView m_View;
};
