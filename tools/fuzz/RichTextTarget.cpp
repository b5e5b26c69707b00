#include "FuzzTargets.h"
#include "engine/text/RichText.h"

namespace zorvane::Fuzz {

void ParseRichText(std::string_view bytes) {
    const RichText text = RichText::Parse(bytes);
    for (const RichText::Character& character : text.Characters) {
        Require(character.Link >= -1 && character.Link < std::ssize(text.Links), "a character's link exists");
    }
    const std::string plain = text.Plain();
    Require(RichText::Literal(plain).Plain() == plain, "plain text stays as it is");
}

}  // namespace zorvane::Fuzz
