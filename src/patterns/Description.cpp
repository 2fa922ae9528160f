#include "patterns/Description.h"

void AppendDescriptionLine(std::string& description, std::string_view text) {
    do {
        const std::string_view piece = text.substr(0, kMaxDescriptionLine);
        text.remove_prefix(piece.size());
        if (description.size() + piece.size() + 2 <= kMaxDescription) {
            description.append(piece);
            description += "\r\n";
        }
    } while (!text.empty());
}
