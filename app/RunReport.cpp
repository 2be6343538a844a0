/*
 * Builds the end-of-run report as one line of JSON by collecting finished `"key": value` strings
 * and joining them with commas. The common members come first, then whatever the registered
 * contributors append, then the object counts. The values are read from the current engine and its
 * scene, random and time state at the moment of the call, so the engine must still be alive.
 * Contributors sit in one list for the whole process.
 */
#include "app/RunReport.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace dl {
namespace {

std::vector<RunReport::Contributor>& contributors() {
    // Created on first use, so a contributor can be registered even during static initialisation
    // in another source file.
    static std::vector<RunReport::Contributor> c;
    return c;
}

std::string objectsSection() {
    // A sorted map, so the tags come out in the same order whatever order the objects were created
    // in.
    std::map<std::string, int> byTag;
    std::size_t total = 0;
    for (const auto& o : Engine::current().world().objects()) {
        if (o->isDestroying()) continue;
        ++total;
        ++byTag[o->tag()];
    }
    std::string tags;
    for (const auto& [tag, n] : byTag) {
        if (!tags.empty()) tags += ", ";
        tags += RunReport::quote(tag) + ": " + std::to_string(n);
    }
    return "\"objects\": {\"total\": " + std::to_string(total) + ", \"by_tag\": {" + tags + "}}";
}

}  // namespace

void RunReport::addContributor(Contributor c) {
    contributors().push_back(std::move(c));
}

std::string RunReport::quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", ch);
            out += buf;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

std::string RunReport::number(double v) {
    // JSON has no notation for infinity or NaN, and printing one would make the whole report
    // unparsable.
    if (!std::isfinite(v)) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string RunReport::build(long long frames, double simSeconds) {
    std::vector<std::string> members = {
        "\"scene\": " + quote(SceneManager::activeSceneName()),
        // With --seed this value, the same input replays the same run.
        "\"seed\": " + std::to_string(Random::seed()),
        "\"frames\": " + std::to_string(frames),
        "\"sim_seconds\": " + number(simSeconds),
        "\"time_scale\": " + number(Time::timeScale()),
    };
    // Run in order of registration; each gets the list built so far.
    for (const auto& c : contributors()) c(members);
    members.push_back(objectsSection());
    std::string json = "{";
    for (std::size_t i = 0; i < members.size(); ++i) json += (i ? ", " : "") + members[i];
    return json + "}";
}

}  // namespace dl
