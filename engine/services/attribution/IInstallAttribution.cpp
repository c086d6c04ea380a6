/*
 * Turns a store type into the fixed text used in records; a value outside the enumerators gives
 * "unknown".
 */
#include "engine/services/attribution/IInstallAttribution.h"

namespace engine {

std::string_view ToString(AppStoreType store) {
  switch (store) {
    case AppStoreType::Unset:
      return "unset";
    case AppStoreType::GooglePlay:
      return "googleplay";
    case AppStoreType::Amazon:
      return "amazon";
    case AppStoreType::Other:
      return "other";
  }
  return "unknown";
}

}  // namespace engine
