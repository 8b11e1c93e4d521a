/*
 * Runs exchange-import. It takes four operands and chooses the source type from the source file's
 * ending. It refuses the user file as its own source. It then imports one named item, or all items
 * of the kind, into the current user file, using the user file's stem as the user name.
 */
#include "Arguments.h"
#include "Command.h"
#include "ExchangeKinds.h"
#include "Tool.h"

#include "users/UserDirectory.h"

#include <algorithm>

namespace kestrova::cli {
namespace {

int exchangeImport(const std::vector<std::string>& args) {
    // Fewer than four operands gives this message instead of the general usage.
    Arguments arguments(args, 4, "exchange-import needs FILE SOURCE KIND NAME|--all");
    arguments.read();
    const fs::path file = arguments[0];
    const fs::path sourceFile = arguments[1];
    const ToolKind& kind = toolKind(arguments[2]);
    const std::optional<std::string> item = itemArgument(kind, arguments[3]);
    store::SourceType type;
    // The ending decides the type: the exchange extension means an exchange file, and the
    // user-file extension means another user's file. Because endsWith needs something before the
    // ending, a bare ".kxf" fits neither.
    if (endsWith(sourceFile.filename().string(), store::kExchangeExtension))
        type = store::SourceType::ExchangeFile;
    else if (endsWith(sourceFile.filename().string(), users::kUserFileExtension))
        type = store::SourceType::OtherUser;
    else
        throw Failure("the source must be an exchange file (.kxf) or a user file (.kvu): " + arguments[1]);
    requireFile(sourceFile);
    std::error_code ec;
    // equivalent compares the files themselves, so a different path to the same file is caught;
    // when the check fails, ec is set and the result is false, so the import goes on.
    if (fs::equivalent(sourceFile, file, ec)) throw Failure("the source is the user file itself: " + arguments[1]);

    store::UserFile user = openCurrentUserFile(file);
    ToolMessages messages;
    const auto source = store::openImportSource(kind.kind(), sourceFile, type, messages);
    // No source gives exit code 1 without a Failure of its own.
    if (!source) return 1;
    const std::string userName = file.stem().string();
    messages.answers = {true, false};  // the command is the confirmation; no more after it
    store::ImportResult r;
    if (item) {
        const auto& items = source->items();
        // The named item must match one of the source's items exactly before anything is imported.
        if (std::find(items.begin(), items.end(), *item) == items.end())
            throw noSuchItem(kind.noun, *item, kind.kind().maxName, arguments[1]);
        r = store::importItem(user.db(), *source, *item, userName, messages);
    } else {
        r = store::importAll(user.db(), *source, userName, messages);
    }
    // Done and Nothing both count as success.
    if (r.outcome == store::ExchangeOutcome::Done || r.outcome == store::ExchangeOutcome::Nothing) return 0;
    // Everything left out of an import of all: the user file already holds those names.
    if (!item && r.outcome == store::ExchangeOutcome::Refused) return 0;
    return 1;
}

} // namespace

const Command kExchangeImport{"exchange-import",
                              {{"FILE SOURCE KIND NAME|--all",
                                "import the item NAME, or all items, of KIND from SOURCE (an\n"
                                "exchange file *.kxf or another user's file *.kvu) into the user\n"
                                "file FILE; items whose names FILE holds already are left out,\n"
                                "never overwritten"}},
    exchangeImport};

} // namespace kestrova::cli
