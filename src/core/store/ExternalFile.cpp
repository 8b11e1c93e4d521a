/*
 * Opens the file read-only and accepts it only when wholeFileProblem gives empty text; an
 * exception on opening becomes the problem text.
 */
#include "store/ExternalFile.h"

#include "store/Database.h"
#include "store/UserFile.h"

namespace kestrova::store {

ExternalCheck checkExternalFile(const std::filesystem::path& file) {
    try {
        Database db = Database::open(file, OpenMode::ReadOnly);
        const std::string problem = wholeFileProblem(db);
        return {problem.empty(), problem};
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
}

} // namespace kestrova::store
