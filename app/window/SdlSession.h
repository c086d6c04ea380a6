#pragma once
// SDL, SDL_ttf and SDL_image started for as long as the front end runs, and shut
// down in reverse when it ends, whichever way it ends.

#include <memory>
#include <string>

namespace app {

enum class VideoNeed { Display, NoDisplay };

class SdlSession {
 public:
  // Nothing (and the cause in `error`) when a library cannot start; with
  // VideoNeed::Display that includes SDL's video (no display to open a window on).
  static std::unique_ptr<SdlSession> Start(VideoNeed video, std::string& error);
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  struct Started {};  // only Start makes one
  explicit SdlSession(Started) {}

 private:
  bool _sdl = false;
  bool _ttf = false;
  bool _image = false;
};

}  // namespace app
