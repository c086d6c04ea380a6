/*
 * Stands in for four outside services, ads, analytics, install attribution and revenue
 * attribution, and turns the calls made on them into lines of text. The recorders share one
 * Journal, which is what makes the order between different services visible. Details that a line
 * leaves out, such as event values and keys, are kept in lists on the recorder concerned. A test
 * creates a Recorders object, calls InstallInto on its world and then compares the calls list with
 * what it expects.
 */
#pragma once
// Service backends for the ad and analytics tests that write every call, in order,
// to one shared list, so a test can check what reached the outside services and
// in which order. The ad backend's readiness is set by the test.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/Services.h"

namespace ads_test {

using CallList = std::vector<std::string>;

// The shared call list; onCall lets a test look at the world as each call arrives.
struct Journal {
  CallList calls;
  std::function<void(const std::string& call)> onCall;
  // The call is stored before onCall runs, so a callback that reads the list finds the current
  // call as its last entry.
  void Add(std::string call) {
    calls.push_back(std::move(call));
    if (onCall) onCall(calls.back());
  }
};

// Commands are written to the journal, while state queries are answered silently, so the list does
// not depend on how often the game polls for readiness. No command changes the readiness flags:
// after LoadInterstitial an ad is still not ready until the test sets interstitialReady.
class RecordingAdMediation final : public engine::IAdMediation {
 public:
  explicit RecordingAdMediation(Journal& journal) : _journal(journal) {}
  bool interstitialReady = false;
  bool rewardedAvailable = false;

  std::string PluginVersion() const override { return "test-plugin-7"; }
  std::string sdkName() const override { return "testnet"; }
  void SetConsent(bool consent) override { Add("ads.SetConsent(" + Bool(consent) + ")"); }
  void SetPauseGame(bool pause) override { Add("ads.SetPauseGame(" + Bool(pause) + ")"); }
  void Init(std::string_view) override { Add("ads.Init"); }  // the key stays out of the list
  // Stays false even after Init, so code that asks again is told the same each time.
  bool isInitialized() const override { return false; }
  void OnApplicationPause(bool paused) override { Add("ads.OnApplicationPause(" + Bool(paused) + ")"); }
  void LoadInterstitial() override { Add("ads.LoadInterstitial"); }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial(std::string_view placement) override { Add("ads.ShowInterstitial(" + std::string(placement) + ")"); }
  void LoadRewardedVideo() override { Add("ads.LoadRewardedVideo"); }
  bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
  void ShowRewardedVideo(std::string_view placement) override {
    Add("ads.ShowRewardedVideo(" + std::string(placement) + ")");
  }
  void LoadBanner(engine::BannerSize size, engine::BannerPosition position) override {
    // Only a standard banner at the bottom gets its own text. A different size or position is
    // logged as other, which makes a comparison with the expected line fail.
    const bool standardAtBottom = size == engine::BannerSize::Banner && position == engine::BannerPosition::Bottom;
    Add(standardAtBottom ? "ads.LoadBanner(standard, bottom)" : "ads.LoadBanner(other)");
  }
  void DisplayBanner() override { Add("ads.DisplayBanner"); }
  void HideBanner() override { Add("ads.HideBanner"); }
  void DestroyBanner() override { Add("ads.DestroyBanner"); }
  // Showing an ad puts nothing on screen here, so the answer is empty even right after a Show
  // call.
  std::optional<engine::AdOnScreen> adOnScreen() const override { return std::nullopt; }
  engine::BannerView banner() const override { return {}; }
  // This and the empty methods below leave no line in the journal.
  void SetClock(engine::AdClock) override {}
  void ClickAd() override {}
  void ClickBanner() override {}
  // The callbacks are ignored, so this backend reports no ad as opened, closed or rewarded. A test
  // that needs such a result has to raise it another way.
  void OnServicesPhase(engine::AdCallbacks&) override {}

 private:
  static std::string Bool(bool b) { return b ? "true" : "false"; }
  void Add(std::string call) { _journal.Add(std::move(call)); }
  Journal& _journal;
};

class RecordingAnalytics final : public engine::IAnalytics {
 public:
  explicit RecordingAnalytics(Journal& journal) : _journal(journal) {}
  // Keeps the value that the journal line leaves out. An event sent without a value is stored as
  // nullopt and so differs from one sent with 0.
  std::vector<std::pair<std::string, std::optional<float>>> designEvents;

  void Initialize() override { _journal.Add("analytics.Initialize"); }
  // Only the status and the first part are recorded; the two unnamed parts are dropped, so a test
  // cannot tell events apart by them.
  void AddProgressionEvent(engine::ProgressionStatus status, std::string_view p1, std::string_view,
                           std::string_view) override {
    _journal.Add("analytics.Progression(" + std::string(engine::ToString(status)) + ", " + std::string(p1) + ")");
  }
  void AddDesignEvent(std::string_view eventId, std::optional<float> value) override {
    designEvents.emplace_back(std::string(eventId), value);
    _journal.Add("analytics.Design(" + std::string(eventId) + ")");
  }
  void AddAdEvent(engine::AdAction action, engine::AdType type, std::string_view sdkName,
                  std::string_view placement) override {
    // The fields are joined in the order action, type, SDK name, placement, and an empty placement
    // leaves the text ending in a comma, a space and the bracket.
    _journal.Add("analytics.Ad(" + std::string(engine::ToString(action)) + ", " +
                     std::string(engine::ToString(type)) + ", " + std::string(sdkName) + ", " +
                     std::string(placement) + ")");
  }
  void ForwardImpressionData(const engine::ImpressionData&) override { _journal.Add("analytics.Impression"); }

 private:
  Journal& _journal;
};

class RecordingInstallAttribution final : public engine::IInstallAttribution {
 public:
  explicit RecordingInstallAttribution(Journal& journal) : _journal(journal) {}
  // The key is kept here because the journal line shows only that GetInstance was called.
  std::vector<std::string> keysSeen;

  IInstallAttribution& GetInstance(std::string_view apiKey) override {
    keysSeen.emplace_back(apiKey);
    _journal.Add("install.GetInstance");
    // Returns this same recorder, so calls made on the returned instance land in the same journal.
    return *this;
  }
  void SetAppStoreType(engine::AppStoreType store) override {
    _journal.Add("install.SetAppStoreType(" + std::string(engine::ToString(store)) + ")");
  }
  void Connect() override { _journal.Add("install.Connect"); }

 private:
  Journal& _journal;
};

class RecordingRevenueAttribution final : public engine::IRevenueAttribution {
 public:
  explicit RecordingRevenueAttribution(Journal& journal) : _journal(journal) {}
  // Holds full copies of the names and values, one entry for each SendEvent, in the order sent.
  // The journal has the name alone.
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;

  void Start() override { _journal.Add("revenue.Start"); }
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override {
    events.emplace_back(std::string(name), values);
    _journal.Add("revenue.SendEvent(" + std::string(name) + ")");
  }

 private:
  Journal& _journal;
};

// Installs the four recorders into a world and keeps pointers to them.
struct Recorders {
  // The recorders keep references to this journal, so the Recorders object must stay in place and
  // outlive their use by the world.
  Journal journal;
  // A shorthand for the journal's own list rather than a copy; clearing it between two phases of a
  // test clears the journal. It is declared after journal because it binds to it.
  CallList& calls = journal.calls;
  RecordingAdMediation* ads = nullptr;
  RecordingAnalytics* analytics = nullptr;
  RecordingInstallAttribution* install = nullptr;
  RecordingRevenueAttribution* revenue = nullptr;

  // Each raw pointer is taken before the move, since the unique_ptr is null afterwards. The
  // services then own the recorders, and the pointers are good only as long as the services keep
  // them.
  void InstallInto(engine::World& world) {
    auto& services = world.system<engine::Services>();
    auto a = std::make_unique<RecordingAdMediation>(journal);
    ads = a.get();
    services.InstallAds(std::move(a));
    auto an = std::make_unique<RecordingAnalytics>(journal);
    analytics = an.get();
    services.InstallAnalytics(std::move(an));
    auto i = std::make_unique<RecordingInstallAttribution>(journal);
    install = i.get();
    services.InstallInstallAttribution(std::move(i));
    auto r = std::make_unique<RecordingRevenueAttribution>(journal);
    revenue = r.get();
    services.InstallRevenueAttribution(std::move(r));
  }
};

}  // namespace ads_test
