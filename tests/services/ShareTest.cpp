// Sharing: the screenshot lands in the data folder as "image.png", replaced by the next share, and
// goes to the share sheet with the share text and the web address once the file is there.

#include "services/ExecShare.h"

#include <gtest/gtest.h>

#include <fstream>

#include "const/CO.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "shell/Localize.h"
#include "support/EngineSupport.h"
#include "support/GameSupport.h"

namespace {

using engine::fsm::State;
using engine::fsm::StateMachine;

TEST(Share, TwiceOverwritesOneImageAndSharesItEachTime) {
    testing_support::GameFixture game;
    game.BootInto("TitleScene", "", 0);
    testing_support::TemporaryFolder folder;
    engine::DataFolder::Use(folder.path());
    int shots = 0;
    engine::ScreenCapture::SetWriter([&](const std::string& path) { std::ofstream(path) << "shot " << ++shots; });
    for (int i = 0; i < 2; ++i) {
        StateMachine& flow = game.engine().activeScene()->CreateObject("Share").AddComponent<StateMachine>();
        State& share = flow.AddState("Share");
        share.Add<ExecShare>();
        flow.SetStartState(share);
        game.Step(3);
    }
    engine::ScreenCapture::SetWriter(nullptr);
    engine::DataFolder::Use({});
    const std::filesystem::path image = folder.path() / "image.png";
    std::ifstream in(image);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "shot 2");
    ASSERT_EQ(game.platform().shares.size(), 2u);
    for (const auto& shared : game.platform().shares) {
        EXPECT_EQ(shared.text, Localize::Get("MSG_SHARE_TEXT"));
        EXPECT_EQ(shared.url, CO::APP_URL);
        EXPECT_EQ(shared.imagePath, image.string());
    }
}

}  // namespace
