#pragma once

namespace dl {

// What the menu's panels are drawn over.
void buildMenuBackdrop();

}  // namespace dl
