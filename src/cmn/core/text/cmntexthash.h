#pragma once

#include <QStringView>
#include <QtGlobal>

// The hash every table of texts of ours uses, keyed by a seed (the process's,
// QHashSeed::globalSeed(), as Qt's own hashes are) so that a hostile file cannot
// aim its texts at one slot, nor find two texts that share a hash for every run.
// Texts of up to eight UTF-16 units, which IDs and most names are, are hashed
// here in registers; longer ones by the toolkit.
size_t CmnTextHash(QStringView text, size_t seed);
