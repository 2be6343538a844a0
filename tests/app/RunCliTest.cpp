// `dashline` run options as a shell sees them: a command line or input script that cannot be
// used stops the program before anything runs, with a short message and exit code 2, and the
// saved progress stays exactly as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "tests/app/DashlineProcess.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own with a store that already holds 700 coins, so a refusal has
// real progress to leave alone. The tests start the program as a child process and judge it by its
// exit code, its two output streams and what snapshot() finds in the folder.
class RunCliTest : public testing::Test {
  protected:
    void SetUp() override {
        ProcessOutcome saved =
            runDashline({"prefs", "set", "TotalCoins", "int", "700", "--prefs", prefsPath});
        ASSERT_EQ(saved.code, 0) << saved.err;
    }

    // The half second of play is short on purpose. The options are put in front of the test's own,
    // and any script entry later than 0.5 s lies beyond the end of the run.
    ProcessOutcome headless(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--seconds", "0.5", "--prefs", prefsPath});
        return runDashline(args);
    }

    // Every plain file in the folder with its bytes, and every other entry by its kind.
    std::map<std::string, std::string> snapshot() const {
        // Keyed by the path relative to the folder and sorted by it, so two snapshots can be
        // compared with a plain ==.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.root())) {
            const std::string name = entry.path().lexically_relative(folder.root()).string();
            // Only regular files are read, because opening a FIFO to read it would block until
            // someone writes to it. The check follows symbolic links, so a link to the store is
            // recorded with the store's bytes; other entries get the number of their file type.
            files[name] = entry.is_regular_file()
                              ? readFile(entry.path().string())
                              : "<kind " + std::to_string(int(entry.status().type())) + ">";
        }
        return files;
    }

    // The folder must stay declared before prefsPath, whose initialiser uses it: members are
    // initialised in the order of their declaration.
    TempFolder folder;
    std::string prefsPath = folder.file("prefs.db");
};

// The arguments are a function and not a ready list because many of them name files in the test's
// folder, which does not exist yet when the table is built.
struct Refusal {
    const char* name;
    // The arguments, given the test's folder and its saved progress; may prepare files.
    std::function<std::vector<std::string>(const TempFolder&, const std::string& prefs)> args;
    std::string says;  // a part of the message
};

// Gives the lambdas in the table a return type to deduce; a bare braced list after return has
// none.
std::vector<std::string> words(std::initializer_list<std::string> list) {
    return list;
}

// All cases share the one name script.txt, so a later case overwrites the script of an earlier
// one. That is fine as long as a case uses a single script.
std::string scriptFile(const TempFolder& f, const std::string& text) {
    const std::string path = f.file("script.txt");
    writeFile(path, text);
    return path;
}

// All the cases run one after another in the same folder, and what one prepares stays there for
// the next. A new case therefore needs file names of its own: making link.db a second time, for
// example, would throw.
const Refusal kRefusals[] = {
    {"UnknownOption", [](auto&, auto&) { return words({"--frobnicate"}); },
     "unknown option '--frobnicate'"},
    {"NotAnOption", [](auto&, auto&) { return words({"prefs-dump"}); },
     "unexpected 'prefs-dump' (options start with --)"},
    {"MissingValue", [](auto&, auto&) { return words({"--seconds"}); }, "--seconds needs"},
    {"NegativeSeconds",
     [](auto&, auto&) {
         return words({"--seconds", "-1"});
     },
     "not '-1'"},
    {"HugeSeconds",
     [](auto&, auto&) {
         // 1e300 is a number a double can hold, so it has to be refused by a limit on the run's
         // length and not for failing to parse.
         return words({"--seconds", "1e300"});
     },
     "not '1e300'"},
    {"WordForSeconds",
     [](auto&, auto&) {
         return words({"--seconds", "soon"});
     },
     "not 'soon'"},
    {"NegativeSeed",
     [](auto&, auto&) {
         return words({"--seed", "-3"});
     },
     "--seed needs"},
    {"SeedTooLarge",
     [](auto&, auto&) {
         // This is 2^32, one more than the largest seed a 32-bit unsigned holds, so a parser that
         // wrapped round would take it as 0.
         return words({"--seed", "4294967296"});
     },
     "--seed"},
    {"SizeWithoutHeight",
     [](auto&, auto&) {
         return words({"--size", "540"});
     },
     "--size"},
    {"SizeTooSmall",
     [](auto&, auto&) {
         return words({"--size", "8x8"});
     },
     "--size"},
    {"SizeWithoutWidth",
     [](auto&, auto&) {
         // Read as a size this is width 0 and height 100, but it is also a valid hexadecimal
         // number, which a lenient number parser could swallow whole.
         return words({"--size", "0x100"});
     },
     "not '0x100'"},
    {"SizeWithoutValue", [](auto&, auto&) { return words({"--size"}); }, "--size needs"},
    {"SceneWithoutName", [](auto&, auto&) { return words({"--scene"}); }, "--scene needs"},
    {"PayWithoutWhen", [](auto&, auto&) { return words({"--autoplay-pay"}); },
     "--autoplay-pay needs at-once or random"},
    {"PayLater",
     [](auto&, auto&) {
         return words({"--autoplay-pay", "later"});
     },
     "not 'later'"},
    {"AtWithoutScreenshot",
     [](auto&, auto&) {
         return words({"--at", "3"});
     },
     "--at needs --screenshot"},
    {"WordForAt",
     [](auto& f, auto& prefs) {
         return words({"--prefs", prefs, "--screenshot", f.file("shot.png"), "--at", "soon"});
     },
     "--at needs a number of seconds >= 0, not 'soon'"},
    {"NegativeAt",
     [](auto& f, auto& prefs) {
         return words({"--prefs", prefs, "--screenshot", f.file("shot.png"), "--at", "-1"});
     },
     "not '-1'"},
    {"OptionAsValue",
     [](auto&, auto&) {
         // If the next word were taken as it comes, the store would be a file called --headless
         // and the run would open a window.
         return words({"--prefs", "--headless"});
     },
     "--prefs needs a file, not the option '--headless'"},
    {"BinaryOption", [](auto&, auto&) { return words({"--\x01\xff\x1b[2J"}); },
     "unknown option '--\\x01\\xff\\x1b[2J'"},
    {"LongOption", [](auto&, auto&) { return words({"--" + std::string(100000, 'x')}); },
     "' (100002 bytes)"},
    {"UnknownScene",
     [](auto&, auto& prefs) {
         // The expected text stops where the list of scenes begins, so adding or renaming a scene
         // does not break this case.
         return words({"--headless", "--prefs", prefs, "--scene", "Moon"});
     },
     "unknown scene 'Moon' (the scenes are '"},
    {"ScreenshotWithoutWindow",
     [](auto& f, auto& prefs) {
         return words(
             {"--headless", "--prefs", prefs, "--screenshot", f.file("shot.png"), "--at", "1"});
     },
     "--screenshot needs a window"},
    {"LogIsTheStore",
     [](auto&, auto& prefs) {
         return words({"--headless", "--prefs", prefs, "--log", prefs});
     },
     "--log and --prefs name the same file"},
    {"LogIsTheStoresJournal",
     [](auto&, auto& prefs) {
         // SQLite keeps its write-ahead log under the store's name with -wal added. The clash has
         // to be found from the name, as that file need not exist when the program starts.
         return words({"--headless", "--prefs", prefs, "--log", prefs + "-wal"});
     },
     "--log and --prefs (its journal) name the same file"},
    {"LogIsTheStoreByAnotherName",
     [](auto& f, auto& prefs) {
         // The two paths differ as text and lead to the same file, so the comparison must follow
         // the link.
         fs::create_symlink(prefs, f.file("link.db"));
         return words({"--headless", "--prefs", prefs, "--log", f.file("link.db")});
     },
     "--log and --prefs name the same file"},
    {"RecordIsTheStore",
     [](auto&, auto& prefs) {
         return words({"--headless", "--prefs", prefs, "--record", prefs});
     },
     "--record and --prefs name the same file"},
    {"RecordIsTheScript",
     [](auto& f, auto& prefs) {
         // The script itself is a good one, which leaves the shared file name as the only reason
         // to refuse. Recording over it would destroy the input.
         const std::string script = scriptFile(f, "1 key Left down\n");
         return words({"--headless", "--prefs", prefs, "--input", script, "--record", script});
     },
     "--record and --input name the same file"},
    {"RecordIsAFolder",
     [](auto& f, auto& prefs) {
         return words({"--headless", "--prefs", prefs, "--record", f.root().string()});
     },
     "--record needs a file, but '"},
    {"LogIsTheScript",
     [](auto& f, auto& prefs) {
         const std::string script = scriptFile(f, "1 key Left down\n");
         return words({"--headless", "--prefs", prefs, "--input", script, "--log", script});
     },
     "--log and --input name the same file"},
    {"ScreenshotIsTheLog",
     [](auto& f, auto& prefs) {
         // Neither spelling exists as a file yet, so they can be matched only by tidying the path.
         // There is no --headless here, since that alone would be refused along with --screenshot.
         return words({"--prefs", prefs, "--log", f.file("run.log"), "--screenshot",
                       f.file("./run.log"), "--at", "1"});
     },
     "--screenshot and --log name the same file"},
    {"StoreIsAFifo",
     [](auto& f, auto&) {
         // Opening a FIFO can wait for its other end for ever, so the kind of file has to be
         // checked before the store is opened.
         mkfifo(f.file("fifo.db").c_str(), 0600);
         return words({"--headless", "--prefs", f.file("fifo.db")});
     },
     "--prefs needs a file, but '"},
    {"StoreIsAFolder",
     [](auto& f, auto&) {
         fs::create_directory(f.file("folder.db"));
         return words({"--headless", "--prefs", f.file("folder.db")});
     },
     "folder.db' is a folder"},
    {"ScreenshotIsADevice",
     [](auto&, auto& prefs) {
         return words({"--prefs", prefs, "--screenshot", "/dev/null", "--at", "1"});
     },
     "--screenshot needs a file, but '/dev/null' is a device"},
    {"ScriptIsADevice",
     [](auto&, auto& prefs) {
         // Reading /dev/zero never reaches an end, so a program that loaded the script first and
         // judged it afterwards would not come back.
         return words({"--headless", "--prefs", prefs, "--input", "/dev/zero"});
     },
     "'/dev/zero' is a device, not a script"},
    {"ScriptIsAFifo",
     [](auto& f, auto& prefs) {
         mkfifo(f.file("input.fifo").c_str(), 0600);
         return words({"--headless", "--prefs", prefs, "--input", f.file("input.fifo")});
     },
     "input.fifo' is a FIFO, not a script"},
    {"ScriptIsAFolder",
     [](auto& f, auto& prefs) {
         return words({"--headless", "--prefs", prefs, "--input", f.root().string()});
     },
     "is a folder, not a script"},
    {"ScriptIsMissing",
     [](auto& f, auto& prefs) {
         return words({"--headless", "--prefs", prefs, "--input", f.file("absent.txt")});
     },
     "cannot read '"},
    {"ScriptLineIsLong",
     [](auto& f, auto& prefs) {
         // 10 << 20 is 10485760 bytes, under the 16 MiB limit on a script, so the line is really
         // parsed. The message may show only the two ends of the key and its length.
         const std::string script = scriptFile(f, "1 key " + std::string(10 << 20, 'J') + " up\n");
         return words({"--headless", "--prefs", prefs, "--input", script});
     },
     "line 1: unknown key 'JJJJJJJJJJJJJJJJJJJJJJJJ...JJJJJJJJJJJJJJJJJJJJJJJJ' (10485760 bytes)"},
    {"ScriptLineIsHuge",
     [](auto& f, auto& prefs) {
         // 50 << 20 is 52428800 bytes, over the limit of 16777216, so here the file's size is the
         // complaint and no line number is given.
         const std::string script = scriptFile(f, "1 key " + std::string(50 << 20, 'J') + " up\n");
         return words({"--headless", "--prefs", prefs, "--input", script});
     },
     "script.txt' is larger than 16 MiB"},
    {"ScriptLineIsBinary",
     [](auto& f, auto& prefs) {
         // The length is passed because the text holds a null byte, at which a string built from
         // the bare literal would end. 32 covers the whole literal with its closing null.
         const std::string script =
             scriptFile(f, std::string("1 key Left down\n2 key \0\xfe\x07 down\n", 32));
         return words({"--headless", "--prefs", prefs, "--input", script});
     },
     "line 2: unknown key '\\0\\xfe\\x07'"},
    {"LogCannotBeOpened",
     [](auto& f, auto& prefs) {
         // The parent folders are missing, so the log cannot be created. The snapshot would also
         // show if the program had made them.
         return words({"--headless", "--prefs", prefs, "--log", f.file("no/such/folder/run.log")});
     },
     "run.log'"},
};

TEST_F(RunCliTest, EveryRefusalExitsWithTwoAShortMessageAndTheStoreUntouched) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.name);
        // The arguments come before the snapshot because building them may create links, FIFOs or
        // scripts, which would otherwise look like the program's doing.
        const std::vector<std::string> args = refusal.args(folder, prefsPath);
        const auto before = snapshot();
        // The time limit turns a program stuck on a FIFO or an endless device into a failed case
        // instead of a hung test.
        ProcessOutcome refused = runDashline(args, {}, {.timeoutSeconds = 60});
        EXPECT_FALSE(refused.timedOut);
        EXPECT_EQ(refused.code, 2) << refused.err.substr(0, 300);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find(refusal.says), std::string::npos) << refused.err.substr(0, 300);
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(refused.err.rfind("dashline: ", 0), 0u) << refused.err.substr(0, 300);
        // This holds for the cases with an option of 100002 bytes and a key of 10 MiB too, which
        // is what forces the message to shorten its quotes.
        EXPECT_LT(refused.err.size(), 1000u) << "the message quotes no more than an excerpt";
        EXPECT_EQ(refused.err.find('\0'), std::string::npos);
        // Names, kinds and bytes are all compared, so an empty log file or a new journal beside
        // the store would be noticed as well.
        EXPECT_EQ(snapshot(), before) << "nothing was opened or written";
    }
}

TEST_F(RunCliTest, WordsThatAreNotOptionsShowTheUsage) {
    // One case is an option that does not exist, the other a known option with a bad value; both
    // must print the usage after their message.
    for (const auto& args : {words({"--frobnicate"}), words({"--seconds", "soon"})}) {
        ProcessOutcome refused = runDashline(args);
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.err.find("usage:"), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("[--screenshot FILE]"), std::string::npos) << refused.err;
    }
}

TEST_F(RunCliTest, AnInputScriptLineThatDoesNotParseStopsTheRunWithItsLineNumber) {
    const std::string script = folder.file("input.txt");
    // Comments and blank lines count, which makes the Jump line number 4. It is set for 1.0 s,
    // after the half second that headless() plays, so the refusal also shows that the script is
    // checked to its end before the run starts.
    writeFile(script,
              "# tap to start, then a jump\n"
              "0.5 key Left down\n"
              "\n"
              "1.0 key Jump down\n"
              "1.2 key Left up\n");
    ProcessOutcome refused = headless({"--input", script, "--report"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out, "") << "no report: the run never started";
    EXPECT_NE(refused.err.find("line 4"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("'Jump'"), std::string::npos) << refused.err;
}

TEST_F(RunCliTest, TheBackKeyIsPartOfTheScriptGrammar) {
    const std::string script = folder.file("input.txt");
    // Both entries fall inside the half second of play. The exit code shows that the key's name is
    // accepted; what the key does in the game is not checked here.
    writeFile(script, "0.2 key Back down\n0.25 key Back up\n");
    ProcessOutcome run = headless({"--input", script});
    EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(RunCliTest, LogFileReceivesTheEngineLines) {
    // This replaces the store that SetUp saved, so that the engine has something certain to log at
    // start-up.
    writeFile(prefsPath, std::string(4096, '\x5a'));  // not a store: moved aside, with a line
    const std::string log = folder.file("run.log");
    ProcessOutcome run = headless({"--log", log});
    EXPECT_EQ(run.code, 0) << run.err;
    const std::string logged = readFile(log);
    // This check also keeps the next one honest: an empty log would be found in any text.
    EXPECT_NE(logged.find("was damaged; kept it as"), std::string::npos) << logged;
    // Looking for the whole file as one piece demands that the lines stand together in stderr,
    // while other output may come before or after them.
    EXPECT_NE(run.err.find(logged), std::string::npos)
        << "the same lines are echoed to stderr, in the same order";
}

}  // namespace
}  // namespace dl::test
