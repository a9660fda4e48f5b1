#pragma once
// The biorhythm chart of a person, opened from the age calculator.
#include "ui/Form.h"

class frmBio final : public kit::Form {
public:
    frmBio();
    void Load();
};
