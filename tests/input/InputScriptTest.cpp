/*
 * Turns script text into timed input events, plays them through an engine and checks what arrives
 * and when. A parse yields either a list of events sorted by time or an error that carries a line
 * number. The run tests register an input subsystem with the engine, add the script as a source
 * and read the static Input state right after a frame, since that is where a key press shows. The
 * journal tests go the other way round: recorded events are written out as script text, parsed
 * again and must come back as the same events.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputJournal.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSubsystem.h"
#include "tests/support/TempFolder.h"

using dl::Input;
using dl::InputScript;
using dl::InputScriptError;
using dl::Key;

namespace {

// Uses EXPECT rather than ASSERT because the fatal macros cannot be used in a function that
// returns a value. After a failed parse the calling test therefore carries on with whatever the
// script holds.
InputScript parsed(std::string_view text) {
    InputScript script;
    InputScriptError error;
    EXPECT_TRUE(InputScript::parse(text, script, error)) << error.describe();
    return script;
}

}  // namespace

TEST(InputScriptParse, ReadsEveryKindOfLine) {
    InputScript script = parsed(
        "# a swipe left, then a jump\n"
        "\n"
        "0.5 pointer down 600 400   # finger on the right\n"
        "0.6 pointer move 300.5 410\n"
        "0.7 pointer up 300 410\n"
        "1 key Space down\n"
        "1.25 key space up\n"
        "2 click Pause Button\n"
        "2.5 touch 3 down 10 20\n"
        "3 tilt 0.25 0 -1\n"
        "4 screen 1080 1920\n");
    const auto& e = script.events();
    // Eleven lines give nine events, because the comment and the blank line yield none. This is an
    // ASSERT since the indexing below would read past the end of a shorter list.
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].type, dl::InputEventType::PointerDown);
    EXPECT_EQ(e[0].position, (dl::Vec2{600.f, 400.f}));
    EXPECT_EQ(e[0].sourceLine, 3);
    EXPECT_EQ(e[1].position.x, 300.5f);
    // This event was written as "space" in lower case: key names match whatever their case.
    EXPECT_EQ(e[4].key, Key::Space);
    // A click takes the rest of its line as the name, so the name may contain a space.
    EXPECT_EQ(e[5].name, "Pause Button");
    EXPECT_EQ(e[6].touchId, 3);
    EXPECT_EQ(e[7].acceleration.z, -1.f);
    EXPECT_EQ(e[8].width, 1080);
    EXPECT_DOUBLE_EQ(script.endTime(), 4.0);
}

TEST(InputScriptParse, LinesOutOfOrderAreSortedByTimeKeepingTiesInFileOrder) {
    InputScript script = parsed("2 key A down\n1 key B down\n1 key C down\n");
    const auto& e = script.events();
    // B and C share the time 1 and keep their file order, while A, written first with time 2,
    // moves to the end.
    EXPECT_EQ(e[0].key, Key::B);
    EXPECT_EQ(e[1].key, Key::C);
    EXPECT_EQ(e[2].key, Key::A);
}

TEST(InputScriptParse, ErrorsNameTheLineAndTheProblem) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"0 key Space down\nsoon key Space up\n", 2,
         "expected the time in seconds first, got 'soon'"},
        {"-1 key Left down\n", 1, "negative"},
        {"1\n", 1, "nothing after the time"},
        {"1 press Space\n", 1, "unknown event 'press'"},
        {"# ok\n1 key Jump down\n", 2, "unknown key 'Jump'"},
        {"1 key Left press\n", 1, "expected down or up after the key name, got 'press'"},
        {"1 key Left\n", 1, "incomplete event (expected 'AT key NAME down|up')"},
        {"1 key Left down now\n", 1, "unexpected 'now'"},
        {"1 pointer tap 1 2\n", 1, "expected down, move or up, got 'tap'"},
        {"1 pointer down 1 two\n", 1, "the y 'two' is not a number"},
        {"1 pointer down 1\n", 1, "incomplete event"},
        {"1 click\n", 1, "click needs the name of a button object"},
        {"1 touch 1.5 down 1 2\n", 1, "not a whole number"},
        {"1 screen 0 100\n", 1, "at least 1"},
        // Numbers past what their event holds: an int, a float.
        {"1 touch 2147483648 down 10 10\n", 1, "the finger id '2147483648' is beyond"},
        {"1 screen 100 3000000000\n", 1, "the height '3000000000' is beyond"},
        {"1 screen 1e300 100\n", 1, "the width '1e300' is beyond"},
        {"1 pointer down 1e39 5\n", 1, "the x '1e39' is beyond"},
        {"1 tilt 0 -1e300 0\n", 1, "the acceleration '-1e300' is beyond"},
    };
    for (const Case& c : cases) {
        InputScript script;
        InputScriptError error;
        EXPECT_FALSE(InputScript::parse(c.text, script, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.describe().find(c.says), std::string::npos) << error.describe();
        // rfind with position 0 can match only at the very start, so a result of 0 means the
        // message begins with this prefix.
        EXPECT_EQ(error.describe().rfind("input script line " + std::to_string(c.line) + ": ", 0),
                  0u);
    }
}

// Whole numbers are read exactly up to the int limits (as floats, 2147483647 was 2^31).
TEST(InputScriptParse, WholeNumbersReachTheIntLimitExactly) {
    // The error cases refuse 2147483648, one more than this, so the two tests together hold the
    // limit from both sides.
    InputScript script = parsed("1 touch 2147483647 down 10 10\n2 screen 2147483647 1\n");
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].touchId, 2147483647);
    EXPECT_EQ(script.events()[1].width, 2147483647);
}

TEST(InputScriptParse, BackIsThePhonesBackKeyAndArrivesAsEscape) {
    InputScript script = parsed("1 key Back down\n1.1 key back up\n");
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].key, Key::Escape);
    EXPECT_EQ(script.events()[1].key, Key::Escape);
    // The alias works in one direction only: Back is read as Escape, but the key's own name stays
    // Escape.
    EXPECT_EQ(dl::keyName(Key::Escape), "Escape");
}

TEST(InputScriptParse, ErrorsQuoteAShortEscapedExcerptOfTheLine) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes behind an embedded zero; converted from a plain literal, the
    // text would end there. The long words are 1 << 20 = 1048576 bytes, the size the message must
    // quote in place of the whole word.
    const std::pair<std::string, std::string> cases[] = {
        {"1 key J\0ump down\n"s, "unknown key 'J\\0ump'"},
        {"1 key \x1b[2J down\n", "unknown key '\\x1b[2J'"},
        {"1 key " + std::string(1 << 20, 'k') + " down\n", "' (1048576 bytes)"},
        {std::string(1 << 20, '7') + " key A down\n", "' (1048576 bytes)"},
        {"\xff\xfe\x00\x01 key A down\n"s, "got '\\xff\\xfe\\0\\x01'"},
    };
    for (const auto& [text, says] : cases) {
        InputScript script;
        InputScriptError error;
        EXPECT_FALSE(InputScript::parse(text, script, error));
        const std::string message = error.describe();
        EXPECT_NE(message.find(says), std::string::npos) << message.substr(0, 200);
        EXPECT_LT(message.size(), 200u);
        // A raw zero byte would cut the message short wherever it is handled as a C string, so it
        // has to appear escaped.
        EXPECT_EQ(message.find('\0'), std::string::npos);
    }
}

// Only a plain file is read: a FIFO without a writer would keep the game from starting, a
// device may never end.
TEST(InputScriptParse, AnythingButAPlainFileIsRefused) {
    dl::test::TempFolder folder;
    const std::string fifo = folder.file("input.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"/", "'/' is a folder, not a script"},
        {"/dev/zero", "'/dev/zero' is a device, not a script"},
        {fifo, "'" + fifo + "' is a FIFO, not a script"},
    };
    for (const auto& [path, says] : cases) {
        InputScript script;
        InputScriptError error;
        // Returning at all is part of the check: a load that waited on the FIFO or read /dev/zero
        // to its end would hang here instead of failing.
        EXPECT_FALSE(InputScript::load(path, script, error));
        EXPECT_EQ(error.describe(), "input script: " + says);
    }
}

TEST(InputScriptParse, AMissingFileIsAnErrorWithoutALine) {
    InputScript script;
    InputScriptError error;
    EXPECT_FALSE(InputScript::load("/nonexistent/dashline.script", script, error));
    EXPECT_EQ(error.line, 0);
    EXPECT_EQ(error.describe(), "input script: cannot read '/nonexistent/dashline.script'");
}

TEST(InputScriptRun, EventsArriveInTheFrameTheirTimeIsReached) {
    dl::Log::setEcho(false);
    dl::Engine engine;
    dl::InputSubsystem input;
    engine.addSubsystem(input);
    InputScript script = parsed("0 key Left down\n1.0 key Right down\n");
    // The subsystem works on this very object, which is why script.finished() can tell below that
    // the last event has been delivered.
    input.addSource(script);
    engine.frame(1.f / 60.f);
    EXPECT_TRUE(Input::keyDown(Key::Left));
    engine.runFrames(58);
    // 59 frames have passed, about 0.983 s, so the event at 1.0 is not yet due.
    EXPECT_FALSE(Input::key(Key::Right));
    engine.frame(1.f / 60.f);  // the 60th frame ends at exactly one second
    EXPECT_TRUE(Input::keyDown(Key::Right));
    EXPECT_TRUE(script.finished());
}

TEST(InputJournalReplay, AJournalReplaysIntoTheSameFrames) {
    dl::Log::setEcho(false);
    // Plays 40 frames in a fresh engine and returns the numbers of those in which Space or the
    // pointer went down. Live input and replay both go through it, so they share the frame length
    // and the way of observing; journal and replay may each be null.
    auto run = [](const auto& feed, dl::InputJournal* journal, InputScript* replay) {
        dl::Engine engine;
        dl::InputSubsystem input;
        engine.addSubsystem(input);
        if (journal) input.setRecorder([journal](const dl::InputEvent& e) { journal->record(e); });
        if (replay) input.addSource(*replay);
        std::vector<long long> downFrames;
        for (int frame = 1; frame <= 40; ++frame) {
            // The live feed is a lambda without captures, which converts to a non-null function
            // pointer and tests true. The replay passes an empty std::function, which tests false
            // and is skipped.
            if (feed) feed(frame, input);
            engine.frame(1.f / 60.f);
            if (Input::keyDown(Key::Space) || Input::pointerDown()) downFrames.push_back(frame);
        }
        return downFrames;
    };
    auto feed = [](int frame, dl::InputSubsystem& input) {
        if (frame == 3) input.push(dl::InputEvent::keyDown(Key::Space));
        if (frame == 3) input.push(dl::InputEvent::keyUp(Key::Space));  // held back a frame
        if (frame == 20)
            input.push(dl::InputEvent::pointer(dl::InputEventType::PointerDown, {5.f, 6.f}));
        if (frame == 21)
            input.push(dl::InputEvent::pointer(dl::InputEventType::PointerUp, {5.f, 6.f}));
    };
    dl::InputJournal journal;
    std::vector<long long> live = run(feed, &journal, nullptr);
    InputScript replay = parsed(journal.scriptText());
    std::function<void(int, dl::InputSubsystem&)> none;
    EXPECT_EQ(run(none, nullptr, &replay), live);
    // Pins the live run itself, because two runs that both saw nothing would also compare equal.
    EXPECT_EQ(live, (std::vector<long long>{3, 20}));
}

TEST(InputJournalReplay, ASavedJournalReadsBackWithItsHeaderAsComments) {
    dl::InputJournal journal;
    // 1/60 has no finite decimal form, so the saved text must carry enough digits for the same
    // double to be read back; the comparison below is exact.
    journal.record(dl::InputEvent::keyDown(Key::Left, 1.0 / 60.0));
    journal.record(dl::InputEvent::click("Pause", 0.5));
    const std::string path = ::testing::TempDir() + "dl-journal.txt";
    // The first header line has no comment mark and the second already has one. Neither may turn
    // into an event or a parse error when the file is loaded.
    ASSERT_TRUE(journal.save(path, "recorded on seed 3\n  # a line that is a comment already"));
    InputScript script;
    InputScriptError error;
    ASSERT_TRUE(InputScript::load(path, script, error)) << error.describe();
    ASSERT_EQ(script.events().size(), 2u);
    EXPECT_EQ(script.events()[0].time, 1.0 / 60.0);
    EXPECT_EQ(script.events()[1].name, "Pause");
    std::remove(path.c_str());
}
