// The document's data list, opening files and the secure save of method
// files.
#include "HostLibsTestSupport.h"
#include "SampleDocument.h"

#include "platform/base/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace hostlibs::test {
namespace {

// Gives 0 if the file cannot be examined.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The directory is declared before the document, so it outlives it.
class GenericDocTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc.OnNewDocument()); }

    std::string File(const std::string& name) const { return (root.Path() / name).string(); }

    ScratchRoot root;
    SampleDoc doc;
};

TEST_F(GenericDocTest, ANewDocumentBuildsAndInitialisesItsData) {
    ASSERT_NE(doc.Data(), nullptr);
    EXPECT_EQ(doc.GetDataCount(), 1);
    // Initialised exactly once: a second run could reset values already set.
    EXPECT_EQ(doc.Data()->initialised, 1);
    EXPECT_EQ(doc.Data()->GetDocument(), &doc);
    EXPECT_EQ(doc.GetData("sampledata"), nullptr); // IDs compare exactly
    EXPECT_EQ(doc.GetDataAt(1), nullptr);
    doc.RemoveDataList();
    EXPECT_EQ(doc.GetDataCount(), 0);
}

TEST_F(GenericDocTest, OpeningABadFileLeavesTheDataAsItWasAndTellsWhy) {
    doc.Data()->volume = 7.25f;
    ASSERT_TRUE(doc.OnSaveDocument(File("good.smp"))) << doc.GetErrorText();
    const std::string good = ReadBytes(File("good.smp"));
    // Two bytes short, so the header and the earlier values still read well and the failure comes
    // only near the end.
    WriteBytes(File("short.smp"), good.substr(0, good.size() - 2));
    WriteBytes(File("alien.smp"), "ABCDEFGHIJKL");

    // Differs from the 7.25 in the saved file. The short file may carry that value too, so a load
    // that wrote straight into the live data would show up as a changed volume.
    doc.Data()->volume = 9.0f;
    doc.SetModifiedFlag(true);
    const struct {
        const char* file;
        const char* reason; // a part of the error text
    } cases[] = {
        {"short.smp", "truncated"},
        {"alien.smp", "not a sample file"},
        {"missing.smp", "missing.smp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_FALSE(doc.OnOpenDocument(File(c.file)));
        EXPECT_NE(doc.GetErrorText().find(c.reason), std::string::npos) << doc.GetErrorText();
        EXPECT_EQ(doc.Data()->volume, 9.0f);
        // The path stays that of the last good save; taking over the failed name would send the
        // next save to the wrong file.
        EXPECT_EQ(doc.GetPathName(), File("good.smp"));
        EXPECT_TRUE(doc.IsModified());
    }

    ASSERT_TRUE(doc.OnOpenDocument(File("good.smp")));
    EXPECT_EQ(doc.Data()->volume, 7.25f);
    EXPECT_EQ(doc.GetTitle(), "good.smp");
    EXPECT_FALSE(doc.IsModified());
    // A successful open also clears the error text of the failed ones before it.
    EXPECT_TRUE(doc.GetErrorText().empty());
}

TEST_F(GenericDocTest, OpeningIntoADocumentWithoutDataBuildsItFirst) {
    SampleDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.Data()->count = 12;
    ASSERT_TRUE(saved.OnSaveDocument(File("twelve.smp")));

    // The count of 12 has to come from the file, since this document never ran its own set-up.
    SampleDoc fresh; // no OnNewDocument: the data list is empty
    ASSERT_TRUE(fresh.OnOpenDocument(File("twelve.smp"))) << fresh.GetErrorText();
    ASSERT_NE(fresh.Data(), nullptr);
    EXPECT_EQ(fresh.Data()->count, 12);
}

TEST_F(GenericDocTest, SecureSaveReplacesTheFileWholeAndKeepsTheVersionBefore) {
    const std::string file = File("method.smp");
    const std::string backup = file + ".bak";

    doc.Data()->count = 1;
    ASSERT_TRUE(doc.OnSaveDocument(file)) << doc.GetErrorText();
    const std::string first = ReadBytes(file);
    // The first save has no former version to keep, so there is no backup yet.
    EXPECT_FALSE(std::filesystem::exists(backup));

    doc.Data()->count = 2;
    ASSERT_TRUE(doc.OnSaveDocument(file)) << doc.GetErrorText();
    const std::string second = ReadBytes(file);
    EXPECT_NE(second, first);
    EXPECT_EQ(ReadBytes(backup), first);

    // A save that fails on the way leaves both files as they were.
    doc.Data()->count = 3;
    doc.SetModifiedFlag(true);
    // The backup is written before the method, so the fault meets the backup's write and the
    // method is not touched at all.
    base::FailNextAtomicWrite();
    EXPECT_FALSE(doc.OnSaveDocument(file));
    EXPECT_FALSE(doc.GetErrorText().empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ReadBytes(file), second);
    EXPECT_EQ(ReadBytes(backup), first);

    ASSERT_TRUE(doc.OnSaveDocument(file));
    // The backup holds the version saved as 2; the failed attempt with 3 has not moved it on.
    EXPECT_EQ(ReadBytes(backup), second);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(GenericDocTest, AFailedSaveOfTheMethodAfterItsBackupLeavesTheOldMethod) {
    const std::string file = File("method.smp");
    doc.Data()->count = 1;
    ASSERT_TRUE(doc.OnSaveDocument(file));
    const std::string first = ReadBytes(file);
    doc.Data()->count = 2;
    doc.SetModifiedFlag(true);

    // Rename run 1 puts the backup in place and run 2 would replace the method. Failing there
    // leaves two equal files, both with the first version, and nothing lost.
    base::FailAtomicWriteStepAt(base::AtomicWriteStep::Rename, 2); // the method, not its backup
    EXPECT_FALSE(doc.OnSaveDocument(file));
    // Shows that the second rename was reached, so the save failed for the reason meant here.
    EXPECT_FALSE(base::AtomicWriteFaultPending());
    EXPECT_EQ(ReadBytes(file), first);
    EXPECT_EQ(ReadBytes(file + ".bak"), first);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(GenericDocTest, AReadOnlyMethodIsRefusedAndLeftAlone) {
    // The tests run as root, whom the system lets write anything: read-only
    // is the file's own permission bits.
    const std::string file = File("method.smp");
    doc.Data()->count = 1;
    ASSERT_TRUE(doc.OnSaveDocument(file));
    const std::string first = ReadBytes(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    doc.Data()->count = 2;
    doc.SetModifiedFlag(true);

    EXPECT_FALSE(doc.OnSaveDocument(file));
    // The whole text is compared, so a change to its wording has to be made here too.
    EXPECT_EQ(doc.Data()->GetLastError(),
              "the method file \"" + file + "\" is read-only: Permission denied");
    EXPECT_EQ(ReadBytes(file), first);
    EXPECT_EQ(ModeOf(file), 0444u);
    // The refusal comes before the backup is made, so a save that cannot succeed does not touch
    // the older version.
    EXPECT_FALSE(std::filesystem::exists(file + ".bak"));
    EXPECT_TRUE(doc.IsModified());

    // Writable for its owner only (not for group or others) is writable.
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    EXPECT_TRUE(doc.OnSaveDocument(file)) << doc.GetErrorText();
    EXPECT_NE(ReadBytes(file), first);
}

TEST_F(GenericDocTest, TheBackupTakesTheMethodsPermissions) {
    const std::string file = File("method.smp");
    ASSERT_TRUE(doc.OnSaveDocument(file));
    // The first save makes no backup, so it takes two to get one that already has wider
    // permissions than the method will have.
    ASSERT_TRUE(doc.OnSaveDocument(file)); // a backup with the usual permissions
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);

    ASSERT_TRUE(doc.OnSaveDocument(file));

    EXPECT_EQ(ModeOf(file), 0600u);
    // An old backup does not keep its own mode. If it did, others could read in the backup what
    // the method's 0600 keeps from them.
    EXPECT_EQ(ModeOf(file + ".bak"), 0600u);
}

TEST_F(GenericDocTest, AMethodPathThatIsALinkIsWrittenThrough) {
    std::filesystem::create_directory(root.Path() / "store");
    const std::string real = File("store/real.smp");
    const std::string link = File("link.smp");
    doc.Data()->count = 1;
    ASSERT_TRUE(doc.OnSaveDocument(real));
    const std::string first = ReadBytes(real);
    std::filesystem::create_symlink("store/real.smp", link);
    doc.Data()->count = 2;

    ASSERT_TRUE(doc.OnSaveDocument(link)) << doc.GetErrorText();

    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(ReadBytes(real), first);
    // The backup is named after the path given, so it lies beside the link and not in "store", and
    // it holds the old contents as a plain file.
    EXPECT_EQ(ReadBytes(link + ".bak"), first);
    EXPECT_FALSE(std::filesystem::is_symlink(link + ".bak"));

    // A link to a read-only method is refused like the method itself.
    ASSERT_EQ(::chmod(real.c_str(), 0400), 0);
    const std::string second = ReadBytes(real);
    doc.Data()->count = 3;
    EXPECT_FALSE(doc.OnSaveDocument(link));
    EXPECT_EQ(ReadBytes(real), second);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(GenericDocTest, SaveNeedsAPlaceAndCompletesTheExtension) {
    // SecureSave gives 0 for a failure and leaves the reason in GetLastError.
    EXPECT_EQ(doc.Data()->SecureSave(), 0); // a new document has no path
    EXPECT_FALSE(doc.Data()->GetLastError().empty());

    EXPECT_FALSE(doc.OnSaveDocument(File("no/such/dir/x.smp")));
    EXPECT_TRUE(doc.GetPathName().empty()); // the former path stays

    // The completed name is used throughout: for the file on disk, the path and the title. No file
    // is left under the name as given.
    ASSERT_TRUE(doc.OnSaveDocument(File("plain")));
    EXPECT_EQ(doc.GetPathName(), File("plain.smp"));
    EXPECT_EQ(doc.GetTitle(), "plain.smp");
    EXPECT_TRUE(std::filesystem::exists(File("plain.smp")));
    EXPECT_FALSE(std::filesystem::exists(File("plain")));
}

} // namespace
} // namespace hostlibs::test
