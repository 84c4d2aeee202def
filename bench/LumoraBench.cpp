// The costs of the product beside their floors: each cost is measured with
// the work it cannot do without (its floor) in the same run, and the run
// ends with one line per cost, "NAME: COST vs FLOOR, ratio R (goal <= G)".
// Timings are printed, never asserted.
#include "plugin/bedlayout/CBedLayoutEdit.h"
#include "plugin/bedlayout/EnsureBedLayoutFiles.h"
#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "plugin/core/ConfigurationStore.h"
#include "plugin/multidim/CMDMethodExpander.h"
#include "plugin/synopsis/CSynopsisDisplay.h"

#include "tests/support/Scratch.h"

#include "host/app/HostSession.h"
#include "platform/afx/View.h"
#include "platform/base/AtomicFile.h"
#include "platform/hostlibs/document/CGenericDoc.h"
#include "platform/hostlibs/inletutil/InletMessages.h"
#include "platform/hostlibs/inletutil/InstrumentSettings.h"
#include "platform/hostlibs/status/CInletSystemStatus.h"
#include "platform/methodlib/CLumoraM48Method.h"
#include "platform/methodlib/CLumoraMultDimMethod.h"
#include "platform/storage/DataRoot.h"
#include "platform/win/MessageQueue.h"
#include "platform/win/SystemInfo.h"
#include "platform/win/UserInterface.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// One host for the whole run: the plug-in loads once, as in the host.
struct Host {
    // The order of the members matters: the root is made first and destroyed last, so the session
    // starts and ends with its folder in place, and out exists before the session that is given
    // it.
    testsupport::ScratchRoot root;
    std::ostringstream out;
    // Nobody answers: a box takes its default button.
    hostapp::HostSession session{out};
    Host() {
        // A session that does not start ends the whole program with exit code 1, so no figure is
        // printed for a host that is not there.
        if (const base::Status started = session.Start(); !started.IsOk()) {
            std::cerr << "lumora-bench: " << started.Message() << '\n';
            std::exit(1);
        }
        // BM_BedLayoutSave sets its time against the pauses that SleptMilliseconds counts, so
        // these must pass on the clock as well; otherwise the cost would stand beside time nobody
        // spent.
        win::SetRealSleep(true);
    }
};

// Built at the first call and shared by the later ones. Benchmarks call it before their timing
// loop, even where they leave the result unused, so that starting the session is not part of a
// figure.
Host& TheHost() {
    static Host host;
    return host;
}

std::string RootFile(const std::string& name) {
    return TheHost().root.File(name);
}

// The largest comprehensive method: 50 steps over 20 tables of 15 entries
// (or fewer steps over the same tables).
CLumoraM48Method LargestMethod(int stepCount = CMethodLimits::s_nMaxSteps) {
    CLumoraM48Method method;
    CLumoraMultDimMethod multiDim(LumoraM41MDMethodTypes::MD_COMPREHENSIVE_STEP);
    CGradientTable steps;
    // B and A add up to 100 at each step: step 0 has time 0, B 0 and A 100, and of 50 steps the
    // last has time 49, B 49 and A 51.
    for (int i = 0; i < stepCount; ++i) {
        CGradient step;
        step.SetTime(static_cast<float>(i));
        step.SetB(static_cast<float>(i));
        step.SetA(100.0f - static_cast<float>(i));
        steps.AddTableEntry(step);
    }
    multiDim.SetFirstDimGradient(steps);
    // Counts from 2 because table 1 is there already: 19 additions make the 20 tables that the
    // next loop fills by number.
    for (int t = 2; t <= CMethodLimits::s_nMaxSecDimTables; ++t) {
        multiDim.AddSecDimGradient();
    }
    for (int t = 1; t <= CMethodLimits::s_nMaxSecDimTables; ++t) {
        CGradientTable table;
        // Times go up by 0.5 and B by 5: the fifteenth entry (e = 14) has time 7, B 70 and A 30.
        for (int e = 0; e < CMethodLimits::s_nMaxSecDimEntries; ++e) {
            CGradient entry;
            entry.SetTime(static_cast<float>(e) * 0.5f);
            entry.SetB(static_cast<float>(e) * 5.0f);
            entry.SetA(100.0f - static_cast<float>(e) * 5.0f);
            table.AddTableEntry(entry);
        }
        multiDim.SetSecDimGradient(table, t);
    }
    for (int i = 0; i < stepCount; ++i) {
        // Steps count from 0 but tables from 1, and the steps go round the tables: step 0 takes
        // table 1, step 19 table 20, step 20 table 1 again and step 49 table 10.
        multiDim.SetRPIdentifier(i, 1 + i % CMethodLimits::s_nMaxSecDimTables);
        multiDim.SetSaltDivertTime(i, 0.25f);
    }
    method.SetMultiDimMethod(multiDim);
    return method;
}

// Stops the run when a step of its set-up fails: a figure measured on a
// broken set-up would mislead.
void Must(bool done, const std::string& what) {
    if (!done) {
        std::cerr << "lumora-bench: " << what << " failed\n";
        std::exit(1);
    }
}

void Must(const base::Status& status, const std::string& what) {
    // The message is added on failure only, and the other Must puts its own word behind it:
    // "lumora-bench: saving FILE: REASON failed".
    Must(status.IsOk(), what + (status.IsOk() ? std::string() : ": " + status.Message()));
}

// A saved comprehensive method: `steps` steps over the one second-dimension
// table a new method has, or (largest) the largest method.
std::string SavedMethod(int steps, bool largest = false) {
    Host& host = TheHost();
    // The name carries the step count and the kind, so "open-10.l48" and "open-50-largest.l48"
    // stay apart; the same arguments give the same name again.
    const std::string file =
        RootFile("open-" + std::to_string(steps) + (largest ? "-largest" : "") + ".l48");
    Must(host.session.NewMethod(hostapp::MethodType::Step, file), "a new method");
    // The views data is reached through the derived document type; a document of another type
    // gives null here and stops the run at the check below.
    auto* document = dynamic_cast<CLumoraM41ViewsDoc*>(host.session.GetDocument());
    Must(document != nullptr, "the method document");
    // With largest set, steps only serves the file name: the method then comes whole from
    // LargestMethod, with its default step count.
    CLumoraM48Method method = largest ? LargestMethod() : *document->GetViewsData()->GetMethod();
    if (!largest) {
        // The gradient and the table numbers are changed on a copy. They reach the document only
        // through SetMultiDimMethod and then SetMethod, so both have to come before the save.
        CLumoraMultDimMethod multiDim = *method.GetMultiDimMethod();
        CGradientTable table;
        for (int i = 0; i < steps; ++i) {
            CGradient step;
            step.SetTime(static_cast<float>(i));
            step.SetB(static_cast<float>(i));
            step.SetA(100.0f - static_cast<float>(i));
            table.AddTableEntry(step);
        }
        Must(multiDim.SetFirstDimGradient(table), "the step table");
        for (int i = 0; i < steps; ++i) {
            // The steps all share table 1, so the second dimension does not grow with the step
            // count and the files for 1, 10 and 50 steps can be compared.
            Must(multiDim.SetRPIdentifier(i, 1), "the step's table");
        }
        method.SetMultiDimMethod(multiDim);
    }
    document->GetViewsData()->SetMethod(method);
    Must(host.session.SaveMethod(), "saving " + file);
    host.session.CloseMethod();
    return file;
}

// Runs the host program with the arguments on the data root, its output
// discarded; stops the run when it fails.
void RunHost(const std::string& root, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {LUMORA_HOST_PROGRAM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only once words is complete, since adding a word could move the strings
    // and leave earlier pointers dangling. The environment below is built in the same two stages,
    // and both lists end with the null that posix_spawn needs.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    // The child gets its root here and an inherited LUMORA_ROOT is left out (12 is the length of
    // "LUMORA_ROOT="), so it sees a single value. This process keeps its own environment
    // unchanged.
    std::vector<std::string> environment = {"LUMORA_ROOT=" + root};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string_view(*entry).substr(0, 12) != "LUMORA_ROOT=") {
            environment.emplace_back(*entry);
        }
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 1 is standard output; standard error is still shared, so what the child reports
    // there stays visible.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The tests run left to right, so waitpid is called only for a child that was started. A child
    // ended by a signal fails WIFEXITED and stops the run just as a non-zero exit code does.
    Must(spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
             WEXITSTATUS(status) == 0,
         std::string(LUMORA_HOST_PROGRAM) + " " + arguments.front());
}

// First start: the host program creating a method on a fresh data root,
// which sets up the plates and racks, and on one already set up.
void FirstStart(benchmark::State& state, bool fresh) {
    Host& host = TheHost();
    // Numbers the folders, "fresh-0", "fresh-1" and so on: a root that was used once is already
    // set up and could not show a first start again.
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string root = RootFile((fresh ? "fresh-" : "set-up-") + std::to_string(n++));
        std::filesystem::create_directories(root);
        // This untimed run does the set-up, so the timed one below measures the same command
        // without it; the two benchmarks differ by the set-up's cost.
        if (!fresh) {
            RunHost(root, {"new", root + "/first.l48", "--type", "single"});
        }
        state.ResumeTiming();
        RunHost(root, {"new", root + "/m.l48", "--type", "single"});
    }
    (void)host;
}

void BM_FirstStartFresh(benchmark::State& state) {
    FirstStart(state, true);
}
void BM_FirstStartSetUp(benchmark::State& state) {
    FirstStart(state, false);
}

// The same in the process, with the plug-in loaded already: the set-up's
// own cost beside a new method's views.
void FirstStartInProcess(benchmark::State& state, bool fresh) {
    // Each turn points LUMORA_ROOT of this very process at its own folder. It is set back to the
    // host's root after the loop, because the benchmarks that follow share the process.
    Host& host = TheHost();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string root =
            RootFile((fresh ? "in-process-fresh-" : "in-process-set-up-") + std::to_string(n++));
        std::filesystem::create_directories(root);
        ::setenv("LUMORA_ROOT", root.c_str(), 1);
        if (!fresh) {
            Must(EnsureBedLayoutFiles().IsOk(), "the set-up of plates and racks");
        }
        // Closing the method is timed too. Both cases carry it alike, so it does not shift the
        // difference between them. Summary has no line for this pair; the figures show in the
        // console report only.
        state.ResumeTiming();
        Must(host.session.NewMethod(hostapp::MethodType::Single, root + "/m.l48"), "a new method");
        host.session.CloseMethod();
    }
    ::setenv("LUMORA_ROOT", host.root.Path().c_str(), 1);
}

void BM_FirstStartInProcessFresh(benchmark::State& state) {
    FirstStartInProcess(state, true);
}
void BM_FirstStartInProcessSetUp(benchmark::State& state) {
    FirstStartInProcess(state, false);
}

void BM_ConfigurationRead(benchmark::State& state) {
    TheHost();
    for (auto _ : state) {
        // Asks for a single setting through the configuration code; BM_RegistryFileRead gives the
        // floor, the plain reading of the registry file's bytes.
        benchmark::DoNotOptimize(GetLoopSize());
    }
}

void BM_RegistryFileRead(benchmark::State& state) {
    TheHost();
    benchmark::DoNotOptimize(GetLoopSize()); // the registry file exists now
    const std::filesystem::path file = storage::DataRoot() / "registry" / "machine.reg";
    for (auto _ : state) {
        auto bytes = base::ReadFileBytes(file);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_ExpansionAndSynopsis(benchmark::State& state) {
    TheHost();
    const CLumoraM48Method method = LargestMethod();
    const std::string path = RootFile("largest.l48");
    for (auto _ : state) {
        // A new display for each turn, so that nothing held by an earlier one can shorten the
        // work; the method itself is built before the loop and not timed.
        CSynopsisDisplay display;
        benchmark::DoNotOptimize(display.Build(path, method));
    }
}

// The same for 5 to 50 steps: the cost grows with the synopsis it writes
// (the fitted complexity is printed against its size in bytes).
void BM_ExpansionAndSynopsisBySteps(benchmark::State& state) {
    TheHost();
    const CLumoraM48Method method = LargestMethod(static_cast<int>(state.range(0)));
    const std::string path = RootFile("by-steps.l48");
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        CSynopsisDisplay display;
        benchmark::DoNotOptimize(display.Build(path, method));
        bytes = std::filesystem::file_size(display.GetFileName());
    }
    // The N of the fit is the size of the synopsis last written, not the step count, so the linear
    // fit tells the time per byte.
    state.SetComplexityN(static_cast<std::int64_t>(bytes));
}

void BM_SynopsisBytesWrite(benchmark::State& state) {
    TheHost();
    CSynopsisDisplay display;
    const std::string path = RootFile("largest.l48");
    // Builds the synopsis once from the same method and path as BM_ExpansionAndSynopsis and keeps
    // its bytes in memory, which leaves opening, writing and closing for the loop.
    Must(display.Build(path, LargestMethod()), "the synopsis");
    std::ifstream in(display.GetFileName(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string content = bytes.str();
    const std::string target = RootFile("synopsis-floor.txt");
    for (auto _ : state) {
        std::FILE* file = std::fopen(target.c_str(), "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }
}

// Opening in the process: the method document reads the file.
void OpenMethod(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        // Made and destroyed within the loop: each opening starts from an empty document, and both
        // ends of its life belong to the cost.
        CLumoraM41ViewsDoc document;
        benchmark::DoNotOptimize(document.OnOpenDocument(file));
    }
}

void OpenReadClose(benchmark::State& state, const std::string& file) {
    for (auto _ : state) {
        auto bytes = base::ReadFileBytes(file);
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_OpenMethod(benchmark::State& state) {
    // SavedMethod runs as an argument, before the loop begins, so making the file is not timed.
    // The range value is the number of steps.
    OpenMethod(state, SavedMethod(static_cast<int>(state.range(0))));
}
void BM_OpenReadClose(benchmark::State& state) {
    OpenReadClose(state, SavedMethod(static_cast<int>(state.range(0))));
}
// Beside them, the largest method (20 tables of 15 entries as well).
void BM_OpenLargestMethod(benchmark::State& state) {
    OpenMethod(state, SavedMethod(CMethodLimits::s_nMaxSteps, true));
}
void BM_OpenReadCloseLargest(benchmark::State& state) {
    OpenReadClose(state, SavedMethod(CMethodLimits::s_nMaxSteps, true));
}

void BM_BedLayoutSave(benchmark::State& state) {
    TheHost();
    Must(EnsureBedLayoutFiles().IsOk(), "the set-up of plates and racks");
    std::uint64_t slept = 0;
    for (auto _ : state) {
        CBedLayoutEdit edit;
        edit.LoadBedLayoutDB();
        // SleptMilliseconds is a running total, so the difference around the save gives the pauses
        // of the save alone, without those of loading.
        const std::uint64_t before = win::SleptMilliseconds();
        benchmark::DoNotOptimize(edit.SaveBedLayoutDB(edit.GetBedLayoutDB()));
        slept += win::SleptMilliseconds() - before;
    }
    // The mean pause of one iteration: 10 iterations that slept 4000 ms together give 400.
    // ReportRuns finds this counter by its name and makes it the floor of the save.
    state.counters["pauses_ms"] =
        benchmark::Counter(static_cast<double>(slept) / static_cast<double>(state.iterations()));
}

void BM_StatusRefresh(benchmark::State& state) {
    Host& host = TheHost();
    Must(host.session.NewMethod(hostapp::MethodType::Single, RootFile("status.l48")),
         "a new method");
    afx::CView* view = host.session.GetView(hostapp::ViewKind::Status);
    CInletSystemStatus status;
    status.SetRunning(1);
    for (auto _ : state) {
        // The run time moves on before each message, so a refresh has a changed value to show. The
        // message carries only the address of status, which therefore lives outside the loop.
        status.SetRunTime(status.GetRunTime() + 0.01f);
        win::SendMessage(view->m_hWnd, WM_INLETKERNEL_SYSTEMSTATUS, 0,
                         reinterpret_cast<win::LPARAM>(&status));
    }
    host.session.CloseMethod();
}

// The configuration a refresh reads: the oven's make, the autosampler's
// temperature control, the second pump's flow.
void BM_StatusConfigurationReads(benchmark::State& state) {
    TheHost();
    std::string make;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RegGetInstrumentMake("OVEN", make));
        benchmark::DoNotOptimize(GetHasTempControlledAutosampler());
        benchmark::DoNotOptimize(IsP84FlowPrimary());
    }
}

void BM_MethodSave(benchmark::State& state) {
    Host& host = TheHost();
    const std::string file = RootFile("save.l48");
    Must(host.session.NewMethod(hostapp::MethodType::Step, file), "a new method");
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.session.SaveMethod());
    }
    host.session.CloseMethod();
}

void BM_RawAtomicWriteWithBackup(benchmark::State& state) {
    TheHost();
    const std::string file = RootFile("save.l48");
    // The content is the file BM_MethodSave leaves behind, so that benchmark has to run first;
    // with nothing to read, the content would be empty. Two whole writes, backup and file, are the
    // floor of one save.
    const auto bytes = base::ReadFileBytes(file);
    const std::string content = bytes.IsOk() && bytes.Value() ? *bytes.Value() : std::string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(base::WriteFileAtomically(file + ".raw.bak", content));
        benchmark::DoNotOptimize(base::WriteFileAtomically(file + ".raw", content));
    }
}

// The short costs run five times each and count by their median, so that
// one disturbed run does not make the figure.
void Repeated(benchmark::internal::Benchmark* benchmark) {
    // The median is the third of the five sorted times: 10, 11, 11, 12 and 40 count as 11, where
    // the mean would be 16.8. These settings also lengthen the reported names, which PlainName
    // undoes.
    benchmark->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2);
}

// With a fixed count the library calls the function once, without trial runs that would start the
// folder numbers at 0 again. The count also becomes part of the name, "/iterations:20", by which
// Summary looks the figure up.
BENCHMARK(BM_FirstStartFresh)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstStartSetUp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstStartInProcessFresh)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstStartInProcessSetUp)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ConfigurationRead)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_RegistryFileRead)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_ExpansionAndSynopsis)->Unit(benchmark::kMillisecond);
// DenseRange gives 5, 20, 35 and 50 steps.
BENCHMARK(BM_ExpansionAndSynopsisBySteps)
    ->DenseRange(5, 50, 15)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SynopsisBytesWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMethod)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_OpenReadClose)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(Repeated);
BENCHMARK(BM_OpenLargestMethod)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenReadCloseLargest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BedLayoutSave)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StatusRefresh)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_StatusConfigurationReads)->Unit(benchmark::kMicrosecond)->Apply(Repeated);
BENCHMARK(BM_MethodSave)->Unit(benchmark::kMillisecond)->Apply(Repeated);
// Stands after BM_MethodSave because benchmarks run in the order of registration and this one
// reads the file saved there.
BENCHMARK(BM_RawAtomicWriteWithBackup)->Unit(benchmark::kMillisecond)->Apply(Repeated);

// Keeps every run's time, to set each cost beside its floor at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A repeated cost counts by its median, under its plain name.
            std::string name = run.benchmark_name();
            // Repeated costs arrive as aggregates only, of which the median is kept; the fit of a
            // complexity is an aggregate too and is passed over here.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name != "median") {
                    continue;
                }
                name = PlainName(run.run_name.str());
            }
            // Turns the time into seconds, whatever unit the benchmark reports in, so that cost
            // and floor can be divided: 2.5 ms over a multiplier of 1000 gives 0.0025.
            m_seconds[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (const auto pauses = run.counters.find("pauses_ms"); pauses != run.counters.end()) {
                m_seconds["pauses"] = pauses->second.value / 1000.0;
            }
        }
    }
    void Summary() const {
        struct Line {
            const char* name;
            const char* cost;
            const char* floor;
            double goal;
        };
        // Cost and floor must match the keys of m_seconds to the letter. After a change of an
        // iteration count or an argument in the registrations, the old name here would only print
        // "not measured".
        const Line lines[] = {
            {"first start", "BM_FirstStartFresh/iterations:20", "BM_FirstStartSetUp/iterations:20",
             3.0},
            {"configuration read", "BM_ConfigurationRead", "BM_RegistryFileRead", 2.0},
            {"expansion and synopsis", "BM_ExpansionAndSynopsis", "BM_SynopsisBytesWrite", 30.0},
            {"open method, 1 step", "BM_OpenMethod/1", "BM_OpenReadClose/1", 3.0},
            {"open method, 10 steps", "BM_OpenMethod/10", "BM_OpenReadClose/10", 3.0},
            {"open method, 50 steps", "BM_OpenMethod/50", "BM_OpenReadClose/50", 3.0},
            {"bed layout save", "BM_BedLayoutSave/iterations:10", "pauses", 1.2},
            {"status refresh", "BM_StatusRefresh", "BM_StatusConfigurationReads", 1.5},
            {"method save", "BM_MethodSave", "BM_RawAtomicWriteWithBackup", 1.5},
        };
        std::printf("\nsummary\n");
        for (const Line& line : lines) {
            const auto cost = m_seconds.find(line.cost);
            const auto floor = m_seconds.find(line.floor);
            // Covers a run with a filter that left one of the two out, and a floor of zero, by
            // which the ratio could not be divided.
            if (cost == m_seconds.end() || floor == m_seconds.end() || floor->second <= 0.0) {
                std::printf("%s: not measured\n", line.name);
                continue;
            }
            std::printf("%s: %s vs %s, ratio %.2f (goal <= %.1f)\n", line.name,
                        Seconds(cost->second).c_str(), Seconds(floor->second).c_str(),
                        cost->second / floor->second, line.goal);
        }
    }

private:
    // The name without the repetition's settings ("/min_time:0.200",
    // "/repeats:5").
    static std::string PlainName(const std::string& name) {
        // Splits at the slashes and joins the parts that are kept:
        // "BM_OpenMethod/10/min_time:0.200/repeats:5" becomes "BM_OpenMethod/10".
        std::string plain;
        std::size_t at = 0;
        while (at <= name.size()) {
            // Without a further slash, find gives npos and min makes it the end of the name; the
            // next start then lies past the end and the loop stops.
            const std::size_t slash = std::min(name.find('/', at), name.size());
            const std::string part = name.substr(at, slash - at);
            if (part.rfind("min_time:", 0) != 0 && part.rfind("repeats:", 0) != 0) {
                plain += (plain.empty() ? "" : "/") + part;
            }
            at = slash + 1;
        }
        return plain;
    }
    static std::string Seconds(double seconds) {
        char text[32];
        // 0.0025 is written as "2.500 ms" and 0.00025 as "250.00 us".
        if (seconds >= 1e-3) {
            std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
        } else {
            std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
        }
        return text;
    }
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    // lumora-bench --largest-method FILE: writes the largest method, as the
    // open benchmarks read it, for the editor's start-up (bench/EditorStartup.sh).
    if (argc == 3 && std::string_view(argv[1]) == "--largest-method") {
        std::error_code error;
        std::filesystem::copy_file(SavedMethod(CMethodLimits::s_nMaxSteps, true), argv[2],
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::cerr << "lumora-bench: " << argv[2] << ": " << error.message() << '\n';
            return 1;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Summary();
    benchmark::Shutdown();
    return 0;
}
