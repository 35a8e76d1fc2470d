/*
 * Checks that a window makes its sound when it is opened and closed as a user would see it, and
 * stays silent when its active state is just switched. The sound component sits on a child of the
 * window, gets its sounds by injection, and the mixer's observer records what starts.
 */
#include "game/Common/Sound/SoundPlayer.h"
#include "game/Common/UI/Window.h"
#include "game/Features/Sound/GameSounds.h"
#include "game/Features/Sound/WindowSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

TEST(WindowSound, WhooshesAsItsWindowOpensAndClosesButNotOnAQuietSwitch) {
    Testing::SceneTestWorld world;
    world.EmptyScene();
    std::vector<std::string> started;
    AudioMixer::instance().voiceObserver(
        [&started](const AudioSource&, const AudioClip& clip) { started.push_back(clip.name()); });
    GameSounds& sounds = SceneObject::Create("Sounds").AddComponent<GameSounds>();
    SceneObject& whooshObject = SceneObject::Create("UIWhoosh");
    whooshObject.AddComponent<AudioSource>().playOnAwake(false);
    auto& whoosh = whooshObject.AddComponent<SoundPlayer>();
    whoosh.sounds = {std::make_shared<const AudioClip>("UIWhoosh", std::vector<float>(480, 0.1f))};
    sounds.uiWhoosh = Ref<SoundPlayer>(whoosh);
    DiContainer container;
    // Bound before the sound component is injected, as that is where it gets the sounds from.
    container.BindInstance(sounds);

    SceneObject& windowObject = SceneObject::Create("Window");
    windowObject.AddComponent<CanvasGroup>().alpha(0.0f);
    Window& window = windowObject.AddComponent<Window>();
    container.Inject(window);
    // Placed below the window, so the component has to find the window among its parents.
    SceneObject& inside = SceneObject::Create("Inside", &windowObject.transform());
    container.Inject(inside.AddComponent<WindowSound>());
    world.RunFrame();

    window.SetActive(true);
    window.SetActive(false);
    world.RunFrame();
    // Both switches happened and a frame has passed, so a delayed sound would be here by now.
    EXPECT_TRUE(started.empty());
    window.Open();
    world.RunFrame();
    window.Close();
    world.RunFrame();
    EXPECT_EQ(started, (std::vector<std::string>{"UIWhoosh", "UIWhoosh"}));
    // The mixer outlives this test while the observer refers to a local vector, so it must be
    // cleared before returning.
    AudioMixer::instance().voiceObserver(nullptr);
}

} // namespace
} // namespace Quillon
