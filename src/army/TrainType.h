// Which of the two trained kinds a training, dismissal or list view handles: soldiers or traps.
#pragma once

enum class TrainType : int { Camp = 0, Trap = 1 };
