/*
 * Scans a string once from left to right and cuts it at each complete tag. Parse emits text and
 * sprite runs, and StripTags joins the text runs of that same result, so the two agree on what a
 * tag is. Runs own copies of their strings and do not depend on the input staying alive.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

// The value of attribute `key` inside a tag body such as `sprite="A" name="B"`.
// Quotes are optional; false when the key is absent.
bool AttributeValue(std::string_view body, std::string_view key, std::string& value) {
  size_t pos = 0;
  while ((pos = body.find(key, pos)) != std::string_view::npos) {
    // The key must begin a word, so looking for name does not match inside filename="B".
    const bool startsWord = pos == 0 || std::isspace(static_cast<unsigned char>(body[pos - 1]));
    size_t at = pos + key.size();
    while (at < body.size() && body[at] == ' ') ++at;
    if (startsWord && at < body.size() && body[at] == '=') {
      ++at;
      while (at < body.size() && body[at] == ' ') ++at;
      if (at < body.size() && (body[at] == '"' || body[at] == '\'')) {
        const char quote = body[at];
        const size_t end = body.find(quote, at + 1);
        // Without a closing quote the value runs to the end of the tag body.
        value = std::string(body.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
      } else {
        size_t end = at;
        while (end < body.size() && !std::isspace(static_cast<unsigned char>(body[end]))) ++end;
        value = std::string(body.substr(at, end - at));
      }
      return true;
    }
    // A match that was part of another word, or had no '=' after it, is stepped over and the
    // search goes on.
    pos += key.size();
  }
  return false;
}

bool IsTagStart(std::string_view body) {
  if (body.empty()) return false;
  const unsigned char c = static_cast<unsigned char>(body[0]);
  // The first character decides: in "a < b > c" the body starts with a space, so it is no tag.
  return std::isalpha(c) || c == '/' || c == '#';
}

void AppendText(std::vector<RichTextRun>& runs, std::string_view text) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().kind == RichTextRunKind::Text) {
    // Joining adjacent text keeps dropped tags from splitting it: "a<b>b</b>" becomes the single
    // run "ab".
    runs.back().value += text;
  } else {
    runs.push_back({RichTextRunKind::Text, std::string(text)});
  }
}

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
  std::vector<RichTextRun> runs;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      AppendText(runs, text.substr(i));
      break;
    }
    AppendText(runs, text.substr(i, open - i));
    const size_t close = text.find('>', open + 1);
    const std::string_view body =
        close == std::string_view::npos ? std::string_view() : text.substr(open + 1, close - open - 1);
    if (close == std::string_view::npos || !IsTagStart(body)) {
      AppendText(runs, "<");
      // Only the '<' is consumed, so a tag starting right after it is still found: "<<b>x" yields
      // "<x".
      i = open + 1;
      continue;
    }
    // A sprite tag with neither attribute adds no run and vanishes like the other tags.
    if (body.starts_with("sprite")) {
      std::string name;
      // The name attribute wins: <sprite="Atlas" name="Icon"> shows Icon.
      if (AttributeValue(body, "name", name) || AttributeValue(body, "sprite", name))
        runs.push_back({RichTextRunKind::Sprite, name});
    }
    i = close + 1;
  }
  return runs;
}

std::string RichText::StripTags(std::string_view text) {
  std::string out;
  for (const RichTextRun& run : Parse(text))
    if (run.kind == RichTextRunKind::Text) out += run.value;
  return out;
}

}  // namespace engine
