/*
 * Fills one cell in two steps: SetData stores the item, publishes its name and state in the cell's
 * parameters and starts a routine, and LoadKamonImage then dresses the pictures over the following
 * frames. The item reports selection changes through its selectedChanged callback, which is
 * cleared before the cell takes another item or is destroyed. SetData does not itself stop an
 * earlier routine, so WillRecycle has to run before the cell is used again.
 */
#include "crests/RowCellView.h"

#include <cstdlib>
#include <string>

#include "const/CO.h"
#include "crests/CellParameters.h"
#include "crests/CommonScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Required.h"
#include "engine/fsm/ParameterContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RowCellView::Awake() {
    m_parameters = &engine::RequiredComponent<engine::fsm::ParameterContainer>(&gameObject(), "RowCellView's own object");
    // These defaults stand until SetData first brings an item.
    m_parameters->Define(CellParam::KamonName, std::string());
    m_parameters->Define(CellParam::KamonState, KamonState::Sealed);
    engine::Required(container, "RowCellView.container");
    engine::Required(kamonObject, "RowCellView.kamonObject");
    engine::Required(loadingObject, "RowCellView.loadingObject");
    engine::Required(lockObject, "RowCellView.lockObject");
    engine::Required(pointTextObject, "RowCellView.pointTextObject");
    engine::Required(pointImageObject, "RowCellView.pointImageObject");
    engine::Required(selectionPanel, "RowCellView.selectionPanel");
    engine::Required(kamonBack_Image, "RowCellView.kamonBack_Image");
    engine::Required(kamonBack_Group, "RowCellView.kamonBack_Group");
    engine::Required(loading_Image, "RowCellView.loading_Image");
    engine::Required(pointText_text, "RowCellView.pointText_text");
    engine::Required(common, "RowCellView.common");
}

// Without an item the container is hidden and no routine starts; the name and state parameters
// keep their earlier values.
void RowCellView::SetData(int dataIndex, std::shared_ptr<Data> data, SelectedDelegate selectedCall) {
    selected = std::move(selectedCall);
    container->SetActive(data != nullptr);
    if (data != nullptr) {
        m_parameters->Set(CellParam::KamonName, data->master.kamonName);
        m_parameters->Set(CellParam::KamonState, data->kamonData.kamonState);
        // The routine gets its own share of the item, which keeps the item alive across frames
        // even if the cell lets go of it. It has to start before data is moved from below.
        _loadKamonImageRoutine = engine::Engine::Current().routines().Start(this, LoadKamonImage(data));
    }
    // Has to come before _data is replaced: it clears the callback on the item shown until now,
    // which could otherwise go on recolouring this cell. If the same item is set again, its
    // callback is cleared here and installed anew below.
    Unsubscribe();
    _data = std::move(data);
    m_dataIndex = dataIndex;
    if (_data == nullptr) {
        return;
    }
    // The item may outlive the cell, so the callback holds a Ref and does nothing once that gives
    // null.
    engine::Ref<RowCellView> self(this);
    _data->selectedChanged = [self](bool on) {
        if (RowCellView* cell = self.get()) {
            cell->SelectedChanged(on);
        }
    };
    SelectedChanged(_data->Selected());
}

engine::Routine RowCellView::LoadKamonImage(std::shared_ptr<Data> data) {
    // The state is read after this wait, so it is the one the item has a frame later, not the one
    // it had in SetData.
    co_await engine::NextFrame{};
    const KamonState state = data->kamonData.kamonState;
    if (state == KamonState::Sealed) {
        lockObject->SetActive(true);
        pointTextObject->SetActive(true);
        // The price is shown without its sign: a constant of -5 would read "5".
        pointText_text->SetText(std::to_string(std::abs(CO::PUT_UNLOCK_POINT)));
        pointImageObject->SetActive(true);
        selectionPanel->SetColor(engine::Color::White());
        // The crest's outline, faint behind the lock, so a player can choose what to unlock.
        kamonObject->SetActive(true);
        // Alpha 0 hides the parts while they are being set. This branch has no wait in its loop,
        // so a sealed crest is finished within one frame.
        kamonBack_Group->SetAlpha(0);
        kamonBack_Image->SetColor(engine::Color::White());
        for (std::size_t i = 0; i < kamonParts.size(); ++i) {
            if (engine::Mask* mask = kamonParts[i]->GetComponent<engine::Mask>()) {
                mask->SetEnabled(true);
            }
            // _imageGold may be shorter than kamonParts; a part past its end goes without an
            // overlay.
            if (engine::GameObject* gold = i < _imageGold.size() ? _imageGold[i] : nullptr) {
                gold->SetActive(true);
                gold->GetComponent<engine::Image>()->SetColor(engine::Color::Black());
            }
            // Each part is asked for as an open, completed stage whatever its real kind and state,
            // so the outline gives away no progress.
            kamonParts[i]->GetComponent<engine::Image>()->SetSprite(common->GetKamonPartsSprite(
                data->master.kamonName, static_cast<int>(i), StageKind::Open, StageState::Complete));
        }
        loadingObject->SetActive(false);
        kamonBack_Group->SetAlpha(kSealedOutlineAlpha);
        co_return;
    }
    lockObject->SetActive(false);
    pointTextObject->SetActive(false);
    pointImageObject->SetActive(false);
    kamonObject->SetActive(true);
    kamonBack_Group->SetAlpha(0);
    const bool complete = state == KamonState::Complete;
    kamonBack_Image->SetColor(complete ? engine::Color::Black() : engine::Color::White());
    selectionPanel->SetColor(complete ? engine::Color::Black() : engine::Color::White());
    loading_Image->SetColor(complete ? engine::Color::White() : engine::Color::Black());
    for (std::size_t i = 0; i < kamonParts.size(); ++i) {
        // Lists shorter than the parts are filled up: with 25 parts and 20 stored kinds, parts 20
        // to 24 count as Horizontal, and a missing state counts as Incomplete.
        const StageKind kind = i < data->master.stageKind.size() ? data->master.stageKind[i] : StageKind::Horizontal;
        const StageState stage =
            i < data->kamonData.stageStates.size() ? data->kamonData.stageStates[i] : StageState::Incomplete;
        engine::Mask* mask = kamonParts[i]->GetComponent<engine::Mask>();
        engine::GameObject* gold = i < _imageGold.size() ? _imageGold[i] : nullptr;
        // There are three looks. A complete crest has a white overlay on its parts, clipped by the
        // mask. Otherwise a playable stage still to solve shows its bare picture, with mask and
        // overlay off, and a solved or unplayable one gets the clipped overlay in black.
        if (complete) {
            if (mask != nullptr) mask->SetEnabled(true);
            if (gold != nullptr) {
                gold->SetActive(true);
                gold->GetComponent<engine::Image>()->SetColor(engine::Color::White());
            }
        } else if (IsPlayable(kind) && stage == StageState::Incomplete) {
            if (mask != nullptr) mask->SetEnabled(false);
            if (gold != nullptr) gold->SetActive(false);
        } else {
            if (mask != nullptr) mask->SetEnabled(true);
            if (gold != nullptr) {
                gold->SetActive(true);
                gold->GetComponent<engine::Image>()->SetColor(engine::Color::Black());
            }
        }
        kamonParts[i]->GetComponent<engine::Image>()->SetSprite(
            common->GetKamonPartsSprite(data->master.kamonName, static_cast<int>(i), kind, stage));
        // Spreads the work over frames, so 25 parts take 25 frames; the group's alpha stays 0
        // until the loop is done.
        co_await engine::NextFrame{};
    }
    loadingObject->SetActive(false);
    kamonBack_Group->SetAlpha(1);
}

void RowCellView::SelectedChanged(bool on) { selectionPanel->SetColor(on ? selectedColor : unSelectedColor); }

void RowCellView::OnSelected() {
    if (selected) {
        selected(this);
    }
}

// Changes only what is visible: the item, its callback and a running image routine stay as they
// are.
void RowCellView::ClearImage() {
    kamonObject->SetActive(false);
    lockObject->SetActive(false);
    pointTextObject->SetActive(false);
    pointImageObject->SetActive(false);
    loadingObject->SetActive(true);
}

// A routine left running would go on writing the earlier crest's pictures into the reused cell.
// The handle is emptied as well, so a second call does nothing.
void RowCellView::WillRecycle() {
    if (_loadKamonImageRoutine) {
        engine::Engine::Current().routines().Stop(_loadKamonImageRoutine);
        _loadKamonImageRoutine = {};
    }
}

// The handle stays set after the routine has finished by itself, so the engine has to be asked
// too.
bool RowCellView::loading() const {
    return _loadKamonImageRoutine && engine::Engine::Current().routines().IsRunning(_loadKamonImageRoutine);
}

// The item has room for one callback, so it can report to only one cell at a time; _data itself is
// kept.
void RowCellView::Unsubscribe() {
    if (_data != nullptr) {
        _data->selectedChanged = nullptr;
    }
}

void RowCellView::OnDestroy() { Unsubscribe(); }
