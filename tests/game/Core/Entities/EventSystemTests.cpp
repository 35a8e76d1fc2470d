/*
 * Pins down how changes reach listeners: in what order, with which values, and what happens when a
 * listener interferes during the call. A test registers listeners, changes entities and then runs
 * the three event groups through EventSystems, which deliver what has changed since the last run.
 * Some listeners hear only the entity they are registered on; the others sit on a carrier entity
 * and hear changes on other entities of its context. All of them write to the fixture's log, so
 * the order of its lines is the order of delivery.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputEventSystems.h"
#include "game/Core/Entities/Generated/Listeners/IAnyConfirmIAPListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyCurrentSectorListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyLoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAttackingListener.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/Entities/Generated/Listeners/ILoadShootingListener.h"
#include "game/Core/Entities/Generated/Listeners/ILoadShootingRemovedListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
using Log = std::vector<std::string>;

// The numeric value of the state indexes the array directly, so the names must stay in the order
// of the enum, and a new state needs its name at the matching position.
std::string Name(GameState state) {
    static const char* names[] = {"None", "MainMenu", "Gameplay", "GameOver"};
    return names[static_cast<int>(state)];
}

// Writes "<name> <event> <arguments>" for every call; an optional hook runs inside the call.
class Recorder final : public IAttackingListener,
                       public IAnyCurrentSectorListener,
                       public IAnyPausedListener,
                       public IDeadListener,
                       public ILoadShootingListener,
                       public ILoadShootingRemovedListener,
                       public IAnyLoadShootingListener,
                       public IAnyLoadShootingRemovedListener,
                       public IAnyPressedListener,
                       public IAnyGameStateListener,
                       public IAnyConfirmIAPListener {
public:
    // Keeps a reference to the log, which therefore has to outlive the recorder. An empty name
    // leaves out the prefix, which suits tests with a single recorder.
    Recorder(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    // Runs on each call the recorder receives until it is set to null. Tests use it to change
    // registrations, destroy a carrier or throw in the middle of a pass.
    std::function<void()> duringCall;

    void OnAttacking(GameEntity&) override { Write("Attacking"); }
    void OnAnyCurrentSector(GameEntity&, int index) override {
        Write("AnyCurrentSector " + std::to_string(index));
    }
    void OnAnyPaused(GameEntity&) override { Write("AnyPaused"); }
    // The creation index goes into the line so that the log tells which entity the call was about.
    void OnDead(GameEntity& entity) override { Write("Dead " + std::to_string(entity.creationIndex())); }
    void OnLoadShooting(GameEntity&) override { Write("LoadShooting"); }
    void OnLoadShootingRemoved(GameEntity&) override { Write("LoadShootingRemoved"); }
    void OnAnyLoadShooting(GameEntity&) override { Write("AnyLoadShooting"); }
    void OnAnyLoadShootingRemoved(GameEntity&) override { Write("AnyLoadShootingRemoved"); }
    void OnAnyPressed(InputEntity&) override { Write("AnyPressed"); }
    void OnAnyGameState(MetaEntity&, GameState current, GameState previous) override {
        Write("AnyGameState " + Name(current) + " " + Name(previous));
    }
    void OnAnyConfirmIAP(MetaEntity&, const std::string& value) override { Write("AnyConfirmIAP " + value); }

private:
    void Write(const std::string& line) {
        // The line is written before the hook runs, so a call is on record even when the hook
        // throws. The name "a" and the line "AnyConfirmIAP x" give "a AnyConfirmIAP x".
        _log.push_back(_name.empty() ? line : _name + " " + line);
        if (duringCall) {
            duringCall();
        }
    }

    std::string _name;
    Log& _log;
};

// Replaces ConfirmIAP on the changed entity during its call, noting the value it was handed
// before and after doing so.
class ReplacingListener final : public IAnyConfirmIAPListener {
public:
    ReplacingListener(std::string replacement, Log& log) : _replacement(std::move(replacement)), _log(log) {}

    void OnAnyConfirmIAP(MetaEntity& entity, const std::string& value) override {
        _log.push_back(value);
        entity.ReplaceConfirmIAP(_replacement);
        // Reads the same reference again after the replacement. If it referred to the live
        // component, this line would already show the new text.
        _log.push_back(value);
    }

private:
    std::string _replacement;
    Log& _log;
};

// The three event groups, run in the order the per-frame tree runs them.
struct EventSystems {
    explicit EventSystems(Contexts& contexts) : game(contexts), input(contexts), meta(contexts) {}

    void Run() {
        game.Execute();
        input.Execute();
        meta.Execute();
    }

    GameEventSystems game;
    InputEventSystems input;
    MetaEventSystems meta;
};

class EventSystemTest : public ::testing::Test {
protected:
    Contexts contexts;
    // Must be declared after contexts, because members are built in order of declaration and the
    // groups are constructed from it. Destruction runs the other way round, so the groups go
    // first.
    EventSystems events{contexts};
    Log log;
};
} // namespace

TEST_F(EventSystemTest, DeliversGameThenInputThenMetaAndWithinAGroupInTheListedOrder) {
    Recorder recorder("", log);
    // The listeners, too, are registered in the reverse of the expected order, so neither the
    // order of registration nor that of the changes can produce the expected log by accident.
    contexts.meta->CreateEntity()->AddAnyGameStateListener(&recorder);
    contexts.input->CreateEntity()->AddAnyPressedListener(&recorder);
    contexts.game->CreateEntity()->AddAnyPausedListener(&recorder);
    contexts.game->CreateEntity()->AddAnyCurrentSectorListener(&recorder);
    GameEntity* enemy = contexts.game->CreateEntity();
    enemy->AddAttackingListener(&recorder);

    // Changed in the opposite order of delivery.
    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    contexts.input->CreateEntity()->isPressed(true);
    contexts.game->isPaused(true);
    contexts.game->CreateEntity()->AddCurrentSector(1);
    enemy->isAttacking(true);
    events.Run();

    EXPECT_EQ(log, (Log{"Attacking", "AnyCurrentSector 1", "AnyPaused", "AnyPressed",
                        "AnyGameState Gameplay MainMenu"}));
    log.clear();
    events.Run();
    EXPECT_TRUE(log.empty()) << "a pass reports each change once";
}

TEST_F(EventSystemTest, AComponentReplacedTwiceBetweenPassesIsDeliveredOnceWithTheFinalValue) {
    Recorder recorder("", log);
    contexts.meta->CreateEntity()->AddAnyGameStateListener(&recorder);

    contexts.meta->ReplaceGameState(GameState::MainMenu, GameState::None);
    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    events.Run();

    // The values are those the component holds when the pass runs. The step from None to MainMenu
    // is never reported, so a listener cannot count on seeing each intermediate state.
    EXPECT_EQ(log, (Log{"AnyGameState Gameplay MainMenu"}));
}

TEST_F(EventSystemTest, AFlagAddedThenRemovedBetweenPassesGivesOnlyTheRemovedCalls) {
    Recorder recorder("", log);
    GameEntity* player = contexts.game->CreateEntity();
    player->AddLoadShootingListener(&recorder);
    player->AddLoadShootingRemovedListener(&recorder);
    GameEntity* carrier = contexts.game->CreateEntity();
    carrier->AddAnyLoadShootingListener(&recorder);
    carrier->AddAnyLoadShootingRemovedListener(&recorder);

    // The flag is off again when the pass runs, so the listeners for setting it stay silent. The
    // removal is still reported, although the flag ends where it began, first to the entity's own
    // listener and then to the carrier's.
    player->isLoadShooting(true);
    player->isLoadShooting(false);
    events.Run();

    EXPECT_EQ(log, (Log{"LoadShootingRemoved", "AnyLoadShootingRemoved"}));
}

TEST_F(EventSystemTest, SelfListenersHearOnlyTheirOwnLiveEntity) {
    Recorder recorder("", log);
    GameEntity* watched = contexts.game->CreateEntity();
    watched->AddDeadListener(&recorder);
    GameEntity* other = contexts.game->CreateEntity();
    GameEntity* destroyed = contexts.game->CreateEntity();
    destroyed->AddDeadListener(&recorder);

    // Three deaths but one call: this entity has no listener of its own, and the last one has a
    // listener but is destroyed before the pass.
    other->isDead(true);
    watched->isDead(true);
    destroyed->isDead(true);
    destroyed->Destroy();
    events.Run();

    EXPECT_EQ(log, (Log{"Dead " + std::to_string(watched->creationIndex())}));
}

TEST_F(EventSystemTest, TwoAnyCarriersAreBothCalledCarrierByCarrierForEachChangedEntity) {
    Recorder a("a", log), b("b", log), c("c", log);
    contexts.meta->CreateEntity()->AddAnyConfirmIAPListener(&a);
    MetaEntity* second = contexts.meta->CreateEntity();
    second->AddAnyConfirmIAPListener(&b);
    second->AddAnyConfirmIAPListener(&c);

    contexts.meta->CreateEntity()->AddConfirmIAP("x");
    contexts.meta->CreateEntity()->AddConfirmIAP("y");
    events.Run();

    // Delivery goes by changed entity first, then by carrier, then by the carrier's listeners in
    // order of registration. All three therefore hear x before the first of them hears y.
    EXPECT_EQ(log, (Log{"a AnyConfirmIAP x", "b AnyConfirmIAP x", "c AnyConfirmIAP x", "a AnyConfirmIAP y",
                        "b AnyConfirmIAP y", "c AnyConfirmIAP y"}));
}

TEST_F(EventSystemTest, RegistrationChangesDuringACallApplyFromTheNextEntity) {
    Recorder leaving("leaving", log), staying("staying", log), joining("joining", log);
    MetaEntity* carrier = contexts.meta->CreateEntity();
    carrier->AddAnyConfirmIAPListener(&leaving);
    carrier->AddAnyConfirmIAPListener(&staying);
    // Runs while x is being delivered. It shortens the list that is being worked through and adds
    // a new carrier, so a delivery that walked the live list could miss the listener called
    // staying.
    leaving.duringCall = [&] {
        carrier->RemoveAnyConfirmIAPListener(&leaving, true);
        contexts.meta->CreateEntity()->AddAnyConfirmIAPListener(&joining);
        leaving.duringCall = nullptr;
    };

    contexts.meta->CreateEntity()->AddConfirmIAP("x");
    contexts.meta->CreateEntity()->AddConfirmIAP("y");
    events.Run();

    // The change x still goes to the listeners registered when its delivery began. For y they are
    // gathered afresh: leaving is gone, and joining comes last because its carrier is the newest.
    EXPECT_EQ(log, (Log{"leaving AnyConfirmIAP x", "staying AnyConfirmIAP x", "staying AnyConfirmIAP y",
                        "joining AnyConfirmIAP y"}));
}

TEST_F(EventSystemTest, ACarrierDestroyedByAnEarlierListenerIsSkipped) {
    Recorder first("first", log), second("second", log);
    contexts.meta->CreateEntity()->AddAnyConfirmIAPListener(&first);
    MetaEntity* doomed = contexts.meta->CreateEntity();
    doomed->AddAnyConfirmIAPListener(&second);
    // The carrier of this listener was created before the doomed one, so the hook runs while the
    // doomed carrier is still waiting for its turn.
    first.duringCall = [&] {
        if (doomed->isEnabled()) {
            doomed->Destroy();
            // Reuses the destroyed carrier's entity object, which must not be taken for it.
            contexts.meta->CreateEntity()->AddAnyConfirmIAPListener(&second);
        }
    };

    contexts.meta->CreateEntity()->AddConfirmIAP("x");
    EXPECT_NO_THROW(events.Run());

    // The second listener stays silent on both counts: its old carrier is gone before its turn,
    // and its new registration comes too late for x. An address comparison alone could not tell
    // the two carriers apart, because the entity object is reused.
    EXPECT_EQ(log, (Log{"first AnyConfirmIAP x"}));
}

TEST_F(EventSystemTest, EveryListenerOfAChangeHearsTheSameValuesWhileListenersReplaceTheComponent) {
    ReplacingListener first("replaced by first", log), second("replaced by second", log);
    Recorder after("after", log);
    MetaEntity* carrier = contexts.meta->CreateEntity();
    carrier->AddAnyConfirmIAPListener(&first);
    carrier->AddAnyConfirmIAPListener(&second);
    carrier->AddAnyConfirmIAPListener(&after);
    MetaEntity* purchase = contexts.meta->CreateEntity();

    purchase->AddConfirmIAP("x");
    events.Run();

    // Each replacing listener logs x before and after its own replacement, which gives four lines,
    // and the recorder adds the fifth. Had the live value been passed on, the second line would
    // read "replaced by first".
    EXPECT_EQ(log, (Log{"x", "x", "x", "x", "after AnyConfirmIAP x"}));
    // The component itself does change during the delivery and keeps the last replacement; only
    // the value handed to the listeners is held fixed.
    EXPECT_EQ(purchase->confirmIAP().value, "replaced by second");
}

TEST_F(EventSystemTest, AThrowingListenerEndsThePassAndItsChangesAreNotDeliveredAgain) {
    Recorder thrower("thrower", log), after("after", log);
    MetaEntity* carrier = contexts.meta->CreateEntity();
    carrier->AddAnyConfirmIAPListener(&thrower);
    carrier->AddAnyConfirmIAPListener(&after);
    // The exception passes through the recorder's Write and out of Run, so the second listener on
    // the carrier is not reached.
    thrower.duringCall = [] { throw std::runtime_error("listener failed"); };

    contexts.meta->CreateEntity()->AddConfirmIAP("x");
    EXPECT_THROW(events.Run(), std::runtime_error);
    thrower.duringCall = nullptr;
    // The hook is cleared, so a repeated delivery would now succeed and add lines. The log stays
    // at one line: a change interrupted by an exception is lost to the listeners that had not yet
    // been called.
    events.Run();

    EXPECT_EQ(log, (Log{"thrower AnyConfirmIAP x"}));
}
