/*
 * Asks whether to leave the app when the quit key is pressed, and quits on the confirming button.
 * One listener object survives scene changes, while the open dialog is tracked by a shared
 * reference, so Ask also works without the component.
 */
#include "shell/QuitQuestion.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "shell/DialogHandler.h"
#include "shell/Localize.h"

namespace {
bool g_listening = false;

engine::Ref<DialogHandler>& Open() {
    static engine::Ref<DialogHandler> open;
    return open;
}
}  // namespace

bool QuitQuestion::Ask() {
    engine::PlatformServices& platform = engine::Platform::Get();
    if (!platform.CanQuit()) {
        return false;
    }
    // A repeated request keeps the question already showing instead of stacking another, and still
    // counts as handled.
    if (IsOpen()) {
        return true;
    }
    DialogHandler& dialog = DialogHandler::ShowDialog(Localize::Get("MSG_ASK_QUIT_TITLE"), Localize::Get("MSG_ASK_QUIT_TEXT"),
                                                      Localize::Get("MSG_QUIT"), Localize::Get("MSG_STAY"));
    // Added to the confirming button only, so the backdrop and the back key merely close the
    // dialog.
    dialog._okButton->onClick().AddListener([] { engine::Platform::Get().Quit(); });
    Open() = engine::Ref<DialogHandler>(&dialog);
    return true;
}

bool QuitQuestion::IsOpen() {
    const DialogHandler* open = Open().get();
    return open != nullptr && open->gameObject().activeInHierarchy();
}

void QuitQuestion::Awake() {
    if (g_listening) {
        // Marked before destruction so that this copy's OnDestroy leaves g_listening set for the
        // real listener.
        m_duplicate = true;
        engine::Destroy(gameObject());
        return;
    }
    g_listening = true;
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
}

void QuitQuestion::Update() {
    if (!m_duplicate && engine::Engine::Current().input().WasPressedThisFrame(kQuitKey)) {
        Ask();
    }
}

void QuitQuestion::OnDestroy() {
    if (!m_duplicate) {
        g_listening = false;
    }
}
