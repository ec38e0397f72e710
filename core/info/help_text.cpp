// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/help_text.h"

#include <algorithm>

#include "core/app/stage_keys.h"
#include "core/app/window_texts.h"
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
    const auto& ids = t.stageIds();
    const auto numbered = std::find_if(ids.begin(), ids.end(), [&](StageId s) {
        return !t.isGroup(s) && t.round(s).numbersNamed;
    });
    if (numbered != ids.end()) {
        const std::string first = std::to_string(t.round(*numbered).matches.front().number);
        text += " Рядом с матчами плей-офф стоят их номера («Матч " + first + "»): метка «" +
                first + "» у команды следующего раунда значит победителя матча " + first;
        const bool losers = std::any_of(ids.begin(), ids.end(), [&](StageId s) {
            return !t.isGroup(s) && t.round(s).forPlaces;
        });
        text += losers ? ", «Пр. " + first + "» — проигравшего в нём." : ".";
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
    if (isEuro2000(tournament)) return std::string(kHelpText);
    std::string text;
    for (const std::string& paragraph : helpParagraphs(tournament))
        text += "   " + paragraph + "\r\n";
    return text;
}

}  // namespace vexo
