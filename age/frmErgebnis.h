#pragma once
// The age calculator: a person's name and birth moment, the age live in seven units, and the
// list of stored people.
#include "ui/Controls.h"
#include "ui/Form.h"

#include <cstdint>

class frmErgebnis final : public kit::Form {
public:
    frmErgebnis();
    void Load();

    kit::ComboBox Combo1;  // the name; its list holds the stored people
    kit::CommandButton Command1;  // "Speichern"
    kit::TextBox Text1, Text2, Text3, Text4, Text5;  // day, month, year, hour, minute of birth
    kit::CommandButton Command2;  // the biorhythm chart

    // The number of stored people.
    int16_t UserCount = 0;
};
