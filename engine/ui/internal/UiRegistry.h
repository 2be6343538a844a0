#pragma once

#include <vector>

namespace dl {

class Canvas;
class RectLayout;
class Selectable;

// The enabled UI components, in the order they were enabled. Process-wide (one engine runs
// at a time) so that components may outlive or predate the UI subsystem.
class UiRegistry {
  public:
    static std::vector<Canvas*>& canvases();
    static std::vector<RectLayout*>& layouts();
    static std::vector<Selectable*>& selectables();

    template <class T>
    static void add(std::vector<T*>& list, T* item) {
        list.push_back(item);
    }
    template <class T>
    static void remove(std::vector<T*>& list, T* item) {
        std::erase(list, item);
    }
};

}  // namespace dl
