#include "cmncomposedtext.h"

bool CmnMayChangeWhenComposed(QStringView text)
{
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x300)
            continue;
        if (c.isMark())
            return true;
        // Greek, Cyrillic and Armenian letters are composed already, but for
        // three Greek marks that composition replaces.
        if (code >= 0x370 && code < 0x590 && code != 0x374 && code != 0x37E && code != 0x387)
            continue;
        // The accented Latin letters of Vietnamese and Welsh, and punctuation.
        if ((code >= 0x1E00 && code < 0x1F00) || (code >= 0x2010 && code < 0x2126))
            continue;
        return true;
    }
    return false;
}

QString CmnComposed(QStringView text)
{
    return CmnMayChangeWhenComposed(text) ? text.toString().normalized(QString::NormalizationForm_C) : text.toString();
}
