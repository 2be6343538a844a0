// The main menu: the game's name over the backdrop, the run modes and Play, the side screens,
// the store links, the sound switch and Exit.
#include "ads/BelowTopBanner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "menus/MainMenu_QLmtone.h"
#include "menus/ModeHighlight.h"
#include "menus/SoundSwitch.h"
#include "menus/SwitchImageButton.h"
#include "scenes/menu/MenuPanels.h"
#include "scenes/shared/OverlayKit.h"

namespace dl {
namespace {

using namespace overlay;
using menukit::kCentre;

// Used twice, for the TRAINING button's own tint and for the highlight's trainingColour, so the
// two can't drift apart.
constexpr Vec4 kTrainingTint{0.55f, 0.35f, 0.85f, 1.f};

void buildTitle(SceneObject& panel) {
    SceneObject& logo = group("Logo", panel, {{0.5f, 1.f}, {0.f, -250.f}, {680.f, 220.f}});
    logo.addComponent<BelowTopBanner>();  // it moves down with the top row
    // The dark copy is made first so that the gold one draws over it. Its centre lies 4 units to
    // the right and 4 lower (26 against 30), so it shows as a drop shadow.
    label("Name", logo, {kCentre, {4.f, 26.f}, {680.f, 150.f}}, "DASHLINE", 112.f,
          {0.f, 0.f, 0.f, 0.45f});
    label("Name", logo, {kCentre, {0.f, 30.f}, {680.f, 150.f}}, "DASHLINE", 112.f, colour::kGold);
    label("Tagline", logo, {kCentre, {0.f, -70.f}, {680.f, 50.f}}, "RUN  JUMP  ROLL  REPEAT", 34.f);
}

// The two run modes, the chosen one lit; PLAY below starts the chosen one.
void buildModes(SceneObject& panel, MainMenu_QLmtone& menu) {
    // Placed from the bottom edge, like PLAY at 420, the screen buttons at 270 and the links at
    // 130. Two buttons 292 wide, centred 152 either side of the middle, fill the 600 width with a
    // gap of 12 between them.
    SceneObject& modes = group("Modes", panel, {{0.5f, 0.f}, {0.f, 560.f}, {600.f, 96.f}});
    Button& normal =
        button("MissionS2", modes, {kCentre, {-152.f, 0.f}, {292.f, 96.f}}, "NORMAL", colour::kBlue);
    normal.bindClick(menu, &MainMenu_QLmtone::MissionS2);
    Button& training = button("MissionS1", modes, {kCentre, {152.f, 0.f}, {292.f, 96.f}},
                              "TRAINING", kTrainingTint);
    training.bindClick(menu, &MainMenu_QLmtone::MissionS1);
    // Each Image is paired with the colour its button was built with, so a change to a button's
    // tint has to be made here as well.
    auto& highlight = modes.addComponent<ModeHighlight>();
    highlight.normalRun = normal.object().getComponent<Image>();
    highlight.trainingRun = training.object().getComponent<Image>();
    highlight.normalColour = colour::kBlue;
    highlight.trainingColour = kTrainingTint;
}

void buildScreenButtons(SceneObject& panel, MainMenu_QLmtone& menu) {
    Button& play = button("GameModeS", panel, {{0.5f, 0.f}, {0.f, 420.f}, {600.f, 150.f}}, "PLAY",
                          colour::kGreen);
    play.bindClick(menu, &MainMenu_QLmtone::GameModeS);
    SceneObject& row = group("Screens", panel, {{0.5f, 0.f}, {0.f, 270.f}, {600.f, 100.f}});
    // The buttons are 192 wide and 204 apart, which leaves gaps of 12, and the outer ones end at
    // 204 + 96 = 300, the row's edge.
    const struct {
        const char* name;
        const char* caption;
        float x;
    } screens[] = {{"Missions", "MISSIONS", -204.f}, {"Store", "STORE", 0.f},
                   {"Credits", "CREDITS", 204.f}};
    // All three bind the same handler and differ only in name, caption and place, while PLAY has a
    // handler of its own.
    for (const auto& s : screens)
        menukit::textButton(s.name, row, {s.x, 0.f}, {192.f, 100.f}, s.caption, colour::kCard, 32.f)
            .bindClick(menu, &MainMenu_QLmtone::OnButtunClick);
}

void buildLinks(SceneObject& panel, MainMenu_QLmtone& menu) {
    SceneObject& row = group("Links", panel, {{0.5f, 0.f}, {0.f, 130.f}, {600.f, 88.f}});
    const struct {
        const char* name;
        const char* caption;
        Vec4 tint;
    } links[] = {{"More", "MORE", colour::kGrey},
                 {"Review", "RATE", colour::kGrey},
                 {"PrivacyPolicy", "PRIVACY", colour::kGrey},
                 {"Exit", "EXIT", colour::kRed}};
    // Centre of the first of four buttons, each 144 wide and 152 apart: -228, -76, 76, 228. The
    // outer edges fall at 300 on either side, so the 600 row is full and a fifth link needs a new
    // width and step.
    float x = -228.f;
    for (const auto& l : links) {
        Button& b = menukit::textButton(l.name, row, {x, 0.f}, {144.f, 88.f}, l.caption, l.tint, 24.f);
        b.bindClick(menu, &MainMenu_QLmtone::OnButtunClick);
        x += 152.f;
    }
}

// In the top left corner, kept below a banner shown at the top.
void buildSoundButton(SceneObject& panel) {
    SceneObject& corner = group("SoundCorner", panel, {{0.f, 1.f}, {90.f, -80.f}, {112.f, 112.f}});
    // Set on the group rather than the button, so the round back and the icon move together.
    corner.addComponent<BelowTopBanner>();
    image("SoundBack", corner, {kCentre, {0.f, 0.f}, {112.f, 112.f}}, circle(), colour::kCard);
    // The icon is the button's own picture (the switch swaps it), as large as a thumb.
    SceneObject& sound = group("Sound", corner, {kCentre, {0.f, 0.f}, {96.f, 96.f}});
    sound.addComponent<Image>().setSprite(iconSprite(Icon::SoundOn));
    Button& b = sound.addComponent<Button>();
    auto& picture = sound.addComponent<SwitchImageButton>();
    picture.image1 = iconSprite(Icon::SoundOn);
    picture.image2 = iconSprite(Icon::SoundOff);
    auto& setting = sound.addComponent<SoundSwitch>();  // after the picture: it starts second
    // The switch and the picture sit on the same object, so this pointer stays within one object's
    // components.
    setting.picture = &picture;
    b.bindClick(setting, &SoundSwitch::flip);
}

}  // namespace

// Adds the menu behaviour before the buttons, because each builder binds its clicks to it. The
// scene's wiring later finds that behaviour through panels.mainMenu, so it must sit on this very
// object. Unlike the missions panel, this one is left active.
void buildMainMenuPanel(SceneObject& ui, MenuPanels& panels) {
    SceneObject& panel = group("MainMenu", ui, {});
    // The group is made with an empty rectangle. The children are anchored to the panel's top,
    // bottom and corner, so it has to span the whole parent for them to land at the screen's
    // edges.
    panel.getComponent<RectLayout>()->fillParent();
    panels.mainMenu = &panel;
    auto& menu = panel.addComponent<MainMenu_QLmtone>();
    buildTitle(panel);
    buildModes(panel, menu);
    buildScreenButtons(panel, menu);
    buildLinks(panel, menu);
    buildSoundButton(panel);
}

}  // namespace dl
