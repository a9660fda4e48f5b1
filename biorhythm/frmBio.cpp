#include "biorhythm/frmBio.h"

#include "platform/Screen.h"
#include "settings/Commands.h"
#include "settings/TextNumber.h"

frmBio::frmBio() : kit::Form("frmBio", Kind::Companion, kit::ScaleMode::Twips, kit::colours::Black) {
    SetAccessibleName("Biorhythmus");
    Move(0, 0, 8040, 6915);
}

void frmBio::Load() {
    const std::string top = Commands::ReadIni("Bio", "Top", Commands::IniFile);
    if (!top.empty()) {
        Move(text::LeadingNumber(Commands::ReadIni("Bio", "Left", Commands::IniFile)), text::LeadingNumber(top));
    } else {
        const platform::ScreenSize s = platform::Screen();
        Move(s.widthTwips / 2 - Width() / 2, (s.heightTwips - 322) / 2 - Height() / 2);
    }
    Show();
}
