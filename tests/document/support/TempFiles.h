#pragma once
// Small file helpers for tests that work in a folder of their own.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// Writes content to dir/name and returns the file's path.
inline std::string WriteFileIn(const std::filesystem::path& dir, const std::string& name,
                               const std::string& content) {
    const std::filesystem::path p = dir / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
}

// The whole file, or nothing when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}
