/*
 * Gives a label's text as drawable runs or as plain text, bypassing the tag parser when richText
 * is off.
 */
#include "engine/ui/Label.h"

namespace engine {

std::vector<RichTextRun> Label::runs() const {
  if (!richText) return text.empty() ? std::vector<RichTextRun>{} : std::vector<RichTextRun>{{RichTextRunKind::Text, text}};
  return RichText::Parse(text);
}

std::string Label::plainText() const { return richText ? RichText::StripTags(text) : text; }

}  // namespace engine
