#pragma once
// The final queue of a withdrawal: the people ahead shrink by one per whole minute since the
// last visit that moved them, by at most 1500 a visit. Nothing moves between visits; a visit
// less than a minute after the last one changes nothing stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/StoredValue.h"

namespace game {

class WithdrawalQueue {
public:
    struct Visit {
        std::string text;    ///< the queue line in the language, or its completed text
        int32_t ahead = 0;   ///< the stored length the visit started from
        int64_t reduce = 0;  ///< how far it moved
    };

    /// One visit at `now`: `since` is the tier's timestamp, `remain` the stored length, and
    /// `colour` the "#RRGGBB" of the number. Both are stored when the queue moved.
    static Visit visit(StoredValue<int32_t>& since, StoredValue<int32_t>& remain, int32_t now, std::string_view colour,
                       std::string_view language);
};

}  // namespace game
