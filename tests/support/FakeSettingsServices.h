#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewmodel/settings/SettingsServices.h"

namespace sorvane::test {

// A login item that records every request and fails while `failure` holds a description.
class FakeLoginItem final : public LoginItemService {
public:
    std::optional<std::string> setEnabled(bool enabled) override {
        requests.push_back(enabled);
        return failure;
    }
    std::vector<bool> requests;
    std::optional<std::string> failure;
};

// A relauncher that counts its starts: with no `failure` the new instance "runs" and `quit` is
// called, as the real one does; otherwise nothing starts.
class FakeRelauncher final : public ProgramRelauncher {
public:
    std::optional<std::string> relaunch(const std::function<void()>& quit) override {
        ++starts;
        if (failure) return failure;
        quit();
        return std::nullopt;
    }
    int starts = 0;
    std::optional<std::string> failure;
};

}  // namespace sorvane::test
