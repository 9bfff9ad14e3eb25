#pragma once

#include "support/StandIn.h"

#include <gtest/gtest.h>

// A test suite that shares one stand-in, the application configured for it.
class StandInSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        standIn = new StandIn;
        standIn->configureApp();
    }
    static void TearDownTestSuite()
    {
        delete standIn;
        standIn = nullptr;
    }

    inline static StandIn* standIn = nullptr;
};
