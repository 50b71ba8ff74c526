/*
 * Holds the two process-wide shell values, starting at their defaults.
 */
#include "cmnshellvalues.h"

bool CmnEmbedPictures = false;

Qt::WindowFlags CmnDefaultDialogFlags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
