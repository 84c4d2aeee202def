/*
 * Checks the gradient plots at three levels: the profiles computed from a method, the SVG and PNG
 * pictures exported from them, and the plot command and widget built on top. The fixture prepares
 * one two-step method and its profiles in SetUp, and the tests that use it compare their output
 * against that shared set. Pictures are judged by reading them back from a scratch folder: an SVG
 * by its polylines, a PNG by its size. The widget tests build their own small tables and need a
 * running Qt application.
 */
#include "editor/plot/PlotCommand.h"
#include "editor/plot/ProfileExport.h"
#include "editor/plot/ProfilePainter.h"
#include "editor/plot/ProfilePlotWidget.h"

#include "tests/support/GradientEntries.h"
#include "tests/support/MultiDimMethods.h"
#include "tests/support/Scratch.h"

#include "platform/archive/CArchiveS.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/storage/Registry.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using plot::Profile;
using testsupport::GradientEntry;
using testsupport::GradientTableOf;

// Stores the method into a memory archive and writes the archive's bytes to the scratch folder, so
// the command under test reads a real method file. Returns the full path.
std::string WriteMethod(const testsupport::ScratchDir& dir, const CLumoraM48Method& method,
                        const std::string& name) {
    CArchiveS archive;
    // An ASSERT would not compile here, because it returns without a value. A failed store is
    // reported, and the function still goes on to write what the buffer holds.
    EXPECT_TRUE(method.Store(archive));
    const std::vector<std::uint8_t>& bytes = archive.GetBuffer();
    const std::string path = dir.File(name);
    testsupport::WriteBytes(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

// The polylines of an SVG with the stroke colour of the group around each.
struct SvgLine {
    std::string stroke;
    // Counted from the commas of the points attribute, one for each x,y pair.
    std::size_t points = 0;
};
std::vector<SvgLine> SvgLines(const std::string& svg) {
    // Matches a group whose opening tag is followed by a polyline with nothing but white space
    // between them. The colour must be six lower-case hex digits, the form Hex returns. The raw
    // string has its own delimiter because the pattern itself contains a bracket followed by a
    // quote.
    static const std::regex line(
        R"re(<g [^>]*stroke="(#[0-9a-f]{6})"[^>]*>\s*<polyline [^>]*points="([^"]*)")re");
    std::vector<SvgLine> lines;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
         ++it) {
        // For points="0,5 10,5 10,8" the count of commas is 3, so the line has three points. This
        // holds while a comma stands only inside a pair and a space between pairs.
        const std::string points = (*it)[2];
        lines.push_back(
            {(*it)[1], static_cast<std::size_t>(std::count(points.begin(), points.end(), ','))});
    }
    return lines;
}

// QColor::name() gives "#rrggbb" in lower case without alpha, so the result compares directly with
// SvgLine::stroke.
std::string Hex(plot::Channel channel) {
    return plot::ChannelColour(channel).name().toStdString();
}

class PlotExportTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a filled
    // profile list. The registry value is written before MethodProfiles is called, so it is in
    // place when the profiles are made.
    void SetUp() override {
        testsupport::MakeTwoStepMethod(method);
        ASSERT_TRUE(registry
                        .Write("Inlets\\InletKernel\\LumoraM48Control\\Configuration\\"
                               "Auxiliary Valve 2 Present",
                               std::int32_t{1})
                        .IsOk());
        base::Result<std::vector<plot::Profile>> made = plot::MethodProfiles(method);
        ASSERT_TRUE(made.IsOk()) << made.Message();
        profiles = std::move(made).Value();
    }

    // Declared first, so it is built before the registry and the method and removed after them.
    testsupport::ScratchRoot root;
    storage::Registry registry;
    CLumoraM48Method method;
    std::vector<Profile> profiles;
};

TEST_F(PlotExportTest, AComprehensiveMethodDrawsItsTablesAndItsExpandedRun) {
    std::vector<std::string> titles;
    for (const Profile& profile : profiles) {
        titles.push_back(profile.title);
    }
    // Compares number and order as well as names. The legend test depends on the order: it takes
    // profiles.back() as the expanded run.
    EXPECT_EQ(titles, (std::vector<std::string>{"1D Gradient", "2D-1", "Expanded run"}));
}

// Every legend, at every width a plot beside a page may get, at scale 1
// and 2: each series named in full or by its short name (never cut), each
// text as wide as the painter measures it, inside its row and clear of
// every other text and swatch.
TEST_F(PlotExportTest, LegendsAreNeverCutAtAnyWidthAtScaleOneAndTwo) {
    std::vector<plot::Pane> panes;
    for (const Profile& profile : profiles) {
        panes.insert(panes.end(), profile.panes.begin(), profile.panes.end());
    }
    // A copy of the expanded run's first pane with much longer labels, which puts the narrow
    // widths under pressure. A label "B" would become "B (Acetonitrile with 0.1 % formic acid)",
    // whose short name is again "B".
    plot::Pane named = profiles.back().panes.front();
    for (plot::Series& series : named.series) {
        series.label += " (Acetonitrile with 0.1 % formic acid)";
    }
    panes.push_back(named);
    for (const qreal ratio : {1.0, 2.0}) {
        // The painter works in logical units: at ratio 2 the image has 2400 x 400 device pixels
        // but is still 1200 x 200 to the layout. Its pixels are not read; it only gives the
        // painter a device to measure text on.
        QImage device(QSize(1200, 200) * ratio, QImage::Format_RGB32);
        device.setDevicePixelRatio(ratio);
        QPainter painter(&device);
        // Both ends take off the same 156: the upper one is 1200 - 156 = 1044, where 1200 is the
        // page width the PNG test expects. The step of 37 samples the range and need not land on
        // 1044 itself.
        for (int width = plot::kMinimumPlotWidth - 156; width <= 1044; width += 37) {
            for (const plot::Pane& pane : panes) {
                const plot::LegendLayout layout = plot::LayOutLegend(painter, width, pane);
                const std::string where = pane.title + " at " + std::to_string(width) + " x" +
                                          std::to_string(static_cast<int>(ratio));
                std::vector<QRectF> taken;
                std::size_t labels = 0;
                for (const plot::LegendEntry& entry : layout.entries) {
                    QRectF area = entry.textRect;
                    // A negative index marks a text that belongs to no series. It has no label to
                    // compare and no swatch, but must still fit and keep clear of the others.
                    if (entry.series >= 0) {
                        const std::string& label =
                            pane.series[static_cast<std::size_t>(entry.series)].label;
                        const std::string text = entry.text.toStdString();
                        // rfind with position 0 tests for a prefix. For "B (Acetonitrile)" both
                        // the whole label and "B" pass, while a cut "B (Aceto" fails because " ("
                        // does not follow it.
                        EXPECT_TRUE(text == label || label.rfind(text + " (", 0) == 0)
                            << where << ": " << text;
                        // The count so far doubles as the index expected next, so series must come
                        // in order without gaps or repeats. The comparison of labels with the
                        // series count after the loop then shows that none is missing at the end.
                        EXPECT_EQ(entry.series, static_cast<int>(labels)) << where;
                        ++labels;
                        // The swatch lies to the left of its text, so the area checked grows by
                        // 32: a text starting at 40 takes up the row from 8, and one starting at
                        // 30 would reach -2 and fail.
                        area.setLeft(area.left() - 32.0); // the swatch
                    }
                    EXPECT_GE(area.left(), 0.0) << where;
                    EXPECT_LE(area.right(), width + 1e-6)
                        << where << ": " << entry.text.toStdString();
                    EXPECT_LE(area.bottom(), layout.rows * plot::kLegendHeight + 1e-6) << where;
                    for (const QRectF& other : taken) {
                        // Each area is compared with those before it, which covers every pair
                        // once. Areas that merely share an edge do not count as intersecting.
                        EXPECT_FALSE(area.intersects(other))
                            << where << ": " << entry.text.toStdString();
                    }
                    taken.push_back(area);
                }
                EXPECT_EQ(labels, pane.series.size()) << where;
            }
        }
    }
}

TEST_F(PlotExportTest, TheSvgHoldsEverySeriesAsAPolylineInItsChannelsColour) {
    const std::string path = root.File("run.svg");
    const base::Status written = plot::ExportProfiles(profiles, path);
    ASSERT_TRUE(written.IsOk()) << written.Message();
    const std::string svg = testsupport::ReadBytes(path);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Expanded run"), std::string::npos);
    EXPECT_NE(svg.find("Second dimension (Lumora P84)"), std::string::npos);
    const std::vector<SvgLine> lines = SvgLines(svg);
    for (const Profile& profile : profiles) {
        for (const plot::Pane& pane : profile.panes) {
            for (const plot::Series& series : pane.series) {
                // A series is found by its colour and its number of points together, so a line
                // drawn with points left out does not match.
                const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const SvgLine& l) {
                    return l.stroke == Hex(series.channel) && l.points == series.points.size();
                });
                EXPECT_TRUE(drawn) << profile.title << ": " << series.label << " with "
                                   << series.points.size() << " points";
            }
        }
    }
}

TEST_F(PlotExportTest, ThePngHasThePageSizeOfItsProfiles) {
    const std::string path = root.File("run.png");
    const base::Status written = plot::ExportProfiles(profiles, path);
    ASSERT_TRUE(written.IsOk()) << written.Message();
    QImage image;
    // Naming the format makes the load fail if the file holds another kind of image under a .png
    // name.
    ASSERT_TRUE(image.load(QString::fromStdString(path), "PNG"));
    EXPECT_EQ(image.size(), plot::PageSize(profiles));
    EXPECT_EQ(image.width(), 1200);
    EXPECT_GT(image.height(), 900); // three profiles, the expanded run with two panes
}

TEST_F(PlotExportTest, APictureThatCannotBeWrittenIsRefusedAndLeavesNoFile) {
    struct Case {
        std::string name;
        std::string reason;
    };
    // The second case has a valid ending but a folder that does not exist, so it gets past the
    // check of the name and fails on writing.
    const std::vector<Case> cases{
        {"run.jpg", "must end in .svg or .png"},
        {"missing/run.png", "cannot write"},
        {"run", "must end in .svg or .png"},
    };
    for (const Case& c : cases) {
        const base::Status written = plot::ExportProfiles(profiles, root.File(c.name));
        EXPECT_FALSE(written.IsOk()) << c.name;
        EXPECT_NE(written.Message().find(c.reason), std::string::npos) << written.Message();
        EXPECT_FALSE(std::filesystem::exists(root.File(c.name))) << c.name;
    }
    // The name is acceptable here; it is the empty list of profiles that must be refused.
    EXPECT_FALSE(plot::ExportProfiles({}, root.File("empty.png")).IsOk());
}

// The command as a person types it: its exit code and what it leaves.
int RunPlot(std::vector<std::string> args) {
    // The program name goes in before any pointer is taken, since inserting can move the strings.
    // The list is held by value, so the pointers stay good during the call, and the closing null
    // is left out of the count as in a real main.
    args.insert(args.begin(), "plot");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return plot::RunPlotCommand(static_cast<int>(args.size()), argv.data());
}

// Gives the output option after the file and before it, in its short and long form. The PNG must
// have the page size of the fixture's profiles, which ties the method read from disk to the one in
// memory.
TEST_F(PlotExportTest, ThePlotCommandWritesThePictureOfAMethodFile) {
    const std::string file = WriteMethod(root, method, "Step.l48");
    const std::string svg = root.File("step.svg");
    EXPECT_EQ(RunPlot({file, "-o", svg}), 0);
    EXPECT_EQ(SvgLines(testsupport::ReadBytes(svg)).empty(), false);
    const std::string png = root.File("step.png");
    EXPECT_EQ(RunPlot({"--output", png, file}), 0);
    EXPECT_TRUE(QImage(QString::fromStdString(png)).size() == plot::PageSize(profiles));
}

TEST_F(PlotExportTest, ThePlotCommandRefusesWhatItCannotDoAndKeepsThePictureThere) {
    const std::string good = WriteMethod(root, method, "Step.l48");
    const std::string damaged = root.File("Damaged.l48");
    std::string bytes = testsupport::ReadBytes(good);
    // Changing one byte in the middle keeps the length, so the damage cannot be noticed from the
    // file size. The exclusive or with a non-zero value is certain to alter the byte.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5a);
    testsupport::WriteBytes(damaged, bytes);
    const std::string trailing = root.File("Trailing.l48");
    testsupport::WriteBytes(trailing, testsupport::ReadBytes(good) + "x");
    const std::string out = root.File("kept.png");
    // Not a real picture: any write to this path, even an emptied file, would show in the
    // comparison below.
    testsupport::WriteBytes(out, "the picture before");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // Code 2 stands for a command line that is not accepted: no file, no output, two files, an
    // output given twice or an unknown option. Code 1 stands for a well-formed command that fails
    // on its files, such as a missing input, a folder, damaged or extra bytes, or an unsupported
    // picture ending.
    const std::vector<Case> cases{
        {{}, 2},
        {{good}, 2},
        {{good, "-o"}, 2},
        {{good, good, "-o", out}, 2},
        {{good, "-o", out, "-o", out}, 2},
        {{good, "--colour", "-o", out}, 2},
        {{root.File("None.l48"), "-o", out}, 1},
        {{root.Path().string(), "-o", out}, 1},
        {{damaged, "-o", out}, 1},
        {{trailing, "-o", out}, 1},
        {{good, "-o", root.File("kept.gif")}, 1},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args) {
            line += arg + " ";
        }
        EXPECT_EQ(RunPlot(c.args), c.code) << line;
        EXPECT_EQ(testsupport::ReadBytes(out), "the picture before") << line;
    }
    EXPECT_EQ(RunPlot({"--help"}), 0);
}

TEST(ProfilePlotWidgetTest, AsksItsSourceAgainWhenTheTableChangesAndPaintsItsProfiles) {
    // The source captures the table and the counter by reference, so both are declared before the
    // widget and outlive it.
    CGradientTable table = GradientTableOf({GradientEntry(0.0f, 0.0f)});
    int asked = 0;
    plot::ProfilePlotWidget widget;
    widget.SetSource([&] {
        ++asked;
        return std::vector<Profile>{plot::GradientTableProfile(table, {}, "Gradient")};
    });
    ASSERT_EQ(widget.GetProfiles().size(), 1u);
    EXPECT_EQ(asked, 1);
    // A burst of changes: asked once, when the profiles are next wanted.
    table.AddTableEntry(GradientEntry(10.0f, 100.0f, 1.0f, 6));
    widget.TableChanged();
    widget.TableChanged();
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(widget.GetProfiles().size(), 1u);
    EXPECT_EQ(asked, 2);
    // The new entry is at 10, and the profile is expected to run on past it to 10.5. The old
    // profile of a single entry at 0 would show a stale result.
    EXPECT_DOUBLE_EQ(widget.GetProfiles()[0].end, 10.5);
    widget.resize(640, 360);
    // grab() renders the widget without showing it, so the paint code runs here.
    const QImage shot = widget.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(640, 360));
}

// Beside a page of fixed size the plot takes the rest of the room, both
// ways, and keeps the least size at which it reads.
TEST(ProfilePlotWidgetTest, StretchesToTheRoomItGets) {
    QWidget window;
    // The layout belongs to the window and hands it the two widgets added below, so the window
    // deletes them although they are made without a parent.
    auto* layout = new QHBoxLayout(&window);
    // Without margins and spacing the plot's width is exactly the window's width less the page's
    // 400.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* page = new QWidget;
    page->setFixedSize(400, 300);
    auto* plotWidget = new plot::ProfilePlotWidget;
    plotWidget->SetProfiles(
        {plot::GradientTableProfile(GradientTableOf({GradientEntry(0.0f, 0.0f)}), {}, "Gradient")});
    layout->addWidget(page, 0, Qt::AlignTop);
    layout->addWidget(plotWidget);
    window.show();
    // The plot should get 600, then 1200, then 400, so the last size also checks that it shrinks
    // again. That step needs a least plot width of no more than 400, or the window could not
    // become so narrow.
    for (const QSize size : {QSize(1000, 600), QSize(1600, 1000), QSize(800, 300)}) {
        window.resize(size);
        // Lets the pending resize and layout events run before the sizes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(plotWidget->width(), size.width() - 400) << size.width();
        EXPECT_EQ(plotWidget->height(), size.height()) << size.width();
    }
    EXPECT_GE(window.minimumSizeHint().width(), 400 + plot::kMinimumPlotWidth);
    EXPECT_GE(plotWidget->sizeHint().width(), plot::kMinimumPlotWidth);
}

} // namespace
