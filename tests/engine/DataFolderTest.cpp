// Where the data folder is, by the environment.

#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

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
// in, is free.
TEST(DataFolder, OneProcessAtATimeTakesAFolder) {
    testing_support::TemporaryFolder temporary;
    EXPECT_TRUE(DataFolder::Lock(temporary.path()));
    EXPECT_TRUE(std::filesystem::exists(temporary.path() / DataFolder::kLockFileName));
    // A second open of the lock file stands for a second game: a lock is held by one open file.
    EXPECT_FALSE(DataFolder::Lock(temporary.path()));
    EXPECT_TRUE(DataFolder::Lock(temporary.path() / "other"));
    std::ofstream(temporary.path() / "file") << "x";
    EXPECT_TRUE(DataFolder::Lock(temporary.path() / "file" / "kenmora"));
}

}  // namespace
