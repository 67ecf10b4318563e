/*
 * Turns JSON lines into a list of steps sorted by frame and replays them one frame at a time.
 * Parse checks each line and expands it into one or two steps, then sorts them, since the second
 * half of a tap lands one frame after its own line. Load reads a whole file and hands its text to
 * Parse. Feed looks up the steps of the one frame it is given and leaves the script unchanged, so
 * a script can be replayed, but a frame that is not fed has its events left out.
 */
#include "engine/input/InputScript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

// Being noreturn, it lets the code after each check rely on the check having passed.
[[noreturn]] void Fail(int line, const std::string& what) {
    throw std::runtime_error("input line " + std::to_string(line) + ": " + what);
}

// A line as an error message quotes it: cut short, so that a huge line makes a short message.
std::string Quoted(const std::string& text) {
    // A text of 60 characters is quoted whole; one of 61 becomes its first 60 and three dots.
    constexpr std::size_t kShown = 60;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// Whole and fractional numbers both pass, and the range is not checked, so a point off the screen
// is accepted.
Vec2 ReadPosition(const nlohmann::json& value, int line) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(line, "a position must be [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text) {
    InputScript script;
    std::vector<std::pair<std::size_t, Step>> ordered;  // (order, step), sorted by frame then order
    std::istringstream lines{std::string(text)};
    std::string lineText;
    int line = 0;
    long lastFrame = 0;
    while (std::getline(lines, lineText)) {
        // Counted before the blank test, so that the number in an error matches the line an editor
        // shows.
        ++line;
        if (lineText.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // The false turns off the parser's exceptions: a syntax error comes back as a discarded
        // value, and the error raised below can name the line.
        const auto json = nlohmann::json::parse(lineText, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            Fail(line, "not a JSON object");
        }
        const auto frameMember = json.find("frame");
        // The type is tested before the value is read, because get would throw its own error,
        // without the line, on a text. A number written as 30.0 counts as fractional and is
        // refused.
        if (frameMember == json.end() || !frameMember->is_number_integer() || frameMember->get<long>() < 0) {
            Fail(line, "\"frame\" must be a whole number of at least 0");
        }
        const long frame = frameMember->get<long>();
        // Compares the frames written on the lines, not those of the expanded steps: after a tap
        // on frame 30, whose release is on 31, another line for frame 30 is still accepted.
        if (frame < lastFrame) {
            Fail(line, "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame));
        }
        lastFrame = frame;
        int id = 0;
        if (const auto idMember = json.find("id"); idMember != json.end()) {
            if (!idMember->is_number_integer() || idMember->get<int>() < 0) {
                Fail(line, "\"id\" must be a whole number of at least 0");
            }
            id = idMember->get<int>();
        }
        // Two members, or three with an id. A line with both "tap" and "up" but no id has three
        // and is refused, so the chain below never has to choose between two events.
        if (json.size() != 2 + (json.contains("id") ? 1u : 0u)) {
            Fail(line, "expected \"frame\" and one event");
        }
        // Takes the frame separately because one line can give steps on two frames.
        auto add = [&](long at, Step step) {
            step.frame = at;
            ordered.emplace_back(ordered.size(), std::move(step));
        };
        auto pointer = [&](PointerEvent::Kind kind, Vec2 position) {
            Step step;
            step.kind = Step::Kind::Pointer;
            step.pointer.kind = kind;
            step.pointer.pointerId = id;
            step.pointer.position = position;
            return step;
        };
        auto key = [&](const nlohmann::json& name, bool down) {
            if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
                Fail(line, "a key must be named by a text");
            }
            Step step;
            step.kind = Step::Kind::Key;
            step.key = {name.get<std::string>(), down};
            return step;
        };
        if (const auto m = json.find("tap"); m != json.end()) {
            const Vec2 at = ReadPosition(*m, line);
            add(frame, pointer(PointerEvent::Kind::Down, at));
            add(frame + 1, pointer(PointerEvent::Kind::Up, at));
        } else if (const auto d = json.find("down"); d != json.end()) {
            add(frame, pointer(PointerEvent::Kind::Down, ReadPosition(*d, line)));
        } else if (const auto mv = json.find("move"); mv != json.end()) {
            add(frame, pointer(PointerEvent::Kind::Move, ReadPosition(*mv, line)));
        } else if (const auto u = json.find("up"); u != json.end()) {
            add(frame, pointer(PointerEvent::Kind::Up, ReadPosition(*u, line)));
        } else if (const auto r = json.find("rtap"); r != json.end()) {
            // The mouse's right button, pressed and let go.
            const Vec2 at = ReadPosition(*r, line);
            // The right button has its own fixed pointer number, which replaces any id on the
            // line.
            for (const auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
                Step step = pointer(kind, at);
                step.pointer.pointerId = -2;
                step.pointer.secondary = true;
                add(kind == PointerEvent::Kind::Down ? frame : frame + 1, std::move(step));
            }
        } else if (const auto h = json.find("hover"); h != json.end()) {
            // The mouse moved with no button down.
            Step step = pointer(PointerEvent::Kind::Move, ReadPosition(*h, line));
            step.pointer.pointerId = -1;
            add(frame, std::move(step));
        } else if (const auto kd = json.find("keydown"); kd != json.end()) {
            add(frame, key(*kd, true));
        } else if (const auto ku = json.find("keyup"); ku != json.end()) {
            add(frame, key(*ku, false));
        } else if (const auto k = json.find("key"); k != json.end()) {
            add(frame, key(*k, true));
            add(frame + 1, key(*k, false));
        } else if (const auto s = json.find("screenshot"); s != json.end()) {
            if (!s->is_string() || s->get_ref<const std::string&>().empty()) {
                Fail(line, "a screenshot needs a file name");
            }
            Step step;
            step.kind = Step::Kind::Screenshot;
            step.file = s->get<std::string>();
            add(frame, std::move(step));
        } else {
            // Reached when the line has the right number of members but none of the event names
            // above.
            Fail(line, "unknown event in " + Quoted(lineText));
        }
    }
    // A tap on frame 30 followed by a key line for frame 30 gives steps on 30, 31, 30, which must
    // become 30, 30, 31 for the search in Feed. The sort is stable, so steps of one frame stay in
    // script order, and a release precedes events written later for its frame.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.second.frame < b.second.frame; });
    for (auto& [order, step] : ordered) {
        script.m_steps.push_back(std::move(step));
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        // The same exception type as a malformed line gives, so a caller can handle both in one
        // place.
        throw std::runtime_error("cannot read input script " + path.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

void InputScript::Feed(long frame, InputSystem& input,
                       const std::function<void(const std::string&)>& screenshot) const {
    const Vec2 scale = input.screenSize() / 1.0f;
    // A binary search, which relies on the order made by Parse. For a frame without steps it stops
    // at a later step or the end, and the loop does nothing.
    const auto first = std::lower_bound(m_steps.begin(), m_steps.end(), frame,
                                        [](const Step& s, long f) { return s.frame < f; });
    for (auto it = first; it != m_steps.end() && it->frame == frame; ++it) {
        switch (it->kind) {
            case Step::Kind::Pointer: {
                // Scales a copy, so the step keeps its script pixels for the next replay.
                PointerEvent event = it->pointer;
                // On a 2560x1440 screen the script's (960, 540) becomes (1280, 720), the centre in
                // both.
                event.position = {event.position.x * scale.x / 1920.0f, event.position.y * scale.y / 1080.0f};
                input.Queue(event);
                break;
            }
            case Step::Kind::Key: input.Queue(it->key); break;
            case Step::Kind::Screenshot:
                // The callback runs at once, while the frame's events are only being queued;
                // without one the step is skipped.
                if (screenshot) {
                    screenshot(it->file);
                }
                break;
        }
    }
}

}  // namespace engine
