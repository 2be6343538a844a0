/*
 * Turns a behaviour's lifecycle into text that tests can compare: the overridden hooks append
 * "name:hook" to a journal owned by the test. Several recorders can share one journal, which then
 * shows how their hooks interleave.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

// A behaviour that writes every hook it receives into a shared journal as "name:hook".
class Recorder : public dl::Behaviour {
  public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = "r")
        : journal_(journal), name_(std::move(name)) {
        // Registration by name lets a test schedule the method with invoke("Ping", delay).
        registerMethod("Ping", &Recorder::Ping);
    }
    void Ping() { note("Ping"); }

    // Optional actions for a test to run inside a hook. They come after the journal entry, so
    // whatever they record follows it.
    std::function<void(Recorder&)> onStartDo;
    std::function<void(Recorder&)> onFrameDo;

  protected:
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override {
        note("start");
        if (onStartDo) onStartDo(*this);
    }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override {
        note("frame");
        if (onFrameDo) onFrameDo(*this);
    }
    void onAfterFrame() override { note("after"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
    // Must outlive the component, because onDestroy still writes here while the engine shuts down.
    std::vector<std::string>& journal_;
    std::string name_;
};
