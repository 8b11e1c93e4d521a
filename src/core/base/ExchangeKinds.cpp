/*
 * Builds the texts and Accept rules shared by the exchange panels and import views from an
 * ExchangeKind. A kind without a name table, the food list, skips every item check.
 */
#include "base/ExchangeKinds.h"

namespace kestrova::base {

std::string exchangeWrittenEnding(const ExchangeNames& n) {
    // With file "SNACKS" and folder "/home/u" this gives "successfully written to exchange file
    // SNACKS.KXF", the location line, "/home/u/.", a blank line and the two closing lines.
    return "successfully written to exchange file " + n.file + ".KXF" + "\n" +
           "which can be found in your default user file location" + "\n" + n.folder + "/." + "\n" + "\n" +
           "This exchange file can be distributed to other Kestrova users " + "\n" + "for importing into their user files.";
}

std::string exchangePanelHelp(const ExchangeKind& kind) {
    return std::string(kind.panelHelp) +
           " Type a name for the file: it is saved in your user file location with the ending .kxf, ready to be "
           "e-mailed or copied to the user file location of another Kestrova user, who imports it from there.\n\n"
           "When an exchange file of that name is there already, only what it holds of this kind is replaced; "
           "everything else in it stays as it is.";
}

bool writeAcceptEnabled(const ExchangeKind& kind, bool itemChosen, bool allChecked, bool listEmpty) {
    if (!kind.hasNames()) return true;
    // A chosen item enables Accept even when "all" is also checked; "all" on its own needs a list
    // that is not empty.
    return itemChosen || (allChecked && !listEmpty);
}

bool importAcceptEnabled(const ExchangeKind& kind, bool sourceChosen, bool itemChosen, bool allChecked,
                         bool listEmpty) {
    if (!sourceChosen) return false;
    if (!kind.hasNames()) return true;
    // Unlike writing, a checked "all" ignores the chosen item: "all" checked over an empty list
    // gives false, even with an item chosen.
    return allChecked ? !listEmpty : itemChosen;
}

std::string ImportSource::emptyNote() const {
    return type_ == SourceType::ExchangeFile ? kind_->emptyNoteExchange : kind_->emptyNoteUser;
}

} // namespace kestrova::base
