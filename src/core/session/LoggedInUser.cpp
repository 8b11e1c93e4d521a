/*
 * Builds the logged-in user around one opened user file. The file moves into a heap-held UserFile,
 * and every subsystem service is then built on that file's database handle.
 */
#include "session/LoggedInUser.h"

#include "store/UserFile.h"
#include "users/UserDirectory.h"

namespace kestrova::session {

// Members are initialized in declaration order. So file_ exists before profile_ and the services
// that call file_->db(), and profile_ exists before reports_, which takes it. Declaring a service
// above file_ would make it read an empty pointer.
LoggedInUser::LoggedInUser(std::string name, std::filesystem::path location, store::UserFile file,
                           users::UserProfile profile)
    : name_(std::move(name)),
      location_(std::move(location)),
      file_(std::make_unique<store::UserFile>(std::move(file))),
      profile_(file_->db(), name_, std::move(profile)),
      foods_(file_->db()),
      programs_(file_->db()),
      history_(file_->db(), location_, name_),
      reports_(file_->db(), profile_),
      exchange_(file_->db(), location_, name_) {}

LoggedInUser::~LoggedInUser() = default;

const std::filesystem::path& LoggedInUser::filePath() const { return file_->path(); }

std::string LoggedInUser::fileName() const { return name_ + users::kUserFileExtension; }

// Each call makes a separate recording on the same database, so two screens never share one Undo.
std::unique_ptr<IntakeRecording> LoggedInUser::newIntake() {
    return std::unique_ptr<IntakeRecording>(new IntakeRecording(file_->db()));
}

// Compaction runs only when due, and the third argument is left null. The result is
// closeVerified's own.
bool LoggedInUser::compactAndClose(const std::filesystem::path& record, const std::function<void(double)>& progress) {
    return file_->closeVerified(record, store::UserFile::Compaction::IfDue, nullptr, progress);
}

store::Database& LoggedInUser::database(UserFileKey) { return file_->db(); }

} // namespace kestrova::session
