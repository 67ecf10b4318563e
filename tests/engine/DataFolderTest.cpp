// Where the data folder is, by the environment.

#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <unistd.h>

#include "support/EngineSupport.h"

namespace {

using engine::DataFolder;

TEST(DataFolder, ResolvesFromTheEnvironmentInOrder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string folder;
    };
    const Case cases[] = {
        {{{"KENMORA_DATA_DIR", "/d"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/d"},
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/kenmora"},
        {{{"HOME", "/h"}}, "/h/.local/share/kenmora"},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            if (found == c.environment.end()) {
                return std::nullopt;
            }
            return found->second;
        };
        EXPECT_EQ(DataFolder::Resolve(lookup), c.folder);
    }
    EXPECT_THROW(DataFolder::Resolve([](const char*) { return std::nullopt; }), std::runtime_error);
}

TEST(DataFolder, EnsureCreatesMissingFoldersAndReportsAFileInTheWay) {
    testing_support::TemporaryFolder temporary;
    DataFolder::Ensure(temporary.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(temporary.path() / "a" / "b"));
    std::ofstream(temporary.path() / "file") << "x";
    EXPECT_THROW(DataFolder::Ensure(temporary.path() / "file"), std::runtime_error);
}

// A second game on the same folder finds it taken; another folder, or a folder nothing can be made
// in, is free. The folder itself is locked: a lock file that cannot be opened (another user's, say)
// does not let a second game in.
TEST(DataFolder, OneProcessAtATimeTakesAFolder) {
    using Result = DataFolder::LockResult;
    testing_support::TemporaryFolder temporary;
    EXPECT_EQ(DataFolder::Lock(temporary.path()), Result::Taken);
    EXPECT_TRUE(std::filesystem::exists(temporary.path() / DataFolder::kLockFileName));
    // A second open of the folder stands for a second game: a lock is held by one open file.
    EXPECT_EQ(DataFolder::Lock(temporary.path()), Result::Held);
    EXPECT_EQ(DataFolder::Lock(temporary.path() / "other"), Result::Taken);
    std::ofstream(temporary.path() / "file") << "x";
    EXPECT_EQ(DataFolder::Lock(temporary.path() / "file" / "kenmora"), Result::Taken);

    const auto folder = temporary.path() / "foreign";
    std::filesystem::create_directories(folder / DataFolder::kLockFileName);  // a lock file nothing can open to write
    EXPECT_EQ(DataFolder::Lock(folder), Result::Taken);
    EXPECT_EQ(DataFolder::Lock(folder), Result::Held);
}

// A folder that is there but cannot be opened is not played beside another game.
TEST(DataFolder, AFolderThatCannotBeLockedIsUnavailable) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root opens every folder";
    }
    testing_support::TemporaryFolder temporary;
    const auto folder = temporary.path() / "closed";
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    std::string why;
    EXPECT_EQ(DataFolder::Lock(folder, &why), DataFolder::LockResult::Unavailable);
    EXPECT_NE(why.find("cannot open the folder"), std::string::npos) << why;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A relative XDG_DATA_HOME breaks the XDG rules: it is ignored rather than read from the starting folder.
TEST(DataFolder, ARelativeXdgDataHomeIsIgnored) {
    const std::map<std::string, std::string> environment = {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/h"}};
    const auto lookup = [&](const char* name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
    EXPECT_EQ(DataFolder::Resolve(lookup), "/h/.local/share/kenmora");
}

}  // namespace
