// The missions panel: the level and its reward, three task rows with their tick marks, Close.
#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MissionLevelView.h"
#include "run_ui/Missions.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

// Rows are placed 160 apart (110, -50, -210), so a height of 140 leaves 20 between them.
constexpr Vec2 kRowSize{600.f, 140.f};

// The two parts of a row that the missions change later. It only points at them; the objects
// belong to the panel.
struct TaskRow {
    Text* label = nullptr;
    SceneObject* tick = nullptr;
};

TaskRow taskRow(SceneObject& box, int slot, float y) {
    const std::string name = "Task" + std::to_string(slot);
    SceneObject& row = group(name, box, {kCentre, {0.f, y}, kRowSize});
    image("Back", row, {kCentre, {0.f, 0.f}, kRowSize}, rounded(0.2f), {0.f, 0.f, 0.f, 0.3f});
    image("Ring", row, {{0.f, 0.5f}, {64.f, 0.f}, {84.f, 84.f}}, iconSprite(Icon::Ring),
          {1.f, 1.f, 1.f, 0.5f});
    // Has the same place and size as the ring, and is made after it, so the tick appears inside
    // it.
    Image& tick = image("Tickmark", row, {{0.f, 0.5f}, {64.f, 0.f}, {84.f, 84.f}},
                        iconSprite(Icon::Check), colour::kGreen);
    tick.object().setActive(false);  // shown by the missions once the task is done
    // Needs the overlay:: prefix, since the new variable already hides the function's name here.
    // The last pair puts the pivot on the left edge, so the text starts at 126, 20 past the ring's
    // edge at 64 + 42 = 106.
    Text& label = overlay::label("Label", row, {{0.f, 0.5f}, {126.f, 0.f}, {456.f, 120.f}, {0.f, 0.5f}},
                                 "", 28.f, colour::kWhite, TextAlignment::MiddleLeft);
    return {&label, &tick.object()};
}

}  // namespace

void buildMissionsPanel(SceneObject& ui, MenuPanels& panels, Missions& missions) {
    SceneObject& panel = menukit::screen("MissionsMenu", ui);
    panels.missions = &panel;
    SceneObject& box = menukit::card(panel, "Box", {660.f, 900.f}, 20.f);
    menukit::title(box, "MISSIONS", 370.f);
    auto& heading = box.addComponent<MissionLevelView>();
    heading.level = &label("Level", box, {kCentre, {0.f, 280.f}, {600.f, 56.f}}, "LEVEL 1 OF 10",
                           40.f);
    heading.reward = &label("Reward", box, {kCentre, {0.f, 226.f}, {600.f, 44.f}},
                            "REWARD 100 COINS", 30.f, colour::kGold);
    // The slot numbers name the rows from 1, while the array counts from 0: rows[0] is Task1.
    std::array<TaskRow, 3> rows{taskRow(box, 1, 110.f), taskRow(box, 2, -50.f),
                                taskRow(box, 3, -210.f)};
    missions.task1 = rows[0].label;
    missions.task2 = rows[1].label;
    missions.task3 = rows[2].label;
    missions.task1_Tickmark = rows[0].tick;
    missions.task2_Tickmark = rows[1].tick;
    missions.task3_Tickmark = rows[2].tick;
    missions.MissionParent = &panel;
    Button& close =
        button("Close", box, {kCentre, {0.f, -350.f}, {360.f, 110.f}}, "CLOSE", colour::kBlue);
    close.bindClick(missions, &Missions::OnButtonClick);
    // The handler only hides the panel; the main menu comes back with it.
    Ref<Missions> owner(&missions);
    // Holds a Ref, so a click after the missions are gone does nothing. mainMenuParent is looked
    // up on the click because the scene sets it only after this panel is built.
    close.addClickHandler([owner](const std::string&) {
        if (Missions* m = owner.get(); m && m->mainMenuParent) m->mainMenuParent->setActive(true);
    });
    // Starts hidden, with its labels and buttons already bound.
    panel.setActive(false);
}

}  // namespace dl
