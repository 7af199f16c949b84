#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One section of the per-user settings kept under a program's title. A write that fails is lost silently.
class Settings {
public:
    Settings(std::string title, std::string section)
        : mTitle(std::move(title)), mSection(std::move(section)) {}

    std::optional<std::string> Read(std::string_view key) const;
    void Write(std::string_view key, std::string_view value) const;

    // Keeps all settings of this process under `folder` in place of the user's own.
    static void Redirect(const std::string& folder);

private:
    std::string mTitle;
    std::string mSection;
};

} // namespace platform
