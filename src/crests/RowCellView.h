#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "crests/Data.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class CommonScript;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
namespace engine::fsm {
class ParameterContainer;
}  // namespace engine::fsm

// One crest cell of the collection list: the lock and the price of a sealed crest, or the crest's
// 25 stage pictures, loaded one a frame behind a loading mark and shown when all are set.
// How strongly a sealed crest's outline shows behind its lock.
inline constexpr float kSealedOutlineAlpha = 0.16f;

class RowCellView : public engine::Component {
public:
    using SelectedDelegate = std::function<void(RowCellView* cell)>;

    // Set in the row template.
    engine::GameObject* container = nullptr;
    engine::Image* selectionPanel = nullptr;
    engine::Color selectedColor = engine::Color::Bytes(226, 172, 60);
    engine::Color unSelectedColor = engine::Color::White();
    engine::GameObject* kamonObject = nullptr;
    engine::Image* kamonBack_Image = nullptr;
    engine::CanvasGroup* kamonBack_Group = nullptr;
    std::vector<engine::GameObject*> kamonParts;  // by stage id; each with an image and a mask
    std::vector<engine::GameObject*> _imageGold;  // the overlay of each part
    engine::GameObject* loadingObject = nullptr;
    engine::Image* loading_Image = nullptr;
    engine::GameObject* lockObject = nullptr;
    engine::GameObject* pointTextObject = nullptr;
    engine::Text* pointText_text = nullptr;
    engine::GameObject* pointImageObject = nullptr;
    CommonScript* common = nullptr;

    int DataIndex() const { return m_dataIndex; }
    const Data* data() const { return _data.get(); }

    // Shows item data (none for a trailing cell of the last row) as item dataIndex.
    void SetData(int dataIndex, std::shared_ptr<Data> data, SelectedDelegate selected);
    // The routine that sets one part picture a frame (started by SetData).
    engine::Routine LoadKamonImage(std::shared_ptr<Data> data);
    void SelectedChanged(bool selected);
    // Tells the list this cell was touched.
    void OnSelected();
    // Hides everything but the loading mark (the row left the view).
    void ClearImage();
    // Stops the image routine (the row view is about to show another row).
    void WillRecycle();
    bool loading() const;
    engine::RoutineHandle loadingRoutine() const { return _loadKamonImageRoutine; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<Data> _data;
    int m_dataIndex = -1;
    SelectedDelegate selected;
    engine::RoutineHandle _loadKamonImageRoutine;
    engine::fsm::ParameterContainer* m_parameters = nullptr;
};
