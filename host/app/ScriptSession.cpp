/*
 * Carries out a script's commands on one host session. Most methods translate the words they are
 * given, pass the work to m_session and return its status, so that a failure carries a text for
 * the script. Menu commands share FindMenuItem, which turns a caption or a number into a command
 * id, with 0 for no such item. KernelSends builds each status or block from the last one sent, and
 * keeps queued blocks in m_queuedBlocks until the next kernel message that is not itself queued.
 */
#include "host/app/ScriptSession.h"

#include "host/app/KernelStatusFields.h"

#include "platform/hostlibs/frame/CCommandMenu.h"
#include "platform/text/NumberText.h"

#include <string_view>

namespace hostapp {

ScriptSession::ScriptSession(std::ostream& out) : m_out(out), m_session(out) {}

ScriptSession::~ScriptSession() = default;

base::Status ScriptSession::New(const std::optional<std::string>& file,
                                const std::optional<std::string>& type) {
    if (!type) {
        return m_session.NewMethodAsPluginAsks(file);
    }
    // The name has to match exactly, in lower case: "step" is found, "Step" is not.
    const std::optional<MethodType> kind = MethodTypeFromName(*type);
    if (!kind) {
        return base::Status::Failure("unknown method type \"" + *type +
                                     "\" (single, custom, step or sampling)");
    }
    return m_session.NewMethod(*kind, file);
}

base::Status ScriptSession::Open(const std::string& file) {
    return m_session.OpenMethod(file);
}

base::Status ScriptSession::Inject() {
    const base::Result<bool> goOn = m_session.Inject();
    if (!goOn.IsOk()) {
        return goOn.GetStatus();
    }
    // Both answers return success, because an injection that does not go on is an outcome to
    // print; only a failure of the session's own call fails the command.
    m_out << (goOn.Value() ? "inject: the method is validated and saved\n"
                           : "inject: the injection does not go on\n");
    return {};
}

base::Status ScriptSession::Save(const std::optional<std::string>& file) {
    return m_session.SaveMethod(file);
}

base::Status ScriptSession::Close() {
    m_session.CloseMethod();
    return {};
}

base::Status ScriptSession::ShowView(const std::string& name) {
    // Checked before the name, so without an open method even an unknown view name reports the
    // missing method.
    if (m_session.GetDocument() == nullptr) {
        return base::Status::Failure("no method is open");
    }
    if (name == "pump") {
        return m_session.ShowView(ViewKind::Pump);
    }
    if (name == "autosampler") {
        return m_session.ShowView(ViewKind::Autosampler);
    }
    if (name == "status") {
        return m_session.ShowView(ViewKind::Status);
    }
    return base::Status::Failure("unknown view \"" + name + "\" (pump, autosampler or status)");
}

int ScriptSession::FindMenuItem(const std::string& item) const {
    // "#57" means the command id 57, accepted only if some menu has it. A text after # that is no
    // number gives 0 without a try as a caption, while a lone "#" is looked up as a caption.
    if (item.size() > 1 && item[0] == '#') {
        const std::optional<int> id = text::ParseInt(std::string_view(item).substr(1));
        return id && m_session.MenuOf(*id) != nullptr ? *id : 0;
    }
    // The first menu with a match wins, so a caption found in two menus gives the earlier one; the
    // # form can reach the other.
    for (CCommandMenu* menu : m_session.GetCommandMenus()) {
        if (const int found = menu->FindItem(item)) {
            return found;
        }
    }
    return 0;
}

base::Status ScriptSession::Menu(const std::string& item) {
    const int id = FindMenuItem(item);
    if (id == 0) {
        return base::Status::Failure("no menu has an item \"" + item + "\"; the items are:\n" +
                                     DescribeMenus());
    }
    // The answer is an optional, so comparing with true refuses both a disabled item and one whose
    // state is not known.
    if (m_session.IsMenuItemEnabled(id) != true) {
        return base::Status::Failure("the menu item \"" + item + "\" is disabled");
    }
    return m_session.InvokeMenuItem(id);
}

std::optional<bool> ScriptSession::IsMenuItemEnabled(const std::string& item) {
    const int id = FindMenuItem(item);
    // An item that is not found gives nullopt, which keeps it apart from a disabled one, which
    // gives false.
    return id == 0 ? std::nullopt : m_session.IsMenuItemEnabled(id);
}

std::string ScriptSession::DescribeMenus() {
    std::string out;
    for (CCommandMenu* menu : m_session.GetCommandMenus()) {
        out += "menu " + menu->GetResourceName() + "\n";
        for (const CCommandMenuItem& entry : menu->GetItems()) {
            if (entry.IsSeparator()) {
                continue;
            }
            // The number after # can be given back to FindMenuItem as it stands, as in "Name" #57
            // [disabled].
            out += "  \"" + entry.strCaption + "\" #" + std::to_string(entry.nID) +
                   (menu->IsEnabled(entry.nID) ? "" : " [disabled]") + "\n";
        }
    }
    return out;
}

base::Status ScriptSession::SetKernelRunning(bool running) {
    if (running) {
        m_session.GetInstrument().StartKernel();
    } else {
        m_session.GetInstrument().StopKernel();
    }
    return {};
}

std::optional<hostscript::KernelCall> ScriptSession::LastKernelRequest() {
    const std::vector<KernelRequest>& requests = m_session.GetInstrument().Requests();
    if (requests.empty()) {
        return std::nullopt;
    }
    return hostscript::KernelCall{requests.back().name, requests.back().parameters};
}

std::optional<hostscript::ProcessCall> ScriptSession::LastProcess() {
    const std::optional<win::ProcessRequest>& last = m_session.LastProcess();
    if (!last) {
        return std::nullopt;
    }
    return hostscript::ProcessCall{last->program, last->args};
}

base::Status ScriptSession::RecordProcesses(bool on) {
    m_session.RecordProcesses(on);
    return {};
}

std::optional<int> ScriptSession::ValidateMethod(int reason) {
    return m_session.ValidateMethod(reason);
}

base::Status ScriptSession::KernelSends(const std::vector<std::string>& words) {
    if (words.empty()) {
        return base::Status::Failure(
            "usage: kernel status|mdstatus|block2d FIELD=VALUE ..., kernel mode N, kernel reset");
    }
    Instrument& instrument = m_session.GetInstrument();
    // Checked ahead of the words, so queueing a block also needs a running kernel and an open
    // status view.
    if (base::Status can = instrument.CanSend(); !can.IsOk()) {
        return can;
    }
    if (words[0] == "queue") {
        if (words.size() < 2 || words[1] != "mdstatus") {
            return base::Status::Failure("usage: kernel queue mdstatus FIELD=VALUE ...");
        }
        // Queued blocks build on each other: after step=2 is queued, queueing flow=1 gives a
        // second block with both step 2 and flow 1. Only the first one starts from the block sent
        // last.
        CMulDimStatusBlock next =
            m_queuedBlocks.empty() ? instrument.LastBlock() : m_queuedBlocks.back();
        if (std::string error =
                ApplyBlockFields(std::vector<std::string>(words.begin() + 2, words.end()), next);
            !error.empty()) {
            return base::Status::Failure(error);
        }
        m_queuedBlocks.push_back(next);
        return {};
    }
    // What was queued is on its way first.
    for (const CMulDimStatusBlock& queued : m_queuedBlocks) {
        if (base::Status posted = instrument.PostMultiDimStatus(queued); !posted.IsOk()) {
            return posted;
        }
    }
    m_queuedBlocks.clear();
    const std::vector<std::string> fields(words.begin() + 1, words.end());
    const std::string& what = words[0];
    // Otherwise the run's next tick would replace what the script is about to send.
    if (what != "run") {
        instrument.EndRun(); // a status the script gives ends a simulated run
    }
    if (what == "status") {
        // The fields go into a copy, so a word that cannot be applied sends nothing and leaves the
        // last status as it was.
        CInletSystemStatus next = instrument.LastStatus();
        if (std::string error = ApplyStatusFields(fields, next); !error.empty()) {
            return base::Status::Failure(error);
        }
        return m_session.SendStatus(next);
    }
    // A run takes no further words; with any, it falls through to the failure at the end, as reset
    // does.
    if (what == "run" && fields.empty()) {
        return m_session.StartRun();
    }
    // Both words take the same fields and differ only in the message that carries the block.
    if (what == "mdstatus" || what == "block2d") {
        CMulDimStatusBlock next = instrument.LastBlock();
        if (std::string error = ApplyBlockFields(fields, next); !error.empty()) {
            return base::Status::Failure(error);
        }
        return what == "mdstatus" ? m_session.SendMultiDimStatus(next)
                                  : m_session.Send2DOnlyStatus(next);
    }
    if (what == "mode") {
        // Exactly one whole number is accepted: "mode" alone and "mode 1 2" both end in the usage
        // text.
        const auto mode = fields.size() == 1 ? text::ParseInt(fields[0]) : std::nullopt;
        if (!mode) {
            return base::Status::Failure("usage: kernel mode N");
        }
        return m_session.SendPageMode(*mode);
    }
    if (what == "reset" && fields.empty()) {
        return m_session.ResetComms();
    }
    return base::Status::Failure("unknown kernel message \"" + what +
                                 "\" (status, mdstatus, block2d, mode, reset or run)");
}

std::optional<int> ScriptSession::AskHelp(int selector) {
    return m_session.AskHelp(selector);
}

base::Status ScriptSession::SetSharedStatus(int item, int value) {
    m_session.SetSharedStatus(item, value);
    return {};
}

win::HWND ScriptSession::ActiveSurface() {
    return m_session.ActiveSurface();
}

win::HWND ScriptSession::ActiveView() {
    return m_session.ActiveView();
}

} // namespace hostapp
