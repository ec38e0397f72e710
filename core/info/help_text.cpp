// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/help_text.h"

#include <optional>

#include "core/app/stage_keys.h"
#include "core/app/window_texts.h"
#include "core/group/level_order.h"
#include "core/info/texts.h"

namespace vexo {

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : between) + part;
    return text;
}

// "1 группа", "2 группы", "8 групп".
std::string counted(int n, const char* one, const char* few, const char* many) {
    const int tens = n % 100, units = n % 10;
    const char* word = (tens >= 11 && tens <= 14)   ? many
                       : units == 1                 ? one
                       : (units >= 2 && units <= 4) ? few
                                                    : many;
    return std::to_string(n) + " " + word;
}

// The first seed label that names a winner (a loser) by its match's number, "49" ("Пр. 61"),
// and that number.
struct NumberedLabel {
    std::string label, number;
};
template <typename Source>
std::optional<NumberedLabel> numberedLabel(const Tournament& t, const std::string& prefix) {
    for (int r = 0; r < t.roundCount(); ++r) {
        for (const KnockoutMatchInfo& match : t.round(t.roundStage(r)).matches) {
            for (std::size_t side = 0; side < 2; ++side) {
                const auto* source = std::get_if<Source>(&match.sources[side]);
                if (!source) continue;
                const std::string number =
                    std::to_string(t.round(t.roundStage(source->round))
                                       .matches.at(static_cast<std::size_t>(source->match))
                                       .number);
                if (match.seedLabels[side] == prefix + number)
                    return NumberedLabel{match.seedLabels[side], number};
            }
        }
    }
    return std::nullopt;
}

std::string stagesParagraph(const Tournament& t) {
    std::vector<std::string> stages;
    for (const StageFacts& facts : t.stages()) {
        const std::optional<StageKey> key = stageKey(indexOf(facts.id));
        stages.push_back(facts.caption + (key ? " (" + keyName(*key) + ")" : ""));
    }
    std::string text = t.name() + ": " + counted(t.groupCount(), "группа", "группы", "групп") +
                       " и " + counted(t.roundCount(), "раунд", "раунда", "раундов") +
                       " плей-офф. Этапы: " + joined(stages, ", ") +
                       ". Окно этапа открывает его вкладка на первой странице или его клавиша в "
                       "любом окне; F1 открывает эту справку.";
    if (const auto winner = numberedLabel<MatchWinner>(t, "")) {
        text += " Рядом с матчами плей-офф стоят их номера: метка «" + winner->label +
                "» у команды следующего раунда значит победителя матча " + winner->number;
        const auto loser = numberedLabel<MatchLoser>(t, "Пр. ");
        text +=
            loser ? ", «" + loser->label + "» — проигравшего в матче " + loser->number + "." : ".";
    }
    return text;
}

// What the colours of the standings mean, a sentence each.
std::string coloursParagraph(const Tournament& t) {
    std::vector<std::string> sentences = {
        "В таблицах групп красным отмечены места команд, которые проходят дальше, синим — "
        "остальные."};
    if (t.thirds().count > 0) {
        sentences.push_back(
            "Зелёным отмечена третья команда группы, которая проходит дальше "
            "как одна из " +
            std::to_string(t.thirds().count) + " лучших третьих команд.");
    }
    sentences.push_back(
        "Знак √ рядом с местом: команда уже вышла в плей-офф, какими бы ни были оставшиеся "
        "матчи; знак × — уже выбыла.");
    if (ranksAnyLevelTeams(t)) {
        sentences.push_back(
            "Звёздочка \"*\" рядом с местом: результаты матчей его не определяют (дальше решают "
            "честная игра, рейтинг или жребий); настоящий порядок таких команд задаёт кнопка "
            "\"Level teams\" (Ctrl+L).");
    }
    return joined(sentences, " ");
}

}  // namespace

std::vector<std::string> helpParagraphs(const Tournament& t) {
    return {
        stagesParagraph(t),
        "Ctrl+O в любом окне открывает список чемпионатов \"Championships\": в нём выбирают "
        "другой чемпионат или открывают файл его описания.",
        "Если счёт матча плей-офф равный, открываются маленькие поля справа от счёта: в них "
        "вводится счёт серии пенальти, он и решает, кто проходит дальше.",
        "Ctrl+P в любом окне печатает плакат с результатами всего чемпионата, Ctrl+E сохраняет "
        "его в файл PDF, SVG или PNG.",
        coloursParagraph(t),
        "Результаты текущего (видимого) окна сохраняются кнопкой \"Save\", все введённые "
        "результаты — кнопкой \"Save All\" с первой страницы. Кнопка \"Load\" загружает "
        "результаты только текущего окна, \"Load All\" — все.",
        "Время начала матчей Московское.",
    };
}

std::string helpText(const Tournament& tournament) {
    // 2000's own text, with the line on the signs its standings show beside the places.
    if (isEuro2000(tournament)) return std::string(kHelpText) + std::string(kFateHelpText);
    std::string text;
    for (const std::string& paragraph : helpParagraphs(tournament))
        text += "   " + paragraph + "\r\n";
    return text;
}

}  // namespace vexo
