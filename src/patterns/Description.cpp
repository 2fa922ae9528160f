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

std::vector<std::string_view> DescriptionLines(std::string_view description) {
    std::vector<std::string_view> lines;
    while (!description.empty()) {
        const std::size_t end = description.find_first_of("\r\n");
        lines.push_back(description.substr(0, end));
        if (end == std::string_view::npos) break;
        const std::size_t next = description.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        description.remove_prefix(next);
    }
    return lines;
}
