// Crash consistency of the stores that replace files: a method save, a
// registry write, a bed layout save and the first-run set-up of plates and
// racks each fail at every step (create, write and flush, rename, directory
// flush) of each of their file writes in turn. Afterwards every file holds
// its bytes from before the operation or from after a clean run of it,
// never a part of either, none is lost, no temporary file is left, and the
// failure is reported.
//
// The fault seam fails the next atomic write. To reach the k-th write of an
// operation, the files its first k-1 writes produce are put in place with
// their new bytes beforehand: the stores do not rewrite a file whose bytes
// would not change, so the next write is the k-th.
#include "platform/base/AtomicFile.h"
#include "platform/storage/Registry.h"
#include "plugin/bedlayout/CBedLayoutEdit.h"
#include "plugin/bedlayout/EnsureBedLayoutFiles.h"
#include "plugin/bedlayout/LayoutIndexFile.h"
#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"
#include "tests/plugin/bedlayout/BedLayoutTestSupport.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // path below the root: bytes

const base::AtomicWriteStep s_steps[] = {
    base::AtomicWriteStep::Create,        base::AtomicWriteStep::Write,
    base::AtomicWriteStep::SyncFile,      base::AtomicWriteStep::Rename,
    base::AtomicWriteStep::SyncDirectory,
};

const char* StepName(base::AtomicWriteStep step) {
    switch (step) {
    case base::AtomicWriteStep::Create:
        return "create";
    case base::AtomicWriteStep::Write:
        return "write";
    case base::AtomicWriteStep::SyncFile:
        return "file flush";
    case base::AtomicWriteStep::Rename:
        return "rename";
    case base::AtomicWriteStep::SyncDirectory:
        return "directory flush";
    }
    return "?";
}

bool IsLock(const std::string& name) {
    return name.front() == '.' && name.size() > 5 && name.ends_with(".lock");
}

class CrashConsistencyTest : public ::testing::Test {
protected:
    // The operation: answers whether it reported success.
    using Operation = std::function<bool()>;

    // Every file below the data root but the lock sidecars.
    Files Snapshot() const {
        Files files;
        for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
            if (entry.is_regular_file() && !IsLock(entry.path().filename().string())) {
                files[fs::relative(entry.path(), root.Path()).string()] =
                    testsupport::ReadBytes(entry.path());
            }
        }
        return files;
    }

    void Restore(const Files& files) const {
        for (const auto& entry : fs::directory_iterator(root.Path())) {
            fs::remove_all(entry.path());
        }
        for (const auto& [path, bytes] : files) {
            testsupport::WriteBytes(root.Path() / path, bytes);
        }
    }

    // A clean run from `before`: the state it leaves, and the files it
    // writes in the order of their first write (as the kernel reports the
    // renames; file times are too coarse to order them). The directories
    // the stores write into are made beforehand so that they can be
    // watched.
    std::vector<std::string> CleanRun(const Files& before, const Operation& operation,
                                      Files& after) const {
        Restore(before);
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        std::map<int, fs::path> directories;
        for (const char* folder : {"", "Racks", "Plates", "registry"}) {
            const fs::path directory = root.Path() / folder;
            fs::create_directories(directory);
            directories[::inotify_add_watch(watch, directory.c_str(), IN_MOVED_TO)] =
                fs::relative(directory, root.Path());
        }
        EXPECT_TRUE(operation()) << "the clean run failed";
        after = Snapshot();

        std::vector<std::string> order;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                at += sizeof(inotify_event) + event->len;
                const std::string path =
                    (directories[event->wd] / event->name).lexically_normal().string();
                const auto old = before.find(path);
                const auto now = after.find(path);
                if (now != after.end() && (old == before.end() || old->second != now->second) &&
                    std::find(order.begin(), order.end(), path) == order.end()) {
                    order.push_back(path);
                }
            }
        }
        ::close(watch);
        return order;
    }

    // Fails each write of the operation from `before` at each step; with
    // reachLater false only the first write (for a store that writes its
    // files even when their bytes do not change).
    void FailEveryWrite(const Files& before, const Operation& operation, bool reachLater = true) {
        Files after;
        const std::vector<std::string> order = CleanRun(before, operation, after);
        ASSERT_FALSE(order.empty());
        Files start = before;
        for (std::size_t k = 0; k < order.size() && (reachLater || k == 0); ++k) {
            const std::string& failed = order[k];
            for (const base::AtomicWriteStep step : s_steps) {
                SCOPED_TRACE("write " + std::to_string(k + 1) + " (" + failed + ") fails at " +
                             StepName(step));
                Restore(start);
                base::FailNextAtomicWrite(step);
                EXPECT_FALSE(operation()) << "the failure was reported as success";
                CheckOldOrNew(start, after, failed, step);
            }
            start[failed] = after.at(failed);
        }
    }

    void CheckOldOrNew(const Files& start, const Files& after, const std::string& failed,
                       base::AtomicWriteStep step) const {
        const Files now = Snapshot();
        for (const auto& [path, bytes] : now) {
            EXPECT_EQ(path.find(".tmp-"), std::string::npos) << "left behind: " << path;
            const auto old = start.find(path);
            const auto fresh = after.find(path);
            const bool isOld = old != start.end() && old->second == bytes;
            const bool isNew = fresh != after.end() && fresh->second == bytes;
            EXPECT_TRUE(isOld || isNew) << path << " holds neither its old nor its new bytes:\n"
                                        << bytes;
        }
        for (const auto& [path, bytes] : start) {
            if (after.contains(path)) {
                EXPECT_TRUE(now.contains(path)) << "lost: " << path;
            }
        }
        // The write that failed before its rename changed nothing; after
        // the rename its new bytes are in place.
        const auto it = now.find(failed);
        if (step == base::AtomicWriteStep::SyncDirectory) {
            EXPECT_TRUE(it != now.end() && it->second == after.at(failed)) << failed;
        } else if (const auto old = start.find(failed); old != start.end()) {
            EXPECT_TRUE(it != now.end() && it->second == old->second) << failed;
        } else {
            EXPECT_TRUE(it == now.end()) << failed << " was written after all";
        }
    }

    testsupport::ScratchRoot root;
};

TEST_F(CrashConsistencyTest, RegistryWrite) {
    const std::string path = "Inlets\\InletKernel\\LumoraM48Control\\Configuration\\Loop Size";
    storage::Registry registry;
    ASSERT_TRUE(registry.Write(path, std::int32_t{50}).IsOk());
    ASSERT_TRUE(registry.Write(path + " Unit", std::string("uL")).IsOk());
    FailEveryWrite(Snapshot(), [&] { return registry.Write(path, std::int32_t{100}).IsOk(); });
    // A new value, and the registry's first file.
    FailEveryWrite(Snapshot(),
                   [&] { return registry.Write(path + " 2", std::string("x")).IsOk(); });
    FailEveryWrite({}, [&] { return registry.Write(path, std::int32_t{1}).IsOk(); });
}

TEST_F(CrashConsistencyTest, MethodSave) {
    const std::string file = root.File("method.l48");
    CLumoraM41ViewsDoc doc; // shown by no view, so nothing is asked
    doc.SetTitle("method.l48");
    doc.InitialiseDocumentData();
    CLumoraM48Method method = *doc.GetViewsData()->GetMethod();
    CAutosamplerWashM48 wash = method.GetAutosamplerWash();
    wash.SetWashCycles(3);
    method.SetAutosamplerWash(wash);
    doc.GetViewsData()->SetMethod(method);
    const auto save = [&] { return doc.OnSaveDocument(file); };
    ASSERT_TRUE(save()); // the document's first save settles what it stores

    // The first save writes the method file alone.
    FailEveryWrite({}, save);
    // A later one keeps the former file as the backup first: the store
    // writes the backup even when its bytes do not change, so only that
    // first write can be failed here.
    ASSERT_TRUE(save());
    fs::remove(file + ".bak");
    wash.SetWashCycles(5);
    method.SetAutosamplerWash(wash);
    doc.GetViewsData()->SetMethod(method);
    FailEveryWrite(Snapshot(), save, false);
}

class BedLayoutCrashTest : public CrashConsistencyTest {};

TEST_F(BedLayoutCrashTest, BedLayoutSave) {
    BedLayoutDB db;
    db.AddLayout(bedlayouttest::MakeLayout("One", {"96 Well 700uL Plate"}));
    db.AddLayout(bedlayouttest::MakeLayout("Two", {"48 Well 2mL Plate*", "24 Well 2mL Plate"}));
    db.AddLayout(bedlayouttest::MakeLayout("Three", {"384 Well 80uL Plate"}));
    ASSERT_EQ(bedlayouttest::SaveDatabase(db, 0), 1);
    ASSERT_EQ(WriteCurrentBed("Two"), 1);
    // The dialogs' result is the same whatever the load finds, so that each
    // run from a state part way through ends where the clean run ended: one
    // layout gains a column, one is renamed, one is added.
    BedLayoutDB edited;
    edited.AddLayout(
        bedlayouttest::MakeLayout("One", {"96 Well 700uL Plate", "24 Well 2mL Plate"}));
    edited.AddLayout(
        bedlayouttest::MakeLayout("Renamed", {"48 Well 2mL Plate*", "24 Well 2mL Plate"}));
    edited.AddLayout(bedlayouttest::MakeLayout("Three", {"384 Well 80uL Plate"}));
    edited.AddLayout(bedlayouttest::MakeLayout("Four", {"96 Well 1mL Plate"}));
    FailEveryWrite(Snapshot(), [&] {
        CBedLayoutEdit edit;
        edit.LoadBedLayoutDB();
        return edit.SaveBedLayoutDB(edited).IsOk();
    });
}

TEST_F(BedLayoutCrashTest, FirstRunSetUpOfPlatesAndRacks) {
    FailEveryWrite({}, [] { return EnsureBedLayoutFiles().IsOk(); });
}

} // namespace
