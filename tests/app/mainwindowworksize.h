#pragma once

#include "../bio/reg/bioregtesting.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "testherd.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>

// How many animals a save of this build writes in about `ms` on this machine as
// loaded now, within [least, most]. A sanitizer or a loaded machine stretches a
// save several times over, so a test of what a user meets during long work sizes
// the work to last long enough to act in, whatever the build. Measured on a herd
// of `least` animals, the best of three writes.
inline int OrvAnimalsSavedIn(qint64 ms, int least, int most)
{
    const CTestPedigreeFile herd = MakeTestHerd(least, 12, 7);
    CDocument document(false);
    if (!herd.error.isEmpty() || !AddPedigreeAnimals(*document.GetRegister(), herd, least))
        return least;
    document.GetRegister()->RebuildIndexLists();
    document.GetRegister()->RebuildParentIndex();
    const CDocumentSettings settings;
    qint64 fastestMs = -1;
    for (int run = 0; run < 3; ++run) {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QElapsedTimer clock;
        clock.start();
        if (!CDocumentFile::Write(file, document, settings).isEmpty())
            return least;
        fastestMs = fastestMs < 0 ? clock.elapsed() : std::min(fastestMs, clock.elapsed());
    }
    const qint64 animals = qint64(least) * ms / std::max<qint64>(fastestMs, 1);
    return int(std::clamp<qint64>(animals, least, most));
}
