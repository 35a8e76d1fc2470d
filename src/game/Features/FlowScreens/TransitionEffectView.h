#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyLevelLoadingListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

#include <cstdint>

namespace Quillon {

class CanvasGroup;
class Contexts;
class Image;
class RectTransform;
class UiMaterial;

// The full-screen overlay over level loads: it zooms and turns in while the image's wipe
// ("_Transition" of its own material copy) runs, stays at least `minimumShowTime` of real time
// and at least as long as the load, then plays back. Shown, it blocks input.
class TransitionEffectView final : public Behaviour, public IAnyLevelLoadingListener, public IInjectable {
public:
    void Awake() override;
    // An object destroyed without ever being active gets no OnDestroy.
    ~TransitionEffectView() override;
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void Update() override;
    void OnDestroy() override;

    void OnAnyLevelLoading(MetaEntity& entity, const Task<>& task) override;

    void FadeIn();
    void FadeOut();

    bool isPlaying() const { return _isPlaying; }
    float showTimer() const { return _showTimer; }
    const Sequence& sequence() const { return _sequence; }

    Ref<Image> image;
    Ref<RectTransform> globalRect;
    Ref<CanvasGroup> globalCanvas;
    bool disableResetOnStart = false;
    float fadeInShapeAnimDuration = 0.4f;
    float fadeInFromScale = 8.0f;
    Ease fadeInScaleEase = Ease::OutQuint;
    float fadeInAlphaDuration = 0.1f;
    float fadeInFromRotation = 80.0f;
    Ease fadeInRotationEase = Ease::OutQuint;
    float fadeInArtOffset = 0.2f;
    float fadeInArtDuration = 0.25f;
    Ease fadeInArtEase = Ease::Linear;
    float minimumShowTime = 0.25f;

private:
    void Build();
    void BlockInput(bool block);
    void PlayBack();
    Task<> FadeOutAfter(Task<> load, std::uint64_t serial);

    float _showTimer = 0.0f;
    bool _closeScheduled = false;
    bool _isPlaying = false;
    bool _built = false;
    std::uint64_t _loadSerial = 0;
    Sequence _sequence;
    UiMaterial* _material = nullptr;
    EntityRef<MetaEntity> _myEntity;
};

} // namespace Quillon
