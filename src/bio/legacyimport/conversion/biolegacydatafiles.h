#pragma once

#include <QString>

// The data files of the older programs, known by their extensions (any letter case).
bool BioIsHvDataFileExtension(const QString &extension);
bool BioIsDmDataFileExtension(const QString &extension);
bool BioIsLegacyDataFileExtension(const QString &extension);

// File-dialog filters for the import commands.
QString BioHvDataFilesFilter();
QString BioDmDataFilesFilter();

enum class BioLegacyProgram { Halvane, Dunmarra };

// Why the file is not one the older program's import reads, naming the file,
// the extensions the import reads and where another kind of file is imported;
// empty when its extension is one of the program's.
QString BioLegacyDataFileMismatch(const QString &path, BioLegacyProgram program);
