/*
 * Plays a scripted game headless, in fixed time steps, and reports a hash over its frames, how far
 * the runner got and any error. play() and playAfter() give the work to inChild(), which runs it
 * in a child process, so the statics a game leaves behind end with that process. playHere() does
 * the playing there, and send() and receive() carry the outcome back over a pipe.
 */
#include "tests/app/ReplayRun.h"

#include <unistd.h>

#include <cmath>
#include <cstring>

#include "app/GameRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "run_ui/IngameUiControlQLMTOne.h"
#include "scenes/GameScenes.h"
#include "tests/app/FrameHasher.h"
#include "tests/support/TrackStatics.h"
#include "tests/store/ChildProcess.h"
#include "tests/support/TempFolder.h"

namespace dl::test {
namespace {

std::string startButtonName() {
    IngameUiControlQLMTOne* hud = IngameUiControlQLMTOne::Static.get();
    if (!hud || !hud->missionDia) return "";
    Button* b = hud->missionDia->getComponentInChildren<Button>();
    return b ? b->object().name() : "";
}

ReplayOutcome playHere(const Replay& replay) {
    TempFolder folder;
    RunOptions options;
    options.headless = true;
    options.scene = replay.scene;
    options.seed = replay.seed;
    options.prefsFile = folder.file("prefs.db");
    options.inputScript = folder.file("input.txt");

    ReplayOutcome outcome;
    GameRuntime runtime(options);
    if (!(outcome.started = runtime.startFirstScene())) return outcome;
    // Written only now because the script may name the start button, which is looked up in the
    // scene that has just started.
    writeFile(options.inputScript, replay.script ? replay.script(startButtonName()) : "");
    if (!runtime.loadInputScript(outcome.error)) return outcome;

    FrameHasher hasher;
    // Rounded, not cut off: a quotient that lands just under a whole number would otherwise lose a
    // frame. At 1/60 s a frame, 20 s make 1200 frames.
    const auto frames = std::llround(replay.seconds / Engine::kHeadlessFrame);
    for (; outcome.frames < frames && !runtime.engine().quitRequested(); ++outcome.frames) {
        runtime.engine().frame(Engine::kHeadlessFrame);
        hasher.addFrame();
    }
    outcome.hash = hasher.value();
    if (SceneObject* runner = SceneObject::findWithTag("Player"))
        outcome.runnerZ = runner->transform().position().z;
    return outcome;
}

// The outcome crosses from the child as its fields' bytes and then the error text.
void send(int fd, const ReplayOutcome& o) {
    // Raw bytes will do, as both ends are the same program with the same type sizes. receive()
    // must read the fields in this very order.
    std::string bytes(reinterpret_cast<const char*>(&o.started), sizeof o.started);
    bytes.append(reinterpret_cast<const char*>(&o.frames), sizeof o.frames);
    bytes.append(reinterpret_cast<const char*>(&o.runnerZ), sizeof o.runnerZ);
    bytes.append(reinterpret_cast<const char*>(&o.hash), sizeof o.hash);
    bytes += o.error;
    // write() may take fewer bytes than it is offered, so the loop goes on from where it stopped.
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

bool receive(int fd, ReplayOutcome& o) {
    std::string bytes;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    // Anything shorter than the fixed fields is an incomplete outcome; what follows them is the
    // error text, which may be empty.
    const std::size_t fixed = sizeof o.started + sizeof o.frames + sizeof o.runnerZ + sizeof o.hash;
    if (bytes.size() < fixed) return false;
    const char* p = bytes.data();
    std::memcpy(&o.started, p, sizeof o.started);
    std::memcpy(&o.frames, p += sizeof o.started, sizeof o.frames);
    std::memcpy(&o.runnerZ, p += sizeof o.frames, sizeof o.runnerZ);
    std::memcpy(&o.hash, p += sizeof o.runnerZ, sizeof o.hash);
    o.error = bytes.substr(fixed);
    return true;
}

}  // namespace

bool gameSceneRegistered(const std::string& name) {
    Engine scratch;
    registerGameScenes();
    return SceneManager::findScene(name) != nullptr;
}

namespace {

ReplayOutcome inChild(const std::function<ReplayOutcome()>& run) {
    int channel[2];
    ReplayOutcome outcome;
    if (pipe(channel) != 0) {
        outcome.error = "no pipe for the replay";
        return outcome;
    }
    pid_t child = startChild([&] {
        close(channel[0]);
        send(channel[1], run());
        close(channel[1]);
        return 0;
    });
    // The parent must close its own write end before it reads: the pipe reports its end only once
    // no write end is open, and receive() reads until then.
    close(channel[1]);
    // Read before waiting: a child whose outcome overfills the pipe blocks until someone reads,
    // and would never exit.
    bool received = receive(channel[0], outcome);
    close(channel[0]);
    ChildResult ended = waitForChild(child);
    if (!received || !ended.exited || ended.code != 0)
        outcome.error = "the replay's process ended early (signal " + std::to_string(ended.signal) +
                        ", exit " + std::to_string(ended.code) + ")";
    return outcome;
}

}  // namespace

ReplayOutcome play(const Replay& replay) {
    return inChild([&] { return playHere(replay); });
}

ReplayOutcome playAfter(const Replay& first, const Replay& replay) {
    // Both games share one child, so the second starts in a process the first has used, with only
    // resetTrackStatics() between them. The first outcome is dropped.
    return inChild([&] {
        playHere(first);
        resetTrackStatics();
        return playHere(replay);
    });
}

}  // namespace dl::test
