#pragma once
// The calendar window: one month as a grid of day cells, with a note and an alarm time per day.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>

class Kalender final : public kit::Form {
public:
    // Compact and expanded heights in twips.
    static constexpr double kCompactHeight = 3765;
    static constexpr double kExpandedHeight = 4830;

    Kalender();
    void Load();

    // The clock opens and leaves the calendar collapsed, without the search range.
    void Collapse();
    // The keyboard focus to the note box, so that the user can type at once.
    void FocusNote();

    kit::TextBox Text1;  // the current day's note

    // 1: weeks start on Monday; any other value: on Sunday. Stored at shutdown.
    int16_t WeekStart = 0;
    // Set while the window has its expanded height.
    bool RangeFrameShown = false;
};
