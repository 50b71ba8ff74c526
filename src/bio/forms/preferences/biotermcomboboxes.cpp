/*
 * Helpers build combo boxes of coded words from the terminology. Each public helper supplies a
 * default range of codes and a function that gives the word for a code; one shared builder adds an
 * item for each code whose word is not empty. The last helper reads the chosen species back from
 * such a box.
 */
#include "biotermcomboboxes.h"

#include "bioterminology.h"
#include "bioterminologysettings.h"
#include "cmncombobox.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kMaxVisibleItems = 20;

// Both ends are included: Range(0, 2) gives 0, 1, 2, and a first greater than last gives an empty
// list.
QList<int> Range(int first, int last)
{
    QList<int> codes;
    for (int code = first; code <= last; ++code)
        codes.append(code);
    return codes;
}

CCmnComboBox *NewWordComboBox(const QList<int> &codes, const std::function<QString(int)> &word,
                              const QString &prefix, QWidget *parent)
{
    auto *combo = new CCmnComboBox(parent);
    for (int code : codes) {
        const QString text = word(code);
        // A code with an empty word is left out, so an item's index need not equal its code;
        // callers read the code from the item data.
        if (!text.isEmpty())
            combo->addItem(prefix + text, code);
    }
    // The drop-down shows at most 20 rows, and fewer when there are fewer items: 5 items show 5
    // rows.
    combo->setMaxVisibleItems(std::min(combo->count(), kMaxVisibleItems));
    return combo;
}

} // namespace

CCmnComboBox *BioNewSexComboBox(const std::optional<QList<int>> &codes, int flags, const QString &prefix,
                                QWidget *parent)
{
    return NewWordComboBox(codes.value_or(Range(0, 2)), [flags](int sex) { return GetBioSexText(sex, flags); },
                           prefix, parent);
}

CCmnComboBox *BioNewSexFilterComboBox(const std::optional<QList<int>> &codes, int style, const QString &prefix,
                                      QWidget *parent)
{
    return NewWordComboBox(codes.value_or(Range(0, 3)),
                           [style](int filter) { return BioSexFilterText(filter, style); }, prefix, parent);
}

CCmnComboBox *BioNewSpeciesComboBox(const std::optional<QList<int>> &codes, const QString &prefix,
                                    QWidget *parent)
{
    return NewWordComboBox(codes.value_or(Range(0, BioSpeciesCount - 1)), GetSpeciesName, prefix, parent);
}

int BioGetSpeciesFromComboBox(const QComboBox *combo)
{
    if (combo->currentIndex() < 0)
        return 0;
    // Clamping keeps stray data in range: with 13 species, data 15 gives 12, and data that is not
    // a number converts to 0.
    return std::clamp(combo->currentData().toInt(), 0, int(BioSpeciesCount) - 1);
}
