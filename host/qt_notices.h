#pragma once
// What Qt itself prints on stderr while the host paints or shows windows.

// Drops Qt's notes about its own surroundings that ask nothing of the user (such as
// falling back to a runtime folder of its own), so that stderr holds only the program's
// messages and Qt's real warnings; every other message goes on as before. Call before
// the application starts; calling again changes nothing.
void QuietQtNotices();
