/*
 * Checks the search for component fields that should be filled but are not. Each class registers a
 * list of named fields, and the search applies these lists to the components in the scene,
 * including hidden ones. The findings are turned into text and compared in order, first by field
 * and with the place where the field was found empty.
 */
#include "engine/core/errors.h"
#include "engine/scene/required_fields.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;

class Wired : public Component {
public:
    Ref<GameObject> target;
    std::function<void()> hook;
    Template<> blueprint;
    std::vector<Ref<GameObject>> parts;
    Ref<GameObject> spare;  ///< Optional: not named.
};

// Constructing this object registers the list; the search takes no arguments and finds it by
// itself. The order of the names is the order of the findings.
const Requires<Wired> wiredNeeds([](const Wired& wired, RequiredFields& field) {
    field("target", wired.target)("hook", wired.hook)("blueprint", wired.blueprint)("parts", wired.parts);
});

/// Its own list adds to the one of the class it derives from.
class MoreWired : public Wired {
public:
    Ref<GameObject> extra;
};

// Names only the new field: the base class's list is applied too, and its findings come first.
const Requires<MoreWired> moreWiredNeeds([](const MoreWired& wired, RequiredFields& field) {
    field("extra", wired.extra);
});

std::vector<std::string> Findings() {
    std::vector<std::string> lines;
    for (const UnwiredField& found : FindUnwiredFields()) lines.push_back(found.Describe());
    return lines;
}

// Builds the expected text, such as "Wired.target is empty (on scene/hidden/bare and 1 more)",
// with the class name taken from the type.
template <class T = Wired>
std::string Finding(std::string_view field, std::string_view where) {
    return fmt::format("{}.{} is empty (on {})", TypeName(typeid(T)), field, where);
}

using RequiredFieldsTest = EngineTest;

TEST_F(RequiredFieldsTest, EachEmptyFieldIsFoundOnceAClassWithWhereAndHowOften) {
    GameObject& root = GameObject::Create("scene");
    auto& whole = root.AddChild("whole").Add<Wired>();
    whole.target = root;
    whole.hook = [] {};
    whole.blueprint = [](GameObject& object) -> GameObject& { return object; };
    whole.parts = {root};
    EXPECT_THAT(Findings(), ElementsAre()) << "a filled component, its optional field empty, passes";

    GameObject& hidden = root.AddChild("hidden");
    hidden.SetActive(false);
    auto& bare = hidden.AddChild("bare").Add<Wired>();
    // The null entry makes this list count as empty. The second component's list is filled, so
    // "parts" is reported without "and 1 more".
    bare.parts = {root, nullptr};
    root.AddChild("second").Add<Wired>().parts = {root};
    EXPECT_THAT(Findings(), ElementsAre(Finding("target", "scene/hidden/bare and 1 more"),
                                        Finding("hook", "scene/hidden/bare and 1 more"),
                                        Finding("blueprint", "scene/hidden/bare and 1 more"),
                                        Finding("parts", "scene/hidden/bare")))
        << "hidden objects count; a list with an empty entry is empty";

    whole.target = nullptr;
    // No step follows, so the component still exists with an empty target, yet it must not be
    // reported.
    root.Destroy();
    EXPECT_THAT(Findings(), ElementsAre()) << "what waits for destruction is skipped";
}

TEST_F(RequiredFieldsTest, AGoneTargetCountsAsEmptyAndADerivedClassAddsItsOwnFields) {
    GameObject& root = GameObject::Create("scene");
    auto& wired = root.Add<MoreWired>();
    wired.hook = [] {};
    wired.blueprint = [](GameObject& object) -> GameObject& { return object; };
    GameObject& part = root.AddChild("part");
    wired.target = part;
    wired.parts = {part};
    // After the step both `target` and the entry in `parts` refer to a gone object. They were
    // assigned once but count as empty, just like `extra`, which never was.
    part.Destroy();
    Step();
    EXPECT_THAT(Findings(), ElementsAre(Finding<MoreWired>("target", "scene"), Finding<MoreWired>("parts", "scene"),
                                        Finding<MoreWired>("extra", "scene")));
}

}  // namespace
}  // namespace test
