// The foundry's part of the heroes and equipment registration.
#pragma once

// The foundry's windows, pages and cells, and the foundry's detail action in the home city.
void RegisterFoundryWindows();
