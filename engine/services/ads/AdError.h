#pragma once
// Why the ad mediation could not load or show an ad.

#include <cstdint>
#include <string>

namespace engine {

struct AdError {
  // The codes our stand-ins report.
  static constexpr int32_t NotInitialized = 508;
  static constexpr int32_t NoFill = 509;
  static constexpr int32_t NotReady = 520;
  static constexpr int32_t AlreadyShowing = 521;

  int32_t code = 0;
  std::string description;

  std::string ToString() const {
    return "AdError{code: " + std::to_string(code) + ", description: " + description + "}";
  }
};

}  // namespace engine
