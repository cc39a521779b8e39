// Whole-file writes: the content arrives complete, a planted symbolic link is
// replaced rather than followed, and a failure leaves no trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "atomic_file.h"
#include "status_file.h"
#include "test_folder.h"

namespace {

using orvane::test::readAll;
using orvane::test::TempFolder;
namespace fs = std::filesystem;

// The second content is shorter than the first, so leftover bytes of the old one would show up in
// the comparison.
TEST(AtomicFile, ReplacesContentAndLeavesOnlyTheTarget) {
    TempFolder t;
    const fs::path file = t.dir / "f_erreur.txt";
    ASSERT_TRUE(orvane::writeFileAtomically(file, "ancien contenu plus long"));
    ASSERT_TRUE(orvane::writeFileAtomically(file, "1 0\nPas d'erreur"));
    EXPECT_EQ(readAll(file), "1 0\nPas d'erreur");
    // Exactly one entry means that neither write left its ".part" file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 1);
}

// rename acts on the link's own name: the link disappears, a regular file takes its place, and the
// file it pointed to keeps its text.
TEST(AtomicFile, ReplacesAPlantedLinkInsteadOfWritingThroughIt) {
    TempFolder t;
    const fs::path outside = t.dir / "dehors.txt";
    { std::ofstream(outside) << "ne pas toucher"; }
    const fs::path link = t.dir / "f_erreur.txt";
    fs::create_symlink(outside, link);
    ASSERT_TRUE(orvane::writeStatusFile(link, {orvane::Outcome::AlgorithmError, 7, "Erreur"}));
    EXPECT_EQ(readAll(outside), "ne pas toucher");
    EXPECT_FALSE(fs::is_symlink(link));
    EXPECT_EQ(readAll(link), "2 7\nErreur");
}

TEST(AtomicFile, FailureKeepsTheOldFileAndSaysWhyInFrench) {
    TempFolder t;
    std::string error;
    // The parent folder does not exist, so the failure comes at the creation of the temporary
    // file, before anything is written.
    EXPECT_FALSE(orvane::writeFileAtomically(t.dir / "absent" / "x.txt", "abc", &error));
    EXPECT_NE(error.find("Impossible d'écrire le fichier"), std::string::npos) << error;
    EXPECT_NE(error.find("absent"), std::string::npos) << error;

    const fs::path file = t.dir / "doc.txt";
    ASSERT_TRUE(orvane::writeFileAtomically(file, "garde"));
    // Without write permission on the folder no temporary file can be created there, although
    // doc.txt itself stays writable.
    fs::permissions(t.dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool written = orvane::writeFileAtomically(file, "perdu", &error);
    // Restored before any check, so that a failing expectation cannot leave a folder that
    // TempFolder is unable to empty.
    fs::permissions(t.dir, fs::perms::owner_all);
    if (::geteuid() != 0) {
        EXPECT_FALSE(written); // root ignores the folder's permissions
    }
    if (!written) {
        EXPECT_EQ(readAll(file), "garde");
    }
    // Only doc.txt may remain, whether or not the second write went through.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 1);
}

}  // namespace
