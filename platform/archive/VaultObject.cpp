/*
 * Defined out of line, giving the class one home for its destructor.
 */
#include "platform/archive/VaultObject.h"

VaultObject::~VaultObject() = default;
