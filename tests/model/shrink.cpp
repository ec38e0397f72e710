// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/shrink.h"

namespace vexo::model {

namespace {

std::vector<Step> without(const std::vector<Step>& steps, std::size_t from, std::size_t count) {
    std::vector<Step> out(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(from));
    const std::size_t end = from + count < steps.size() ? from + count : steps.size();
    out.insert(out.end(), steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
    return out;
}

void dropSteps(std::vector<Step>& steps,
               const std::function<bool(const std::vector<Step>&)>& fails) {
    std::size_t parts = 2;
    while (steps.size() >= 2) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t from = 0; from < steps.size(); from += chunk) {
            std::vector<Step> candidate = without(steps, from, chunk);
            if (fails(candidate)) {
                steps = std::move(candidate);
                parts = parts > 2 ? parts - 1 : 2;
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (parts >= steps.size()) break;
        parts = parts * 2 < steps.size() ? parts * 2 : steps.size();
    }
}

// Halves each long text while the sequence still fails.
void shortenTexts(std::vector<Step>& steps,
                  const std::function<bool(const std::vector<Step>&)>& fails) {
    for (Step& step : steps) {
        while (step.text.size() > 1) {
            const std::string kept = step.text;
            step.text.resize(kept.size() / 2);
            if (!fails(steps)) {
                step.text = kept;
                break;
            }
        }
    }
}

}  // namespace

std::vector<Step> shrink(std::vector<Step> steps,
                         const std::function<bool(const std::vector<Step>&)>& fails) {
    dropSteps(steps, fails);
    shortenTexts(steps, fails);
    dropSteps(steps, fails);
    return steps;
}

}  // namespace vexo::model
