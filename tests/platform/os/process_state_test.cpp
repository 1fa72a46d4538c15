// A process-wide state made afresh where it lies: the start values come back, a reference taken
// before still finds them, and a constructor that throws leaves no half-made object behind.
#include "platform/os/process_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Like a layer's state: a lock and a value shared with threads forbid an assignment, and its start
// values come from a maker, as the graphics' do. Counts the objects alive and throws on demand,
// as an allocation that fails would.
struct Counted {
    static inline int alive = 0;
    static inline bool refuse = false;

    explicit Counted(std::vector<std::string> start) : rows(std::move(start))
    {
        if (refuse)
            throw std::runtime_error("no memory for the state");
        ++alive;
    }
    ~Counted() { --alive; }

    std::mutex mutex;
    std::atomic<int> value{0};
    std::vector<std::string> rows;
};

Counted start_values()
{
    return Counted({"first", "second"});
}

class ProcessState : public ::testing::Test {
protected:
    void SetUp() override
    {
        Counted::alive = 0;
        Counted::refuse = false;
    }
    void TearDown() override { Counted::refuse = false; }
};

TEST_F(ProcessState, AResetGivesTheStartValuesWhereTheOldStateLay)
{
    {
        os::ProcessState<Counted> held(start_values);
        Counted& before = held.get();
        before.value = 5;
        before.rows.push_back("added");
        EXPECT_TRUE(held.reset());
        EXPECT_EQ(&held.get(), &before);
        EXPECT_EQ(before.value, 0);
        EXPECT_EQ(before.rows, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(Counted::alive, 1);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(ProcessState, AThrowingConstructorFailsTheResetAndTheNextUseMakesTheState)
{
    {
        os::ProcessState<Counted> held(start_values);
        Counted& before = held.get();
        before.value = 5;
        Counted::refuse = true;
        EXPECT_FALSE(held.reset());
        // The old state went whole and no half-made one took its place.
        EXPECT_EQ(Counted::alive, 0);
        // While the state cannot be made its users hear so instead of finding a dead object.
        EXPECT_THROW(held.get(), std::runtime_error);
        EXPECT_EQ(Counted::alive, 0);

        Counted::refuse = false;
        Counted& after = held.get();
        EXPECT_EQ(&after, &before);
        EXPECT_EQ(after.value, 0);
        EXPECT_EQ(after.rows, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(Counted::alive, 1);
        // The state made at that use is a state like any other: it resets.
        after.value = 9;
        EXPECT_TRUE(held.reset());
        EXPECT_EQ(after.value, 0);
        EXPECT_EQ(Counted::alive, 1);
    }
    // The holder's end destroys the one state there is, once.
    EXPECT_EQ(Counted::alive, 0);
}

// Like the PSG's state, whose destructor stops its stream through the state it is part of.
struct AsksForItself;
os::ProcessState<AsksForItself>& asking();
struct AsksForItself {
    static inline int seen_at_end = -1;
    int value = 0;
    ~AsksForItself() { seen_at_end = asking().get().value; }
};
os::ProcessState<AsksForItself>& asking()
{
    static os::ProcessState<AsksForItself> held;
    return held;
}

TEST_F(ProcessState, ADestructorThatAsksForItsOwnStateFindsItDuringTheReset)
{
    asking().get().value = 3;
    EXPECT_TRUE(asking().reset());
    EXPECT_EQ(AsksForItself::seen_at_end, 3);
    EXPECT_EQ(asking().get().value, 0);
}

} // namespace
