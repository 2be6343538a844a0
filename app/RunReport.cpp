/*
 * Builds the report from the current engine's state, so one must exist: build writes the common
 * members, lets the registered contributors add theirs in order, and counts the world's objects
 * last.
 */
#include "app/RunReport.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace dl {
namespace {

// Made on first use, so a contributor can be registered even while other static objects are being
// set up.
std::vector<RunReport::Contributor>& contributors() {
    static std::vector<RunReport::Contributor> c;
    return c;
}

void addObjects(ReportJson& report) {
    std::map<std::string, int> byTag;
    std::size_t total = 0;
    for (const auto& o : Engine::current().world().objects()) {
        // Objects being destroyed are left out of both counts, so the tag counts add up to the
        // total.
        if (o->isDestroying()) continue;
        ++total;
        ++byTag[o->tag()];
    }
    ReportJson tags = ReportJson::object();
    for (const auto& [tag, n] : byTag) tags[tag] = n;
    report["objects"] = {{"total", total}, {"by_tag", std::move(tags)}};
}

}  // namespace

void RunReport::addContributor(Contributor c) {
    contributors().push_back(std::move(c));
}

std::string RunReport::build(long long frames, double simSeconds) {
    ReportJson report = ReportJson::object();
    report["scene"] = SceneManager::activeSceneName();
    // With --seed this value, the same input replays the same run.
    report["seed"] = Random::seed();
    report["frames"] = frames;
    report["sim_seconds"] = reportSixDigits(simSeconds);
    report["time_scale"] = reportSixDigits(Time::timeScale());
    // addObjects runs after the contributors, so its objects member replaces one of that name set
    // by them.
    for (const auto& c : contributors()) c(report);
    addObjects(report);
    return printReport(report);
}

}  // namespace dl
