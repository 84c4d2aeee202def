// The host's shared status: a process-wide table of integer items by
// number, kept up to date by the host (or set by a test) and read by the
// plug-ins. What an item means belongs to the host and the inlet kernel.
#pragma once

// Fills value and answers nonzero when the item is in the table; otherwise
// answers 0 and sets value to 0.
int QXStatusGetInt(int item, int& value);

// The host's side: set an item, take one out, empty the table.
void QXStatusSetInt(int item, int value);
void QXStatusRemove(int item);
void QXStatusClear();
