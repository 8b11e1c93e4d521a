/*
 * Runs exchange-write. It checks the output's name and its folder, then opens the current user
 * file. For kinds with a lister, it checks that the named item exists, or that there is at least
 * one item for --all. It notes whether the output already holds the kind, writes the exchange
 * file, and reports a replacement when there was one.
 */
#include "Arguments.h"
#include "Command.h"
#include "ExchangeKinds.h"
#include "Tool.h"

#include "base/Text.h"

#include <algorithm>
#include <iostream>

namespace kestrova::cli {
namespace {

int exchangeWrite(const std::vector<std::string>& args) {
    Arguments arguments(args, 4, "exchange-write needs FILE KIND NAME|--all OUT.kxf");
    arguments.read();
    const fs::path file = arguments[0];
    const ToolKind& kind = toolKind(arguments[1]);
    const std::optional<std::string> item = itemArgument(kind, arguments[2]);
    const fs::path out = arguments[3];
    const std::string outName = out.filename().string();
    if (!endsWith(outName, store::kExchangeExtension))
        throw Failure("the exchange file's name must end in " + std::string(store::kExchangeExtension) + ": " + arguments[3]);
    std::error_code ec;
    // A bare file name lies in the current folder, so "." stands for its parent.
    const fs::path location = out.has_parent_path() ? out.parent_path() : fs::path(".");
    if (!fs::is_directory(location, ec)) throw Failure("no such folder: " + location.string());

    store::UserFile user = openCurrentUserFile(file);
    if (kind.names) {
        const auto names = kind.names(user.db());
        // The name is trimmed for the lookup, the same as in the request below, while the error
        // shows it as it was given.
        if (item && std::find(names.begin(), names.end(), base::trimmed(*item)) == names.end())
            throw noSuchItem(kind.noun, *item, kind.kind().maxName, file.string());
        if (!item && names.empty()) throw Failure(file.string() + " holds no " + kind.noun + "s");
    }
    // Whether the file holds the kind already (its tables are there): only then is it replaced.
    struct Quiet : base::Messages {
        void inform(const std::string&) override {}
        void warn(const std::string&) override {}
        void error(const std::string&) override {}
        bool ask(const std::string&) override { return false; }
    } quiet;
    // The output counts as holding the kind only when something exists at its path and it opens as
    // an import source of that kind; the quiet messages keep this probe from printing anything.
    const bool replacing = fs::exists(fs::symlink_status(out, ec)) &&
                           store::openImportSource(kind.kind(), out, store::SourceType::ExchangeFile, quiet).has_value();
    // substr drops the four characters of the ending checked above, so "plans.kxf" gives the base
    // name "plans".
    store::WriteRequest request{location, outName.substr(0, outName.size() - 4),
                                item ? std::optional<std::string>(base::trimmed(*item)) : std::nullopt,
                                file.stem().string()};
    ToolMessages messages;
    messages.answers = {true};  // the command asks for the file: an existing one gets the kind anew
    const store::WriteResult r = store::writeExchangeFile(user.db(), kind.kind(), request, messages);
    // Any outcome but Done gives exit code 1, and no replacement is reported.
    if (r.outcome != store::ExchangeOutcome::Done) return 1;
    if (replacing) std::cout << "The " << kind.noun << "s that " << r.file.string() << " held were replaced; "
                             << "its other contents stay.\n";
    return 0;
}

} // namespace

const Command kExchangeWrite{"exchange-write",
                             {{"FILE KIND NAME|--all OUT.kxf",
                               "write the item NAME, or all items, of KIND (programs, recipes,\n"
                               "meal-plans, or food-list, always --all) from the user file FILE\n"
                               "into the exchange file OUT.kxf; an existing OUT.kxf keeps its\n"
                               "other kinds"}},
    exchangeWrite};

} // namespace kestrova::cli
