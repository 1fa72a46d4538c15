// One instance per user: a second holder of the same name is refused until the first ends.
#include "platform/os/single_instance.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstEnds)
{
    {
        os::SingleInstance first("zoq-test-instance");
        ASSERT_TRUE(first.is_first());
        os::SingleInstance second("zoq-test-instance");
        EXPECT_FALSE(second.is_first());
        os::SingleInstance other("zoq-test-other");
        EXPECT_TRUE(other.is_first());

        // Another process sees the lock too.
        const pid_t child = ::fork();
        if (child == 0) {
            os::SingleInstance in_child("zoq-test-instance");
            ::_exit(in_child.is_first() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    os::SingleInstance again("zoq-test-instance");
    EXPECT_TRUE(again.is_first());
}

TEST(SingleInstance, LockFileLivesInTheUsersFolder)
{
    const auto path = os::SingleInstance::lock_path("zoq");
    EXPECT_EQ(path.filename(), "zoq.lock");
    EXPECT_FALSE(path.parent_path().empty());
}
