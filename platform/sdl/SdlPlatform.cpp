/*
 * Turns the game's platform requests into SDL calls, and on Android into one JNI call sequence for
 * sharing. It keeps references to the window and the render subsystem, so both must outlive it;
 * the only device it owns is the haptic motor. Screenshot and quit requests are merely passed on,
 * to the render subsystem and the current engine, which act on them later. Failures are logged or
 * returned, never thrown.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#if defined(__ANDROID__)
#include <jni.h>
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSubsystem.h"
#include "platform/sdl/SdlWindow.h"

namespace dl {
namespace {

#if defined(__ANDROID__)
// Hands the text to the system's share sheet (an ACTION_SEND chooser) from the activity.
bool openShareSheet(const std::string& text) {
    // The local frame collects every JNI reference made below, so the single pop at the end
    // releases them all; any return added after the push must pop first.
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env || env->PushLocalFrame(16) != 0) return false;
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    jclass intentClass = env->FindClass("android/content/Intent");
    bool ok = activity && intentClass;
    if (ok) {
        jobject intent = env->NewObject(
            intentClass, env->GetMethodID(intentClass, "<init>", "(Ljava/lang/String;)V"),
            env->NewStringUTF("android.intent.action.SEND"));
        env->CallObjectMethod(intent,
                              env->GetMethodID(intentClass, "setType",
                                               "(Ljava/lang/String;)Landroid/content/Intent;"),
                              env->NewStringUTF("text/plain"));
        env->CallObjectMethod(intent,
                              env->GetMethodID(intentClass, "putExtra",
                                               "(Ljava/lang/String;Ljava/lang/String;)"
                                               "Landroid/content/Intent;"),
                              env->NewStringUTF("android.intent.extra.TEXT"),
                              env->NewStringUTF(text.c_str()));
        jobject chooser = env->CallStaticObjectMethod(
            intentClass,
            env->GetStaticMethodID(intentClass, "createChooser",
                                   "(Landroid/content/Intent;Ljava/lang/CharSequence;)"
                                   "Landroid/content/Intent;"),
            intent, nullptr);
        env->CallVoidMethod(activity,
                            env->GetMethodID(env->GetObjectClass(activity), "startActivity",
                                             "(Landroid/content/Intent;)V"),
                            chooser);
    }
    // A Java exception left pending would break the next JNI call on this thread, so it is cleared
    // here and turned into a plain false, which sends share() to the clipboard.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        ok = false;
    }
    env->PopLocalFrame(nullptr);
    return ok;
}
#endif

}  // namespace

SdlPlatform::SdlPlatform(SdlWindow& window, RenderSubsystem& render)
    : window_(window), render_(render) {}

SdlPlatform::~SdlPlatform() {
    if (motor_) SDL_HapticClose(motor_);
}

PlatformKind SdlPlatform::nativeKind() const {
#if defined(__ANDROID__)
    return PlatformKind::Android;
#else
    return PlatformKind::Desktop;
#endif
}

void SdlPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::line("Cannot open " + url + ": " + SDL_GetError());
}

void SdlPlatform::quit() {
    // Without an engine there is nothing to stop. Otherwise the request only sets up the end:
    // SdlApp::step() returns false once it sees it.
    if (Engine::exists()) Engine::current().requestQuit();
}

void SdlPlatform::setResolution(int width, int height) {
    if (!window_.handle() || width <= 0 || height <= 0) return;
    // Fullscreen is left first, because SDL applies a new size only to a window in windowed mode.
    SDL_SetWindowFullscreen(window_.handle(), 0);
    window_.setSize(width, height);
}

void SdlPlatform::setSleepTimeout(int seconds) {
    // Only the sign counts: -1 keeps the screen awake, while 0 or 30 both give control back to the
    // system's own timeout.
    if (seconds < 0)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlPlatform::vibrate(int milliseconds) {
    if (nativeKind() != PlatformKind::Android || motorMissing_) return;  // desktops have none
    // The motor is opened once and kept for later calls. A failure at any stage sets
    // motorMissing_, so the search and its log line happen a single time.
    if (!motor_) {
        SDL_InitSubSystem(SDL_INIT_HAPTIC);
        motor_ = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        if (motor_ && SDL_HapticRumbleInit(motor_) != 0) {
            SDL_HapticClose(motor_);
            motor_ = nullptr;
        }
        if (!motor_) {
            Log::line("No vibration motor: " + std::string(SDL_GetError()));
            motorMissing_ = true;
            return;
        }
    }
    SDL_HapticRumblePlay(motor_, 0.8f, static_cast<Uint32>(milliseconds));
}

ShareOutcome SdlPlatform::share(const std::string& text) {
#if defined(__ANDROID__)
    // A share sheet that could not be opened falls through to the clipboard. Shared means the
    // chooser was started, not that the user sent anything.
    if (openShareSheet(text)) return ShareOutcome::Shared;
#endif
    if (SDL_SetClipboardText(text.c_str()) == 0) return ShareOutcome::Copied;
    Log::line("Cannot copy to the clipboard: " + std::string(SDL_GetError()));
    return ShareOutcome::Failed;
}

bool SdlPlatform::captureScreenshot(const std::string& path) {
    if (!window_.isOpen()) return false;
    // True means the request was queued; whether the file was saved is known only after the frame
    // is drawn.
    render_.requestScreenshot(path);
    return true;
}

}  // namespace dl
