#include "app/Browser/BrowserGame.h"

// The page's game: main returns at once and the game runs on the page's
// animation frames.
int main() {
    Game::BrowserGame::Start();
    return 0;
}
