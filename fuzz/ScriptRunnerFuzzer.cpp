// The script runner: any text runs as a script against a small host (one
// page with a label, a field, a check box and a button that complains in a
// box) and ends with a result: a failure names its line and says what was
// wrong. Configuration writes land in a scratch data root; the host starts
// no programs.
#include "host/script/ScriptRunner.h"
#include "platform/afx/Dialog.h"
#include "platform/afx/MessageBox.h"
#include "platform/win/Window.h"

#include "fuzz/FuzzScratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using namespace afx;

enum : int { IDC_TIME = 100, IDC_ADD = 101, IDC_HOLD = 102 };

const TemplateRegistration s_templates({
    DialogTemplate{"FUZZPAGE",
                   "Page",
                   {0, 0, 200, 100},
                   0,
                   {tpl::Label("&Time (mins)", {5, 5, 60, 15}),
                    tpl::Edit(IDC_TIME, {65, 5, 120, 15}),
                    tpl::Check(IDC_HOLD, "&Hold", {5, 20, 60, 28}),
                    tpl::Push(IDC_ADD, "ADD", {5, 30, 50, 45})}},
});

class FuzzPage : public CDialog {
public:
    FuzzPage() : CDialog("FUZZPAGE") {}

protected:
    void DeclareMessageMap(MessageMap& map) override {
        CDialog::DeclareMessageMap(map);
        map.OnCommand(IDC_ADD, [this] {
            if (GetDlgItemText(IDC_TIME).empty()) {
                AfxMessageBox("First entry must have time 0.0", win::MB_ICONWARNING);
            }
        });
    }
};

class FuzzHost : public hostscript::ScriptHost {
public:
    FuzzHost() { m_page.Create("FUZZPAGE"); }
    base::Status New(const std::optional<std::string>&,
                     const std::optional<std::string>&) override {
        return {};
    }
    base::Status Open(const std::string& file) override {
        return base::Status::Failure("cannot open " + file);
    }
    base::Status Inject() override { return {}; }
    base::Status Save(const std::optional<std::string>&) override { return {}; }
    base::Status Close() override { return {}; }
    base::Status ShowView(const std::string&) override { return {}; }
    base::Status Menu(const std::string&) override { return {}; }
    base::Status SetKernelRunning(bool) override { return {}; }
    std::optional<hostscript::KernelCall> LastKernelRequest() override { return std::nullopt; }
    win::HWND ActiveSurface() override { return m_page.m_hWnd; }
    win::HWND ActiveView() override { return m_page.m_hWnd; }

private:
    FuzzPage m_page;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::EmptyScratchDataRoot();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        simuser::SimulatedUser user;
        FuzzHost host;
        std::ostringstream out;
        hostscript::ScriptRunner runner(host, user, out);
        const hostscript::ScriptResult result = runner.RunText(text);
        if (!result.ok && (result.line < 1 || result.message.empty())) {
            std::abort();
        }
    }
    win::DestroyAllWindows();
    return 0;
}
