/*
 * Collects the completed crest names and puts them in random order by sorting on throwaway keys.
 * The constructor declares the output slot and the progress it depends on, and OnCalculate reads
 * the one and sets the other.
 */
#include "crests/CreateDemoKamonNames.h"

#include <algorithm>
#include <random>
#include <utility>

CreateDemoKamonNames::CreateDemoKamonNames() : _ProgressData(std::make_shared<ProgressData>()) {
    Owns(_DemoKamonName);
    DependsOn(_ProgressData);
}

std::array<std::uint8_t, 16> CreateDemoKamonNames::NewGuid() {
    // Static, so the generator is seeded once and later calls continue its sequence.
    static std::mt19937_64 random{std::random_device{}()};
    std::array<std::uint8_t, 16> guid{};
    // Two 64-bit draws fill the sixteen bytes, the lowest byte of each draw first.
    for (std::size_t i = 0; i < guid.size(); i += 8) {
        const std::uint64_t bits = random();
        for (std::size_t b = 0; b < 8; ++b) {
            guid[i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
        }
    }
    // Only the marked bits change: 0xFF becomes 0x4F here and 0xBF in byte 8.
    guid[6] = static_cast<std::uint8_t>((guid[6] & 0x0F) | 0x40);
    guid[8] = static_cast<std::uint8_t>((guid[8] & 0x3F) | 0x80);
    return guid;
}

void CreateDemoKamonNames::OnCalculate() {
    std::vector<std::pair<std::array<std::uint8_t, 16>, std::string>> keyed;
    for (const KamonData& crest : _ProgressData.Value()->kamonDatas) {
        if (crest.kamonState == KamonState::Complete) {
            keyed.emplace_back(NewGuid(), crest.kamonName);
        }
    }
    std::sort(keyed.begin(), keyed.end());
    auto names = std::make_shared<DemoKamonNames>();
    for (auto& entry : keyed) {
        names->demoKamonName.push_back(std::move(entry.second));
    }
    // With no completed crest the output is an empty list, not null.
    _DemoKamonName.SetValue(names);
}
