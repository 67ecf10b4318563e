/*
 * Turns the model's hints and mistake checks into marks on the grid, a timed line on a card and
 * prices on the keys. Hint and Check ask the game, refresh the prices, mark the cells, speak
 * through Say and report an event. The game's own changes arrive through an observer and end in
 * Heard, while Update counts the card's time down. SetGame has to come first: without a game both
 * requests do nothing.
 */
#include "puzzle/PuzzleHelp.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"
#include "puzzle/CellMarks.h"
#include "puzzle/CursorController.h"
#include "shell/Localize.h"
#include "shell/UiColors.h"

namespace {

constexpr engine::Color kDecided = ui_colors::kGold;
// Wrong cells are covered in red: the cursor's frame is red too.
const engine::Color kWrong = ui_colors::kVermilion.WithAlpha(0.55f);

}  // namespace

void PuzzleHelp::SetGame(std::shared_ptr<Picmi> game) {
    if (m_game) {
        // The observer number belongs to the old game, so it is handed back before m_game is
        // replaced.
        m_game->removeObserver(m_observer);
    }
    m_game = std::move(game);
    if (m_game) {
        // The game is shared and can outlive this component, so the callback holds a Ref and
        // checks it on each call instead of trusting a bare this.
        engine::Ref<PuzzleHelp> self(this);
        m_observer = m_game->addObserver([self](const BoardChanges& changes) {
            if (PuzzleHelp* help = self.get()) {
                help->Heard(changes);
            }
        });
    }
    ShowCosts();
}

void PuzzleHelp::OnDestroy() {
    if (m_game) {
        m_game->removeObserver(m_observer);
    }
}

void PuzzleHelp::Heard(const BoardChanges& changes) {
    _marks->Remove(changes.cells);
    if (!changes.mistakes.empty()) {
        _wrongMarks->Show(changes.mistakes, _cursor->tilesize(), kWrong, kHintSeconds, true);
        // The penalty is added already: what the keys showed is what it cost.
        Say(Localize::GetFormatted("MSG_MISTAKE_SHOWN", std::to_string(m_cost)), kHintSeconds);
    }
    // Comes after the message, which needs the old price: if the keys showed 30 and the next
    // penalty is 60, the card says 30 and only then do the keys turn to 60.
    ShowCosts();
}

void PuzzleHelp::ShowCosts() {
    if (!m_game || m_game->nextPenalty() == m_cost) {
        return;
    }
    m_cost = m_game->nextPenalty();
    const std::string text = Localize::GetFormatted("MSG_COST", std::to_string(m_cost));
    for (engine::Text* cost : {_hintCost, _checkCost}) {
        if (cost != nullptr) {
            cost->SetText(text);
        }
    }
}

void PuzzleHelp::Hint() {
    if (!m_game || m_game->isGameClear()) {
        return;
    }
    const HintStep step = m_game->takeHint(_cursor->_pos);
    ShowCosts();
    if (step.kind == HintStep::Kind::None) {
        return;
    }
    // Every kind but None must bring at least one cell, as the cursor goes to the first.
    _cursor->MoveTo(step.cells.front());
    const float size = _cursor->tilesize();
    std::string line;
    switch (step.kind) {
        case HintStep::Kind::Wrong:
            _marks->Clear();
            _wrongMarks->Show(step.cells, size, kWrong, kHintSeconds, true);
            Say(Localize::Get("MSG_HINT_WRONG"), kHintSeconds);
            line = "wrong";
            break;
        case HintStep::Kind::Line: {
            _marks->Show(step.cells, size, kDecided);
            // The model counts lines from 0 and the player from 1: index 2 is named as row or
            // column 3.
            const std::string name =
                Localize::GetFormatted(step.row ? "MSG_ROW" : "MSG_COLUMN", std::to_string(step.index + 1));
            const char* why = step.allFilled() ? "MSG_HINT_FILLED" : step.allEmpty() ? "MSG_HINT_EMPTY" : "MSG_HINT_BOTH";
            Say(Localize::GetFormatted(why, name), kHintSeconds);
            line = (step.row ? "row " : "column ") + std::to_string(step.index + 1);
            break;
        }
        case HintStep::Kind::Reveal:
            _marks->Show(step.cells, size, kDecided);
            Say(Localize::Get("MSG_HINT_REVEAL"), kHintSeconds);
            line = "reveal";
            break;
        case HintStep::Kind::None: break;
    }
    engine::EngineAnalytics::CustomEvent(
        "hint", {{"line", line}, {"cells", static_cast<long long>(step.cells.size())}});
}

void PuzzleHelp::Check() {
    if (!m_game || m_game->isGameClear()) {
        return;
    }
    const std::vector<CellPosition> wrong = m_game->checkMistakes();
    ShowCosts();
    // The red cover lasts kCheckSeconds whatever was found; the card stays the longer kHintSeconds
    // when there are wrong cells to read about.
    _wrongMarks->Show(wrong, _cursor->tilesize(), kWrong, kCheckSeconds, true);
    const std::string said = wrong.empty()       ? Localize::Get("MSG_CHECK_NONE")
                             : wrong.size() == 1 ? Localize::Get("MSG_CHECK_ONE")
                                                 : Localize::GetFormatted("MSG_CHECK_WRONG", std::to_string(wrong.size()));
    Say(said, wrong.empty() ? kCheckSeconds : kHintSeconds);
    engine::EngineAnalytics::CustomEvent("check", {{"wrong", static_cast<long long>(wrong.size())}});
}

std::string PuzzleHelp::said() const { return m_left > 0 ? m_said : std::string(); }

void PuzzleHelp::Say(const std::string& text, float seconds) {
    // Remembers whether this line was spoken unseen, which SetQuiet needs when the quiet ends.
    // Text and time are set either way, so said() works while the card is hidden.
    m_saidQuietly = m_quiet;
    m_said = text;
    _cardText->SetText(text);
    _card->SetActive(!m_quiet);
    m_left = seconds;
}

void PuzzleHelp::SetQuiet(bool quiet) {
    m_quiet = quiet;
    // What was said while quiet is not said once the quiet is over.
    if (!quiet && m_saidQuietly) {
        m_left = 0;
    }
    // A line said before the quiet began comes back if it has time left, since Update goes on
    // counting meanwhile: 6 seconds less a quiet of 2 leaves 4.
    _card->SetActive(!m_quiet && m_left > 0);
    ShowCosts();
}

void PuzzleHelp::Update() {
    if (m_left <= 0) {
        return;
    }
    m_left -= engine::Engine::Current().time().unscaledDeltaTime();
    if (m_left <= 0 || (m_game && m_game->isGameClear())) {
        m_left = 0;
        _card->SetActive(false);
    } else {
        // Asks for the next frame so that the countdown goes on, and the card goes, even when
        // nothing else on the screen moves.
        engine::Engine::Current().RequestFrame();
    }
}
