#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/SceneProblem.h"

namespace dl::test {

// A base for the scene fixtures: the test starts with no scene problems reported and fails at
// its end on each one its scene had (a manager that its behaviours looked up and the scene does
// not hold), with the engine's line that names it. A test that builds part of a scene on purpose
// says which managers it leaves out.
class SceneProblemCheck {
  public:
    SceneProblemCheck() { SceneProblem::clear(); }
    ~SceneProblemCheck() {
        for (const std::string& problem : SceneProblem::reported())
            if (!allowed(problem)) ADD_FAILURE() << problem;
        SceneProblem::clear();
    }
    SceneProblemCheck(const SceneProblemCheck&) = delete;
    SceneProblemCheck& operator=(const SceneProblemCheck&) = delete;

  protected:
    template <class... Managers>
    void leavesOut() {
        (leftOut_.push_back(": no " + typeName(typeid(Managers)) + " to reach"), ...);
    }

  private:
    bool allowed(const std::string& problem) const {
        return std::any_of(leftOut_.begin(), leftOut_.end(), [&](const std::string& end) {
            return problem.size() >= end.size() &&
                   problem.compare(problem.size() - end.size(), end.size(), end) == 0;
        });
    }

    std::vector<std::string> leftOut_;
};

}  // namespace dl::test
