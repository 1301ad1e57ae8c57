// The escape (pause) screen: the world stands still until Escape, F1 or F2.
#pragma once

enum EscapeResult : int { EscapeQuit = 0, EscapeContinue = 1, EscapeReset = 2 };

// 0 quit (Escape again, or the window closed), 1 continue (F1), 2 restart from the opening (F2).
int RunEscapeScreen();
