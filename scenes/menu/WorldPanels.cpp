// World selection and control selection: three worlds, then two control schemes, then the
// loading screen.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/ChosenWorldMark.h"
#include "menus/ControlSelection_QLMTone.h"
#include "menus/levelSelection_QLMTONE.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

// Builds two choice screens, one for the world and one for the controls, each stored in MenuPanels
// and left switched off. A screen's component is added before its buttons, because they bind their
// clicks to it, and the buttons of one screen, Back included, share one handler. The world screen
// has a second component, which receives a tick mark for each world.
void buildLevelSelection(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = menukit::screen("LevelSelection", ui);
    panels.levelSelection = &panel;
    auto& worlds = panel.addComponent<levelSelection_QLMTONE>();
    menukit::title(panel, "CHOOSE A WORLD", 420.f, 60.f);
    const struct {
        const char* name;
        const char* caption;
        const char* detail;
        float y;
        Vec4 tint;
    } rows[] = {
        {"Level1", "TEMPLE", "STONE PATHS IN THE FOREST", 200.f, {0.25f, 0.55f, 0.3f, 1.f}},
        {"Level2", "CITY", "STREETS BETWEEN THE TOWERS", 0.f, {0.25f, 0.42f, 0.75f, 1.f}},
        {"Level3", "NIGHT", "NEON SIGNS AFTER DARK", -200.f, {0.5f, 0.28f, 0.7f, 1.f}},
    };
    auto& chosen = panel.addComponent<ChosenWorldMark>();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        Button& b = menukit::choiceButton(rows[i].name, panel, rows[i].y, rows[i].caption,
                                          rows[i].detail, rows[i].tint);
        b.bindClick(worlds, &levelSelection_QLMTONE::OnButtonClick);
        Image& tick = image("Chosen", b.object(), {{1.f, 0.5f}, {-58.f, 24.f}, {64.f, 64.f}},
                            iconSprite(Icon::Check), colour::kWhite);
        // Lets a tap on the tick reach the button under it.
        tick.setRaycastTarget(false);
        // marks follows the order of rows, so marks[0] belongs to Level1. Which tick shows is not
        // settled here but left to the component that holds them.
        chosen.marks[i] = &tick.object();
    }
    // The object name is in capitals here but "Back" on the controls screen, so code that goes by
    // name has to match each one.
    button("BACK", panel, {kCentre, {0.f, -400.f}, {360.f, 110.f}}, "BACK", colour::kGrey)
        .bindClick(worlds, &levelSelection_QLMTONE::OnButtonClick);
    panel.setActive(false);
}

void buildControlSelection(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = menukit::screen("ControlSelection", ui);
    panels.controlSelection = &panel;
    auto& controls = panel.addComponent<ControlSelection_QLMTone>();
    menukit::title(panel, "CHOOSE CONTROLS", 420.f, 54.f);
    // The object name is separate from the caption: the player reads TILT, while code knows the
    // button as AccelarationMode, in that spelling.
    menukit::choiceButton("AccelarationMode", panel, 150.f, "TILT", "TILT TO LOOK, SWIPE TO MOVE",
                          colour::kBlue)
        .bindClick(controls, &ControlSelection_QLMTone::OnButtonClic);
    menukit::choiceButton("ButtonMode", panel, -50.f, "BUTTONS", "SWIPE OR TAP THE BUTTONS",
                          colour::kGreen)
        .bindClick(controls, &ControlSelection_QLMTone::OnButtonClic);
    button("Back", panel, {kCentre, {0.f, -400.f}, {360.f, 110.f}}, "BACK", colour::kGrey)
        .bindClick(controls, &ControlSelection_QLMTone::OnButtonClic);
    panel.setActive(false);
}

}  // namespace

// On return both panels.levelSelection and panels.controlSelection point to finished, inactive
// screens under ui.
void buildWorldPanels(SceneObject& ui, MenuPanels& panels) {
    buildLevelSelection(ui, panels);
    buildControlSelection(ui, panels);
}

}  // namespace dl
