/*
 * Points the SDK's settings at the loopback backend, starts it and drives it as a player would.
 * The settings and the native controller are installed by the constructor, so they are in place
 * before `Start` adds the core.
 */
#include "support/publisher_test.h"

#include "engine/scene/frame_loop.h"
#include "engine/ui/interface.h"
#include "platform/local/local_native_controller.h"
#include "platform/settings.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"

namespace test {

PublisherTest::PublisherTest() {
    platform::Settings settings;
    settings.game_id = GameId;
    settings.game_secret = GameSecret;
    settings.hosts.api = backend.Url();
    platform::Settings::Use(settings);
    platform::InstallNativeController(std::make_unique<platform::LocalNativeController>());
}

PublisherTest::~PublisherTest() {
    platform::InstallNativeController(nullptr);
}

bool PublisherTest::Start() {
    GameObject::Create("sdk").Add<publisher::TundrelCore>();
    Step();
    publisher::Tundrel::Init();
    return AwaitRealWork([] { return publisher::TundrelCore::Instance()->sdkIsReady; });
}

// Dereferences the instance, so a core must exist: call it after `Start`.
publisher::TundrelCore& PublisherTest::Core() const {
    return *publisher::TundrelCore::Instance();
}

platform::LocalNativeController& PublisherTest::Native() const {
    // The cast holds because the constructor and `Restart` both install this type.
    return static_cast<platform::LocalNativeController&>(*platform::CurrentNativeController());
}

bool PublisherTest::TapButton(std::string_view name) {
    for (const PressableButton& button : Interface::PressableButtons()) {
        // When several buttons share the name, only the first is tapped.
        if (button.name != name) continue;
        Tap(button.center);
        return true;
    }
    return false;
}

// The backend lives on through the restart, so its `Signed` list holds requests from both runs. A
// new controller replaces the old one before the core is added again.
bool PublisherTest::Restart() {
    FrameLoop::Shutdown();
    Step();
    FrameLoop::SetFocus(true);
    platform::InstallNativeController(std::make_unique<platform::LocalNativeController>());
    return Start();
}

}  // namespace test
