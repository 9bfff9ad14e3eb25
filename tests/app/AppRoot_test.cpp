/*
 * A fresh root window must carry its title and hold exactly one page, whose type a cast checks.
 */
#include "app/ui/AppRoot.h"
#include "session/ui/LoginPage.h"
#include "widgets/PageStack.h"

#include <gtest/gtest.h>

namespace {

TEST(AppRoot, StartsWithTheLoginPageUnderItsTitle)
{
    AppRoot root;
    EXPECT_EQ(root.windowTitle(), "Transformasi Digital Orvanta");
    ASSERT_EQ(root.stack()->depth(), 1);
    EXPECT_NE(qobject_cast<LoginPage*>(root.stack()->top()), nullptr);
}

} // namespace
