#pragma once

// Settings of the build that more than one place reads: the app's identifier in the device's
// store and the publisher's name there. An Android build sets them to its own package.
namespace dl::build {

inline constexpr const char* kStoreIdentifier = "com.dashline.runner";
inline constexpr const char* kPublisherName = "Varnook";

}  // namespace dl::build
