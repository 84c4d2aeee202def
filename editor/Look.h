// The editor's look: the platform's style and the desktop's font, as Qt
// chose them from the desktop (or as the person did, with -style NAME or
// QT_STYLE_OVERRIDE); the editor sets only its name, its version and the
// numbers' locale, and keeps its menu bar in the window where no session
// bus could carry it to a desktop menu.
#pragma once

namespace editor {

// After the QApplication is made.
void SetUpLook();

} // namespace editor
