// The player on the sign-in screen: signs in and out with Google or Apple,
// removes the account or keeps it, and closes the screen.

#include "tests/soak/Player.h"

namespace Testing::Soak {

void Player::OnSignIn() {
    if (hand_.Reachable("Remove Button")) {
        const bool remove = !homeward_ && Chance(0.7);
        if (Tap(remove ? "Remove Button" : "Keep Button")) {
            ++(remove ? figures_.removals : figures_.kept);
        }
        return Wait(0.5, 2.0);
    }
    if (hand_.Reachable("OK Button")) {
        Tap("OK Button");
        return Wait(0.5, 1.5);
    }
    if (homeward_) {
        Tap("Close Button");
        return Wait(0.5, 1.5);
    }
    struct Choice {
        const char* name;
        int weight;
        int Figures::*count;
    };
    static constexpr Choice kChoices[] = {
        {"Google Sign In Button", 30, &Figures::signInTaps},   {"Apple Sign In Button", 20, &Figures::signInTaps},
        {"Google Sign Out Button", 12, &Figures::signOutTaps}, {"Apple Sign Out Button", 12, &Figures::signOutTaps},
        {"Remove Account Button", 12, &Figures::otherTaps},    {"Close Button", 15, &Figures::otherTaps},
    };
    std::vector<const Choice*> open;
    int total = 0;
    for (const Choice& choice : kChoices) {
        if (hand_.CanTap(choice.name)) {
            open.push_back(&choice);
            total += choice.weight;
        }
    }
    for (int roll = total > 0 ? Pick(0, total - 1) : -1; const Choice* choice : open) {
        if ((roll -= choice->weight) < 0) {
            figures_.*choice->count += Tap(choice->name) ? 1 : 0;
            break;
        }
    }
    Wait(1.0, 12.0); // a sign-in takes a moment
}

} // namespace Testing::Soak
