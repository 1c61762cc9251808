// How the device writes numbers for the player. It lives in the context and never touches the process's locale, so no
// parser, ours or a library's, is affected.
#pragma once

namespace Engine::Culture {

// A point or a comma; a point until one is set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// That of the locale named by LC_ALL, LC_NUMERIC or LANG. A point when that locale is not installed, or uses a sign
// other than these two.
char DecimalSeparatorOfEnvironment();

} // namespace Engine::Culture
