/*
 * Checks how layout groups and content size fitters place and size rectangles. A test builds a
 * small tree of boxes and labels, sets the fields of a group, calls Frame() to let the layout run,
 * and compares the resulting rectangles. Sizes flow upwards as preferred and minimum sizes, from
 * label text, layout elements and nested groups, and positions flow back down from parent to
 * child. One test bypasses the frame and rebuilds a subtree directly. Later changes to a field
 * show up after the next Frame().
 */
#include "UiTestSupport.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextMetrics.h"

namespace Quillon::Testing {
namespace {

// No canvas scaling: canvas units are pixels. Glyphs as wide as the font size, lines 1.5 x it.
class Layout : public UiWorld {
protected:
    Layout() {
        // Installed for the lifetime of the fixture, so a label of n glyphs at size 10 prefers 10n
        // x 15. The destructor removes this shared font again.
        TextMetrics::InstallFont([](char32_t, float size) { return size; }, 1.5f);
    }
    ~Layout() override { TextMetrics::UninstallFont(); }

    // A plain rectangle (no graphic) of `size` under `parent`.
    RectTransform& Box(const std::string& name, SceneObject& parent, glm::vec2 size = {0, 0}) {
        auto& rect = Object(name, &parent).AddComponent<RectTransform>();
        rect.sizeDelta(size);
        return rect;
    }
    // Adds a label on top of a box. The box is found again by name under its parent, so the name
    // should be unique among its siblings.
    Label& Text(const std::string& name, SceneObject& parent, const std::string& text) {
        Box(name, parent);
        auto& label = parent.transform().Find(name)->sceneObject().AddComponent<Label>();
        label.text(text);
        label.fontSize(10.0f);
        return label;
    }
    // Attaches size wishes to a rectangle. The tests pass -1 for a value the element should not
    // supply, which leaves that axis to other sources such as the label text.
    LayoutElement& Element(RectTransform& rect, glm::vec2 min, glm::vec2 preferred) {
        auto& element = rect.sceneObject().AddComponent<LayoutElement>();
        element._minWidth = min.x;
        element._minHeight = min.y;
        element._preferredWidth = preferred.x;
        element._preferredHeight = preferred.y;
        return element;
    }
    // A group rectangle over x 50..350, y 100..300.
    template <typename Group>
    Group& MakeGroup(SceneObject*& object) {
        // The object is handed back through the pointer because the tests need it as the parent
        // for children, while the return value gives them the group to configure.
        object = &Object("Group");
        auto& rect = object->AddComponent<RectTransform>();
        rect.anchoredPosition({200, 200});
        rect.sizeDelta({300, 200});
        return object->AddComponent<Group>();
    }
};

TEST_F(Layout, AHorizontalGroupPlacesChildrenInsideThePaddingSpacedAndAligned) {
    SceneObject* group = nullptr;
    auto& row = MakeGroup<HorizontalLayoutGroup>(group);
    // The order is left, right, top, bottom: 50 + 10 = 60 and 350 - 20 = 330 across, 100 + 40 =
    // 140 and 300 - 30 = 270 up.
    row._padding = {10, 20, 30, 40}; // inner area x 60..330, y 140..270
    row._spacing = 5;
    row._childForceExpandWidth = false;
    row._childForceExpandHeight = false;
    RectTransform& a = Box("A", *group, {50, 20});
    RectTransform& b = Box("B", *group, {30, 40});
    struct Case {
        int alignment;
        glm::vec2 a, b; // centres
    };
    // The number counts cells of a 3 x 3 grid by rows from the upper left, so 4 is column 1, row
    // 1. The row is 50 + 5 + 30 = 85 wide in an area of 270, leaving 185 spare. Centred, it starts
    // at 60 + 92.5 = 152.5, which puts A at 177.5 and B at 152.5 + 55 + 15 = 222.5. Vertically
    // each child is aligned on its own.
    const Case cases[] = {
        {0, {85, 260}, {130, 250}},        // upper left
        {4, {177.5f, 205}, {222.5f, 205}}, // middle centre
        {8, {270, 150}, {315, 160}},       // lower right
        {2, {270, 260}, {315, 250}},       // upper right
        {6, {85, 150}, {130, 160}},        // lower left
    };
    for (const Case& c : cases) {
        row._childAlignment = c.alignment;
        Frame();
        EXPECT_EQ(a.position(), c.a) << "alignment " << c.alignment;
        EXPECT_EQ(b.position(), c.b) << "alignment " << c.alignment;
        EXPECT_EQ(a.size(), glm::vec2(50, 20)) << "sizes are left alone";
        // The group also moves the anchors of its children to its upper-left corner, overwriting
        // what they had before.
        EXPECT_EQ(a.anchorMin(), glm::vec2(0, 1));
        EXPECT_EQ(a.anchorMax(), glm::vec2(0, 1));
    }
}

TEST_F(Layout, AVerticalGroupControllingSizesGivesPreferredSizesAndForceExpandSharesTheRest) {
    SceneObject* group = nullptr;
    auto& column = MakeGroup<VerticalLayoutGroup>(group);
    column._spacing = 10;
    column._childControlWidth = true;
    column._childControlHeight = true;
    // Force expand on the width makes both children fill the 300 of the group, whatever width they
    // prefer.
    column._childForceExpandWidth = true;
    column._childForceExpandHeight = false;
    Text("Title", *group, "abcd"); // preferred 40 x 15
    RectTransform& title = *group->transform().Find("Title")->sceneObject().GetComponent<RectTransform>();
    RectTransform& body = Box("Body", *group);
    Element(body, {-1, -1}, {-1, 30});
    Frame();
    // From the top at 300, the title takes 15, so its centre is 292.5. After the gap of 10 the
    // body starts at 275 and, being 30 tall, is centred at 260.
    EXPECT_EQ(title.size(), glm::vec2(300, 15));
    EXPECT_EQ(title.position(), glm::vec2(200, 292.5f));
    EXPECT_EQ(body.size(), glm::vec2(300, 30));
    EXPECT_EQ(body.position(), glm::vec2(200, 260));

    // The spare height is 200 - 15 - 10 - 30 = 145. Equal shares are added to the preferred
    // heights, so the children do not end up equally tall: 15 + 72.5 and 30 + 72.5.
    column._childForceExpandHeight = true; // 145 spare: 72.5 more each
    Frame();
    EXPECT_EQ(title.size(), glm::vec2(300, 87.5f));
    EXPECT_EQ(body.size(), glm::vec2(300, 102.5f));
    EXPECT_EQ(body.min(), glm::vec2(50, 100)) << "the column fills the group exactly";
}

TEST_F(Layout, ControlledChildrenShrinkTowardsTheirMinimumsWhenSpaceIsShort) {
    SceneObject* group = nullptr;
    auto& row = MakeGroup<HorizontalLayoutGroup>(group);
    // The group stays centred at x 200, so it now covers 130..270, too narrow for the 200 that the
    // two children prefer but above their 40 minimum.
    group->GetComponent<RectTransform>()->sizeDelta({140, 200});
    row._childControlWidth = true;
    row._childForceExpandWidth = false;
    RectTransform& a = Box("A", *group, {10, 10});
    RectTransform& b = Box("B", *group, {10, 10});
    Element(a, {20, -1}, {100, -1});
    Element(b, {20, -1}, {100, -1});
    Frame();
    EXPECT_EQ(a.size().x, 70.0f); // 20 + (100 - 20) x (140 - 40) / (200 - 40)
    EXPECT_EQ(b.size().x, 70.0f);
    // B starts where A ends, at 130 + 70, so the shrunken row fills the group without overflowing.
    EXPECT_EQ(b.min().x, 200.0f);
}

TEST_F(Layout, InactiveChildrenAndChildrenIgnoringLayoutKeepOutOfTheRow) {
    SceneObject* group = nullptr;
    auto& row = MakeGroup<HorizontalLayoutGroup>(group);
    row._childForceExpandWidth = false;
    RectTransform& hidden = Box("Hidden", *group, {40, 40});
    RectTransform& loose = Box("Free", *group, {40, 40});
    loose.anchoredPosition({7, 7});
    RectTransform& shown = Box("Shown", *group, {40, 40});
    // The two excluded children come before the shown one on purpose: if either still took a slot,
    // the shown box would start at 90 or further right.
    hidden.sceneObject().SetActive(false);
    Element(loose, {-1, -1}, {-1, -1})._ignoreLayout = true;
    Frame();
    EXPECT_EQ(shown.min().x, 50.0f) << "first in the row";
    EXPECT_EQ(loose.anchoredPosition(), glm::vec2(7, 7));
    // The preferred size must skip the same children as the placement, or a fitter would reserve
    // room for boxes that are not in the row.
    EXPECT_EQ(row.PreferredSize(), glm::vec2(40, 40));
}

TEST_F(Layout, AFitterSizesAGroupToItsPreferredSizeAroundItsPivot) {
    SceneObject& panel = Object("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    // With the pivot in the upper-left corner, a change of size moves the right and lower edges
    // only.
    rect.pivot({0, 1});
    rect.anchoredPosition({100, 500}); // upper-left corner
    auto& row = panel.AddComponent<HorizontalLayoutGroup>();
    row._padding = {5, 5, 5, 5};
    row._spacing = 10;
    auto& fitter = panel.AddComponent<ContentSizeFitter>();
    fitter._horizontalFit = FitMode::PreferredSize;
    fitter._verticalFit = FitMode::PreferredSize;
    Box("A", panel, {50, 20});
    RectTransform& b = Box("B", panel, {30, 40});
    Frame();
    EXPECT_EQ(rect.size(), glm::vec2(100, 50)); // 5 + 50 + 10 + 30 + 5, 5 + 40 + 5
    EXPECT_EQ(rect.min(), glm::vec2(100, 450)) << "the pivot corner stays";
    // B is placed inside the fitted rectangle: 100 + 5 + 50 + 10 = 165 from the left, and 500 - 5
    // - 40 = 455 from the top edge.
    EXPECT_EQ(b.min(), glm::vec2(165, 455));

    fitter._verticalFit = FitMode::Unconstrained;
    rect.sizeDelta({100, 80});
    b.sizeDelta({60, 40});
    Frame();
    // B grew from 30 to 60, so the width becomes 5 + 50 + 10 + 60 + 5 = 130. The height keeps the
    // 80 set by hand, although the content would still prefer 50.
    EXPECT_EQ(rect.size(), glm::vec2(130, 80)) << "only the fitted axis follows the content";
}

TEST_F(Layout, AFitterOnALabelFitsItsTextAndMinSizeFitsTheMinimums) {
    SceneObject& root = Object("Root");
    root.AddComponent<RectTransform>().StretchToParent();
    Label& label = Text("Caption", root, "hello");
    auto& fitter = label.sceneObject().AddComponent<ContentSizeFitter>();
    fitter._horizontalFit = FitMode::PreferredSize;
    fitter._verticalFit = FitMode::PreferredSize;
    Frame();
    RectTransform& rect = *label.rectTransform();
    // Five glyphs of 10 give 50, and one line gives 15. The fitter takes these straight from the
    // label, without a layout group.
    EXPECT_EQ(rect.size(), glm::vec2(50, 15));

    // The element gives minimums but leaves the preferred sizes unset. Switching the fit mode
    // makes the fitter read the minimums, so the text may be larger than its rectangle.
    Element(rect, {12, 8}, {-1, -1});
    fitter._horizontalFit = FitMode::MinSize;
    fitter._verticalFit = FitMode::MinSize;
    Frame();
    EXPECT_EQ(rect.size(), glm::vec2(12, 8));
}

// Sizes have to be gathered from the inner rows before the outer column can be sized, yet the rows
// can place their labels only once the column has placed them. A single Frame() must settle both
// directions.
TEST_F(Layout, NestedGroupsLayOutParentsFirstInOnePass) {
    SceneObject& outer = Object("Outer");
    auto& outerRect = outer.AddComponent<RectTransform>();
    outerRect.anchoredPosition({400, 400});
    auto& column = outer.AddComponent<VerticalLayoutGroup>();
    column._childControlWidth = true;
    column._childControlHeight = true;
    column._childForceExpandWidth = false;
    column._childForceExpandHeight = false;
    auto& fitter = outer.AddComponent<ContentSizeFitter>();
    fitter._horizontalFit = FitMode::PreferredSize;
    fitter._verticalFit = FitMode::PreferredSize;
    const auto row = [&](const std::string& name) -> SceneObject& {
        SceneObject& object = Box(name, outer).sceneObject();
        auto& group = object.AddComponent<HorizontalLayoutGroup>();
        group._spacing = 10;
        group._childControlWidth = true;
        group._childControlHeight = true;
        group._childForceExpandWidth = false;
        group._childForceExpandHeight = false;
        return object;
    };
    SceneObject& first = row("First");
    Text("Ab", first, "ab");
    Label& cde = Text("Cde", first, "cde");
    Label& long_ = Text("Long", row("Second"), "abcdefgh");
    Frame();
    // The first row needs 20 + 10 + 30 = 60 and the second 80, so the column is 80 wide and two
    // lines of 15 high. Centred on (400, 400), it covers x 360..440 and y 385..415.
    EXPECT_EQ(outerRect.size(), glm::vec2(80, 30));
    EXPECT_EQ(first.GetComponent<RectTransform>()->size(), glm::vec2(60, 15));
    // The label follows "ab" and the gap, at 360 + 20 + 10 = 390, in the upper row whose lower
    // edge is 400.
    EXPECT_EQ(cde.rectTransform()->min(), glm::vec2(390, 400));
    EXPECT_EQ(long_.rectTransform()->position(), glm::vec2(400, 392.5f));
}

TEST_F(Layout, ARebuildLaysOutOnlyTheGivenSubtreeAtOnce) {
    SceneObject* group = nullptr;
    auto& row = MakeGroup<HorizontalLayoutGroup>(group);
    row._childForceExpandWidth = false;
    RectTransform& inside = Box("Inside", *group, {40, 40});
    SceneObject& other = Object("Other");
    other.AddComponent<RectTransform>();
    // The second tree has a group of its own, so a rebuild that strayed outside the given subtree
    // would move its box away from (3, 3).
    other.AddComponent<HorizontalLayoutGroup>();
    RectTransform& outside = Box("Outside", other, {40, 40});
    outside.anchoredPosition({3, 3});
    // No Frame() is run here, so the positions checked below can come only from this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group->GetComponent<RectTransform>());
    EXPECT_EQ(inside.min().x, 50.0f);
    EXPECT_EQ(outside.anchoredPosition(), glm::vec2(3, 3));
}

TEST_F(Layout, AnAlignmentOutOfRangeWarnsOnceAndLaysOutFromTheUpperLeft) {
    // Created before the group, so that a warning raised at any point of the test is captured.
    LogCapture log;
    SceneObject* group = nullptr;
    auto& row = MakeGroup<HorizontalLayoutGroup>(group);
    row._childForceExpandWidth = false;
    row._childForceExpandHeight = false;
    row._childAlignment = 12;
    RectTransform& a = Box("A", *group, {40, 40});
    Frame();
    // The second frame lays out again with the same bad value and must not repeat the warning.
    Frame();
    // Upper left means the left edge at 50 and the top at 300, so a box 40 high has its lower edge
    // at 260.
    EXPECT_EQ(a.min(), glm::vec2(50, 260));
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains("childAlignment 12 on \"Group\""));
}

} // namespace
} // namespace Quillon::Testing
