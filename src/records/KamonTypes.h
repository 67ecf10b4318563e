#pragma once

#include <cstdint>

// Whether a crest is locked, in play or done.
enum class KamonState : std::int32_t { Sealed = 0, Release = 1, Complete = 2 };

// Whether a stage has been solved (or needs no solving).
enum class StageState : std::int32_t { Incomplete = 0, Complete = 1 };

// What a stage is: a puzzle of its picture (Target), of its inverted picture (TargetHanten), shown
// from the start (Open), or one of the kinds that show a placeholder and are never played.
enum class StageKind : std::int32_t {
    Target = 0,
    Open = 1,
    Horizontal = 2,
    Vertical = 3,
    HorizontalVertical = 4,
    TargetHanten = 5,
};

// True for the kinds a player can solve.
inline bool IsPlayable(StageKind kind) { return kind == StageKind::Target || kind == StageKind::TargetHanten; }

// The values the player's states may take in a saved record; any other value does not fit. Stage
// kinds come from the master data, which may name kinds this version does not know.
namespace engine::json {
template <class E>
struct EnumRange;
template <>
struct EnumRange<KamonState> {
    static constexpr bool known = true;
    static constexpr int min = 0;
    static constexpr int max = 2;
};
template <>
struct EnumRange<StageState> {
    static constexpr bool known = true;
    static constexpr int min = 0;
    static constexpr int max = 1;
};
}  // namespace engine::json
