/*
 * Drives the loading overlay with one tween sequence, built once, then run forwards to show and
 * backwards to hide. A level load calls FadeIn and starts a routine that awaits the load before
 * asking for FadeOut. FadeOut plays back at once if the show timer has reached the minimum;
 * otherwise it sets a flag that Update acts on later. `_isPlaying` ties these together: it lets
 * the timer run and tells the rewind callback whether input may be released. The sequence must
 * exist before use, so the methods that can come first call Build themselves.
 */
#include "game/Features/FlowScreens/TransitionEffectView.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/app/Time.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMaterial.h"

#include <glm/gtc/quaternion.hpp>

#include <exception>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(TransitionEffectView, field("image", &TransitionEffectView::image),
                field("globalRect", &TransitionEffectView::globalRect),
                field("globalCanvas", &TransitionEffectView::globalCanvas),
                field("disableResetOnStart", &TransitionEffectView::disableResetOnStart),
                field("fadeInShapeAnimDuration", &TransitionEffectView::fadeInShapeAnimDuration),
                field("fadeInFromScale", &TransitionEffectView::fadeInFromScale),
                field("fadeInScaleEase", &TransitionEffectView::fadeInScaleEase),
                field("fadeInAlphaDuration", &TransitionEffectView::fadeInAlphaDuration),
                field("fadeInFromRotation", &TransitionEffectView::fadeInFromRotation),
                field("fadeInRotationEase", &TransitionEffectView::fadeInRotationEase),
                field("fadeInArtOffset", &TransitionEffectView::fadeInArtOffset),
                field("fadeInArtDuration", &TransitionEffectView::fadeInArtDuration),
                field("fadeInArtEase", &TransitionEffectView::fadeInArtEase),
                field("minimumShowTime", &TransitionEffectView::minimumShowTime),
                method("FadeIn", &TransitionEffectView::FadeIn),
                method("FadeOut", &TransitionEffectView::FadeOut))

namespace {
constexpr const char* kTransition = "_Transition";

// Turns about z, which keeps a flat UI element in its own plane; the angle is in degrees.
glm::quat AboutViewAxis(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}
} // namespace

void TransitionEffectView::Awake() {
    Build();
}

// Reached from Awake, Init, FadeIn and FadeOut, whichever comes first; later calls return at once.
// The reference check throws before `_built` is set, so a failed call can be repeated once the
// fields are filled.
void TransitionEffectView::Build() {
    if (_built) {
        return;
    }
    if (!image || !globalRect || !globalCanvas) {
        throw std::runtime_error(ToString() + ": image, globalRect and globalCanvas must all be set");
    }
    _built = true;
    _material = &image->InstanceMaterial();
    Transform& shape = globalRect->transform();
    CanvasGroup* group = globalCanvas.get();
    UiMaterial* material = _material;

    // Applies the hidden pose directly, so it does not depend on the paused sequence having
    // written its start values.
    shape.localScale(glm::vec3(fadeInFromScale));
    shape.localRotation(AboutViewAxis(fadeInFromRotation));
    material->SetFloat(kTransition, 0.0f);
    group->alpha(0.0f);

    // The tween lambdas hold these Refs and test them on each call, so a tween that outlives its
    // target writes nothing.
    Ref<RectTransform> rect = globalRect;
    Ref<CanvasGroup> canvas = globalCanvas;
    _sequence = Tween::CreateSequence();
    // With the default durations the shape tweens run from 0 to 0.4 s, alpha from 0 to 0.1 s and
    // the wipe from 0.2 to 0.45 s, so the whole sequence lasts 0.45 s.
    _sequence.Insert(0.0f,
                     Tween::To([rect] { return rect ? rect->transform().localScale() : glm::vec3(1.0f); },
                               [rect](glm::vec3 v) {
                                   if (rect) {
                                       rect->transform().localScale(v);
                                   }
                               },
                               glm::vec3(1.0f), fadeInShapeAnimDuration)
                         .From(glm::vec3(fadeInFromScale))
                         .SetEase(fadeInScaleEase));
    _sequence.Insert(0.0f,
                     Tween::To([rect] { return rect ? rect->transform().localRotation() : glm::quat(); },
                               [rect](glm::quat q) {
                                   if (rect) {
                                       rect->transform().localRotation(q);
                                   }
                               },
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), fadeInShapeAnimDuration)
                         .From(AboutViewAxis(fadeInFromRotation))
                         .SetEase(fadeInRotationEase));
    _sequence.Insert(0.0f, Tween::To([canvas] { return canvas ? canvas->alpha() : 0.0f; },
                                     [canvas](float a) {
                                         if (canvas) {
                                             canvas->alpha(a);
                                         }
                                     },
                                     1.0f, fadeInAlphaDuration)
                               .From(0.0f)
                               .SetEase(fadeInArtEase));
    // The material copy lives as long as the image holds it.
    Ref<Image> art = image;
    _sequence.Insert(fadeInArtOffset,
                     Tween::To([art, material] { return art ? material->GetFloat(kTransition) : 0.0f; },
                               [art, material](float t) {
                                   if (art) {
                                       material->SetFloat(kTransition, t);
                                   }
                               },
                               1.0f, fadeInArtDuration)
                         .From(0.0f)
                         .SetEase(Ease::Linear));
    // Without auto-kill the finished sequence stays available for PlayBackwards and Restart.
    // Unscaled time keeps it moving while the game is paused.
    _sequence.SetUnscaled().SetAutoKill(false);
    _sequence.OnComplete([this] { BlockInput(true); });
    // A rewind while `_isPlaying` is set belongs to a fade-in and must not release input. After
    // PlayBack has cleared the flag, reaching the start means the overlay is hidden.
    _sequence.OnRewind([this] {
        if (!_isPlaying) {
            BlockInput(false);
        }
    });
    _sequence.Pause();
    BlockInput(false);
    if (disableResetOnStart) {
        _sequence.Complete();
        BlockInput(true);
        // Shown from the start: the show timer runs, so the first FadeOut hides it in time.
        _isPlaying = true;
    }
}

void TransitionEffectView::BlockInput(bool block) {
    if (CanvasGroup* group = globalCanvas.get()) {
        group->blocksRaycasts(block);
        group->interactable(block);
    }
}

TransitionEffectView::~TransitionEffectView() {
    DestroyListenerEntity(_myEntity);
    if (_sequence.IsActive()) {
        _sequence.Kill(); // its callbacks reach this view
    }
}

void TransitionEffectView::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void TransitionEffectView::Init(Contexts& contexts) {
    if (_myEntity) {
        return; // injected again: keep the one listener
    }
    Build();
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnyLevelLoadingListener(static_cast<IAnyLevelLoadingListener*>(this));
    _myEntity = entity;
    // On a view not shown from the start, with a positive minimum time, this only sets the close
    // flag. Update ignores it while `_isPlaying` is false, and the next FadeIn clears it.
    FadeOut();
}

// Calling this while the overlay is shown starts both the animation and the minimum time again.
// `_isPlaying` is set before Restart so that a rewind callback raised by it keeps input blocked.
void TransitionEffectView::FadeIn() {
    Build();
    _showTimer = 0.0f;
    _closeScheduled = false;
    _isPlaying = true;
    _sequence.Restart();
    BlockInput(true);
}

// With a minimum of 0.25 s, a call at 0.1 s only schedules the close and Update plays back once
// the timer reaches 0.25; a call at 0.4 s plays back immediately.
void TransitionEffectView::FadeOut() {
    Build();
    if (_showTimer >= minimumShowTime) {
        PlayBack();
    } else {
        _closeScheduled = true;
    }
}

// The flag is cleared before playing backwards because the rewind callback reads it to release
// input. Until the sequence is back at its start, input stays blocked.
void TransitionEffectView::PlayBack() {
    _isPlaying = false;
    _closeScheduled = false;
    _sequence.PlayBackwards();
}

void TransitionEffectView::Update() {
    if (!_isPlaying) {
        return;
    }
    // Real time: a load under a paused game still ends its overlay.
    _showTimer += Time::unscaledDeltaTime();
    if (_closeScheduled && _showTimer >= minimumShowTime) {
        PlayBack();
    }
}

void TransitionEffectView::OnAnyLevelLoading(MetaEntity&, const Task<>& task) {
    FadeIn();
    // Numbers the loads: if load 2 starts before load 1 ends, the routine of load 1 compares 1
    // with 2 and leaves the overlay up.
    const std::uint64_t serial = ++_loadSerial;
    StartRoutine(FadeOutAfter(task, serial));
}

// Takes the task by value so that the coroutine has its own copy while suspended, independent of
// the caller's reference. Success, cancellation and failure all go on to the serial check; only
// failures are logged.
Task<> TransitionEffectView::FadeOutAfter(Task<> load, std::uint64_t serial) {
    try {
        co_await load;
    } catch (const TaskCanceledError&) {
    } catch (const std::exception& error) {
        Log::Error(ToString() + ": the level load failed: " + error.what());
    } catch (...) {
        Log::Error(ToString() + ": the level load failed");
    }
    // A newer load owns the overlay now; its own end hides it.
    if (serial == _loadSerial) {
        FadeOut();
    }
}

void TransitionEffectView::OnDestroy() {
    DestroyListenerEntity(_myEntity);
    if (_sequence.IsActive()) {
        _sequence.Kill();
    }
}

} // namespace Quillon
