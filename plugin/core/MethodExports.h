// What the host finds in the loaded library by name to work with the method
// of a document as a typed value: the method a document holds, a new method
// of a type chosen beforehand, and the method-type prompt on its own.
#pragma once

class CGenericDoc;
class CLumoraM48Method;

extern "C" {
// The method the document's method data object holds; null when the
// document is no method document (or has no data yet). The method stays the
// document's.
CLumoraM48Method* GetLumoraM48DocumentMethod(CGenericDoc* document);
// Makes the document a new method whose type is the method-type prompt's
// choice (0 Single Dimension, 1 Custom Two Dimension, 2 Comprehensive Two
// Dimension Step, 3 Comprehensive Two Dimension Sampling), asking nobody.
// Answers 1 when it was made; 0 for a document of another kind or a choice
// out of range.
int NewLumoraM48DocumentOfType(CGenericDoc* document, int choice);
// Shows the "Method Type " prompt with the choice proposed and answers the
// person's choice, or -1 when the person cancelled it (Escape or the
// window's close button).
int AskLumoraM48MethodType(int proposed);
}
