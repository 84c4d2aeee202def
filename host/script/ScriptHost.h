// What a script asks of the host beyond what the simulated user does: the
// documents, the views and the command menu, in the script's words. Each
// operation answers a base::Status: a success, or why it failed. The host
// program implements it over its typed session; tests may implement it too.
#pragma once

#include "platform/base/Status.h"
#include "platform/win/Types.h"

#include <optional>
#include <string>
#include <vector>

namespace hostscript {

// A request the instrument-control process received.
struct KernelCall {
    std::string name;       // the request's message name
    std::string parameters; // its parameter text; empty for none
};

// A program the host was asked to start.
struct ProcessCall {
    std::string program;           // as asked for: a path or a bare name
    std::vector<std::string> args; // not including the program
};

class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // A new method document, titled after file when given (else
    // "Untitled.l48"). With a type the method-type prompt is answered with
    // it ("single", "custom", "step" or "sampling"); without one the prompt,
    // when it shows, takes the following script lines.
    virtual base::Status New(const std::optional<std::string>& file,
                             const std::optional<std::string>& type) = 0;
    virtual base::Status Open(const std::string& file) = 0;
    // The host's validation before a direct injection.
    virtual base::Status Inject() = 0;
    virtual base::Status Save(const std::optional<std::string>& file) = 0;
    virtual base::Status Close() = 0;
    // Makes a view active: "pump", "autosampler" or "status".
    virtual base::Status ShowView(const std::string& name) = 0;
    virtual base::Status Menu(const std::string& item) = 0;
    // Starts or stops the instrument-control process that takes the
    // generic requests; the last request it took.
    virtual base::Status SetKernelRunning(bool running) = 0;
    virtual std::optional<KernelCall> LastKernelRequest() = 0;
    // The last program the plug-in asked to start while the host recorded
    // them; none when it did not or nothing was started.
    virtual std::optional<ProcessCall> LastProcess() { return std::nullopt; }
    // Whether programs are recorded instead of started.
    virtual base::Status RecordProcesses(bool) {
        return base::Status::Failure("the host cannot record programs");
    }
    // The command menus' check before an instrument operation; none
    // without a menu.
    virtual std::optional<int> ValidateMethod(int) { return std::nullopt; }
    // Whether the menu item (a caption, or "#ID") is enabled; none when no
    // menu has it. The items of every menu with their states, one a line.
    virtual std::optional<bool> IsMenuItemEnabled(const std::string&) { return std::nullopt; }
    virtual std::string DescribeMenus() { return {}; }
    // The instrument-control process talks back: words[0] is "status",
    // "mdstatus" or "block2d" (followed by FIELD=VALUE words), "mode" (and
    // the page mode) or "reset".
    virtual base::Status KernelSends(const std::vector<std::string>&) {
        return base::Status::Failure("the host has no instrument that sends status");
    }
    // The person asks the active view for help (topic selector); the answer
    // of the view (1 when it showed help).
    virtual std::optional<int> AskHelp(int) { return std::nullopt; }
    // A shared status item of the host.
    virtual base::Status SetSharedStatus(int, int) {
        return base::Status::Failure("the host has no shared status");
    }

    // The window a person looks at: the active page of the active view (its
    // child panels included), or the null handle.
    virtual win::HWND ActiveSurface() = 0;
    // The active view's window, whose tab strip is the target "view".
    virtual win::HWND ActiveView() = 0;
};

} // namespace hostscript
