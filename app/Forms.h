// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows. Each comes into being, running its load step, the first time anything
// touches it, and lives until the program ends (the biorhythm window excepted, which its own close
// button unloads).

class frmClock;
class Opti;
class Kalender;
class frmErgebnis;
class frmBio;

namespace Forms {

frmClock& Clock();
Opti& Options();
Kalender& Calendar();
frmErgebnis& AgeCalc();
frmBio& Bio();

bool AgeCalcLoaded();
bool BioLoaded();
// Unloads the biorhythm window; safe from within its own event handlers.
void UnloadBio();

// Ends every window without running any close step (the program's end; tests between cases).
void UnloadAll();

}  // namespace Forms
