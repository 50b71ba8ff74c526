#pragma once

#include "cmnbackgroundjob.h"

class CCmnProgressDialog;

// Runs long work off the GUI thread and returns how it ended, while the GUI thread
// shows the work's phases, maximum and value in the dialog, which then shows itself
// after its minimum duration just as it does for work on the GUI thread. The windows keep painting
// meanwhile; until the dialog shows, the user's input waits, as the work may read
// what the windows would change. The dialog's Cancel is passed on to the work. The
// dialog stays the caller's, set up by it and left as the work left it; with no
// dialog the call just waits for the work. A Cancel is waited for too: work
// given up never runs on unseen, so the work must ask about Cancel often. A Cancel
// clicked as the work ended is heard before the call returns: the work's outcome
// stands, and the caller asks the dialog before it goes on.
[[nodiscard]] CCmnOutcome CmnRunWithProgressDialog(CCmnProgressDialog *dialog, CCmnBackgroundJob::TWork work);
