#include "menus/loadingText.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

void loadingText::onFrame() {
    const int frames = static_cast<int>(TextArray.size());
    const int shown = dl::roundToInt(index);
    // An empty caption list, or an index pushed out of range by a negative speed, shows
    // nothing rather than reading past the list.
    if (loading && shown >= 0 && shown < frames) loading->setText(TextArray[shown]);
    index += speed * dl::Time::deltaTime();
    if (index > static_cast<float>(frames - 1)) index = 0.f;
}
