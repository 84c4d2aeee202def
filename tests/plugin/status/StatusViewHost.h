// A host for the status view as the host program has it: a main frame with
// the instrument's command menu, a method document, another view that is
// active at first, and the status view made by class name, its window made
// by the frame and initially updated. Tests send it what the inlet kernel
// sends, and the simulated user looks at its active page.
#pragma once

#include "platform/hostlibs/status/CMulDimStatusBlock.h"
#include "plugin/commands/CLumoraM48Menu.h"
#include "plugin/core/RegisteredMessages.h"
#include "plugin/status/CMulDimStatusView.h"

#include "tests/plugin/support/PageHarness.h"
#include "tests/support/TabCaptions.h"

#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/inletutil/InstrumentSettings.h"
#include "platform/hostlibs/inletutil/RegistryPath.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/controls/Lamp.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace statustest {

class StatusViewHost {
public:
    StatusViewHost() {
        m_harness.Show({new pagetest::CTestPage});
        m_harness.Frame().AddCommandMenu(&m_menu);
        m_view = pagetest::CreateView<CMulDimStatusView>("CMulDimStatusView");
        if (!m_view) {
            ADD_FAILURE() << "the status view cannot be created by name";
            return;
        }
        m_harness.Document().AddView(m_view.get());
        m_harness.Frame().MakeViewWindow(m_view.get(), 0xE902);
        m_harness.Frame().AddView(m_view.get());
        m_view->OnInitialUpdate();
        Look();
    }
    ~StatusViewHost() {
        m_harness.Frame().RemoveView(m_view.get());
        m_view.reset();
        win::PumpMessages();
    }
    StatusViewHost(const StatusViewHost&) = delete;
    StatusViewHost& operator=(const StatusViewHost&) = delete;

    CMulDimStatusView& View() { return *m_view; }
    simuser::SimulatedUser& User() { return m_harness.User(); }
    CLumoraM48Menu& Menu() { return m_menu; }
    pagetest::PageHarness& Harness() { return m_harness; }

    // The frame switches to the status view, or back to the other view.
    void Activate() {
        m_harness.Frame().SwitchView(m_view.get(), true);
        Look();
    }
    void Deactivate() { m_harness.Frame().SwitchView(&m_harness.View(), true); }

    // The person looks at the view's active page.
    void Look() { m_harness.Look(*m_view); }
    // The person clicks a tab of the view, then looks at the page shown.
    bool ClickTab(const std::string& caption) { return m_harness.ClickTab(*m_view, caption); }
    // The tab captions joined by '|'.
    std::string Tabs() {
        const std::vector<std::string> captions = testsupport::TabCaptions(m_view->GetTabControl());
        std::string out;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            out += (i == 0 ? "" : "|") + captions[i];
        }
        return out;
    }

    // What the inlet kernel sends.
    win::LRESULT SendStatus(const CInletSystemStatus& status) {
        return win::SendMessage(m_view->m_hWnd, WM_INLETKERNEL_SYSTEMSTATUS, 0,
                                reinterpret_cast<win::LPARAM>(&status));
    }
    win::LRESULT SendMode(int mode) {
        return win::SendMessage(m_view->m_hWnd, GetLumoraMessages().mulDimStatusPageUpdate,
                                static_cast<win::WPARAM>(mode), 0);
    }
    win::LRESULT SendBlock(const CMulDimStatusBlock& block) {
        return win::SendMessage(m_view->m_hWnd, GetLumoraMessages().mulDimStatusDirect, 0,
                                reinterpret_cast<win::LPARAM>(block.Data()));
    }
    win::LRESULT SendSecondDimensionBlock(const CMulDimStatusBlock& block) {
        return win::SendMessage(m_view->m_hWnd, GetLumoraMessages().mulDimStatus2DOnly, 0,
                                reinterpret_cast<win::LPARAM>(block.Data()));
    }
    win::LRESULT SendResetComms() {
        return win::SendMessage(m_view->m_hWnd, GetLumoraMessages().mulDimStatusResetComms);
    }

    // The lamp a caption names on the page looked at.
    win::Lamp* Lamp(const std::string& caption) {
        return win::GetControlAs<win::Lamp>(User().Find(caption));
    }
    // "lit #RRGGBB" or "unlit".
    std::string LampShows(const std::string& caption) {
        const win::Lamp* lamp = Lamp(caption);
        if (lamp == nullptr) {
            return "no lamp";
        }
        return lamp->IsLit() ? "lit " + win::ColourText(lamp->GetLitColour()) : "unlit";
    }

    // The installation's settings.
    static void SetOvenMake(const std::string& make) {
        EXPECT_EQ(WriteRegistryPath(InstrumentMakePath("OVEN"), make), 1);
    }
    static void SetTempControlledAutosampler(bool controlled) {
        EXPECT_EQ(
            WriteRegistryPath(TempControlledAutosamplerPath(), std::int32_t{controlled ? 1 : 0}),
            1);
    }

private:
    pagetest::PageHarness m_harness;
    CLumoraM48Menu m_menu;
    std::unique_ptr<CMulDimStatusView> m_view;
};

} // namespace statustest
