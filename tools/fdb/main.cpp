// kestrova-fdb-build: writes FDB.db0 into the program folder from the data tables.
//   kestrova-fdb-build --data DIR --program-folder DIR [--output FILE]
// The database key comes from kestrova.conf in the program folder (or KESTROVA_DB_KEY).

#include "store/Database.h"
#include "store/FoodDatabase.h"
#include "store/FoodDatabaseBuilder.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path data, programFolder, output;
    // Arguments are read as option and value pairs; an option with no value after it ends the run
    // with exit code 2, the code used for every usage error.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "missing value after " << arg << "\n";
            return 2;
        }
        if (arg == "--data") data = argv[++i];
        else if (arg == "--program-folder") programFolder = argv[++i];
        else if (arg == "--output") output = argv[++i];
        else {
            std::cerr << "unknown option " << arg << "\n";
            return 2;
        }
    }
    if (data.empty() || programFolder.empty()) {
        std::cerr << "usage: kestrova-fdb-build --data DIR --program-folder DIR [--output FILE]\n";
        return 2;
    }
    // Without --output, the file is written into the program folder under the store's food
    // database file name.
    if (output.empty()) output = programFolder / kestrova::store::kFoodDatabaseFile;
    // The key setting is loaded before the build starts, so a program folder without one fails
    // with exit code 1 and writes nothing.
    if (!kestrova::store::loadKeySetting(programFolder)) {
        std::cerr << "no database key setting in " << (programFolder / "kestrova.conf").string() << "\n";
        return 1;
    }
    // Any std::exception raised by the build is printed on stderr and gives exit code 1; a
    // finished build prints its four counts and returns 0.
    try {
        const auto counts = kestrova::store::buildFoodDatabase(data, output);
        std::cout << "FDB.db0: " << counts.foods << " foods, " << counts.listRows << " list rows, "
                  << counts.exercises << " catalogue rows, " << counts.energyRows << " activities\n";
    } catch (const std::exception& e) {
        std::cerr << "kestrova-fdb-build: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
