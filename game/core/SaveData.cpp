/*
 * Turns the progress record into compact JSON and back, and starts it over for a level. Writing
 * appends key after key to one string; reading parses the whole text first, then moves known keys
 * into a record that already holds fresh values, so a fault costs only the value it touches. A
 * number with bounds is read first and brought inside them second. Both steps add to one list of
 * notes, and whether that list ends up empty decides between Intact and Repaired.
 */
#include "game/core/SaveData.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "engine/core/FloatText.h"
#include "engine/core/JsonValues.h"
#include "game/core/SaveRanges.h"

namespace game {

namespace {

using nlohmann::json;

// Writes one compact JSON object, key by key in the order asked.
class CompactObjectWriter {
 public:
  void Int(const char* key, int32_t value) {
    Key(key);
    AppendInt(value);
  }
  void Bool(const char* key, bool value) {
    Key(key);
    AppendBool(value);
  }
  void Float(const char* key, float value) {
    Key(key);
    AppendFloat(value);
  }
  template <class T, size_t N>
  void Array(const char* key, const std::array<T, N>& values) {
    Key(key);
    List(values.begin(), values.end());
  }
  void Furniture(const char* key, const std::vector<FurnitureType>& pieces) {
    Key(key);
    List(pieces.begin(), pieces.end());
  }
  std::string Finish() { return std::move(_out) + "}"; }

 private:
  void Key(const char* key) {
    // The buffer starts as a lone brace, so a size above 1 means a key came before and a comma is
    // due. The key goes out unescaped and must hold no quote, backslash or control character.
    if (_out.size() > 1) _out += ',';
    _out += '"';
    _out += key;
    _out += "\":";
  }
  void AppendInt(int32_t value) { _out += std::to_string(value); }
  void AppendBool(bool value) { _out += value ? "true" : "false"; }
  // The shortest text that reads back to the same float; the double's text in the
  // rare case where reading it through a double would round differently.
  void AppendFloat(float value) {
    if (!std::isfinite(value)) value = 0;  // JSON has no NaN or infinity
    std::string text = engine::FloatText(value);
    // Follows the reader's own path, text to double to float, because rounding twice can land on a
    // neighbouring float.
    if (static_cast<float>(std::strtod(text.c_str(), nullptr)) != value) text = engine::DoubleText(value);
    _out += text;
  }
  template <class It>
  void List(It first, It last) {
    _out += '[';
    for (It it = first; it != last; ++it) {
      if (it != first) _out += ',';
      // Bools go out as true or false; furniture pieces take the other branch and are stored as
      // their enum numbers, so renumbering the enum would change what existing files mean.
      if constexpr (std::is_same_v<std::decay_t<decltype(*it)>, bool>)
        AppendBool(*it);
      else
        AppendInt(static_cast<int32_t>(*it));
    }
    _out += ']';
  }

  std::string _out = "{";
};

// Takes each key of the file into the record, leaving the fresh value wherever
// the file's value cannot be used, and notes why (a bounded number of notes, each
// short, whatever the file holds).
class RecordReader {
 public:
  RecordReader(const json& object, SaveTextReading& reading) : _o(object), _reading(reading) {}

  // On entry out holds the fresh value, and only a usable number overwrites it, so the note can
  // quote out as the value taken.
  void Int(const char* key, int32_t& out) {
    const json* v = Find(key);
    if (!v) return;
    if (const auto n = engine::ToInt32(*v))
      out = *n;
    else
      Replaced(std::string("\"") + key + "\" is not a 32-bit whole number: took " + std::to_string(out));
  }
  void Float(const char* key, float& out) {
    const json* v = Find(key);
    if (!v) return;
    // Anything but a number becomes NaN and fails the finite test. The second test stops doubles
    // too large for a float: 1e39 is finite, but a float ends near 3.4e38.
    const double d = v->is_number() ? v->get<double>() : std::nan("");
    if (std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max())
      out = static_cast<float>(d);
    else
      Replaced(std::string("\"") + key + "\" is not a number: took the fresh value");
  }
  void Bool(const char* key, bool& out) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_boolean())
      out = v->get<bool>();
    else
      Replaced(std::string("\"") + key + "\" is not true or false: took " + (out ? "true" : "false"));
  }
  template <class T, size_t N>
  void Array(const char* key, std::array<T, N>& out) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) {
      Replaced(std::string("\"") + key + "\" is not an array: took the fresh value");
      return;
    }
    // Extra elements are lost, so a long array counts as replaced; a short one is only noted. With
    // N at 3, [5,6] fills two slots and leaves the third fresh.
    if (v->size() > N)
      Replaced(std::string("\"") + key + "\" held " + std::to_string(v->size()) + " elements: kept the first " +
               std::to_string(N));
    else if (v->size() < N)
      Filled(std::string("\"") + key + "\" held " + std::to_string(v->size()) + " elements: padded to " +
             std::to_string(N));
    for (size_t i = 0; i < N && i < v->size(); ++i) {
      const json& e = (*v)[i];
      bool usable = false;
      if constexpr (std::is_same_v<T, bool>) {
        usable = e.is_boolean();
        if (usable) out[i] = e.get<bool>();
      } else if (const auto n = engine::ToInt32(e)) {
        usable = true;
        out[i] = *n;
      }
      if (!usable)
        Replaced(std::string("\"") + key + "[" + std::to_string(i) + "]\" is unusable: took the fresh value");
    }
  }
  void Furniture(const char* key, std::vector<FurnitureType>& out) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) {
      Replaced(std::string("\"") + key + "\" is not an array: took the empty list");
      return;
    }
    for (const json& e : *v) {
      // The bounds are tested before the cast, so no number outside the enum's list gets in.
      // Pieces are appended in file order and duplicates stay: with six kinds, [2,9,2] gives
      // [2,2].
      if (const auto n = engine::ToInt32(e); n && *n >= 0 && *n < kFurnitureTypeCount) {
        out.push_back(static_cast<FurnitureType>(*n));
        continue;
      }
      Replaced(std::string("\"") + key + "\" dropped " + engine::DescribeJson(e) + ": not a furniture piece");
    }
  }

  // A value the game can never produce becomes the nearest one it can (a NaN, the highest).
  template <class Number>
  void Range(const std::string& key, Number& value, Number lowest, Number highest) {
    // Asks whether the value is inside, not outside, because NaN fails both comparisons and must
    // not pass here. With bounds 1 and 5, a 9 becomes 5 and a 0 becomes 1.
    if (value >= lowest && value <= highest) return;
    const Number taken = value < lowest ? lowest : highest;
    Replaced("\"" + key + "\" was " + Text(value) + ": outside " + Text(lowest) + " to " + Text(highest) +
             ", took " + Text(taken));
    value = taken;
  }
  template <size_t N>
  void Range(const char* key, std::array<int32_t, N>& values, int32_t lowest, int32_t highest) {
    for (size_t i = 0; i < N; ++i)
      if (values[i] < lowest || values[i] > highest)
        Range(std::string(key) + "[" + std::to_string(i) + "]", values[i], lowest, highest);
  }
  static std::string Text(int32_t value) { return std::to_string(value); }
  static std::string Text(float value) { return engine::FloatText(value); }

  // Closes the notes: how many were left out, if any.
  void Finish() {
    // Goes in past the note limit: 25 faults give 20 notes and a last line counting 5 more.
    if (_unnoted > 0) _reading.repairs.push_back("and " + std::to_string(_unnoted) + " more faults");
  }

 private:
  static constexpr size_t kMaxNotes = 20;

  // The pointer leads into the parsed document and lasts only as long as it does.
  const json* Find(const char* key) {
    const auto it = _o.find(key);
    if (it == _o.end()) {
      Filled(std::string("\"") + key + "\" missing: took the fresh value");
      return nullptr;
    }
    return &*it;
  }
  // A value that the file held is replaced or dropped.
  void Replaced(std::string text) {
    // Set before the note limit comes into play, so a loss is recorded even when its note is left
    // out.
    _reading.replacedValues = true;
    Note(std::move(text));
  }
  // Something the file lacks is filled in; nothing it held is lost.
  void Filled(std::string text) { Note(std::move(text)); }
  void Note(std::string text) {
    if (_reading.repairs.size() < kMaxNotes)
      _reading.repairs.push_back(std::move(text));
    else
      ++_unnoted;
  }

  const json& _o;
  SaveTextReading& _reading;
  size_t _unnoted = 0;
};

}  // namespace

// Starts from a default record and carries over what survives, so a field added to the struct
// later is reset unless it is copied here. The level number is kept, not advanced: level 4 with
// 900 coins becomes level 4 with 0 coins and tutorial stage 10.
void SaveData::ResetForLevel() {
  SaveData next;
  next.levelNumber = levelNumber;
  next.lastPlayedUniqueLevel = lastPlayedUniqueLevel;
  next.playerHighScore = playerHighScore;
  next.tutorialStage = kTutorialStageOfANewLevel;
  next.comingFromOldStage = true;
  *this = std::move(next);
}

// No range is checked here; that happens on reading. Each key must match its twin in FromJson
// letter for letter, or it reads as missing and the stored value gives way to the fresh one.
std::string SaveData::ToJson() const {
  CompactObjectWriter w;
  w.Int("coin", coin);
  w.Int("levelNumber", levelNumber);
  w.Int("lastPlayedUniqueLevel", lastPlayedUniqueLevel);
  w.Int("playerHighScore", playerHighScore);
  w.Int("strawberryLevel", strawberryLevel);
  w.Int("lemonadeLevel", lemonadeLevel);
  w.Int("orangeLevel", orangeLevel);
  w.Array("totalFruitCollected", totalFruitCollected);
  w.Array("totalFruitJuiceSold", totalFruitJuiceSold);
  w.Array("zonesOpened", zonesOpened);
  w.Array("paidMoneyForZones", paidMoneyForZones);
  w.Int("totalCustomerCame", totalCustomerCame);
  w.Int("totalMoneyMade", totalMoneyMade);
  w.Int("totalMoneySpend", totalMoneySpend);
  w.Int("totalTrashedFruit", totalTrashedFruit);
  w.Int("customerSlotsCount", customerSlotsCount);
  w.Int("workerCount", workerCount);
  w.Int("playerLevel", playerLevel);
  w.Int("stackLimitLevel", stackLimitLevel);
  w.Float("playTime", playTime);
  w.Int("tutorialStage", tutorialStage);
  w.Furniture("furniturePurchased", furniturePurchased);
  w.Bool("comingFromOldStage", comingFromOldStage);
  return w.Finish();
}

SaveTextReading SaveData::FromJson(std::string_view text) {
  SaveTextReading reading;
  const engine::JsonParse parsed = engine::ParseJson(text);
  const json& o = parsed.value;
  // Broken text and a root that is not an object end alike: the outcome keeps its default,
  // Unreadable, and the data stays fresh.
  if (!parsed.ok || !o.is_object()) return reading;
  SaveData& d = reading.data;
  RecordReader r(o, reading);
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // Coins may be negative (the balance is not repaired); every other number must be
  // one that play can reach.
  r.Int("coin", d.coin);
  r.Int("levelNumber", d.levelNumber);
  // Read before range, here and in the pairs below: the other way round would test the fresh value
  // and let the file's through. Fresh values lie inside their bounds, so a missing key is noted
  // once, not twice.
  r.Range("levelNumber", d.levelNumber, 1, kMaxLevelNumber);
  r.Int("lastPlayedUniqueLevel", d.lastPlayedUniqueLevel);
  r.Range("lastPlayedUniqueLevel", d.lastPlayedUniqueLevel, 1, kUniqueLevelCount);
  r.Int("playerHighScore", d.playerHighScore);
  r.Int("strawberryLevel", d.strawberryLevel);
  r.Range("strawberryLevel", d.strawberryLevel, 0, kMaxTankLevel);
  r.Int("lemonadeLevel", d.lemonadeLevel);
  r.Range("lemonadeLevel", d.lemonadeLevel, 0, kMaxTankLevel);
  r.Int("orangeLevel", d.orangeLevel);
  r.Range("orangeLevel", d.orangeLevel, 0, kMaxTankLevel);
  // Lifetime counters only grow from 0 (and stop at the top).
  r.Array("totalFruitCollected", d.totalFruitCollected);
  r.Range("totalFruitCollected", d.totalFruitCollected, 0, kMost);
  r.Array("totalFruitJuiceSold", d.totalFruitJuiceSold);
  r.Range("totalFruitJuiceSold", d.totalFruitJuiceSold, 0, kMost);
  r.Array("zonesOpened", d.zonesOpened);
  // Paid towards a zone: never below 0. The zone's price is not known here; the level
  // holds what was paid to its zone's price (ExplorationManager::Init).
  r.Array("paidMoneyForZones", d.paidMoneyForZones);
  r.Range("paidMoneyForZones", d.paidMoneyForZones, 0, kMost);
  r.Int("totalCustomerCame", d.totalCustomerCame);
  r.Range("totalCustomerCame", d.totalCustomerCame, 0, kMost);
  r.Int("totalMoneyMade", d.totalMoneyMade);
  r.Range("totalMoneyMade", d.totalMoneyMade, 0, kMost);
  r.Int("totalMoneySpend", d.totalMoneySpend);
  r.Range("totalMoneySpend", d.totalMoneySpend, 0, kMost);
  r.Int("totalTrashedFruit", d.totalTrashedFruit);
  r.Range("totalTrashedFruit", d.totalTrashedFruit, 0, kMost);
  r.Int("customerSlotsCount", d.customerSlotsCount);
  r.Range("customerSlotsCount", d.customerSlotsCount, kMinCustomerSlots, kMaxCustomerSlots);
  r.Int("workerCount", d.workerCount);
  r.Range("workerCount", d.workerCount, 0, kMaxWorkerCount);
  r.Int("playerLevel", d.playerLevel);
  r.Range("playerLevel", d.playerLevel, 0, kMaxPlayerLevel);
  r.Int("stackLimitLevel", d.stackLimitLevel);
  r.Range("stackLimitLevel", d.stackLimitLevel, 0, kMaxStackLimitLevel);
  r.Float("playTime", d.playTime);
  // The lower bound is written 0.0f because Range deduces one number type from all three
  // arguments; a plain 0 would not compile.
  r.Range("playTime", d.playTime, 0.0f, kMaxPlayTimeSeconds);
  r.Int("tutorialStage", d.tutorialStage);
  r.Range("tutorialStage", d.tutorialStage, kTutorialNotBegunStage, kLastTutorialStage);
  r.Furniture("furniturePurchased", d.furniturePurchased);
  r.Bool("comingFromOldStage", d.comingFromOldStage);
  r.Finish();
  // A missing key alone is enough for Repaired while replacedValues stays false. Keys that are not
  // asked for above leave no note, so a file with an extra one can still be Intact.
  reading.outcome = reading.repairs.empty() ? SaveTextOutcome::Intact : SaveTextOutcome::Repaired;
  return reading;
}

}  // namespace game
