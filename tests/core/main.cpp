#include "store/Database.h"

#include <gtest/gtest.h>

// Every test reads the key from the program folder of the build, as the program does.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!kestrova::store::loadKeySetting(KESTROVA_PROGRAM_DIR)) {
        fprintf(stderr, "no database key in %s\n", KESTROVA_PROGRAM_DIR);
        return 1;
    }
    return RUN_ALL_TESTS();
}
