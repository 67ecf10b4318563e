#include "puzzle/Tutorial.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Picmi.h"
#include "puzzle/CursorController.h"
#include "puzzle/KeyboardKeys.h"
#include "records/TutorialRecord.h"
#include "shell/Localize.h"

namespace {

const char* const kTexts[] = {"MSG_TUTORIAL_MOVE",  "MSG_TUTORIAL_FILL", "MSG_TUTORIAL_CROSS",
                              "MSG_TUTORIAL_PAINT", "MSG_TUTORIAL_UNDO", "MSG_TUTORIAL_NUMBERS"};

}  // namespace

void Tutorial::Begin(std::shared_ptr<Picmi> game, bool again) {
    if ((!again && TutorialRecord::Load().done) || !game || game->isGameClear()) {
        return;
    }
    m_game = std::move(game);
    if (!m_listening) {
        m_listening = true;
        m_undoListener = _undo->onClick().AddListener([this] { m_undone = true; });
        m_okListener = _ok->onClick().AddListener([this] { m_ok = true; });
        m_skipListener = _skip->onClick().AddListener([this] { m_skip = true; });
    }
    engine::EngineAnalytics::CustomEvent("tutorial_begin", {});
    if (_keyboard != nullptr && m_step == Step::Done) {
        m_escape = _keyboard->escapeButton;
    }
    Go(Step::Move);
}

void Tutorial::Go(Step step) {
    m_step = step;
    const int index = static_cast<int>(step);
    for (int i = 0; i < static_cast<int>(_outlines.size()); ++i) {
        _outlines[static_cast<std::size_t>(i)]->SetActive(i == index);
    }
    _card->SetActive(step != Step::Done);
    if (_keyboard != nullptr) {
        _keyboard->escapeButton = step == Step::Done ? m_escape : _skip;
        _keyboard->returnButton = step == Step::Numbers ? _ok : nullptr;
    }
    if (step == Step::Done) {
        return;
    }
    _text->SetText(Localize::Get(kTexts[index]));
    _count->SetText(std::to_string(index + 1) + " / " + std::to_string(kSteps));
    _ok->gameObject().SetActive(step == Step::Numbers);
    m_grid.clear();
    for (int y = 0; y < m_game->height(); ++y) {
        for (int x = 0; x < m_game->width(); ++x) {
            m_grid.push_back(m_game->stateAt(x, y));
        }
    }
    m_cursorAt = _cursor->_pos;
    m_undone = m_ok = false;
}

int Tutorial::Changed(Board::State to, bool any) const {
    int changed = 0;
    for (int y = 0; y < m_game->height(); ++y) {
        for (int x = 0; x < m_game->width(); ++x) {
            const Board::State was = m_grid[static_cast<std::size_t>(y * m_game->width() + x)];
            const Board::State now = m_game->stateAt(x, y);
            changed += now != was && (any || now == to);
        }
    }
    return changed;
}

bool Tutorial::StepDone() {
    switch (m_step) {
        case Step::Move: return !(_cursor->_pos == m_cursorAt);
        case Step::Fill: return Changed(Board::State::Box, false) > 0;
        case Step::Cross: return Changed(Board::State::Cross, false) > 0;
        case Step::Paint: return Changed(Board::State::Nothing, true) >= kPaintCells;
        case Step::Undo: return m_undone;
        case Step::Numbers: return m_ok;
        case Step::Done: return false;
    }
    return false;
}

void Tutorial::Update() {
    if (m_step == Step::Done) {
        return;
    }
    if (m_skip) {
        m_skip = false;
        Finish(true);
        return;
    }
    if (m_game->isGameClear()) {
        Finish(false);  // solved during the teaching: nothing is left to teach on this grid
        return;
    }
    if (StepDone()) {
        const Step next = static_cast<Step>(static_cast<int>(m_step) + 1);
        if (next == Step::Done) {
            Finish(false);
        } else {
            Go(next);
        }
    }
}

void Tutorial::Finish(bool skipped) {
    const int step = static_cast<int>(m_step) + 1;
    Go(Step::Done);
    TutorialRecord record = TutorialRecord::Load();
    record.done = true;
    TutorialRecord::Save(record);
    if (skipped) {
        engine::EngineAnalytics::CustomEvent("tutorial_skip", {{"step", static_cast<long long>(step)}});
    } else {
        engine::EngineAnalytics::CustomEvent("tutorial_complete", {});
    }
}

void Tutorial::OnDestroy() {
    if (m_listening) {
        _undo->onClick().RemoveListener(m_undoListener);
        _ok->onClick().RemoveListener(m_okListener);
        _skip->onClick().RemoveListener(m_skipListener);
    }
}
