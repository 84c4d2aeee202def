// The bed layout sheet as the command menu's "Bed Layout" runs it, driven
// as a person would: its two pages, the layout and current layout lists,
// the add, delete and rename buttons, the rack drawing and the plate
// dialog, and what is stored after OK and after Cancel.
#include "plugin/bedlayout/BedLayoutDlg.h"
#include "plugin/bedlayout/BedLayoutEdit.h"
#include "plugin/bedlayout/BedLayoutResource.h"
#include "plugin/bedlayout/BedLayoutSelect.h"
#include "plugin/bedlayout/CBedLayout.h"
#include "plugin/bedlayout/EnsureBedLayoutFiles.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/commands/CLumoraM48Menu.h"
#include "tests/plugin/bedlayout/PlateTestSupport.h"
#include "tests/support/ExpectAllDone.h"
#include "tests/support/HostWindow.h"

#include "platform/base/AtomicFile.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/Window.h"
#include "platform/win/controls/Button.h"
#include "platform/win/controls/ToolTip.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using bedlayouttest::CurrentBed;
using bedlayouttest::LoadDatabase;
using bedlayouttest::MakeLayout;
using bedlayouttest::Outcome;
using simuser::SimulatedUser;
using testsupport::HostWindow;

const std::string kDefault = "Four Position 96 Well 700uL Plate";
const std::string kNoPlate = "No Plate";

// The rack drawing's label of a position.
std::string Position(int column, int row, const std::string& plate) {
    return CBedLayout::PositionCaption(column, row, plate);
}

class BedLayoutDialogsTest : public bedlayouttest::PlateStoreTest {
protected:
    void SetUp() override {
        win::SetRealSleep(false);
        // The standard plates and the default layout, then three more
        // layouts; the index is rebuilt so that it lists them by name.
        ASSERT_EQ(Outcome(EnsureBedLayoutFiles()), "");
        BedLayoutDB db;
        db.AddLayout(MakeLayout("Alpha", {"96 Well 2mL Plate", "24 Well 2mL Plate"}));
        db.AddLayout(MakeLayout("Beta", {"48 Well 2mL Plate*"}));
        db.AddLayout(MakeLayout("Gamma", {"384 Well 80uL Plate"}));
        bedlayouttest::SaveDatabase(db, 0);
        ASSERT_EQ(Outcome(EnsureBedLayoutFiles()), "");
        ASSERT_EQ(CurrentBed(), kDefault);
    }
    void TearDown() override {
        testsupport::ExpectAllDone(user);
        win::DestroyAllWindows();
        win::SetRealSleep(true);
    }

    // Runs the menu's "Bed Layout" with the person's work in the sheet and
    // delivers the posted messages, as the host's loop would.
    void RunBedLayout(SimulatedUser::ModalHandler work) {
        user.OnModal(std::move(work));
        EXPECT_TRUE(menu.Invoke(ID_LUMORA_BEDLAYOUT));
        queuedAfterRun = host.Queued();
        win::PumpMessages();
    }
    // The person's plate dialog: the choice (none: keep) and the login
    // check box (click it or not), then OK or Cancel.
    static SimulatedUser::ModalHandler PlateDialog(const std::string& choice, bool clickLogin,
                                                   bool ok = true) {
        return [=](SimulatedUser& u, win::HWND dialog) {
            EXPECT_EQ(win::GetWindowText(dialog), "Plate Position and Type");
            if (!choice.empty()) {
                u.Choose("Plates:", choice);
            }
            if (clickLogin) {
                u.Click("Pellion plate login");
            }
            u.Click(ok ? "OK" : "Cancel");
        };
    }

    SimulatedUser user;
    HostWindow host;
    CLumoraM48Menu menu;
    std::size_t queuedAfterRun = 0;
};

TEST_F(BedLayoutDialogsTest, TheSheetShowsTheLayoutsTheCurrentBedAndTheButtons) {
    const auto before = StoredFiles();
    const std::uint64_t slept = win::SleptMilliseconds();
    RunBedLayout([&](SimulatedUser& u, win::HWND sheet) {
        // "Current Layout:" was filled from the four stored layouts, with a
        // pause after each.
        EXPECT_EQ(win::SleptMilliseconds() - slept, 40u);
        EXPECT_EQ(win::GetWindowText(sheet), "Bed Layout");
        EXPECT_EQ(u.Tabs("tab:1"),
                  (std::vector<std::string>{"Select/Create Bed Layout", "Modify Bed Layout"}));
        EXPECT_FALSE(u.Exists("&Apply"));
        const std::vector<std::string> all{"Alpha", "Beta", kDefault, "Gamma"};
        EXPECT_EQ(u.Items("Bed Layouts:"), all);
        EXPECT_EQ(u.Items("Current Layout:"), all);
        // Both lists and the name field start on the current bed.
        EXPECT_EQ(u.Selection("Current Layout:"), kDefault);
        EXPECT_EQ(u.Selection("Bed Layouts:"), kDefault);
        EXPECT_EQ(u.Text("edit:1"), kDefault);

        // The three bitmap buttons with their pictures and tooltips.
        win::HWND tips;
        for (win::HWND w : win::GetDescendants(sheet)) {
            if (win::GetClassName(w) == win::kToolTipClass) {
                tips = w;
            }
        }
        const auto* tooltip = win::GetControlAs<win::ToolTip>(tips);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_TRUE(tooltip->IsActive());
        const std::map<std::string, std::string> tooltips{{"U", "Change name of selected layout"},
                                                          {"A", "New layout"},
                                                          {"D", "Remove selected layout"}};
        for (const auto& [caption, text] : tooltips) {
            const win::HWND button = u.Find(caption);
            EXPECT_EQ(tooltip->GetToolText(button).value_or(""), text) << caption;
            EXPECT_EQ(win::GetControlAs<win::Button>(button)->BitmapNames(),
                      (std::vector<std::string>{caption + "U", caption + "D", caption + "F",
                                                caption + "X"}));
        }

        // The edit page draws the selected layout.
        u.SelectTab("tab:1", "Modify Bed Layout");
        EXPECT_EQ(u.Text("#3011"), kDefault);
        EXPECT_EQ(u.Text("#3012"),
                  "Column 1: 96 Well 700uL Plate | Column 2: 96 Well 700uL Plate | "
                  "Column 3: 96 Well 700uL Plate | Column 4: 96 Well 700uL Plate");
        EXPECT_TRUE(u.Exists(Position(4, 1, "96 Well 700uL Plate")));
        EXPECT_FALSE(u.Exists(Position(5, 1, "96 Well 700uL Plate")));
        u.Click("Cancel");
    });
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(StoredFiles(), before);
    EXPECT_EQ(CurrentBed(), kDefault);
}

TEST_F(BedLayoutDialogsTest, TheEditPageFollowsTheSelectionAndSetsPlatesOfPositions) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Bed Layouts:", "Beta");
        EXPECT_EQ(u.Text("edit:1"), "Beta");
        u.SelectTab("tab:1", "Modify Bed Layout");
        EXPECT_EQ(u.Text("#3011"), "Beta");
        EXPECT_EQ(u.Text("#3012"), "Column 1: 48 Well 2mL Plate");

        u.SelectTab("tab:1", "Select/Create Bed Layout");
        u.Choose("Bed Layouts:", "Alpha");
        u.SelectTab("tab:1", "Modify Bed Layout");
        EXPECT_EQ(u.Text("#3011"), "Alpha");
        EXPECT_EQ(u.Text("#3012"), "Column 1: 96 Well 2mL Plate | Column 2: 24 Well 2mL Plate");

        // The plate dialog offers every plate and "No Plate", on the
        // position's plate, with its login flag.
        u.OnModal([](SimulatedUser& p, win::HWND) {
            EXPECT_EQ(p.Items("Plates:"),
                      (std::vector<std::string>{
                          "24 Well 1500uL Plate", "24 Well 2mL Plate", "384 Well 80uL Plate",
                          "48 Well 2mL Plate", "48 Well 500uL Plate", "96 Well 1mL Plate",
                          "96 Well 2mL Plate", "96 Well 300uL Plate", "96 Well 350uL Plate",
                          "96 Well 700uL Plate", "No Plate"}));
            EXPECT_EQ(p.Selection("Plates:"), "24 Well 2mL Plate");
            EXPECT_FALSE(p.IsChecked("Pellion plate login"));
            p.Choose("Plates:", "No Plate");
            p.Click("OK");
        });
        u.Click(Position(2, 1, "24 Well 2mL Plate"));
        EXPECT_EQ(u.Text("#3012"), "Column 1: 96 Well 2mL Plate | Column 2: No Plate Present");

        // Reopened on that position, "No Plate" is selected.
        u.OnModal([](SimulatedUser& p, win::HWND) {
            EXPECT_EQ(p.Selection("Plates:"), "No Plate");
            p.Click("Pellion plate login");
            p.Click("OK");
        });
        u.Click(Position(2, 1, "No Plate Present"));
        // Cancel in the plate dialog changes nothing.
        u.OnModal(PlateDialog("384 Well 80uL Plate", true, false));
        u.Click(Position(1, 1, "96 Well 2mL Plate"));
        u.OnModal(PlateDialog("", true));
        u.Click(Position(1, 1, "96 Well 2mL Plate"));
        EXPECT_EQ(u.Text("#3012"), "Column 1: 96 Well 2mL Plate | Column 2: No Plate Present");
        u.Click("OK");
    });
    EXPECT_EQ(queuedAfterRun, 1u);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(testsupport::ReadBytes(RackFile("Alpha")), "[Parameters]\n"
                                                         "Columns=2\n"
                                                         "Rows In Columns=1,1,\n"
                                                         "Column1=96 Well 2mL Plate,\n"
                                                         "Column2=No Plate Present,\n"
                                                         "Column3=\n"
                                                         "Column4=\n"
                                                         "Number Of Plates=4\n"
                                                         "PlateLogin1=P,\n"
                                                         "PlateLogin2=P,\n");
}

TEST_F(BedLayoutDialogsTest, AddingNumbersATakenNameAndCopiesTheSelectedLayout) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Bed Layouts:", "Beta");
        u.Click("A"); // "Beta" is taken: "Beta1"
        EXPECT_EQ(u.Selection("Bed Layouts:"), "Beta1");
        u.Choose("Bed Layouts:", "Beta");
        u.Click("A"); // "Beta" and "Beta1" are taken: "Beta2"
        EXPECT_EQ(u.Text("edit:1"), "Beta2");
        EXPECT_EQ(u.Selection("Bed Layouts:"), "Beta2");
        // "Current Layout:" took the list as it was before the add.
        EXPECT_EQ(u.Items("Current Layout:"),
                  (std::vector<std::string>{"Alpha", "Beta", "Beta1", kDefault, "Gamma"}));
        EXPECT_EQ(u.Selection("Current Layout:"), kDefault);

        // A new name copies the layout selected in the list.
        u.Choose("Bed Layouts:", "Gamma");
        u.Type("edit:1", "Delta");
        u.Click("A");
        EXPECT_EQ(u.Selection("Bed Layouts:"), "Delta");
        u.SelectTab("tab:1", "Modify Bed Layout");
        EXPECT_EQ(u.Text("#3012"), "Column 1: 384 Well 80uL Plate");
        u.SelectTab("tab:1", "Select/Create Bed Layout");

        // An empty name is refused.
        u.Type("edit:1", "");
        u.ExpectBox("A bed layout name cannot be empty.");
        u.Click("A");
        EXPECT_EQ(u.Items("Bed Layouts:"),
                  (std::vector<std::string>{"Alpha", "Beta", "Beta1", "Beta2", "Delta", kDefault,
                                            "Gamma"}));
        EXPECT_EQ(u.Selection("Bed Layouts:"), "Delta");
        u.Click("OK");
    });
    EXPECT_EQ(host.notices, 1);
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Alpha", {"96 Well 2mL Plate", "24 Well 2mL Plate"}));
    expected.AddLayout(MakeLayout("Beta", {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout(kDefault, std::vector<std::string>(4, "96 Well 700uL Plate")));
    expected.AddLayout(MakeLayout("Gamma", {"384 Well 80uL Plate"}));
    expected.AddLayout(MakeLayout("Beta1", {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout("Beta2", {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout("Delta", {"384 Well 80uL Plate"}));
    EXPECT_EQ(LoadDatabase(), expected);
    EXPECT_EQ(CurrentBed(), kDefault);
}

TEST_F(BedLayoutDialogsTest, DeletingSelectsTheNeighbourAndSparesTheCurrentBed) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        // The second of the list goes: the third is selected.
        u.Choose("Bed Layouts:", "Beta");
        u.ExpectBox("Do you wish to delete Beta");
        u.Click("D");
        EXPECT_EQ(u.Items("Bed Layouts:"), (std::vector<std::string>{"Alpha", kDefault, "Gamma"}));
        EXPECT_EQ(u.Selection("Bed Layouts:"), kDefault);
        EXPECT_EQ(u.Items("Current Layout:"), u.Items("Bed Layouts:"));
        EXPECT_EQ(u.Selection("Current Layout:"), kDefault);

        // Answering Cancel keeps the layout.
        u.Choose("Bed Layouts:", "Gamma");
        u.ExpectBox("Do you wish to delete Gamma", win::IDCANCEL);
        u.Click("D");
        EXPECT_EQ(u.Items("Bed Layouts:").size(), 3u);

        // The last of the list goes: the one before it is selected.
        u.ExpectBox("Do you wish to delete Gamma");
        u.Click("D");
        EXPECT_EQ(u.Selection("Bed Layouts:"), kDefault);
        EXPECT_EQ(u.Text("edit:1"), kDefault);

        // The stored current bed cannot be deleted, even named in other
        // letter case.
        u.Type("edit:1", "four position 96 well 700ul plate");
        u.ExpectBox("Do you wish to delete four position 96 well 700ul plate");
        u.ExpectBox(kDefault + " is the currently selected bed layout.\n\n Unable to delete "
                               "this layout.");
        u.Click("D");
        EXPECT_EQ(u.Items("Bed Layouts:"), (std::vector<std::string>{"Alpha", kDefault}));

        // Renamed, it is no longer the stored current bed; deleting "Alpha"
        // leaves it alone, and the last layout is never deleted.
        u.Choose("Bed Layouts:", kDefault);
        u.Type("edit:1", "Renamed");
        u.Click("U");
        u.Choose("Bed Layouts:", "Alpha");
        u.ExpectBox("Do you wish to delete Alpha");
        u.Click("D");
        EXPECT_EQ(u.Items("Bed Layouts:"), std::vector<std::string>{"Renamed"});
        u.ExpectBox("Do you wish to delete Renamed");
        u.Click("D");
        EXPECT_EQ(u.Items("Bed Layouts:"), std::vector<std::string>{"Renamed"});
        u.Click("OK");
    });
    EXPECT_EQ(host.notices, 1);
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Renamed", std::vector<std::string>(4, "96 Well 700uL Plate")));
    EXPECT_EQ(LoadDatabase(), expected);
    // The current bed named no stored layout any more: the first one.
    EXPECT_EQ(CurrentBed(), "Renamed");
    EXPECT_FALSE(std::filesystem::exists(RackFile("Alpha")));
    EXPECT_FALSE(std::filesystem::exists(RackFile(kDefault)));
}

TEST_F(BedLayoutDialogsTest, RenamingToATakenNameStoresOnlyTheFirstOfThem) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Bed Layouts:", "Gamma");
        u.Type("edit:1", "Alpha");
        u.Click("U");
        EXPECT_EQ(u.Items("Bed Layouts:"),
                  (std::vector<std::string>{"Alpha", "Alpha", "Beta", kDefault}));
        EXPECT_EQ(u.Text("edit:1"), "Alpha");
        u.Click("OK");
    });
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Alpha", {"96 Well 2mL Plate", "24 Well 2mL Plate"}));
    expected.AddLayout(MakeLayout("Beta", {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout(kDefault, std::vector<std::string>(4, "96 Well 700uL Plate")));
    EXPECT_EQ(LoadDatabase(), expected);
    EXPECT_FALSE(std::filesystem::exists(RackFile("Gamma")));
}

TEST_F(BedLayoutDialogsTest, AddAndRenameRefuseNamesTheRuleForbidsAndStoreAllowedOnesExactly) {
    const std::string rule = "A bed layout name ";
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", rule + "cannot be empty."},
        {std::string(201, 'n'), rule + "cannot be longer than 200 bytes."},
        {"..", rule + "cannot contain '..'."},
        {"up/down", rule + "cannot contain '/'."},
        {"back\\slash", rule + "cannot contain '\\'."},
        {"bell\a", rule + "cannot contain control characters."},
        {" Alpha", rule + "cannot begin or end with a blank."},
        {"Alpha ", rule + "cannot begin or end with a blank."},
        {"[Parameters]", rule + "cannot contain '['."},
        {"x]", rule + "cannot contain ']'."},
        {"Total=9", rule + "cannot contain '='."},
        {";note", rule + "cannot begin with ';'."},
    };
    // Fits the bound with the number an add puts after a taken name.
    const std::string longest(199, 'n');
    const std::string allowed = "Tray \xc2\xb5L  two ; x";
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Bed Layouts:", "Gamma");
        for (const auto& [name, message] : refused) {
            u.Type("edit:1", name);
            u.ExpectBox(message);
            u.Click("U");
            u.Type("edit:1", name);
            u.ExpectBox(message);
            u.Click("A");
            EXPECT_EQ(u.Items("Bed Layouts:"),
                      (std::vector<std::string>{"Alpha", "Beta", kDefault, "Gamma"}))
                << name;
        }
        // The bound itself is allowed; one more byte is not.
        u.Choose("Bed Layouts:", "Beta");
        u.Type("edit:1", longest);
        u.Click("A");
        u.Choose("Bed Layouts:", "Beta");
        u.Type("edit:1", longest);
        u.Click("A"); // taken: the number makes it 200 bytes
        u.Choose("Bed Layouts:", "Beta");
        u.Type("edit:1", longest + "1");
        u.ExpectBox(rule + "cannot be longer than 200 bytes.");
        u.Click("A"); // taken: with a "1" after it, 201 bytes
        u.Choose("Bed Layouts:", "Gamma");
        u.Type("edit:1", allowed);
        u.Click("U");
        EXPECT_EQ(u.Selection("Bed Layouts:"), allowed);
        u.Click("OK");
    });
    BedLayoutDB expected;
    expected.AddLayout(MakeLayout("Alpha", {"96 Well 2mL Plate", "24 Well 2mL Plate"}));
    expected.AddLayout(MakeLayout("Beta", {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout(kDefault, std::vector<std::string>(4, "96 Well 700uL Plate")));
    expected.AddLayout(MakeLayout(allowed, {"384 Well 80uL Plate"}));
    expected.AddLayout(MakeLayout(longest, {"48 Well 2mL Plate*"}));
    expected.AddLayout(MakeLayout(longest + "1", {"48 Well 2mL Plate*"}));
    EXPECT_EQ(LoadDatabase(), expected);
    EXPECT_TRUE(std::filesystem::exists(RackFile(allowed)));
    EXPECT_FALSE(std::filesystem::exists(RackFile("Gamma")));
}

TEST_F(BedLayoutDialogsTest, TheCurrentLayoutIsStoredAtOnceAndPutBackOnCancel) {
    // A stored layout whose first position holds no plate.
    WriteRack("Empty", "[Parameters]\nColumns=1\nRows In Columns=1,\nColumn1=,\n");
    ASSERT_EQ(Outcome(EnsureBedLayoutFiles()), "");
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Current Layout:", "Gamma");
        EXPECT_EQ(CurrentBed(), "Gamma");

        u.ExpectBox("Empty cannot be selected.\nReturning to previous selection.");
        u.Choose("Current Layout:", "Empty");
        EXPECT_EQ(u.Selection("Current Layout:"), "Gamma");
        EXPECT_EQ(CurrentBed(), "Gamma");

        // A layout added here is not stored yet, so it cannot be chosen.
        u.Choose("Bed Layouts:", "Gamma");
        u.Click("A");
        EXPECT_EQ(u.Text("edit:1"), "Gamma1");
        u.Click("U"); // refills "Current Layout:" from the list
        u.ExpectBox("Gamma1 cannot be selected.\nReturning to previous selection.");
        u.Choose("Current Layout:", "Gamma1");
        EXPECT_EQ(u.Selection("Current Layout:"), "Gamma");
        u.Click("Cancel");
    });
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(CurrentBed(), kDefault);
    EXPECT_FALSE(std::filesystem::exists(RackFile("Gamma1")));
}

TEST_F(BedLayoutDialogsTest, AChosenCurrentLayoutStaysAfterOk) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Current Layout:", "Beta");
        u.Click("OK");
    });
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(CurrentBed(), "Beta");
}

TEST_F(BedLayoutDialogsTest, ACurrentLayoutThatCannotBeStoredIsReportedAndTakenBack) {
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        base::FailNextAtomicWrite();
        u.ExpectBox("Failed to store current bed layout: Gamma");
        u.Choose("Current Layout:", "Gamma");
        EXPECT_EQ(u.Selection("Current Layout:"), kDefault);
        EXPECT_EQ(CurrentBed(), kDefault);
        u.Choose("Current Layout:", "Beta"); // the next one is stored
        EXPECT_EQ(CurrentBed(), "Beta");
        u.Click("Cancel");
    });
    EXPECT_EQ(user.Boxes().front().icon, win::MessageBoxIcon::Warning);
    EXPECT_EQ(CurrentBed(), kDefault);
}

TEST_F(BedLayoutDialogsTest, ASaveAfterOkThatFailsIsReported) {
    const auto before = StoredFiles();
    // The first file the save writes is the default layout's, which the
    // start-up check stored in a form the save writes anew; Delta's comes
    // after it.
    user.ExpectBox("Failed to save bed layout: " + kDefault);
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        u.Choose("Bed Layouts:", "Gamma");
        u.Type("edit:1", "Delta");
        u.Click("U");
        base::FailNextAtomicWrite();
        u.Click("OK");
    });
    EXPECT_EQ(StoredFiles(), before); // Gamma is kept, and Delta is not left behind
    EXPECT_EQ(user.Boxes().back().icon, win::MessageBoxIcon::Warning);
}

TEST_F(BedLayoutDialogsTest, AnIndexThatCannotBeRebuiltOnOpeningIsReported) {
    const std::string damaged = PlateIndexText() + std::string("\0", 1);
    WritePlateIndex(damaged);
    user.ExpectBox("Failed to write plate index: " + PlateIndexFile().string());
    RunBedLayout([&](SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Items("Current Layout:"),
                  (std::vector<std::string>{"Alpha", "Beta", kDefault, "Gamma"}));
        u.Click("Cancel");
    });
    EXPECT_EQ(PlateIndexText(), damaged);
}

TEST_F(BedLayoutDialogsTest, WithoutLayoutsTheSheetOffersNothingToChange) {
    BedLayoutDlg sheet("Bed Layout");
    sheet.SetApplyButton(false);
    EXPECT_EQ(sheet.Initialise(BedLayoutDB(), {"96 Well 700uL Plate"}), 1);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPage(0), sheet.GetSelectPage());
    EXPECT_EQ(sheet.GetPage(1), sheet.GetEditPage());
    user.OnModal([](SimulatedUser& u, win::HWND) {
        EXPECT_EQ(u.Items("Bed Layouts:"), std::vector<std::string>{});
        u.Type("edit:1", "New");
        u.Click("A"); // nothing to copy
        u.Click("U"); // nothing selected
        EXPECT_EQ(u.Items("Bed Layouts:"), std::vector<std::string>{});
        u.SelectTab("tab:1", "Modify Bed Layout");
        EXPECT_EQ(u.Text("#3011"), "Layout");
        EXPECT_EQ(u.Text("#3012"), "");
        u.Click("OK");
    });
    EXPECT_EQ(sheet.DoModal(), win::IDOK);
    BedLayoutDB out;
    out.AddLayout(MakeLayout("x", {"y"}));
    sheet.Status(out);
    EXPECT_EQ(out, BedLayoutDB());
    EXPECT_EQ(host.notices, 0);
}

TEST(BedLayoutRackDrawing, CountsAreBoundedAndPositionsOutsideAreRefused) {
    CBedLayout rack;
    rack.SetNumColumns(-3);
    EXPECT_EQ(rack.GetNumColumns(), 0);
    rack.SetNumColumns(32000);
    EXPECT_EQ(rack.GetNumColumns(), CBedLayout::s_nMaxColumns);
    rack.SetNumColumns(2);
    rack.SetNumRows(2, 3);
    rack.SetNumRows(3, 1); // no third column
    EXPECT_EQ(rack.GetNumRows(2), 3);
    EXPECT_EQ(rack.GetNumRows(3), 0);
    EXPECT_TRUE(rack.SetPositionName(2, 3, "P"));
    EXPECT_FALSE(rack.SetPositionName(1, 1, "Q")); // column 1 has no positions
    EXPECT_FALSE(rack.SetPositionName(2, 4, "Q"));
    EXPECT_EQ(rack.GetSummaryText(), "Column 1: - | Column 2: ; ; P");
    EXPECT_EQ(CBedLayout::PositionId(1, 1), IDC_BEDLAYOUT_POSITION_FIRST);
    EXPECT_EQ(CBedLayout::PositionId(CBedLayout::s_nMaxColumns, CBedLayout::s_nMaxRows),
              IDC_BEDLAYOUT_POSITION_LAST);
    EXPECT_EQ(CBedLayout::PositionId(0, 1), 0);
}

} // namespace
