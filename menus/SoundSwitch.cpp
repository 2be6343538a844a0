#include "menus/SoundSwitch.h"

#include "links/SoundSetting.h"
#include "menus/MenuActions.h"
#include "menus/SwitchImageButton.h"

void SoundSwitch::onStart() {
    // The picture starts on its first image, sound on.
    if (picture && !SoundSetting::isOn()) picture->ChangeButtonImage();
}

void SoundSwitch::flip() {
    if (!picture) return;
    picture->ChangeButtonImage();
    SoundSetting::setOn(picture->on);
    playMenuClick();  // heard only when the sound came back on
}
