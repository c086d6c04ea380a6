#include "content/store/StoreUpgradePoints.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ObjectNames.h"
#include "content/parts/ParticleBursts.h"
#include "content/parts/ShapeParts.h"
#include "content/parts/UiParts.h"
#include "content/store/StoreTanks.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/economy/PurchaseProgress.h"
#include "game/economy/UpgradeInstore.h"
#include "game/economy/UpgradeProgress.h"
#include "game/economy/CloseTab.h"
#include "game/store/TankManagement.h"
#include "game/ui/UpgradeUIController.h"

namespace content {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Type = game::UpgradeInstore::UpgradeTypes;

// The store view's own turn, so the panels face it square.
constexpr Vector3 kFacingTheStoreView{45.0f, 180.0f, 0.0f};
const Color kPanel = Color::FromBytes(255, 248, 230);
const Color kInk = Color::FromBytes(70, 48, 30);
const Color kBuy = Color::FromBytes(255, 152, 0);
const Color kStar = Color::FromBytes(255, 200, 40);
const Color kOutline = Color::FromBytes(120, 100, 80);
const Color kPad = Color::FromBytes(40, 170, 230);  // the blue of the upgrade buttons
const Color kPadRim = Color::FromBytes(20, 96, 150);
const Color kIndicator = Color::FromBytes(110, 230, 90);

// The panels are sized for the store view at its smallest (the portrait game area
// of a 1280x720 window): text of about 18 pixels and a close button of about 40.
constexpr float kPanelUnitsPerMetre = 55.0f;
constexpr Vector2 kPanelSize{420.0f, 330.0f};
// A panel's centre stays this close to the store's middle line, so the store view
// shows it whole.
constexpr float kPanelMostX = 2.9f;

// What a panel holds besides its title: the labels and buttons the rows write.
struct Panel {
  engine::SceneObject* root = nullptr;
  engine::Button* buy = nullptr;
  engine::Label* price = nullptr;
  engine::Label* listPrice = nullptr;
  engine::Button* close = nullptr;
  engine::RectTransform* body = nullptr;
};

// A world canvas facing the store view, hidden until its point is tapped. Its
// elements are direct children, so a tap on any of them counts as on the panel.
// `at` is local to `parent`, whose world x is `parentX`: the panel is pulled in
// towards the middle of the store as far as needed.
Panel BuildPanel(engine::World& world, engine::Transform& parent, Vector3 at, const std::string& title) {
  engine::SceneObject& root = world.CreateObject("UpgradePanel", &parent);
  const float parentX = parent.position().x;
  at.x = std::clamp(parentX + at.x, -kPanelMostX, kPanelMostX) - parentX;
  root.transform().SetLocalPosition(at);
  root.transform().SetLocalEulerAngles(kFacingTheStoreView);
  root.transform().SetLocalScale(Vector3::one() * (1.0f / kPanelUnitsPerMetre));
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::WorldSpace;
  canvas.sortingOrder = 3;
  root.AddComponent<engine::RectTransform>().sizeDelta = kPanelSize;
  root.AddComponent<engine::GraphicRaycaster>();
  root.AddComponent<game::CloseTab>();

  AddImage(AddStretchedRect(world, "Back", root.transform()), kPanel, true);
  AddLabel(AddRect(world, "Title", root.transform(), {0.0f, 1.0f}, {18.0f, -14.0f}, {310.0f, 56.0f}),
           engine::TextAlignment::Left, 42.0f, title, kInk);
  engine::Button& close = AddTextButton(world, content::names::kPointPanelCloseButton, root.transform(), {1.0f, 1.0f},
                                        {-8.0f, -8.0f}, {76.0f, 76.0f}, Color::FromBytes(150, 120, 96), "X");
  CaptionOf(close).fontSize = 44.0f;
  // The buy button on the right of the bottom row; on its left the price of a free offer.
  engine::Button& buy = AddTextButton(world, content::names::kBuyButton, root.transform(), {1.0f, 0.0f},
                                      {-14.0f, 14.0f}, {250.0f, 80.0f}, kBuy, "");
  engine::Label& price = CaptionOf(buy);
  price.fontSize = 40.0f;
  engine::Label& listPrice =
      AddLabel(AddRect(world, "ListPrice", root.transform(), {0.0f, 0.0f}, {14.0f, 14.0f}, {136.0f, 80.0f}),
               engine::TextAlignment::Center, 36.0f, "", kInk);
  engine::RectTransform& body = AddRect(world, "Body", root.transform(), {0.5f, 0.5f}, {0.0f, 8.0f}, {400.0f, 150.0f});
  root.SetActive(false);
  return {&root, &buy, &price, &listPrice, &close, &body};
}

// A row of star outlines, each holding its star (filled as it is earned).
std::vector<engine::SceneObject*> AddStars(engine::World& world, engine::Transform& parent, int count, float y) {
  std::vector<engine::SceneObject*> stars;
  for (int i = 0; i < count; ++i) {
    engine::RectTransform& outline = AddRect(world, "StarOutline", parent, {0.5f, 0.5f}, {0.0f, y}, {48.0f, 48.0f});
    AddImage(outline, kOutline);
    engine::RectTransform& star =
        AddRect(world, "Star", outline.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    engine::Image& image = AddImage(star, kStar);
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Vertical;
    image.fillOrigin = engine::FillOrigin::Bottom;
    image.SetFillAmount(0.0f);
    stars.push_back(&star.sceneObject());
  }
  return stars;
}

engine::Label& AddSmallLabel(engine::World& world, engine::Transform& parent, const char* name, Vector2 at) {
  return AddLabel(AddRect(world, name, parent, {0.5f, 0.5f}, at, {190.0f, 44.0f}), engine::TextAlignment::Center, 36.0f,
                  "", kInk);
}

// The spot the player taps: a round push button raised off the floor, with an up
// arrow on its cap, and a green arrow bobbing over it while the next step is affordable.
game::UpgradeInstore& BuildPoint(engine::World& world, engine::Transform* parent, Vector3 at, Type type,
                                 const game::GameSettings& settings) {
  engine::SceneObject& point = AddPart(world, "UpgradePoint", engine::ShapeKind::Cylinder,
                                       at + Vector3{0.0f, 0.04f, 0.0f}, {1.4f, 0.24f, 1.4f}, kPadRim, parent);
  auto& box = point.AddComponent<engine::BoxCollider>();
  box.size = {1.4f, 1.6f, 1.4f};
  AddPart(world, "ButtonCap", engine::ShapeKind::Cylinder, {0.0f, 0.18f, 0.0f}, {1.15f, 0.14f, 1.15f}, kPad,
          &point.transform());
  engine::SceneObject& arrow = AddPart(world, "ButtonArrow", engine::ShapeKind::Label, {0.0f, 0.3f, 0.0f},
                                       Vector3::one(), Color::white(), &point.transform());
  auto& arrowText = *arrow.GetComponent<engine::Shape>();
  arrowText.text = "\u25B2";
  arrowText.fontSize = 0.45f;
  engine::SceneObject& indicator = AddPart(world, "UpgradeIndicator", engine::ShapeKind::Label, {0.0f, 1.5f, 0.0f},
                                           Vector3::one(), kIndicator, &point.transform());
  auto& indicatorText = *indicator.GetComponent<engine::Shape>();
  indicatorText.text = "\u2B07";
  indicatorText.fontSize = 0.8f;
  engine::Tweens::LocalMoveY(indicator.transform(), 1.9f, 0.6f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
  indicator.SetActive(false);
  // The flash grows upwards from the pad: the column stands on its holder's origin.
  engine::SceneObject& shine = world.CreateObject("ShineBox", &point.transform());
  shine.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
  AddPart(world, "Shine", engine::ShapeKind::Cylinder, {0.0f, 0.5f, 0.0f}, {1.2f, 1.0f, 1.2f},
          Color(1.0f, 1.0f, 0.85f, 0.45f), &shine.transform());

  auto& upgrade = point.AddComponent<game::UpgradeInstore>();
  upgrade.upgradeType = type;
  upgrade.gameSettings = &settings;
  upgrade.upgradeIndicator = &indicator;
  upgrade.shineBox = &shine;
  upgrade.upgradeParticleSystem = &AddBurst(world, point.transform(), {0.0f, 1.0f, 0.0f}, kStar);
  return upgrade;
}

void Bind(Panel& panel, game::UpgradeInstore& point) {
  point.upgradeUI = panel.root;
  panel.buy->onClick.AddListener([&point] { point.ActivateButton(); });
  panel.close->onClick.AddListener([&point] { point.DeactivateButton(); });
}

struct TankRow {
  engine::Button** button;
  engine::Label** level;
  engine::Label** price;
  engine::Label** listPrice;
  engine::Label** prepTime;
  engine::Label** sellPrice;
  game::UpgradeInstore** point;
};

void BuildTankPoint(engine::World& world, const game::GameSettings& settings, game::TankManagement& tank,
                    const char* title, const TankRow& row) {
  engine::Transform& root = tank.transform();
  game::UpgradeInstore& point = BuildPoint(world, &root, {1.6f, 0.12f, 1.3f}, Type::Tank, settings);
  Panel panel = BuildPanel(world, root, {0.0f, 3.6f, 2.5f}, title);
  Bind(panel, point);
  engine::Transform& body = panel.body->transform();
  *row.level = &AddSmallLabel(world, body, "Level", {-100.0f, 48.0f});
  *row.prepTime = &AddSmallLabel(world, body, "PrepTime", {100.0f, 48.0f});
  *row.sellPrice = &AddSmallLabel(world, body, "SellPrice", {100.0f, 4.0f});
  *row.button = panel.buy;
  *row.price = panel.price;
  *row.listPrice = panel.listPrice;
  *row.point = &point;

  // Progress towards the next star, and the stars.
  engine::RectTransform& sliderRect = AddRect(world, "Progress", body, {0.5f, 0.5f}, {-100.0f, 4.0f}, {170.0f, 22.0f});
  AddImage(sliderRect, Color(0.0f, 0.0f, 0.0f, 0.2f));
  engine::RectTransform& fill = AddStretchedRect(world, "Fill", sliderRect.transform());
  AddImage(fill, Color::FromBytes(120, 214, 92));
  auto& slider = sliderRect.sceneObject().AddComponent<engine::Slider>();
  slider.SetFillRect(&fill);
  slider.SetValue(0.0f);

  auto& progress = panel.body->sceneObject().AddComponent<game::UpgradeProgress>();
  progress.progressSlider = &slider;
  progress.levelCountToGetAStar = 2;
  progress.offsetBetweenStars = 60.0f;
  const std::vector<engine::SceneObject*> stars = AddStars(world, body, 2, -44.0f);
  const char* texts[] = {"BIGGER TANK!", "BEST TANK!"};
  for (size_t i = 0; i < stars.size(); ++i) progress._tankUpgradeVisualTypes.push_back({stars[i], texts[i]});
  engine::RectTransform& pop =
      AddRect(world, "BiggerTankPop", panel.root->transform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {340.0f, 56.0f});
  AddLabel(AddStretchedRect(world, "Text", pop.transform()), engine::TextAlignment::Center, 40.0f, "",
           Color::FromBytes(230, 90, 30));
  progress.biggerTankPop = &pop.sceneObject();
}

game::UpgradeInstore& BuildCountPoint(engine::World& world, const game::GameSettings& settings, Vector3 at, Type type,
                                      const char* title, int stars, bool progressive, engine::Button*& button,
                                      engine::Label*& price, engine::Label*& listPrice) {
  engine::SceneObject& spot = world.CreateObject(type == Type::WorkerPurchase ? "WorkerSpot" : "CustomerSlotSpot");
  spot.transform().SetPosition(at);
  game::UpgradeInstore& point = BuildPoint(world, &spot.transform(), Vector3::zero(), type, settings);
  // The panel leans in from the side wall, so the store view shows it whole.
  Panel panel = BuildPanel(world, spot.transform(), {at.x > 0.0f ? -1.4f : 1.4f, 3.4f, 0.4f}, title);
  Bind(panel, point);
  button = panel.buy;
  price = panel.price;
  listPrice = panel.listPrice;
  auto& progress = panel.body->sceneObject().AddComponent<game::PurchaseProgress>();
  progress.starToFill = AddStars(world, panel.body->transform(), stars, 0.0f);
  progress.offsetBetweenStars = 60.0f;
  progress.isStarsProgressive = progressive;
  return point;
}

}  // namespace

void BuildStoreUpgradePoints(engine::World& world, const game::GameSettings& settings, const StoreTanks& tanks,
                             game::UpgradeUIController& rows) {
  const TankRow tankRows[3] = {
      {&rows.lemonadeLevelButton, &rows.lemonadeLevelText, &rows.lemonadeLevelPrice, &rows.lemonadeListPrice,
       &rows.lemonadePrepTime, &rows.lemonadeSellPrice, &rows.lemonadeUpgradable},
      {&rows.strawberryLevelButton, &rows.strawberryLevelText, &rows.strawberryLevelPrice, &rows.strawberryListPrice,
       &rows.strawberryPrepTime, &rows.strawberrySellPrice, &rows.strawberryUpgradable},
      {&rows.appleLevelButton, &rows.appleLevelText, &rows.appleLevelPrice, &rows.appleListPrice, &rows.applePrepTime,
       &rows.appleSellPrice, &rows.appleUpgradable}};
  const char* titles[3] = {"LEMONADE", "STRAWBERRY", "ORANGE JUICE"};
  for (size_t kind = 0; kind < 3; ++kind)
    if (game::TankManagement* tank = tanks.tanks[kind])
      BuildTankPoint(world, settings, *tank, titles[kind], tankRows[kind]);

  // Workers are hired and seats added at the two front corners, on the customers'
  // side of the counter, where the store view shows them whole. One star per worker or seat.
  rows.workerUpgradable = &BuildCountPoint(world, settings, {6.1f, 0.12f, -11.9f}, Type::WorkerPurchase, "WORKERS", 3,
                                           false, rows.workerCountButton, rows.workerPrice, rows.workerListPrice);
  rows.customerSlotUpgradable =
      &BuildCountPoint(world, settings, {-6.0f, 0.12f, -11.9f}, Type::CustomerSlotPurchase, "SEATS", 5, true,
                       rows.customerLevelButton, rows.customerLevelPrice, rows.customerListPrice);
}

}  // namespace content
