/*
 * Exercises the translation of on-screen labels, where a code is split at plus signs into pieces
 * that are either looked up in the language table or taken as quoted text. LabelWorld starts the
 * fixture's service, binds it in a container, injects it into the labels of a loaded scene and
 * runs one frame so that their Start can translate. After that the service drives the labels
 * through OnLanguageChange. The last two tests stand apart: one leaves out injection, the other
 * runs the real installer against in-memory storage.
 */
#include "LocalizationFixture.h"

#include "game/Common/Localization/LocalizationInstaller.h"
#include "game/Common/Localization/LocalizeLabel.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

struct LabelWorld {
    // Members are built in this order, so the device language is already set when the fixture and
    // its service come up, and it is put back last.
    DeviceLanguageScope device{"en"};
    SceneTestWorld world;
    LocalizationFixture fixture{{Element("level", "Level", "Level", "Poziom"),
                                 Element("play", "play", "spielen"), Element("town", "français")}};
    DiContainer container;

    LabelWorld() {
        fixture.Start();
        container.BindInstance(fixture.service);
    }
    // Labels loaded and injected; their Start runs on the next frame.
    void Load(std::string_view json) {
        world.LoadScene("Test", json);
        // Injection has to come before the frame below, because Start needs the service for the
        // first translation. A label without it keeps its text and logs a warning.
        for (LocalizeLabel* label : world.scenes().FindObjectsOfType<LocalizeLabel>(true)) {
            label->Inject(container);
        }
        world.RunFrame();
    }
    std::string Text(std::string_view path) { return world.Get<Label>(path).text(); }
};

} // namespace

TEST(LocalizeLabel, JoinsLookedUpAndQuotedPiecesAndUpperCasesThem) {
    // Spaces around a piece are dropped but those inside quotes stay: in AsIs, " level " finds the
    // code "level" while the quoted " 5" keeps its leading space, giving "Level 5". Accents shows
    // that upper-casing also handles letters beyond ASCII.
    LabelWorld w;
    w.Load(R"({"objects": [
        {"name": "Upper", "components": [{"type": "Label"}, {"type": "LocalizeLabel", "_localizeCode": "level+\" 5\""}]},
        {"name": "AsIs", "components": [{"type": "Label"},
            {"type": "LocalizeLabel", "_localizeCode": " level + \" 5\" ", "uppercaseMode": false}]},
        {"name": "Accents", "components": [{"type": "Label"}, {"type": "LocalizeLabel", "_localizeCode": "town"}]}
    ]})");
    EXPECT_EQ(w.Text("Upper"), "LEVEL 5");
    EXPECT_EQ(w.Text("AsIs"), "Level 5");
    EXPECT_EQ(w.Text("Accents"), "FRANÇAIS");
}

TEST(LocalizeLabel, WithoutACodeTheLabelsOwnTextIsTheCodeAndAnEmptyTranslationLeavesItAlone) {
    LabelWorld w;
    w.Load(R"({"objects": [
        {"name": "FromText", "components": [{"type": "Label", "text": "play"}, {"type": "LocalizeLabel"}]},
        {"name": "Empty", "components": [{"type": "Label", "text": ""}, {"type": "LocalizeLabel"}]}
    ]})");
    EXPECT_EQ(w.Text("FromText"), "PLAY");
    // The label's own text was taken over as the code, so later language changes look up "play"
    // and not the already translated "PLAY".
    EXPECT_EQ(w.world.Get<LocalizeLabel>("FromText").localizeCode(), "play");
    EXPECT_EQ(w.Text("Empty"), "");
}

TEST(LocalizeLabel, ALoneQuotationMarkIsAnEmptyPiece) {
    LabelWorld w;
    struct Case {
        const char* code;
        const char* expected;
    };
    // The expected values fit a piece with a quotation mark losing its first and last characters:
    // a"b" becomes "b with its inner mark kept, "a becomes empty, and a single mark is empty too.
    // Translate returns "Level" as stored, so upper-casing is a separate step of the label.
    for (const Case c : {Case{"\"", ""}, Case{"level+\"", "Level"}, Case{"\"+level", "Level"},
                         Case{"\"\"+level", "Level"}, Case{"\"a+level", "Level"}, Case{"a\"b\"", "\"b"}}) {
        EXPECT_EQ(LocalizeLabel::Translate(w.fixture.service, c.code), c.expected) << c.code;
    }
}

TEST(LocalizeLabel, ChangingTheLanguageTranslatesEveryStartedLabelAgainUntilItIsDestroyed) {
    LabelWorld w;
    w.Load(R"({"objects": [
        {"name": "A", "components": [{"type": "Label"}, {"type": "LocalizeLabel", "_localizeCode": "level+\" 5\""}]},
        {"name": "B", "components": [{"type": "Label"}, {"type": "LocalizeLabel", "_localizeCode": "play"}]}
    ]})");
    w.fixture.service.CurrentLanguage(Language::PL);
    EXPECT_EQ(w.Text("A"), "POZIOM 5");
    EXPECT_EQ(w.Text("B"), "PLAY") << "no Polish text: the default language's";
    w.fixture.service.CurrentLanguage(Language::DE);
    EXPECT_EQ(w.Text("B"), "SPIELEN");

    // The listener count is compared with this starting value instead of a fixed number, so other
    // listeners on the service do not matter. Destroying A takes one away, and OnGameRestart on B
    // takes the second.
    const int before = w.fixture.service.OnLanguageChange.Count();
    w.world.scenes().Destroy(w.world.Find("A"));
    w.world.RunFrame();
    EXPECT_EQ(w.fixture.service.OnLanguageChange.Count(), before - 1);
    w.world.Get<LocalizeLabel>("B").OnGameRestart();
    EXPECT_EQ(w.fixture.service.OnLanguageChange.Count(), before - 2);
    w.fixture.service.CurrentLanguage(Language::en_US);
    EXPECT_EQ(w.Text("B"), "SPIELEN") << "after a restart the label no longer listens";
}

TEST(LocalizeLabel, WithoutAServiceTheTextStaysAndOneWarningSaysWhy) {
    SceneTestWorld world;
    world.LoadScene("Test", R"({"objects": [
        {"name": "A", "components": [{"type": "Label", "text": "play"}, {"type": "LocalizeLabel"}]}]})");
    world.RunFrame();
    // Start has already run in the frame above, so this is a second try without a service, and the
    // warning count must still be one.
    world.Get<LocalizeLabel>("A").ChangeText();
    EXPECT_EQ(world.Get<Label>("A").text(), "play");
    EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), 1u);
}

TEST(LocalizationInstaller, BindsTheLanguagesAndMakesTheServiceAtOnce) {
    DeviceLanguageScope device("de");
    InMemoryStorage storage;
    auto table = std::make_shared<LocalizationStorage>();
    table->localizations = {Element("play", "Play", "Spielen")};
    LocalizationInstaller installer;
    installer.defaultLanguage = Language::en_US;
    installer.supportedLanguages = {Language::en_US, Language::DE};
    installer.localizationStorage = ConfigRef<LocalizationStorage>(table);

    DiContainer container;
    container.Bind<IStorageService>().FromInstance(storage);
    container.BeginInstall();
    container.Install(installer);
    container.EndInstall();
    // Read before the first Resolve, so the value can only come from a service built during
    // installation. The fallback -1 would mean that nothing had been saved.
    EXPECT_EQ(storage.GetInt(LocalizationService::saveKey, -1), 2) << "made while installing ended";
    auto& service = container.Resolve<LocalizationService>();
    EXPECT_EQ(service.supportedLanguages, (std::vector<Language>{Language::en_US, Language::DE}));
    EXPECT_EQ(service.GetLocalizedText("play"), "Spielen");

    // With none of its fields set the installer must throw instead of binding a service that has
    // no table.
    LocalizationInstaller empty;
    DiContainer other;
    EXPECT_THROW(empty.InstallBindings(other), std::runtime_error);
}
