// The comparison names fields by the captions of the pages that edit them:
// each caption must be one the plug-in's registered templates show.
#include "host/records/MethodFields.h"

#include "plugin/autosampler/AutosamplerResource.h"
#include "plugin/core/Resource.h"
#include "plugin/multidim/SamplingResource.h"
#include "plugin/multidim/SecDimResource.h"
#include "plugin/multidim/StepGradientResource.h"
#include "plugin/pump/ColumnsIoResource.h"
#include "plugin/pump/EventsResource.h"
#include "plugin/pump/GradientResource.h"
#include "plugin/pump/InitCondsResource.h"
#include "plugin/pump/MethodTypeResource.h"

#include "platform/afx/DialogTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A caption as a person reads it: no mnemonic, no colon at the end.
std::string Plain(const std::string& caption) {
    std::string text;
    for (const char c : caption) {
        if (c != '&') {
            text += c;
        }
    }
    while (!text.empty() && (text.back() == ':' || text.back() == ' ')) {
        text.pop_back();
    }
    while (!text.empty() && text.front() == ' ') {
        text.erase(text.begin());
    }
    return text;
}

// The templates of the pages that edit a method, with the panels a page
// shows inside itself after it: (template, the page it belongs to or
// nullptr for a page of its own).
struct PageTemplate {
    afx::TemplateId id;
    const char* panelOf;
};

const std::vector<PageTemplate>& PageTemplates() {
    static const std::vector<PageTemplate> s_Templates = {
        {IDD_AUTOSAMPLER_INJPARAMS, nullptr},
        {IDD_AUTOSAMPLER_PARAMS, nullptr},
        {IDD_AUTOSAMPLER_WASH, nullptr},
        {IDD_RUNMETHOD, nullptr},
        {IDD_PUMPVIEW_INITCONDS, nullptr},
        {IDD_PUMPVIEW_COLUMNS, nullptr},
        {IDD_PUMPVIEW_RAPID_EQUIL, nullptr},
        {IDD_PUMPVIEW_SWITCHES, nullptr},
        {IDD_PUMPVIEW_NOTE, nullptr},
        {IDD_GRADIENT, nullptr},
        {IDD_PUMPVIEW_EVENTS, nullptr},
        {IDD_EVENTS_SWITCH_PANEL, "Events"},
        {IDD_EVENTS_TEMP_PANEL, "Events"},
        {IDD_EVENTS_COLUMN_PANEL, "Events"},
        {IDD_EVENTS_VALVE_PANEL, "Events"},
        {IDD_PUMPVIEW_RUNTYPE, nullptr},
        {IDD_RUNTYPE_NORMAL_PANEL, "Method Type"},
        {IDD_RUNTYPE_WET_PRIME_PANEL, "Method Type"},
        {IDD_RUNTYPE_TIME_PANEL, "Method Type"},
        {IDD_RUNTYPE_REFRESH_SYRINGE_PANEL, "Method Type"},
        {IDD_RUNTYPE_WASH_NEEDLE_PANEL, "Method Type"},
        {IDD_RUNTYPE_SYSTEM_PREPARATION_PANEL, "Method Type"},
        {IDD_SECDIM_INITCONDS, nullptr},
        {IDD_SECDIM_GRADIENT, nullptr},
        {IDD_SAMPLING_GRADIENT, nullptr},
        {IDD_MULDIM_GRADIENT, nullptr},
    };
    return s_Templates;
}

// Every caption of the templates of page; a label of two lines is two
// statics in a row.
std::vector<std::string> CaptionsOf(const std::string& page) {
    std::vector<std::string> captions;
    for (const PageTemplate& entry : PageTemplates()) {
        const afx::DialogTemplate* found = afx::TemplateRegistry::Find(entry.id);
        if (found == nullptr ||
            (entry.panelOf != nullptr ? page != entry.panelOf : found->title != page)) {
            continue;
        }
        std::string previous;
        for (const afx::ControlTemplate& control : found->controls) {
            const std::string shown = Plain(control.caption);
            captions.push_back(shown);
            if (!previous.empty() && control.kind == afx::ControlKind::Static) {
                captions.push_back(previous + " " + shown);
            }
            previous = control.kind == afx::ControlKind::Static ? shown : std::string();
        }
    }
    return captions;
}

TEST(FieldCaptions, EveryPageAndLabelIsOnARegisteredTemplate) {
    for (const PageTemplate& entry : PageTemplates()) {
        EXPECT_NE(afx::TemplateRegistry::Find(entry.id), nullptr) << entry.id.ToString();
    }
    for (const records::FieldCaption& caption : records::FieldCaptions()) {
        const std::vector<std::string> shown = CaptionsOf(caption.m_strPage);
        EXPECT_FALSE(shown.empty()) << "no template titled \"" << caption.m_strPage << "\"";
        EXPECT_NE(std::find(shown.begin(), shown.end(), Plain(caption.m_strLabel)), shown.end())
            << caption.m_strPage << " / " << caption.m_strLabel;
    }
}

} // namespace
