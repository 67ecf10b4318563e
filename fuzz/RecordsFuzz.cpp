// Every stored record read from any text: the progress, the place, the settings (both layouts), the
// review reminder's counts and the in-progress puzzle, through the loaders the game uses and, for the puzzle, into a game.

#include "FuzzSupport.h"
#include "const/CO.h"
#include "records/PositionData.h"
#include "records/ProgressData.h"
#include "records/SettingData.h"
#include "model/Picmi.h"
#include "records/StateIO.h"
#include "records/StoredPazzle.h"

namespace {

BoardMap Solution() {
    std::vector<Board::State> cells(400, Board::State::Nothing);
    for (std::size_t i = 0; i < cells.size(); i += 3) {
        cells[i] = Board::State::Box;
    }
    return BoardMap(20, 20, cells);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& store = fuzzing::FreshStore();
    const std::string_view text = fuzzing::Text(data, size);
    for (const std::string_view key : {CO::KEY_PROGRESS_PREFS, CO::KEY_POSITION_PREFS, CO::KEY_SETTING_PREFS,
                                       CO::KEY_PAZZLE_PREFS, CO::KEY_REMINDERREVIEW_PREFS}) {
        store.SetString(key, text);
    }
    ProgressData::LoadProgressData();
    PositionData::LoadPositionData();
    SettingData::LoadSettingData();
    StateIO::LoadReminderReviewData();
    Picmi game(Solution(), "k001", 0, true, &StoredPazzle::Get());
    if (!game.isGameClear()) {
        game.saveState();
        game.setState(0, 0, Board::State::Box);
        game.loadState();
    }
    return 0;
}
