/*
 * Recognises the two older programs' data files by extension and builds their file-dialog filters
 * and the mismatch message from the same two lists, so the check, the filter and the message use
 * one set of extensions. An extension is lowercased before it is compared with the lowercase
 * lists. Each list is built once, on first use, as a function-local static.
 */
#include "biolegacydatafiles.h"

#include "cmnfilenames.h"

#include <QDir>
#include <QStringList>

namespace {

const QStringList &HvExtensions()
{
    static const QStringList extensions = {"bdb", "cdb", "vdb", "ddb", "adf", "hdb", "rdb", "rdf"};
    return extensions;
}

const QStringList &DmExtensions()
{
    static const QStringList extensions = {"cpd", "dpd", "gpd"};
    return extensions;
}

} // namespace

bool BioIsHvDataFileExtension(const QString &extension)
{
    return HvExtensions().contains(extension.toLower());
}

bool BioIsDmDataFileExtension(const QString &extension)
{
    return DmExtensions().contains(extension.toLower());
}

bool BioIsLegacyDataFileExtension(const QString &extension)
{
    return BioIsHvDataFileExtension(extension) || BioIsDmDataFileExtension(extension);
}

QString BioHvDataFilesFilter()
{
    return CmnFileDialogFilter(HvExtensions(), QStringLiteral("Halvane Data Files"));
}

QString BioDmDataFilesFilter()
{
    return CmnFileDialogFilter(DmExtensions(), QStringLiteral("Dunmarra Data Files"));
}

// Gives an empty string when the path's lowercased extension is one of the chosen program's.
// Otherwise the last ending is split off so the message reads as a list: the three extensions of
// DmExtensions give ".cpd, .dpd" for %3 and ".gpd" for %4.
QString BioLegacyDataFileMismatch(const QString &path, BioLegacyProgram program)
{
    const bool dunmarra = program == BioLegacyProgram::Dunmarra;
    const QStringList &extensions = dunmarra ? DmExtensions() : HvExtensions();
    if (extensions.contains(CmnFileExtension(path).toLower()))
        return QString();
    QStringList endings;
    for (const QString &extension : extensions)
        endings << QStringLiteral(".") + extension;
    const QString last = endings.takeLast();
    const QString name = dunmarra ? QStringLiteral("Dunmarra") : QStringLiteral("Halvane");
    return QStringLiteral("'%1' is not a %2 data file: Import From %2 reads only files ending in %3 or %4. "
                          "A text or CSV file is imported with File > Import Text/CSV Data.")
        .arg(QDir::toNativeSeparators(path), name, endings.join(QStringLiteral(", ")), last);
}
