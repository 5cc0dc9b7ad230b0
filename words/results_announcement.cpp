/*
 * Joins three result texts into one sentence, each after the caption of the calc::Output that
 * shares its index, with commas between them.
 */
#include "words/results_announcement.h"

#include "calc/quantities.h"
#include "words/captions.h"
#include "words/letter_case.h"

#include <cstddef>

namespace words {

std::string ResultsAnnouncement(const std::array<std::string_view, 3>& results) {
    std::string sentence;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Relies on calc::Output running from 0 to 2 in the array's order.
        const std::string_view caption = CaptionOf(static_cast<calc::Output>(i));
        if (i == 0)
            sentence.append(caption);
        else
            sentence.append(", ").append(WithLowerCaseStart(caption));
        sentence.append(" ").append(results[i]);
    }
    return sentence;
}

} // namespace words
