#pragma once

#include <QString>

// The family "Orvanta Test Sans" (regular and bold, Latin-1; fonts/README says
// where it comes from), registered as application fonts from the test
// resources, for tests that measure text: what they measure must not depend
// on the fonts a machine has installed. Needs a GUI application. Returns the
// family, or an empty text when the font database refused the faces.
QString OrvAddTestFont();

// A font descriptor ("family;size;style") of the test family at the size.
QString OrvTestFontFace(int pointSize = 0);
