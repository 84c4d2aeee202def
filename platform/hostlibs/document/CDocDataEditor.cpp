/*
 * Defines the interface's virtual destructor out of line, in one place.
 */
#include "platform/hostlibs/document/CDocDataEditor.h"

CDocDataEditor::~CDocDataEditor() = default;
