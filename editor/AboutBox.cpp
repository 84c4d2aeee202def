/*
 * Builds the About text, with the version put in from the LUMORA_VERSION macro when the program is
 * compiled, and shows that text in an information box over the given parent; the call comes back
 * only when the box is closed.
 */
#include "editor/AboutBox.h"

#include <QMessageBox>

namespace editor {

QString AboutText() {
    return QStringLiteral("Lumora M48 Editor\n"
                          "Version %1\n\n"
                          "Edits the pump and autosampler parts of methods for the Lumora M48 "
                          "bioseparation module (and its Lumora P84 second-dimension pump), "
                          "and follows the instrument's status.\n\n"
                          "Licence: Proprietary. All rights reserved.")
        .arg(QStringLiteral(LUMORA_VERSION));
}

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Lumora M48 Editor"),
                    AboutText(), QMessageBox::Ok, parent);
    box.setObjectName("lumoraAboutBox");
    box.exec();
}

} // namespace editor
