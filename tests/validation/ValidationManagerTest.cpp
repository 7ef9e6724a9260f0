/*
 * Checks that one filed error makes the store invalid until it is cleared, and how a message
 * appears in the log.
 */
#include "validation/ValidationManager.h"
#include "support/EngineTest.h"

namespace vkvr {
namespace {

using Validation = test::EngineTest;

TEST_F(Validation, OneErrorInAnyCategoryStopsTheRunUntilCleared)
{
    ValidationManager& store = ValidationManager::instance();
    for (const auto category : {MessageCategory::Asset, MessageCategory::Issuer, MessageCategory::General}) {
        // The store is shared, so this also shows that the previous round's clearing worked.
        EXPECT_EQ(store.HighestPriority(), LM_INFO);
        FileGeneralWarning("a default was used");
        EXPECT_TRUE(store.IsValid());
        store.AddMessage(category, LM_ERROR, "", "meaningless", "A1");
        // A warning after the error must not make the store valid again.
        store.AddMessage(category, LM_WARNING, "", "another default", "A1");
        EXPECT_FALSE(store.IsValid());
        store.ClearMessages();
    }
}

TEST_F(Validation, AMessageIsOneLogLineWithItsTextAlone)
{
    // The percent sign must survive literally, and the context must stay out of the log line.
    FileGeneralError("100%s wrong", "context");
    EXPECT_THAT(log(), testing::MatchesRegex("LM_ERROR \\([0-9]+\\) 100%s wrong\n"));
}

} // namespace
} // namespace vkvr
