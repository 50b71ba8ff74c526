#pragma once

#include "../bio/reg/bioregtesting.h"
#include "document.h"
#include "documentfile.h"
#include "documentsettings.h"
#include "testherd.h"

#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <memory>

// How many animals this build handles in about `ms` on this machine as loaded
// now, within [least, most], by the time `workMs` takes over a herd of `least`
// animals (the best of three; -1 when the work failed, which gives `least`), then
// by the time it takes over a herd of the animals so estimated. A
// sanitizer or a loaded machine stretches work several times over, so a test of
// what a user meets during long work sizes it to last long enough to act in,
// whatever the build.
inline int OrvAnimalsWorkedIn(qint64 ms, int least, int most,
                              const std::function<qint64(const CTestPedigreeFile &herd, int animals)> &workMs)
{
    const CTestPedigreeFile herd = MakeTestHerd(least, 12, 7);
    if (!herd.error.isEmpty())
        return least;
    qint64 fastestMs = -1;
    for (int run = 0; run < 3; ++run) {
        const qint64 took = workMs(herd, least);
        if (took < 0)
            return least;
        fastestMs = fastestMs < 0 ? took : std::min(fastestMs, took);
    }
    const qint64 animals = std::clamp<qint64>(qint64(least) * ms / std::max<qint64>(fastestMs, 1), least, most);
    if (animals == least)
        return least;
    // The small herd's time holds fixed costs that a large one spreads: one run
    // of the herd so estimated corrects the estimate.
    const CTestPedigreeFile sized = MakeTestHerd(int(animals), 12, 7);
    const qint64 sizedMs = sized.error.isEmpty() ? workMs(sized, int(animals)) : -1;
    if (sizedMs <= 0)
        return int(animals);
    return int(std::clamp<qint64>(animals * ms / sizedMs, least, most));
}

// How long a register of the herd's first animals takes to free in this build,
// at once on this thread; -1 when they could not be added.
inline qint64 OrvRegisterFreedMs(const CTestPedigreeFile &herd, int animals)
{
    auto reg = std::make_unique<CBioReg>(BioTestDefaultFieldsSettings());
    if (!AddPedigreeAnimals(*reg, herd, animals))
        return -1;
    reg->RebuildIndexLists();
    reg->RebuildParentIndex();
    QElapsedTimer clock;
    clock.start();
    reg.reset();
    return clock.elapsed();
}

// How many animals a save of this build writes in about `ms`, measured as a
// document written to memory.
inline int OrvAnimalsSavedIn(qint64 ms, int least, int most)
{
    return OrvAnimalsWorkedIn(ms, least, most, [](const CTestPedigreeFile &herd, int animals) -> qint64 {
        CDocument document(false);
        if (!AddPedigreeAnimals(*document.GetRegister(), herd, animals))
            return -1;
        document.GetRegister()->RebuildIndexLists();
        document.GetRegister()->RebuildParentIndex();
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QElapsedTimer clock;
        clock.start();
        if (!CDocumentFile::Write(file, document, CDocumentSettings()).isEmpty())
            return -1;
        return clock.elapsed();
    });
}
