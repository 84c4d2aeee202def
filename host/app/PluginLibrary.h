// The instrument plug-in, loaded at run time. Loading it registers its
// classes and dialog templates; the host then finds the document class
// through the exported getter.
#pragma once

#include "platform/afx/RuntimeClass.h"
#include "platform/base/Status.h"
#include "platform/methodlib/CGradientTable.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/win/Types.h"

#include <optional>
#include <string>

class CEventTable;
class CGenericDoc;
class CGenericFrame;

namespace hostapp {

// The kinds of timetable page the plug-in tells apart (the numbers of its
// GetLumoraM48PageTimetable, plugin/multidim/PageTimetableExport.h).
enum class PageTableKind {
    Gradient = 1,         // the pump's gradient timetable ("Gradient")
    Steps = 2,            // the step table ("1D Gradient"), step k at time k - 1
    SamplingGradient = 3, // the sampling method's gradient ("1D Sampling Gradient")
    SecondDimension = 4,  // a second-dimension table (%E in A, %F in B)
};

// What a timetable page holds now: its working copy of the table, not yet
// stored, its kind and its table number (n for 2D-n, 0 for the others).
struct PageTimetable {
    PageTableKind kind = PageTableKind::Gradient;
    int tableNumber = 0;
    CGradientTable rows;
};

class PluginLibrary {
public:
    PluginLibrary() = default;
    ~PluginLibrary(); // the library stays loaded until the process ends
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads the plug-in: the file named by LUMORA_PLUGIN when set, else
    // liblumora_m48.so beside the running program.
    base::Status Load();
    bool IsLoaded() const { return m_handle != nullptr; }

    const afx::CRuntimeClass* GetDocumentClass() const;
    // Null while the plug-in has no such view.
    const afx::CRuntimeClass* GetPumpViewClass() const;
    // Once the views exist: the plug-in may append views of its own to the
    // frame's view list. Nothing when it exports no such function.
    void UpdateViewsList(CGenericFrame& frame) const;
    // The flat timetables a comprehensive method expands into (first and
    // second dimension, valve events) and its run time in minutes, as the
    // plug-in makes them. False, leaving the outputs alone, when the
    // plug-in is not loaded, exports no expansion or cannot expand the
    // method.
    bool ExpandMethod(const CLumoraM48Method& method, CGradientTable& firstDim,
                      CGradientTable& secondDim, CEventTable& events, float& runTime) const;

    // The working timetable of the page whose window this is; nullopt when
    // it is no timetable page (or has no window yet), the plug-in is not
    // loaded or exports no such function.
    std::optional<PageTimetable> GetPageTimetable(win::HWND page) const;
    // The method of the page's document as the person has it now: as
    // stored, with the working copy of the active page of the page's view
    // put into it, as a save would store it. nullopt when the window is no
    // page of a method view, the plug-in is not loaded or exports no such
    // function.
    std::optional<CLumoraM48Method> GetWorkingMethod(win::HWND page) const;
    // The method the document holds, as the plug-in's method data object
    // keeps it; null for a document of another kind or when the plug-in
    // exports no such function. The method stays the document's.
    CLumoraM48Method* DocumentMethod(CGenericDoc& document) const;
    // Makes the document a new method of the method-type prompt's choice
    // (0 Single Dimension, 1 Custom Two Dimension, 2 Step, 3 Sampling)
    // without asking anybody; false when the plug-in cannot.
    bool NewDocumentOfType(CGenericDoc& document, int choice) const;
    // Shows the plug-in's method-type prompt with the choice proposed: the
    // person's choice, nullopt when the person cancelled it; a failure when
    // the plug-in has no prompt.
    base::Result<std::optional<int>> AskMethodType(int proposed) const;

    static std::string DefaultPath();

private:
    using ClassGetter = const afx::CRuntimeClass* (*)();
    ClassGetter Getter(const char* name) const;
    void* Symbol(const char* name) const;

    void* m_handle = nullptr;
};

} // namespace hostapp
