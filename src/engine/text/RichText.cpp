#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

namespace zorvane {
namespace {

class Parser {
public:
    RichText Run(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t next = markup.find_first_of("<>", 1);
            const bool isTag = markup[0] == '<' && next != std::string_view::npos && markup[next] == '>';
            if (isTag && apply(markup.substr(1, next - 1))) {
                markup.remove_prefix(next + 1);
                continue;
            }
            const std::string_view run = markup.substr(0, next);
            for (const char32_t code : DecodeUtf8(run)) {
                text_.Characters.push_back({code, inks_.back(), underlined_, link_});
            }
            markup.remove_prefix(run.size());
        }
        return std::move(text_);
    }

private:
    bool apply(std::string_view tag) {
        if (tag == "u" || tag == "/u") {
            underlined_ = tag == "u";
        } else if (tag == "/color") {
            if (inks_.size() > 1) inks_.pop_back();
        } else if (tag == "/link") {
            link_ = -1;
        } else if (tag.starts_with("color=") && ParseColor(tag.substr(6))) {
            inks_.push_back(ParseColor(tag.substr(6)));
        } else if (tag.size() > 6 && tag.starts_with("link=\"") && tag.ends_with('"')) {
            link_ = static_cast<int>(text_.Links.size());
            text_.Links.emplace_back(tag.substr(6, tag.size() - 7));
        } else {
            return false;
        }
        return true;
    }

    RichText text_;
    std::vector<std::optional<Color>> inks_{std::nullopt};
    bool underlined_ = false;
    int link_ = -1;
};

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    return Parser().Run(markup);
}

RichText RichText::Literal(std::string_view text) {
    RichText literal;
    for (const char32_t code : DecodeUtf8(text)) literal.Characters.push_back({code});
    return literal;
}

std::string RichText::Plain() const {
    std::u32string codes;
    for (const Character& character : Characters) codes.push_back(character.Code);
    return EncodeUtf8(codes);
}

}  // namespace zorvane
