// Help sections, e-mail and the update check, the network parts against small servers on
// 127.0.0.1 started by each test.

#include "shell/HelpText.h"
#include "shell/Mail.h"
#include "shell/UpdateCheck.h"
#include "support/FileText.h"
#include "support/LocalServers.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <regex>
#include <thread>

using namespace kestrova;
using shell::HelpKind;
using shell::MailFileKind;
using shell::MailField;
using shell::TransferResult;
using test::put;
using test::TempDir;

namespace {

// The folder with the shipped help files and kestrova.conf, read by the tests that check what
// ships; the KESTROVA_PROGRAM_DIR macro must be defined when this file is built.
const std::filesystem::path kProgram = KESTROVA_PROGRAM_DIR;

// Removes every CR, not only those before an LF, so text decoded from a message compares against
// expectations written with plain LF breaks.
std::string lf(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

} // namespace

// ---------------------------------------------------------------- help sections

TEST(HelpText, SectionIsTheTextBetweenTheFirstMarkers) {
    // extractSection returns whether both markers were found, the end after the start. The section
    // runs from the line after the first start marker to the line break before the first end
    // marker that follows it: "<h1>One</h1>\n<p>a</p>" keeps its inner break but loses the ones
    // beside the markers, and with CRLF the CR goes too. Markers match only in their exact case.
    struct Case {
        const char* name;
        std::string text;
        bool found;
        std::string section;
    };
    const Case cases[] = {
        {"lf", "<html>\nk_Info101Start\n<h1>One</h1>\n<p>a</p>\nk_Info101End\n", true, "<h1>One</h1>\n<p>a</p>"},
        {"crlf", "x\r\nk_Info101Start\r\n<p>a</p>\r\nk_Info101End\r\n", true, "<p>a</p>"},
        {"empty section", "k_Info101Start\nk_Info101End\n", true, ""},
        {"first of two", "k_Info101Start\nfirst\nk_Info101End\nk_Info101Start\nsecond\nk_Info101End\n", true, "first"},
        // The first end marker closes the section, even when a second one follows.
        {"first end", "k_Info101Start\na\nk_Info101End\nb\nk_Info101End\n", true, "a"},
        {"neighbours", "k_Info100Start\nzero\nk_Info100End\nk_Info101Start\none\nk_Info101End\n", true, "one"},
        {"no start", "<p>a</p>\nk_Info101End\n", false, ""},
        {"no end", "k_Info101Start\n<p>a</p>\n", false, ""},
        {"end before start", "k_Info101End\nx\nk_Info101Start\ny\n", false, ""},
        {"other case", "K_INFO101START\na\nK_INFO101END\n", false, ""},
    };
    for (const Case& c : cases) {
        // Only found cases compare the result, so what a failed lookup leaves in section is not
        // checked.
        std::string section = "untouched";
        EXPECT_EQ(shell::extractSection(c.text, "k_Info101Start", "k_Info101End", section), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(section, c.section) << c.name;
        }
    }
}

// section(n) gives found and a text; when the start marker is there but no end follows, found is
// false and text holds the viewer's four error lines, the third being two spaces.
TEST(HelpText, AMissingSectionOrFileShowsTheViewersFourLines) {
    TempDir dir;
    put(dir / shell::kGuideFileName, "k_Info101Start\n<p>Chapter one</p>\nk_Info101End\n"
                                     "k_Info102Start\n<p>Chapter two, no end</p>\n");
    shell::HelpFile guide(dir.path(), HelpKind::Guide);
    const auto one = guide.section(101);
    EXPECT_TRUE(one.found);
    EXPECT_EQ(one.text, "<p>Chapter one</p>");
    const auto two = guide.section(102);
    EXPECT_FALSE(two.found);
    EXPECT_EQ(two.text, "Could not retrieve the User Guide Contents -\nThe User Guide file could be corrupted.\n  \n"
                        "Please reinstall software.");
    // The other chapter still shows after a failed one: every request reads from the start.
    EXPECT_TRUE(guide.section(101).found);

    // The disclaimer's section lives in the same file: missing there, it reads as the guide's lines.
    shell::HelpFile disclaimer(dir.path(), HelpKind::Disclaimer);
    EXPECT_EQ(disclaimer.section(100).text, shell::kGuideErrorLines);

    // No files at all: each viewer's own lines.
    TempDir empty;
    EXPECT_EQ(shell::HelpFile(empty.path(), HelpKind::Faq).section(100).text,
              "Could not retrieve the FAQ Contents -\nThe FAQ file could be corrupted.\n  \nPlease reinstall software.");
    // With no file the disclaimer shows its own lines, while with the shared guide file present
    // but its section missing it showed the guide's lines.
    EXPECT_EQ(shell::HelpFile(empty.path(), HelpKind::Disclaimer).section(100).text,
              "Could not retrieve the Disclaimer Contents -\nThe Info file could be corrupted.\n  \n"
              "Please reinstall software.");
    EXPECT_FALSE(shell::HelpFile(empty.path(), HelpKind::Guide).section(100).found);
}

// helpFilePath picks the file of the language code only when that file exists, and the disclaimer
// shares the guide's file. English is used for en, for no code, for a code without a file, for ES
// in capitals and for anything that looks like a path.
TEST(HelpText, ATranslatedFileIsReadWhereItExistsAndTheEnglishOneOtherwise) {
    TempDir dir;
    put(dir / shell::kGuideFileName, "k_Info101Start\nEnglish\nk_Info101End\n");
    put(dir / "k_Info.es.khl", "k_Info101Start\nEspañol\nk_Info101End\n");
    struct Case {
        HelpKind kind;
        const char* language;
        const char* file;
    };
    const Case cases[] = {
        {HelpKind::Guide, "es", "k_Info.es.khl"},
        {HelpKind::Disclaimer, "es", "k_Info.es.khl"},
        {HelpKind::Guide, "en", "k_Info.khl"},
        {HelpKind::Guide, "", "k_Info.khl"},
        {HelpKind::Guide, "fr", "k_Info.khl"},     // no French file: English
        {HelpKind::Faq, "es", "k_FAQ.khl"},        // no Spanish answers here: English
        {HelpKind::Guide, "../es", "k_Info.khl"},  // not a language code: never a path
        {HelpKind::Guide, "ES", "k_Info.khl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::helpFilePath(dir.path(), c.kind, c.language), dir / c.file) << c.language;
    // The same choice holds when reading: Spanish text from the es file, English for fr.
    EXPECT_EQ(shell::HelpFile(dir.path(), HelpKind::Guide, "es").section(101).text, "Español");
    EXPECT_EQ(shell::HelpFile(dir.path(), HelpKind::Guide, "fr").section(101).text, "English");
}

// Each request reads the file again from its start, so a longer rewrite is seen whole and the
// second section it adds is found. After the file is removed the viewer still reads it, which on
// POSIX works through a descriptor opened before the removal.
TEST(HelpText, TheFileOpenedWithTheViewerIsReadAgainAtEveryRequest) {
    TempDir dir;
    put(dir / shell::kFaqFileName, "k_FAQ100Start\nold\nk_FAQ100End\n");
    shell::HelpFile faq(dir.path(), HelpKind::Faq);
    EXPECT_EQ(faq.section(100).text, "old");
    // Rewritten in place (same file, longer text): the next request sees the whole new text.
    put(dir / shell::kFaqFileName, "k_FAQ100Start\nthe new answer\nk_FAQ100End\nk_FAQ101Start\nmore\nk_FAQ101End\n");
    EXPECT_EQ(faq.section(100).text, "the new answer");
    EXPECT_EQ(faq.section(101).text, "more");
    // Removed after the viewer opened it: the open file still serves.
    std::filesystem::remove(dir / shell::kFaqFileName);
    EXPECT_EQ(faq.section(101).text, "more");
}

// The shipped help files: every chapter, answer and the licence are there, each with a
// heading and enough to read, and the markers stand on lines of their own.
TEST(HelpText, ShippedFilesHoldEveryChapterAndAnswer) {
    // Tags become spaces, then each run of ASCII letters is one word: "<h1>One</h1><p>a b</p>"
    // gives 3. In the default C locale bytes above 127 are not letters, so a word with a UTF-8
    // accent, such as Español, counts as two.
    auto words = [](const std::string& html) {
        const std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
        std::size_t n = 0;
        bool inWord = false;
        for (char c : text) {
            const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
            if (letter && !inWord) ++n;
            inWord = letter;
        }
        return n;
    };
    struct Wanted {
        HelpKind kind;
        int section;
        std::size_t minWords;
    };
    // Every guide chapter and the disclaimer need 300 words and every FAQ answer 80; an answer's
    // section is kFaqFirstSection plus its question number.
    std::vector<Wanted> wanted;
    for (const auto& chapter : shell::kGuideChapters) wanted.push_back({HelpKind::Guide, chapter.section, 300});
    for (const auto& q : shell::kFaqQuestions) wanted.push_back({HelpKind::Faq, shell::kFaqFirstSection + q.number, 80});
    wanted.push_back({HelpKind::Disclaimer, shell::kDisclaimerSection, 300});
    // The outer loop has no braces: every wanted section is checked once in English and once in
    // Spanish.
    for (const char* language : {"en", "es"})
    for (const Wanted& w : wanted) {
        // The Spanish files must really be there: a fallback to English would pass unseen.
        const std::string fileName = shell::helpFilePath(kProgram, w.kind, language).filename().string();
        // ASSERT stops the loop at the first Spanish file that is not there, since helpFilePath
        // names an .es. file only when it exists.
        ASSERT_EQ(fileName.find(".es.") != std::string::npos, std::string(language) == "es") << fileName;
        shell::HelpFile file(kProgram, w.kind, language);
        const auto section = file.section(w.section);
        const std::string name = shell::startMarker(w.kind, w.section) + " (" + language + ")";
        // ASSERT ends the test here, since a missing section's text would be the error lines and
        // the checks below would be meaningless.
        ASSERT_TRUE(section.found) << name;
        EXPECT_NE(section.text.find("<h1>"), std::string::npos) << name << " has no heading";
        EXPECT_GE(words(section.text), w.minWords) << name;
        // No marker of any section inside another section.
        EXPECT_FALSE(std::regex_search(section.text, std::regex("k_(Info|FAQ|Disc)\\d{3}(Start|End)"))) << name;
    }
    // Every link to another chapter leads to an entry of the list.
    const std::string guide = test::slurp(kProgram / shell::kGuideFileName);
    // Links have the form href="chapter:N"; every N must be the section of a kGuideChapters entry,
    // and at least one link must exist so the loop is not empty by accident. Only the English
    // guide's links are checked.
    const std::regex link("href=\"chapter:(\\d+)\"");
    int links = 0;
    for (auto it = std::sregex_iterator(guide.begin(), guide.end(), link); it != std::sregex_iterator(); ++it, ++links) {
        const int section = std::stoi((*it)[1].str());
        EXPECT_TRUE(std::any_of(shell::kGuideChapters.begin(), shell::kGuideChapters.end(),
                                [&](const shell::GuideChapter& c) { return c.section == section; }))
            << "a link to chapter:" << section;
    }
    EXPECT_GT(links, 0);
    // In all four shipped files every marker must start at the file's start or right after an LF
    // and end at the file's end or right before an LF or CR, so it stands on a line of its own.
    for (const char* file : {shell::kGuideFileName, shell::kFaqFileName, "k_Info.es.khl", "k_FAQ.es.khl"}) {
        const std::string text = test::slurp(kProgram / file);
        const std::regex marker("k_(Info|FAQ|Disc)\\d{3}(Start|End)");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it) {
            // position is counted from text.begin(), where the iterator started.
            const auto at = static_cast<std::size_t>(it->position());
            const std::size_t end = at + static_cast<std::size_t>(it->length());
            EXPECT_TRUE(at == 0 || text[at - 1] == '\n') << it->str() << " does not start its line";
            EXPECT_TRUE(end == text.size() || text[end] == '\n' || text[end] == '\r') << it->str() << " shares its line";
        }
    }
}

// What the program's own texts send the user to read is in the chapter they name.
TEST(HelpText, ChaptersNamedByTheScreensSayWhatTheScreensPromise) {
    struct Promise {
        int section;
        std::vector<const char*> words;
    };
    const Promise promises[] = {
        // The skinfold sites of the body fat calculator ("See User Guide (Chapter 17 - My Utilities)").
        {117, {"Chest", "Abdominal", "Thigh", "Triceps", "Suprailiac", "skinfold", "calipers"}},
        // The reference values of the nutrition screen ("See the User Guide (Chapter 12: My Nutrition)").
        {112, {"Recommended Dietary Allowance", "Adequate Intake", "AMDR", "Dietary Reference Intakes"}},
        // How the daily energy threshold is found and why two weeks of records are needed.
        {116, {"Daily Energy Threshold", "14", "weight", "intake"}},
        // How files are protected and locked.
        {105, {"encrypted", "password", "lock"}},
    };
    shell::HelpFile guide(kProgram, HelpKind::Guide);
    // Each word must appear as an exact, case-sensitive substring of the English chapter.
    for (const Promise& p : promises) {
        const auto section = guide.section(p.section);
        ASSERT_TRUE(section.found) << p.section;
        for (const char* word : p.words)
            EXPECT_NE(section.text.find(word), std::string::npos) << "chapter " << p.section << " lacks " << word;
    }
}

// ---------------------------------------------------------------- e-mail

namespace {

// A request that passes every check; its attachment is the entry name plus .kvu in location, as
// the missing-file case shows by changing only the entry, and the message uses LF line breaks.
shell::MailRequest goodRequest(const std::filesystem::path& location, const std::string& server) {
    shell::MailRequest r;
    r.kind = MailFileKind::User;
    r.location = location;
    r.entry = "Jane Doe";
    r.server = server;
    r.recipient = "friend@example.org";
    r.sender = "jane@example.com";
    r.message = "Hello,\nhere is my file.";
    return r;
}

// A seeded mt19937 gives the same bytes on every run; the low 8 bits of each draw cover every byte
// value, NUL, CR and LF included, so the attachment checks exercise binary data.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 engine(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(engine() & 0xFF);
    return bytes;
}

struct Sent {
    TransferResult result;
    std::string error;
    std::vector<std::string> status;
};

// Records every status line in order and passes it on to onStatus; the lambda holds s by
// reference, and control lives only until sendMail returns. The cancel pointer is passed as given
// and is null by default.
Sent send(const shell::MailRequest& r, const std::atomic<bool>* cancel = nullptr,
          std::function<void(const std::string&)> onStatus = {}) {
    Sent s;
    shell::TransferControl control;
    control.cancel = cancel;
    control.status = [&](const std::string& line) {
        s.status.push_back(line);
        if (onStatus) onStatus(line);
    };
    s.result = shell::sendMail(r, control, s.error);
    return s;
}

} // namespace

// checkMailRequest checks the boxes in panel order, server, recipient, sender, and reports the
// first bad one with exactly one warning: with all three empty only the server is named. Spaces
// alone count as empty, spaces around a valid server are allowed, and CR, LF, tab and the
// character in the C1 control case make a box invalid.
TEST(Mail, ChecksRefuseEmptyBoxesAndControlCharactersInPanelOrder) {
    struct Case {
        const char* name;
        std::string server, recipient, sender;
        MailField field;
        const char* warning;
    };
    const Case cases[] = {
        {"all good", "mail.example.com", "a@example.org", "b@example.com", MailField::None, nullptr},
        {"all good, port", " mail.example.com:587 ", "a@example.org", "b@example.com", MailField::None, nullptr},
        {"all empty", "  ", "", "", MailField::Server, shell::kServerMissing},
        {"server no host", "mail example com", "a@example.org", "b@example.com", MailField::Server,
         shell::kServerInvalid},
        {"server bad port", "mail.example.com:70000", "a@example.org", "b@example.com", MailField::Server,
         shell::kServerInvalid},
        {"server with path", "mail.example.com/x", "a@example.org", "b@example.com", MailField::Server,
         shell::kServerInvalid},
        {"server line break", "mail.example.com\r\nHELO x", "a@example.org", "b@example.com", MailField::Server,
         shell::kServerInvalid},
        {"recipient empty", "mail.example.com", " ", "b@example.com", MailField::Recipient, shell::kRecipientMissing},
        {"recipient header", "mail.example.com", "a@example.org\r\nBcc: all@example.net", "b@example.com",
         MailField::Recipient, shell::kRecipientInvalid},
        {"recipient tab", "mail.example.com", "a@exa\tmple.org", "b@example.com", MailField::Recipient,
         shell::kRecipientInvalid},
        {"sender empty", "mail.example.com", "a@example.org", "", MailField::Sender, shell::kSenderMissing},
        {"sender line break", "mail.example.com", "a@example.org", "b@example.com\nSubject: x", MailField::Sender,
         shell::kSenderInvalid},
        {"sender C1 control", "mail.example.com", "a@example.org", "b@exam\xC2\x85ple.com", MailField::Sender,
         shell::kSenderInvalid},
    };
    for (const Case& c : cases) {
        shell::MailRequest r;
        r.server = c.server;
        r.recipient = c.recipient;
        r.sender = c.sender;
        test::ScriptedMessages messages;
        EXPECT_EQ(shell::checkMailRequest(r, messages), c.field) << c.name;
        if (c.warning) {
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].kind, test::ScriptedMessages::Kind::Warn) << c.name;
            EXPECT_EQ(messages.shown[0].text, c.warning) << c.name;
        } else {
            EXPECT_TRUE(messages.shown.empty()) << c.name;
        }
    }
}

// Without a colon the port is 25; spaces around the text are dropped, and a bracketed IPv6 address
// keeps its brackets in host. An empty, zero, non-numeric or second port, an @, an unclosed
// bracket, a leading hyphen and empty text give no value. Fields are compared only when a value
// was both expected and returned.
TEST(Mail, ServerBoxGivesHostAndPort) {
    struct Case {
        const char* text;
        bool valid;
        std::string host;
        int port;
    };
    const Case cases[] = {
        {"smtp.example.com", true, "smtp.example.com", 25},
        {" smtp.example.com:2525 ", true, "smtp.example.com", 2525},
        {"192.168.1.10:587", true, "192.168.1.10", 587},
        {"[::1]:2525", true, "[::1]", 2525},
        {"[::1]", true, "[::1]", 25},
        {"smtp.example.com:", false, "", 0},
        {"smtp.example.com:0", false, "", 0},
        {"smtp.example.com:25x", false, "", 0},
        {"smtp.example.com:25:26", false, "", 0},
        {"user@smtp.example.com", false, "", 0},
        {"[::1", false, "", 0},
        {"-bad.example.com", false, "", 0},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto server = shell::parseSmtpServer(c.text);
        EXPECT_EQ(server.has_value(), c.valid) << c.text;
        if (server && c.valid) {
            EXPECT_EQ(server->host, c.host) << c.text;
            EXPECT_EQ(server->port, c.port) << c.text;
        }
    }
}

// Only regular files whose extension is exactly .kvu or .kxf count, so the upper-case .KVU, the
// temporary copy, the folder ending in .kvu and notes.txt are left out. Names lose the extension
// and come sorted, the capitalised name before b. A missing folder gives an empty list, and the
// label puts a space before the line break ahead of the folder.
TEST(Mail, FileListsHoldTheFilesOfTheirKindWithoutExtension) {
    TempDir dir;
    for (const char* f : {"b.kvu", "Anna.kvu", "zed.KVU", "plans.kxf", "Anna.kvu.0123.kestrova-tmp", "notes.txt"})
        put(dir / f, "x");
    std::filesystem::create_directories(dir / "folder.kvu");
    EXPECT_EQ(shell::listMailFiles(dir.path(), MailFileKind::User), (std::vector<std::string>{"Anna", "b"}));
    EXPECT_EQ(shell::listMailFiles(dir.path(), MailFileKind::Exchange), (std::vector<std::string>{"plans"}));
    EXPECT_TRUE(shell::listMailFiles(dir / "missing", MailFileKind::User).empty());
    EXPECT_EQ(shell::noFilesLabel(MailFileKind::Exchange, dir.path()), "No exchange files found in \n" + dir.path().string());
}

TEST(Mail, MessageArrivesWithTheFileByteForByteAndTheTextsAsWritten) {
    TempDir dir;
    // Sizes that end the base64 text with two, one and no padding characters, and an empty file.
    const std::pair<MailFileKind, std::size_t> files[] = {
        {MailFileKind::User, 70001}, {MailFileKind::Exchange, 1000}, {MailFileKind::User, 1002}, {MailFileKind::User, 0}};
    // Padding follows size mod 3: 70001 leaves 2 bytes over and one '=', 1000 leaves 1 and two
    // '=', 1002 leaves none, and 0 gives an empty attachment. Each file gets its own seed and its
    // own server, so the sessions seen belong to this send alone.
    unsigned seed = 1;
    for (auto [kind, size] : files) {
        test::LocalSmtpServer server;
        shell::MailRequest r = goodRequest(dir.path(), server.server());
        r.kind = kind;
        const std::string bytes = randomBytes(size, seed++);
        put(r.attachment(), bytes);
        const Sent s = send(r);
        ASSERT_EQ(s.result, TransferResult::Done) << s.error;

        // A server without STARTTLS: asked first for an encrypted connection, which it cannot
        // give, and left before any address; the message then goes on a plain connection.
        const auto sessions = server.sessionsWhenDone();
        ASSERT_EQ(sessions.size(), 2u);
        EXPECT_FALSE(sessions[0].delivered);
        // rfind with position 0 can match only at the start, so npos means the command does not
        // begin with MAIL.
        for (const auto& c : sessions[0].commands) EXPECT_EQ(c.rfind("MAIL", 0), std::string::npos) << c;
        const auto& session = sessions[1];
        ASSERT_TRUE(session.delivered);
        EXPECT_NE(std::find(session.commands.begin(), session.commands.end(), "MAIL FROM:<jane@example.com>"),
                  session.commands.end());
        EXPECT_NE(std::find(session.commands.begin(), session.commands.end(), "RCPT TO:<friend@example.org>"),
                  session.commands.end());
        // No encryption offered: plain SMTP, STARTTLS never asked for.
        EXPECT_EQ(std::count(session.commands.begin(), session.commands.end(), "STARTTLS"), 0);

        // The headers end at the first blank line.
        const std::string head = session.message.substr(0, session.message.find("\r\n\r\n"));
        const std::string subject = kind == MailFileKind::User ? "Kestrova User File" : "Kestrova Exchange File";
        EXPECT_EQ(test::mimeHeader(head, "Subject"), subject);
        EXPECT_EQ(test::mimeHeader(head, "From"), "jane@example.com");
        EXPECT_EQ(test::mimeHeader(head, "To"), "friend@example.org");
        const auto parts = test::mimeParts(session.message);
        ASSERT_EQ(parts.size(), 2u);
        const std::string fileName = kind == MailFileKind::User ? "Jane Doe.kvu" : "Jane Doe.kxf";
        // The text part, decoded and stripped of CR, is the message, a blank line, the subject,
        // the file name in capitals, a blank line and kRecipientNote.
        EXPECT_EQ(lf(test::decodeBase64(parts[0].body)),
                  "Hello,\nhere is my file.\n\nAttached " + subject + ": \n" +
                      (kind == MailFileKind::User ? "JANE DOE.KVU" : "JANE DOE.KXF") + "\n\n" + shell::kRecipientNote);
        EXPECT_NE(test::mimeHeader(parts[1].headers, "Content-Disposition").find("filename=\"" + fileName + "\""),
                  std::string::npos);
        // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing up to 70,001 random
        // bytes twice.
        EXPECT_TRUE(test::decodeBase64(parts[1].body) == bytes) << "attachment of " << size << " bytes differs";
        // No line of the message is longer than SMTP allows.
        std::size_t longest = 0;
        // Walks the lines split at CRLF; the last piece, with no CRLF after it, ends at the
        // message's end, and 998 characters is SMTP's line limit without the CRLF.
        for (std::size_t from = 0, end; from < session.message.size(); from = end + 2) {
            end = session.message.find("\r\n", from);
            if (end == std::string::npos) end = session.message.size();
            longest = std::max(longest, end - from);
        }
        EXPECT_LE(longest, 998u);

        ASSERT_FALSE(s.status.empty());
        EXPECT_EQ(s.status.front(), "Connecting to 127.0.0.1:" + std::to_string(server.port()) + "...");
        EXPECT_EQ(s.status.back(), "Message sent; disconnected.");
    }
}

// A server that offers STARTTLS gets the file only encrypted: refused, the send ends with the
// server's own reply, and neither an address nor the file goes out in plain text.
TEST(Mail, WhenStartTlsIsOfferedARefusalEndsTheSend) {
    TempDir dir;
    test::LocalSmtpServer server({.offerStartTls = true});
    shell::MailRequest r = goodRequest(dir.path(), server.server());
    put(r.attachment(), "file");
    const Sent s = send(r);
    // Unlike the server without STARTTLS, a refusal here gives just one session: the send does not
    // go on over a plain connection. The error is the server's reply after "The server replied: ",
    // and mailFailedText puts kSendFailed and a blank line before it.
    EXPECT_EQ(s.result, TransferResult::Failed);
    EXPECT_EQ(s.error, "The server replied: 454 4.7.0 TLS not available");
    EXPECT_EQ(shell::mailFailedText(s.error), std::string(shell::kSendFailed) + "\n\n" + s.error);
    EXPECT_EQ(s.status.back(), "Not sent: " + s.error);
    const auto sessions = server.sessionsWhenDone();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(std::count(sessions[0].commands.begin(), sessions[0].commands.end(), "STARTTLS"), 1);
    for (const auto& c : sessions[0].commands) EXPECT_EQ(c.rfind("MAIL", 0), std::string::npos) << c;
    EXPECT_FALSE(sessions[0].delivered);
}

TEST(Mail, FailuresAndRefusalsSendNothing) {
    TempDir dir;
    put(dir / "Jane Doe.kvu", "file");
    {
        // Nobody listens.
        const Sent s = send(goodRequest(dir.path(), "127.0.0.1:" + std::to_string(test::closedPort())));
        EXPECT_EQ(s.result, TransferResult::Failed);
        EXPECT_FALSE(s.error.empty());
        EXPECT_EQ(s.status.back(), "Not sent: " + s.error);
    }
    {
        // The server refuses the recipient: the message is never handed over.
        test::LocalSmtpServer server({.rejectRecipient = true});
        const Sent s = send(goodRequest(dir.path(), server.server()));
        EXPECT_EQ(s.result, TransferResult::Failed);
        // The reason is the server's own reply, not only the engine's "RCPT failed: 550".
        EXPECT_EQ(s.error, "The server replied: 550 5.1.1 <nobody@example.org>: Recipient address rejected");
        const auto sessions = server.sessionsWhenDone();
        ASSERT_FALSE(sessions.empty());
        // No session of the refused send may have delivered, and one status line must begin with
        // the server's 550 reply.
        for (const auto& session : sessions) EXPECT_FALSE(session.delivered);
        EXPECT_NE(std::find_if(s.status.begin(), s.status.end(),
                               [](const std::string& l) { return l.rfind("Server: 550", 0) == 0; }),
                  s.status.end());
    }
    {
        // Addresses that would end a header or a command early, and a missing file: no connection at all.
        test::LocalSmtpServer server;
        shell::MailRequest injected = goodRequest(dir.path(), server.server());
        injected.recipient = "friend@example.org>\r\nRCPT TO:<other@example.net";
        shell::MailRequest badSender = goodRequest(dir.path(), server.server());
        badSender.sender = "jane@example.com\nBcc: all@example.net";
        shell::MailRequest badServer = goodRequest(dir.path(), server.server() + "\r\nHELO x");
        shell::MailRequest missing = goodRequest(dir.path(), server.server());
        missing.entry = "Nobody";
        // All four share one server, so zero connections shows each was refused before any
        // contact: CR or LF in recipient, sender or server, or an entry with no file beside it.
        for (const auto* r : {&injected, &badSender, &badServer, &missing})
            EXPECT_EQ(send(*r).result, TransferResult::Failed);
        EXPECT_EQ(server.connections(), 0);
    }
}

TEST(Mail, CancelStopsTheTransferBeforeTheMessageIsHandedOver) {
    TempDir dir;
    test::LocalSmtpServer server;
    shell::MailRequest r = goodRequest(dir.path(), server.server());
    put(r.attachment(), randomBytes(4096, 7));
    std::atomic<bool> cancel{false};
    // The status callback sets the flag as the recipient's address is about to go out, so the
    // cancel lands before the message; the transfer must end Cancelled, with "Sending cancelled."
    // last and no session delivered.
    const Sent s = send(r, &cancel, [&](const std::string& line) {
        if (line == "Sending the recipient's address...") cancel = true;
    });
    EXPECT_EQ(s.result, TransferResult::Cancelled);
    EXPECT_EQ(s.status.back(), "Sending cancelled.");
    for (const auto& session : server.sessionsWhenDone()) EXPECT_FALSE(session.delivered);
}

// The connection has its own short bound, the greeting a longer one: a server that greets
// after a few seconds gets the message. A stop while the server keeps the end of the message
// unanswered ends the transfer at once instead of after the server's time-out.
TEST(Mail, ASlowGreetingIsWaitedForAndAStopEndsAnyWait) {
    TempDir dir;
    {
        // A greeting delayed 2500 ms must still be waited for, and the send must finish.
        test::LocalSmtpServer slow({.greetingDelayMs = 2500});
        shell::MailRequest r = goodRequest(dir.path(), slow.server());
        put(r.attachment(), "file");
        const Sent s = send(r);
        EXPECT_EQ(s.result, TransferResult::Done) << s.error;
    }
    {
        test::LocalSmtpServer quiet({.quietAfterData = true});
        shell::MailRequest r = goodRequest(dir.path(), quiet.server());
        put(r.attachment(), randomBytes(2048, 3));
        std::atomic<bool> cancel{false};
        std::chrono::steady_clock::time_point stopped;
        // Polls every 20 ms, at most 500 times or about 10 s, until the server has the message,
        // then waits 300 ms more so the send is waiting on the unanswered end of data, notes the
        // time and stops it. If the message never arrives it stops anyway and the check below
        // catches that.
        std::thread stopper([&] {
            for (int i = 0; i < 500 && !quiet.messageReceived(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            stopped = std::chrono::steady_clock::now();
            cancel = true;
        });
        const Sent s = send(r, &cancel);
        const auto ended = std::chrono::steady_clock::now();
        // join makes the thread's write to stopped visible here before it is used.
        stopper.join();
        EXPECT_TRUE(quiet.messageReceived());
        EXPECT_EQ(s.result, TransferResult::Cancelled) << s.error;
        // The server would keep it waiting a minute; the stop ends it within moments.
        EXPECT_LT(ended - stopped, std::chrono::seconds(5));
    }
}

// ---------------------------------------------------------------- update check

TEST(UpdateCheck, ReplyLinesAreTrimmedAndTheFirstMustBeAWholeNumber) {
    using Kind = shell::UpdateReply::Kind;
    struct Case {
        const char* body;
        Kind kind;
        const char* version;
        const char* address;
    };
    const Case cases[] = {
        {"0\n6.05\nhttps://example.org/kestrova\n", Kind::UpToDate, "6.05", "https://example.org/kestrova"},
        {"  1 \r\n 7.10 \r\n https://example.org/get \r\n", Kind::Newer, "7.10", "https://example.org/get"},
        {"1\n7.10\nhttps://example.org/get\nmore lines\n", Kind::Newer, "7.10", "https://example.org/get"},
        {"2\n7.10\nx", Kind::Other, "7.10", "x"},
        {"yes\n7.10\nhttps://example.org/get\n", Kind::Unreadable, "", ""},
        {"1.5\n7.10\nhttps://example.org/get\n", Kind::Unreadable, "", ""},
        {"\n7.10\nhttps://example.org/get\n", Kind::Unreadable, "", ""},
        {"0\n6.05\n", Kind::Unreadable, "", ""},
        {"", Kind::Unreadable, "", ""},
        {"<html><body>Not found</body></html>", Kind::Unreadable, "", ""},
    };
    for (const Case& c : cases) {
        const auto reply = shell::parseUpdateReply(c.body);
        EXPECT_EQ(reply.kind, c.kind) << c.body;
        EXPECT_EQ(reply.latestVersion, c.version) << c.body;
        EXPECT_EQ(reply.downloadAddress, c.address) << c.body;
    }
}

// Each case must reach the server as exactly one form-encoded POST to
// /versioncheck/versioncheck.php with updateRequestBody(1, 6.05), that is
// ed=1&installed_version=6.05. A 200 is Done even with an empty body; a 500 and the case named no
// answer are Failed with error text. body starts as left over and must end as the reply, or empty
// on failure, so every call overwrites it.
TEST(UpdateCheck, OneFormEncodedPostAndTheServersAnswer) {
    struct Case {
        const char* name;
        test::LocalHttpServer::Reply reply;
        TransferResult result;
        std::string body;
    };
    const Case cases[] = {
        {"up to date", {200, "0\n6.05\nhttps://example.org/\n"}, TransferResult::Done, "0\n6.05\nhttps://example.org/\n"},
        {"empty", {200, ""}, TransferResult::Done, ""},
        {"server error", {500, "oops"}, TransferResult::Failed, ""},
        {"no answer", {200, "", false}, TransferResult::Failed, ""},
    };
    for (const Case& c : cases) {
        test::LocalHttpServer server(c.reply);
        std::string body = "left over", error;
        const auto result = shell::postUpdateRequest(server.url(), shell::updateRequestBody(1, 6.05), {}, body, error, 1500);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(body, c.body) << c.name;
        if (c.result == TransferResult::Failed) {
            EXPECT_FALSE(error.empty()) << c.name;
        }
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].method, "POST");
        EXPECT_EQ(requests[0].path, "/versioncheck/versioncheck.php");
        EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
        EXPECT_EQ(requests[0].body, "ed=1&installed_version=6.05");
    }
    // Nobody listens; and an address that is no web address is never contacted.
    std::string body, error;
    EXPECT_EQ(shell::postUpdateRequest("http://127.0.0.1:" + std::to_string(test::closedPort()) + "/", "ed=1", {}, body,
                                       error, 1500),
              TransferResult::Failed);
    // With no listener, or an address that is not http with a host, the call fails with error
    // text; these four calls rely on the default last argument.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "http://"}) {
        error.clear();
        EXPECT_EQ(shell::postUpdateRequest(address, "ed=1", {}, body, error), TransferResult::Failed) << address;
        EXPECT_FALSE(error.empty()) << address;
    }
}

// readUpdateAddress reads the UpdateAddress line of kestrova.conf in the given folder; no file or
// no such line gives empty text. With three bytes before the key on the first line, spaces around
// the value and a CRLF after it, the trimmed address still comes back.
TEST(UpdateCheck, AddressIsReadFromTheProgramsSettingBesideTheKey) {
    TempDir dir;
    EXPECT_EQ(shell::readUpdateAddress(dir.path()), "");  // no file
    put(dir / "kestrova.conf", "DatabaseKey=k\n");
    EXPECT_EQ(shell::readUpdateAddress(dir.path()), "");  // no line
    put(dir / "kestrova.conf", "\xEF\xBB\xBFUpdateAddress=  https://updates.example.org/check  \r\nDatabaseKey=k\n");
    EXPECT_EQ(shell::readUpdateAddress(dir.path()), "https://updates.example.org/check");
    // Shipped without an address.
    EXPECT_EQ(shell::readUpdateAddress(kProgram), "");
    // The shipped file holds an empty UpdateAddress line that is not its first line, since the
    // match needs the LF before it.
    EXPECT_NE(test::slurp(kProgram / "kestrova.conf").find("\nUpdateAddress=\n"), std::string::npos);
}
