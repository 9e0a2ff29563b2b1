/*
 * Reads each row of kCheckInputs from the project's texts into a copy of the inputs, stopping at
 * the first text that does not fit its row's kind. Only when every row is accepted are the FEH99
 * origin, the depth tables and the trial-pit series added and the copy written back, so a refusal
 * leaves the caller's inputs as they were.
 */
#include "design_check_reader.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/check_inputs.h"
#include "engine/number_text.h"
#include "feh_import.h"
#include "trial_pit_tests_logic.h"

namespace varnholt {

namespace {

// The input's text into `in`, or why not.
std::optional<std::string> readInput(const CheckInput& input, const std::string& text,
                                     DesignCheckInputs& in) {
    const auto notIt = [&] {
        return std::string(input.box) + ": '" + text + "' is not " + input.is + ".";
    };
    switch (input.kind) {
        case CheckTextKind::kept:
            return std::nullopt;
        case CheckTextKind::choice:
            if (!input.choose(in, text)) return notIt();
            return std::nullopt;
        case CheckTextKind::numberOrEmpty:
            // A blank optional number is put as nullopt; anything else falls through and must
            // parse like a required number.
            if (isBlank(text)) {
                input.put(in, 0, std::nullopt);
                return std::nullopt;
            }
            [[fallthrough]];
        case CheckTextKind::number: {
            const auto value = tryParseNumber(text);
            // Refused when the text does not parse, or when the row has a takes test and it
            // rejects the value.
            if (!value || (input.takes && !input.takes(*value))) return notIt();
            input.put(in, 0, value);
            return std::nullopt;
        }
        case CheckTextKind::feh99Parameters: {
            // Wanted only when they are the source.
            if (in.site.source != RainfallSourceKind::feh99 && isBlank(text)) return std::nullopt;
            const auto parts = splitAtCommas(text);
            std::vector<double> figures;
            for (const std::string& p : parts)
                if (const auto v = tryParseNumber(p)) figures.push_back(*v);
            // Both counts are checked, so a part that is not a number is refused too: for six
            // figures, "1,2,x,4,5,6" has six parts but five numbers.
            if (parts.size() != input.figures || figures.size() != input.figures)
                return std::string(input.box) + " needs " + std::to_string(input.figures) +
                       " numbers separated by commas, not '" + text + "'";
            for (std::size_t k = 0; k < figures.size(); ++k) input.put(in, k, figures[k]);
            return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

bool DesignCheckReader::readTexts(const CheckTexts& texts, const FehDepthTables& tables) {
    error_.clear();
    refusedKey_ = {};
    DesignCheckInputs in = inputs_;
    for (const CheckInput& input : kCheckInputs)
        if (auto refused = readInput(input, texts.text(input.key), in)) {
            error_ = std::move(*refused);
            refusedKey_ = input.key;
            return false;
        }
    Feh99Origin origin = feh99OriginOf(texts);
    in.site.feh99Origin = std::move(origin.file);
    in.site.feh99Provenance = std::move(origin.provenance);
    in.site.tables = tables;

    TrialPitTestsLogic pits;
    pits.boxes = trialPitBoxesOf(texts);
    // Trial pits that do not calculate leave no series at all.
    in.trialPits = pits.calculate() ? pits.series() : std::nullopt;
    inputs_ = std::move(in);
    return true;
}

}  // namespace varnholt
