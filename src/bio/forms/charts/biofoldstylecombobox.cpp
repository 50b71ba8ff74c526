/*
 * Names cover-sheet fold styles and builds the combo box offering them, with BioFoldStyleName
 * giving each item's text.
 */
#include "biofoldstylecombobox.h"

#include "bioregcoversheetsettings.h"
#include "cmncombobox.h"
#include "cmncontrolfactory.h"

QString BioFoldStyleName(int foldStyle)
{
    switch (foldStyle) {
    case 0: return QStringLiteral("Unfolded");
    case 1: return QStringLiteral("1 Fold");
    case 2: return QStringLiteral("2 Folds");
    default: return QStringLiteral("??");
    }
}

CCmnComboBox *BioCreateFoldStyleComboBox(const std::optional<QList<int>> &foldStyles, const QString &prefix,
                                         QWidget *parent)
{
    // An absent list is passed as null together with kMaxFoldStyle; a present list is passed by
    // address.
    return CmnNewNamedCodeComboBox(foldStyles ? &*foldStyles : nullptr, CBioRegCoverSheetSettings::kMaxFoldStyle,
                                   BioFoldStyleName, prefix, parent);
}
