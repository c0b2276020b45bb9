// Registers the hero window, its pages, the hero detail window and the rise, medal and new-hero
// windows with their cells, and opens the hero window from the option menus.
#pragma once

void RegisterHeroWindows();
