/*
 * Keeps one process-wide hook pointer, null until set; setting replaces the pointer and deletes
 * nothing.
 */
#include "platform/hostlibs/inletutil/SecureSaveHook.h"

namespace {

ISecureSaveHook*& Installed() {
    static ISecureSaveHook* s_pHook = nullptr;
    return s_pHook;
}

} // namespace

void SetSecureSaveHook(ISecureSaveHook* hook) {
    Installed() = hook;
}

ISecureSaveHook* GetSecureSaveHook() {
    return Installed();
}
