/*
 * Checks how the singleton registry finds, creates, initialises and forgets instances, and how the
 * list helpers treat missing items and empty lists. The test types count their Initialize calls,
 * which shows whether a look-up used the cache or started an instance anew. A component is looked
 * for in the scene, whereas a plain service is created by the registry itself. Interfaces are
 * served as a list of declared implementations.
 */
#include "framework/registry/list_extensions.h"
#include "framework/registry/singleton.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::IInitializable;
using framework::Singleton;

// A scene component that looks itself up while it starts. That look-up has to return this instance
// without calling Initialize again, or the two would call each other without end.
class CountingManager : public Component, public IInitializable {
public:
    void Initialize() override {
        ++initializeCalls;
        if (failNextInitialize) {
            // Cleared before the throw, so the failure happens once and the next attempt succeeds.
            failNextInitialize = false;
            throw std::runtime_error("not ready");
        }
        // A manager may reach others, itself included, while it starts.
        nestedLookup = Singleton::Get<CountingManager>();
    }
    int initializeCalls = 0;
    bool failNextInitialize = false;
    CountingManager* nestedLookup = nullptr;
};

// Not a component, so no scene object has to exist before it can be looked up.
struct PlainService : IInitializable {
    void Initialize() override { ++initializeCalls; }
    int initializeCalls = 0;
};

class IBinder {
public:
    virtual ~IBinder() = default;
    virtual std::string Name() const = 0;
};
struct FirstBinder : IBinder {
    std::string Name() const override { return "first"; }
};
struct SecondBinder : IBinder {
    std::string Name() const override { return "second"; }
};
struct ThirdBinder : IBinder {
    std::string Name() const override { return "third"; }
};

using SingletonTest = EngineTest;

// A component missing from the scene gives null and is not created. That null is not remembered,
// as the manager added afterwards is found.
TEST_F(SingletonTest, SceneManagerIsFoundOnceInitialisedOnceAndCached) {
    EXPECT_EQ(Singleton::Get<CountingManager>(), nullptr);
    auto& manager = GameObject::Create("manager").Add<CountingManager>();
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
    EXPECT_EQ(manager.initializeCalls, 1);
    EXPECT_EQ(manager.nestedLookup, &manager);
}

TEST_F(SingletonTest, DestroyedCachedManagerCountsAsAbsentAndItsSuccessorIsInitialised) {
    auto& first = GameObject::Create("first").Add<CountingManager>();
    ASSERT_EQ(Singleton::Get<CountingManager>(), &first);
    first.Object().Destroy();
    // Destroy has only marked the object at this point, yet the look-up already treats it as
    // absent, before the Step that follows.
    EXPECT_EQ(Singleton::Get<CountingManager>(), nullptr);
    Step();
    auto& second = GameObject::Create("second").Add<CountingManager>();
    EXPECT_EQ(Singleton::Get<CountingManager>(), &second);
    EXPECT_EQ(second.initializeCalls, 1);
}

// Remove forgets the entry but leaves the scene object alone, so the same manager is found and
// initialised a second time.
TEST_F(SingletonTest, RemoveAndRemoveAllMakeTheNextLookUpLookAgain) {
    auto& manager = GameObject::Create("manager").Add<CountingManager>();
    Singleton::Get<CountingManager>();
    Singleton::Remove<CountingManager>();
    Singleton::Get<CountingManager>();
    EXPECT_EQ(manager.initializeCalls, 2);

    PlainService* service = Singleton::Get<PlainService>();
    EXPECT_EQ(Singleton::Get<PlainService>(), service);
    EXPECT_EQ(service->initializeCalls, 1);
    Singleton::RemoveAll();
    // A count of 1 means this is a new service, as the old one would now stand at 2. The manager
    // stays at 2 until it is looked up itself.
    EXPECT_EQ(Singleton::Get<PlainService>()->initializeCalls, 1);
    EXPECT_EQ(manager.initializeCalls, 2);
    Singleton::Get<CountingManager>();
    EXPECT_EQ(manager.initializeCalls, 3);
}

// Both attempts are counted: the first throws and the second starts the same manager, which makes
// 2.
TEST_F(SingletonTest, FailedInitialiseCachesNothingAndTheNextLookUpTriesAgain) {
    auto& manager = GameObject::Create("manager").Add<CountingManager>();
    manager.failNextInitialize = true;
    EXPECT_THROW(Singleton::Get<CountingManager>(), std::runtime_error);
    EXPECT_EQ(Singleton::Get<CountingManager>(), &manager);
    EXPECT_EQ(manager.initializeCalls, 2);
}

// The number given with each declaration sets the order, whatever the order of the calls.
// Declaring FirstBinder again with 9 neither adds a fourth entry nor moves it to the end. A second
// request returns the same instances.
TEST_F(SingletonTest, ImplementationsComeInDeclaredOrderAndOnceUntilCleared) {
    Singleton::DeclareImplementation<IBinder, ThirdBinder>(3);
    Singleton::DeclareImplementation<IBinder, FirstBinder>(1);
    Singleton::DeclareImplementation<IBinder, SecondBinder>(2);
    Singleton::DeclareImplementation<IBinder, FirstBinder>(9);
    const auto binders = Singleton::GetImplementationsOf<IBinder>();
    ASSERT_EQ(binders.size(), 3u);
    EXPECT_EQ(binders[0]->Name() + binders[1]->Name() + binders[2]->Name(), "firstsecondthird");
    EXPECT_EQ(Singleton::GetImplementationsOf<IBinder>(), binders);
}

TEST_F(SingletonTest, InterfaceCannotBeHandedOut) {
    try {
        Singleton::Get<IBinder>();
        FAIL();
    } catch (const framework::NotSupportedError& error) {
        // The message holds the full type name, so moving or renaming IBinder changes the expected
        // text.
        EXPECT_STREQ(error.what(), "test::(anonymous namespace)::IBinder cannot be created in Singleton module.");
    }
}

// Inserting after a value that is not in the list puts the new item at the front, so 7 comes
// first. Inserting before a missing value throws instead.
TEST_F(SingletonTest, ListHelpers) {
    std::vector<int> list{1, 2, 3};
    framework::HxAddAfterOf(list, 9, 7);
    framework::HxAddAfterOf(list, 2, 8);
    framework::HxAddBeforeOf(list, 3, 6);
    EXPECT_EQ(list, (std::vector<int>{7, 1, 2, 8, 6, 3}));
    EXPECT_THROW(framework::HxAddBeforeOf(list, 42, 0), std::invalid_argument);

    std::vector<int> empty;
    EXPECT_THROW(framework::HxRandomItem(empty), std::invalid_argument);
    EXPECT_THROW(framework::HxRandomItemRemove(empty), std::invalid_argument);
    // Shuffling accepts an empty list, unlike the random pick, which has nothing to return and
    // throws.
    framework::HxShuffle(empty);
    std::vector<int> one{5};
    framework::HxShuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});

    std::set<int> inclusive, exclusive;
    // With 400 draws from at most four values, each value is practically certain to turn up. The
    // flag decides whether the upper limit 5 belongs to the range.
    for (int i = 0; i < 400; ++i) {
        int value = 0;
        framework::HxGetRandomInt(value, 2, 5, true);
        inclusive.insert(value);
        framework::HxGetRandomInt(value, 2, 5, false);
        exclusive.insert(value);
    }
    EXPECT_EQ(inclusive, (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(exclusive, (std::set<int>{2, 3, 4}));
}

}  // namespace
}  // namespace test
