// Help > About: the product's name, its version and its licence.
#pragma once

#include <QString>

class QWidget;

namespace editor {

// "Lumora M48 Editor", "Version 0.1.0", what it is, and the licence line.
QString AboutText();
// Shows the text in a box of the editor's own, modal, until closed.
void ShowAboutBox(QWidget* parent);

} // namespace editor
