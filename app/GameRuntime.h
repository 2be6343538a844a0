#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace dl {

class AutoplayBot;
class InputJournal;
class InputScript;
class InputSubsystem;
class RenderSubsystem;
class SimulatedAdNetworks;

// The engine with every service the game uses, set up the same way for a window and for a
// headless run; only the back ends handed in differ (a GL device, SDL audio, SDL input).
class GameRuntime {
  public:
    // audioDevice may be null: silent audio that still keeps play state. Without ownRender
    // the caller adds the renderer (the window's driver brings its own).
    explicit GameRuntime(const RunOptions& options,
                         std::unique_ptr<AudioDevice> audioDevice = nullptr, bool ownRender = true);
    ~GameRuntime();

    // Loads the --input script; false with a message (line number included) when it does not
    // parse, before anything runs.
    bool loadInputScript(std::string& error);
    // A script loaded beforehand (see loadLaunchScript); null takes none.
    void useInputScript(std::unique_ptr<InputScript> script);
    // Registers the scenes and starts the one asked for (or the first); false if none.
    bool startFirstScene();
    // The --report JSON for the scene as it stands now, after `frames` frames and
    // `simSeconds` of unscaled time: as often as wanted (a page asks at any moment), while
    // the runtime lives.
    std::string report(long long frames, double simSeconds);
    // Writes the input the run applied so far, the bot's included, to the --record file, headed
    // by the command line that replays it after `frames` frames. True when nothing was to be
    // recorded; false (and a log line) when the file cannot be written.
    bool saveRecording(long long frames) const;

    Engine& engine() { return engine_; }
    InputSubsystem& input() { return *input_; }
    RenderSubsystem* render() { return render_; }
    // Null unless --autoplay was given.
    AutoplayBot* autoplay() { return bot_.get(); }
    // The networks the ads come from when the game acts as Android; null otherwise.
    SimulatedAdNetworks* ads() { return ads_; }
    const RunOptions& options() const { return options_; }

  private:
    void addServices(std::unique_ptr<AudioDevice> audioDevice, bool ownRender);
    void addAdNetworks();

    RunOptions options_;
    unsigned seed_ = 0;
    bool reportInstalled_ = false;  // the one the run started with (the menu's reveals move it on)
    std::unique_ptr<InputScript> script_;
    std::unique_ptr<AutoplayBot> bot_;
    std::unique_ptr<InputJournal> recording_;
    Engine engine_;
    InputSubsystem* input_ = nullptr;
    RenderSubsystem* render_ = nullptr;
    SimulatedAdNetworks* ads_ = nullptr;
};

}  // namespace dl
