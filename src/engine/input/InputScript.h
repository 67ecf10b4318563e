#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSystem.h"

namespace engine {

// Scripted input: JSON lines, one event per line at a frame number, replayed into the input system.
// Positions are pixels of a 1920x1080 screen (origin top-left, y down), scaled to the real screen.
//
//     {"frame":30,"tap":[x,y]}                 down on that frame, up on the next (pointer 0)
//     {"frame":31,"down":[x,y],"id":0}         also "move" and "up"; id defaults to 0
//     {"frame":32,"rtap":[x,y]}                the mouse's right button, down and up on the next frame
//     {"frame":33,"hover":[x,y]}               the mouse moved with no button down
//     {"frame":50,"keydown":"Left"}            also "keyup"
//     {"frame":60,"key":"Z"}                   down on that frame, up on the next
//     {"frame":70,"screenshot":"FILE"}         a screenshot at the end of that frame
//
// Blank lines are skipped. A malformed or unknown line is an error naming the line; frames must not
// go backwards.
class InputScript {
public:
    struct Step {
        long frame = 0;
        enum class Kind { Pointer, Key, Screenshot } kind = Kind::Pointer;
        PointerEvent pointer;
        KeyEvent key;
        std::string file;
    };

    // Throws std::runtime_error naming the line when the text is not a valid script.
    static InputScript Parse(std::string_view text);
    static InputScript Load(const std::filesystem::path& path);

    // Queues the events of frame into input, scaled to its screen size, and asks for the screenshots.
    void Feed(long frame, InputSystem& input, const std::function<void(const std::string&)>& screenshot) const;
    // The last frame that has an event.
    long lastFrame() const { return m_steps.empty() ? 0 : m_steps.back().frame; }
    const std::vector<Step>& steps() const { return m_steps; }

private:
    std::vector<Step> m_steps;  // by frame, in script order within a frame
};

}  // namespace engine
