// Files written in the data folder, which another program may share: a replaced file is never
// written through a link planted in its place, and a failed write leaves nothing behind; the
// folder's address for a file manager; stored texts in log lines.

#include "engine/platform/FileWrites.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "support/EngineSupport.h"

namespace {

using engine::FileWrites;

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened reads as an empty
// text, so a missing file shows up as a failed comparison and not as an exception.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the callback that Replace runs on the path it hands over. The text is captured by value,
// so the callback stays valid after the argument is gone; its result tells Replace whether the
// write worked.
auto Writes(const std::string& text) {
    return [text](const std::filesystem::path& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        return static_cast<bool>(out);
    };
}

TEST(FileWrites, ReplaceTakesTheLinksPlaceAndLeavesItsTargetAlone) {
    testing_support::TemporaryFolder folder;
    const auto target = folder.path() / "precious.txt";
    // The unnamed stream closes at the end of the statement, so the text is in the file before the
    // link is made and read through.
    std::ofstream(target) << "mine";
    const auto image = folder.path() / "image.png";
    std::filesystem::create_symlink(target, image);
    FileWrites::Replace(image, Writes("picture"));
    EXPECT_FALSE(std::filesystem::is_symlink(image));
    EXPECT_EQ(Read(image), "picture");
    EXPECT_EQ(Read(target), "mine");
    // The second call finds an ordinary file in place of a link and must replace that too.
    FileWrites::Replace(image, Writes("second"));
    EXPECT_EQ(Read(image), "second");
    // The two entries are precious.txt and image.png; a leftover temporary would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no temporary file is left";
}

TEST(FileWrites, AFailedReplaceKeepsTheOldFileAndLeavesNothingBehind) {
    testing_support::TemporaryFolder folder;
    const auto file = folder.path() / "image.png";
    std::ofstream(file) << "old";
    EXPECT_THROW(FileWrites::Replace(file, [](const std::filesystem::path&) { return false; }), std::runtime_error);
    EXPECT_EQ(Read(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    // The parent folder does not exist, so no file can be created there. Filesystem errors derive
    // from std::runtime_error, so either kind of exception satisfies this check.
    EXPECT_THROW(FileWrites::Replace(folder.path() / "missing" / "image.png", Writes("x")), std::runtime_error);
}

TEST(FileWrites, TheFolderAddressIsAbsoluteAndEncoded) {
    struct Case {
        std::filesystem::path path;
        std::string address;
    };
    // In an address '#' starts a fragment, '?' a query and '%' an escape, so they are encoded, as
    // is the space, while slashes stay. Other characters go byte by byte in UTF-8: デ is E3 83 87
    // and becomes %E3%83%87.
    const Case cases[] = {
        {"/home/a/.local/share/kenmora", "file:///home/a/.local/share/kenmora"},
        {"/data/#1 ?x%", "file:///data/%231%20%3Fx%25"},
        {"/データ", "file:///%E3%83%87%E3%83%BC%E3%82%BF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileWrites::FileAddress(c.path), c.address);
    }
    const std::string relative = FileWrites::FileAddress("data/p14");
    EXPECT_EQ(relative, FileWrites::FileAddress(std::filesystem::current_path() / "data" / "p14"));
    EXPECT_EQ(relative.rfind("file:///", 0), 0u) << relative;
}

TEST(Log, QuotedTextsAreShortAndCannotReachTheTerminalRaw) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // Control bytes and bytes that are not valid UTF-8 come out as \x and two digits, while the
    // kanji pass unchanged. C2 9B is the UTF-8 form of a control character, so both its bytes are
    // escaped. That literal is split before the c, which would otherwise be read as another hex
    // digit. The long text is cut to 80 characters, with the dots outside the closing quote.
    const Case cases[] = {
        {"k001", "\"k001\""},
        {"丸に\"一\"", "\"丸に\\\"一\\\"\""},
        {"a\nb\x1b[2J", "\"a\\x0ab\\x1b[2J\""},
        {"\xc2\x9b" "c\xff", "\"\\xc2\\x9bc\\xff\""},
        {std::string(10'000'000, 'n'), "\"" + std::string(80, 'n') + "\"..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Log::Quoted(c.text), c.quoted);
    }
}

}  // namespace
