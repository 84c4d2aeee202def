// Secure saves in the real host append to the method's audit trail: the
// record, the reason prompt, the configuration that turns either on or
// off, and a trail that cannot be appended to.
#include "host/records/AuditTrail.h"
#include "host/records/CAuditReasonDialog.h"
#include "host/records/CAuditTrailHook.h"
#include "host/records/Sha256.h"

#include "plugin/core/CLumoraM41ViewsDoc.h"
#include "plugin/core/CLumoraM48ViewsData.h"

#include "tests/support/Scratch.h"

#include "host/app/ScriptSession.h"
#include "platform/base/AtomicFile.h"
#include "platform/simuser/SimulatedUser.h"
#include "platform/storage/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

// Each test gets its own scratch root, a started host and a new single method named after a file
// that does not exist yet. The first Save therefore creates the file, and later ones replace it.
class AuditSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        const base::Status started = host.Start();
        ASSERT_TRUE(started.IsOk()) << started.Message();
        ASSERT_TRUE(host.New(file, std::string("single")).IsOk());
    }
    // Reports the simulated user's recorded failures and fails the test if a planned answer was
    // left unused, so a dialog that never came up does not pass unnoticed.
    void TearDown() override {
        std::string all;
        for (const auto& f : user.Failures()) {
            all += f + "\n";
        }
        EXPECT_TRUE(user.VerifyAllDone()) << all;
    }
    // Sets the high pressure limit, as the page would, ready for a save.
    void SetHighLimit(std::int32_t limit) {
        // The open document must be a CLumoraM41ViewsDoc, since the cast's result is used
        // directly. The method and its initial conditions are copied, changed and set back from
        // the inside out; changing a copy alone would leave the document as it was.
        auto* doc = dynamic_cast<CLumoraM41ViewsDoc*>(host.Session().GetDocument());
        CLumoraM48Method method = *doc->GetViewsData()->GetMethod();
        CPumpInitCondsM48 init = method.GetPumpInitConds();
        init.SetHighPressureLimit(limit);
        method.SetPumpInitConds(init);
        doc->GetViewsData()->SetMethod(method);
        // A null sender means no view is left out of the update, so the open page also takes up
        // the new limit before the save.
        host.Session().GetDocument()->UpdateAllViews(nullptr);
    }
    // Reads the trail and expects it to be intact. A function that returns a value cannot use
    // ASSERT, so a failed read yields an empty TrailCheck; callers must assert the number of
    // records before they index them.
    records::TrailCheck Trail() {
        const base::Result<records::TrailCheck> read = records::ReadAuditTrail(trail);
        EXPECT_TRUE(read.IsOk()) << read.Message();
        records::TrailCheck check = read.IsOk() ? read.Value() : records::TrailCheck();
        EXPECT_TRUE(check.m_bIntact) << check.m_strProblem;
        return check;
    }

    testsupport::ScratchRoot root;
    std::ostringstream out;
    hostapp::ScriptSession host{out};
    // Refers into host, so it has to be declared after it. In the same way file needs root, and
    // trail needs file.
    simuser::SimulatedUser& user = host.User();
    storage::Registry registry;
    std::string file = root.File("m.l48");
    std::string trail = file + ".audit";
};

TEST_F(AuditSaveTest, EachSaveAppendsAChainedRecordOfItsChanges) {
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    // Read before the second save replaces the file; these bytes are needed for both records'
    // checksums.
    const std::string first = testsupport::ReadBytes(file);
    SetHighLimit(4500);
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());

    const records::TrailCheck check = Trail();
    ASSERT_EQ(check.m_Records.size(), 2u);
    const records::AuditRecord& created = check.m_Records[0];
    // No file existed before the first save, so there is no earlier checksum: the field is absent
    // rather than an empty string.
    EXPECT_FALSE(created.m_strChecksumBefore.has_value());
    EXPECT_EQ(created.m_strChecksumAfter, records::Sha256Hex(first));
    EXPECT_EQ(created.m_strAccount, CAuditTrailHook::CurrentIdentity().m_strAccount);
    // The sample only supplies the length: 20 characters, in whole seconds, ending in Z for UTC.
    EXPECT_EQ(created.m_strTime.size(), std::string("2026-12-25T09:30:00Z").size());
    EXPECT_EQ(created.m_strTime.back(), 'Z');
    EXPECT_FALSE(created.m_strReason.has_value());

    const records::AuditRecord& changed = check.m_Records[1];
    // The second record starts from the checksum the first one ended with, which links the file's
    // states as well as the records.
    EXPECT_EQ(changed.m_strChecksumBefore, records::Sha256Hex(first));
    EXPECT_EQ(changed.m_strChecksumAfter, records::Sha256Hex(testsupport::ReadBytes(file)));
    // Only the limit was changed, from the new method's 5000 to 4500, so exactly one change may be
    // listed, under its page and label.
    ASSERT_EQ(changed.m_Changes.size(), 1u);
    EXPECT_EQ(changed.m_Changes[0]["caption"], "Mobile Phase / High Limit (psi)");
    EXPECT_EQ(changed.m_Changes[0]["before"], 5000);
    EXPECT_EQ(changed.m_Changes[0]["after"], 4500);
}

TEST_F(AuditSaveTest, TheReasonPromptRefusesAnEmptyReasonAndRecordsTheOneGiven) {
    ASSERT_TRUE(registry.Write(CAuditTrailHook::s_szReasonPath, std::int32_t{1}).IsOk());
    // The answers are registered before Save because the dialog is modal: it runs inside that
    // call, and the test gets control back only when it has closed.
    user.OnModal([](simuser::SimulatedUser& u, win::HWND dialog) {
        EXPECT_EQ(win::GetWindowText(dialog), "Reason for Change");
        u.Type("Reason", "   ");
        // The box comes up during the click on OK, so it has to be expected first. Three blanks
        // count as an empty reason, and the dialog stays open for a second try.
        u.ExpectBox(CAuditReasonDialog::s_szEmptyReason);
        u.Click("OK");
        u.Type("Reason", " new column installed ");
        u.Click("OK");
    });
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    const records::TrailCheck check = Trail();
    ASSERT_EQ(check.m_Records.size(), 1u);
    // The blanks around the typed reason are trimmed before it is recorded.
    EXPECT_EQ(check.m_Records[0].m_strReason, "new column installed");
}

TEST_F(AuditSaveTest, CancellingTheReasonPromptSavesNothing) {
    // This save comes before the reason setting is switched on, so it needs no answer and gives
    // the file and trail a known state to compare with.
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    const std::string saved = testsupport::ReadBytes(file);
    const std::string recorded = testsupport::ReadBytes(trail);
    ASSERT_TRUE(registry.Write(CAuditTrailHook::s_szReasonPath, std::int32_t{1}).IsOk());
    SetHighLimit(4000);
    user.OnModal([](simuser::SimulatedUser& u, win::HWND) { u.Click("Cancel"); });
    const auto error = host.Save(std::nullopt);
    ASSERT_FALSE(error.IsOk());
    EXPECT_NE(error.Message().find("no reason for the change was given: the method was not saved"),
              std::string::npos)
        << error.Message();
    // A cancel has to leave both files byte for byte as they were: neither the method nor a record
    // of the attempt is written.
    EXPECT_EQ(testsupport::ReadBytes(file), saved);
    EXPECT_EQ(testsupport::ReadBytes(trail), recorded);
}

TEST_F(AuditSaveTest, TheConfigurationTurnsTheTrailOff) {
    // The trail has to be switched off explicitly; the other tests leave this setting alone and
    // still get one.
    ASSERT_TRUE(registry.Write(CAuditTrailHook::s_szTrailPath, std::int32_t{0}).IsOk());
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(trail));
}

TEST_F(AuditSaveTest, ATrailThatCannotBeAppendedToFailsTheSaveAndTheFileStays) {
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    const std::string saved = testsupport::ReadBytes(file);
    std::filesystem::remove(trail);
    // A directory with the trail's name cannot be appended to, whatever rights the account running
    // the tests has; a read-only file would not stop root.
    std::filesystem::create_directory(trail);
    SetHighLimit(4000);
    const auto error = host.Save(std::nullopt);
    ASSERT_FALSE(error.IsOk());
    EXPECT_EQ(error.Message(),
              "cannot save " + file + ": the audit trail " + trail +
                  " is not a regular file (a directory, a pipe or a device); the method "
                  "was not saved");
    EXPECT_EQ(testsupport::ReadBytes(file), saved);
    // No backup exists either, which shows that the save gave up on the trail before it began
    // writing the backup and the method.
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
}

} // namespace

namespace {

// The record of a save whose file write fails is taken back; one whose file
// was replaced before the failure (the directory could not be flushed)
// stays, as the file holds what it records.
TEST_F(AuditSaveTest, ARecordStaysOnlyWhenTheFileWasReplaced) {
    ASSERT_TRUE(host.Save(std::nullopt).IsOk());
    const std::string saved = testsupport::ReadBytes(file);
    const std::string recorded = testsupport::ReadBytes(trail);
    // Set once for both failing saves: the first leaves the file unchanged, so the second attempt
    // still has this change to write.
    SetHighLimit(4000);
    // The backup and the file are written together, the backup first; their
    // directory is flushed once, after both renames.
    base::FailAtomicWriteStepAt(base::AtomicWriteStep::Rename, 2);
    EXPECT_FALSE(host.Save(std::nullopt).IsOk());
    // The second rename is the method file's own. By then the record had been appended, so an
    // unchanged trail shows that it was removed again.
    EXPECT_EQ(testsupport::ReadBytes(file), saved);
    EXPECT_EQ(testsupport::ReadBytes(trail), recorded);

    base::FailAtomicWriteStepAt(base::AtomicWriteStep::SyncDirectory, 1);
    EXPECT_FALSE(host.Save(std::nullopt).IsOk());
    // The fault has been used up, so the save failed at the directory flush and not for some other
    // reason.
    EXPECT_FALSE(base::AtomicWriteFaultPending());
    EXPECT_NE(testsupport::ReadBytes(file), saved);
    const records::TrailCheck check = Trail();
    // One record from the first save and one from the flush failure; the save that failed at its
    // rename left none. The last checksum must match the file as it now stands, although Save
    // reported an error.
    ASSERT_EQ(check.m_Records.size(), 2u);
    EXPECT_EQ(check.m_Records[1].m_strChecksumAfter,
              records::Sha256Hex(testsupport::ReadBytes(file)));
}

// The trail becomes the process's save hook only when installed, and gives
// back the hook it replaced.
TEST(AuditTrailHook, IsTheSaveHookFromInstallToUninstall) {
    // Plain TEST without the fixture: the first check needs a process in which no hook is
    // installed.
    CAuditTrailHook outer;
    CAuditTrailHook inner;
    EXPECT_EQ(GetSecureSaveHook(), nullptr);
    outer.Install();
    EXPECT_EQ(GetSecureSaveHook(), &outer);
    {
        // Its destructor must not uninstall anything, as it never installed itself; otherwise
        // outer would be lost here.
        CAuditTrailHook unused; // constructed and destroyed: nothing changes
    }
    EXPECT_EQ(GetSecureSaveHook(), &outer);
    inner.Install();
    EXPECT_EQ(GetSecureSaveHook(), &inner);
    // Hooks are taken off in the reverse order of installation: inner gives back outer, and outer
    // gives back the null it found.
    inner.Uninstall();
    EXPECT_EQ(GetSecureSaveHook(), &outer);
    outer.Uninstall();
    EXPECT_EQ(GetSecureSaveHook(), nullptr);
}

} // namespace
