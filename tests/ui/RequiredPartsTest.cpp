/*
 * Checks that CheckParts returns true and logs nothing when no part is missing, an empty list
 * included, and otherwise returns false with a single error naming the missing parts in list
 * order.
 */
#include "ui/RequiredParts.h"

#include "tests/support/WorldFixture.h"

namespace {

using Game::UI::CheckParts;

class RequiredPartsTest : public Testing::WorldFixture {};

TEST_F(RequiredPartsTest, AMissingPartIsSaidOnceInOneLineNamingEveryMissingPart) {
    EXPECT_TRUE(CheckParts("Screen", {{"title", true}, {"button", true}}));
    EXPECT_TRUE(CheckParts("Screen", {}));
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_FALSE(CheckParts("FinishedMenu", {{"x2button", false}, {"title", true}, {"playButton", false}}));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors().front(), "FinishedMenu: missing parts: x2button, playButton");
}

} // namespace
