// What the player hears under the fingers: a sound of its own for a fill, a cross, an erase and a
// move the grid's edge stops, and the button sound for every button, all through the sound effects'
// group (its switch and volume).

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "puzzle/PuzzleFixture.h"

namespace {

class SoundsTest : public ::testing::Test, public PuzzleFixture {
public:
    // Columns 0 to 3 filled: no change a test makes finishes a line.
    SoundsTest() : PuzzleFixture({std::vector<std::string>(20, std::string(4, '#'))}) {
        Open(0);
        Forget();
    }
    // Forgets what played so far (the music, the puzzle's start).
    void Forget() { m_seen = static_cast<engine::RecordingAudioDevice&>(engine().audio().device()).played().size(); }
    // The clips played since the last call, each by its file name.
    std::vector<std::string> Heard() {
        auto& device = static_cast<engine::RecordingAudioDevice&>(engine().audio().device());
        std::vector<std::string> heard;
        for (std::size_t i = m_seen; i < device.played().size(); ++i) {
            const auto& played = device.played()[i];
            EXPECT_EQ(played.group, engine::MixerGroup::Effects) << played.clip;
            heard.push_back(played.clip.substr(played.clip.rfind('/') + 1));
        }
        m_seen = device.played().size();
        return heard;
    }

private:
    std::size_t m_seen = 0;
};

TEST_F(SoundsTest, EachChangeOfACellAndAStoppedMoveSoundsItsOwn) {
    const struct {
        const char* key;
        std::vector<std::string> heard;
    } cases[] = {
        {"Z", {"fill.ogg"}},       // (0, 0) filled
        {"Z", {"erase.ogg"}},      // and emptied
        {"X", {"cross.ogg"}},      // crossed
        {"Up", {"blocked.ogg"}},   // the top edge stops the cursor
        {"Down", {}},              // a move that moves is quiet
        {"Backspace", {"button.ogg"}},  // the back key is a button (taking back sounds as it)
    };
    for (const auto& c : cases) {
        Tap(c.key);
        Step();
        EXPECT_EQ(Heard(), c.heard) << c.key;
    }
}

TEST_F(SoundsTest, AHeldKeyAtTheEdgeSoundsOnceNotEveryRepeat) {
    Key("Left", true);
    Step(60);  // a second of repeats against the left edge
    Key("Left", false);
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"blocked.ogg"}));
}

TEST_F(SoundsTest, APaintedLineSoundsForEachCell) {
    Key("Z", true);
    Step();
    Tap("Right");
    Tap("Right");
    Key("Z", false);
    Step();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"fill.ogg", "fill.ogg", "fill.ogg"}));
}

}  // namespace
