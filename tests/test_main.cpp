// Every test binary starts with the ephemeris pointed at the build tree's data folder.
#include <gtest/gtest.h>

#include "core/ephemeris_setup.h"
#include "tests/scratch_home.h"

int main(int argc, char** argv) {
    const ScratchHome home;
    testing::InitGoogleTest(&argc, argv);
    InitialiseEphemeris();
    const int rc = RUN_ALL_TESTS();
    CloseEphemeris();
    return rc;
}
