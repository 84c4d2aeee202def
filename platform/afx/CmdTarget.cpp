/*
 * Routes commands and command-update requests to the handlers in a per-object message map.
 */
#include "platform/afx/CmdTarget.h"

namespace afx {

LUMORA_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

void CCmdTarget::DeclareMessageMap(MessageMap&) {}

const MessageMap& CCmdTarget::GetMessageMap() {
    if (!m_map) {
        // Filling waits for first use because a virtual call in the constructor would miss derived
        // overrides.
        m_map = std::make_unique<MessageMap>();
        DeclareMessageMap(*m_map);
    }
    return *m_map;
}

bool CCmdTarget::OnCmdMsg(int id, std::uint16_t code) {
    return GetMessageMap().DispatchCommand(id, code);
}

bool CCmdTarget::HasCommandHandler(int id) {
    return GetMessageMap().HasCommand(id, 0);
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& ui) {
    return GetMessageMap().DispatchUpdate(ui);
}

} // namespace afx
