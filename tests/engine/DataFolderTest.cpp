// Where the data folder is, by the environment.

#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/TestSupport.h"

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

}  // namespace
