/*
 * A routine waits, captures the screen, saves it as a PNG, then flashes white and shares the file.
 * A failed save is logged and ends the routine early.
 */
#include "services/sharing/take_screenshot.h"

#include "engine/behaviour.h"
#include "engine/core/files.h"
#include "engine/draw/capture.h"
#include "engine/kit/kit.h"
#include "platform/platform.h"

namespace zestova {

namespace {
constexpr float kBlinkSeconds = 0.2f;
}

void TakeScreenshot::TakeAShot(float waitTime) {
  Start(CaptureIt(waitTime));
}

Routine TakeScreenshot::CaptureIt(float waitTime) {
  co_await RealSeconds(waitTime);
  co_await EndOfFrame();
  const std::filesystem::path file = Shared<Platform>().dataFolder / "ShareImg.png";
  if (const Written written = ReplaceFile(file, EncodePng(CaptureScreen(Game()))); !written) {
    LogError("The screenshot could not be saved to {} ({})", file.string(), Cause(written.fault));
    co_return;
  }
  // The flash starts after the capture, so it cannot show in the picture.
  Blink();
  // One second outlasts the 0.2 second flash.
  co_await RealSeconds(1);
  Shared<Platform>().shareSheet->Share(file, "Brothville");
}

void TakeScreenshot::Blink() {
  Object& flash = AddShade(Self(), kWhite).Self();
  flash.name = "Blink";
  flash.layer = layer::kSystem;
  flash.Wake();
  FadeTo(flash, 0, kBlinkSeconds, Ease::In, Clock::Real);
  AfterRealSeconds(kBlinkSeconds, [&flash] { flash.Destroy(); });
}

} // namespace zestova
