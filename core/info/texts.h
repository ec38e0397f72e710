// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/info/version.h"

// The fixed texts of the help window and the About dialog.
namespace vexo {

inline constexpr std::string_view kAppTitle = "Vexo2000";

inline constexpr std::string_view kHelpCaption = "Help";

// Nine lines, each ended by CR LF.
inline constexpr std::string_view kHelpText =
    "   Для сохранения текущих (видимых) введенных \r\n"
    "результатов игр нужно использовать кнопку \"Save\", а \r\n"
    "для сохранения всех введеных результатов кнопку \r\n"
    "\"Save All\" с первой страницы.\r\n"
    "   Для загрузки сохраненых результатов только на \r\n"
    "текущей страницы использовать кнопку \"Load\", а для \r\n"
    "загрузки всех результатов кнопку \"Load All\" с первой\r\n"
    "страницы.\r\n"
    "   Время начала матчей Московское.\r\n";

// After the help text: what the signs beside a place say. Three lines, each ended by CR LF.
inline constexpr std::string_view kFateHelpText =
    "   Знак √ рядом с местом: команда уже вышла в \r\n"
    "плей-офф, какими бы ни были оставшиеся матчи; \r\n"
    "знак × - уже выбыла.\r\n";

inline std::string aboutCaption() {
    return "About " + std::string(kAppTitle);
}
inline std::string versionText() {
    return "Version " + std::string(kVersion);
}

inline constexpr std::string_view kAboutDescription =
    "Программа создана для того, чтобы упростить ведение статистики результатов матчей "
    "чемпионата. Она распространяется совершенно бесплатно. Это моя первая программа, "
    "поэтому буду рад любым замечаниям и предложениям.";
inline constexpr std::string_view kAboutCredit = "Автор программы: команда Vexo 2000";
inline constexpr std::string_view kAboutContact1 = "Ждём ваших замечаний";
inline constexpr std::string_view kAboutContact2 = "и предложений!";

}  // namespace vexo
