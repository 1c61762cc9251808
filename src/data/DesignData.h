// Ties the design tables to their files in `content/data/`.
#pragma once

namespace Games::Scripts {

// Registers the eleven tables with the loader, and the holder that preloads them. The object templates and the skill
// kinds that they name must be registered before the preload starts.
void RegisterDesignData();

} // namespace Games::Scripts
