// The component types of the mail detail and battle report windows, and the windows the mail box
// opens by mail type, registered with the mail subsystem.
#pragma once

void RegisterMailDetailWindows();
