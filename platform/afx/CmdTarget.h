// Base of every object that receives commands: it owns a message map that
// its class hierarchy fills once, on first use.
#pragma once

#include "platform/afx/MessageMap.h"
#include "platform/afx/RuntimeClass.h"

#include <memory>

namespace afx {

class CCmdTarget : public CObject {
    LUMORA_DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Runs the handler of a command (id and notification code); false when
    // none is mapped.
    virtual bool OnCmdMsg(int id, std::uint16_t code);
    // Whether a handler of the command (a menu command or a click) is mapped.
    bool HasCommandHandler(int id);
    // Asks the command-update handler, if any, how the command shows.
    virtual bool OnUpdateCmdUI(CCmdUI& ui);

protected:
    // Override to add entries; call the base class's version first.
    virtual void DeclareMessageMap(MessageMap& map);
    const MessageMap& GetMessageMap();

private:
    std::unique_ptr<MessageMap> m_map;
};

} // namespace afx
